// The problems of one paper section, drawn by the generators the drills use.
#include "pages/grade_paper.h"

#include "window/page_context.h"
#include "base/page_grammar.h"
#include "base/text_file.h"
#include "pages/add_sub_kinds.h"
#include "pages/add_sub_lines.h"
#include "pages/arithmetic_routines.h"
#include "pages/four_op_draw.h"
#include "pages/fraction_kinds.h"
#include "pages/grade_paper_items.h"
#include "pages/mul_div_kinds.h"
#include "pages/mul_div_lines.h"
#include "pages/word_problem_page.h"
#include "pages/word_problem_template.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <set>

namespace {

// A draw that keeps failing a section's rule gives up after this many tries.
constexpr int kTries = 200;

QString N(long long v) { return QString::number(v); }

FieldStyle styleOf(const PageContext& f) { return {f.answerField.height, f.answerField.fontSize}; }

QString field(const PageContext& f, long i, const QString& tag, int width = 7)
{
    return page::AnswerInput(page::kOpen2, f.answerField.height, f.answerField.fontSize, page::kName2, N(i), width, tag);
}

// Column by column: does a + b carry, does a - b borrow?
bool carries(long long a, long long b)
{
    for (; a > 0 || b > 0; a /= 10, b /= 10)
        if (a % 10 + b % 10 >= 10) return true;
    return false;
}
bool borrows(long long a, long long b)
{
    for (; a > 0 || b > 0; a /= 10, b /= 10)
        if (a % 10 < b % 10) return true;
    return false;
}

// The pair of an addition (sum a, first addend b) or subtraction (minuend a, subtrahend b).
bool keepsCarryRule(QChar family, const OperandPair& p, PaperCarry rule)
{
    if (rule == PaperCarry::Any) return true;
    const bool c = family == u'+' ? carries(p.b, p.a - p.b) : borrows(p.a, p.b);
    return rule == PaperCarry::Must ? c : !c;
}

// Whether any of the calculations was stated before.
bool askedBefore(const std::set<QString>& asked, const QStringList& sums)
{
    return std::any_of(sums.begin(), sums.end(), [&](const QString& s) { return asked.count(PaperSumKey(s)) > 0; });
}
void note(std::set<QString>& asked, const QStringList& sums)
{
    for (const QString& s : sums) asked.insert(PaperSumKey(s));
}

// The calculation of an addition (sum a, first addend b) or subtraction (minuend a, subtrahend b).
QString sumOf(QChar family, const OperandPair& p)
{
    return family == u'+' ? N(p.b) + u'+' + N(p.a - p.b) : N(p.a) + u'-' + N(p.b);
}

QChar familyOf(const PageContext& f, QChar family)
{
    if (family != u'~') return family;
    return f.rnd.draw(2, 0) == 0 ? QChar(u'+') : QChar(u'-');
}

std::vector<QString> addSub(const PageContext& f, const PaperSection& s, long first, std::set<QString>& asked)
{
    std::vector<QString> lines;
    const DrawFn draw = DrawFrom(f.rnd);
    ExerciseHistory used;
    for (long i = first; i < first + s.count; ++i) {
        const QChar fam = familyOf(f, s.family);
        const auto kind = AddSubKindOf(fam, s.code);
        if (!kind) break;
        OperandPair p = DrawAddSubPair(*kind, draw);
        for (int t = 0; t < kTries && (!keepsCarryRule(fam, p, s.carry) || used.contains(p.a, p.b) || askedBefore(asked, {sumOf(fam, p)})); ++t)
            p = DrawAddSubPair(*kind, draw);
        used.add(p.a, p.b);
        note(asked, {sumOf(fam, p)});
        lines.push_back(AddSubLine(s.vertical ? AddSubLayout::Vertical : AddSubLayout::Plain, fam, i, p.a, p.b, styleOf(f)));
    }
    return lines;
}

std::vector<QString> mulDiv(const PageContext& f, const PaperSection& s, long first, std::set<QString>& asked)
{
    std::vector<QString> lines;
    const DrawFn draw = DrawFrom(f.rnd);
    ExerciseHistory used;
    for (long i = first; i < first + s.count; ++i) {
        if (s.kind == PaperSectionKind::Mul) {
            const auto kind = MulKindOf(s.code);
            if (!kind) break;
            MulPair p = DrawMulPair(*kind, draw);
            const auto product = [&] { return N(p.a) + QChar(0x00D7) + N(p.b); };
            for (int t = 0; t < kTries && (used.contains(p.a, p.b) || askedBefore(asked, {product()})); ++t) p = DrawMulPair(*kind, draw);
            used.add(p.a, p.b);
            note(asked, {product()});
            lines.push_back(MulLine(i, p.a, p.b, styleOf(f)));
        } else {
            const auto kind = DivKindOf(s.code);
            if (!kind) break;
            DivPair p = DrawDivPair(*kind, draw);
            const auto quotient = [&] { return N(p.c) + QChar(0x00F7) + N(p.b); };
            for (int t = 0; t < kTries && (used.contains(p.c, p.b) || askedBefore(asked, {quotient()})); ++t) p = DrawDivPair(*kind, draw);
            used.add(p.c, p.b);
            note(asked, {quotient()});
            lines.push_back(DivLine(i, p.c, p.b, p.a, styleOf(f)));
        }
    }
    return lines;
}

// Whole parts: the first operand 10 to 29 and the second 0 to 9 for sums and differences
// (a positive difference), 1 to 9 and 0 to 9 for products.
std::vector<QString> decimals(const PageContext& f, const PaperSection& s, long first)
{
    std::vector<QString> lines;
    const DrawFn draw = DrawFrom(f.rnd);
    const long places = s.limit > 0 ? s.limit : 1;
    const bool sums = s.kind == PaperSectionKind::DecimalAddSub;
    long long scale = 1;
    for (long k = 0; k < places; ++k) scale *= 10;
    // The numbers written keep their last decimal digit: 4.0 or 0.20 would be no decimal drill.
    const auto decimalBoth = [scale, sums](const DecimalOperands& r) {
        const auto last = [scale](double v) { return std::llround(v * static_cast<double>(scale)) % 10 != 0; };
        return last(r.a) && last(r.b) && (!sums || last(r.result));
    };
    ExerciseHistory used;
    for (long i = first; i < first + s.count; ++i) {
        std::optional<DecimalOperands> r;
        for (int t = 0; t < kTries && (!r || !decimalBoth(*r) || used.contains(std::llround(r->a * 1e4), std::llround(r->b * 1e4))); ++t) {
            const long a1 = sums ? static_cast<long>(draw(20, 10)) : static_cast<long>(draw(9, 1));
            const long a2 = sums ? static_cast<long>(draw(10, 0)) : static_cast<long>(draw(9, 1));
            r = MakeDecimalOperands(a1, a2, DrawDecimalDigits(draw), places, sums ? DecimalOp::Difference : DecimalOp::Product);
            if (!r) break;
        }
        if (!r) break;
        // Either order is the same product or sum: 8.7×9.7 and 9.7×8.7 are one calculation.
        used.add(std::llround(r->a * 1e4), std::llround(r->b * 1e4));
        used.add(std::llround(r->b * 1e4), std::llround(r->a * 1e4));
        // Sums and differences alternate; so do products and quotients.
        const bool second = (i - first) % 2 == 1;
        if (sums) lines.push_back(AddSubDecimalLine(second ? u'-' : u'+', i, r->a, r->b, r->result, styleOf(f)));
        else if (!second) lines.push_back(MulDecimalLine(i, r->a, r->b, r->result, styleOf(f)));
        else lines.push_back(DivDecimalLine(i, r->result, r->b, r->a, styleOf(f)));
    }
    return lines;
}

std::vector<QString> fractions(const PageContext& f, const PaperSection& s, long first)
{
    std::vector<QString> lines;
    const auto kind = FractionKindOf(s.code);
    if (!kind) return lines;
    const DrawFn draw = DrawFrom(f.rnd);
    QString usedPairs;
    for (long i = first; i < first + s.count; ++i) {
        std::optional<FractionProblem> p;
        // Operands are written in lowest terms, as a paper writes them.
        const auto reduced = [](const FractionProblem& q) {
            return GreatestCommonDivisor(q.a1, q.a2) == 1 && GreatestCommonDivisor(q.a3, q.a4) == 1;
        };
        for (int t = 0; t < kTries && (!p || !reduced(*p)); ++t) p = DrawFractionAttempt(*kind, draw, usedPairs);
        if (p && !reduced(*p)) p.reset();
        if (!p) break;
        usedPairs += FractionPairKey(p->a2, p->a4);
        const QString answer = p->q == 1 ? N(p->p) : N(p->p) + u'/' + N(p->q);
        lines.push_back(page::ProblemOpening(i) + N(p->a1) + u'/' + N(p->a2) + FractionSign(kind->op) + N(p->a3) + u'/' + N(p->a4)
                        + u'=' + field(f, i, answer) + page::kBreak2);
    }
    return lines;
}

// A problem of a known textbook unit carries the unit's name for whoever reads the page
// (the children do not see it).
QString chaptered(const QString& chapter, const QString& line)
{
    if (chapter.isEmpty()) return line;
    return QStringLiteral("<div data-chapter=\"") + chapter.toHtmlEscaped() + QStringLiteral("\">") + line + QStringLiteral("</div>");
}

// A list to choose from, empty at first: its value the marking compares with the tag.
QString choiceField(long i, const QString& tag, const QStringList& options)
{
    QString s = QStringLiteral(" <select name=answer") + N(i) + QStringLiteral(" tag=\"") + tag.toHtmlEscaped() + QStringLiteral("\"><option value=\"\"></option>");
    for (const QString& o : options)
        s += QStringLiteral("<option value=\"") + o.toHtmlEscaped() + QStringLiteral("\">") + o.toHtmlEscaped() + QStringLiteral("</option>");
    return s + QStringLiteral("</select> ");
}

// The choice of >, < or = closes the line.
QString compareChoice(long i, const QString& tag)
{
    return choiceField(i, tag, {QStringLiteral(">"), QStringLiteral("<"), QStringLiteral("=")});
}

std::vector<QString> compare(const PageContext& f, const PaperSection& s, long first, std::set<QString>& asked)
{
    std::vector<QString> lines;
    const DrawFn draw = DrawFrom(f.rnd);
    for (long i = first; i < first + s.count; ++i) {
        QString left;
        long long value = 0;
        if (!s.from.empty()) {
            // The term's own sums: one of the items, its result the value.
            static const QRegularExpression sum(QStringLiteral("^[\\d+\\-]+=$"));
            PaperItemText p;
            for (int t = 0; t < kTries && (!sum.match(p.text).hasMatch() || askedBefore(asked, p.sums)); ++t)
                p = DrawPaperItem(f.rnd, s.from[static_cast<size_t>(f.rnd.draw(static_cast<long long>(s.from.size()), 0))]);
            if (!sum.match(p.text).hasMatch()) break;
            left = p.text.chopped(1);
            value = p.answer.toLongLong();
        } else if (s.family == u'*') {
            const auto kind = MulKindOf(s.code);
            if (!kind) break;
            MulPair p = DrawMulPair(*kind, draw);
            for (int t = 0; t < kTries && askedBefore(asked, {N(p.a) + QChar(0x00D7) + N(p.b)}); ++t) p = DrawMulPair(*kind, draw);
            left = N(p.a) + QChar(0x00D7) + N(p.b);
            value = p.a * p.b;
        } else {
            const QChar fam = familyOf(f, s.family);
            const auto kind = AddSubKindOf(fam, s.code);
            if (!kind) break;
            OperandPair p = DrawAddSubPair(*kind, draw);
            for (int t = 0; t < kTries && (!keepsCarryRule(fam, p, s.carry) || askedBefore(asked, {sumOf(fam, p)})); ++t) p = DrawAddSubPair(*kind, draw);
            left = sumOf(fam, p);
            value = fam == u'+' ? p.a : p.a - p.b;
        }
        // The number on the right lies within 2 of the value: about one line in five is "=".
        // Within the paper's numbers: never past the section's limit.
        long long right = std::max<long long>(0, value + draw(5, -2));
        if (s.limit > 0) right = std::min<long long>(right, s.limit);
        const QString tag = value > right ? QStringLiteral(">") : value < right ? QStringLiteral("<") : QStringLiteral("=");
        note(asked, {left});
        lines.push_back(page::ProblemOpening(i) + left + compareChoice(i, tag) + N(right) + page::kBreak2);
    }
    return lines;
}

// "X的P% =": X a multiple of 20 up to 400, P one of the percentages a child meets first,
// and the answer a whole number.
std::vector<QString> percentOf(const PageContext& f, const PaperSection& s, long first)
{
    static const int kPercents[] = {5, 10, 15, 20, 25, 30, 40, 50, 60, 75, 80};
    std::vector<QString> lines;
    ExerciseHistory used;
    for (long i = first; i < first + s.count; ++i) {
        long long x = 0, p = 0;
        for (int t = 0; t < kTries && (x == 0 || x * p % 100 != 0 || used.contains(x, p)); ++t) {
            x = 20 * f.rnd.draw(20, 1);
            p = kPercents[static_cast<size_t>(f.rnd.draw(static_cast<long long>(std::size(kPercents)), 0))];
        }
        used.add(x, p);
        lines.push_back(page::ProblemOpening(i) + N(x) + QStringLiteral("的") + N(p) + QStringLiteral("% = ") + field(f, i, N(x * p / 100))
                        + page::kBreak2);
    }
    return lines;
}

// Lines that the laws of operations make easy: a common factor whose other factors make
// 100, two addends that make 100, 25 with 4 and 125 with 8. Each form in turn.
std::vector<QString> lawsOfOperations(const PageContext& f, const PaperSection& s, long first)
{
    std::vector<QString> lines;
    const QString times(QChar(0x00D7));
    std::set<QString> used;
    for (long i = first; i < first + s.count; ++i) {
        QString text;
        long long answer = 0;
        // The fifth problem takes the first one's form again: never its numbers too.
        for (int t = 0; t < kTries && (text.isEmpty() || used.count(text)); ++t) {
            switch ((i - first) % 4) {
            case 0: {
                const long long a = f.rnd.draw(38, 2), b = f.rnd.draw(79, 11);
                text = N(a) + times + N(b) + u'+' + N(a) + times + N(100 - b);
                answer = a * 100;
                break;
            }
            case 1: {
                const long long a = f.rnd.draw(18, 2), b = f.rnd.draw(99, 101);
                text = N(a) + times + N(b) + u'-' + N(a) + times + N(b - 100);
                answer = a * 100;
                break;
            }
            case 2: {
                const long long x = f.rnd.draw(79, 11), y = f.rnd.draw(90, 10);
                text = N(x) + u'+' + N(y) + u'+' + N(100 - x);
                answer = 100 + y;
                break;
            }
            default: {
                const bool quarter = f.rnd.draw(2, 0) == 0;
                const long long m = f.rnd.draw(38, 2);
                text = quarter ? QStringLiteral("25") + times + N(m) + times + QStringLiteral("4")
                               : QStringLiteral("125") + times + N(m) + times + QStringLiteral("8");
                answer = quarter ? 100 * m : 1000 * m;
                break;
            }
            }
        }
        used.insert(text);
        lines.push_back(page::ProblemOpening(i) + text + u'=' + field(f, i, N(answer)) + page::kBreak2);
    }
    return lines;
}

// The problems of a generator's page: from one "第n题" to the next, each with exactly
// its own field "answer" n; the finish button and what follows are cut off.
std::vector<std::pair<long, QString>> problemsOfPage(const QString& pageText)
{
    std::vector<std::pair<long, QString>> out;
    const qsizetype end = pageText.indexOf(QStringLiteral("<input class=button"));
    QString text = end < 0 ? pageText : pageText.left(end);
    while (text.endsWith(QStringLiteral("&nbsp;")) || text.endsWith(u' ')) text.chop(text.endsWith(u' ') ? 1 : 6);
    static const QRegularExpression opening(QStringLiteral("第(\\d+)题"));
    std::vector<std::pair<qsizetype, long>> starts;
    for (auto it = opening.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        starts.emplace_back(m.capturedStart(), m.captured(1).toLong());
    }
    static const QRegularExpression anyField(QStringLiteral("name=(Q?answer\\w*)"));
    for (size_t k = 0; k < starts.size(); ++k) {
        const qsizetype from = starts[k].first;
        const qsizetype to = k + 1 < starts.size() ? starts[k + 1].first : text.size();
        const QString chunk = text.mid(from, to - from);
        QStringList names;
        for (auto it = anyField.globalMatch(chunk); it.hasNext();) names << it.next().captured(1);
        if (names == QStringList{QStringLiteral("answer") + N(starts[k].second)}) out.emplace_back(starts[k].second, chunk);
    }
    return out;
}

// Problem n of a generator's page as problem i of the paper.
QString renumbered(QString chunk, long n, long i)
{
    chunk.replace(0, (QStringLiteral("第") + N(n) + QStringLiteral("题")).size(), QStringLiteral("第") + N(i) + QStringLiteral("题"));
    const QRegularExpression name(QStringLiteral("name=answer") + N(n) + QStringLiteral("(?=[\\s>])"));
    chunk.replace(name, QStringLiteral("name=answer") + N(i));
    return chunk;
}

// Pages of ten are drawn until the section can pick its problems among them.
std::vector<QString> topic(const PageContext& f, const PaperSection& s, long first)
{
    std::vector<QString> lines;
    if (!s.topic) return lines;
    const QRegularExpression keep(QString::fromUtf16(s.keep));
    std::vector<std::pair<long, QString>> pool;
    std::set<QString> seen;
    PageContext tens = f;
    tens.problemCount = 10;
    for (int round = 0; round < 8 && static_cast<int>(pool.size()) < 3 * s.count; ++round) {
        for (auto& p : problemsOfPage(s.topic(tens, s.code))) {
            const QString text = QString(p.second).remove(QRegularExpression(QStringLiteral("第\\d+题|name=answer\\d+")));
            if (!keep.match(p.second).hasMatch() || !seen.insert(text).second) continue;
            pool.push_back(std::move(p));
        }
    }
    // A random choice of the pool, in the order drawn.
    for (long i = first; i < first + s.count && !pool.empty(); ++i) {
        const auto k = static_cast<size_t>(f.rnd.draw(static_cast<long long>(pool.size()), 0));
        lines.push_back(renumbered(pool[k].second, pool[k].first, i));
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(k));
    }
    return lines;
}

