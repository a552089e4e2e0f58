// The term papers of 各年级试卷: drawn through a node click, marked by the finish button,
// and every answer field's tag checked against its problem, worked out here afresh.
#include "base/text_file.h"
#include "fixtures/marking/marking_support.h"
#include "support/exact_arithmetic.h"

#include <QRegularExpression>
#include <QtTest>
#include <numeric>
#include <optional>

using marking_test::Session;
using exact::Q;
using exact::eval;
using exact::number;
using exact::chineseNumber;

namespace {


// Rounded half up to `places` decimals.
Q rounded(Q v, int places)
{
    // The scale is ten to the power of places, so two places give 100.
    long long scale = 1;
    for (int i = 0; i < places; ++i) scale *= 10;
    // Adding half the denominator before the integer division rounds half up for a positive value.
    // For example, 2/3 at two places gives (2·100·2 + 3) / 6 = 403 / 6 = 67, so the result is
    // 67/100.
    return Q::of((v.n * scale * 2 + v.d) / (2 * v.d), scale);
}


// Shared by the greatest common divisor and least common multiple rules below.
long long gcd(long long a, long long b) { return std::gcd(a, b); }

// The true answer of one problem: its text before the field and after it. Word problems
// are worked out from their templates apart (wordAnswer).
std::optional<Q> trueAnswer(const QString& before, const QString& after, QString* kind)
{
    QString t = before;
    // All whitespace is dropped from the problem text, so every pattern below is written without
    // spaces.
    t.remove(QRegularExpression(QStringLiteral("\\s")));
    // The unit is the first word after the field. The money and unit rules use it to tell which
    // unit the answer is asked in.
    const QString unit = after.trimmed().section(u' ', 0, 0);
    QRegularExpressionMatch m;
    // Each test stores its match in m, so n() always reads the captures of the test just made.
    // That is why a rule reads its captures right after its own test.
    auto is = [&](const char16_t* pattern) {
        // Each pattern compiled once: the readers run over thousands of papers.
        static QHash<const char16_t*, QRegularExpression> compiled;
        auto it = compiled.find(pattern);
        // The cache is keyed by the address of each literal, so every call site compiles its
        // pattern once and keeps it for the whole run.
        if (it == compiled.end()) it = compiled.insert(pattern, QRegularExpression(QString::fromUtf16(pattern)));
        m = it->match(t);
        return m.hasMatch();
    };
    // A capture that is empty or not a number reads as 0.
    auto n = [&](int i) { return m.captured(i).toLongLong(); };
    // Pi is taken as exactly 3.14, so every circle answer is an exact fraction a test can compare
    // with ==.
    const Q pi = Q::of(314, 100);
    // Shapes asked as a question, the field after "答：".
    if (is(u"^一个正方形的边长是(\\d+)(厘米|分米|米)，它的周长是多少\\2？答：$")) return *kind = QStringLiteral("figure"), Q::of(4 * n(1));
    if (is(u"^一个正方形的边长是(\\d+)(厘米|分米|米)，它的面积是多少平方\\2？答：$")) return *kind = QStringLiteral("figure"), Q::of(n(1) * n(1));
    if (is(u"^一个长方形长(\\d+)(厘米|分米|米)，宽(\\d+)\\2，它的周长是多少\\2？答：$")) return *kind = QStringLiteral("figure"), Q::of(2 * (n(1) + n(3)));
    if (is(u"^一个长方形长(\\d+)(厘米|分米|米)，宽(\\d+)\\2，它的面积是多少平方\\2？答：$")) return *kind = QStringLiteral("figure"), Q::of(n(1) * n(3));
    if (is(u"^一个平行四边形的底是(\\d+)厘米，高是(\\d+)厘米，它的面积是多少平方厘米？答：$")) return *kind = QStringLiteral("figure"), Q::of(n(1) * n(2));
    // A triangle's area is base times height over 2, kept exact: base 5 and height 3 give 15/2.
    if (is(u"^一个三角形的底是(\\d+)厘米，高是(\\d+)厘米，它的面积是多少平方厘米？答：$")) return *kind = QStringLiteral("figure"), Q::of(n(1) * n(2), 2);
    if (is(u"^一个梯形的上底是(\\d+)厘米，下底是(\\d+)厘米，高是(\\d+)厘米，它的面积是多少平方厘米？答：$"))
        return *kind = QStringLiteral("figure"), Q::of((n(1) + n(2)) * n(3), 2);
    if (is(u"^一个三角形的两个内角分别是(\\d+)°和(\\d+)°，它的第三个内角是多少度？答：$")) return *kind = QStringLiteral("figure"), Q::of(180 - n(1) - n(2));
    if (is(u"^一个正方体的棱长是(\\d+)厘米，它的体积是多少立方厘米？答：$")) return *kind = QStringLiteral("figure"), Q::of(n(1) * n(1) * n(1));
    if (is(u"^一个正方体的棱长是(\\d+)厘米，它的表面积是多少平方厘米？答：$")) return *kind = QStringLiteral("figure"), Q::of(6 * n(1) * n(1));
    if (is(u"^一个长方体长(\\d+)厘米，宽(\\d+)厘米，高(\\d+)厘米，它的体积是多少立方厘米？答：$")) return *kind = QStringLiteral("figure"), Q::of(n(1) * n(2) * n(3));
    if (is(u"^一个长方体长(\\d+)厘米，宽(\\d+)厘米，高(\\d+)厘米，它的表面积是多少平方厘米？答：$"))
        return *kind = QStringLiteral("figure"), Q::of(2 * (n(1) * n(2) + n(1) * n(3) + n(2) * n(3)));
    // A radius is doubled into a diameter first. Radius 3 gives 6 × 3.14 = 18.84.
    if (is(u"^一个圆的(半径|直径)是(\\d+)(厘米|分米|米)，它的周长是多少\\3？答：$"))
        return *kind = QStringLiteral("circle"), Q::of(m.captured(1) == QStringLiteral("半径") ? 2 * n(2) : n(2)) * pi;
    // From a diameter d the area is d²/4 × π. Diameter 4 gives 4 × 3.14 = 12.56.
    if (is(u"^一个圆的(半径|直径)是(\\d+)(厘米|分米|米)，它的面积是多少平方\\3？答：$"))
        return *kind = QStringLiteral("circle"), (m.captured(1) == QStringLiteral("半径") ? Q::of(n(2) * n(2)) : Q::of(n(2) * n(2), 4)) * pi;
    if (is(u"^一个圆柱的底面半径是(\\d+)厘米，高是(\\d+)厘米，它的体积是多少立方厘米？答：$")) return *kind = QStringLiteral("circle"), Q::of(n(1) * n(1) * n(2)) * pi;
    // The cone's numbers are drawn so that its volume is exact.
    if (is(u"^一个圆锥的底面半径是(\\d+)厘米，高是(\\d+)厘米，它的体积是多少立方厘米？答：$")) return *kind = QStringLiteral("circle"), Q::of(n(1) * n(1) * n(2), 3) * pi;
    // Any other text ending in "答：" is a word problem. It returns nothing but sets kind to "word",
    // and the caller then works it out through wordAnswer.
    if (is(u"答：$")) return *kind = QStringLiteral("word"), std::nullopt;
    // This rule holds only when the field's unit is the one in the sum: "3米+4米=" followed by 米
    // gives 7.
    if (is(u"^(\\d+)(厘米|米)\\+(\\d+)\\2=$") && unit == m.captured(2)) return *kind = QStringLiteral("units"), Q::of(n(1) + n(3));
    if (is(u"^1米-(\\d+)厘米=$") && unit == QStringLiteral("厘米")) return *kind = QStringLiteral("units"), Q::of(100 - n(1));
    // Yuan minus jiao is asked in jiao: 5元-3角 gives 50 − 3 = 47.
    if (is(u"^(\\d+)元-(\\d+)角=$") && unit == QStringLiteral("角")) return *kind = QStringLiteral("money"), Q::of(10 * n(1) - n(2));
    if (is(u"^(\\d+)角=$") && unit == QStringLiteral("元")) return *kind = QStringLiteral("money"), Q::of(n(1), 10);
    // Numbers listed with 、 give an exact mean. 2、3、5 gives 10/3.
    if (is(u"^([\\d、]+)的平均数是$")) {
        *kind = QStringLiteral("average");
        const QStringList parts = m.captured(1).split(u'、');
        long long sum = 0;
        for (const QString& p : parts) sum += p.toLongLong();
        return Q::of(sum, parts.size());
    }
    // "a的b/c" is a·b/c: 12的3/4 gives 36/4.
    if (is(u"^(\\d+)的(\\d+)/(\\d+)是$")) return *kind = QStringLiteral("fraction of"), Q::of(n(1) * n(2), n(3));
    // This is plain arithmetic made only of digits, points, signs, brackets and fraction bars.
    if (is(u"^([\\d\\.\\+\\-×÷\\(\\)/]+)=?$") && !t.contains(u':')) {
        *kind = QStringLiteral("arithmetic");
        // Runs of three or more dashes at the end are cut off before the expression is evaluated.
        return eval(QString(m.captured(1)).remove(QRegularExpression(QStringLiteral("-{3,}$"))));
    }
    // Hours and minutes are asked in minutes: 2小时5分 gives 125.
    if (is(u"^(\\d+)小时(\\d+)分=$")) return *kind = QStringLiteral("time"), Q::of(n(1) * 60 + n(2));
    if (is(u"^(\\d+)小时(\\d+)分(\\d+)秒=$")) return *kind = QStringLiteral("time"), Q::of(n(1) * 3600 + n(2) * 60 + n(3));
    if (is(u"^(\\d+)元(\\d+)角=$") && unit == QStringLiteral("角")) return *kind = QStringLiteral("money"), Q::of(n(1) * 10 + n(2));
    if (is(u"^(\\d+)(米|分米|厘米|毫米|千米|吨|千克|克|公斤|平方米|平方分米|平方厘米|平方千米|公顷)=$")) {
        *kind = QStringLiteral("units");
        // Each key joins the larger unit's name to the smaller one's, and the value is how many of
        // the smaller fit in the larger.
        static const QMap<QString, long long> factor{{QStringLiteral("米分米"), 10},   {QStringLiteral("米厘米"), 100},
                                                     {QStringLiteral("分米厘米"), 10}, {QStringLiteral("吨公斤"), 1000},
                                                     {QStringLiteral("公斤克"), 1000},   {QStringLiteral("平方米平方分米"), 100},
                                                     {QStringLiteral("平方米平方厘米"), 10000}, {QStringLiteral("平方分米平方厘米"), 100},
                                                     {QStringLiteral("厘米毫米"), 10},        {QStringLiteral("千米米"), 1000},
                                                     {QStringLiteral("吨千克"), 1000},         {QStringLiteral("千克克"), 1000},
                                                     {QStringLiteral("公顷平方米"), 10000},    {QStringLiteral("平方千米公顷"), 100}};
        // This pair is the shown unit followed by the asked unit, which is the key when the shown
        // unit is the larger.
        const QString pair = m.captured(2) + unit;
        // Asked either way round: from the larger unit or into it.
        if (factor.contains(unit + m.captured(2))) return Q::of(n(1), factor[unit + m.captured(2)]);
        // A unit pair the map does not hold returns nothing with kind "units", and the test then
        // reports that no rule fits.
        if (!factor.contains(pair)) return std::nullopt;
        // For "3米=" with 厘米 after the field, the key 米厘米 gives 3 × 100 = 300.
        return Q::of(n(1) * factor[pair]);
    }
    if (is(u"^([一二三四五六七八九十百千万亿零]+)=$")) return *kind = QStringLiteral("numbers"), Q::of(chineseNumber(m.captured(1)));
    // Unlike the 、 form, numbers listed with commas give a mean rounded to two decimals.
    if (is(u"^([\\d,]+)的平均数=$")) {
        *kind = QStringLiteral("average");
        const QStringList parts = m.captured(1).split(u',');
        long long sum = 0;
        for (const QString& p : parts) sum += p.toLongLong();
        return rounded(Q::of(sum, parts.size()), 2);
    }
    if (is(u"^(\\d+)和(\\d+)的最大公约数=$")) return *kind = QStringLiteral("gcd"), Q::of(gcd(n(1), n(2)));
    // The division comes before the product so the intermediate value stays small: 4 and 6 give
    // 4/2 × 6 = 12.
    if (is(u"^(\\d+)和(\\d+)的最小公倍数=$")) return *kind = QStringLiteral("lcm"), Q::of(n(1) / gcd(n(1), n(2)) * n(2));
    // "a分之b" is b over a, rounded to three places. 3分之1 gives (1000·2 + 3)/6 = 333, so the result
    // is 333/1000.
    if (is(u"^(\\d+)分之(\\d+)=$")) return *kind = QStringLiteral("fraction to decimal"), rounded(Q::of(n(2), n(1)), 3);
    if (is(u"^(\\d+)的(\\d+)%=$")) return *kind = QStringLiteral("percent"), Q::of(n(1) * n(2), 100);
    // In "a:b = [ ] : c" the c is read from the text after the field, once its colon is removed.
    // The answer is a·c/b, so 2:3 = [ ] : 6 gives 4.
    if (is(u"^(\\d+):(\\d+)=$")) return *kind = QStringLiteral("ratio"), Q::of(n(1)) * number(after.trimmed().remove(QStringLiteral(":")).trimmed()).value_or(Q{}) / Q::of(n(2));
    // In "a:b = c:[ ]" the answer is b·c/a, so 2:3 = 4:[ ] gives 12/2 = 6.
    if (is(u"^(\\d+):(\\d+)=(\\d+):$")) return *kind = QStringLiteral("ratio"), Q::of(n(2) * n(3), n(1));
    // The fill-in forms end in "=" and carry no leading anchor, so any wording may come before the
    // quoted clause.
    if (is(u"梯形的上底是(\\d+)厘米，下底是(\\d+)厘米，高是(\\d+)厘米，那么梯形的面积=$"))
        return *kind = QStringLiteral("figure"), Q::of((n(1) + n(2)) * n(3), 2);
    if (is(u"三角形的底是(\\d+)厘米，高是(\\d+)厘米，那么三角形的面积=$")) return *kind = QStringLiteral("figure"), Q::of(n(1) * n(2), 2);
    if (is(u"边长是(\\d+)厘米的正方形的面积=$")) return *kind = QStringLiteral("figure"), Q::of(n(1) * n(1));
    if (is(u"棱长是(\\d+)厘米的正方体的体积=$")) return *kind = QStringLiteral("figure"), Q::of(n(1) * n(1) * n(1));
    if (is(u"长方体的长是(\\d+)厘米，宽是(\\d+)厘米，高是(\\d+)厘米，那么长方体的体积=$"))
        return *kind = QStringLiteral("figure"), Q::of(n(1) * n(2) * n(3));
    if (is(u"长方体的长是(\\d+)厘米，宽是(\\d+)厘米，高是(\\d+)厘米，那么长方体的表面积=$"))
        return *kind = QStringLiteral("figure"), Q::of(2 * (n(1) * n(2) + n(2) * n(3) + n(1) * n(3)));
    if (is(u"圆形的半径是(\\d+)厘米，那么圆形的周长=$")) return *kind = QStringLiteral("circle"), Q::of(2 * n(1)) * pi;
    if (is(u"圆形的半径是(\\d+)厘米，那么圆形的面积=$")) return *kind = QStringLiteral("circle"), Q::of(n(1) * n(1)) * pi;
    if (is(u"圆柱体的底面半径是(\\d+)厘米，高是(\\d+)厘米，那么圆柱体的体积=$"))
        return *kind = QStringLiteral("circle"), Q::of(n(1) * n(1) * n(2)) * pi;
    if (is(u"圆锥体的底面半径是(\\d+)厘米，高是(\\d+)厘米，那么圆锥体的体积=$"))
        return *kind = QStringLiteral("circle"), rounded(Q::of(n(1) * n(1) * n(2), 3) * pi, 2);
    // When nothing matches, kind is left as the caller passed it. The test then fails with "no
    // rule for this problem".
    return std::nullopt;
}

// An equation in x holds for the tag: both sides worked out with x put in.
bool equationHolds(const QString& before, const QString& tag)
{
    QString t = before;
    t.remove(QRegularExpression(QStringLiteral("\\s")));
    // Only text of the form "equation x=" is taken. The final "x=" is the prompt and is removed
    // next.
    if (!t.endsWith(QStringLiteral("x="))) return false;
    t.chop(2);
    const QStringList sides = t.split(u'=');
    // Exactly one "=" must remain, and an x must still appear in the equation itself.
    if (sides.size() != 2 || !t.contains(u'x')) return false;
    auto put = [&](QString side) {
        // A coefficient written against x gets an explicit multiplication. With tag 5, "3x+5"
        // becomes "3×(5)+5".
        side.replace(QRegularExpression(QStringLiteral("(\\d)x")), QStringLiteral("\\1×(") + tag + QStringLiteral(")"));
        // Any x left over becomes the bracketed tag, so a sign in front of x applies to the whole
        // value.
        side.replace(u'x', QStringLiteral("(") + tag + QStringLiteral(")"));
        return eval(side);
    };
    const auto l = put(sides[0]), r = put(sides[1]);
    // If either side fails to evaluate, the equation counts as not holding.
    return l && r && *l == *r;
}

// The word problems a paper can hold: each template line of the grade files as a pattern
// of its text, with the numbers drawn for x, y and l captured and the asked quantity z.
struct WordTemplate {
    // The pattern is anchored at both ends, so it matches only a whole problem text.
    QRegularExpression text;
    QStringList letters; // in the order of their captures
    QString z;           // the expression of z, or "qiuu": the remainder of x by y
};

// The templates are read as GBK from the four word-problem files of the folder. A file that cannot
// be read is skipped, which leaves fewer templates.
std::vector<WordTemplate> wordTemplates(const QString& folder)
{
    std::vector<WordTemplate> out;
    for (const char* name : {"一年级应用题.txt", "二年级应用题.txt", "三年级应用题.txt", "试卷应用题.txt"}) {
        const auto text = textfile::readGbk(folder + QStringLiteral("/") + QString::fromUtf8(name));
        if (!text) continue;
        for (QString line : textfile::splitCrLf(*text)) {
            // The papers' own stories open with the range of papers they fit.
            line.remove(QRegularExpression(QStringLiteral("^\\d+-\\d+ ")));
            // zAt is where the asked quantity's token starts. last is the final closing bracket,
            // which closes that token.
            const qsizetype zAt = line.indexOf(QStringLiteral("(z=")), last = line.lastIndexOf(u')');
            // A line with no z token, or with a bracket order out of place, is not a template.
            if (zAt < 0 || last < zAt) continue;
            WordTemplate t;
            // The expression is the text between "(z=" and the last bracket.
            t.z = line.mid(zAt + 3, last - zAt - 3);
            QString pattern = QStringLiteral("^");
            // Each drawn number appears in the template as "(letter=range)". On the page it is
            // replaced by a number, so each token becomes a capture.
            static const QRegularExpression token(QStringLiteral("\\(([xyl])=[^)]*\\)"));
            const QString head = line.left(zAt);
            qsizetype at = 0;
            for (auto it = token.globalMatch(head); it.hasNext();) {
                const auto m = it.next();
                // The literal text between tokens is escaped. Each capture takes a whole number or
                // a decimal.
                pattern += QRegularExpression::escape(head.mid(at, m.capturedStart() - at)) + QStringLiteral("(\\d+(?:\\.\\d+)?)");
                t.letters << m.captured(1);
                at = m.capturedEnd();
            }
            // On the page the z token reads as "多少". The text after the last bracket closes the
            // pattern.
            pattern += QRegularExpression::escape(head.mid(at)) + QStringLiteral("多少") + QRegularExpression::escape(line.mid(last + 1)) + u'$';
            t.text = QRegularExpression(pattern);
            out.push_back(t);
        }
    }
    return out;
}

// The answer of a word problem worked out from its template: nothing when no template fits.
std::optional<Q> wordAnswer(const std::vector<WordTemplate>& templates, const QString& problem)
{
    // The first template that fits wins, in the order the files and lines were read.
    for (const WordTemplate& t : templates) {
        const auto m = t.text.match(problem);
        if (!m.hasMatch()) continue;
        QMap<QString, QString> value;
        // Each letter maps to its captured number; a letter captured twice keeps its last value.
        for (int i = 0; i < t.letters.size(); ++i) value[t.letters[i]] = m.captured(i + 1);
        // The remainder form takes x modulo y as whole numbers.
        if (t.z == QStringLiteral("qiuu")) return Q::of(value[QStringLiteral("x")].toLongLong() % value[QStringLiteral("y")].toLongLong());
        QString e = t.z;
        // Every letter in the expression is replaced by its bracketed value, so a negative or
        // decimal value keeps its place in the order of operations.
        for (auto it = value.cbegin(); it != value.cend(); ++it) e.replace(it.key(), QStringLiteral("(") + it.value() + QStringLiteral(")"));
        // The program's * and / become the × and ÷ signs that eval reads.
        e.replace(u'*', QChar(0x00D7));
        e.replace(u'/', QChar(0x00F7));
        return eval(e);
    }
    return std::nullopt;
}

// Holds the field's name, the answer stored in its tag attribute, the plain text before and after
// it, and whether it is a drop-down.
struct Field {
    QString name, tag, before, after;
    bool choice = false;
};

// The paper's fields with the text of their problems, read from the page's HTML.
std::vector<Field> fieldsOf(const QString& html)
{
    std::vector<Field> out;
    // Each problem begins after its "第N题：" heading, and the text up to the next heading belongs to
    // it.
    static const QRegularExpression problem(QStringLiteral("第(\\d+)题："));
    // The name must come before the tag attribute inside the element, or the field is not found.
    static const QRegularExpression field(QStringLiteral("<(input|select)[^>]*name=\"(answer\\d+)\"[^>]*tag=\"([^\"]*)\"[^>]*>"));
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    // Turns a piece of HTML into plain text: spaces for &nbsp; and <br>, a Chinese comma for each
    // cell end, and no tags.
    auto text = [](QString h) {
        h.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
        h.replace(QStringLiteral("<br>"), QStringLiteral(" "));
        h.replace(QStringLiteral("</td>"), QStringLiteral("，"));
        h.remove(tags);
        // &amp; is decoded last, so an escaped "&amp;gt;" stays "&gt;" rather than turning into
        // ">".
        return h.replace(QStringLiteral("&gt;"), QStringLiteral(">")).replace(QStringLiteral("&lt;"), QStringLiteral("<")).replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    };
    // The last problem's chunk ends at the finish button, so the button's text is not read as part
    // of that problem.
    const qsizetype end = html.indexOf(QStringLiteral("name=\"finish\""));
    auto starts = problem.globalMatch(html);
    std::vector<qsizetype> at;
    while (starts.hasNext()) at.push_back(starts.next().capturedEnd());
    for (size_t k = 0; k < at.size(); ++k) {
        const qsizetype to = k + 1 < at.size() ? at[k + 1] : end;
        const QString chunk = html.mid(at[k], to - at[k]);
        const auto m = field.match(chunk);
        // A problem with no answer field, such as a heading, yields no Field.
        if (!m.hasMatch()) continue;
        QString tag = m.captured(3);
        // The tag's entities are decoded so that a comparison answer reads as > or <.
        tag.replace(QStringLiteral("&gt;"), QStringLiteral(">")).replace(QStringLiteral("&lt;"), QStringLiteral("<"));
        // What follows the field (a choice: its closing tag) up to the end of its line.
        const bool choice = m.captured(1) == QStringLiteral("select");
        // For a drop-down, the text after it starts past "</select>", which is nine characters, so
        // its options are not read as text.
        QString after = chunk.mid(choice ? chunk.indexOf(QStringLiteral("</select>")) + 9 : m.capturedEnd());
        // The text after the field is cut at the first double line break, which ends the problem's
        // line. When there is none, the whole rest of the chunk is kept.
        after = text(after.left(after.indexOf(QStringLiteral("<br><br>"))));
        // The text before the field is the chunk up to the field's start tag.
        out.push_back({m.captured(2), tag, text(chunk.left(m.capturedStart())), after, choice});
    }
    return out;
}

// The paper codes run from 2001 to 2023, each reached through the node key built by keyOf.
const long kFirstPaper = 2001, kLastPaper = 2023;

// A session on the tab 各年级试卷, logged in as the advanced user who may mark.
struct PaperSession : Session {
    PaperSession()
    {
        // The tab is chosen by its caption, and the click handler then fills the tree for that
        // tab.
        state->tabs.select(static_cast<int>(state->tabs.captions().indexOf(QStringLiteral("各年级试卷"))));
        state->onTabClicked();
        // Pending loads are processed so that the tree is ready before any test clicks a node.
        loader->processPending();
    }
};
// Builds a paper's node key: code 2001 gives "q2001".
QString keyOf(long code) { return QStringLiteral("q") + QString::number(code); }

} // namespace

