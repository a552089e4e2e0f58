#include "pages/glossary_pages.h"

#include "platform/tree_view.h"
#include "window/page_state.h"
#include "window/text_load_context.h"
#include "content_log.h"
#include "base/number_helpers.h"
#include "pages/builtin_texts/glossary_texts.h"

namespace {
// Three digits give the last key; later lines would need a fourth.
constexpr int kLastLine = 999;

// Pointers into one TextCaches, so the loader writes the caches in place.
struct Glossary {
    QString* text;
    QStringList* entries;
    bool* loaded;
};

// Unknown codes give all-null pointers, and both callers test a pointer before using any of them.
Glossary glossaryOf(TextCaches& t, long code)
{
    switch (code) {
    case 6002: return {&t.integerGlossaryText, &t.integerGlossary, &t.loaded.integerGlossary};
    case 6003: return {&t.decimalGlossaryText, &t.decimalGlossary, &t.loaded.decimalGlossary};
    case 6004: return {&t.fractionGlossaryText, &t.fractionGlossary, &t.loaded.fractionGlossary};
    case 6005: return {&t.ratioGlossaryText, &t.ratioGlossary, &t.loaded.ratioGlossary};
    case 6006: return {&t.geometryGlossaryText, &t.geometryGlossary, &t.loaded.geometryGlossary};
    default: return {nullptr, nullptr, nullptr};
    }
}
} // namespace

void LoadGlossary(const TextLoadContext& f, long code)
{
    const Glossary g = glossaryOf(f.texts, code);
    // The flag is set before any work, so a second call for the same glossary returns here. An
    // unknown code also returns here with nothing done.
    if (!g.loaded || *g.loaded) return;
    *g.loaded = true;
    FillGlossaryTexts(f.texts);
    *g.entries = g.text->split(QStringLiteral("\r\n"));
    const QString k = QString::number(code);
    const QString parent = QLatin1Char('q') + k;
    for (qsizetype i = 0; i < g.entries->size() && i + 1 <= kLastLine; ++i) {
        const QString& e = g.entries->at(i);
        const qsizetype close = e.indexOf(QLatin1Char(']'));
        // No "]", or one before any term could start: no node, the number stays used.
        if (close < 1) continue;
        // Example: i = 16 gives "017", key "q6003017" and tag "{6003017". The term is the text
        // between the first character and the first "]".
        const QString nnn = numbers::ZeroPad(i + 1, 3);
        try {
            f.tree.add(parent, parent + nnn, e.mid(1, close - 1), 3, 3).tag = QLatin1Char('{') + k + nnn;
        } catch (const TreeError& e) {
            // Without its glossary node (or with the key taken) the entry has no place.
            qCWarning(lcContent, "a glossary entry has no node: %s", e.what());
        }
    }
}

QString GlossaryEntryPage(TextCaches& texts, long code, const TreeNode* selected)
{
    const Glossary g = glossaryOf(texts, code / 1000);
    if (!g.entries) return QString();
    // Example: 6003017 gives glossary 6003 and index 16. A code ending in 000 gives -1, which the
    // next check rejects.
    const long index = code % 1000 - 1;
    if (index < 0 || index >= g.entries->size()) return QString();
    const QString& e = g.entries->at(index);
    const qsizetype close = e.indexOf(QLatin1Char(']'));
    const QString definition = close < 0 ? QString() : e.mid(close + 1);
    // With no "]" or "]" at position 0, the term is empty.
    const QString term = selected ? selected->text : close < 1 ? QString() : e.mid(1, close - 1);
    return QStringLiteral("<h1>") + term + QStringLiteral("</h1><h1><br>&nbsp;&nbsp;&nbsp;&nbsp;") + definition + QStringLiteral("</h1>");
}
