#pragma once
// The maths-game descriptions kept in texts.gameDescriptions: numbered blocks "【n】title", an empty line,
// then paragraphs each followed by an empty line; CR LF line ends, no markup.
class MainWindowState;

// Puts the descriptions into f.texts.gameDescriptions while it is still empty.
void FillGameDescriptions(MainWindowState& f);
