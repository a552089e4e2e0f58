/*
 * Shared builders for the topic pages: an answer input field, the page ending, and the call that
 * opens a lesson.
 */
#include "topics/topic_page_parts.h"

#include "window/page_context.h"
#include "base/page_grammar.h"

namespace topicpage {

// Builds the input tag from the context's answer-field height and font size. The name is prefix
// plus the question number (for example answerleft3), and the tag text goes in unquoted.
QString Field(const PageContext& ctx, const QString& prefix, long long i, const QString& tag, int width, int nameBlanks)
{
    return page::kOpen2 + ctx.answerField.height + QStringLiteral(";font-size:") + ctx.answerField.fontSize + QStringLiteral("pt'")
         + QString(nameBlanks, QLatin1Char(' ')) + QStringLiteral("name=") + prefix + QString::number(i)
         + QStringLiteral(" type=text size=") + QString::number(width) + QStringLiteral(" tag=") + tag + QStringLiteral(">");
}

QString PageEnd() { return page::kFinishSubmit + page::kBreak2; }

void LessonPaneOpen(const PageContext& ctx, const QString& relativePath)
{
    ctx.openLesson(relativePath);
}

} // namespace topicpage
