#include "common/number_helpers.h"
#include "marking/marking_rules.h"

#include <QStringList>

namespace marking {

namespace {
// The leading number of the key behind its "q".
double keyNumber(const QString& K) { return numbers::Val(K.mid(1)); }

bool startsWithAny(const QString& K, const QStringList& prefixes)
{
    for (const QString& p : prefixes)
        if (K.startsWith(p)) return true;
    return false;
}

// The keys whose puzzles and tests show their answers (标准智力测试题 is "q52").
bool isPuzzleKey(const QString& K)
{
    static const QStringList extra{QStringLiteral("q5801"), QStringLiteral("q5802"), QStringLiteral("q5803"), QStringLiteral("q5804"),
                                   QStringLiteral("q5805"), QStringLiteral("q5806"), QStringLiteral("q5807"), QStringLiteral("q5808"),
                                   QStringLiteral("q7005"), QStringLiteral("q7006"), QStringLiteral("q52")};
    if (extra.contains(K)) return true;
    if (K.size() != 4 || !K.startsWith(QLatin1Char('q'))) return false;
    bool ok = false;
    const int n = K.mid(1).toInt(&ok);
    return ok && K.at(1).isDigit() && n >= 511 && n <= 578;
}
// The authored practice pages outside the keys q1 to q4: grade lessons, question-bank
// sets, the word-problem kinds' method pages and the 小升初 papers.
bool isPracticePageKey(const QString& K)
{
    return startsWithAny(K, {QStringLiteral("q86789"), QStringLiteral("q86389"), QStringLiteral("q636676")})
        || (K.startsWith(QStringLiteral("q683")) && K.size() == 6);
}
} // namespace

bool IsQuestionPageParent(const QString& P)
{
    return P == QStringLiteral("q66788") || (P.startsWith(QStringLiteral("q683")) && P.size() == 6);
}

bool IsOfKind(MarkingKind kind, const QString& K, const QString& P)
{
    switch (kind) {
    case MarkingKind::TimeQuestions: return K.startsWith(QStringLiteral("q87946")) || K == QStringLiteral("q78");
    case MarkingKind::TwentyFour: return K.startsWith(QStringLiteral("q61"));
    case MarkingKind::MemoryGame: return K.startsWith(QStringLiteral("q62"));
    case MarkingKind::SecondsToMinutes: return K == QStringLiteral("q751") || K == QStringLiteral("q761");
    case MarkingKind::MinutesToHours: return K == QStringLiteral("q75") || K == QStringLiteral("q76");
    case MarkingKind::ReverseMultiplication: return K.startsWith(QStringLiteral("q57429"));
    case MarkingKind::Fractions: return K.startsWith(QStringLiteral("q50")) && K.size() == 5;
    case MarkingKind::WordProblems: return K == QStringLiteral("q55") || K == QStringLiteral("q56") || K == QStringLiteral("q57");
    case MarkingKind::FieldPerProblem:
        return (K.startsWith(QStringLiteral("q88887")) && keyNumber(K) < 8888705)
            || (K.startsWith(QStringLiteral("q8")) && K.size() == 5)
            || (K.startsWith(QStringLiteral("q7")) && keyNumber(K) < 7005)
            || startsWithAny(K, {QStringLiteral("q4"), QStringLiteral("q3"), QStringLiteral("q2"), QStringLiteral("q1")})
            || isPracticePageKey(K);
    case MarkingKind::PictureComparison: return K.startsWith(QStringLiteral("q8")) && K.size() == 3;
    case MarkingKind::GeometryChoice: return P == QStringLiteral("q58");
    case MarkingKind::GradeChoice: return P == QStringLiteral("q558501") || P == QStringLiteral("q558502") || P == QStringLiteral("q558503");
    case MarkingKind::WorkedExample: return P == QStringLiteral("q8888705");
    case MarkingKind::OlympiadChoice: return IsQuestionPageParent(P);
    case MarkingKind::LcmWorkedExample: return K.startsWith(QStringLiteral("q8005")) && K.size() == 8;
    case MarkingKind::BrainGymStory: return K.startsWith(QStringLiteral("q59")) && K.size() == 6;
    case MarkingKind::Puzzle: return isPuzzleKey(K);
    case MarkingKind::OtherAnswerFields:
        return K.startsWith(QStringLiteral("q9"))
            || startsWithAny(K, {QStringLiteral("q77877"), QStringLiteral("q78997"), QStringLiteral("q72347"), QStringLiteral("q75989"),
                                 QStringLiteral("q77977"), QStringLiteral("q76976"), QStringLiteral("q75975"), QStringLiteral("q77277"),
                                 QStringLiteral("q75375"), QStringLiteral("q57257"), QStringLiteral("q7968")})
            || P == QStringLiteral("q66878");
    }
    return false;
}

} // namespace marking
