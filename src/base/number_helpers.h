#pragma once
// Number helpers with the semantics the pages and the settings rely on.
#include <QString>
#include <cmath>
#include <cstdint>

namespace numbers {

// Leading number of a text: blanks, tabs and line feeds are skipped wherever they
// stand; reading stops at the first character that cannot continue a decimal
// number; no number gives 0. Accepts "&H"/"&O" prefixes like the original.
double Val(const QString& text);

// Round to the nearest whole number, halves to the even neighbour.
double BankersRound(double v);

// Largest whole number not above v, for any v (a template's range may be huge); never "-0".
inline double Int(double v) { return std::floor(v) + 0.0; }

// Round to n decimal places, halves away from zero (as a child rounds, "四舍五入").
double RoundHalfUp(double v, int places);

// Page and tag text of a number: whole numbers plain, others in their shortest
// form with at most 15 significant digits, "0." below 1, no exponent.
QString NumText(double v);

// The same for single-precision values (at most 7 significant digits).
QString SingleText(float v);

// Whole-number text of a Long.
inline QString Str(long long v) { return QString::number(v); }

// Decimal text padded with leading zeros to width (a longer number stays as it is).
QString ZeroPad(long long v, int width);

// a Mod b as text (truncating division: the sign of a). Empty for b = 0.
QString ModText(long a, long b);

} // namespace numbers
