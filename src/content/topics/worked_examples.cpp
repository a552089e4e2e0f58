/*
 * Loads the worked prime-factorisation examples once per visit and turns a record into its page.
 * Load splits the file on 【 into f.texts.workedExamples, then adds a tree child for each record
 * that has a title. Page and ExamplePage later read that same list by record number.
 */
#include "topics/worked_examples.h"
#include "content_log.h"

#include "platform/tree_view.h"
#include "window/page_state.h"
#include "window/text_load_context.h"
#include "base/page_grammar.h"
#include "base/text_file.h"
#include "base/number_helpers.h"

#include <algorithm>

namespace worked {

namespace {
QString groupKey() { return QLatin1Char('q') + QString::number(kGroupCode); }
} // namespace

QString Load(const TextLoadContext& f)
{
    // The loaded flag makes later calls return at once. It is set before reading, so a missing
    // file is not read again while the flag stays set.
    if (f.texts.loaded.workedExamples) return QString();
    f.texts.loaded.workedExamples = true;
    // A missing file leaves an empty list: no nodes, and no record to show.
    const QString name = QStringLiteral("zimu\\fenjiezhiyinshu.txt");
    const std::optional<QString> text = textfile::readData(f.programPath(QStringLiteral("\\") + name));
    // Element 0 is whatever comes before the first 【, which is why the loop below starts at 1.
    f.texts.workedExamples = text.value_or(QString()).split(QStringLiteral("【"));
    if (!text) return textfile::MissingFileNote(name);
    if (!f.tree.item(groupKey())) return QString();
    // Capped at kMaxRecords so child codes keep two digits; record i gets suffix i + 1, so record
    // 1 gives 02 and record 98 gives 99.
    const qsizetype last = std::min<qsizetype>(f.texts.workedExamples.size() - 1, kMaxRecords);
    for (qsizetype i = 1; i <= last; ++i) {
        const QString& record = f.texts.workedExamples[i];
        const qsizetype p = record.indexOf(QStringLiteral("】"));
        if (p < 0) continue;
        const QString nn = numbers::ZeroPad(i + 1, 2);
        // A failed add only logs a warning and skips that record, so the remaining records still
        // get their nodes.
        try {
            TreeNode& node = f.tree.add(groupKey(), groupKey() + nn, record.left(p), 1, 2);
            node.tag = QStringLiteral("{8888705") + nn;
        } catch (const TreeError& e) {
            qCWarning(lcContent, "a worked example of prime factorisation has no node: %s", e.what());
        }
    }
    return QString();
}

QString Page(const TextCaches& texts, long long i, const TreeNode* selected)
{
    // Index 0 is the text before the first 【, so it is never served.
    if (i < 1 || i >= texts.workedExamples.size()) return QString();
    return ExamplePage(texts.workedExamples[i], selected);
}

QString ExamplePage(QString text, const TreeNode* selected)
{
    // Drops the title up to 】 and the answer from 答案= onward, then turns spaces and CR LF pairs
    // into HTML so the layout stays visible.
    const qsizetype p = text.indexOf(QStringLiteral("】"));
    if (p >= 0) text = text.mid(p + 1);
    const qsizetype a = text.indexOf(QStringLiteral("答案="));
    if (a >= 0) text = text.left(a);
    text.replace(QStringLiteral(" "), QStringLiteral("&nbsp;"));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
    const QString title = selected ? selected->text : QString();
    return QStringLiteral("<h1>") + title + QStringLiteral("</h1><h2>") + text + QStringLiteral("</h2>") + page::kFinishShowBreak + page::kBreak2;
}

} // namespace worked
