#pragma once
// Decimal operands of the four-operation pages, greatest common divisor.
#include "pages/four_op_draw.h"

#include <QString>
#include <array>
#include <optional>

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

// Draw the digits and set `last` to the operands of `places` decimal places and their
// difference (A' - B', addition and subtraction) or product (A' x B', multiplication and
// division); `last` keeps what it held when the places are outside 1 to 4.
void DrawDecimalDifference(DecimalOperands& last, long places, long a1, long a2, const DrawFn& draw);
void DrawDecimalProduct(DecimalOperands& last, long places, long a1, long a2, const DrawFn& draw);

// Euclid's algorithm; the order of the arguments does not matter, (x, 0) gives x.
long GreatestCommonDivisor(long x, long y);
