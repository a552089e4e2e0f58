#pragma once
// The term papers of 各年级试卷 (codes 2001 to 2023): one page per click, drawn fresh
// from the program's own generators, section by section, with every answer field named
// "answer" 1 to N in one sequence so that the finish button marks it like any drill.
#include <QChar>
#include <QString>
#include <set>
#include "pages/grade_paper_items.h"
#include "window/page_context.h"
#include <vector>

struct TreeNode;

// How a section draws its problems.
enum class PaperSectionKind {
    AddSub,        // addition and subtraction kinds ('+', '-', or '~' for either at each problem)
    Mul,           // multiplication kinds
    Div,           // division kinds
    DecimalAddSub, // decimal operands, one or two places
    DecimalMulDiv, // decimal products and their quotients, one place
    Fraction,      // fraction kinds, the answer typed as one reduced fraction "p/q"
    Compare,       // an addition, subtraction or product against a number: >, < or = chosen
    PercentOf,     // "X的P%"
    Laws,          // sums and products the laws of operations make easy
    Topic,         // problems taken from a topic generator's page
    WordProblems,  // lines of a grade's word-problem file, or of the papers' own file for a paper code
    Items,         // the papers' own problems (PaperItem in code)
    Quiz,          // judgements or choices (PaperQuiz in code) made of the items in `from`
};

// Whether a written addition or subtraction carries (borrows) in some column.
enum class PaperCarry { Any, None, Must };

// The topic generators a section can take problems from; each is called as on its own page.
using PaperTopicGenerator = QString (*)(const PageContext& ctx, long code);

struct PaperSection {
    const char16_t* heading;     // "口算" (the paper numbers the sections 一、二、…)
    const char16_t* instruction; // one line under the heading; may be empty
    PaperSectionKind kind;
    long code = 0;               // the kind's or topic's code; the word-problem grade code or the paper's own code
    int count = 0;               // problems in the section
    QChar family = u'+';         // AddSub and Compare: '+', '-', '~' (either), '*' (product)
    bool vertical = false;       // AddSub: written in columns (竖式)
    PaperCarry carry = PaperCarry::Any; // AddSub and Compare
    long limit = 0;              // WordProblems, Compare: no number above it (0: any); decimals: places
    PaperTopicGenerator topic = nullptr;
    const char16_t* keep = u"";  // Topic: a pattern a problem must match to be drawn ("" keeps all)
    std::vector<PaperItem> from; // Quiz: the items its statements and options are made of
    long storiesFrom = 0;        // WordProblems of the papers' file: only stories first set at this paper or later
    const char16_t* chapter = u""; // the textbook unit its problems ask ("": an item's own, or none)
};

struct GradePaperRecipe {
    long code;                 // 2001 to 2023
    std::vector<PaperSection> sections;
};

// The recipe of a paper code; nullptr outside 2001 to 2023.
const GradePaperRecipe* GradePaperRecipeOf(long code);
inline bool IsGradePaperCode(long code) { return GradePaperRecipeOf(code) != nullptr; }

// The paper drawn afresh: sections with headings, problems numbered 第1题 … 第N题 with
// fields answer1 … answerN, one 提交答案 button. The problem-count option does not
// apply: a paper holds what its recipe says, 25 problems of 4 points each. Its title is the
// selected node's text when that node is the paper's.
QString GradePaperPage(const PageContext& ctx, long code, const TreeNode* selected);

// The problem lines of one section, numbered from firstNumber on (field and 第n题 alike);
// fewer than asked when the generator cannot give that many. A problem of a known textbook
// unit comes inside <div data-chapter="UNIT">, which the child does not see.
// `asked` holds the calculations the paper has stated so far (as PaperSumKey writes them): a
// section states none of them again, and adds its own.
std::vector<QString> DrawPaperSection(const PageContext& ctx, const PaperSection& s, long firstNumber, std::set<QString>& asked);

// A calculation as one key: blanks and a closing "=" gone, the numbers of a lone + or × in
// order, so that 3+50 and 50+3 are one sum.
QString PaperSumKey(const QString& text);
