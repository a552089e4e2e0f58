#pragma once
// The worked examples on the least common multiple (texts.lcmExamplesText), shown as children of the
// node 应用题 ("q8005").
#include "window/text_load_context.h"

#include <QString>

struct TextCaches;
struct TreeNode;

// Once per tab visit: splits texts.lcmExamplesText into texts.lcmWorkedExamples and adds 例1 ... below "q8005".
void LoadLcmWorkedExamples(const TextLoadContext& f);

// Codes of the children: seven digits beginning 8005.
inline bool IsLcmWorkedExampleCode(long code) { return code >= 8005000 && code <= 8005999; }
// Index into texts.lcmWorkedExamples of a child's code.
inline long LcmWorkedExampleIndex(long code) { return code - 8005001; }

// The page of a child: the selected node's text as heading (none when null), the problem without its
// solution, the show-answers button; "" when the entry does not exist.
QString LcmWorkedExamplePage(const TextCaches& texts, long code, const TreeNode* selected);
