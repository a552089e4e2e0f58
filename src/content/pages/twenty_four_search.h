#pragma once
// The 24-point search: every value is an exact fraction, so a candidate counts only when
// it is exactly 24, and a division by zero simply yields no value.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <string_view>
#include <unordered_set>

namespace twentyfour {

// An exact fraction; den > 0 and in lowest terms. defined is false after a division by zero.
struct Fraction {
    std::int64_t num = 0;
    std::int64_t den = 1;
    bool defined = true;

    static Fraction whole(std::int64_t n) { return {n, 1, true}; }
    bool isWhole(std::int64_t n) const { return defined && den == 1 && num == n; }
    // The double the value stands for; a division by zero gives what floating division gives.
    double toDouble() const;
};

Fraction add(const Fraction& a, const Fraction& b);
Fraction sub(const Fraction& a, const Fraction& b);
Fraction mul(const Fraction& a, const Fraction& b);
Fraction div(const Fraction& a, const Fraction& b);

// Six combinations of a left operand x and a right operand y, in the order
// x+y, x-y, y-x, x*y, x/y, y/x. The bracketed texts are assembled only when asked for.
struct Combinations {
    std::array<Fraction, 6> values;
    QString sx, sy;
    void setTexts(const QString& x, const QString& y) { sx = x; sy = y; }
    QString expr(int k) const { return Text(k, sx, sy); }
    // Row k's text for operand texts x and y: "(" x "+" y ")", "(" y "-" x ")", ...
    static QString Text(int k, const QString& x, const QString& y);
};

// The search's scratch rows and its findings in the order found, each text once.
class Search {
public:
    Combinations first, second, triple, quad, pairOfPairs;
    QStringList found;

    // The sequential shape ((a1.a2).a3).a4.
    void searchInTurn(int a1, int a2, int a3, int a4);
    // The pair-of-pairs shape (a1.a2).(a3.a4).
    void searchPairs(int a1, int a2, int a3, int a4);
    // The twelve sequential orders of the four cards, then the pair-of-pairs shape for
    // each of the three ways to pair the cards, (a1 a2)(a3 a4) first.
    void run(const std::array<int, 4>& cards);

    // Adds text to found unless it is there already.
    void keep(std::u16string_view text);

private:
    // Views into found's own strings, which never move while found grows.
    std::unordered_set<std::u16string_view> seen_;
};

// The solution texts of four cards, in the order the search finds them.
QStringList Solve(const std::array<int, 4>& cards);

} // namespace twentyfour
