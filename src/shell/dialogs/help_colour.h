#pragma once
// The background colour rule of the start page help.htm.
#include <QString>

// Every occurrence of the rule's old colour becomes "#" + colour (blanks trimmed) and the
// file gains one CR LF; a rule that holds no colour gets the new one in place.
// Returns false and leaves the file alone when the colour is not six hexadecimal digits
// (a leading "#" allowed), or the file cannot be read, has no whole rule or cannot be written.
bool RewriteHelpBackground(const QString& path, const QString& colourText);

// The rewrite on a text; false when the text holds no marker.
bool RewriteBackgroundText(QString& text, const QString& colourText);

// Six hexadecimal digits, with or without a leading "#".
bool IsHexColour(const QString& text);

// Leading and trailing blanks removed (blanks only, not tabs or line ends).
QString TrimBlanks(const QString& s);
