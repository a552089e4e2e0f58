#pragma once
// Drawing one question of the level game.
#include <QString>

class RandomSource;

namespace levelgame {

struct Question {
    QString text;   // "a+b=", "c-b=", ...
    long answer = 0;
};

// Draws an operand pair for operation op (0 +, 1 -, 2 ×, 3 ÷) under bound, keeping
// "|ab|" keys of the attempt in history so no pair is asked twice.
Question DrawQuestion(RandomSource& rnd, int op, long bound, QString& history);

// The four answer radios: r = Int(rnd * 4), candidates answer - r .. answer - r + 3.
QString AnswerRadios(RandomSource& rnd, long answer);

} // namespace levelgame