// Every number of a problem's text and its answer within the limit.
bool withinLimit(const WordProblem& p, long limit)
{
    if (limit <= 0) return true;
    static const QRegularExpression number(QStringLiteral("\\d+(\\.\\d+)?"));
    for (auto it = number.globalMatch(p.text + u' ' + p.answer); it.hasNext();)
        if (it.next().captured().toDouble() > static_cast<double>(limit)) return false;
    return true;
}

// The papers' own stories: each line "FROM-TO story", FROM and TO the first and last paper
// codes it fits; a paper draws the lines whose range holds its code (and begins at `from`
// or later), the range cut off.
QStringList paperStories(const QStringList& lines, long code, long from)
{
    static const QRegularExpression range(QStringLiteral("^(\\d+)-(\\d+) "));
    QStringList out;
    for (const QString& line : lines) {
        const auto m = range.match(line);
        const long first = m.captured(1).toLong();
        if (m.hasMatch() && first <= code && first >= from && code <= m.captured(2).toLong()) out << line.mid(m.capturedLength());
    }
    return out;
}

// A story's answer as a child of the term writes it: above zero, whole unless the
// story itself holds a decimal, and then with two places at most. A story told in
// fractions alone, or one asking for a fraction (用分数表示), is answered as a fraction in
// lowest terms (3/4, 7/5), its answer rewritten.
bool answerFits(WordProblem& p)
{
    bool ok = false;
    const double v = p.answer.toDouble(&ok);
    if (!ok || v <= 0) return false;
    const auto whole = [](double x) { return std::abs(x - std::round(x)) < 1e-6; };
    static const QRegularExpression fraction(QStringLiteral("\\d+/\\d+")), digit(QStringLiteral("\\d"));
    const QString wholes = QString(p.text).remove(fraction);
    const bool inFractions = wholes.size() < p.text.size() && !digit.match(wholes).hasMatch();
    if (!whole(v) && (inFractions || p.text.contains(QStringLiteral("用分数表示")))) {
        // The smallest denominator that makes it whole keeps the fraction in lowest terms.
        for (long long d = 2; d <= 1000; ++d)
            if (whole(v * static_cast<double>(d))) {
                p.answer = QStringLiteral("%1/%2").arg(std::llround(v * static_cast<double>(d))).arg(d);
                return true;
            }
        return false;
    }
    static const QRegularExpression decimalInText(QStringLiteral("\\d\\.\\d"));
    const long long scale = decimalInText.match(p.text).hasMatch() ? 100 : 1;
    return whole(v * static_cast<double>(scale));
}

