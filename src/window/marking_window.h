#pragma once
// What the marking and the page events it handles are handed instead of the window: the
// page's bound elements, the tree's selection, the choice state, the exercise on screen,
// the texts and cards its answers come from, and the services a marked page uses (medal
// store, history folder, messages, the upload window).
#include "base/program_folder.h"
#include "base/random_source.h"
#include "platform/controls.h"
#include "platform/settings_store.h"
#include "platform/tree_view.h"
#include "platform/ui_port.h"
#include "window/event_bindings.h"
#include "window/exercise_on_screen.h"
#include "window/option_parts.h"
#include "window/page_state.h"

#include <QString>

class WindowState;

struct MarkingWindow {
    // Implicit, as PageContext: a caller that holds the window hands it over as it is.
    MarkingWindow(WindowState& state); // NOLINT(google-explicit-constructor)

    ExerciseOnScreen& exercise;
    ExerciseSession& session;
    EventBindings& bound;
    ChoiceAnswer& choice;
    TextCaches& texts;
    TwentyFourState& twentyFour;
    const Account& account;
    UploadDetails& upload;
    const ExerciseOptions& options;
    Timer& stopwatch;
    FileList& fileList;
    RandomSource& rnd;
    const ProgramFolder& folder;
    SettingsStore& settings;

    // The document the page's events are bound to (the main pane's while none is bound).
    dom::Document* document() const;
    const TreeNode* selectedNode() const;
    void bind(Bound& var, dom::Node* node) const;
    QString programPath(const QString& relative = QString()) const { return folder.resolve(relative); }
    MsgResult showMessage(const QString& text, MsgButtons buttons = MsgButtons::OKOnly) const;
    void showUploadWindow() const;

private:
    WindowState& state_;
};
