#pragma once
// The pages of the group 求最大公约数: the lesson, the drills, two fixed word problems.
#include <QString>

struct PageContext;
struct TextCaches;

// The lesson (texts.gcdLessonText, filled with its design text on first use).
QString GcdLesson(TextCaches& texts);
// Drills 7002 (简单), 7003 (中等) and 7004 (较难): pairs of different numbers that are
// not coprime; "" for other codes.
QString GcdDrill(const PageContext& f, long code);
// 7005 截铜丝 and 7006 分场地; "" for other codes.
QString GcdWordProblem(long code);
// Their worked solutions, shown when the child asks for the answer; "" for other codes.
QString GcdWordProblemAnswer(long code);
