#pragma once
// Decimal operands of the four-operation pages, greatest common divisor, remainder text.
#include "pages/four_op_draw.h"

#include <QString>
#include <array>
#include <optional>

class MainWindowState;

// The eight digits behind a pair of decimal operands: d1 and d2 from 0 to 8, d3 to d8
// from 1 to 9, always all eight, in this order.
using DecimalDigits = std::array<int, 8>;
DecimalDigits DrawDecimalDigits(const DrawFn& draw);

struct DecimalOperands {
    double a = 0, b = 0, result = 0;
};
enum class DecimalOp { Difference, Product };
// a1 and a2 with their fractions of `places` decimal places (A takes the odd digits,
// B the even ones) and their difference or product. Worked in scaled whole numbers,
// so every value is the double nearest its exact decimal. Nothing for places outside 1 to 4.
std::optional<DecimalOperands> MakeDecimalOperands(long a1, long a2, const DecimalDigits& d, long places, DecimalOp op);

// Draw the digits and set session.decimalOperandA, session.decimalOperandB and session.decimalResult
// (A' - B' for addition and subtraction, A' x B' for multiplication and division).
void DrawDecimalDifference(MainWindowState& f, long a1, long a2, const DrawFn& draw);
void DrawDecimalProduct(MainWindowState& f, long a1, long a2, const DrawFn& draw);
void DrawDecimalDifference(MainWindowState& f, long a1, long a2);
void DrawDecimalProduct(MainWindowState& f, long a1, long a2);

// Euclid's algorithm; the order of the arguments does not matter, (x, 0) gives x.
long GreatestCommonDivisor(long x, long y);

// a Mod b as text (truncating division: the sign of a). Empty for b = 0.
QString ModText(long a, long b);
