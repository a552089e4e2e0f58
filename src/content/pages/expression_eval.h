#pragma once
// Arithmetic expressions as the script engine of the word problems takes them.
#include <QString>

// Value of an expression made of numbers, + - * / ^, "\" (whole-number division),
// Mod, unary signs, parentheses and the functions Abs, Int, Fix and Sqr, with the
// script engine's precedence: ^ (left to right), then signs, then * and /, then "\",
// then Mod, then + and -. "\" and Mod round both operands to whole numbers first
// (halves to even) and keep the dividend's sign. ok is false and 0 is returned for
// text that is no such expression or whose value is not a finite number (a division
// by zero included).
double EvalExpression(const QString& expression, bool* ok);
