#include "pages/twenty_four_ways.h"

#include "pages/twenty_four_search.h"

#include <QSet>
#include <algorithm>
#include <vector>

namespace twentyfour {

namespace {

// A parsed expression: leaves are whole numbers, inner nodes one of + - * /.
struct Tree {
    struct Node {
        QChar op;          // null for a number
        std::int64_t number = 0;
        int left = -1, right = -1;
    };
    std::vector<Node> nodes;
    int root = -1;
};

// expression := term (("+" | "-") term)*; term := factor (("*" | "/") factor)*;
// factor := digits | "(" expression ")" (or "[" "]", "{" "}"). Over ASCII text without blanks.
class Parser {
public:
    static constexpr qsizetype kLongest = 200;
    explicit Parser(const QString& text) : s_(text) {}
    bool parse(Tree& t)
    {
        // Four cards never need a long text; a pasted one would only deepen the recursion.
        if (s_.size() > kLongest) return false;
        t_ = &t;
        t.root = expression();
        return t.root >= 0 && at_ == s_.size();
    }

private:
    int add(QChar op, std::int64_t number, int left, int right)
    {
        t_->nodes.push_back({op, number, left, right});
        return static_cast<int>(t_->nodes.size()) - 1;
    }
    int expression()
    {
        int left = term();
        while (left >= 0 && at_ < s_.size() && (s_[at_] == QLatin1Char('+') || s_[at_] == QLatin1Char('-'))) {
            const QChar op = s_[at_++];
            const int right = term();
            if (right < 0) return -1;
            left = add(op, 0, left, right);
        }
        return left;
    }
    int term()
    {
        int left = factor();
        while (left >= 0 && at_ < s_.size() && (s_[at_] == QLatin1Char('*') || s_[at_] == QLatin1Char('/'))) {
            const QChar op = s_[at_++];
            const int right = factor();
            if (right < 0) return -1;
            left = add(op, 0, left, right);
        }
        return left;
    }
    int factor()
    {
        if (++depth_ > 64) return -1;
        // Pupils nest round brackets in square ones and those in curly ones; each closes its own.
        static const QString kOpen = QStringLiteral("([{"), kClose = QStringLiteral(")]}");
        if (const qsizetype kind = at_ < s_.size() ? kOpen.indexOf(s_[at_]) : -1; kind >= 0) {
            ++at_;
            const int inner = expression();
            if (inner < 0 || at_ >= s_.size() || s_[at_] != kClose[kind]) return -1;
            ++at_;
            --depth_;
            return inner;
        }
        std::int64_t v = 0;
        const qsizetype start = at_;
        while (at_ < s_.size() && s_[at_] >= QLatin1Char('0') && s_[at_] <= QLatin1Char('9')) {
            if (at_ - start > 9) return -1;
            v = v * 10 + s_[at_++].digitValue();
        }
        --depth_;
        return at_ > start ? add(QChar(), v, -1, -1) : -1;
    }

