/*
 * Builds the bank-interest pages for 10000 yuan. The current-account page asks for the interest of
 * 15, 30, 45 and more days. Each fixed-term page is chosen by its row in kDeposits and asks for a
 * number of months: the whole terms earn the row's fixed rate, and the months left over earn
 * current-account interest at 30 days a month. Nothing is drawn, so a page is the same every time.
 */
#include "topics/topics.h"

#include "window/page_context.h"
#include "base/page_grammar.h"
#include "base/number_helpers.h"
#include "topics/topic_page_parts.h"

namespace {

struct Deposit {
    long code;
    long multiplier, offset; // months of problem i: multiplier * i + offset
    long term;               // months
    double rate;             // percent a year
    double scaleBy;          // a whole term's interest at the yearly rate, scaled to the term
    // True for the three- and six-month rows, where one term earns a quarter or a half of a year's
    // interest; the other rows multiply by the term's length in years.
    bool divide;
    const char16_t* header;
};

// Months grow with the problem number. For 7537504, problem 3 asks 2 × 3 + 6 = 12 months, exactly
// one term with nothing left over.
const Deposit kDeposits[] = {
    {7537502, 1, 0, 3, 2.25, 4, true,
     u"三个月整存利率是百分之二点二五，壹万元按三个月整存，存如下月数的利息是多少？（超过3个月的部分，按活期计算利息，一月计30天）<br><br>"},
    {7537503, 1, 3, 6, 2.5, 2, true,
     u"六个月整存利率是百分之二点五，壹万元按六个月整存，存如下月数的利息是多少？（超过6个月的部分，按活期计算利息，一月计30天）<br><br>"},
    {7537504, 2, 6, 12, 2.75, 1, false,
     u"一年整存利率是百分之二点七五，壹万元按一年整存，存如下月数的利息是多少？（超过整年的部分，按活期计算利息，一月计30天）<br><br>"},
    {7537505, 6, 0, 24, 3.55, 2, false,
     u"两年整存利率是百分之三点五五，壹万元按两年整存，存如下月数的利息是多少？（超过整两年的部分，按活期计算利息，一月计30天）<br><br>"},
    {7537506, 18, 0, 36, 4.15, 3, false,
     u"三年整存利率是百分之四点一五，壹万元按三年整存，存如下月数的利息是多少？（超过整三年的部分，按活期计算利息，一月计30天）<br><br>"},
    {7537507, 30, 0, 60, 4.55, 5, false,
     u"五年整存利率是百分之四点五五，壹万元按五年整存，存如下月数的利息是多少？（超过整五年的部分，按活期计算利息，一月计30天）<br><br>"},
};

// Current-account interest of 10000 yuan: 0.36 percent a year of 360 days.
double currentInterest(double days) { return (((10000 * days) * 0.36) * 0.01) / 360; }

QString line(const PageContext& ctx, long i, const QString& question, double interest)
{
    return page::ProblemOpening(i) + question + topicpage::Field(ctx, QStringLiteral("answer"), i, numbers::NumText(interest))
         + QStringLiteral(" 元") + page::kBreak2;
}

} // namespace

// The interest on 10000 yuan, current account or fixed terms; nothing is drawn.
QString BankInterestPage(const PageContext& ctx, long code)
{
    QString page;
    if (code == 7537508) {
        topicpage::LessonPaneOpen(ctx, QStringLiteral("/zimu/最新银行利率表.htm"));
    } else if (code == 7537501) {
        page = QStringLiteral("活期存款年利率是百分之零点三六，壹万元存如下天数的利息是多少？（银行按360天计一年）<br><br>");
        for (long i = 1; i <= ctx.problemCount; ++i) {
            const long d = 15 * i;
            page += line(ctx, i, QString::number(d) + QStringLiteral("天的利息 = "), currentInterest(d));
        }
    } else {
        for (const Deposit& dep : kDeposits) {
            if (dep.code != code) continue;
            page = QString::fromUtf16(dep.header);
            for (long i = 1; i <= ctx.problemCount; ++i) {
                const long m = dep.multiplier * i + dep.offset;
                // Example: code 7537502, problem 5 is 5 months, so one term and 2 months left. The
                // term gives 10000 × 2.25 × 0.01 / 4 = 56.25, and 60 current-account days give 6,
                // so the answer is 62.25.
                const long terms = m / dep.term;
                const double rest = numbers::Val(numbers::ModText(m, dep.term));
                double whole = ((10000.0 * terms) * dep.rate) * 0.01;
                whole = dep.divide ? whole / dep.scaleBy : whole * dep.scaleBy;
                page += line(ctx, i, QString::number(m) + QStringLiteral("月的利息 = "), whole + currentInterest(rest * 30));
            }
        }
    }
    return page + topicpage::PageEnd();
}