// The unit after the asked "多少": units of two to four characters are kept whole
// (厘米, 毫米, 平方分米), where the template's reading keeps only their first character.
QString askedUnit(const QString& text, const QString& unit)
{
    static const char16_t* const kLong[] = {u"平方厘米", u"平方分米", u"平方千米", u"平方米", u"立方厘米", u"立方分米", u"立方米",
                                            u"万千瓦时", u"千瓦时", u"万元", u"公顷",
                                            u"厘米", u"分米", u"毫米", u"千米", u"千克", u"分钟", u"小时", u"毫升"};
    const QString after = text.mid(text.lastIndexOf(QStringLiteral("多少")) + 2);
    // A question that ends at its 多少 (占全班人数的多少？) asks a bare number.
    if (after.startsWith(QChar(0xFF1F))) return QString();
    for (const char16_t* u : kLong)
        if (after.startsWith(QString::fromUtf16(u))) return QString::fromUtf16(u);
    return unit;
}

std::vector<QString> wordProblems(const PageContext& f, const PaperSection& s, long first)
{
    std::vector<QString> lines;
    const bool ownFile = IsGradePaperCode(s.code);
    const QString name = ownFile ? QStringLiteral("试卷应用题.txt") : WordProblemFileName(s.code);
    const auto text = textfile::readGbk(f.programPath(QStringLiteral("\\") + name));
    if (!text) return lines;
    const QStringList all = ownFile ? paperStories(textfile::splitCrLf(*text), s.code, s.storiesFrom) : textfile::splitCrLf(*text);
    std::vector<int> pool;
    for (int j = 0; j < all.size(); ++j)
        if (IsWordProblemLine(all[j])) pool.push_back(j);
    std::set<int> usedLines;
    for (long i = first; i < first + s.count && !pool.empty(); ++i) {
        std::optional<WordProblem> chosen;
        int line = -1;
        for (int t = 0; t < kTries && !chosen; ++t) {
            line = pool[static_cast<size_t>(f.rnd.draw(static_cast<long long>(pool.size()), 0))];
            if (usedLines.count(line)) continue;
            auto p = FillWordProblem(all[line], f.rnd);
            if (p && withinLimit(*p, s.limit) && (!ownFile || answerFits(*p))) chosen = p;
        }
        if (!chosen) continue;
        usedLines.insert(line);
        if (ownFile) chosen->unit = askedUnit(chosen->text, chosen->unit);
        lines.push_back(page::ProblemOpening(i) + chosen->text + QStringLiteral("<br>答：") + field(f, i, chosen->answer) + u' '
                        + chosen->unit + page::kBreak2);
    }
    return lines;
}

