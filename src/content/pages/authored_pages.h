#pragma once
// The pages authored beside the program that catalogue entries open by their code:
// practice pages drawn into the main pane; question pages, papers, worked answers and
// reading pages opened in a pane.
#include "window/page_actions.h"
#include "window/page_context.h"

#include <QString>
#include <optional>

struct TreeNode;

// nullopt when the code has no authored page. Otherwise the page the main pane renders:
// the practice page, "" when a pane was opened instead (or the answers were refused),
// or the error page of an unreachable page when the file is missing or empty.
std::optional<QString> AuthoredPage(const PageContext& ctx, const PageActions& window, long code, const TreeNode& node);

// Codes of the practice pages (drawn into the main pane, one answer field per problem):
// topic practice, grade lessons, question-bank sets, the word-problem kinds' method pages
// and the 小升初 papers. A bank heading among them keeps the empty page.
bool IsPracticePageCode(long code);
// The numbered questions of the word-problem kinds, opened in the main pane as choice pages.
bool IsWordProblemKindQuestionCode(long code);