// Each slot opens its own PaperSession, clicks paper nodes and reads the drawn fields back with
// fieldsOf.
class GradePapersTest : public QObject {
    Q_OBJECT
private slots:
    // Every paper, many draws: 20 to 40 fields answer1 … answerN, no name twice, every
    // tag the true answer of its problem.
    void tagsAreTrueAnswers()
    {
        PaperSession s;
        // The templates are read from the session's own folder. More than 60 of them shows that
        // the word-problem files were found.
        const std::vector<WordTemplate> templates = wordTemplates(s.dir.path());
        QVERIFY(templates.size() > 60);
        for (long code = kFirstPaper; code <= kLastPaper; ++code) {
            // Each click draws a new paper, so 25 draws of each of the 23 papers test many numbers
            // per rule.
            for (int draw = 0; draw < 25; ++draw) {
                s.click(keyOf(code));
                const QString html = s.doc()->body()->innerHTML();
                const std::vector<Field> fields = fieldsOf(html);
                const QString where = QStringLiteral("paper %1, draw %2").arg(code).arg(draw);
                // Equal points per problem must add up to 100 for a paper all right.
                QVERIFY2(fields.size() >= 20 && fields.size() <= 40 && 100 % fields.size() == 0,
                         qPrintable(where + QStringLiteral(": %1 fields").arg(fields.size())));
                // Each paper has exactly one finish button.
                QCOMPARE(static_cast<size_t>(s.doc()->all(QStringLiteral("finish")).size()), size_t{1});
                for (size_t i = 0; i < fields.size(); ++i) {
                    const Field& f = fields[i];
                    const QString what = where + QStringLiteral(", ") + f.name + QStringLiteral(": ") + f.before + QStringLiteral(" [") + f.tag
                                       + QStringLiteral("] ") + f.after;
                    // Fields are numbered from answer1 in page order, with no gap.
                    QVERIFY2(f.name == QStringLiteral("answer") + QString::number(i + 1), qPrintable(what));
                    // A name that appeared twice on the page would let one answer be read for two
                    // problems.
                    QVERIFY2(s.doc()->all(f.name).size() == 1, qPrintable(what));
                    // Judgements, choices, tables and the forms of the term's own units are worked
                    // out by grade_paper_terms_test; this reader keeps to the sums and units it knows.
                    static const QRegularExpression termForms(QStringLiteral(
                        "下表|统计图|大1的数|小1的数|可以分成|个十和|里面有|钟面|电子表|分针|……|月有|年的二月|全年有|24时|时是下午|从上午|写成以|时整|扩大到|缩小到|"
                        "组成的数|因数|倍数中|以内最大|公因数|公倍数|记作|气温|折|今年小麦|存入银行|月工资|棱长总和|^-?\\d+米\\d+厘米|^\\s*\\d+克 =|立方|升 =|毫升 =|"
                        "烙|沏茶|∠|个直角|小正方体|平移|个头|轮子|租了|次品|^\\s*1\\+3\\+5|^\\s*1/2\\+1/4|小棒|抽屉|至少|箱子|"
                        "从右边数|排队做操|数一数|按规律|三角尺|长方形有|正方形有|一个角有|剪去|同样的正方体|数字卡片|件上衣|握一次手|方格纸|个百是|相邻|两项都|两样都|倍是|^\\s*\\d+是\\d+的\\s*$|"
                        "正、副班长|球队|种饮料"));
                    // Drop-downs whose following text does not start with a number are not
                    // comparisons and are skipped, as are the forms matched by termForms.
                    if ((f.choice && !f.after.contains(QRegularExpression(QStringLiteral("^\\s*\\d")))) || termForms.match(f.before).hasMatch()) continue;
                    if (f.choice) {
                        // A comparison sets an expression before the drop-down against a number
                        // after it. The tag must be the sign that makes the statement true.
                        const auto l = eval(QString(f.before).remove(QRegularExpression(QStringLiteral("\\s"))));
                        const auto r = number(f.after.trimmed());
                        QVERIFY2(l && r, qPrintable(what));
                        const QString truth = *r < *l ? QStringLiteral(">") : *l < *r ? QStringLiteral("<") : QStringLiteral("=");
                        QVERIFY2(f.tag == truth, qPrintable(what));
                        continue;
                    }
                    // Any x in the problem marks it as an equation. It is checked by putting the
                    // tag back into the equation.
                    if (f.before.contains(u'x')) {
                        QVERIFY2(equationHolds(f.before, f.tag), qPrintable(what));
                        continue;
                    }
                    QString kind;
                    const auto truth = trueAnswer(f.before, f.after, &kind);
                    if (kind == QStringLiteral("word")) {
                        // The two characters "答：" are cut off because the template patterns end
                        // with the text after "多少".
                        const auto answer = wordAnswer(templates, f.before.trimmed().chopped(2).trimmed());
                        QVERIFY2(answer, qPrintable(what + QStringLiteral(" (no template fits)")));
                        // The tag is compared as a number, so a tag that does not read as a number
                        // fails here.
                        QVERIFY2(number(f.tag) == answer, qPrintable(what));
                        continue;
                    }
                    QVERIFY2(truth, qPrintable(what + QStringLiteral(" (no rule for this problem)")));
                    const auto tag = number(f.tag);
                    // On failure, the true answer is printed as numerator/denominator.
                    QVERIFY2(tag && *tag == *truth, qPrintable(what + QStringLiteral(" (%1/%2)").arg(truth->n).arg(truth->d)));
                    // A fraction is asked in lowest terms and a whole number without a denominator.
                    if (f.tag.contains(u'/')) QVERIFY2(f.tag == QStringLiteral("%1/%2").arg(tag->n).arg(tag->d) && tag->d != 1, qPrintable(what));
                }
            }
        }
    }

