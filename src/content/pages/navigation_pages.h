#pragma once
// Pages opened rather than drawn: lesson, book, story, scientist, olympiad, online and
// fun-problem pages. Each brings a pane to the front and navigates it; none writes a page.
#include "window/page_actions.h"

#include <QChar>
#include <QString>

struct TreeNode;

// "j" "g" "x" "y" "z": reading matter in the second pane.
void OpenReadingPage(const PageActions& f, QChar family, const TreeNode& node);
// "#": lectures, papers, olympiad and judgement pages, online questions, fun problems.
void OpenNumberedPage(const PageActions& f, long code, const TreeNode& node);
// The numbered entries OpenNumberedPage opens in the main pane: 奥数题详解's questions, the
// online geometry questions and the grade papers' choice questions (choice pages), and the
// true-or-false sheets below 判断题.
bool IsAoshuQuestionCode(long code);
bool IsOnlineGeometryQuestionCode(long code);
bool IsGradeChoiceQuestionCode(long code);
bool IsPracticeSetCode(long code);
// Fun problem n = code - 5356500: the question for everyone, the answer for the advanced user.
void OpenFunProblemPage(const PageActions& f, long code);

namespace nav {
// A single file name taken from a node's text or tag: it must stay inside its folder.
bool IsPlainPageName(const QString& name);
// The problem number of a numbered entry ("第12题" gives "12"): the text without its first
// character and without every `drop`; empty unless what is left is a plain number.
QString EntryNumber(const QString& text, QChar drop);
// Whether the advanced user is logged in; a student is told that the answers need the password.
bool AdvancedUserOrRefuse(const PageActions& f);
} // namespace nav
