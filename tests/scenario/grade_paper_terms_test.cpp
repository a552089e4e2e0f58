// Every term paper keeps to what its grade and term have taught: many draws of every paper,
// each problem read back, worked out here afresh and every step of it checked against the
// term's limits (numbers, operations, factors and divisors, units and topics).
#include "base/text_file.h"
#include "fixtures/marking/marking_support.h"
#include "support/exact_arithmetic.h"
#include "support/paper_figures_reading.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <numeric>
#include <optional>
#include <set>

using marking_test::Session;
using exact::Expression;
using exact::Q;
using exact::Step;
using exact::number;
using exact::chineseNumber;
using exact::show;

namespace {


// The stories of the papers' own file: each line's text as a pattern, with the letters it
// draws and the expression of its answer.
struct Story {
    // The first and last paper codes the story may be drawn for.
    long from = 0, to = 0;
    // The story's text after its range, with its placeholders still in it.
    QString line;
    // The text as a paper shows it: each placeholder becomes a captured number, and the answer's
    // place reads 多少.
    QRegularExpression text;
    // The placeholder letters, in the same order as the pattern's capture groups.
    QStringList letters;
    // The answer expression, taken from between "(z=" and the last ')'.
    QString z;
};

// Reads the GBK file 试卷应用题.txt in the folder. A missing file gives no stories, and lines that
// don't start with a FROM-TO range are skipped.
std::vector<Story> stories(const QString& folder)
{
    std::vector<Story> out;
    const auto text = textfile::readGbk(folder + QStringLiteral("/试卷应用题.txt"));
    if (!text) return out;
    static const QRegularExpression range(QStringLiteral("^(\\d+)-(\\d+) (.*)$"));
    // A placeholder for x, y or l together with its range; the z placeholder is handled separately
    // because it marks the answer.
    static const QRegularExpression token(QStringLiteral("\\(([xyl])=[^)]*\\)"));
    for (const QString& raw : textfile::splitCrLf(*text)) {
        const auto r = range.match(raw);
        if (!r.hasMatch()) continue;
        Story s{r.captured(1).toLong(), r.captured(2).toLong(), r.captured(3), {}, {}, {}};
        const QString line = s.line;
        // Everything before "(z=" is the question, and the answer expression runs to the last ')'
        // in the line.
        const qsizetype zAt = line.indexOf(QStringLiteral("(z=")), last = line.lastIndexOf(u')');
        s.z = line.mid(zAt + 3, last - zAt - 3);
        QString pattern = QStringLiteral("^");
        const QString head = line.left(zAt);
        qsizetype at = 0;
        for (auto it = token.globalMatch(head); it.hasNext();) {
            const auto m = it.next();
            // The text between placeholders is escaped, so a bracket or '?' in it matches itself.
            pattern += QRegularExpression::escape(head.mid(at, m.capturedStart() - at)) + QStringLiteral("(\\d+)");
            s.letters << m.captured(1);
            at = m.capturedEnd();
        }
        // The z placeholder is replaced by 多少 and the text after it is kept, so a line written as
        // A(x=…)B(z=…)？ matches a drawn question such as A12B多少？.
        pattern += QRegularExpression::escape(head.mid(at)) + QStringLiteral("多少") + QRegularExpression::escape(line.mid(last + 1)) + u'$';
        s.text = QRegularExpression(pattern);
        out.push_back(std::move(s));
    }
    return out;
}

// A problem as the paper shows it: its section's instruction, its text before the field,
// the field's tag and the text after it.
struct Problem {
    // before has all whitespace removed, and after holds the text up to the first blank line.
    QString instruction, before, tag, after, html;
    QStringList options; // a list's choices
    bool choice = false;
};

// Splits a paper's html at each "第N题：". Each chunk runs to the next heading, or for the last one
// to the finish field. A chunk without an answer field is dropped, so there can be fewer problems
// than headings.
std::vector<Problem> problemsOf(const QString& html)
{
    std::vector<Problem> out;
    static const QRegularExpression opening(QStringLiteral("第(\\d+)题："));
    // Matches an input or select named answerN whose tag attribute comes after its name; group 1
    // says which element it is and group 2 holds the raw tag.
    static const QRegularExpression field(QStringLiteral("<(input|select)[^>]*name=\"answer\\d+\"[^>]*tag=\"([^\"]*)\"[^>]*>"));
    static const QRegularExpression heading(QStringLiteral("</b><br>([^<]*)<br>"));
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    // Line breaks and &nbsp; become spaces, and table cells end in "，", before the tags are
    // dropped. &amp; is decoded last so that an escaped "&lt;" stays as written.
    const auto text = [](QString h) {
        h.replace(QStringLiteral("&nbsp;"), QStringLiteral(" ")).replace(QStringLiteral("<br>"), QStringLiteral(" ")).replace(QStringLiteral("</td>"), QStringLiteral("，")).remove(tags);
        return h.replace(QStringLiteral("&gt;"), QStringLiteral(">")).replace(QStringLiteral("&lt;"), QStringLiteral("<")).replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    };
    const qsizetype end = html.indexOf(QStringLiteral("name=\"finish\""));
    std::vector<qsizetype> at;
    for (auto it = opening.globalMatch(html); it.hasNext();) at.push_back(it.next().capturedEnd());
    for (size_t k = 0; k < at.size(); ++k) {
        const qsizetype to = k + 1 < at.size() ? at[k + 1] : end;
        const QString chunk = html.mid(at[k], to - at[k]);
        const auto m = field.match(chunk);
        if (!m.hasMatch()) continue;
        Problem p;
        // The instruction of the section: the line under the last heading before the problem.
        const qsizetype b = html.lastIndexOf(QStringLiteral("</b><br>"), at[k]);
        if (const auto h = heading.match(html, b); b >= 0 && h.hasMatch() && h.capturedStart() == b) p.instruction = h.captured(1);
        p.choice = m.captured(1) == QStringLiteral("select");
        p.html = chunk;
        static const QRegularExpression option(QStringLiteral("<option value=\"([^\"]+)\""));
        // Option values are unescaped for > and <, so a comparison's choices read as the signs
        // themselves.
        for (auto it = option.globalMatch(chunk); it.hasNext();)
            p.options << it.next().captured(1).replace(QStringLiteral("&gt;"), QStringLiteral(">")).replace(QStringLiteral("&lt;"), QStringLiteral("<"));
        p.tag = m.captured(2);
        p.tag.replace(QStringLiteral("&gt;"), QStringLiteral(">")).replace(QStringLiteral("&lt;"), QStringLiteral("<"));
        // For a list, the text after the field starts past "</select>", which is nine characters
        // long; for an input it starts right after the tag.
        QString after = chunk.mid(p.choice ? chunk.indexOf(QStringLiteral("</select>")) + 9 : m.capturedEnd());
        p.after = text(after.left(after.indexOf(QStringLiteral("<br><br>")))).trimmed();
        // All whitespace is removed from the text before the field, which is why the patterns in
        // read and readUnit are written without spaces.
        p.before = text(chunk.left(m.capturedStart())).remove(QRegularExpression(QStringLiteral("\\s")));
        out.push_back(p);
    }
    return out;
}

// What one problem asks, worked out: its answer, the steps it takes and its numbers.
struct Reading {
    // Empty when the problem could not be read; everyProblemWithinItsTerm fails on that.
    std::optional<Q> answer;
    // The steps of working the problem out, each checked against the term's limits.
    std::vector<Step> steps;
    QString text;  // the words and numbers the child reads
    QString topic; // what the problem tests, where that is more than a sum
    QStringList sums; // the calculations it states, each as sumKey writes it
};

// A calculation as one key: blanks and "=" gone, the two numbers of a lone + or × in
// order, so that 3+50 and 50+3 are one sum.
QString sumKey(QString e)
{
    // Whitespace and a trailing '=' are removed first, so "50 + 3 =" becomes 50+3; as a lone +
    // with the larger number first, it then becomes 3+50.
    e.remove(QRegularExpression(QStringLiteral("\\s|=$")));
    static const QRegularExpression pair(QStringLiteral("^([\\d.]+)([+×])([\\d.]+)$"));
    // Ordering is by numeric value, so 0.5+0.25 becomes 0.25+0.5; a - or ÷ keeps its order.
    if (const auto m = pair.match(e); m.hasMatch() && m.captured(3).toDouble() < m.captured(1).toDouble()) return m.captured(3) + m.captured(2) + m.captured(1);
    return e;
}

// A number with its sign: -3, 4.25, 7/8.
std::optional<Q> signedNumber(const QString& t)
{
    // A leading minus is read as 0 minus the rest, so -3 gives 0 - 3.
    if (t.startsWith(u'-')) {
        const auto v = number(t.mid(1));
        return v ? std::optional<Q>(Q::of(0) - *v) : std::nullopt;
    }
    return number(t);
}

// Uses trial division up to the square root; 0, 1 and negative numbers are not prime.
bool isPrime(long long n)
{
    if (n < 2) return false;
    for (long long k = 2; k * k <= n; ++k)
        if (n % k == 0) return false;
    return true;
}
// The Gregorian rule: 1900 is not a leap year, but 2000 is.
bool isLeap(long long y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// A table of the page: its rows of cells.
QList<QStringList> tableOf(const QString& html)
{
    // Cells are taken raw, with any inner html; only <tr> and <td> written without attributes are
    // found.
    QList<QStringList> rows;
    static const QRegularExpression row(QStringLiteral("<tr>(.*?)</tr>")), cell(QStringLiteral("<td>(.*?)</td>"));
    for (auto r = row.globalMatch(html); r.hasNext();) {
        QStringList cells;
        for (auto c = cell.globalMatch(r.next().captured(1)); c.hasNext();) cells << c.next().captured(1);
        rows << cells;
    }
    return rows;
}

// The question asked of a table, worked out from its cells: a category named once is
// summed over its rows (or taken from the one row), two are compared or added, none means
// the whole of a row. A percentage row is turned into people by the class named above it.
std::optional<Q> tableAnswer(const QList<QStringList>& rows, const QString& question, const QString& intro, std::vector<Step>& steps)
{
    // With fewer than two rows, or any cell after the first column that isn't a number, the
    // question stays unread.
    if (rows.size() < 2) return std::nullopt;
    const QStringList names = rows[0].mid(1);
    std::vector<std::vector<Q>> values;
    static const QRegularExpression people(QStringLiteral("(\\d+)名同学"));
    // The class size from the text above the table, such as 40名同学, is used to turn percentages
    // into numbers of people.
    const auto total = people.match(intro);
    for (const QStringList& r : rows.mid(1)) {
        std::vector<Q> v;
        for (QString c : r.mid(1)) {
            const bool percent = c.endsWith(u'%');
            if (percent) c.chop(1);
            const auto x = number(c);
            if (!x) return std::nullopt;
            // With 40 pupils, a cell of 25% gives 25 × 40/100 = 10 pupils; without a class size,
            // the percentage is kept as written.
            v.push_back(percent && total.hasMatch() ? *x * Q::of(total.captured(1).toLongLong(), 100) : *x);
        }
        values.push_back(v);
    }
    // Each category named in the question is paired with where it is named, then sorted so that
    // the first one named comes first.
    std::vector<std::pair<qsizetype, int>> named;
    for (int k = 0; k < names.size(); ++k)
        if (const qsizetype at = question.indexOf(names[k]); at >= 0) named.emplace_back(at, k);
    std::sort(named.begin(), named.end());
    // A row named in the question (男生, 女生), else the first.
    size_t rowAsked = 0;
    // Uses the last row whose label the question contains, or the first row if there is none.
    for (qsizetype r = 1; r < rows.size(); ++r)
        if (question.contains(rows[r][0])) rowAsked = static_cast<size_t>(r - 1);
    // Added one by one as a child adds them: every step a sum of the term.
    const auto rowSum = [&](size_t r) {
        Q sum = values[r][0];
        for (size_t k = 1; k < values[r].size(); ++k) {
            steps.push_back({u'+', sum, values[r][k]});
            sum = sum + values[r][k];
        }
        return sum;
    };
    const auto minus = [&](const Q& a, const Q& b) {
        steps.push_back({u'-', a, b});
        return a - b;
    };
    const auto plus = [&](const Q& a, const Q& b) {
        steps.push_back({u'+', a, b});
        return a + b;
    };
    // An average is the first row's sum divided by its number of cells; no step is recorded for
    // the division.
    if (question.contains(QStringLiteral("平均"))) return rowSum(0) / Q::of(static_cast<long long>(values[0].size()));
    if (named.empty()) return rowSum(rowAsked);
    const int first = named[0].second;
    // With two rows and one category, "男生比女生" subtracts girls from boys, "女生比男生" subtracts the
    // other way, and any other question adds both rows.
    if (values.size() == 2 && named.size() == 1) {
        // Two rows: both rows of the category, or one row against the other.
        if (question.contains(QStringLiteral("男生比女生"))) return minus(values[0][first], values[1][first]);
        if (question.contains(QStringLiteral("女生比男生"))) return minus(values[1][first], values[0][first]);
        return plus(values[0][first], values[1][first]);
    }
    // With more rows, a single named category is read from the first row.
    if (named.size() == 1) return values[0][first];
    const int second = named[1].second;
    // With two categories, a 少 that remains after removing 多少 asks how many fewer, so "A比B少多少"
    // gives B − A. A 比 alone gives A − B; otherwise the two are added.
    if (QString(question).remove(QStringLiteral("多少")).contains(u'少')) return minus(values[0][second], values[0][first]);
    if (question.contains(QStringLiteral("比"))) return minus(values[0][first], values[0][second]);
    return plus(values[0][first], values[0][second]);
}



// The multiplication and division signs, U+00D7 and U+00F7, that a story's * and / are turned into
// before evaluation.
const QString kTimes(QChar(0x00D7)), kDivide(QChar(0x00F7));

// Returns the value of an expression and adds its steps to *steps.
std::optional<Q> eval(const QString& e, std::vector<Step>* steps) { return Expression(e, steps).value(); }

// The conversions the papers ask: how many of the second unit make one of the first.
long long factorOf(const QString& from, const QString& to)
{
    // Keyed by the larger unit's name followed by the smaller one's: 米 then 厘米 gives 100.
    static const QMap<QString, long long> f{
        {QStringLiteral("米厘米"), 100},       {QStringLiteral("米分米"), 10},         {QStringLiteral("分米厘米"), 10},
        {QStringLiteral("厘米毫米"), 10},      {QStringLiteral("千米米"), 1000},       {QStringLiteral("吨千克"), 1000},
        {QStringLiteral("千克克"), 1000},      {QStringLiteral("平方米平方分米"), 100}, {QStringLiteral("平方分米平方厘米"), 100},
        {QStringLiteral("公顷平方米"), 10000}, {QStringLiteral("平方千米公顷"), 100},  {QStringLiteral("元角"), 10}};
    // Returns 0 for a pair that isn't listed, so the caller can try the pair the other way round.
    return f.value(from + to, 0);
}

// What this test knows of the things the papers name: the solid each looks like, the
// characters with an axis of symmetry, the moves that slide rather than turn.
const QMap<QString, QString> kSolids{{QStringLiteral("牙膏盒"), QStringLiteral("长方体")}, {QStringLiteral("砖块"), QStringLiteral("长方体")},
                                     {QStringLiteral("火柴盒"), QStringLiteral("长方体")}, {QStringLiteral("魔方"), QStringLiteral("正方体")},
                                     {QStringLiteral("骰子"), QStringLiteral("正方体")},   {QStringLiteral("易拉罐"), QStringLiteral("圆柱")},
                                     {QStringLiteral("薯片筒"), QStringLiteral("圆柱")},   {QStringLiteral("乒乓球"), QStringLiteral("球")},
                                     {QStringLiteral("篮球"), QStringLiteral("球")},       {QStringLiteral("足球"), QStringLiteral("球")}};
// A choice among characters fits only when the option is one of these characters on its own.
const QString kSymmetric = QStringLiteral("中田王工土日山口目十丰干回");
const QStringList kSlides{QStringLiteral("电梯上下运行"), QStringLiteral("拉开抽屉"), QStringLiteral("推开推拉窗"), QStringLiteral("升国旗")};
const QStringList kTurns{QStringLiteral("风车转动"), QStringLiteral("电风扇的叶片转动"), QStringLiteral("拧开水龙头"), QStringLiteral("钟面上指针走动")};

// The lettered options under a question: A. 易拉罐 …
std::vector<std::pair<QString, QString>> letteredOptions(const QString& after)
{
    // Each option is a letter A to D, a dot, and its text up to the next whitespace, so an
    // option's text cannot contain a space.
    std::vector<std::pair<QString, QString>> out;
    static const QRegularExpression option(QStringLiteral("([A-D])\\.\\s*(\\S+)"));
    for (auto it = option.globalMatch(after); it.hasNext();) {
        const auto o = it.next();
        out.emplace_back(o.captured(1), o.captured(2));
    }
    return out;
}

// 1 when exactly one lettered option fits and the tag names it.
Q onlyFitting(const Problem& p, const std::function<bool(const QString&)>& fits)
{
    // Gives 0 both when a fitting option isn't the tag and when the tag fits together with another
    // option.
    QStringList right;
    for (const auto& [letter, text] : letteredOptions(p.after))
        if (fits(text)) right << letter;
    return Q::of(right == QStringList{p.tag} ? 1 : 0);
}

// Numbers of `places` digits, none beginning with 0, made of distinct cards.
long long cardNumbers(const QStringList& cards, int places)
{
    // Every string of `places` cards is enumerated as a base-n code with one digit per place.
    // Strings that reuse a card position or start with 0 are dropped, and the set merges equal
    // strings. Cards 1, 2 and 0 with two places give 12, 10, 21 and 20, so four.
    std::set<QString> made;
    std::vector<int> pick(static_cast<size_t>(places), 0);
    const int n = static_cast<int>(cards.size());
    for (int code = 0; code < std::pow(n, places); ++code) {
        QString number;
        std::set<int> used;
        for (int k = 0, c = code; k < places; ++k, c /= n) used.insert(c % n), number += cards[c % n];
        if (static_cast<int>(used.size()) == places && !number.startsWith(u'0')) made.insert(number);
    }
    return static_cast<long long>(made.size());
}

// The one order of `things` that every "A在B的左边" (上面, 右边, 下面) allows, or none.
std::optional<QStringList> onlyOrder(QStringList things, const QStringList& clues)
{
    // Every order of the sorted things is tried. A clue that doesn't parse, or that names
    // something not among the things, gives no answer at all.
    static const QRegularExpression clue(QStringLiteral("^(.+)在(.+)的(上面|下面|左边|右边)$"));
    std::sort(things.begin(), things.end());
    std::vector<QStringList> fit;
    do {
        bool ok = true;
        for (const QString& c : clues) {
            const auto m = clue.match(c);
            if (!m.hasMatch() || !things.contains(m.captured(1)) || !things.contains(m.captured(2))) return std::nullopt;
            // 上面 and 左边 put the first thing earlier in the order; 下面 and 右边 put it later.
            const bool before = things.indexOf(m.captured(1)) < things.indexOf(m.captured(2));
            ok = ok && before == (m.captured(3) == QStringLiteral("上面") || m.captured(3) == QStringLiteral("左边"));
        }
        if (ok) fit.push_back(things);
    } while (std::next_permutation(things.begin(), things.end()));
    // If no order fits, or more than one does, the question stays unanswered.
    if (fit.size() != 1) return std::nullopt;
    return fit[0];
}

// Each pattern compiled once: the readers run over thousands of papers.
bool matches(const char16_t* pattern, const QString& t, QRegularExpressionMatch& m)
{
    // Keyed by the address of the pattern literal, so each call site's pattern is compiled on its
    // first use; the match result is written to m.
    static QHash<const char16_t*, QRegularExpression> compiled;
    auto it = compiled.find(pattern);
    if (it == compiled.end()) it = compiled.insert(pattern, QRegularExpression(QString::fromUtf16(pattern)));
    m = it->match(t);
    return m.hasMatch();
}

// The items of the units beside sums, each worked out afresh: places, shapes, patterns,
// angles, views, arrangements, moves, reasoning, places of numbers, groups, times.
std::optional<Reading> readUnit(const Problem& p)
{
    // Tries each pattern in turn on the text before the field. The first match decides the topic;
    // no match returns nullopt, so read can go on to its other readers.
    Reading r;
    // The closing 。 is dropped from the text after the field, so facts and units are compared with
    // the bare words.
    const QString t = p.before, after = QString(p.after).remove(QRegularExpression(QStringLiteral("。$")));
    QRegularExpressionMatch m;
    const auto is = [&](const char16_t* pattern) { return matches(pattern, t, m); };
    const auto n = [&](int i) { return m.captured(i).toLongLong(); };
    // A choice reads as 1 when the tag names the right thing and as 0 otherwise.
    const auto said = [&](const QString& right) { return Q::of(right == p.tag ? 1 : 0); };
    // Of 10 children, the 3rd from the left is the 10 + 1 − 3 = 8th from the right.
    if (is(u"^一排有(\\d+)个小朋友，从左边数，小明排第(\\d+)个；从右边数，小明排第$")) r.topic = QStringLiteral("位置"), r.answer = Q::of(n(1) + 1 - n(2));
    else if (is(u"^小朋友排队做操，小红前面有(\\d+)人，后面有(\\d+)人，这一队一共有$")) {
        // Counts those in front, those behind and 小红 herself: 3 and 4 give 8.
        r.topic = QStringLiteral("位置"), r.answer = Q::of(n(1) + n(2) + 1);
        r.steps.push_back({u'+', Q::of(n(1)), Q::of(n(2))});
    } else if (p.choice && is(u"^(书架有三层，每层放着一样东西|三只小动物站成一排)，(.+)。(最上面|最下面|最左边|最右边|中间)的是$")) {
        r.topic = QStringLiteral("位置");
        // The clues are the sentences between the opening and the question, split at "，"; the
        // things are the list's options.
        if (const auto order = onlyOrder(p.options, m.captured(2).split(u'，'))) {
            const QString where = m.captured(3);
            // Top or left is the first in the order, the middle is the second, and bottom or right
            // is the third.
            r.answer = said((*order)[where == QStringLiteral("中间") ? 1 : where == QStringLiteral("最上面") || where == QStringLiteral("最左边") ? 0 : 2]);
        }
    } else if (p.choice && is(u"^(.+)的形状是$") && kSolids.contains(m.captured(1))) r.topic = QStringLiteral("认识图形（一）"), r.answer = said(kSolids[m.captured(1)]);
    else if (p.choice && is(u"^下面的物体中，形状是(长方体|正方体|圆柱|球)的是$")) {
        const QString shape = m.captured(1);
        r.topic = QStringLiteral("认识图形（一）"), r.answer = onlyFitting(p, [&](const QString& o) { return kSolids.value(o) == shape; });
    } else if (is(u"^数一数，下面有几个(三角形|正方形|圆)？有$") && after == QStringLiteral("个") + m.captured(1)) {
        // Counted in the drawing: three corners, four equal sides, a circle.
        r.topic = QStringLiteral("认识图形（二）");
        // A triangle is a polygon with exactly three points; a rect counts as a square only when
        // its width equals its height.
        static const QRegularExpression triangle(QStringLiteral("<polygon points=\"[\\d.]+,[\\d.]+ [\\d.]+,[\\d.]+ [\\d.]+,[\\d.]+\"")),
            square(QStringLiteral("<rect [^>]*width=\"(\\d+)\" height=\"(\\d+)\"")), circle(QStringLiteral("<circle "));
        const QString svg = p.html.mid(p.html.indexOf(QStringLiteral("<svg")));
        long long count = 0;
        const QString asked = m.captured(1);
        // Only the svg part of the problem is searched, starting from its first "<svg".
        for (auto it = (asked == QStringLiteral("三角形") ? triangle : asked == QStringLiteral("圆") ? circle : square).globalMatch(svg); it.hasNext();) {
            const auto q = it.next();
            count += asked != QStringLiteral("正方形") || q.captured(1) == q.captured(2) ? 1 : 0;
        }
        r.answer = Q::of(count);
    } else if (is(u"^按规律填数：((?:\\d+，){4})$")) {
        r.topic = QStringLiteral("找规律");
        // Exactly four numbers, each followed by "，"; the rule is used only when every difference
        // is the same.
        const QStringList v = m.captured(1).split(u'，', Qt::SkipEmptyParts);
        const long long step = v[1].toLongLong() - v[0].toLongLong();
        bool even = true;
        for (int k = 1; k < v.size(); ++k) even = even && v[k].toLongLong() - v[k - 1].toLongLong() == step;
        if (even) {
            r.answer = Q::of(v.last().toLongLong() + step);
            // The step is recorded with its size, so 20, 17, 14, 11 gives the step 11 − 3 and the
            // answer 8.
            r.steps.push_back({step > 0 ? u'+' : u'-', Q::of(v.last().toLongLong()), Q::of(step > 0 ? step : -step)});
        }
    } else if (p.choice && is(u"^一串珠子按规律排列：([红黄蓝绿](?:、[红黄蓝绿])+)，下一颗是$")) {
        // The shortest repeat that the row shows at least twice.
        r.topic = QStringLiteral("找规律");
        const QStringList v = m.captured(1).split(u'、', Qt::SkipEmptyParts);
        // For example, 红、黄、红、黄、红 repeats with period 2, so the next bead is v[5 − 2], which is 黄.
        for (qsizetype period = 1; period * 2 <= v.size() && !r.answer; ++period) {
            bool repeats = true;
            for (qsizetype k = period; k < v.size(); ++k) repeats = repeats && v[k] == v[k - period];
            if (repeats) r.answer = said(v[v.size() - period]);
        }
    } else if (p.choice && is(u"^钟面上(\\d+)时整，时针和分针组成的角是$")) {
        // Each hour mark is 30 degrees, and the smaller side is taken: 4时 gives 30 × 4 = 120, and
        // 8时 gives 30 × (12 − 8) = 120.
        const long long degrees = 30 * std::min(n(1), 12 - n(1));
        r.topic = QStringLiteral("角的初步认识");
        r.answer = said(degrees < 90 ? QStringLiteral("锐角") : degrees == 90 ? QStringLiteral("直角") : QStringLiteral("钝角"));
    } else if (p.choice && is(u"^下面的角是什么角？这个角是$")) {
        // The two rays from the vertex: their dot product is positive, zero or negative.
        static const QRegularExpression ray(QStringLiteral("<line x1=\"(\\d+)\" y1=\"(\\d+)\" x2=\"(-?\\d+)\" y2=\"(-?\\d+)\""));
        std::vector<std::array<long long, 4>> rays;
        for (auto it = ray.globalMatch(p.html); it.hasNext();) {
            const auto q = it.next();
            rays.push_back({q.captured(1).toLongLong(), q.captured(2).toLongLong(), q.captured(3).toLongLong(), q.captured(4).toLongLong()});
        }
        r.topic = QStringLiteral("角的初步认识");
        // Only two lines from the same vertex are read. A dot product above 0 means acute, 0 means
        // right and below 0 means obtuse; the directions (10, 0) and (0, 10) give 0.
        if (rays.size() == 2 && rays[0][0] == rays[1][0] && rays[0][1] == rays[1][1]) {
            const long long dot = (rays[0][2] - rays[0][0]) * (rays[1][2] - rays[1][0]) + (rays[0][3] - rays[0][1]) * (rays[1][3] - rays[1][1]);
            r.answer = said(dot > 0 ? QStringLiteral("锐角") : dot == 0 ? QStringLiteral("直角") : QStringLiteral("钝角"));
        }
    } else if (const QMap<QString, long long> facts{{QStringLiteral("一个长方形有|个直角"), 4}, {QStringLiteral("一个正方形有|个直角"), 4},
                                                  {QStringLiteral("一块三角尺上有|个直角"), 1}, {QStringLiteral("一个角有|条边"), 2},
                                                  {QStringLiteral("一个角有|个顶点"), 1}, {QStringLiteral("把一张长方形纸剪去一个角，它最少还有|个角"), 3}};
               facts.contains(t + u'|' + after))
        r.topic = QStringLiteral("角的初步认识"), r.answer = Q::of(facts[t + u'|' + after]);
    else if (is(u"^桌上从左到右摆着(\\d+)个同样的正方体，从(正面|上面|左面)看，能看到$"))
        r.topic = QStringLiteral("观察物体（一）"), r.answer = Q::of(m.captured(2) == QStringLiteral("左面") ? 1 : n(1));
    else if (p.choice && is(u"^从(正面|上面)看一个(.+)，看到的形状是$")) {
        // A cube shows squares; a standing can a rectangle in front and a circle above; a
        // box lying flat a rectangle above; a ball a circle.
        const QString side = m.captured(1), thing = m.captured(2);
        // 立着的 and 平放的 are removed to look up the solid. A can that isn't standing, or a box seen
        // from the front, stays unanswered.
        const QString solid = kSolids.value(QString(thing).remove(QStringLiteral("立着的")).remove(QStringLiteral("平放的")));
        r.topic = QStringLiteral("观察物体（一）");
        if (solid == QStringLiteral("正方体")) r.answer = said(QStringLiteral("正方形"));
        else if (solid == QStringLiteral("球")) r.answer = said(QStringLiteral("圆"));
        else if (solid == QStringLiteral("圆柱") && thing.startsWith(QStringLiteral("立着的")))
            r.answer = said(side == QStringLiteral("上面") ? QStringLiteral("圆") : QStringLiteral("长方形"));
        else if (solid == QStringLiteral("长方体") && side == QStringLiteral("上面")) r.answer = said(QStringLiteral("长方形"));
    } else if (is(u"^用([\\d、]+)三张数字卡片，每次取两张摆成一个两位数，一共可以摆成$"))
        r.topic = QStringLiteral("搭配（一）"), r.answer = Q::of(cardNumbers(m.captured(1).split(u'、'), 2));
    else if (is(u"^用([\\d、]+)三张数字卡片，可以摆成$") && after == QStringLiteral("个不同的三位数"))
        r.topic = QStringLiteral("搭配（二）"), r.answer = Q::of(cardNumbers(m.captured(1).split(u'、'), 3));
    else if (is(u"^小芳有(\\d+)件上衣和(\\d+)条裙子，每次穿一件上衣和一条裙子，一共有$") || is(u"^早餐有(\\d+)种饮料和(\\d+)种点心，选一种饮料和一种点心，一共有$")) {
        r.topic = t.startsWith(QStringLiteral("小芳")) ? QStringLiteral("搭配（一）") : QStringLiteral("搭配（二）");
        // Pairs are counted one by one, as a child would list them: 3 tops and 2 skirts give 6.
        long long ways = 0;
        for (long long a = 0; a < n(1); ++a)
            for (long long b = 0; b < n(2); ++b) ++ways;
        r.answer = Q::of(ways);
    } else if (is(u"^(\\d+)个小朋友见面，每两人握一次手，一共要握$") || is(u"^(\\d+)支球队进行比赛，每两支球队之间都要比赛一场，一共要比赛$")
               || is(u"^从(\\d+)名同学中选出正、副班长各一名，一共有$")) {
        // Pairs counted one by one; a pair of posts counts both ways round.
        const bool ordered = t.contains(QStringLiteral("正、副"));
        // Unordered pairs count only a < b, while two posts count every a ≠ b: 5 children shake
        // hands 10 times, and 5 pupils give 20 choices for the two posts.
        r.topic = t.contains(QStringLiteral("握")) ? QStringLiteral("搭配（一）") : QStringLiteral("搭配（二）");
        long long pairs = 0;
        for (long long a = 0; a < n(1); ++a)
            for (long long b = 0; b < n(1); ++b) pairs += a != b && (ordered || a < b) ? 1 : 0;
        r.answer = Q::of(pairs);
    } else if (p.choice && is(u"^下面的汉字中，是轴对称图形的是$"))
        r.topic = QStringLiteral("图形的运动（一）"), r.answer = onlyFitting(p, [](const QString& o) { return o.size() == 1 && kSymmetric.contains(o); });
    else if (p.choice && is(u"^下面的现象中，属于(平移|旋转)的是$")) {
        const QStringList& kind = m.captured(1) == QStringLiteral("平移") ? kSlides : kTurns;
        r.topic = QStringLiteral("图形的运动（一）"), r.answer = onlyFitting(p, [&](const QString& o) { return kind.contains(o); });
    } else if (is(u"^方格纸上，一面小旗的旗杆原来在第(\\d+)条竖线上，向右平移后在第(\\d+)条竖线上，小旗向右平移了$")) {
        // The distance moved is the difference between the two line numbers.
        r.topic = QStringLiteral("图形的运动（一）"), r.answer = Q::of(n(2) - n(1));
        r.steps.push_back({u'-', Q::of(n(2)), Q::of(n(1))});
    } else if (p.choice && is(u"^(.+)、(.+)、(.+)三人各拿一本书，分别是(.+)书、(.+)书和(.+)书。(.+)。(.+)拿的是$")) {
        // Every way of handing out the books, kept when no clue rules it out.
        r.topic = QStringLiteral("推理");
        // Every way of giving the three books to the three children is tried in turn; the clues
        // are split at "；".
        const QStringList kids{m.captured(1), m.captured(2), m.captured(3)};
        QStringList books{m.captured(4), m.captured(5), m.captured(6)};
        // Matches "X拿的不是Y书" with an optional second book; without one, group 3 is empty and rules
        // nothing out.
        static const QRegularExpression clue(QStringLiteral("^(.+)拿的不是(.+?)书(?:，也不是(.+)书)?$"));
        std::vector<QStringList> fit;
        std::sort(books.begin(), books.end());
        do {
            bool ok = true;
            for (const QString& c : m.captured(7).split(u'；')) {
                const auto k = clue.match(c);
                // A clue that doesn't parse, or that names no child, rules out every assignment.
                ok = ok && k.hasMatch() && kids.contains(k.captured(1));
                if (ok) ok = books[kids.indexOf(k.captured(1))] != k.captured(2) && books[kids.indexOf(k.captured(1))] != k.captured(3);
            }
            if (ok) fit.push_back(books);
        } while (std::next_permutation(books.begin(), books.end()));
        // Read only when exactly one assignment fits and the child asked about is one of the
        // three.
        if (fit.size() == 1 && kids.contains(m.captured(8))) r.answer = said(fit[0][kids.indexOf(m.captured(8))]);
    } else if (is(u"^由((?:\\d个[千百十一][、和]?)+)组成的数是$")) {
        static const QRegularExpression place(QStringLiteral("(\\d)个(千|百|十|一)"));
        const QMap<QString, long long> worth{{QStringLiteral("千"), 1000}, {QStringLiteral("百"), 100}, {QStringLiteral("十"), 10}, {QStringLiteral("一"), 1}};
        long long v = 0;
        // 3个千、5个十 gives 3 × 1000 + 5 × 10 = 3050.
        for (auto it = place.globalMatch(m.captured(1)); it.hasNext();) {
            const auto q = it.next();
            v += q.captured(1).toLongLong() * worth[q.captured(2)];
        }
        r.topic = QStringLiteral("万以内数的认识"), r.answer = Q::of(v);
    } else if (is(u"^(\\d+)个百是$")) r.topic = QStringLiteral("万以内数的认识"), r.answer = Q::of(100 * n(1));
    else if (is(u"^与(\\d+)相邻的两个数是(\\d+)和$") && n(2) == n(1) - 1) r.topic = QStringLiteral("万以内数的认识"), r.answer = Q::of(n(1) + 1);
    else if (is(u"^与(\\d+)相邻的两个数是$") && after == QStringLiteral("和") + QString::number(n(1) + 1))
        r.topic = QStringLiteral("万以内数的认识"), r.answer = Q::of(n(1) - 1);
    else if (is(u"^三（1）班参加跳绳比赛的有(\\d+)人，参加踢毽子比赛的有(\\d+)人，两项都参加的有(\\d+)人。参加这两项比赛的一共有多少人？答：$")) {
        // The union counts those in both only once: 20 and 15 with 6 in both give 29.
        r.topic = QStringLiteral("集合"), r.answer = Q::of(n(1) + n(2) - n(3));
        r.steps = {{u'+', Q::of(n(1)), Q::of(n(2))}, {u'-', Q::of(n(1) + n(2)), Q::of(n(3))}};
    } else if (is(u"^三（2）班有(\\d+)名同学，喜欢画画的有(\\d+)人，喜欢唱歌的有(\\d+)人，两样都喜欢的有(\\d+)人。两样都不喜欢的有多少人？答：$")) {
        // Those in neither are the class minus the union.
        r.topic = QStringLiteral("集合"), r.answer = Q::of(n(1) - (n(2) + n(3) - n(4)));
        r.steps = {{u'+', Q::of(n(2)), Q::of(n(3))}, {u'-', Q::of(n(2) + n(3)), Q::of(n(4))}, {u'-', Q::of(n(1)), Q::of(n(2) + n(3) - n(4))}};
    } else if (is(u"^(\\d+)是(\\d+)的$") && after == QStringLiteral("倍")) {
        // The division step is recorded either way, but the answer is set only when the quotient
        // is whole.
        r.topic = QStringLiteral("倍的认识"), r.steps.push_back({QChar(0x00F7), Q::of(n(1)), Q::of(n(2))});
        if (n(1) % n(2) == 0) r.answer = Q::of(n(1) / n(2));
    } else if (is(u"^(\\d+)的(\\d+)倍是$")) r.topic = QStringLiteral("倍的认识"), r.answer = Q::of(n(1) * n(2)), r.steps.push_back({QChar(0x00D7), Q::of(n(1)), Q::of(n(2))});
    else if (is(u"^一个数的(\\d+)倍是(\\d+)，这个数是$")) {
        r.topic = QStringLiteral("倍的认识"), r.steps.push_back({QChar(0x00F7), Q::of(n(2)), Q::of(n(1))});
        if (n(2) % n(1) == 0) r.answer = Q::of(n(2) / n(1));
    } else return std::nullopt;
    // Reached only after a match; the reading's text is the words on both sides of the field.
    r.text = p.before + u' ' + p.after;
    return r;
}

// Tries the readers in a fixed order: figures, comparisons, the unit items, judgements, lettered
// choices, directions, stories and then fill-in forms. It returns with the first one that applies;
// when none fits, the answer stays empty.
Reading read(const Problem& p, const std::vector<Story>& all)
{
    Reading r;
    r.text = p.before + u' ' + p.after;
    const QString t = p.before;
    QRegularExpressionMatch m;
    const auto is = [&](const char16_t* pattern) { return matches(pattern, t, m); };
    const auto n = [&](int i) { return m.captured(i).toLongLong(); };
    // π is taken as 3.14 and kept exact as 314/100, so circle answers compare exactly with tags
    // such as 28.26.
    const Q pi = Q::of(314, 100);
    // The units asked in words or from a figure or chart.
    if (const figures::Reading f = figures::read(p.html, p.tag); !f.topic.isEmpty()) {
        r.answer = f.answer;
        r.topic = f.topic;
        return r;
    }
    // For a comparison, the text before the list is evaluated; the test compares it with the
    // number after the list.
    if (p.choice && p.options.contains(QStringLiteral(">"))) {
        r.answer = eval(t, &r.steps);
        r.sums << sumKey(t);
        return r;
    }
    // A unit item takes precedence over the list kinds below.
    if (auto unit = readUnit(p)) return *unit;
    if (p.choice && p.options.contains(QStringLiteral("√"))) {
        // A statement: its last number is the result stated, the rest read as a problem;
        // the reading is 1 when the statement holds.
        r.topic = QStringLiteral("判断");
        // The closing 。 is removed before the statement is matched.
        const QString said = QString(t).remove(QRegularExpression(QStringLiteral("。$")));
        static const QRegularExpression prime(QStringLiteral("^(\\d+)是质数$")), leap(QStringLiteral("^(\\d+)年是闰年$")),
            negatives(QStringLiteral("^-(\\d+)比-(\\d+)大$")), result(QStringLiteral("^(.*?)(-?[\\d.]+(?:/\\d+)?)(\\D*)$"));
        bool truth = false;
        // Prime numbers and leap years are checked directly.
        if (const auto a = prime.match(said); a.hasMatch()) truth = isPrime(a.captured(1).toLongLong());
        else if (const auto b = leap.match(said); b.hasMatch()) truth = isLeap(b.captured(1).toLongLong());
        else if (const auto c = negatives.match(said); c.hasMatch()) truth = c.captured(1).toLongLong() < c.captured(2).toLongLong();
        else if (const auto e = result.match(said); e.hasMatch()) {
            // Otherwise the last number is taken as the stated result. "3+4=8" becomes a problem
            // 3+4= with tag 8, which read itself then reads; since it reads as 7, the statement is
            // false.
            Problem inner;
            inner.before = e.captured(1);
            inner.tag = e.captured(2);
            inner.after = e.captured(3);
            const Reading stated = read(inner, all);
            if (!stated.answer) return r;
            r.steps = stated.steps;
            // The judgement takes the statement's sums, or else its own words, so the same sum
            // stated in another problem is caught as a repeat.
            r.sums = stated.sums.isEmpty() ? QStringList{sumKey(inner.before)} : stated.sums;
            const auto shown = signedNumber(e.captured(2));
            truth = shown && *shown == *stated.answer;
        } else return r;
        // Gives 1 when the tag is √ for a true statement or × for a false one.
        r.answer = Q::of((truth ? QStringLiteral("√") : QStringLiteral("×")) == p.tag ? 1 : 0);
        return r;
    }
    if (p.choice && p.options.contains(QStringLiteral("A"))) {
        // The reading is 1 when exactly one option fits and the tag names it.
        r.topic = QStringLiteral("选择");
        static const QRegularExpression option(QStringLiteral("([A-D])\\.\\s*(\\S+)"));
        std::vector<std::pair<QString, Q>> values;
        for (auto it = option.globalMatch(p.after); it.hasNext();) {
            const auto o = it.next();
            std::vector<Step> steps;
            // An option starting with '-' is read as a signed number; any other is evaluated as an
            // expression, and its steps are added to the reading's.
            const auto v = o.captured(2).startsWith(u'-') ? signedNumber(o.captured(2)) : eval(o.captured(2), &steps);
            // A single unreadable option leaves the whole choice unread.
            if (!v) return r;
            values.emplace_back(o.captured(1), *v);
            r.steps.insert(r.steps.end(), steps.begin(), steps.end());
            if (!steps.empty()) r.sums << sumKey(o.captured(2));
        }
        const auto fits = [&](const Q& v) {
            // 合数 asks for a whole number above 1 that isn't prime; 质数 asks for a whole prime.
            if (t.contains(QStringLiteral("合数"))) return v.whole() && v.n > 1 && !isPrime(v.n);
            if (t.contains(QStringLiteral("质数"))) return v.whole() && isPrime(v.n);
            // Otherwise the largest or smallest option fits. With 最大, an option fails if another
            // is larger; without it, an option fails if another is smaller. Equal options both
            // fit.
            for (const auto& o : values)
                if (t.contains(QStringLiteral("最大")) ? v < o.second : o.second < v) return false;
            return true;
        };
        QStringList right;
        for (const auto& o : values)
            if (fits(o.second)) right << o.first;
        // Read only when there are exactly three options, and gives 1 only when exactly the tag's
        // option fits.
        if (values.size() == 3) r.answer = Q::of(right == QStringList{p.tag} ? 1 : 0);
        return r;
    }
    if (p.choice) {
        r.topic = QStringLiteral("位置与方向");
        static const QRegularExpression facing(QStringLiteral("面向(东|南|西|北)方站立，.的(右面|后面|左面)是$"));
        const auto f = facing.match(t);
        if (!f.hasMatch()) return r;
        // The four directions run clockwise from north. Right is one step on, behind is two and
        // left is three: facing 东, the left is (1 + 3) mod 4 = 0, which is 北.
        const QString ways = QStringLiteral("北东南西");
        const int turn = f.captured(2) == QStringLiteral("右面") ? 1 : f.captured(2) == QStringLiteral("后面") ? 2 : 3;
        r.answer = Q::of(QString(ways[(ways.indexOf(f.captured(1)) + turn) % 4]) == p.tag ? 1 : 0);
        return r;
    }

    if (t.endsWith(QStringLiteral("答："))) {
        // The question without 答：, which is how the story patterns are written.
        const QString q = t.chopped(2);
        // Geometry questions are worked out from their measures. A circle's circumference is 2r ×
        // π or d × π, so a diameter of 6 gives 6 × 314/100 = 18.84.
        if (is(u"^一个正方形的边长是(\\d+)(厘米|分米|米)，它的周长是多少\\2？答：$")) r.answer = Q::of(4 * n(1));
        else if (is(u"^一个正方形的边长是(\\d+)(厘米|分米|米)，它的面积是多少平方\\2？答：$")) r.answer = Q::of(n(1) * n(1));
        else if (is(u"^一个长方形长(\\d+)(厘米|分米|米)，宽(\\d+)\\2，它的周长是多少\\2？答：$")) r.answer = Q::of(2 * (n(1) + n(3)));
        else if (is(u"^一个长方形长(\\d+)(厘米|分米|米)，宽(\\d+)\\2，它的面积是多少平方\\2？答：$")) r.answer = Q::of(n(1) * n(3));
        else if (is(u"^一个平行四边形的底是(\\d+)厘米，高是(\\d+)厘米，它的面积是多少平方厘米？答：$")) r.answer = Q::of(n(1) * n(2));
        else if (is(u"^一个三角形的底是(\\d+)厘米，高是(\\d+)厘米，它的面积是多少平方厘米？答：$")) r.answer = Q::of(n(1) * n(2), 2);
        else if (is(u"^一个梯形的上底是(\\d+)厘米，下底是(\\d+)厘米，高是(\\d+)厘米，它的面积是多少平方厘米？答：$"))
            r.answer = Q::of((n(1) + n(2)) * n(3), 2);
        else if (is(u"^一个三角形的两个内角分别是(\\d+)°和(\\d+)°，它的第三个内角是多少度？答：$")) r.answer = Q::of(180 - n(1) - n(2));
        else if (is(u"^一个正方体的棱长是(\\d+)厘米，它的体积是多少立方厘米？答：$")) r.answer = Q::of(n(1) * n(1) * n(1));
        else if (is(u"^一个正方体的棱长是(\\d+)厘米，它的表面积是多少平方厘米？答：$")) r.answer = Q::of(6 * n(1) * n(1));
        else if (is(u"^一个长方体长(\\d+)厘米，宽(\\d+)厘米，高(\\d+)厘米，它的体积是多少立方厘米？答：$")) r.answer = Q::of(n(1) * n(2) * n(3));
        else if (is(u"^一个长方体长(\\d+)厘米，宽(\\d+)厘米，高(\\d+)厘米，它的表面积是多少平方厘米？答：$"))
            r.answer = Q::of(2 * (n(1) * n(2) + n(1) * n(3) + n(2) * n(3)));
        else if (is(u"^一个圆的(半径|直径)是(\\d+)(厘米|分米|米)，它的周长是多少\\3？答：$"))
            r.answer = Q::of(m.captured(1) == QStringLiteral("半径") ? 2 * n(2) : n(2)) * pi;
        else if (is(u"^一个圆的(半径|直径)是(\\d+)(厘米|分米|米)，它的面积是多少平方\\3？答：$"))
            r.answer = (m.captured(1) == QStringLiteral("半径") ? Q::of(n(2) * n(2)) : Q::of(n(2) * n(2), 4)) * pi;
        else if (is(u"^一个圆柱的底面半径是(\\d+)厘米，高是(\\d+)厘米，它的体积是多少立方厘米？答：$")) r.answer = Q::of(n(1) * n(1) * n(2)) * pi;
        else if (is(u"^一个圆锥的底面半径是(\\d+)厘米，高是(\\d+)厘米，它的体积是多少立方厘米？答：$"))
            r.answer = Q::of(n(1) * n(1) * n(2), 3) * pi;
        else if (is(u"^一个长方体长(\\d+)厘米，宽(\\d+)厘米，高(\\d+)厘米，它的棱长总和是多少厘米？答：$")) r.answer = Q::of(4 * (n(1) + n(2) + n(3)));
        // Any formula that matched ends the reading here; otherwise it falls through to tables and
        // stories.
        if (r.answer) return r;
        // A table question is read from the text after the table up to the next line break; the
        // text before the table supplies the class size.
        if (p.html.contains(QStringLiteral("<table"))) {
            r.topic = QStringLiteral("统计表");
            const qsizetype end = p.html.indexOf(QStringLiteral("</table>"));
            QString question = p.html.mid(end + 8);
            question = question.left(question.indexOf(QStringLiteral("<br>")));
            r.answer = tableAnswer(tableOf(p.html), question, p.html.left(p.html.indexOf(QStringLiteral("<table"))), r.steps);
            // The text checked for units and words becomes just the table's question.
            r.text = question;
            return r;
        }
        // A story: its template's expression with the numbers drawn.
        for (const Story& s : all) {
            // The first story whose pattern fits the question is used, and its captures fill in
            // the letters.
            const auto sm = s.text.match(q);
            if (!sm.hasMatch()) continue;
            QMap<QString, QString> v;
            for (int i = 0; i < s.letters.size(); ++i) v[s.letters[i]] = sm.captured(i + 1);
            // The expression qiuu asks for a remainder: x % y, recorded as a % step.
            if (s.z == QStringLiteral("qiuu")) {
                const long long x = v[QStringLiteral("x")].toLongLong(), y = v[QStringLiteral("y")].toLongLong();
                r.steps.push_back({u'%', Q::of(x), Q::of(y)});
                r.answer = Q::of(x % y);
                r.topic = QStringLiteral("解决问题");
                return r;
            }
            QString e = s.z;
            // Each letter in the expression is replaced by its drawn number in brackets, so x-y
            // with x=12 and y=5 becomes (12)-(5).
            for (auto it = v.cbegin(); it != v.cend(); ++it) e.replace(it.key(), u'(' + it.value() + u')');
            e.replace(u'*', kTimes).replace(u'/', kDivide);
            r.answer = eval(e, &r.steps);
            r.topic = QStringLiteral("解决问题");
            return r;
        }
        // A question that no story fits stays unread.
        return r;
    }
    // A bare calculation, optionally followed by dashes and '='. A decimal in it sets the topic
    // 小数的初步认识.
    if (is(u"^([\\d\\.\\+\\-×÷\\(\\)/]+?)-*=?$")) {
        r.answer = eval(m.captured(1), &r.steps);
        r.sums << sumKey(m.captured(1));
        if (m.captured(1).contains(u'.')) r.topic = QStringLiteral("小数的初步认识");
        return r;
    }
    // Lengths are added as plain numbers when the unit after the field is the same one used before
    // the '='.
    if (is(u"^(\\d+)(厘米|米)\\+(\\d+)\\2=$") && p.after == m.captured(2)) {
        r.steps.push_back({u'+', Q::of(n(1)), Q::of(n(3))});
        r.answer = Q::of(n(1) + n(3));
    } else if (is(u"^1米-(\\d+)厘米=$") && p.after == QStringLiteral("厘米")) {
        // 1米 is taken as 100 厘米.
        r.steps.push_back({u'-', Q::of(100), Q::of(n(1))});
        r.answer = Q::of(100 - n(1));
    } else if (is(u"^(\\d+)元-(\\d+)角=$") && p.after == QStringLiteral("角")) {
        // The 元 are turned into 角, at 10 each, before subtracting.
        r.steps.push_back({u'-', Q::of(10 * n(1)), Q::of(n(2))});
        r.answer = Q::of(10 * n(1) - n(2));
    } else if (is(u"^比(\\d+)大1的数是$")) r.answer = Q::of(n(1) + 1);
    else if (is(u"^比(\\d+)小1的数是$")) r.answer = Q::of(n(1) - 1);
    else if (is(u"^(\\d+)可以分成(\\d+)和$")) r.answer = Q::of(n(1) - n(2));
    else if (is(u"^(\\d+)个十和(\\d+)个一合起来是$")) r.answer = Q::of(10 * n(1) + n(2));
    else if (is(u"^(\\d+)里面有1个十和$") && p.after == QStringLiteral("个一")) r.answer = Q::of(n(1) - 10);
    else if (is(u"^(\\d+)里面有$") && p.after == QStringLiteral("个十和%1个一").arg(n(1) % 10)) r.answer = Q::of(n(1) / 10);
    else if (is(u"^钟面上分针指着12，时针指着(\\d+)，是$") || is(u"^电子表上显示(\\d+):00，是$")) {
        r.topic = QStringLiteral("认识钟表");
        // Whole hours only: the answer is set when the unit after the field is 时.
        if (p.after == QStringLiteral("时")) r.answer = Q::of(n(1));
    } else if (is(u"^钟面上时针在(\\d+)和(\\d+)之间，分针指着(\\d+)，是(\\d+)时$")) {
        r.topic = QStringLiteral("认识时间");
        // Read only when the hour hand lies between h and h+1 and the stated hour is h. The
        // minutes are 5 per number, so 7 gives 35.
        if (n(2) == n(1) + 1 && n(4) == n(1)) r.answer = Q::of(5 * n(3));
    } else if (is(u"^分针从12走到(\\d+)，走了$")) r.topic = QStringLiteral("认识时间"), r.answer = Q::of(5 * n(1));
    else if (is(u"^(\\d+)÷(\\d+)=(\\d+)……$")) {
        r.topic = QStringLiteral("有余数的除法");
        r.steps.push_back({u'%', Q::of(n(1)), Q::of(n(2))});
        // The remainder is answered only when the stated quotient is right: 17÷5=3…… gives 2.
        if (n(1) / n(2) == n(3)) r.answer = Q::of(n(1) % n(2));
    } else if (is(u"^(\\d+)月有$")) {
        // The days of each month in a common year; February's entry is never used here.
        static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        r.topic = QStringLiteral("年、月、日");
        // February is left out because its number of days depends on the year.
        if (n(1) >= 1 && n(1) <= 12 && n(1) != 2) r.answer = Q::of(days[n(1) - 1]);
    } else if (is(u"^(\\d+)年的二月有$")) r.topic = QStringLiteral("年、月、日"), r.answer = Q::of(isLeap(n(1)) ? 29 : 28);
    else if (is(u"^(\\d+)年全年有$")) r.topic = QStringLiteral("年、月、日"), r.answer = Q::of(isLeap(n(1)) ? 366 : 365);
    else if (is(u"^(下午|晚上)(\\d+)时用24时计时法表示是$")) r.topic = QStringLiteral("年、月、日"), r.answer = Q::of(n(2) + 12);
    else if (is(u"^(\\d+)时是下午$")) r.topic = QStringLiteral("年、月、日"), r.answer = Q::of(n(1) - 12);
    else if (is(u"^从上午(\\d+)时到下午(\\d+)时，经过了$")) r.topic = QStringLiteral("年、月、日"), r.answer = Q::of(12 - n(1) + n(2));
    else if (is(u"^(\\d+)元(\\d+)角写成以元为单位的小数是$")) r.topic = QStringLiteral("小数的初步认识"), r.answer = Q::of(10 * n(1) + n(2), 10);
    else if (is(u"^(\\d+)分米写成以米为单位的小数是$")) r.topic = QStringLiteral("小数的初步认识"), r.answer = Q::of(n(1), 10);
    else if (is(u"^0\\.(\\d)里面有$") && p.after == QStringLiteral("个0.1")) r.topic = QStringLiteral("小数的初步认识"), r.answer = Q::of(n(1));
    else if (is(u"^0\\.(\\d\\d)里面有$") && p.after == QStringLiteral("个0.01")) r.topic = QStringLiteral("小数的意义"), r.answer = Q::of(n(1));
    else if (is(u"^(\\d+)时整，时针和分针所成的较小的角是$")) r.topic = QStringLiteral("角的度量"), r.answer = Q::of(30 * std::min(n(1), 12 - n(1)));
    else if (is(u"^把([\\d.]+)扩大到原来的(\\d+)倍是$")) r.topic = QStringLiteral("小数的意义"), r.answer = *number(m.captured(1)) * Q::of(n(2));
    else if (is(u"^把([\\d.]+)缩小到原来的1/(\\d+)是$")) r.topic = QStringLiteral("小数的意义"), r.answer = *number(m.captured(1)) / Q::of(n(2));
    else if (is(u"^(\\d+)米(\\d+)厘米=$") && p.after == QStringLiteral("米")) r.topic = QStringLiteral("小数的意义"), r.answer = Q::of(100 * n(1) + n(2), 100);
    else if (is(u"^(\\d+)克=$") && p.after == QStringLiteral("千克") && n(1) % 1000 != 0) r.topic = QStringLiteral("小数的意义"), r.answer = Q::of(n(1), 1000);
    else if (is(u"^由(\\d)个一、(\\d)个十分之一和(\\d)个百分之一组成的数是$"))
        r.topic = QStringLiteral("小数的意义"), r.answer = Q::of(100 * n(1) + 10 * n(2) + n(3), 100);
    else if (is(u"^(\\d+)的因数一共有$")) {
        r.topic = QStringLiteral("因数与倍数");
        // Counts every divisor from 1 to n, so 12 has 6.
        long long c = 0;
        for (long long k = 1; k <= n(1); ++k) c += n(1) % k == 0 ? 1 : 0;
        r.answer = Q::of(c);
    } else if (is(u"^(\\d+)的倍数中，最小的三位数是$")) r.topic = QStringLiteral("因数与倍数"), r.answer = Q::of((99 / n(1) + 1) * n(1));
    else if (is(u"^(\\d+)的倍数中，最大的两位数是$")) r.topic = QStringLiteral("因数与倍数"), r.answer = Q::of(99 / n(1) * n(1));
    else if (is(u"^(\\d+)以内最大的质数是$")) {
        r.topic = QStringLiteral("因数与倍数");
        // Finds the largest prime below n: for 20 it is 19. When n is itself prime, the answer is
        // left unset.
        long long q = n(1) - 1;
        while (!isPrime(q)) --q;
        if (!isPrime(n(1))) r.answer = Q::of(q);
    } else if (is(u"^(\\d+)和(\\d+)的最大公因数是$")) r.topic = QStringLiteral("公因数和公倍数"), r.answer = Q::of(std::gcd(n(1), n(2)));
    else if (is(u"^(\\d+)和(\\d+)的最小公倍数是$")) r.topic = QStringLiteral("公因数和公倍数"), r.answer = Q::of(std::lcm(n(1), n(2)));
    else if (is(u"^(\\d+)(立方米|立方分米|升|毫升)=$")) {
        r.topic = QStringLiteral("体积单位");
        static const QMap<QString, long long> k{{QStringLiteral("立方米立方分米"), 1000}, {QStringLiteral("立方分米立方厘米"), 1000},
                                                {QStringLiteral("升毫升"), 1000}};
        // Going from a larger unit to a smaller one multiplies by 1000; the reverse gives an exact
        // fraction, so 500毫升 in 升 is 1/2.
        if (const long long up = k.value(m.captured(2) + p.after)) r.answer = Q::of(n(1) * up);
        else if (const long long down = k.value(p.after + m.captured(2))) r.answer = Q::of(n(1), down);
    } else if (is(u"^如果向东走(\\d+)米记作\\+(\\d+)米，那么向西走(\\d+)米记作$") && n(1) == n(2)) r.topic = QStringLiteral("负数"), r.answer = Q::of(-n(3));
    else if (is(u"^如果收入(\\d+)元记作\\+(\\d+)元，那么支出(\\d+)元记作$") && n(1) == n(2)) r.topic = QStringLiteral("负数"), r.answer = Q::of(-n(3));
    else if (is(u"^比0℃低(\\d+)℃的温度记作$")) r.topic = QStringLiteral("负数"), r.answer = Q::of(-n(1));
    else if (is(u"^气温从-(\\d+)℃上升到(\\d+)℃，一共上升了$")) r.topic = QStringLiteral("负数"), r.answer = Q::of(n(1) + n(2));
    else if (is(u"^商品打([一二三四五六七八九]+)折出售，就是按原价的$") && p.after == QStringLiteral("%出售")) {
        const QString digits = QStringLiteral("零一二三四五六七八九"), name = m.captured(1);
        // The digits of the 折 name are read as a percent: 八折 is 80 and 八五折 is 85.
        r.topic = QStringLiteral("百分数（二）"), r.answer = Q::of(10 * digits.indexOf(name[0]) + (name.size() > 1 ? digits.indexOf(name[1]) : 0));
    } else if (is(u"^原价(\\d+)元的商品打([一二三四五六七八九]+)折后是$")) {
        const QString digits = QStringLiteral("零一二三四五六七八九"), name = m.captured(2);
        const long long percent = 10 * digits.indexOf(name[0]) + (name.size() > 1 ? digits.indexOf(name[1]) : 0);
        // The price times that percent, over 100: 200 元 at 八折 gives 160.
        r.topic = QStringLiteral("百分数（二）"), r.answer = Q::of(n(1) * percent, 100);
    } else if (is(u"^今年小麦的产量比去年(增产|减产)([一二三])成(五?)，今年的产量是去年的$")) {
        // Each 成 is ten percent, and 五 adds five: 增产二成五 gives 125, and 减产一成 gives 90.
        const long long change = 10 * QStringLiteral("零一二三").indexOf(m.captured(2)) + (m.captured(3).isEmpty() ? 0 : 5);
        r.topic = QStringLiteral("百分数（二）"), r.answer = Q::of(m.captured(1) == QStringLiteral("增产") ? 100 + change : 100 - change);
    } else if (is(u"^把(\\d+)元存入银行，年利率是([\\d.]+)%，存(\\d+)年，到期时可得利息$"))
        r.topic = QStringLiteral("百分数（二）"), r.answer = Q::of(n(1)) * *number(m.captured(2)) / Q::of(100) * Q::of(n(3));
    else if (is(u"^王叔叔月工资(\\d+)元，超过5000元的部分按3%的税率缴纳个人所得税，他每月应缴纳$"))
        r.topic = QStringLiteral("百分数（二）"), r.answer = Q::of((n(1) - 5000) * 3, 100);
    else if (is(u"^(\\d+)(米|分米|厘米|千米|吨|千克|平方米|平方分米|平方千米|公顷|克|毫米|平方厘米|角)=$")) {

        // factorOf is tried one way to multiply and the other way to divide; the division is used
        // only when it comes out whole.
        if (const long long up = factorOf(m.captured(2), p.after)) r.answer = Q::of(n(1) * up);
        else if (const long long down = factorOf(p.after, m.captured(2)); down && n(1) % down == 0) r.answer = Q::of(n(1) / down);
    } else if (is(u"^(\\d+)元(\\d+)角=$") && p.after == QStringLiteral("角")) r.answer = Q::of(n(1) * 10 + n(2));
    else if (is(u"^(\\d+)小时(\\d+)分=$") && p.after == QStringLiteral("分")) r.answer = Q::of(n(1) * 60 + n(2));
    else if (is(u"^(\\d+)小时(\\d+)分(\\d+)秒=$") && p.after == QStringLiteral("秒")) r.answer = Q::of(n(1) * 3600 + n(2) * 60 + n(3));
    else if (is(u"^([一二三四五六七八九十百千万亿零]+)=$")) r.answer = Q::of(chineseNumber(m.captured(1)));
    else if (is(u"^([\\d、]+)的平均数是$")) {
        const QStringList parts = m.captured(1).split(u'、');
        long long sum = 0;
        for (const QString& x : parts) sum += x.toLongLong();
        // The division step is the sum divided by the count, and the answer is that exact
        // fraction.
        r.steps.push_back({QChar(0x00F7), Q::of(sum), Q::of(parts.size())});
        r.answer = Q::of(sum, parts.size());
    } else if (is(u"^(\\d+)的(\\d+)/(\\d+)是$")) {
        // 24的3/8 gives 24 × 3/8 = 9, recorded as one × step.
        r.steps.push_back({QChar(0x00D7), Q::of(n(1)), Q::of(n(2), n(3))});
        r.answer = Q::of(n(1) * n(2), n(3));
    } else if (is(u"^(\\d+)的(\\d+)%=$")) {
        r.steps.push_back({QChar(0x00D7), Q::of(n(1)), Q::of(n(2), 100)});
        r.answer = Q::of(n(1) * n(2), 100);
    } else if (is(u"^(\\d+)和(\\d+)的最大公约数=$")) r.answer = Q::of(std::gcd(n(1), n(2)));
    else if (is(u"^(\\d+)和(\\d+)的最小公倍数=$")) r.answer = Q::of(std::lcm(n(1), n(2)));
    else if (is(u"^(\\d+):(\\d+)=$")) {
        // With a:b before the field and :c after it, the answer is a × c ÷ b.
        if (const auto c = number(QString(p.after).remove(u':').trimmed())) r.answer = Q::of(n(1)) * *c / Q::of(n(2));
    } else if (is(u"^(\\d+):(\\d+)=(\\d+):$")) r.answer = Q::of(n(2) * n(3), n(1));
    else if (t.endsWith(QStringLiteral("x="))) {
        // An equation: both sides with the tag put in for x must agree.
        const QStringList sides = t.chopped(2).split(u'=');
        // A number before x becomes a product (3x becomes 3×x), and then x is replaced by the tag
        // in brackets.
        const auto put = [&](QString side) {
            side.replace(QRegularExpression(QStringLiteral("(\\d)x")), QStringLiteral("\\1×x"));
            side.replace(u'x', u'(' + p.tag + u')');
            std::vector<Step> unused;
            return eval(side, &unused);
        };
        if (sides.size() == 2) {
            const auto l = put(sides[0]), rr = put(sides[1]);
            // Only a tag that makes both sides equal is taken as the answer; a wrong tag leaves
            // the problem unread.
            if (l && rr && *l == *rr) r.answer = number(p.tag);
        }
    }
    return r;
}

// What a term has taught, by the code of its paper (2001 1年级上学期期中 … 2023 6年级下学期期末).
struct Term {
    // The paper code that this row's limits apply to.
    long code;
    long long largest;    // no whole number above it (0: any)
    bool multiply;        // ×
    long long tableTop;   // both factors up to it, or …
    long long oneFactor;  // … one factor up to it and the other up to `otherFactor`
    long long otherFactor;
    bool divide;          // ÷
    long long divisorTop; // the largest divisor (0: any)
    long long quotientTop;
    bool remainders;      // a division with a remainder
    bool carryOnlyTo20;   // + and - carry only within 20 (the first half of 1下)
};

// There are rows only for codes up to 2014. Later papers have no row, so the checks against a
// term's limits are skipped for them.
const Term kTerms[] = {
    // code  largest  ×      table oneF  other  ÷      divisor quot  rem    carry
    {2001, 10, false, 0, 0, 0, false, 0, 0, false, false},
    {2002, 20, false, 0, 0, 0, false, 0, 0, false, false},
    {2003, 100, false, 0, 0, 0, false, 0, 0, false, true},
    {2004, 100, false, 0, 0, 0, false, 0, 0, false, false},
    {2005, 100, true, 6, 0, 0, false, 0, 0, false, false},
    {2006, 100, true, 9, 0, 0, false, 0, 0, false, false},
    {2007, 100, true, 9, 0, 0, true, 9, 9, false, false},
    {2008, 10000, true, 9, 0, 0, true, 9, 9, true, false},
    {2009, 10000, true, 9, 0, 0, true, 9, 9, true, false},
    {2010, 10000, true, 9, 9, 9999, true, 9, 9, true, false},
    {2011, 10000, true, 9, 9, 9999, true, 9, 0, true, false},
    {2012, 10000, true, 99, 9, 9999, true, 9, 0, true, false},
    {2013, 0, true, 99, 99, 999, true, 9, 0, true, false},
    {2014, 0, true, 99, 99, 999, true, 99, 0, true, false},
};

// The topics and units of the papers, each with the first paper that may ask it.
struct Taught {
    // A word in the problem text (or, for kTopics, a topic name) and the first code allowed to
    // contain it.
    const char16_t* word;
    long from;
};
const Taught kTaught[] = {
    {u"时针", 2002},     {u"元", 2004},       {u"厘米", 2005},     {u"米", 2005},       {u"分针从", 2006},
    {u"时针在", 2006},   {u"星期", 2006},     {u"平均", 2007},     {u"……", 2008},       {u"克", 2008},       {u"千克", 2008},
    {u"公斤", 2008},     {u"吨", 2009},       {u"千米", 2009},     {u"分米", 2009},     {u"毫米", 2009},     {u"秒", 2009},
    {u"小时", 2009},     {u"倍", 2010},       {u"周长", 2010},     {u"/", 2010},        {u"方站立", 2011},   {u"面积", 2012},
    {u"平方", 2012},     {u"个月", 2012},     {u"闰年", 2012},     {u"24时", 2012},        {u"公顷", 2013},
    {u"平方千米", 2013}, {u"°", 2013},        {u"平均数", 2016},   {u"三角形", 2016},   {u"平行四边形的", 2018}, {u"梯形的", 2018},
    {u"x", 2018},        {u"体积", 2019},     {u"表面积", 2019},   {u"长方体", 2019},   {u"正方体的", 2019},   {u"因数", 2019},
    {u"质数", 2019},     {u"立方", 2019},     {u"最大公约数", 2020}, {u"最大公因数", 2020}, {u"最小公倍数", 2020}, {u"的比是", 2021},
    {u"圆", 2022},       {u"%", 2022},        {u"圆柱", 2023},     {u"圆锥", 2023},     {u"比例", 2023},     {u"℃", 2023},
};

// The topics a problem is read as, each with the first paper that may ask it.
const Taught kTopics[] = {
    {u"认识钟表", 2002}, {u"统计表", 2003},   {u"认识时间", 2006}, {u"有余数的除法", 2008}, {u"位置与方向", 2011},
    {u"年、月、日", 2012}, {u"小数的初步认识", 2012}, {u"角的度量", 2013}, {u"小数的意义", 2015}, {u"因数与倍数", 2019},
    {u"体积单位", 2019}, {u"公因数和公倍数", 2020}, {u"负数", 2023},   {u"百分数（二）", 2023},
};

// What every draw of a paper holds beside 解决问题, 判断 and 选择: the units its term
// teaches that a real paper of it never leaves out.
struct Required {
    long code;
    std::vector<const char16_t*> topics;
};
// Codes without a row need only the three kinds that every paper must hold.
const Required kRequired[] = {
    {2002, {u"认识钟表"}}, {2003, {u"统计表"}}, {2004, {u"统计表"}}, {2006, {u"认识时间"}}, {2007, {u"统计表"}},
    {2008, {u"有余数的除法"}}, {2011, {u"位置与方向", u"统计表"}}, {2012, {u"年、月、日", u"小数的初步认识"}}, {2013, {u"角的度量"}},
    {2014, {u"统计图"}}, {2015, {u"小数的意义"}}, {2016, {u"统计图"}}, {2019, {u"因数与倍数", u"体积单位"}},
    {2020, {u"公因数和公倍数", u"统计图"}}, {2022, {u"统计图"}}, {2023, {u"负数", u"百分数（二）"}},
};

// Does a written sum or difference carry (borrow) in some column?
bool carries(QChar op, long long a, long long b)
{
    // Works column by column from the ones: 15 + 8 carries because 5 + 8 ≥ 10, and 23 − 7 borrows
    // because 3 < 7.
    for (; a > 0 || b > 0; a /= 10, b /= 10)
        if (op == u'+' ? a % 10 + b % 10 >= 10 : a % 10 < b % 10) return true;
    return false;
}

// A number without its decimal point and trailing zeros: 2700 → 27, 0.25 → 25.
long long stripped(Q v)
{
    // A fraction is scaled up by tens until it is whole, at most a millionfold, so 0.25 becomes
    // 25.
    if (!v.whole()) {
        long long scale = 1;
        while ((v.n * scale) % v.d != 0 && scale < 1000000) scale *= 10;
        v = Q::of(v.n * scale / v.d);
    }
    // The sign is dropped first, then the trailing zeros.
    long long x = v.n < 0 ? -v.n : v.n;
    while (x >= 10 && x % 10 == 0) x /= 10;
    return x;
}

// A step a child of the grade does in the head: the digits that count are few.
bool mental(const Step& s)
{
    // Steps are judged on the digits that count, so 300 + 500 is judged as 3 and 5.
    const long long a = stripped(s.a), b = stripped(s.b);
    if (s.op == u'+' || s.op == u'-') {
        const Q r = s.op == u'+' ? s.a + s.b : s.a - s.b;
        // Both numbers may have at most 100 in counted digits, and the result at most 200.
        return std::max(a, b) <= 100 && stripped(r) <= 200;
    }
    if (s.op == QChar(0x00D7)) {
        const long long small = std::min(a, b), big = std::max(a, b);
        // Allows a one-digit factor with one up to 99 and a product up to 400, or a product in
        // whole hundreds up to 1000, such as 4 × 25.
        return (small <= 9 && big <= 99 && small * big <= 400) || (small <= 9 && small * big % 100 == 0 && small * big <= 1000);
    }
    // Division, and any other operation, needs a one-digit divisor and a quotient of at most two
    // counted digits.
    return b <= 9 && stripped(s.a / s.b) <= 99;
}

// The first and last paper codes.
const long kFirst = 2001, kLast = 2023;

// The textbook units each paper asks in every draw: every tests/content/term_units_*.tsv,
// a line "CODE<TAB>UNIT" with the unit as the paper names its problems.
std::map<long, std::vector<QString>> termUnits()
{
    // Rows starting with '#' are skipped. A row without a tab keeps an empty unit, which
    // everyUnitOfTheTermAsked then reports.
    std::map<long, std::vector<QString>> out;
    const QDir content(QStringLiteral(TAVORIN_CONTENT_DIR));
    for (const QString& table : content.entryList({QStringLiteral("term_units_*.tsv")}, QDir::Files)) {
        QFile f(content.filePath(table));
        if (!f.open(QIODevice::ReadOnly)) continue;
        for (const QString& row : QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
            if (row.startsWith(u'#')) continue;
            const QStringList cells = row.split(u'\t');
            // Units keep the order of their rows and are grouped by code across all the tables.
            out[cells[0].toLong()].push_back(cells.value(1).trimmed());
        }
    }
    return out;
}

struct PaperSession : Session {
    PaperSession()
    {
        // The constructor opens the 各年级试卷 tab and lets its loading finish before any paper is
        // drawn.
        state->tabs.select(static_cast<int>(state->tabs.captions().indexOf(QStringLiteral("各年级试卷"))));
        state->onTabClicked();
        loader->processPending();
    }
    QString draw(long code)
    {
        // Each call clicks the paper's node again and returns the body of the page then shown.
        click(QStringLiteral("q") + QString::number(code));
        return doc()->body()->innerHTML();
    }
};

} // namespace

class GradePaperTermsTest : public QObject {
    Q_OBJECT
private slots:
    // Every paper, many draws: each problem worked out again (its tag exact and in lowest
    // terms), every step within the term's limits, every unit and topic taught by then,
    // and nothing under 直接写出得数 that no child works out in the head.
    void everyProblemWithinItsTerm()
    {
        PaperSession s;
        // The stories are read from the session's program folder.
        const std::vector<Story> all = stories(s.dir.path());
        QVERIFY(all.size() > 100);
        static const QRegularExpression wholeNumber(QStringLiteral("(?<![\\d.])\\d+(?![\\d.])"));
        for (long code = kFirst; code <= kLast; ++code) {
            // Stays null for codes that have no row in kTerms.
            const Term* term = nullptr;
            for (const Term& t : kTerms)
                if (t.code == code) term = &t;
            int fractionStories = 0;
            // Sixty draws per paper, each checked as a whole paper.
            for (int draw = 0; draw < 60; ++draw) {
                const QString html = s.draw(code);
                const std::vector<Problem> problems = problemsOf(html);
                // Every paper must hold exactly 25 answer fields.
                QCOMPARE(problems.size(), size_t{25});
                // The sections numbered 一、二、… in order, none twice.
                static const QRegularExpression sectionNumber(QStringLiteral("<b>([一二三四五六七八九十]+)、"));
                QStringList numbers;
                for (auto it = sectionNumber.globalMatch(html); it.hasNext();) numbers << it.next().captured(1);
                static const QStringList kInOrder = QStringLiteral("一 二 三 四 五 六 七 八 九 十 十一 十二 十三 十四 十五").split(u' ');
                // The section numbers found must be the first ones of 一 to 十五, in order.
                QVERIFY2(numbers == kInOrder.mid(0, numbers.size()), qPrintable(QStringLiteral("paper %1: sections %2").arg(code).arg(numbers.join(u' '))));
                // The paper ends with its stories: a short paper's padding comes before them.
                const qsizetype lastHeading = html.lastIndexOf(QStringLiteral("、"), html.lastIndexOf(QStringLiteral("</b>")));
                QVERIFY2(html.mid(lastHeading).startsWith(QStringLiteral("、解决问题</b>")), qPrintable(QStringLiteral("paper %1 ends with no 解决问题").arg(code)));
                std::set<QString> covered;
                std::map<QString, QString> sums; // each calculation the paper states, with the problem stating it
                for (const Problem& p : problems) {
                    const QString what = QStringLiteral("paper %1: %2 [%3] %4").arg(code).arg(p.before, p.tag, p.after);
                    const Reading r = read(p, all);
                    const QString t2 = p.before;
                    // Every problem must be read; one that no reader knows fails the test.
                    QVERIFY2(r.answer, qPrintable(what + QStringLiteral(" (not read)")));
                    if (p.choice && !p.options.contains(QStringLiteral(">"))) {
                        // Judgements and choices read as 1 when the tag is right.
                    } else if (p.choice) {
                        // For a comparison, the reading is the left side and the number after the
                        // list is the right side; the tag must be the sign of their difference.
                        const auto right = number(p.after);
                        QVERIFY2(right, qPrintable(what));
                        const Q diff = *r.answer - *right;
                        QCOMPARE(p.tag, diff.n > 0 ? QStringLiteral(">") : diff.n < 0 ? QStringLiteral("<") : QStringLiteral("="));
                    } else {
                        const auto tag = signedNumber(p.tag);
                        QVERIFY2(tag && *tag == *r.answer, qPrintable(what + QStringLiteral(" (worked out: ") + show(*r.answer) + u')'));
                        // A fraction tag must be written exactly as show writes its value, and
                        // must not be a whole number, so 4/2 fails.
                        if (p.tag.contains(u'/')) QVERIFY2(p.tag == show(*tag) && !tag->whole(), qPrintable(what + QStringLiteral(" (not in lowest terms)")));
                    }
                    // The solids and shapes of the first grades are named before their measures are taught.
                    const bool shapes = r.topic.startsWith(QStringLiteral("认识图形")) || r.topic.startsWith(QStringLiteral("观察物体"));
                    // Shape and view problems may use words the term table lists later, such as
                    // 长方体 or 圆.
                    for (const Taught& k : kTaught)
                        QVERIFY2(shapes || !r.text.contains(QString::fromUtf16(k.word)) || code >= k.from,
                                 qPrintable(what + QStringLiteral(" (not taught yet: ") + QString::fromUtf16(k.word) + u')'));
                    // 求比一个数多几、少几 is 1下.
                    static const QRegularExpression compared(QStringLiteral("比[^，。？]*(多|少)"));
                    QVERIFY2(code >= 2003 || !compared.match(r.text).hasMatch(), qPrintable(what + QStringLiteral(" (比多少 is 1下)")));
                    static const QRegularExpression decimalNumber(QStringLiteral("\\d\\.\\d"));
                    QVERIFY2(code >= 2012 || !decimalNumber.match(r.text).hasMatch(), qPrintable(what + QStringLiteral(" (decimals are 3下)")));
                    for (const Taught& k : kTopics)
                        QVERIFY2(r.topic != QString::fromUtf16(k.word) || code >= k.from, qPrintable(what + QStringLiteral(" (not taught yet: ") + r.topic + u')'));
                    // A judgement or lettered choice reads as 1 only when its tag is the right
                    // one.
                    if (p.choice && !p.options.contains(QStringLiteral(">"))) QVERIFY2(*r.answer == Q::of(1), qPrintable(what + QStringLiteral(" (wrong choice)")));
                    covered.insert(r.topic);
                    // A blank to fill states its words: a judgement of the same words asks it again.
                    QStringList stated = r.sums;
                    // A fill-in that states no sum is keyed by its own words, unless it is a story
                    // or a drawing.
                    if (stated.isEmpty() && !p.choice && !p.before.endsWith(QStringLiteral("答：")) && !p.html.contains(QStringLiteral("<svg"))) stated << sumKey(p.before);
                    // Words with no number (a figure to name, things to choose among) ask the same thing
                    // when said twice; a choice among calculations and a table's questions differ by those.
                    static const QRegularExpression anyDigit(QStringLiteral("\\d"));
                    if (stated.isEmpty() && (p.choice || p.html.contains(QStringLiteral("<svg"))) && !p.before.contains(anyDigit)
                        && !p.html.contains(QStringLiteral("<table")) && !p.before.startsWith(QStringLiteral("下面各算式中")))
                        stated << p.before;
                    for (const QString& sum : stated) {
                        // The first problem stating a calculation is the one kept, so a repeat is
                        // reported together with the earlier problem.
                        const auto [at, fresh] = sums.emplace(sum, what);
                        QVERIFY2(fresh, qPrintable(what + QStringLiteral(" (") + sum + QStringLiteral(" asked before in: ") + at->second + u')'));
                    }
                    if (p.choice && !p.options.contains(QStringLiteral(">")) && !p.options.contains(QStringLiteral("√"))) covered.insert(QStringLiteral("选择"));
                    // A wrong statement shows a slip a child makes: no count of nothing, no number said twice as two.
                    static const QRegularExpression nothing(QStringLiteral("(?<![\\d.])0(倍|个(?![十百千一]))")),
                        twice(QStringLiteral("(?<![\\d.])(\\d+)和\\1(?![\\d.])"));
                    // A statement's words may not contain a count of 0 things, or the same number
                    // twice joined by 和.
                    if (p.options.contains(QStringLiteral("√")))
                        QVERIFY2(!nothing.match(p.before).hasMatch() && !twice.match(p.before).hasMatch(), qPrintable(what + QStringLiteral(" (no slip)")));
                    if (r.topic == QStringLiteral("解决问题")) {
                        QVERIFY2(p.instruction.contains(QStringLiteral("答：")), qPrintable(what));
                        fractionStories += p.tag.contains(u'/') ? 1 : 0;
                        // The unit after the field is the one asked, whole: 公顷, not 公; none after 占全班的多少？
                        const QString asked = p.before.mid(p.before.lastIndexOf(QStringLiteral("多少")) + 2);
                        // The unit asked is whatever follows the last 多少: "多少公顷？" asks for 公顷, and
                        // the field must be followed by exactly that unit.
                        static const QRegularExpression longUnit(QStringLiteral("^(平方|立方)?(厘米|分米|千米|毫米)|^平方米|^立方米|^万?千瓦时|^万元|^公顷|^千克|^分钟|^小时|^毫升"));
                        const auto whole = longUnit.match(asked);
                        // A question ending in 多少？ asks for a bare number, so nothing may follow
                        // the field.
                        if (asked.startsWith(QStringLiteral("？"))) QVERIFY2(p.after.isEmpty(), qPrintable(what + QStringLiteral(" (a unit after a bare number)")));
                        else if (whole.hasMatch()) QVERIFY2(p.after == whole.captured(), qPrintable(what + QStringLiteral(" (unit cut short)")));
                    }
                    // A story asked in 万元 is answered in 万元: a place of a number is no unit.
                    static const QStringList kPlaces = {QStringLiteral("十"), QStringLiteral("百"), QStringLiteral("千"), QStringLiteral("万"), QStringLiteral("亿")};
                    if (r.topic == QStringLiteral("解决问题")) QVERIFY2(!kPlaces.contains(p.after), qPrintable(what + QStringLiteral(" (unit)")));
                    // Common factors and multiples within 100.
                    if (r.topic == QStringLiteral("公因数和公倍数") || t2.contains(QStringLiteral("公约数")))
                        for (auto it = wholeNumber.globalMatch(p.before + u' ' + p.tag); it.hasNext();)
                            QVERIFY2(it.next().captured().toLongLong() <= 100, qPrintable(what + QStringLiteral(" (beyond 100)")));
                    for (const Step& st : r.steps) {
                        // Only sums and differences of whole numbers are checked here.
                        if ((st.op != u'+' && st.op != u'-') || !st.a.whole() || !st.b.whole()) continue;
                        const QString step = what + QStringLiteral(" (step %1 %2 %3)").arg(show(st.a), QString(st.op), show(st.b));
                        // Multiples of ten don't count as two-digit numbers, so 30 + 45 passes.
                        const auto twoDigits = [](Q v) { return v.n >= 10 && v.n < 100 && v.n % 10 != 0; };
                        // 1上: no 十几减几 that borrows. 1下: no two two-digit numbers (2上's written sums).
                        if (code < 2003) QVERIFY2(st.op == u'+' || st.a.n <= 10 || !carries(u'-', st.a.n, st.b.n), qPrintable(step + QStringLiteral(" borrows")));
                        if (code < 2005) QVERIFY2(!twoDigits(st.a) || !twoDigits(st.b), qPrintable(step + QStringLiteral(" two two-digit numbers")));
                        // Before 3上 a three-digit number is added or taken away only in whole hundreds.
                        const auto plain = [](Q v) { return v.n < 100 || v.n % 100 == 0; };
                        if (code < 2009)
                            QVERIFY2(plain(st.a) && plain(st.b) && plain(st.op == u'+' ? st.a + st.b : st.a - st.b),
                                     qPrintable(step + QStringLiteral(" a three-digit sum before 3上")));
                        // Under 直接写出得数, before 2009 two two-digit numbers fail, and from 2009 on
                        // two one-digit numbers fail.
                        if (p.instruction == QStringLiteral("直接写出得数。")) {
                            // Two two-digit numbers in the head from 3上; one-digit sums no longer from 3上.
                            if (code < 2009) QVERIFY2(!twoDigits(st.a) || !twoDigits(st.b), qPrintable(step + QStringLiteral(" in the head")));
                            else QVERIFY2(st.a.n >= 10 || st.b.n >= 10, qPrintable(step + QStringLiteral(" a first-grade sum")));
                        }
                    }
                    // Every step of a mental problem, including × and ÷, must be one that mental
                    // accepts.
                    if (p.instruction == QStringLiteral("直接写出得数。"))
                        for (const Step& st : r.steps) QVERIFY2(mental(st), qPrintable(what + QStringLiteral(" (not a mental step)")));
                    // Fractions before 5下期末 share one denominator on a line.
                    if (code < 2020) {
                        std::set<QString> denominators;
                        for (auto it = QRegularExpression(QStringLiteral("\\d+/(\\d+)")).globalMatch(p.before); it.hasNext();) denominators.insert(it.next().captured(1));
                        // Paper 2019 may mix denominators on one line.
                        QVERIFY2(denominators.size() <= 1 || code == 2019, qPrintable(what + QStringLiteral(" (unlike denominators)")));
                    }
                    if (!term) continue;
                    // Whole numbers only, with decimals excluded by the pattern, are checked
                    // against the term's largest number.
                    for (auto it = wholeNumber.globalMatch(p.before + u' ' + p.tag + u' ' + p.after); it.hasNext();) {
                        const long long v = it.next().captured().toLongLong();
                        QVERIFY2(term->largest == 0 || v <= term->largest, qPrintable(what + QStringLiteral(" (number too large)")));
                    }
                    for (const Step& st : r.steps) {
                        const QString step = what + QStringLiteral(" (step %1 %2 %3)").arg(show(st.a), QString(st.op), show(st.b));
                        if (st.op == u'+' || st.op == u'-') {
                            // In the term that carries only within 20, a carry is checked only
                            // when the sum, or the number subtracted from, exceeds 20: 8 + 5
                            // passes, while 23 + 9 fails.
                            const long long big = st.op == u'+' ? (st.a + st.b).n : st.a.n;
                            if (term->carryOnlyTo20 && big > 20) QVERIFY2(!carries(st.op, st.a.n, st.b.n), qPrintable(step));
                        } else if (st.op == QChar(0x00D7)) {
                            QVERIFY2(term->multiply, qPrintable(step));
                            const long long small = std::min(st.a.n, st.b.n), big = std::max(st.a.n, st.b.n);
                            // Both factors must be within the table, or one within oneFactor and
                            // the other within otherFactor.
                            QVERIFY2((big <= term->tableTop) || (term->oneFactor && small <= term->oneFactor && big <= term->otherFactor),
                                     qPrintable(step));
                        } else {
                            // The remaining steps, ÷ and %, need a term that teaches division.
                            QVERIFY2(term->divide, qPrintable(step));
                            QVERIFY2(term->divisorTop == 0 || st.b.n <= term->divisorTop, qPrintable(step));
                            // The integer quotient, compared with quotientTop.
                            const long long q = st.a.n / st.b.n;
                            QVERIFY2(term->quotientTop == 0 || q <= term->quotientTop, qPrintable(step));
                            // Without remainders, a step must be an exact ÷ rather than a %.
                            QVERIFY2(term->remainders || (st.op != u'%' && st.a.n % st.b.n == 0), qPrintable(step));
                        }
                    }
                }
                // A whole test of its term: stories, judgements, choices and the term's units.
                std::vector<QString> wanted{QStringLiteral("解决问题"), QStringLiteral("判断"), QStringLiteral("选择")};
                // A paper's own required topics are added to the three that every paper needs.
                for (const Required& q : kRequired)
                    if (q.code == code)
                        for (const char16_t* topic : q.topics) wanted.push_back(QString::fromUtf16(topic));
                for (const QString& topic : wanted)
                    QVERIFY2(covered.count(topic), qPrintable(QStringLiteral("paper %1 draw %2 has no %3").arg(code).arg(draw).arg(topic)));
            }
            // 5下期末 tells stories of its fraction sums, answered as fractions.
            if (code == 2020) QVERIFY2(fractionStories > 0, "5下期末 tells no fraction story");
        }
    }

