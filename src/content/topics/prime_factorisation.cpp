/*
 * Serves code 8888701 as the lesson text and codes 8888702 to 8888704 as drills on products of
 * three primes. drillTable gives each of the three factor positions a prime list and how many of
 * its first entries a draw may use. drillPage draws one prime per position and skips products
 * already used on the page. It expects the factors sorted from smallest to largest and joined with
 * *.
 */
#include "topics/topics.h"

#include "window/page_context.h"
#include "base/page_grammar.h"
#include "topics/answer_field.h"

#include <QSet>
#include <algorithm>
#include <array>

// Prime factorisation: the lesson, drills of products of three primes, and the
// worked word problems read from a file.
namespace {

const QString kLesson1 = QStringLiteral(
    "<b>分解质因数:</b><br>把一个合数用质因数相乘的形式表示出来，叫做分解质因数。例如：12=3*2*2。<br><br><b>合数:</b><br>一个数，如果除了1和它本身还有别的约数，这样的数叫做合数。1不是质数，也不是合数。例如4、6、8、9、10、12......都是合数。<br><br><b>质因数:</b><br>每个合数都可以写成几个质数相乘的形式。其中每个质数都是这个合数的因数，叫做这个合数的质因数。");
const QString kLesson2 = QStringLiteral(
    "<br><br>分解质因数的方法在求最大公约数和最小公倍数时有用，在学习有理数的运算、因式分解、解方程等方面也有广泛的应用。分解质因数的方法还可为一些数学问题提供新颖的解法，有益于开辟解题思路，启迪创造性思维。");

// The primes of each factor position, and how many of them a draw may reach.
struct FactorSource {
    std::array<int, 4> primes;
    int reach;
};
using DrillTable = std::array<FactorSource, 3>;

const DrillTable& drillTable(long code)
{
    static const DrillTable easy{{{{2, 3, 5, 7}, 3}, {{2, 3, 5, 7}, 3}, {{2, 3, 5, 7}, 4}}};
    static const DrillTable middle{{{{2, 3, 5, 7}, 3}, {{3, 5, 7, 11}, 4}, {{3, 5, 7, 11}, 4}}};
    static const DrillTable hard{{{{3, 5, 7, 11}, 4}, {{5, 7, 11, 13}, 4}, {{7, 11, 13, 17}, 4}}};
    // Code 8888702 gets the easy table, 8888703 the middle one, and any other code the hard one.
    return code == 8888702 ? easy : code == 8888703 ? middle : hard;
}

// How many different products a table can make: a page never asks for more.
qsizetype distinctProducts(const DrillTable& t)
{
    QSet<long long> products;
    for (int a = 0; a < t[0].reach; ++a)
        for (int b = 0; b < t[1].reach; ++b)
            for (int c = 0; c < t[2].reach; ++c)
                products.insert(static_cast<long long>(t[0].primes[a]) * t[1].primes[b] * t[2].primes[c]);
    // Different draws can give the same product, as with 2·3·5 and 3·2·5, so the products are
    // counted in a set. The easy table allows 16 different products.
    return products.size();
}

QString drillPage(const PageContext& f, long code)
{
    const DrillTable& table = drillTable(code);
    const qsizetype available = distinctProducts(table);
    QString page = QStringLiteral("用键盘上的*号代替乘号，填入的数字请按从小到大的顺序排列，否则按答错处理。<br><br>");
    QSet<long long> used;
    // Stopping once every product has been used keeps the redraw loop below from running forever
    // when problemCount exceeds available.
    for (long i = 1; i <= f.problemCount && used.size() < available; ++i) {
        std::array<int, 3> factors{};
        long long n = 0;
        do {
            // draw(reach, 0) picks an index below reach, so only the first reach primes of each
            // position appear.
            for (int k = 0; k < 3; ++k) factors[k] = table[k].primes[f.rnd.draw(table[k].reach, 0)];
            n = static_cast<long long>(factors[0]) * factors[1] * factors[2];
        } while (used.contains(n));
        used.insert(n);
        // Sorting matches the page's rule that factors are entered smallest first, as in 30=2*3*5.
        std::sort(factors.begin(), factors.end());
        const QString answer = QString::number(factors[0]) + QStringLiteral("*") + QString::number(factors[1]) + QStringLiteral("*")
                             + QString::number(factors[2]);
        page += page::ProblemOpening(i) + QString::number(n) + QStringLiteral("=") + topic::AnswerField(f, QStringLiteral("answer"), i, answer)
              + page::kBreak2;
    }
    return page + topic::SubmitEnd();
}

} // namespace

QString PrimeFactorisationPage(const PageContext& f, long code)
{
    if (code == 8888701) return kLesson1 + kLesson2;
    if (code >= 8888702 && code <= 8888704) return drillPage(f, code);
    return QString();
}