    // Each paper typed right scores 100 and keeps its record; one wrong field is marked
    // with its answer and costs the score.
    void markedRightAndWrong_data()
    {
        // Each row names a paper code and the title its history record must carry.
        QTest::addColumn<long>("code");
        QTest::addColumn<QString>("title");
        QTest::newRow("1年级") << 2002L << QStringLiteral("1年级1学期期末考试题");
        QTest::newRow("1年级 no carrying") << 2003L << QStringLiteral("1年级2学期期中考试题");
        QTest::newRow("2年级") << 2008L << QStringLiteral("2年级2学期期末考试题");
        QTest::newRow("3年级") << 2009L << QStringLiteral("3年级1学期期中考试题");
        QTest::newRow("4年级") << 2015L << QStringLiteral("4年级2学期期中考试题");
        QTest::newRow("5年级") << 2019L << QStringLiteral("5年级2学期期中考试题");
        QTest::newRow("6年级") << 2023L << QStringLiteral("6年级2学期期末考试题");
    }
    void markedRightAndWrong()
    {
        QFETCH(long, code);
        QFETCH(QString, title);
        // Each pass uses a fresh session, so exactly one record is expected in each.
        for (bool allRight : {true, false}) {
            PaperSession s;
            s.click(keyOf(code));
            const std::vector<Field> fields = fieldsOf(s.doc()->body()->innerHTML());
            QVERIFY(!fields.empty());
            // Every field gets its own tag, which the tagsAreTrueAnswers test shows to be the true
            // answer.
            for (const Field& f : fields) s.type(f.name, f.tag);
            // Appending a 0 spoils the first answer: tag 7 becomes 70.
            if (!allRight) s.type(QStringLiteral("answer1"), fields[0].tag + QStringLiteral("0"));
            s.press(QStringLiteral("answer1"));
            s.press(QStringLiteral("finish"));
            const QString text = s.text();
            // A wrong field is marked with its correct answer, which is the field's tag.
            const QString wrongMark = QStringLiteral("(×，正确答案：") + fields[0].tag + QStringLiteral(")");
            QCOMPARE(text.contains(wrongMark), !allRight);
            QCOMPARE(text.contains(QStringLiteral("你的得分是100分")), allRight);
            // Each right field is marked once with a tick, so the count is the field count less
            // the one wrong field.
            QCOMPARE(static_cast<int>(text.count(QStringLiteral("(√)"))), static_cast<int>(fields.size()) - (allRight ? 0 : 1));
            const QStringList records = QDir(s.dir.filePath(QStringLiteral("history"))).entryList(QDir::Files);
            QCOMPARE(records.size(), 1);
            // The record's file name holds the paper's title between the exam marker and "__".
            QVERIFY2(records[0].contains(QStringLiteral("__考试试卷__") + title + QStringLiteral("__")), qPrintable(records[0]));
        }
    }

