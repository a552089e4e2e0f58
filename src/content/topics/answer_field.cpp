/*
 * Builds the answer input of the topic pages from the context's field height and font size, and
 * the submit button that closes a page.
 */
#include "topics/answer_field.h"

#include "window/page_context.h"
#include "base/page_grammar.h"

namespace topic {

QString AnswerField(const PageContext& ctx, const QString& name, long long i, const QString& tag, int nameBlanks)
{
    // The quote of the style attribute closes first, so the caller sets how many blanks come
    // before name=.
    const QString namePart = QStringLiteral("pt'") + QString(nameBlanks, QLatin1Char(' ')) + QStringLiteral("name=") + name;
    return page::AnswerInput(page::kOpen2, ctx.answerField.height, ctx.answerField.fontSize, namePart, QString::number(i), 7, tag);
}

QString SubmitEnd()
{
    return page::kFinishSubmit + page::kBreak2;
}

} // namespace topic