std::vector<QString> items(const PageContext& f, const PaperSection& s, long first, std::set<QString>& asked)
{
    std::vector<QString> lines;
    std::set<QString> used;
    const auto draw = [&] {
        if (s.kind == PaperSectionKind::Quiz) return DrawPaperQuiz(f.rnd, static_cast<PaperQuiz>(s.code), s.from);
        return DrawPaperItem(f.rnd, static_cast<PaperItem>(s.code));
    };
    // Words with no number before a figure or a list ask the same thing each time they are
    // drawn: 数一数，下面有几个圆？ once a paper.
    const auto stated = [](const PaperItemText& p) {
        static const QRegularExpression digit(QStringLiteral("\\d"));
        const QString words = p.text.left(p.text.indexOf(u'<'));
        return p.sums.isEmpty() && !p.question && !words.contains(digit) ? QStringList{words} : p.sums;
    };
    // A section of the first grades' problems in words asks each in its own form where it
    // can: 从正面看 five cubes and 从正面看 six cubes side by side teach nothing more.
    const auto item = static_cast<PaperItem>(s.code);
    const bool varied = s.kind == PaperSectionKind::Items && item >= PaperItem::Within10 && item < PaperItem::ClockAngle;
    std::set<QString> forms;
    const auto form = [](const PaperItemText& p) {
        static const QRegularExpression digits(QStringLiteral("\\d+")), words(QStringLiteral("[\\x{4e00}-\\x{9fff}]"));
        const QString text = p.text.left(p.text.indexOf(u'<'));
        return text.contains(words) ? QString(text).replace(digits, QStringLiteral("#")) : QString();
    };
    const auto repeats = [&](const PaperItemText& p) { return used.count(p.text + p.tail) || askedBefore(asked, stated(p)); };
    for (long i = first; i < first + s.count; ++i) {
        PaperItemText p = draw();
        for (int t = 0; t < kTries && (repeats(p) || (varied && !form(p).isEmpty() && forms.count(form(p)))); ++t) p = draw();
        for (int t = 0; t < kTries && repeats(p); ++t) p = draw();
        used.insert(p.text + p.tail);
        forms.insert(form(p));
        note(asked, stated(p));
        const QString answerField = p.options.isEmpty() ? field(f, i, p.answer) : choiceField(i, p.answer, p.options);
        lines.push_back(chaptered(*s.chapter ? QString::fromUtf16(s.chapter) : p.chapter,
                                  page::ProblemOpening(i) + p.text + (p.question ? QStringLiteral("<br>答：") : QString()) + answerField + u' '
                                      + p.unit + p.tail + page::kBreak2));
    }
    return lines;
}



