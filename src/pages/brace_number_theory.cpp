#include "pages/brace_blocks.h"
#include "pages/fraction_decimal_drill.h"
#include "pages/gcd_pages.h"
#include "pages/lcm_pages.h"
#include "pages/lcm_worked_examples.h"
#include "pages/remainder_drill.h"
#include "topics/topics.h"

// Divisors, multiples, remainders, prime factors, interest and squares, worked examples.
void NumberTheoryKinds(MainWindowState& f, long code, TreeNode* node, QString& page)
{
    (void)node;
    switch (code) {
    case 7001: page = GcdLesson(f); break;
    case 7002: case 7003: case 7004: page += GcdDrill(f, code); break;
    case 7005: case 7006: page = GcdWordProblem(code); break;
    case 8001: page = LcmLesson(f); break;
    case 8002: case 8003: case 8004: page += LcmDrill(f, code); break;
    case 8005: LoadLcmWorkedExamples(f); break; // the page stays empty
    case 7597501: case 7597502: case 7597503: page += RemainderDrill(f, code); break;
    case 7697601: case 7697602: case 7697603: page += FractionToDecimalDrill(f, code); break;
    default: break;
    }
    if (IsLcmWorkedExampleCode(code)) page = LcmWorkedExamplePage(f, code);
    // The worked-example children carry nine-digit codes that begin with 8888705.
    if ((code >= 8888701 && code <= 8888705) || QString::number(code).startsWith(QLatin1String("8888705")))
        page = PrimeFactorisationPage(f, code);
    if (code >= 7537501 && code <= 7537508) page = BankInterestPage(f, code);
    if (code >= 7598901 && code <= 7598903) page = SquaresAndCubesPage(f, code);
}
