#pragma once
// Pages made from the game descriptions of texts.gameDescriptions.
#include <QString>

struct TextCaches;

// All descriptions, each CR LF written as "<br>".
QString GameDescriptionsPage(TextCaches& texts);

// The description numbered n ("【n】" up to the next description) in the same form;
// "" when texts.gameDescriptions has no such number.
QString GameDescriptionPage(TextCaches& texts, int n);
