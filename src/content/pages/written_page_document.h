#pragma once
// The document the program writes its pages into.
#include <QString>

class BrowserPane;
class ProgramFolder;

// Puts the program's own help page in the main pane at once unless the pane already
// shows it, so a written page resolves its pictures against the program folder and has
// the chosen colour whatever was shown before (the start page, a story, a site page).
// `helpPage` is the help page's path below the program folder.
void ShowWritablePage(BrowserPane& mainPane, const ProgramFolder& folder, const QString& helpPage);
