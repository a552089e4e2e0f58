#pragma once
// The addition and subtraction kinds: how each draws its pair (A, B), with A the sum
// or minuend and B the first addend or subtrahend.
#include "pages/four_op_draw.h"

#include <QChar>
#include <optional>

struct DrawRange {
    long long k = 0, c = 0; // Int(r * k) + c: c to c + k - 1
};

struct AddSubKind {
    enum class Shape {
        SumThenAddend,    // A drawn, then B from 1 to A - 1 (1 when A is 1), above bAbove
        TwoAddends,       // X then Y drawn; A = X + Y, B = Y
        Independent,      // A and B each from its own range
    };
    Shape shape = Shape::SumThenAddend;
    DrawRange first;      // A, or X
    DrawRange second;     // Y or B where they have their own range
    long long bAbove = 0; // SumThenAddend: B is drawn again until it exceeds this
};

struct OperandPair {
    long long a = 0, b = 0;
};

// The kind of a "+" or "-" TopicCode; nothing for a code that has no kind.
std::optional<AddSubKind> AddSubKindOf(QChar family, long code);
// Problems on the page: problemCount, but 20 in place of 50 for the smallest kinds.
long AddSubProblemCount(long code, long problemCount);
// One pair as the kind draws it. A minuend that leaves no subtrahend above bAbove
// (100 in 三位数减三位数) is drawn again.
OperandPair DrawAddSubPair(const AddSubKind& kind, const DrawFn& draw);
// How many distinct pairs the kind can draw, counted up to `enough`.
long long AddSubPairCount(const AddSubKind& kind, long long enough);
