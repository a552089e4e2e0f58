#pragma once
// What a page generator needs of the main window: the random source, the problem count,
// the answer-field style, the program folder, the decimal places, the message port and a
// way to open a lesson beside the page.
#include "base/program_folder.h"
#include "base/random_source.h"

#include <QString>
#include <QStringList>
#include <functional>

class WindowState;
class UiPort;

struct AnswerFieldStyle {
    QString height;    // pixels, as the page writes it
    QString fontSize;  // points
};

struct PageContext {
    // The window's services and options as they stand. Implicit, so a caller that holds
    // the window hands it over as it is.
    PageContext(WindowState& state); // NOLINT(google-explicit-constructor)

    RandomSource& rnd;
    const ProgramFolder& folder;
    UiPort& ui;
    long problemCount;
    AnswerFieldStyle answerField;
    long decimalPlaces;
    // Brings the side pane to the front and opens the lesson (a path below the program folder) there.
    std::function<void(const QString& relativePath)> openLesson;

    // The program folder followed by a relative path, resolved on disk without regard to case.
    QString programPath(const QString& relative = QString()) const { return folder.resolve(relative); }
};
