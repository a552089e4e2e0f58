/*
 * Concatenates one answer text field in a fixed order; callers pass openings and name parts that
 * carry their own runs of blanks.
 */
#include "base/page_grammar.h"

namespace page {

QString AnswerInput(const QString& opening, const QString& height, const QString& fontSize,
                    const QString& namePart, const QString& number, int width, const QString& tag)
{
    return opening + height + QStringLiteral(";font-size:") + fontSize + namePart + number
         + QStringLiteral(" type=text size=") + QString::number(width) + QStringLiteral(" tag=") + tag
         + QStringLiteral(">");
}

} // namespace page
