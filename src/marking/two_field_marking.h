#pragma once
// Pages whose problems each have two fields, "answerleft" i and "answerright" i.
#include "marking/marking_context.h"

#include <QString>
#include <functional>

namespace marking {

struct TwoFieldKind {
    long maxProblems = 0;     // 0: every problem the page holds
    qint32 points = 0;        // per right problem; 0: 100 over the problem count, halves to even
    QString between, after;   // the wrong mark: left tag, between, right tag, after
    // Whether the typed pair answers the problem whose tags are given; empty: both
    // fields hold exactly their tags.
    std::function<bool(const QString& leftTag, const QString& rightTag, const QString& left, const QString& right)> accepts;
};

// The multiplication rhyme's answer to "product = left × right": a factor pair of the
// product within the rhyme (1 to 9, the smaller, or equal, first), whichever pair the
// problem's own tags hold. 9 = 1×9 = 3×3 has two answers.
bool RhymePairAnswers(const QString& leftTag, const QString& rightTag, const QString& left, const QString& right);

// Marks behind every right field, adds the points and runs the score summary.
void MarkTwoFieldProblems(Context& c, const TwoFieldKind& kind);

} // namespace marking
