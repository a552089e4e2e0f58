#pragma once
// The forms in which a number may be written as an answer. A kind of page names the forms
// its answers accept; the marking takes a right value in no other form, so a calculation
// typed back (12÷2) or a division written as a fraction (16/2 for 8) is never a number.
#include <QFlags>

namespace answer {

enum class Form : unsigned {
    WholeNumber = 0x01,    // 8, 08
    Decimal = 0x02,        // 8.5; a whole number with zeros after the point, 8.0
    Fraction = 0x04,       // any equal fraction: 17/2, 34/4
    LowestFraction = 0x08, // a fraction in lowest terms only: 24/5 for 4.8, not 48/10
    MixedNumber = 0x10,    // 8又1/2
    Percent = 0x20,        // 85%
    Time = 0x40,           // a clock time compared as one: 02:50 is 2:50
    AsTheAnswer = 0x80,    // the forms of the expected answer itself (below)
};
Q_DECLARE_FLAGS(Forms, Form)
Q_DECLARE_OPERATORS_FOR_FLAGS(Forms)

// Whole numbers and decimals, no fraction: drills, money, measures, durations, word problems.
inline constexpr Forms kDecimals = Form::WholeNumber | Form::Decimal;
// Every way to write a fraction's value.
inline constexpr Forms kFractions = Form::WholeNumber | Form::Decimal | Form::Fraction | Form::MixedNumber | Form::Percent;
// A clock time.
inline constexpr Forms kTime{Form::Time};
// Pages that mix whole numbers, decimals and fractions take the forms of each answer: a
// whole number takes whole numbers and decimals (8.0), never a fraction (16/2); a decimal
// takes decimals and a percent, and fractions in lowest terms (24/5 for 4.8) only where the
// page asks for lowest terms; a fraction takes every equal number; a time a time. Also what
// a comparison named no forms takes. Forms the page's words ask for come before these.
inline constexpr Forms kAsTheAnswer{Form::AsTheAnswer};

} // namespace answer
