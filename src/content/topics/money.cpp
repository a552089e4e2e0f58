/*
 * Builds money drills for codes 7899701 to 7899707, drawing amounts as whole 元 from 1 to 15 and 角
 * from 1 to 9. MoneyPage adds the code's header and then one problem per line from problem(),
 * closing with topic::SubmitEnd. problem() writes the question and one or two answer fields
 * through topic::AnswerField. Expected answers are worked out in 角 or by explicit carrying and
 * borrowing, so the fields hold whole 元 and 角 values.
 */
#include "topics/topics.h"

#include "window/page_context.h"
#include "base/page_grammar.h"
#include "topics/answer_field.h"

// Money drills in 元 and 角 (1 元 = 10 角).
namespace {

QString N(long long v) { return QString::number(v); }

// Only the word-problem codes 7899703 to 7899707 have a header, while the conversion drills start
// straight with their problems.
QString header(long code)
{
    switch (code) {
    case 7899703:
        return QStringLiteral("钱数和钱数之间只有加减法运算，没有乘法运算。加法运算的应用题如：本子花了1元2角，铅笔花了1元3角，一共花了多钱？<br><br>");
    case 7899704:
        return QStringLiteral("钱数和钱数之间只有加减法运算，没有乘法运算。减法运算的应用题如：1个本子1元2角，给营业员5元钱，营业员应该找回多少钱？<br><br>");
    case 7899705:
        return QStringLiteral("涉及到钱的乘法运算应用题如：每个本子卖1元2角，小明买了7个本子，一共花了多钱？<br><br>");
    case 7899706:
        return QStringLiteral("涉及到钱的除法运算应用题如：小明买了7个本子，一共花了7元7角，问一个本子卖多钱？<br><br>");
    case 7899707:
        return QStringLiteral("涉及到钱的除法运算应用题如：爸爸买的大苹果1斤6元6角，妈妈买的小苹果1斤2元2角，问大苹果的价格是小苹果价格的几倍？<br><br>");
    default:
        return QString();
    }
}

// The two fields of an answer in 元 and 角.
QString yuanJiao(const PageContext& ctx, long i, const QString& yuan, const QString& jiao)
{
    return topic::AnswerField(ctx, QStringLiteral("answerleft"), i, yuan) + QStringLiteral("元")
         + topic::AnswerField(ctx, QStringLiteral("answerright"), i, jiao) + QStringLiteral("角");
}

QString problem(const PageContext& ctx, long code, long i)
{
    const QString open = page::ProblemOpening(i);
    switch (code) {
    case 7899701: {
        const long long X = ctx.rnd.draw(15, 1), Y = ctx.rnd.draw(9, 1);
        return open + N(X) + QStringLiteral("元") + N(Y) + QStringLiteral("角 = ")
             + topic::AnswerField(ctx, QStringLiteral("answer"), i, N(10 * X + Y)) + QStringLiteral("角");
    }
    case 7899702: {
        const long long X = ctx.rnd.draw(15, 1), Y = ctx.rnd.draw(9, 1);
        return open + N(10 * X + Y) + QStringLiteral("角 = ") + yuanJiao(ctx, i, N(X), N(Y));
    }
    case 7899703: {
        const long long X1 = ctx.rnd.draw(15, 1), Y1 = ctx.rnd.draw(9, 1);
        const long long X2 = ctx.rnd.draw(15, 1), Y2 = ctx.rnd.draw(9, 1);
        long long A = X1 + X2, B = Y1 + Y2;
        // Ten 角 carry into one 元. Y1+Y2 is at most 18, so one carry is enough.
        if (B > 9) ++A, B -= 10;
        return open + N(X1) + QStringLiteral("元") + N(Y1) + QStringLiteral("角 + ") + N(X2) + QStringLiteral("元") + N(Y2)
             + QStringLiteral("角 = ") + yuanJiao(ctx, i, N(A), N(B));
    }
    case 7899704: {
        // Problems 1-3 start from 5 元, 4-6 from 10, 7-8 from 50, 9-10 from 100.
        const long long M = i <= 3 ? 5 : i <= 6 ? 10 : i <= 8 ? 50 : 100;
        // Y stays below M and Z is at least 1, so one 元 is always borrowed. For example, 5元 - 2元3角
        // gives 2元7角, from M - Y - 1 and 10 - Z.
        const long long Y = ctx.rnd.draw(M, 0), Z = ctx.rnd.draw(9, 1);
        // When no whole 元 are taken away, only the 角 are written, as in 5元 - 3角.
        const QString taken = Y != 0 ? N(Y) + QStringLiteral("元") + N(Z) : N(Z);
        return open + N(M) + QStringLiteral("元 - ") + taken + QStringLiteral("角 = ") + yuanJiao(ctx, i, N(M - Y - 1), N(10 - Z));
    }
    default: {
        // Products of an amount: the remainder of 角 is written as a digit, "0" included.
        const long long X = ctx.rnd.draw(15, 1), Y = ctx.rnd.draw(9, 1), K = ctx.rnd.draw(12, 2);
        // T is the product in 角. For example, 1元2角 × 7 is 84角, which splits into 8元 and 4角.
        const long long T = (10 * X + Y) * K;
        const QString E = N(T / 10), R = N(T % 10);
        if (code == 7899705)
            return open + N(X) + QStringLiteral("元") + N(Y) + QStringLiteral("角 × ") + N(K) + QStringLiteral(" = ") + yuanJiao(ctx, i, E, R);
        // Code 7899706 reverses the product, so the expected quotient is the drawn amount X元Y角.
        if (code == 7899706)
            return open + E + QStringLiteral("元") + R + QStringLiteral("角 ÷ ") + N(K) + QStringLiteral(" = ") + yuanJiao(ctx, i, N(X), N(Y));
        // Within MoneyPage's range, only 7899707 reaches this line. It divides the total by the
        // unit price and expects the multiple K.
        return open + E + QStringLiteral("元") + R + QStringLiteral("角 ÷ ") + N(X) + QStringLiteral("元") + N(Y) + QStringLiteral("角 =")
             + topic::AnswerField(ctx, QStringLiteral("answer"), i, N(K)) + QStringLiteral(" 倍");
    }
    }
}

} // namespace

QString MoneyPage(const PageContext& ctx, long code)
{
    if (code < 7899701 || code > 7899707) return QString();
    // Code 7899704 always has ten problems, because its starting amounts are fixed for problems 1
    // to 10.
    const long n = code == 7899704 ? 10 : ctx.problemCount;
    QString page = header(code);
    for (long i = 1; i <= n; ++i) page += problem(ctx, code, i) + page::kBreak2;
    return page + topic::SubmitEnd();
}
