#pragma once
// What a tab's tree builder is handed: the tree it fills, the program folder its list files
// lie in, the file list that lists a folder's pages, and the lines of the last lesson list
// read, which the lessons' pages read again. Nothing else of the window.
#include "base/program_folder.h"
#include "platform/controls.h"
#include "platform/tree_view.h"

#include <QString>
#include <QStringList>

class WindowState;

struct CatalogueContext {
    // Implicit, as PageContext: a caller that holds the window hands it over as it is.
    CatalogueContext(WindowState& state); // NOLINT(google-explicit-constructor)

    TreeView& tree;
    FileList& fileList;
    QStringList& lessonLines;
    const ProgramFolder& folder;

    // The program folder followed by a relative path, resolved on disk without regard to case.
    QString programPath(const QString& relative = QString()) const { return folder.resolve(relative); }
};
