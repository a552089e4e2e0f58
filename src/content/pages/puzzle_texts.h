#pragma once
// The fixed brain-teaser pages of 脑力体操 (codes 11 to 78) and the two pages of the
// "?" family whose content is ours to choose (codes 2 and 683).
#include <QString>

// Plain text of a teaser; "" outside 11 to 78.
QString PuzzleText(long code);

// Its answer, for showing after the 查看答案 button; "" outside 11 to 78.
QString PuzzleAnswer(long code);

// 标准智力测试题 (2) and the introduction of the word-problem kinds (683); "" otherwise.
QString PuzzleIntroPage(long code);
