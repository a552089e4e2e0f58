#include "platform/tree_view.h"
#include "window/page_state.h"
#include "window/text_load_context.h"
#include "pages/kind_codes.h"
#include "content_log.h"
#include "base/number_helpers.h"
#include "pages/brain_gym.h"
#include "pages/builtin_texts/brain_gym_stories.h"

namespace {
// Three digits give the last key; later entries would repeat it.
constexpr int kLastNumber = 999;
}

void LoadBrainGym(const TextLoadContext& f)
{
    f.texts.loaded.brainGym = true;
    if (f.texts.brainGymText.isEmpty()) f.texts.brainGymText = BrainGymStoriesSource();
    f.texts.brainGymEntries = f.texts.brainGymText.split(QStringLiteral("【"));
    for (int i = 1; i < f.texts.brainGymEntries.size() && i + 1 <= kLastNumber; ++i) {
        const QString& e = f.texts.brainGymEntries[i];
        const qsizetype p = e.indexOf(QStringLiteral("】"));
        if (p < 0) continue; // no title: no node, its number stays used
        const QString nnn = numbers::ZeroPad(i + 1, 3);
        try {
            f.tree.add(codes::KeyOf(codes::kBrainGymStories), codes::KeyOf(codes::kBrainGymStories) + nnn, e.left(p), 1, 2).tag = QLatin1Char('?') + QString::number(codes::kBrainGymStories) + nnn;
        } catch (const TreeError& e) {
            // Without the 智力体操 node (or with the key taken) the story has no place.
            qCWarning(lcContent, "a brain-gym story has no node: %s", e.what());
        }
    }
}
