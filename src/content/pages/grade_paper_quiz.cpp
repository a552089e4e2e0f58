// Judgements and choices: the term's own items stated right or wrong, or three of them
// side by side with the largest or smallest result to find.
#include "pages/grade_paper_item_parts.h"

#include <QRegularExpression>
#include <algorithm>
#include <optional>

namespace paperitem {

namespace {

constexpr int kTries = 100;

// The value of an answer as the papers write it: -3, 4.25, 7/8.
std::optional<long double> valueOf(const QString& t)
{
    bool ok = false;
    const qsizetype slash = t.indexOf(u'/');
    if (slash > 0) {
        const long double p = t.left(slash).toDouble(&ok);
        if (!ok) return std::nullopt;
        const long double q = t.mid(slash + 1).toDouble(&ok);
        return ok && q != 0 ? std::optional<long double>(p / q) : std::nullopt;
    }
    const long double v = t.toDouble(&ok);
    return ok ? std::optional<long double>(v) : std::nullopt;
}

// A wrong result of the kind a child writes: a slip of one to three, the point moved,
// a numerator off by one, the sign dropped.
QString wrong(Draw& d, const QString& answer)
{
    if (answer.startsWith(u'-')) return answer.mid(1);
    if (const qsizetype slash = answer.indexOf(u'/'); slash > 0) {
        // Another fraction in lowest terms with the same denominator.
        const long long p = answer.left(slash).toLongLong(), q = answer.mid(slash + 1).toLongLong();
        for (long long k = 1; k < 20; ++k)
            if (std::gcd(p + k, q) == 1) return N(p + k) + u'/' + N(q);
        return N(p + 1) + u'/' + N(q);
    }
    if (const qsizetype point = answer.indexOf(u'.'); point >= 0) {
        const int places = static_cast<int>(answer.size() - point - 1);
        const long long scaled = QString(answer).remove(u'.').toLongLong();
        return d(0, 1) == 0 ? decimal(scaled, places + 1) : decimal(scaled + (scaled % 10 == 9 ? -1 : 1), places);
    }
    const long long v = answer.toLongLong();
    if (v >= 1000 && v % 100 == 0) return N(v / 10);
    const long long slip = d(1, 3);
    // Small numbers slip downwards where they can: a first paper's numbers stay within its range.
    // None slips to 0: "27是9的0倍" or "0个顶点" reads as no slip a child makes.
    return N(v > slip && (v <= 100 || d(0, 1) == 0) ? v - slip : v + slip);
}

bool prime(long long n)
{
    if (n < 2) return false;
    for (long long k = 2; k * k <= n; ++k)
        if (n % k == 0) return false;
    return true;
}

bool leap(long long y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// A judgement or choice made of an item asks the item's unit.
PaperItemText askedOf(PaperItem item, PaperItemText t)
{
    if (t.chapter.isEmpty()) t.chapter = PaperChapterOf(item);
    return t;
}

PaperItemText judged(const QString& statement, bool right)
{
    PaperItemText t = fill(statement, right ? QStringLiteral("√") : QStringLiteral("×"));
    t.options = {QStringLiteral("√"), QStringLiteral("×")};
    return t;
}

// Statements of a topic's own: a prime, a leap year, two negative numbers.
std::optional<PaperItemText> ownStatement(Draw& d, PaperItem item)
{
    switch (item) {
    case PaperItem::FactorsMultiples: {
        static const long long kOdd[] = {9, 15, 21, 27, 33, 39, 49, 51, 57, 63, 69, 77, 81, 87, 91, 13, 17, 23, 29, 31, 37, 41, 43, 47, 53, 59, 61, 67, 71, 73};
        const long long n = d.pick(kOdd);
        return judged(N(n) + QStringLiteral("是质数。"), prime(n));
    }
    case PaperItem::YearMonthDay: {
        const long long y = d(0, 3) == 0 ? 100 * d(17, 21) : d(1990, 2040);
        return judged(N(y) + QStringLiteral("年是闰年。"), leap(y));
    }
    case PaperItem::Negative: {
        long long a = d(1, 15), b = d(1, 15);
        while (a == b) b = d(1, 15);
        return judged(QStringLiteral("-") + N(a) + QStringLiteral("比-") + N(b) + QStringLiteral("大。"), a < b);
    }
    default: return std::nullopt;
    }
}

PaperItemText judge(Draw& d, const std::vector<PaperItem>& from)
{
    for (int t = 0; t < kTries; ++t) {
        const PaperItem item = from[static_cast<size_t>(d(0, static_cast<long long>(from.size()) - 1))];
        if (d(0, 1) == 0)
            if (auto own = ownStatement(d, item)) return askedOf(item, *own);
        const PaperItemText p = DrawPaperItem(d.rnd, item);
        // A statement reads the result as its last number: a unit with a digit would hide it.
        static const QRegularExpression digit(QStringLiteral("\\d"));
        if (p.question || !p.options.isEmpty() || p.text.contains(u'<') || p.unit.contains(digit) || p.answer.isEmpty()) continue;
        const bool right = d(0, 1) == 0;
        const QString shown = right ? p.answer : wrong(d, p.answer);
        if (!right && valueOf(shown) == valueOf(p.answer)) continue;
        // Nor repeats a number the statement shows: 与6800相邻的两个数是6799和6799.
        if (!right && QRegularExpression(QStringLiteral("(?<![\\d.])") + QRegularExpression::escape(shown) + QStringLiteral("(?![\\d.])")).match(p.text).hasMatch())
            continue;
        const QString unit = p.unit.endsWith(u'。') ? p.unit.chopped(1) : p.unit;
        PaperItemText statement = judged(QString(p.text).remove(u' ') + shown + unit + QStringLiteral("。"), right);
        statement.sums = p.sums;
        return askedOf(item, statement);
    }
    return judged(QStringLiteral("1+1=2。"), true);
}

std::optional<PaperItemText> ownChoice(Draw& d, PaperItem item)
{
    switch (item) {
    case PaperItem::Direction: return DrawPaperItem(d.rnd, item);
    case PaperItem::FactorsMultiples: {
        static const long long kPrimes[] = {17, 19, 23, 29, 31, 37, 41, 43, 47, 53, 59, 61, 67, 71, 73, 79, 83, 89, 97};
        static const long long kOdd[] = {21, 27, 33, 39, 49, 51, 57, 63, 69, 77, 81, 87, 91, 93};
        // The prime among two odd composites, or the composite among two primes, so that a
        // paper's two choices need not say the same.
        const bool composite = d(0, 1) == 0;
        const auto one = [&] { return composite ? d.pick(kPrimes) : d.pick(kOdd); };
        QStringList options;
        long long a = one(), b = one();
        while (b == a) b = one();
        const int right = static_cast<int>(d(0, 2));
        for (int k = 0, other = 0; k < 3; ++k) options << N(k == right ? (composite ? d.pick(kOdd) : d.pick(kPrimes)) : other++ == 0 ? a : b);
        return chosen(composite ? QStringLiteral("下面各数中，是合数的是") : QStringLiteral("下面各数中，是质数的是"), options, right);
    }
    case PaperItem::Negative: {
        std::vector<long long> v;
        while (v.size() < 3) {
            const long long x = d(-12, 12);
            if (x != 0 && std::find(v.begin(), v.end(), x) == v.end()) v.push_back(x);
        }
        if (std::all_of(v.begin(), v.end(), [](long long x) { return x > 0; })) v[0] = -v[0];
        const bool smallest = d(0, 1) == 0;
        const auto at = smallest ? std::min_element(v.begin(), v.end()) : std::max_element(v.begin(), v.end());
        QStringList options;
        for (long long x : v) options << N(x);
        return chosen(smallest ? QStringLiteral("下面各数中，最小的数是") : QStringLiteral("下面各数中，最大的数是"), options,
                      static_cast<int>(at - v.begin()));
    }
    case PaperItem::Position:
    case PaperItem::SolidShapes:
    case PaperItem::Patterns:
    case PaperItem::AnglesFirst:
    case PaperItem::ViewsFirst:
    case PaperItem::Motion:
    case PaperItem::Reasoning:
        // Units asked by choosing of their own: one of their problems with options.
        for (int t = 0; t < kTries; ++t)
            if (PaperItemText p = DrawPaperItem(d.rnd, item); !p.options.isEmpty()) return p;
        return std::nullopt;
    default: return std::nullopt;
    }
}

PaperItemText choose(Draw& d, const std::vector<PaperItem>& from)
{
    static const QRegularExpression sum(QStringLiteral("^[\\d.+\\-()/\\x{00D7}\\x{00F7}]+=$"));
    for (int t = 0; t < kTries; ++t) {
        const PaperItem item = from[static_cast<size_t>(d(0, static_cast<long long>(from.size()) - 1))];
        if (auto own = ownChoice(d, item)) return askedOf(item, *own);
        QStringList options;
        std::vector<long double> values;
        for (int k = 0; k < 3 * kTries && options.size() < 3; ++k) {
            const PaperItemText p = DrawPaperItem(d.rnd, item);
            const auto v = valueOf(p.answer);
            const QString text = QString(p.text).remove(u' ');
            if (!sum.match(text).hasMatch() || !v || std::find(values.begin(), values.end(), *v) != values.end()) continue;
            options << text.chopped(1);
            values.push_back(*v);
        }
        if (options.size() < 3) continue;
        const bool largest = d(0, 1) == 0;
        const auto at = largest ? std::max_element(values.begin(), values.end()) : std::min_element(values.begin(), values.end());
        PaperItemText question = chosen(largest ? QStringLiteral("下面各算式中，得数最大的是") : QStringLiteral("下面各算式中，得数最小的是"), options,
                                 static_cast<int>(at - values.begin()));
        question.sums = options;
        return askedOf(item, question);
    }
    return chosen(QStringLiteral("下面各算式中，得数最大的是"), {QStringLiteral("1+1"), QStringLiteral("2+2"), QStringLiteral("1+2")}, 1);
}

} // namespace

PaperItemText chosen(const QString& stem, const QStringList& options, int right)
{
    static const QString kLetters = QStringLiteral("ABCD");
    PaperItemText t = fill(stem, kLetters.mid(right, 1), QStringLiteral("。"));
    QString tail = QStringLiteral("<br>");
    for (int k = 0; k < options.size(); ++k) {
        t.options << kLetters.mid(k, 1);
        tail += (k ? QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;") : QString()) + kLetters.mid(k, 1) + QStringLiteral(". ") + options[k];
    }
    t.tail = tail;
    return t;
}

} // namespace paperitem

PaperItemText DrawPaperQuiz(RandomSource& rnd, PaperQuiz quiz, const std::vector<PaperItem>& from)
{
    paperitem::Draw d{rnd};
    if (from.empty()) return {};
    return quiz == PaperQuiz::Judge ? paperitem::judge(d, from) : paperitem::choose(d, from);
}
