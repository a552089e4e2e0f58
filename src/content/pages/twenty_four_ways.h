#pragma once
// Expressions of the 24-point game, read with exact fractions over ASCII text (+ - * /,
// brackets round, square or curly, no blanks): the ways to 24 as a pupil writes them, and
// which texts are one way.
#include <QString>
#include <QStringList>
#include <array>

namespace twentyfour {

// Whether text uses each of the four cards exactly once with + - * / and brackets (no sign
// in front of a number, an optional "=24" at the end) and is worth exactly 24.
bool MakesTwentyFour(const QString& text, const std::array<int, 4>& cards);

// A solution as a pupil writes it: × and ÷, no outer brackets and none that change nothing;
// "" when it is no expression.
QString PupilForm(const QString& solution);

// What two texts of one way share: they differ only by swapping the operands of + or ×
// (of a chain like 2×1×12 too), or by brackets a pupil would not write. "" when text is
// no expression.
QString WayOf(const QString& text);

// The first text of each way, in the order given; texts that are no expression are left out.
QStringList FirstOfEachWay(const QStringList& solutions);

} // namespace twentyfour
