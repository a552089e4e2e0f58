#pragma once
// One line of a word-problem template file turned into a problem: its numbers drawn,
// its answer computed, the asked quantity replaced by "多少".
#include <QString>
#include <optional>

class RandomSource;

struct WordProblem {
    QString text;        // the line as the child reads it
    QString answer;      // the answer's number text
    QString unit;        // the text of the line that follows the asked quantity
    QString explanation; // how the answer comes about, with the unit
    // What the answer field's tag holds: the typed answer, "|", the explanation.
    QString tag() const { return answer + unit + QLatin1Char('|') + explanation; }
};

// Whether the line has the shape of a problem at all: an "(x=" token closed by a later
// ")" and a "(z=" token. Lines without it (blank lines too) are never drawn.
bool IsWordProblemLine(const QString& line);

// Draws the line's numbers and works out its answer. Nothing when this draw cannot
// give a problem: a token range without an even number, a remainder by zero, an
// expression the evaluator rejects (a letter without its token, a division by zero).
std::optional<WordProblem> FillWordProblem(const QString& line, RandomSource& rnd);
