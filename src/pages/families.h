#pragma once
// The page builders of the node-click families. Each returns the page text; a builder
// that shows its content elsewhere (another pane, the clock panel) returns "".
#include <QChar>
#include <QString>

class MainWindowState;
struct TreeNode;

// "+" and "-": addition and subtraction drills.
QString AddSubPage(MainWindowState& f, QChar family, long code);
// "×" and "÷": multiplication and division drills.
QString MulDivPage(MainWindowState& f, QChar family, long code);
// "!": game texts, animation pages, the 24-point puzzle.
QString GamePage(MainWindowState& f, long code, TreeNode* node);
// "{": level game, expressions, number theory, fractions, glossaries, topic generators.
QString BracePage(MainWindowState& f, long code, TreeNode* node);
// Codes tested whatever the family: formula pictures and vocabulary pages.
QString PictureAndVocabularyPage(MainWindowState& f, long code, TreeNode* node, const QString& page);
// "$": time, money, units and the other topic pages; the clock panel.
QString DollarPage(MainWindowState& f, long code, TreeNode* node);
// "&" picture comparison, "*" number patterns.
QString PictureComparisonPage(MainWindowState& f, long code, TreeNode* node);
QString NumberPatternPage(MainWindowState& f, long code, TreeNode* node);
// "j" "g" "x" "y" "z" "#": pages opened rather than drawn.
QString NavigationPage(MainWindowState& f, QChar family, long code, TreeNode* node);
// "?": word problems, brain gym, teasers, geometry fill-ins.
QString QuestionPage(MainWindowState& f, long code, TreeNode* node);

// The family character and topic code of a tag: the digits after the first character,
// 0 when none follow or when they do not fit a Long.
struct TagParts {
    QChar family;
    long code = 0;
};
TagParts SplitTag(const QString& tag);

// A group node whose tag carries digits but names no page: a click leaves the pane as
// it was, as a tag without digits does.
bool LeavesPageAsItWas(const TagParts& tag);
