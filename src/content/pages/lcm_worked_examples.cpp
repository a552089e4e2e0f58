#include "pages/lcm_worked_examples.h"
#include "pages/kind_codes.h"
#include "content_log.h"

#include "platform/tree_view.h"
#include "window/page_state.h"
#include "window/text_load_context.h"
#include "base/page_grammar.h"
#include "base/number_helpers.h"
#include "pages/builtin_texts/number_theory_texts.h"
#include "topics/worked_examples.h"

namespace {
const QString kParent = codes::KeyOf(codes::kLcmWorkedExamples);
// NNN has three digits, so 998 entries get a node at most.
constexpr qsizetype kLastEntry = 998;
} // namespace

void LoadLcmWorkedExamples(const TextLoadContext& f)
{
    if (f.texts.loaded.lcmWorkedExamples) return;
    f.texts.loaded.lcmWorkedExamples = true;
    if (f.texts.lcmExamplesText.isEmpty()) f.texts.lcmExamplesText = LcmExamplesSource();
    f.texts.lcmWorkedExamples = f.texts.lcmExamplesText.split(QStringLiteral("【"));
    for (qsizetype i = 1; i < f.texts.lcmWorkedExamples.size() && i <= kLastEntry; ++i) {
        const QString& e = f.texts.lcmWorkedExamples[i];
        const qsizetype p = e.indexOf(QStringLiteral("】"));
        if (p < 0) continue; // no title: no node, later entries keep their numbers
        const QString nnn = numbers::ZeroPad(i + 1, 3);
        try {
            f.tree.add(kParent, kParent + nnn, e.left(p), 1, 2).tag = QStringLiteral("{8005") + nnn;
        } catch (const TreeError& e) {
            // Without the node 应用题 (or with the key taken) the example has no place.
            qCWarning(lcContent, "a worked example of the least common multiple has no node: %s", e.what());
        }
    }
}

QString LcmWorkedExamplePage(const TextCaches& texts, long code, const TreeNode* selected)
{
    const qsizetype i = LcmWorkedExampleIndex(code);
    if (!IsLcmWorkedExampleCode(code) || i < 0 || i >= texts.lcmWorkedExamples.size()) return QString();
    return worked::ExamplePage(texts.lcmWorkedExamples[i], selected);
}
