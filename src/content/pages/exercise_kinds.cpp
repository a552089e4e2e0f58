/*
 * Registers every exercise kind in one table and looks tags up in it. A tag's family character and
 * code select the first entry whose families contain the character and whose code test accepts the
 * code. DrawPage hands that entry's builder a PageRequest, and LeavesPageAsItWas reports entries
 * that have no builder. Builders either return page HTML, or act on the window (opening a pane,
 * adding tree nodes, starting a game) and return an empty string. DrawFourOpPage copies the
 * four-operation builders' draw state back into the exercise session, where marking later reads
 * it.
 */
#include "pages/exercise_kind.h"

#include "window/window_state.h"
#include "base/page_grammar.h"
#include "pages/authored_pages.h"
#include "pages/brain_gym.h"
#include "pages/concept_pages.h"
#include "pages/expression_page.h"
#include "pages/formula_vocabulary.h"
#include "pages/four_op_pages.h"
#include "pages/fraction_complex.h"
#include "pages/fraction_decimal_drill.h"
#include "pages/fraction_page.h"
#include "pages/game_kinds.h"
#include "pages/add_sub_kinds.h"
#include "pages/mul_div_kinds.h"
#include "pages/gcd_pages.h"
#include "pages/geometry_text_pages.h"
#include "pages/glossary_pages.h"
#include "pages/grade_paper.h"
#include "pages/kind_codes.h"
#include "pages/lcm_pages.h"
#include "pages/lcm_worked_examples.h"
#include "pages/lesson_pages.h"
#include "pages/lesson_summaries.h"
#include "pages/memory_game_page.h"
#include "pages/level_game_start.h"
#include "pages/node_tag.h"
#include "pages/navigation_pages.h"
#include "pages/number_pattern_rows.h"
#include "pages/picture_comparison_draw.h"
#include "pages/puzzle_texts.h"
#include "pages/remainder_drill.h"
#include "pages/time_pages.h"
#include "pages/word_problem_page.h"
#include "topics/topics.h"
#include "topics/worked_examples.h"

#include <algorithm>