    // Every draw of a paper asks each unit its term's table names for it.
    void everyUnitOfTheTermAsked()
    {
        PaperSession s;
        const std::map<long, std::vector<QString>> units = termUnits();
        QVERIFY(!units.empty());
        // The units a page marks in data-chapter attributes.
        static const QRegularExpression marked(QStringLiteral("data-chapter=\"([^\"]+)\""));
        for (const auto& [code, wanted] : units) {
            // A table row for a code outside 2001 to 2023 fails at once.
            QVERIFY2(code >= kFirst && code <= kLast, qPrintable(QStringLiteral("no paper %1").arg(code)));
            for (int draw = 0; draw < 40; ++draw) {
                std::set<QString> asked;
                // Forty draws, each of which must ask every unit listed for its code.
                for (auto it = marked.globalMatch(s.draw(code)); it.hasNext();) asked.insert(it.next().captured(1));
                for (const QString& unit : wanted)
                    QVERIFY2(!unit.isEmpty() && asked.count(unit), qPrintable(QStringLiteral("paper %1 draw %2 asks nothing of %3").arg(code).arg(draw).arg(unit)));
            }
        }
    }

    // Two papers of the same term rarely tell the same story: over pairs of draws, the
    // share of pairs with a story in common stays small: under three in ten up to 4上,
    // under one in five from 4下 on, where a paper tells only its own term's stories.
    void storiesRarelyRepeat()
    {
        PaperSession s;
        // A share over forty draws: seeded, so that the bound is checked on the same draws
        // every run rather than on a fresh sample that strays past it now and then.
        s.state->rnd.seed(1);
        const std::vector<Story> all = stories(s.dir.path());
        QStringList often;
        for (long code = kFirst; code <= kLast; ++code) {
            std::vector<std::set<int>> papers;
            for (int draw = 0; draw < 40; ++draw) {
                std::set<int> told;
                for (const Problem& p : problemsOf(s.draw(code))) {
                    // Only stories, which end in 答：, are matched, and the 答： is cut off before
                    // matching.
                    if (!p.before.endsWith(QStringLiteral("答："))) continue;
                    // A question may fit several templates, and each one counts.
                    for (size_t k = 0; k < all.size(); ++k)
                        if (all[k].text.match(p.before.chopped(2)).hasMatch()) told.insert(static_cast<int>(k));
                }
                papers.push_back(told);
            }
            // Forty draws give 780 pairs.
            int pairs = 0, shared = 0;
            for (size_t i = 0; i < papers.size(); ++i)
                for (size_t j = i + 1; j < papers.size(); ++j, ++pairs) {
                    std::vector<int> both;
                    std::set_intersection(papers[i].begin(), papers[i].end(), papers[j].begin(), papers[j].end(), std::back_inserter(both));
                    shared += both.empty() ? 0 : 1;
                }
            // The bound, in percent: 20 from 2015 on, 30 before.
            const int bound = code >= 2015 ? 20 : 30;
            // The comparison is done in integers: with 780 pairs and a 30 percent bound, 234 or
            // more sharing pairs fail.
            if (shared * 100 >= pairs * bound) often << QStringLiteral("paper %1: %2 of %3 pairs share a story").arg(code).arg(shared).arg(pairs);
        }
        QVERIFY2(often.isEmpty(), qPrintable(often.join(u'\n')));
    }

