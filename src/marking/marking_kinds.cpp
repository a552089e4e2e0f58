#include "common/number_helpers.h"
#include "marking/marking_rules.h"
#include "pages/kind_codes.h"

#include <QStringList>
#include <algorithm>

namespace marking {

using codes::KeyBeginsWith;
using codes::KeyOf;

namespace {
// The leading number of the key behind its "q".
double keyNumber(const QString& K) { return numbers::Val(K.mid(1)); }

bool startsWithAny(const QString& K, const QStringList& prefixes)
{
    for (const QString& p : prefixes)
        if (K.startsWith(p)) return true;
    return false;
}

bool isPuzzleKey(const QString& K) { return PuzzleOfKey(K).kind != PuzzleRef::None; }
// The authored practice pages outside the keys q1 to q4: grade lessons, question-bank
// sets, the word-problem kinds' method pages and the 小升初 papers.
bool isPracticePageKey(const QString& K)
{
    return startsWithAny(K, {QStringLiteral("q86789"), QStringLiteral("q86389"), QStringLiteral("q636676")})
        || (K.startsWith(QStringLiteral("q683")) && K.size() == 6);
}
// 几何题 and the three choice papers of 各年级试卷.
const QString kGeometryChoiceParent = QStringLiteral("q58");
const QStringList kGradeChoiceParents{QStringLiteral("q558501"), QStringLiteral("q558502"), QStringLiteral("q558503")};
// Topic pages whose fields the marking reads as they come.
constexpr long kOtherFieldCodes[] = {codes::kComplements, codes::kMoney, codes::kTimeArithmetic, codes::kSquaresAndCubes,
                                     codes::kClockIntervals, codes::kFractionToDecimal, codes::kRemainders, codes::kAverages,
                                     codes::kBankInterest, codes::kFigureMeasures, codes::kLinearEquations};
} // namespace

PuzzleRef PuzzleOfKey(const QString& K)
{
    const QString stem = KeyOf(codes::kPuzzles);
    if (K == KeyOf(codes::kStandardTest)) return {PuzzleRef::StandardTest, 2};
    bool ok = false;
    const long n = K.mid(1).toLong(&ok);
    if (!ok || !K.at(1).isDigit()) return {};
    if (codes::IsGcdWordProblemCode(n) && K == KeyOf(n)) return {PuzzleRef::GcdWordProblem, n};
    if (!K.startsWith(stem)) return {};
    const QString rest = K.mid(stem.size());
    const long code = rest.toLong(&ok);
    if (!ok || QString::number(code) != rest) return {};
    if (codes::IsTeaserCode(code)) return {PuzzleRef::Teaser, code};
    if (codes::IsGeometryTextCode(code)) return {PuzzleRef::GeometryText, code};
    return {};
}

double EntryOfKey(const QString& K, long group, double childNumbers)
{
    return numbers::Val(K.mid(1)) - (group * childNumbers + 1);
}

bool IsTimeQuestionsKey(const QString& K) { return K == KeyOf(codes::kTimeQuestions); }
bool IsTwentyFourPageKey(const QString& K) { return K == KeyOf(codes::kTwentyFour); }
bool IsStandardTestKey(const QString& K) { return K == KeyOf(codes::kStandardTest); }
bool IsLevelGameKey(const QString& K) { return KeyBeginsWith(K, codes::kLevelGame); }
bool IsLevelGameEntryKey(const QString& K)
{
    for (long c = codes::kLevelGameFirst; c <= codes::kLevelGameLast; ++c)
        if (K == KeyOf(c)) return true;
    return false;
}
bool IsChoicePageParent(const QString& P)
{
    return P == kGeometryChoiceParent || kGradeChoiceParents.contains(P) || IsQuestionPageParent(P);
}

bool IsQuestionPageParent(const QString& P)
{
    return P == QStringLiteral("q66788") || (P.startsWith(QStringLiteral("q683")) && P.size() == 6);
}

bool IsOfKind(MarkingKind kind, const QString& K, const QString& P)
{
    switch (kind) {
    case MarkingKind::TimeQuestions: return KeyBeginsWith(K, codes::kUnitConversion) || IsTimeQuestionsKey(K);
    case MarkingKind::TwentyFour: return KeyBeginsWith(K, codes::kTwentyFour);
    case MarkingKind::MemoryGame: return KeyBeginsWith(K, codes::kMemoryGame);
    case MarkingKind::SecondsToMinutes: return K == KeyOf(codes::kSecondsToMinutes) || K == KeyOf(codes::kMinutesToSeconds);
    case MarkingKind::MinutesToHours: return K == KeyOf(codes::kMinutesToHours) || K == KeyOf(codes::kSecondsToHours);
    case MarkingKind::ReverseMultiplication: return KeyBeginsWith(K, codes::kReverseMultiplication);
    case MarkingKind::Fractions: return K.startsWith(QStringLiteral("q50")) && K.size() == 5;
    case MarkingKind::WordProblems: return K == QStringLiteral("q55") || K == QStringLiteral("q56") || K == QStringLiteral("q57");
    case MarkingKind::FieldPerProblem:
        return (K.startsWith(QStringLiteral("q88887")) && keyNumber(K) < codes::kPrimeFactorWorkedExamples)
            || (K.startsWith(QStringLiteral("q8")) && K.size() == 5)
            || (K.startsWith(QStringLiteral("q7")) && keyNumber(K) < codes::kFirstGcdWordProblem)
            || startsWithAny(K, {QStringLiteral("q4"), QStringLiteral("q3"), QStringLiteral("q2"), QStringLiteral("q1")})
            || isPracticePageKey(K);
    case MarkingKind::PictureComparison: return K.startsWith(QStringLiteral("q8")) && K.size() == 3;
    case MarkingKind::GeometryChoice: return P == kGeometryChoiceParent;
    case MarkingKind::GradeChoice: return kGradeChoiceParents.contains(P);
    case MarkingKind::WorkedExample: return P == KeyOf(codes::kPrimeFactorWorkedExamples);
    case MarkingKind::OlympiadChoice: return IsQuestionPageParent(P);
    case MarkingKind::LcmWorkedExample: return KeyBeginsWith(K, codes::kLcmWorkedExamples) && K.size() == 8;
    case MarkingKind::BrainGymStory: return KeyBeginsWith(K, codes::kBrainGymStories) && K.size() == 6;
    case MarkingKind::Puzzle: return isPuzzleKey(K);
    case MarkingKind::OtherAnswerFields:
        return K.startsWith(QStringLiteral("q9"))
            || std::any_of(std::begin(kOtherFieldCodes), std::end(kOtherFieldCodes), [&K](long c) { return KeyBeginsWith(K, c); })
            || P == QStringLiteral("q66878");
    }
    return false;
}

} // namespace marking