namespace exercise {
namespace {
using R = PageRequest;

// Inclusive at both ends: in(7002, 7002, 7004) and in(7004, 7002, 7004) are both true.
constexpr bool in(long code, long first, long last) { return code >= first && code <= last; }
// Accepts the prefix itself and longer codes that start with its digits. For example, 9682103 is
// cut to 968210 and then 96821, which matches 96821, while 9682 is already below the prefix and
// fails.
template <long P> constexpr bool beginsWith(long code) { return CodeBeginsWith(code, P); }
template <long C> constexpr bool is(long code) { return code == C; }
// Each template instance is a plain function with no state, so its address fits Kind::codes. For
// example, range<7002, 7004> accepts exactly 7002, 7003 and 7004.
template <long F, long L> constexpr bool range(long code) { return in(code, F, L); }

// "?" pages with a code of two or more digits, and the intro of 标准智力测试题, end with 查看答案.
QString withShowButton(const QString& page) { return page + page::kFinishShowBreak + page::kBreak2; }

// The "?" word-problem codes. All three are below 10, so the question-groups test never takes
// them.
constexpr bool isWordProblemCode(long c) { return c == 6 || c == 7 || c == 9; }
constexpr bool isPuzzleCode(long c) { return codes::IsTeaserCode(c); }
constexpr bool isGeometryTextCode(long c) { return codes::IsGeometryTextCode(c); }
// Both codes have entries of their own; the question-groups test uses this check to stay clear of
// them.
constexpr bool isPuzzleIntroCode(long c) { return c == codes::kStandardTestIntro || c == 683; }

// Practice pages, questions and the other entries of "#" open their authored page by code.
QString authoredPage(R& r)
{
    // Without a clicked node there is nothing to open by, so the kind draws an empty page.
    if (!r.node) return QString();
    // An authored page is returned for drawing. Otherwise the numbered page is opened by code and
    // the builder returns "", as kinds that show their content elsewhere do.
    if (const std::optional<QString> page = AuthoredPage(r.window, r.window, r.code, *r.node)) return *page;
    OpenNumberedPage(r.window, r.code, *r.node);
    return QString();
}

// Each entry holds a name, family characters, a code test, a builder, a marking rule, and
// optionally answer forms and radios. Captureless lambdas convert to the function pointers that
// Kind holds. KindOf returns the first entry that selects a tag, so if two entries ever accepted
// the same family and code, the earlier one would win.
const Kind kKinds[] = {
    // ---- the four operations (tabs 加减乘除 and 小数计算)
    {"addition and subtraction drills", u"+-", [](long c) { return AddSubKindOf(u'+', c) || AddSubKindOf(u'-', c); },
     [](R& r) { return DrawFourOpPage(r.window, r.family, r.code, FourOpLayoutOf(r.window), DrawFrom(r.window.rnd)); }, Marking::FieldPerProblem, answer::kDecimals},
    {"multiplication drills", u"\u00D7", [](long c) { return MulKindOf(c).has_value(); },
     [](R& r) { return DrawFourOpPage(r.window, r.family, r.code, FourOpLayoutOf(r.window), DrawFrom(r.window.rnd)); }, Marking::FieldPerProblem, answer::kDecimals},
    {"division drills", u"\u00F7", [](long c) { return DivKindOf(c).has_value(); },
     [](R& r) { return DrawFourOpPage(r.window, r.family, r.code, FourOpLayoutOf(r.window), DrawFrom(r.window.rnd)); }, Marking::FieldPerProblem, answer::kDecimals},

    // ---- "!": games
    {"game descriptions", u"!", is<6>, [](R& r) { return GameDescriptionsPage(r.window.texts); }, Marking::None},
    {"24-point puzzle", u"!", is<codes::kTwentyFour>, [](R& r) { return TwentyFourPage(r.window, r.window.twentyFour); }, Marking::TwentyFour},
    {"memory game", u"!", is<codes::kMemoryGame>, [](R& r) { return StartMemoryGame(r.window); }, Marking::MemoryAnswer, answer::kDecimals},
    {"game pages beside the program", u"!", IsGameAnimationCode, [](R& r) {
         // Opened in the side pane, which then comes to the front.
         if (const QString path = GameAnimationPath(r.code); !path.isEmpty()) {
             // Only a code for which GameAnimationPath yields a path navigates. That path is
             // appended to the program's own path.
             r.window.sidePane.navigate(r.window.programPath() + path);
             // The side pane is raised after navigating, so it comes forward already showing the
             // new page.
             r.window.bringToFront(ScreenPane::Side);
         }
         // The content is in the side pane, so the main pane gets nothing to draw.
         return QString(); }, Marking::None},
    {"game description without a page", u"!", is<605>, [](R& r) { return GameDescriptionPage(r.window.texts, 14); }, Marking::None},

    // ---- "{": level game, expressions, number theory, lessons, fractions, concepts
    {"level game speeds", u"{", is<kLevelGameRoot>, [](R& r) { return LevelGameSpeedPage(r.window.levelGame); }, Marking::None, {}, PageRadios::LevelSpeeds},
    {"level game start", u"{", IsLevelGameCode, [](R& r) { return StartLevelGame(r.window, r.code); }, Marking::None, {}, PageRadios::LevelAnswers},
    {"four-number chains", u"{", range<9010, 9023>, [](R& r) { return FourNumberChainsPage(r.window, r.code); }, Marking::PageFields, answer::kAsTheAnswer},
    {"bracketed expressions", u"{", IsExpressionCode, [](R& r) { return ExpressionPage(r.window, r.code); }, Marking::PageFields, answer::kDecimals},
    {"greatest common divisor lesson", u"{", is<7001>, [](R& r) { return GcdLesson(r.window.texts); }, Marking::FieldPerProblem, answer::kDecimals},
    {"greatest common divisor drills", u"{", range<7002, 7004>, [](R& r) { return GcdDrill(r.window, r.code); }, Marking::FieldPerProblem, answer::kDecimals},
    {"greatest common divisor word problems", u"{", codes::IsGcdWordProblemCode, [](R& r) { return GcdWordProblem(r.code); }, Marking::GcdWordProblemAnswer, answer::kAsTheAnswer},
    {"least common multiple lesson", u"{", is<8001>, [](R& r) { return LcmLesson(r.window.texts); }, Marking::FieldPerProblem, answer::kDecimals},
    {"least common multiple drills", u"{", range<8002, 8004>, [](R& r) { return LcmDrill(r.window, r.code); }, Marking::FieldPerProblem, answer::kDecimals},
    {"least common multiple worked examples (group)", u"{", is<codes::kLcmWorkedExamples>,
     [](R& r) { LoadLcmWorkedExamples(r.window); return QString(); }, Marking::FieldPerProblem, answer::kDecimals},
    {"least common multiple worked example", u"{", IsLcmWorkedExampleCode, [](R& r) { return LcmWorkedExamplePage(r.window.texts, r.code, r.window.tree.selectedItem()); }, Marking::LcmWorkedExampleAnswer},
    {"remainders", u"{", range<7597501, 7597503>, [](R& r) { return RemainderDrill(r.window, r.code); }, Marking::PageFields, answer::kDecimals},
    {"fractions to decimals", u"{", range<7697601, 7697603>, [](R& r) { return FractionToDecimalDrill(r.window, r.code); }, Marking::PageFields, answer::kDecimals},
    // The group 分解质因数 holds its pages in its children: a click leaves the page as it was.
    {"prime factorisation (group)", u"{", is<8888700>, nullptr, Marking::None},
    {"prime factorisation", u"{", range<8888701, 8888704>, [](R& r) { return PrimeFactorisationPage(r.window, r.code); }, Marking::FieldPerProblem, answer::kAsTheAnswer},
    // The worked examples add their nodes to the tree; their children carry codes that begin
    // with 8888705 and take their heading from the selected node.
    {"prime factorisation worked examples (group)", u"{", is<worked::kGroupCode>,
     [](R& r) { return worked::Load(r.window); }, Marking::None},
    {"prime factorisation worked example", u"{",
     [](long c) { return c > worked::kGroupCode && beginsWith<worked::kGroupCode>(c); },
     [](R& r) {
         // Entry codes get their page from the cached texts, headed by the selected node. Any
         // other code under the group's prefix draws as a prime-factorisation page instead.
         if (worked::IsEntryCode(r.code)) return worked::Page(r.window.texts, worked::EntryOf(r.code), r.window.tree.selectedItem());
         return PrimeFactorisationPage(r.window, r.code); }, Marking::WorkedExampleAnswer},
    {"bank interest", u"{", range<7537501, 7537508>, [](R& r) { return BankInterestPage(r.window, r.code); }, Marking::PageFields, answer::kDecimals},
    {"squares and cubes", u"{", range<7598901, 7598903>, [](R& r) { return SquaresAndCubesPage(r.window, r.code); }, Marking::PageFields, answer::kDecimals},
    {"knowledge summaries index", u"{", is<5222>, [](R& r) { return SummaryIndexPage(r.window); }, Marking::None},
    {"knowledge summary of a half-year", u"{", IsHalfYearCode, [](R& r) { return HalfYearPage(r.window, r.code); }, Marking::None},
    {"synchronous teaching", u"{", is<5333>, [](R& r) { return SyncTeachingIntroPage(r.window.tree); }, Marking::None},
    {"grade lessons", u"{", range<533302, 533307>, [](R& r) { return GradeLessonsPage(r.window.tree, int(r.code - 533301)); }, Marking::None},
    {"lesson", u"{", IsLessonCode, [](R& r) { return LessonPage(r.window, r.window.tree, r.code, r.node); }, Marking::None},
    {"fractions", u"{", range<5002, 5025>, [](R& r) { return FractionPage(r.window, r.window.texts, r.code); }, Marking::PageFields, answer::kFractions},
    {"complex fraction examples", u"{", is<5026>, [](R&) { return ComplexFractionExamples(); }, Marking::PageFields, answer::kAsTheAnswer},
    {"complex fraction paper", u"{", is<5027>, [](R& r) { return ComplexFractionPaper(r.window); }, Marking::PageFields, answer::kAsTheAnswer},
    {"glossary (group)", u"{", IsGlossaryCode, [](R& r) { LoadGlossary(r.window, r.code); return QString(); }, Marking::None},
    {"glossary entry", u"{", IsGlossaryEntryCode, [](R& r) { return GlossaryEntryPage(r.window.texts, r.code, r.window.tree.selectedItem()); }, Marking::None},
    {"formula sheet", u"{", IsFormulaSheetCode, [](R& r) { return FormulaSheetPage(r.code); }, Marking::None},
    {"English vocabulary", u"{", IsVocabularyCode, [](R& r) { OpenVocabularyPage(r.window); return QString(); }, Marking::None},
    {"English sentences", u"{", is<6007>, [](R&) { return EnglishSentencesPage(); }, Marking::None},
    {"geometric figures", u"{", is<6009>, [](R&) { return GeometryFiguresPage(); }, Marking::None},

    // ---- "$": time, money, units and the other topic pages
    {"clock intervals", u"$", [](long c) { return c > codes::kClockIntervals && beginsWith<codes::kClockIntervals>(c); },
     [](R& r) { return ClockIntervalsPage(r.window, r.code); }, Marking::PageFields, answer::kDecimals},
    {"time arithmetic", u"$", beginsWith<codes::kTimeArithmetic>, [](R& r) { return TimeArithmeticPage(r.window, r.code); }, Marking::PageFields, answer::kDecimals},
    {"money", u"$", beginsWith<codes::kMoney>, [](R& r) { return MoneyPage(r.window, r.code); }, Marking::PageFields, answer::kDecimals},
    {"unit conversion", u"$", beginsWith<codes::kUnitConversion>, [](R& r) { return UnitConversionPage(r.window, r.code); }, Marking::PageFields, answer::kDecimals},
    {"reverse multiplication", u"$", beginsWith<codes::kReverseMultiplication>, [](R& r) { return ReverseMultiplicationPage(r.window, r.code); }, Marking::ReverseMultiplication},
    {"reading numbers", u"$", beginsWith<96821>, [](R& r) {
         // The instruction asks for Chinese characters and the kind takes answers as kAsTheAnswer.
         // The writing page below asks for digits and takes kDecimals.
         return QStringLiteral("看看那你能否正确读出这些数字？请在文本框里输入汉字！<br><br>") + NumberReadingPage(r.window, r.code); }, Marking::PageFields, answer::kAsTheAnswer},
    {"writing numbers", u"$", beginsWith<96822>, [](R& r) {
         return QStringLiteral("看看那你能否正确写出这些数字？请在文本框里输入阿拉伯数字！<br><br>") + NumberWritingPage(r.window, r.code); }, Marking::PageFields, answer::kDecimals},
    {"ordering numbers", u"$", beginsWith<91253>, [](R& r) { return NumberOrderingPage(r.window, r.code); }, Marking::PageFields, answer::kAsTheAnswer},
    {"complements", u"$", beginsWith<codes::kComplements>, [](R& r) { return ComplementsPage(r.window, r.code); }, Marking::PageFields, answer::kDecimals},
    {"figure measures", u"$", beginsWith<codes::kFigureMeasures>, [](R& r) { return FigureMeasuresPage(r.window, r.code); }, Marking::PageFields, answer::kAsTheAnswer},
    {"averages", u"$", beginsWith<codes::kAverages>, [](R& r) { return AveragesPage(r.window, r.code); }, Marking::PageFields, answer::kDecimals},
    {"proportions", u"$", beginsWith<98725>, [](R& r) { return ProportionsPage(r.window, r.code); }, Marking::PageFields, answer::kDecimals},
    {"linear equations", u"$", beginsWith<codes::kLinearEquations>, [](R& r) { return LinearEquationsPage(r.window, r.code); }, Marking::PageFields, answer::kDecimals},
    {"clock panel", u"$", is<77>, [](R& r) {
         // The clock panel is brought forward instead of drawing a page.
         r.window.bringToFront(ScreenPane::ClockPanel);
         // The hands show at once, not only at the clock's next tick (unless the time is set by hand).
         r.window.clockTicker.fire();
         // Nothing is drawn in the main pane, yet the kind keeps FieldPerProblem marking.
         return QString();
     }, Marking::FieldPerProblem, answer::kAsTheAnswer},
    {"time questions", u"$", is<codes::kTimeQuestions>, [](R& r) { return TimeQuestionsPage(r.window.texts); }, Marking::TimeQuestionAnswers, answer::kAsTheAnswer},
    {"reading clock pictures", u"$", [](long c) { return c == 791 || c == 792; }, [](R& r) { return ClockReadingPage(r.window, r.code); }, Marking::FieldPerProblem, answer::kTime},
    {"seconds to minutes", u"$", [](long c) { return c == codes::kSecondsToMinutes || c == codes::kMinutesToSeconds; },
     [](R& r) { return SecondsToMinutesPage(r.window, r.code); }, Marking::SecondsToMinutes, answer::kDecimals},
    {"hours, minutes and seconds", u"$", range<71, 74>, [](R& r) { return TimeConversionPage(r.window, r.code); }, Marking::FieldPerProblem, answer::kDecimals},
    {"minutes and seconds to hours", u"$", [](long c) { return c == codes::kMinutesToHours || c == codes::kSecondsToHours; },
     [](R& r) { return TimeConversionPage(r.window, r.code); }, Marking::MinutesToHours, answer::kDecimals},

    // ---- "&" picture comparison, "*" number patterns
    {"picture comparison", u"&", range<81, 84>, [](R& r) {
         // The picture counts are drawn from the window's random source first, then written into
         // the page text.
         return PictureComparisonText(r.window, r.code, DrawPictureCounts(r.window.rnd, r.code)); }, Marking::PictureComparison, answer::kDecimals},
    {"number patterns explanation", u"*", is<9>, [](R&) { return NumberPatternExplanation(); }, Marking::PageFields, answer::kDecimals},
    {"number patterns", u"*", IsNumberPatternCode, [](R& r) { return NumberPatternPage(r.window, r.code); }, Marking::PageFields, answer::kDecimals},

    // ---- pages opened rather than drawn
    {"term papers", u"#", IsGradePaperCode, [](R& r) { return GradePaperPage(r.window, r.code, r.window.tree.selectedItem()); }, Marking::FieldPerProblem, answer::kAsTheAnswer},
    // Each numbered entry's page is opened by its code; the entries differ in how they are marked.
    {"practice pages", u"#", [](long c) { return !IsGradePaperCode(c) && IsPracticePageCode(c); }, authoredPage, Marking::FieldPerProblem, answer::kAsTheAnswer},
    {"aoshu and word-problem kind questions", u"#", [](long c) { return IsAoshuQuestionCode(c) || IsWordProblemKindQuestionCode(c); },
     authoredPage, Marking::OlympiadChoice, answer::kAsTheAnswer, PageRadios::Choice},
    {"online geometry questions", u"#", IsOnlineGeometryQuestionCode, authoredPage, Marking::GeometryChoice, answer::kAsTheAnswer, PageRadios::Choice},
    {"grade paper choice questions", u"#", IsGradeChoiceQuestionCode, authoredPage, Marking::GradeChoice, answer::kAsTheAnswer, PageRadios::Choice},
    {"true-or-false sheets", u"#", IsPracticeSetCode, authoredPage, Marking::PageFields, answer::kAsTheAnswer},
    {"other authored and numbered pages", u"#", [](long c) {
         // The negation of every other "#" test, so each "#" code is selected by one of these
         // entries. A code none of the other tests take lands here and is not marked.
         return !IsGradePaperCode(c) && !IsPracticePageCode(c) && !IsAoshuQuestionCode(c) && !IsWordProblemKindQuestionCode(c)
             && !IsOnlineGeometryQuestionCode(c) && !IsGradeChoiceQuestionCode(c) && !IsPracticeSetCode(c); },
     authoredPage, Marking::None},
    {"reading matter", u"jgxyz", [](long) { return true; }, [](R& r) {
         // Families j, g, x, y and z accept any code. The page opens only when a node was clicked.
         if (r.node) OpenReadingPage(r.window, r.family, *r.node);
         // The builder returns "" whether or not anything was opened.
         return QString(); }, Marking::None},

    // ---- "?": word problems, brain gym, puzzles, geometry fill-ins
    {"word problems", u"?", isWordProblemCode, [](R& r) { return WordProblemPage(r.window, r.code); }, Marking::WordProblems, answer::kDecimals},
    {"brain gym (group)", u"?", is<5>, [](R& r) { if (!r.window.texts.loaded.brainGym) LoadBrainGym(r.window); return QString(); }, Marking::None},
    {"brain gym story", u"?", IsBrainGymStoryCode, [](R& r) {
         // The tree's selected node gives the heading. The clicked node stands in when nothing is
         // selected, and with neither the heading is empty.
         const TreeNode* selected = r.window.tree.selectedItem();
         // The show-answer ending is appended even when the story page is empty, so an unknown
         // story code still shows the button.
         return withShowButton(BrainGymStoryPage(r.window.texts, r.code, selected ? selected : r.node)); }, Marking::BrainGymAnswer},
    {"puzzle", u"?", isPuzzleCode, [](R& r) { return withShowButton(PuzzleText(r.code)); }, Marking::TeaserAnswer, answer::kAsTheAnswer},
    {"geometry fill-in", u"?", isGeometryTextCode, [](R& r) { return withShowButton(GeometryText(r.code)); }, Marking::GeometryTextAnswer, answer::kAsTheAnswer},
    {"standard test", u"?", is<codes::kStandardTestIntro>, [](R& r) { return PuzzleIntroPage(r.code); }, Marking::Unmarked},
    {"puzzle introduction", u"?", is<683>, [](R& r) { return withShowButton(PuzzleIntroPage(r.code)); }, Marking::None},
    // The groups 智力题 and 几何题 show the button alone.
    {"question groups", u"?", [](long c) {
         // Codes below 10 never reach here. Codes taken by the brain-gym story, puzzle, geometry
         // and intro entries are excluded, so those codes reach their own entries.
         return c >= 10 && !IsBrainGymStoryCode(c) && !isPuzzleCode(c) && !isGeometryTextCode(c) && !isPuzzleIntroCode(c); },
     [](R&) { return withShowButton(QString()); }, Marking::None},
};

// A tag is selected only when both the family and the code match.
bool selects(const Kind& k, QChar family, long code)
{
    // The family matches when its character occurs in the null-terminated families string;
    // char_traits::find returns null when it does not. The code test runs only after that, so "{"
    // with code 6 fails on the family and never reaches is<6>.
    return std::char_traits<char16_t>::find(k.families, std::char_traits<char16_t>::length(k.families), family.unicode()) && k.codes(code);
}
} // namespace

// The span covers the whole array in its declared order.
std::span<const Kind> Kinds() { return kKinds; }

} // namespace exercise

