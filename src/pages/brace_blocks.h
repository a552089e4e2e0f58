#pragma once
// The blocks of the "{" family, run in this order; each may replace the page of an
// earlier one, and a block whose codes are not its own leaves the page as it is.
#include <QString>

class MainWindowState;
struct TreeNode;

void LevelGameKinds(MainWindowState& f, long code, TreeNode* node, QString& page);
void ExpressionKinds(MainWindowState& f, long code, TreeNode* node, QString& page);
void NumberTheoryKinds(MainWindowState& f, long code, TreeNode* node, QString& page);
void LessonKinds(MainWindowState& f, long code, TreeNode* node, QString& page);
void FractionKinds(MainWindowState& f, long code, TreeNode* node, QString& page);
void GlossaryKinds(MainWindowState& f, long code, TreeNode* node, QString& page);
