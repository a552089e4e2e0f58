#include "window/level_game_context.h"

#include "window/window_state.h"

LevelGameContext::LevelGameContext(WindowState& state)
    : rnd(state.rnd), game(state.levelGame), questionTimer(state.levelQuestionTimer), secondsTimer(state.levelSecondsTimer),
      topicCode(state.session.topicCode), tree(state.tree), mainPane(state.mainPane), bound(state.bound), ui(state.ui),
      bind([&state](Bound& var, dom::Node* node) { state.bind(var, node); })
{
}
