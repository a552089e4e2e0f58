#include "pages/families.h"

#include "common/main_window_state.h"
#include "common/page_context.h"

#include "pages/game_animation_pages.h"
#include "pages/game_texts.h"
#include "pages/memory_game_page.h"
#include "pages/twenty_four_page.h"

namespace {
// The description numbers of texts.gameDescriptions for the game codes without a page of their own.
struct GameDescription {
    long code;
    int number;
};
constexpr GameDescription kDescriptions[] = {
    {605, 14},
};

// The memory game starts its countdown afresh with the page.
QString memoryGame(MainWindowState& f)
{
    const QString page = MemoryGamePage(f, f.options.memoryGameSeconds);
    f.session.memoryElapsed = 0;
    f.memoryCountdown.setEnabled(true);
    return page;
}
} // namespace

QString GamePage(MainWindowState& f, long code, TreeNode* node)
{
    (void)node;
    if (code == 6) return GameDescriptionsPage(f);
    if (code == 61) return TwentyFourPage(f);
    if (code == 62) return memoryGame(f);
    if (OpenGameAnimation(f, code)) return QString();
    for (const GameDescription& d : kDescriptions)
        if (d.code == code) return GameDescriptionPage(f, d.number);
    return QString();
}
