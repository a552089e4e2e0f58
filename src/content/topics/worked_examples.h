#pragma once
// The worked prime-factorisation examples of zimu\fenjiezhiyinshu.txt.
#include "window/text_load_context.h"

#include <QString>

struct TextCaches;
struct TreeNode;

namespace worked {

// The most records that get a node: the child codes carry the record number plus
// one in two digits.
constexpr int kMaxRecords = 98;
// The group 应用题 of 分解质因数; its children's codes begin with it.
inline constexpr long kGroupCode = 8888705;

// Code 8888705, once per tab visit: reads the file into f.texts.workedExamples and adds a child under
// "q8888705" for every record with a title (none when that node is absent). The group's page:
// "" or, when the file cannot be read, the note that it is missing.
QString Load(const TextLoadContext& f);

// The children's codes: 888870500 to 888870599; record i = code - 888870501.
constexpr bool IsEntryCode(long code) { return code >= 888870500 && code <= 888870599; }
constexpr long EntryOf(long code) { return code - 888870501; }

// A worked example's page from its record ("title】problem答案=…"): the selected node's
// text as heading (none when null), the problem without its title and answer, and the
// show-answers button. The least-common-multiple examples are written the same way.
QString ExamplePage(QString record, const TreeNode* selected);

// Record i: the selected node's text as heading (none when null), the problem without its
// answer, and the show-answers button; "" when there is no such record.
QString Page(const TextCaches& texts, long long i, const TreeNode* selected);

} // namespace worked
