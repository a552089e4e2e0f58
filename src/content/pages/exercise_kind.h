#pragma once
// One exercise kind: the tree tags that select it (the tag's family character and its
// topic code), the builder that draws its page, the rule its page is marked by and the
// forms its typed answers may take.
// Every kind is registered once, in exercise_kinds.cpp; a node click looks the clicked
// tag up there, draws the page and records the kind, and 提交答案 marks the page by the
// recorded kind's rule. How to add a kind: ARCHITECTURE.md.
#include "base/answer_forms.h"
#include "pages/four_op_pages.h"
#include "window/drill_context.h"

#include <QChar>
#include <QString>

#include <span>

class WindowState;
struct TreeNode;

namespace exercise {

// What a builder is handed: the tag's parts and the clicked node (null in some tests), and
// the window for the kinds that start timers, open another pane or load texts. Builders
// that only draw hand `window` on as a PageContext.
struct PageRequest {
    WindowState& window;
    QChar family;
    long code;
    TreeNode* node;
};

// The rule 提交答案 marks a kind's page by (run by marking/kind_rules.cpp). A rule that
// needs to know which page of its kind it marks gets the drawn topic code.
enum class Marking {
    None,                   // nothing is marked; the page is still kept as a record
    FieldPerProblem,        // "answer" i per problem ("Qanswer" i on inequality pages)
    PageFields,             // every answer field the page holds
    TimeQuestionAnswers,    // the answers shown, then the fields as FieldPerProblem
    TwentyFour,             // any expression of the four cards that makes 24; no points
    MemoryAnswer,           // the expected answer shown beside the typed one; no points
    SecondsToMinutes,       // both leave the page open: no record
    MinutesToHours,
    ReverseMultiplication,
    WordProblems,           // a tag is the answer, "|", the explanation
    PictureComparison,      // the single field "bj"; no points
    GeometryChoice,         // choice questions: the radio released last or the fields
    GradeChoice,
    OlympiadChoice,
    WorkedExampleAnswer,    // show-answer pages: the answer the program holds for the page
    LcmWorkedExampleAnswer,
    BrainGymAnswer,
    TeaserAnswer,           // marks the fields a teaser page holds, else shows its answer
    GeometryTextAnswer,
    GcdWordProblemAnswer,
    Unmarked,               // the page's button is never bound: nothing is marked, no record is kept
};

// The radios a kind's page binds when it is pressed.
enum class PageRadios {
    None,
    LevelSpeeds,  // the level game's speeds ("n1" to "n3")
    LevelAnswers, // its speeds and its answers ("R1" to "R4")
    Choice,       // a choice question's "R1" to "R4"
};

struct Kind {
    const char* name;               // what it is, in English: for tests and logs
    const char16_t* families;       // the family characters that may select it
    bool (*codes)(long code);       // the topic codes it draws
    QString (*build)(PageRequest&); // the page; "" when the kind shows its content elsewhere;
                                    // null for a group whose click leaves the page as it was
    Marking marking;                // the rule 提交答案 marks its page by
    answer::Forms answers = {};     // the forms its typed answers may take, where its rule judges them
    PageRadios radios = PageRadios::None;
};

// Every kind, in no meaningful order: no tag selects two kinds.
std::span<const Kind> Kinds();
// The kind the tag selects; null when none does (the pane then shows an empty page).
const Kind* KindOf(QChar family, long code);
// Whether `code`'s decimal digits begin with those of `prefix` (both positive).
constexpr bool CodeBeginsWith(long code, long prefix)
{
    while (code > prefix) code /= 10;
    return code == prefix;
}

// Draws the page of a tag as a node click does; "" when no kind is selected.
QString DrawPage(WindowState& window, QChar family, long code, TreeNode* node);

// The four-operation page of a tag as a node click draws it, with draws from `draw`: the
// session keeps what the page leaves for its marking, and multiplication and division show
// their problem count in the status bar's panel 2.
QString DrawFourOpPage(const DrillContext& drill, QChar family, long code, const FourOpLayout& how, const DrawFn& draw);

} // namespace exercise
