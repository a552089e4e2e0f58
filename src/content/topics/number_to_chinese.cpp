/*
 * Checks a number typed as text, writes it back in plain form, and reads whole numbers without a
 * sign through ChineseReading.
 */
#include "topics/number_to_chinese.h"

#include "platform/ui_port.h"
#include "window/page_context.h"
#include "topics/chinese_numerals.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

// A decimal number: sign, digits, point; blanks around it.
const QRegularExpression& numberPattern()
{
    static const QRegularExpression re(QStringLiteral("^\\s*([+-]?)(\\d*)(?:\\.(\\d*))?\\s*$"));
    return re;
}

} // namespace

QString NumberToChinese(const PageContext& ctx, QString& text)
{
    const QRegularExpressionMatch m = numberPattern().match(text);
    // A sign or a point with no digits, as in "+" or ".", counts as no number.
    if (!m.hasMatch() || (m.captured(2).isEmpty() && m.captured(3).isEmpty())) {
        // The box keeps the application's title, unlike every other message.
        if (!text.trimmed().isEmpty()) ctx.ui.showMessage(QStringLiteral("无效的数字"), MsgButtons::OKOnly, QCoreApplication::applicationName());
        return QString();
    }
    QString whole = m.captured(2);
    while (whole.size() > 1 && whole.startsWith(QLatin1Char('0'))) whole.remove(0, 1);
    if (whole.isEmpty()) whole = QStringLiteral("0");
    QString fraction = m.captured(3);
    while (fraction.endsWith(QLatin1Char('0'))) fraction.chop(1);
    // A minus on a zero value is dropped, so -0.0 becomes 0 and is read as a whole number.
    const bool negative = m.captured(1) == QLatin1String("-") && (whole != QLatin1String("0") || !fraction.isEmpty());
    text = (negative ? QStringLiteral("-") : QString()) + whole + (fraction.isEmpty() ? QString() : QLatin1Char('.') + fraction);
    // Only whole numbers without sign have a reading.
    if (negative || !fraction.isEmpty() || whole.size() > 16) return QString();
    return ChineseReading(whole.toLongLong());
}
