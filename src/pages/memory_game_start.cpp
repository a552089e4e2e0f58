#include "pages/game_kinds.h"

#include "common/main_window_state.h"
#include "common/page_context.h"
#include "pages/memory_game_page.h"

QString StartMemoryGame(MainWindowState& f)
{
    const QString page = MemoryGamePage(f, f.options.memoryGameSeconds);
    f.session.memoryElapsed = 0;
    f.memoryCountdown.setEnabled(true);
    return page;
}
