/*
 * Builds pages of linear equations in x for codes 79681 to 79688, with ctx.problemCount equations
 * per page. Each branch draws the solution first and builds the constants around it, so every
 * equation solves to a whole number. The equation text is followed by kLeadIn and an answer field
 * holding that number.
 */
#include "topics/topics.h"

#include "window/page_context.h"
#include "base/page_grammar.h"
#include "topics/topic_page_parts.h"

namespace {

QString n(long long v) { return QString::number(v); }

// Starts the answer on a new, indented line after the equation.
const QString kLeadIn = QStringLiteral("<br>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp; x =");

} // namespace

// Linear equations in x with a whole-number solution, four forms in two grades each.
QString LinearEquationsPage(const PageContext& ctx, long code)
{
    if (code < 79681 || code > 79688) return QString();
    QString page;
    for (long i = 1; i <= ctx.problemCount; ++i) {
        QString equation;
        long long answer = 0;
        // Gives x + b = a+b or (a+b) - x = b, and both solve to x = a.
        if (code == 79681 || code == 79682) {
            const long long a = ctx.rnd.draw(45, 3), b = ctx.rnd.draw(45, 3);
            equation = code == 79681 ? QStringLiteral("题： x + ") + n(b) + QStringLiteral(" = ") + n(a + b)
                                     : QStringLiteral("题： ") + n(a + b) + QStringLiteral(" - x = ") + n(b);
            answer = a;
        } else if (code == 79683 || code == 79684) {
            // Gives cx + a = a+cb or a+cb - cx = a, and both solve to x = b.
            const long long a = ctx.rnd.draw(45, 3), b = ctx.rnd.draw(15, 3), c = ctx.rnd.draw(7, 2);
            equation = code == 79683
                ? QStringLiteral("题： ") + n(c) + QStringLiteral("x + ") + n(a) + QStringLiteral(" = ") + n(a + c * b)
                : QStringLiteral("题： ") + n(a + c * b) + QStringLiteral(" - ") + n(c) + QStringLiteral("x = ") + n(a);
            answer = b;
        } else if (code == 79685 || code == 79686) {
            // Codes 79685 and 79687 draw a from 3 to 17, and the other two codes from 3 to 47.
            const long long a = code == 79685 ? ctx.rnd.draw(15, 3) : ctx.rnd.draw(45, 3);
            const long long q = ctx.rnd.draw(a - 1, 1);
            const long long x = ctx.rnd.draw(8, 2);
            // The equation ax - p = qx + (S - p) holds exactly when (a - q)x = S. Drawing q below
            // a keeps a - q at least 1.
            const long long S = x * (a - q);
            // p stays below S - 2, so the right-hand constant S - p is at least 3. For example,
            // a=5, q=2 and x=4 give S=12, and p=5 writes 5x - 5 = 2x + 7.
            const long long p = ctx.rnd.draw(S - 2, 0);
            equation = QStringLiteral("题： ") + n(a) + (p != 0 ? QStringLiteral("x - ") + n(p) : QStringLiteral("x "))
                     + QStringLiteral(" = ") + (q != 1 ? n(q) + QStringLiteral("x + ") : QStringLiteral("x + ")) + n(S - p);
            answer = x;
        } else {
            const long long a = code == 79687 ? ctx.rnd.draw(15, 3) : ctx.rnd.draw(45, 3);
            const long long c = ctx.rnd.draw(a - 1, 1);
            const long long x = ctx.rnd.draw(8, 2);
            const long long d = code == 79687 ? ctx.rnd.draw(10, 2) : ctx.rnd.draw(20, 2);
            // The equation b - ax = d - cx means (a - c)x = b - d, so b is built from x. For
            // example, a=6, c=2, x=3 and d=4 give b=16, which writes 16 - 6x = 4 - 2x.
            const long long b = x * (a - c) + d;
            // The x of the term cx opens the answer lead-in below.
            equation = QStringLiteral("题： ") + n(b) + QStringLiteral(" - ") + n(a) + QStringLiteral("x = ") + n(d) + QStringLiteral(" - ")
                     + (c != 1 ? n(c) : QString()) + QLatin1Char('x');
            answer = x;
        }
        page += QStringLiteral("第") + n(i) + equation + kLeadIn + topicpage::Field(ctx, QStringLiteral("answer"), i, n(answer)) + page::kBreak2;
    }
    return page + topicpage::PageEnd();
}
