#pragma once
// The maths-game descriptions kept in texts.gameDescriptions: numbered blocks "【n】title", an empty line,
// then paragraphs each followed by an empty line; CR LF line ends, no markup.
struct TextCaches;

// Puts the descriptions into texts.gameDescriptions while it is still empty.
void FillGameDescriptions(TextCaches& texts);
