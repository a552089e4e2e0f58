#include "topics/topics.h"

#include "window/page_context.h"
#include "base/page_grammar.h"
#include "topics/topic_page_parts.h"

// Squares of 1 to 20 and cubes of 1 to 10, to learn by heart; nothing is drawn.
QString SquaresAndCubesPage(const PageContext& ctx, long code)
{
    QString page;
    long long first = 0;
    bool cube = false;
    if (code == 7598901) first = 1;
    else if (code == 7598902) first = 11;
    else if (code == 7598903) {
        first = 1;
        cube = true;
    }
    if (first > 0) {
        page = cube ? QStringLiteral("我们应该背下10以内的立方结果。<br><br>") : QStringLiteral("我们应该背下20以内的平方结果。<br><br>");
        for (long p = 1; p <= 10; ++p) {
            const long long n = first + p - 1;
            const long long answer = cube ? n * n * n : n * n;
            page += page::ProblemOpening(p) + QString::number(n) + (cube ? QStringLiteral("的立方 = ") : QStringLiteral("的平方 = "))
                  + topicpage::Field(ctx, QStringLiteral("answer"), p, QString::number(answer)) + page::kBreak2;
        }
    }
    // Any other code still gets the button.
    return page + topicpage::PageEnd();
}
