#include "marking/twenty_four_expression.h"

#include "marking/answer_compare.h"
#include "pages/twenty_four_ways.h"

namespace marking {

bool MakesTwentyFour(const QString& typed, const std::array<QString, 4>& cards)
{
    std::array<int, 4> dealt{};
    for (size_t i = 0; i < cards.size(); ++i) dealt[i] = cards[i].trimmed().toInt();
    return twentyfour::MakesTwentyFour(NormaliseAnswer(typed), dealt);
}

QString PupilForm(const QString& solution)
{
    const QString shown = twentyfour::PupilForm(NormaliseAnswer(solution));
    return shown.isEmpty() ? solution : shown;
}

QString WayOfTyped(const QString& typed) { return twentyfour::WayOf(NormaliseAnswer(typed)); }

QStringList DistinctPupilSolutions(const QStringList& solutions)
{
    QStringList texts;
    for (const QString& s : solutions) texts << NormaliseAnswer(s);
    QStringList out;
    for (const QString& s : twentyfour::FirstOfEachWay(texts)) out << twentyfour::PupilForm(s);
    return out;
}

} // namespace marking
