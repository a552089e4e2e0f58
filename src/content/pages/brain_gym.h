#pragma once
// The brain-gym stories of 智力体操: their child nodes and their pages.
#include "window/text_load_context.h"

#include <QString>

struct TextCaches;
struct TreeNode;

// Splits texts.brainGymText into texts.brainGymEntries at every "【" and adds one child of q59 per entry
// that has a title ("】"): key "q59" NNN, tag "?59" NNN, NNN = index + 1 in three digits.
void LoadBrainGym(const TextLoadContext& f);

// Codes of the story pages: five digits beginning with 59.
inline bool IsBrainGymStoryCode(long code) { return code >= 59000 && code <= 59999; }

// Index into texts.brainGymEntries of a story code (code - 59001).
inline long BrainGymIndex(long code) { return code - 59001; }

// "<h1>" title "</h1><h2>" story "</h2>", the title being the text of `shown` (the selected
// node, else the clicked one); the answer after "答案=" is left out. Empty when the code
// names no entry.
QString BrainGymStoryPage(const TextCaches& texts, long code, const TreeNode* shown);

