#pragma once
// What a group node that loads its texts and hangs a node per entry below itself is handed:
// the program folder, the text caches and the tree, and nothing else of the window.
#include "base/program_folder.h"
#include "platform/tree_view.h"
#include "window/page_state.h"

#include <QString>

class WindowState;

struct TextLoadContext {
    // Implicit, as PageContext: a caller that holds the window hands it over as it is.
    TextLoadContext(WindowState& state); // NOLINT(google-explicit-constructor)

    const ProgramFolder& folder;
    TextCaches& texts;
    TreeView& tree;

    // The program folder followed by a relative path, resolved on disk without regard to case.
    QString programPath(const QString& relative = QString()) const { return folder.resolve(relative); }
};
