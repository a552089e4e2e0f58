#include "topics/topics.h"

#include "window/page_context.h"
#include "base/page_grammar.h"
#include "base/text_file.h"
#include "topics/answer_field.h"
#include "topics/unit_tables.h"

#include <cmath>

// Unit conversion: a whole number of the larger unit into the smaller one (forward),
// or a one-decimal quantity of the smaller unit back into the larger one (reverse).
namespace {

const ConversionTable* tableOf(long code)
{
    switch ((code - 8794601) % 4) {
    case 0: return &LengthTable();
    case 1: return &AreaTable();
    case 2: return &VolumeTable();
    default: return &MassTable();
    }
}

QString forwardProblem(const PageContext& ctx, const ConversionTable& table, int i)
{
    const ConversionRow& r = RowForQuestion(table, i);
    const long long a = ctx.rnd.draw(r.Span, 2);
    return page::ProblemOpening(i) + QString::number(a) + r.LargeUnit + QStringLiteral(" = ")
         + topic::AnswerField(ctx, QStringLiteral("answer"), i, QString::number(a * r.Factor), r.NameGap)
         + QStringLiteral(" ") + r.SmallUnit + page::kBreak2;
}

// A one-decimal number from 1.0 to 99.0, in tenths: u × 98 + 1 held in single
// precision, rounded half away from zero.
long long drawTenths(const PageContext& ctx)
{
    const float v = static_cast<float>(ctx.rnd.next() * 98 + 1);
    return static_cast<long long>(std::floor(static_cast<double>(v) * 10 + 0.5));
}

// Tenths as text with exactly one decimal; trimmed drops a ".0" or a trailing 0.
QString tenthsText(long long tenths, bool trimmed)
{
    const QString whole = QString::number(tenths / 10);
    const long long frac = tenths % 10;
    if (trimmed && frac == 0) return whole;
    return whole + QStringLiteral(".") + QString::number(frac);
}

QString reverseProblem(const PageContext& ctx, const ConversionTable& table, int i)
{
    const ConversionRow& r = RowForQuestion(table, i, true);
    long long d = drawTenths(ctx);
    if (d % 10 == 0) d = drawTenths(ctx); // one redraw only: a whole value may stand
    return page::ProblemOpening(i) + tenthsText(d * r.Factor, true) + r.SmallUnit + QStringLiteral(" = ")
         + topic::AnswerField(ctx, QStringLiteral("answer"), i, tenthsText(d, false), r.NameGap)
         + QStringLiteral(" ") + r.LargeUnit + page::kBreak2;
}

} // namespace

QString UnitConversionPage(const PageContext& ctx, long code)
{
    // The table's page stays empty without its file.
    if (code == 8794609) return textfile::readData(ctx.programPath(QStringLiteral("\\zimu\\单位.txt"))).value_or(QString());
    if (code < 8794601 || code > 8794608) return QString();
    const ConversionTable& table = *tableOf(code);
    const bool reverse = code >= 8794605;
    QString page;
    for (int i = 1; i <= 10; ++i) page += reverse ? reverseProblem(ctx, table, i) : forwardProblem(ctx, table, i);
    return page + topic::SubmitEnd();
}