// The lines of a section of calculations, topics or stories.
std::vector<QString> drawnLines(const PageContext& f, const PaperSection& s, long firstNumber, std::set<QString>& asked)
{
    switch (s.kind) {
    case PaperSectionKind::AddSub: return addSub(f, s, firstNumber, asked);
    case PaperSectionKind::Mul:
    case PaperSectionKind::Div: return mulDiv(f, s, firstNumber, asked);
    case PaperSectionKind::DecimalAddSub:
    case PaperSectionKind::DecimalMulDiv: return decimals(f, s, firstNumber);
    case PaperSectionKind::Fraction: return fractions(f, s, firstNumber);
    case PaperSectionKind::Compare: return compare(f, s, firstNumber, asked);
    case PaperSectionKind::PercentOf: return percentOf(f, s, firstNumber);
    case PaperSectionKind::Laws: return lawsOfOperations(f, s, firstNumber);
    case PaperSectionKind::Topic: return topic(f, s, firstNumber);
    case PaperSectionKind::WordProblems: return wordProblems(f, s, firstNumber);
    case PaperSectionKind::Items:
    case PaperSectionKind::Quiz: break;
    }
    return {};
}

} // namespace

std::vector<QString> DrawPaperSection(const PageContext& f, const PaperSection& s, long firstNumber, std::set<QString>& asked)
{
    if (s.kind == PaperSectionKind::Items || s.kind == PaperSectionKind::Quiz) return items(f, s, firstNumber, asked);
    std::vector<QString> lines = drawnLines(f, s, firstNumber, asked);
    for (QString& line : lines) line = chaptered(QString::fromUtf16(s.chapter), line);
    return lines;
}

QString PaperSumKey(const QString& text)
{
    QString e = QString(text).remove(u' ');
    if (e.endsWith(u'=')) e.chop(1);
    static const QRegularExpression pair(QStringLiteral("^([\\d.]+)([+\\x{00D7}])([\\d.]+)$"));
    if (const auto m = pair.match(e); m.hasMatch() && m.captured(3).toDouble() < m.captured(1).toDouble()) return m.captured(3) + m.captured(2) + m.captured(1);
    return e;
}
