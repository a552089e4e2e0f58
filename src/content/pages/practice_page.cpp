/*
 * Turns an authored HTML fragment into a practice page. FindBlanks finds the {{ANSWER=EXPR}}
 * blanks in order. RenderPage copies the text between them and replaces each blank with a numbered
 * answer field tagged with its answer. It then puts the style block in front and the submit button
 * at the end.
 */
#include "pages/practice_page.h"

#include "base/page_grammar.h"

#include <algorithm>

namespace practice {

namespace {
const QString kStyle = QStringLiteral(
    "<style>.idea{border:1px solid #9bb7d4;background:#eef5fc;padding:4px 10px;margin:6px 0}"
    ".example{border-left:4px solid #e0a84f;padding:2px 10px;margin:6px 0}"
    ".solution{color:#28507a;padding-left:12px}</style>");

bool plainAnswer(const QString& answer)
{
    // The answer goes into the field's tag between double quotes, so a quote, an angle bracket or
    // whitespace would break out of it. Braces are excluded because they mark the blanks
    // themselves.
    if (answer.isEmpty()) return false;
    for (const QChar c : answer)
        if (c.isSpace() || c == QLatin1Char('{') || c == QLatin1Char('}') || c == QLatin1Char('<') || c == QLatin1Char('>')
            || c == QLatin1Char('"'))
            return false;
    return true;
}
} // namespace

QList<Blank> FindBlanks(const QString& fragment)
{
    QList<Blank> blanks;
    qsizetype from = 0;
    for (;;) {
        const qsizetype open = fragment.indexOf(QStringLiteral("{{"), from);
        if (open < 0) break;
        const qsizetype close = fragment.indexOf(QStringLiteral("}}"), open + 2);
        if (close < 0) break;
        const QString inner = fragment.mid(open + 2, close - open - 2);
        const qsizetype eq = inner.indexOf(QLatin1Char('='));
        // Example: {{12=3*4}} gives answer 12 and expression 3*4, and {{12}} gives answer 12 with
        // no expression.
        Blank b{open, close + 2 - open, eq < 0 ? inner : inner.left(eq), eq < 0 ? QString() : inner.mid(eq + 1)};
        if (plainAnswer(b.answer) && !b.expression.contains(QLatin1Char('{'))) {
            blanks.append(b);
            from = close + 2;
        } else {
            // A rejected candidate skips only its own {{, so a later {{ inside it can still start
            // a blank. In {{{{5}}, the blank is the {{5}} at position 2, and the first {{ stays as
            // text.
            from = open + 2;
        }
    }
    return blanks;
}

QString RenderPage(const QString& fragment, const AnswerFieldStyle& style)
{
    QString page = kStyle;
    qsizetype done = 0;
    int number = 0;
    for (const Blank& b : FindBlanks(fragment)) {
        page += fragment.mid(done, b.start - done);
        // The width is the answer length plus 2, but never below 4: 12 gets 4 and 12345 gets 7.
        const int width = std::max<int>(4, static_cast<int>(b.answer.size()) + 2);
        const QString tag = QLatin1Char('"') + b.answer.toHtmlEscaped() + QLatin1Char('"');
        page += page::AnswerInput(page::kOpen2, style.height, style.fontSize, page::kName2, QString::number(++number), width, tag);
        done = b.start + b.length;
    }
    page += fragment.mid(done);
    return page + QStringLiteral("<br>") + page::kFinishSubmit + page::kBreak2;
}

} // namespace practice
