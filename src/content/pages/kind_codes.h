#pragma once
// Topic codes that the kinds' descriptors (exercise_kinds.cpp) and the catalogue's tables or
// the builders that add nodes both name. Each is declared here once.
#include <QString>

namespace codes {
inline constexpr long kUnitConversion = 87946;
inline constexpr long kReverseMultiplication = 57429;
inline constexpr long kLinearEquations = 7968;
inline constexpr long kComplements = 77877;
inline constexpr long kMoney = 78997;
inline constexpr long kTimeArithmetic = 72347;
inline constexpr long kAverages = 77277;
inline constexpr long kFigureMeasures = 57257;
inline constexpr long kTimeQuestions = 78;
inline constexpr long kTwentyFour = 61;
inline constexpr long kMemoryGame = 62;
inline constexpr long kSecondsToMinutes = 751, kMinutesToSeconds = 761;
inline constexpr long kMinutesToHours = 75, kSecondsToHours = 76;
inline constexpr long kLcmWorkedExamples = 8005;
inline constexpr long kRemainders = 75975;
inline constexpr long kFractionToDecimal = 76976;
inline constexpr long kClockIntervals = 77977;
// 智力题: a teaser's or geometry text's key is "q5" and its topic code ("q511", "q5801").
inline constexpr long kPuzzles = 5;
constexpr bool IsTeaserCode(long c) { return c >= 11 && c <= 78; }
constexpr bool IsGeometryTextCode(long c) { return c >= 801 && c <= 808; }
// The two word problems of 求最大公约数, whose answers the page holds.
inline constexpr long kFirstGcdWordProblem = 7005;
constexpr bool IsGcdWordProblemCode(long c) { return c == kFirstGcdWordProblem || c == kFirstGcdWordProblem + 1; }
inline constexpr long kStandardTestIntro = 2;   // 标准智力测试题: never marked
inline constexpr long kBrainGymStories = 59;    // the brain-gym group; its stories are 59 + NNN

// The tree key of a code: "q" and its digits.
inline QString KeyOf(long code) { return QLatin1Char('q') + QString::number(code); }
} // namespace codes
