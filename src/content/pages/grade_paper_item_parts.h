#pragma once
// What the papers' item files share: drawing, number text and the two ways of asking.
#include "base/random_source.h"
#include "pages/grade_paper_items.h"

#include <numeric>
#include <utility>

namespace paperitem {

struct Draw {
    RandomSource& rnd;
    long long operator()(long long lo, long long hi) { return rnd.draw(hi - lo + 1, lo); }
    template <typename T, size_t n> const T& pick(const T (&a)[n]) { return a[static_cast<size_t>(rnd.draw(n, 0))]; }
};

inline QString N(long long v) { return QString::number(v); }
inline QString S(const char16_t* s) { return QString::fromUtf16(s); }

inline const QString kTimes(QChar(0x00D7)), kDivide(QChar(0x00F7));

// A value given in 1/10^places written as a decimal without trailing zeros.
inline QString decimal(long long scaled, int places)
{
    long long scale = 1;
    for (int i = 0; i < places; ++i) scale *= 10;
    const bool negative = scaled < 0;
    if (negative) scaled = -scaled;
    QString t = N(scaled / scale);
    const long long rest = scaled % scale;
    if (rest != 0) {
        QString digits = N(rest).rightJustified(places, u'0');
        while (digits.endsWith(u'0')) digits.chop(1);
        t += u'.' + digits;
    }
    return negative ? u'-' + t : t;
}

inline QString fraction(long long p, long long q)
{
    const long long g = std::gcd(p, q);
    p /= g, q /= g;
    return q == 1 ? N(p) : N(p) + u'/' + N(q);
}

inline PaperItemText fill(QString text, QString answer, QString unit = QString())
{
    return {std::move(text), std::move(answer), std::move(unit), false, {}, {}};
}
inline PaperItemText ask(QString text, QString answer, QString unit)
{
    return {std::move(text), std::move(answer), std::move(unit), true, {}, {}};
}

// A choice of A, B, C (D): the stem, the options shown under it, the right one's index.
PaperItemText chosen(const QString& stem, const QStringList& options, int right);

// Grades 1 to 3 (grade_paper_items_lower.cpp), 3 to 6 (grade_paper_items_upper.cpp), tables
// (grade_paper_tables.cpp), units asked in words or from a figure (grade_paper_units_upper.cpp),
// charts (grade_paper_charts.cpp).
PaperItemText LowerItem(Draw& d, PaperItem item);
PaperItemText LowerUnitItem(Draw& d, PaperItem item); // the units of grades 1 to 3 asked beside sums (grade_paper_units_lower.cpp)
PaperItemText UpperItem(Draw& d, PaperItem item);
PaperItemText TableItem(Draw& d, PaperItem item);
PaperItemText UnitItem(Draw& d, PaperItem item);
PaperItemText ChartItem(Draw& d, PaperItem item);

} // namespace paperitem
