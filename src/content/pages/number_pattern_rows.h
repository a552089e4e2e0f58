#pragma once
// One row of a number-pattern page: eight terms of a rule, one of them (position 2
// to 7) asked for in an answer field.
#include <QString>
#include <array>

#include "window/page_context.h"
class RandomSource;

// 91 and 92: steps of 1 and 2 from a base of 2 to 9. Ours: 93 a step of 3 to 5,
// 94 counting down by 2 to 5, 95 steps that grow by one each time.
bool IsNumberPatternCode(long code);

struct NumberPatternRow {
    std::array<long, 8> terms{};
    int blank = 2; // 1-based position of the field
};

NumberPatternRow DrawNumberPatternRow(RandomSource& rnd, long code);

// "第" i "题：" the terms, each followed by ";", the field in place of the blank one,
// then "<br><br>".
QString NumberPatternRowText(const PageContext& ctx, long i, const NumberPatternRow& row);

// "*" 9: the pointer to the lecture that explains these rows.
QString NumberPatternExplanation();
// A page of rows of the pattern kind `code` (91 to 95), then the finish button.
QString NumberPatternPage(const PageContext& ctx, long code);