    const QString& s_;
    Tree* t_ = nullptr;
    qsizetype at_ = 0;
    int depth_ = 0;
};

Fraction valueOf(const Tree& t, int i)
{
    const Tree::Node& n = t.nodes[static_cast<size_t>(i)];
    if (n.op.isNull()) return Fraction::whole(n.number);
    const Fraction a = valueOf(t, n.left), b = valueOf(t, n.right);
    if (n.op == QLatin1Char('+')) return add(a, b);
    if (n.op == QLatin1Char('-')) return sub(a, b);
    if (n.op == QLatin1Char('*')) return mul(a, b);
    return div(a, b);
}

void numbersOf(const Tree& t, int i, QList<std::int64_t>& out)
{
    const Tree::Node& n = t.nodes[static_cast<size_t>(i)];
    if (n.op.isNull()) {
        out.append(n.number);
        return;
    }
    numbersOf(t, n.left, out);
    numbersOf(t, n.right, out);
}

int rank(QChar op) { return op == QLatin1Char('+') || op == QLatin1Char('-') ? 1 : 2; }

// Brackets only where leaving them out would change the value: a lower-ranked operation
// inside, or an equal-ranked one right of "-" or "/".
QString pupilText(const Tree& t, int i)
{
    const Tree::Node& n = t.nodes[static_cast<size_t>(i)];
    if (n.op.isNull()) return QString::number(n.number);
    const auto side = [&](int child, bool right) {
        const Tree::Node& c = t.nodes[static_cast<size_t>(child)];
        QString text = pupilText(t, child);
        if (c.op.isNull()) return text;
        const bool bracket = rank(c.op) < rank(n.op)
                          || (right && rank(c.op) == rank(n.op) && (n.op == QLatin1Char('-') || n.op == QLatin1Char('/')));
        return bracket ? QLatin1Char('(') + text + QLatin1Char(')') : text;
    };
    const QChar shown = n.op == QLatin1Char('*') ? QChar(0x00D7) : n.op == QLatin1Char('/') ? QChar(0x00F7) : n.op;
    return side(n.left, false) + shown + side(n.right, true);
}

// The operands of a chain of one operation, a+b+c or a×b×c, wherever its brackets stand.
void chainOperands(const Tree& t, int i, QChar op, QStringList& out);

// The tree with the operands of every chain of + or × in one order, written with all
// brackets: equal for two solutions exactly when they differ only by such swaps.
QString swapFreeKey(const Tree& t, int i)
{
    const Tree::Node& n = t.nodes[static_cast<size_t>(i)];
    if (n.op.isNull()) return QString::number(n.number);
    if (n.op == QLatin1Char('+') || n.op == QLatin1Char('*')) {
        QStringList operands;
        chainOperands(t, i, n.op, operands);
        operands.sort();
        return QLatin1Char('(') + operands.join(n.op) + QLatin1Char(')');
    }
    return QLatin1Char('(') + swapFreeKey(t, n.left) + n.op + swapFreeKey(t, n.right) + QLatin1Char(')');
}

void chainOperands(const Tree& t, int i, QChar op, QStringList& out)
{
    const Tree::Node& n = t.nodes[static_cast<size_t>(i)];
    if (n.op != op) {
        out << swapFreeKey(t, i);
        return;
    }
    chainOperands(t, n.left, op, out);
    chainOperands(t, n.right, op, out);
}

bool read(const QString& text, Tree& t) { return Parser(text).parse(t); }

// The way of a parsed expression, keyed as the pupil reads what is shown: 2×1×(3+9) is
// (2×1)×(3+9), whatever brackets the search put.
QString wayOf(const Tree& t)
{
    QString text = pupilText(t, t.root);
    text.replace(QChar(0x00D7), QLatin1Char('*')).replace(QChar(0x00F7), QLatin1Char('/'));
    Tree shown;
    return read(text, shown) ? swapFreeKey(shown, shown.root) : text;
}

} // namespace

bool MakesTwentyFour(const QString& text, const std::array<int, 4>& cards)
{
    QString s = text;
    if (s.endsWith(QStringLiteral("=24"))) s.chop(3);
    Tree t;
    if (!Parser(s).parse(t)) return false;
    QList<std::int64_t> used, dealt;
    numbersOf(t, t.root, used);
    for (const int card : cards) dealt.append(card);
    std::sort(used.begin(), used.end());
    std::sort(dealt.begin(), dealt.end());
    return used == dealt && valueOf(t, t.root).isWhole(24);
}

QString PupilForm(const QString& solution)
{
    Tree t;
    return read(solution, t) ? pupilText(t, t.root) : QString();
}

QString WayOf(const QString& text)
{
    QString s = text;
    if (s.endsWith(QStringLiteral("=24"))) s.chop(3);
    Tree t;
    return read(s, t) ? wayOf(t) : QString();
}

QStringList FirstOfEachWay(const QStringList& solutions)
{
    QStringList out;
    QSet<QString> ways;
    for (const QString& s : solutions) {
        Tree t;
        if (!read(s, t)) continue;
        const QString way = wayOf(t);
        if (ways.contains(way)) continue;
        ways.insert(way);
        out << s;
    }
    return out;
}

} // namespace twentyfour