bool LeavesPageAsItWas(const TagParts& tag)
{
    // Code 0 selects nothing and skips the lookup.
    const exercise::Kind* kind = tag.code ? exercise::KindOf(tag.family, tag.code) : nullptr;
    // True only for a selected kind whose build is null, such as the 分解质因数 group 8888700 under
    // "{".
    return kind && !kind->build;
}

namespace exercise {

const Kind* KindOf(QChar family, long code)
{
    // A linear scan in table order; the first entry that selects the tag is returned.
    const auto it = std::find_if(std::begin(kKinds), std::end(kKinds), [&](const Kind& k) { return selects(k, family, code); });
    // Null when no entry selects the tag.
    return it == std::end(kKinds) ? nullptr : &*it;
}

QString DrawFourOpPage(const DrillContext& drill, QChar family, long code, const FourOpLayout& how, const DrawFn& draw)
{
    // The session holds what the last four-operation page drew. The builders work on a scratch
    // copy, and the results are written back afterwards so marking reads the page just drawn.
    ExerciseSession& s = drill.session;
    // Seeded from the session, so a builder that leaves a field alone keeps its earlier value.
    FourOpScratch scratch{s.drawnPage.count, s.drawnPage.inequality, s.drawnPage.vertical, {s.decimalOperandA, s.decimalOperandB, s.decimalResult}};
    // Only + and - go to AddSubPage with the full layout. Every other family (× and ÷ in the
    // table) goes to MulDivPage, which takes only the layout's decimal setting.
    const bool addSub = family == u'+' || family == u'-';
    const QString page = addSub ? AddSubPage(drill.page, scratch, family, code, how, draw) : MulDivPage(drill.page, scratch, family, code, how.decimal, draw);
    // Written back even when the page came out empty.
    s.drawnPage = {scratch.count, scratch.inequality, scratch.vertical};
    // The decimal operands and result return to the session with the rest of the drawn state.
    s.decimalOperandA = scratch.decimals.a;
    s.decimalOperandB = scratch.decimals.b;
    s.decimalResult = scratch.decimals.result;
    // Only multiplication and division with a non-empty page write the count to panel 2. A page of
    // 20 problems, for example, shows "20" there.
    if (!addSub && !page.isEmpty()) drill.statusBar.setPanel(2, QString::number(scratch.count));
    return page;
}

QString DrawPage(WindowState& window, QChar family, long code, TreeNode* node)
{
    const Kind* kind = KindOf(family, code);
    // No kind, or a kind whose build is null, yields "" before any request is built.
    if (!kind || !kind->build) return QString();
    PageRequest request{window, family, code, node};
    // The builder gets the request by reference and may act on the window before returning its
    // page.
    return kind->build(request);
}

} // namespace exercise
