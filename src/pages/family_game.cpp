#include "pages/families.h"

#include "pages/game_animation_pages.h"
#include "pages/game_texts.h"
#include "pages/twenty_four_page.h"

namespace {
// The description numbers of texts.gameDescriptions for the game nodes without a page of their own.
struct GameDescription {
    long code;
    int number;
};
constexpr GameDescription kDescriptions[] = {
    {62, 2}, {63, 3}, {613, 3}, {64, 4}, {68, 8},
    {601, 10}, {603, 12}, {604, 13}, {605, 14}, {606, 16}, {607, 17},
    {608, 18}, {609, 19}, {610, 20}, {611, 21}, {612, 22},
};
} // namespace

QString GamePage(MainWindowState& f, long code, TreeNode* node)
{
    (void)node;
    if (code == 6) return GameDescriptionsPage(f);
    if (code == 61) return TwentyFourPage(f);
    if (OpenGameAnimation(f, code)) return QString();
    for (const GameDescription& d : kDescriptions)
        if (d.code == code) return GameDescriptionPage(f, d.number);
    return QString();
}