    // Each story of the papers' file: its range lies within the papers, its numbers are
    // drawn in ranges that give an answer, and its question mark is full-width.
    // The papers tell stories of their own: no line is a line of the 应用题 tab's files,
    // its numbers' ranges aside.
    void storiesAreThePapersOwn()
    {
        PaperSession s;
        // Placeholders for x, y, z and l, with their ranges, are removed from both sides before
        // comparing.
        static const QRegularExpression token(QStringLiteral("\\([xyzl]=[^)]*\\)"));
        std::set<QString> tab;
        for (const char* name : {"一年级应用题.txt", "二年级应用题.txt", "三年级应用题.txt"}) {
            const auto text = textfile::readGbk(s.dir.filePath(QString::fromUtf8(name)));
            QVERIFY(text);
            // Each line of the three 应用题 files, with its placeholders removed.
            for (const QString& line : textfile::splitCrLf(*text)) tab.insert(QString(line).remove(token).trimmed());
        }
        // A story's line, stripped the same way, may not match any of them.
        for (const Story& st : stories(s.dir.path())) QVERIFY2(!tab.count(QString(st.line).remove(token).trimmed()), qPrintable(st.line));
    }

    void storyFileIsWellFormed()
    {
        PaperSession s;
        const std::vector<Story> all = stories(s.dir.path());
        QVERIFY(!all.empty());
        std::set<QString> seen;
        for (const Story& st : all) {
            // The range must lie within the paper codes and run forwards.
            QVERIFY2(st.from >= kFirst && st.from <= st.to && st.to <= kLast, qPrintable(st.line));
            // Each line must end with the full-width ？ and contain no ASCII '?' anywhere.
            QVERIFY2(st.line.endsWith(QStringLiteral("？")) && !st.line.contains(u'?'), qPrintable(st.line));
            // No story line may appear twice.
            QVERIFY2(seen.insert(st.line).second, qPrintable(st.line));
        }
    }
};

QTEST_MAIN(GradePaperTermsTest)
#include "grade_paper_terms_test.moc"
