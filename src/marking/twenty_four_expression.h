#pragma once
// Expressions of the 24-point game as a child types them (full width, blanks, × ÷, "＝24")
// and the search's solutions written as a pupil writes them.
#include <QString>
#include <QStringList>
#include <array>

namespace marking {

// Whether typed uses each of the four cards exactly once with + - × ÷ and brackets (ASCII
// or full width, no sign in front of a number, an optional "=24" at the end) and is worth
// exactly 24.
bool MakesTwentyFour(const QString& typed, const std::array<QString, 4>& cards);

// A solution as a pupil writes it: × and ÷, no outer brackets and none that change nothing.
QString PupilForm(const QString& solution);

// The way a typed expression writes: equal for two that differ only by swapping the
// operands of + or ×; "" for text that is no expression.
QString WayOfTyped(const QString& typed);

// The solutions in pupil form, in the order given; solutions that differ only by swapping
// the operands of + or × (of a chain like 2×1×12 too) count as one, and so do solutions
// written alike.
QStringList DistinctPupilSolutions(const QStringList& solutions);

} // namespace marking