    // First-grade papers keep to their numbers: to 10, to 20, to 100.
    void firstGradeRanges_data()
    {
        // largest bounds every number on a first-grade paper. carrying says whether sums and
        // differences may carry or borrow.
        QTest::addColumn<long>("code");
        QTest::addColumn<long>("largest");
        QTest::addColumn<bool>("carrying");
        QTest::newRow("1上期中") << 2001L << 10L << true;
        QTest::newRow("1上期末") << 2002L << 20L << true;
        QTest::newRow("1下期中") << 2003L << 100L << true;
    }
    void firstGradeRanges()
    {
        QFETCH(long, code);
        QFETCH(long, largest);
        QFETCH(bool, carrying);
        PaperSession s;
        // numbers finds every digit run in a field's text, and sum takes a two-number sum or
        // difference.
        static const QRegularExpression numbers(QStringLiteral("\\d+")), sum(QStringLiteral("^(\\d+)([+-])(\\d+)$"));
        for (int draw = 0; draw < 40; ++draw) {
            s.click(keyOf(code));
            for (const Field& f : fieldsOf(s.doc()->body()->innerHTML())) {
                const QString what = f.before + QStringLiteral(" [") + f.tag + QStringLiteral("] ") + f.after;
                // Every number before, in and after the field must lie within the paper's range,
                // the answer included.
                for (auto it = numbers.globalMatch(f.before + u' ' + f.tag + u' ' + f.after); it.hasNext();)
                    QVERIFY2(it.next().captured().toLong() <= largest, qPrintable(what));
                // Trailing spaces, equals signs and dashes are cut first, then all whitespace, so
                // "3 + 4 =" reads as "3+4".
                const auto m = sum.match(QString(f.before).remove(QRegularExpression(QStringLiteral("[\\s=-]+$"))).remove(QRegularExpression(QStringLiteral("\\s"))));
                // The digit check runs only for papers without carrying, and only on typed sums.
                if (carrying || !m.hasMatch() || f.choice) continue;
                // The check goes column by column. In an addition no column may reach 10, so 27+15
                // fails on 7+5. In a subtraction each digit of a must be at least the one below
                // it.
                for (long long a = m.captured(1).toLongLong(), b = m.captured(3).toLongLong(); a > 0 || b > 0; a /= 10, b /= 10)
                    QVERIFY2(m.captured(2) == QStringLiteral("+") ? a % 10 + b % 10 < 10 : a % 10 >= b % 10, qPrintable(what));
            }
        }
    }

