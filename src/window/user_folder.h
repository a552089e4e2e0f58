#pragma once
// Where the user's own files are kept: beside the program when its folder can be written,
// else in the user's data folder, with the shipped password copied there.
#include <QString>

class WindowState;

// Chooses the place (once, first thing at start-up), moves the settings file there if it
// was beside the program, removes temporary files of saves that never finished and says
// once when neither place can be written. Also makes the state the receiver of the
// messages of saves that fail.
void PrepareUserFiles(WindowState& f);

// Carries the user's files beside the program over to the user's folder at its first use:
// the password, upload details, install.id and settings, and the records. A file that
// cannot be carried over is kept beside the program (folder.keepBeside) and the user told.
class ProgramFolder;
void CarryOver(ProgramFolder& folder, const QString& program, const QString& user);

// The user's data folder (QStandardPaths::AppDataLocation, see UserLocation).
QString UserDataFolder();

