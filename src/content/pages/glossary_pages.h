#pragma once
// The five glossaries of 基础知识 (codes 6002 to 6006): their entry nodes, added once per
// visit of the tab, and the pages of those entries (codes K * 1000 + line number).
#include "window/text_load_context.h"

#include <QString>

struct TextCaches;
struct TreeNode;

// Codes 6002 to 6006.
inline bool IsGlossaryCode(long code) { return code >= 6002 && code <= 6006; }

// Seven-digit codes whose first four digits name a glossary.
inline bool IsGlossaryEntryCode(long code) { return code >= 1000000 && code <= 9999999 && IsGlossaryCode(code / 1000); }

// While the glossary's loaded flag is False: sets it, splits its text box at CR LF into
// its array and adds under "q" K one node per entry that has a "]" (key "q" K NNN, text
// the term, images 3 and 3, tag "{" K NNN, NNN = line number in three digits).
void LoadGlossary(const TextLoadContext& f, long code);

// "<h1>" term "</h1><h1><br>&nbsp;&nbsp;&nbsp;&nbsp;" definition "</h1>"; the term is the
// text of the selected node (null: the entry's own term). "" when the code names no entry of the array.
QString GlossaryEntryPage(TextCaches& texts, long code, const TreeNode* selected);