    // Without the word-problem files a paper still holds 25 problems, so that all right scores 100.
    void missingWordProblemsAreMadeUp()
    {
        PaperSession s;
        // QFile::remove must succeed, so all four files have to exist before they are removed.
        for (const char* name : {"一年级应用题.txt", "二年级应用题.txt", "三年级应用题.txt", "试卷应用题.txt"})
            QVERIFY(QFile::remove(s.dir.filePath(QString::fromUtf8(name))));
        // The papers cover several grades.
        for (long code : {2001L, 2008L, 2012L}) {
            s.click(keyOf(code));
            const std::vector<Field> fields = fieldsOf(s.doc()->body()->innerHTML());
            // Twenty-five problems divide 100 evenly, so a paper answered fully right still scores
            // 100.
            QCOMPARE(fields.size(), size_t{25});
            // No word-problem heading appears once the files are gone.
            QVERIFY(!s.text().contains(QStringLiteral("解决问题")));
        }
    }

    // The option of problems per page does not change a paper.
    void problemCountOptionDoesNotApply()
    {
        PaperSession s;
        // A value well above a paper's field count would show at once if the option took effect.
        s.state->options.problemCount = 50;
        s.click(keyOf(2001));
        // The paper's field count stays within the 20 to 40 that papers always use.
        const size_t many = fieldsOf(s.doc()->body()->innerHTML()).size();
        QVERIFY(many >= 20 && many <= 40);
        // Drawing a paper leaves the option as it was set.
        QCOMPARE(s.state->options.problemCount, 50L);
    }
};

// Builds the test application that runs every private slot of GradePapersTest in turn.
QTEST_MAIN(GradePapersTest)
#include "grade_papers_test.moc"
