#pragma once
// The parts of the main window's state that pages and games keep between a draw and its
// marking or their next tick, apart from the window, so that their builders take only
// the part they use.
#include <QString>
#include <QSet>
#include <QStringList>
#include <array>

// What the pages of this run leave behind for their marking, apart from the exercise on
// screen (window/exercise_on_screen.h).
struct ExerciseSession {
    bool historyListShown = false;
    long awardCount = 0;
    QString topicCode;
    double decimalOperandA = 0, decimalOperandB = 0, decimalResult = 0;
    // The page as drawn, remembered for its marking (count and layout of the page on screen).
    struct DrawnPage {
        long count = 10;
        bool inequality = false;
        bool vertical = false;
    } drawnPage;
    // The exact questions of the pages that have shown their right answers in this run: drawn
    // again, they earn no medal.
    QSet<QString> questionsShown;
};

// The memory game's seconds since its cards were shown.
struct MemoryGameState {
    long elapsed = 0;
};

struct LevelGameState {
    long questionMs = 9000;
    long questionNumber = 0, score = 0, operandBound = 0, secondsLeft = 0;
    long additionLevel = 0, subtractionLevel = 0, multiplicationLevel = 0, divisionLevel = 0;
    QString additionHistory, subtractionHistory, multiplicationHistory, divisionHistory;
};

struct TwentyFourState {
    std::array<QString, 4> cards;
    QStringList solutions;
    QString scratch;
};

// Texts the pages read (built-in texts filled on first use) and what was split from them.
struct TextCaches {
    QString gameDescriptions;
    QString timeQuestions, timeQuestionAnswers;
    QString integerGlossaryText, decimalGlossaryText, fractionGlossaryText, ratioGlossaryText, geometryGlossaryText;
    QString brainGymText, gcdLessonText, lcmLessonText, lcmExamplesText, fractionRowTemplate;
    QStringList integerGlossary, decimalGlossary, fractionGlossary, ratioGlossary, geometryGlossary;
    QStringList brainGymEntries;
    QStringList lcmWorkedExamples;
    QStringList workedExamples;
    QStringList lessonLines;
    // What the tab on screen has loaded and hung below its nodes, once per visit: a tab
    // click forgets it all.
    struct LoadedThisTab {
        bool integerGlossary = false, decimalGlossary = false, fractionGlossary = false, ratioGlossary = false,
             geometryGlossary = false, brainGym = false, lcmWorkedExamples = false, workedExamples = false;
    } loaded;
};
