// The 繁分数 pages of the group 分数: the worked examples and the test paper. The pages
// are read back as a child sees them (fractions stacked in tables) and evaluated here
// with a separate rational parser, so every tag and every step is checked against
// the value the page shows.
#include "shell/main_window_state.h"
#include "pages/exercise_kind.h"
#include "pages/node_tag.h"
#include "pages/fraction_complex.h"
#include "support/test_program.h"

#include <QRegularExpression>
#include <QSet>
#include <QtTest>
#include <numeric>
#include <optional>

namespace {

// An exact rational; the denominator defaults to 1 so {} is zero.
struct Q {
    long long n = 0, d = 1;
};
// Moves the sign to the numerator and divides by the gcd: norm(6, -8) becomes -6/8 and then -3/4.
// gcd(0, 0) is 0, so 0/0 is left as it is and parse later rejects it.
Q norm(long long n, long long d)
{
    if (d < 0) n = -n, d = -d;
    const long long g = std::gcd(n, d);
    return g ? Q{n / g, d / g} : Q{n, d};
}
// Cross-multiplying compares values without reducing them: 1/2 and 2/4 give 1×4 == 2×2.
bool same(Q a, Q b) { return a.n * b.d == b.n * a.d; }

// expr := term (('+'|'-') term)*; term := factor (('×'|'÷'|'/') factor)*;
// factor := number ['(' expr ')'] | '(' expr ')'. A number right against a bracket
// is a mixed number: 2(1/4) is 2 + 1/4.
class Parser {
public:
    explicit Parser(QString s) : s_(std::move(s)) {}
    std::optional<Q> parse()
    {
        auto v = expr();
        // Succeeds only with no error flagged, the whole string consumed and a non-zero
        // denominator.
        return (ok_ && i_ == s_.size() && v.d != 0) ? std::optional<Q>(v) : std::nullopt;
    }

private:
    QChar peek() const { return i_ < s_.size() ? s_[i_] : QChar(); }
    Q expr()
    {
        Q v = term();
        while (peek() == u'+' || peek() == u'-') {
            const bool plus = s_[i_++] == u'+';
            const Q w = term();
            // a/b ± c/d = (ad ± cb)/bd, folded left to right so 1-2-3 is (1-2)-3.
            v = norm(v.n * w.d + (plus ? 1 : -1) * w.n * v.d, v.d * w.d);
        }
        return v;
    }
    Q term()
    {
        Q v = factor();
        while (peek() == u'×' || peek() == u'÷' || peek() == u'/') {
            // Both ÷ and / divide; only × multiplies.
            const bool times = s_[i_++] == u'×';
            const Q w = factor();
            // Dividing by zero sets the error flag, so parse returns nothing instead of a value.
            if (!times && w.n == 0) ok_ = false;
            v = times ? norm(v.n * w.n, v.d * w.d) : norm(v.n * w.d, v.d * w.n);
        }
        return v;
    }
    Q group()
    {
        // Called with i_ on an opening bracket; a missing closing bracket flags an error.
        ++i_;
        const Q v = expr();
        if (peek() != u')') ok_ = false;
        ++i_;
        return v;
    }
    Q factor()
    {
        if (peek() == u'(') return group();
        // Anything else, a minus sign or the end of the text included, is an error and yields
        // zero.
        if (!peek().isDigit()) {
            ok_ = false;
            return {};
        }
        long long n = 0;
        while (peek().isDigit()) n = n * 10 + s_[i_++].digitValue();
        if (peek() != u'(') return {n, 1};
        const Q f = group();
        // A number right before a bracket adds to it: 2(1/4) gives (2×4 + 1)/4 = 9/4.
        return norm(n * f.d + f.n, f.d);
    }
    QString s_;
    qsizetype i_ = 0;
    bool ok_ = true;
};

// Stacked fractions become ((top)/(bottom)); every other tag and all blanks go.
QString asExpression(QString html)
{
    // The three table patterns are applied before the generic tag pattern; removing tags first
    // would lose the table shape that marks top and bottom.
    static const QRegularExpression open(QStringLiteral("<table[^>]*>\\s*<tr>\\s*<td[^>]*>"));
    static const QRegularExpression middle(QStringLiteral("</td>\\s*</tr>\\s*<tr>\\s*<td[^>]*>"));
    static const QRegularExpression close(QStringLiteral("</td>\\s*</tr>\\s*</table>"));
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    html.replace(open, QStringLiteral("(("));
    html.replace(middle, QStringLiteral(")/("));
    html.replace(close, QStringLiteral("))"));
    html.replace(tag, QString());
    // Blanks and &nbsp; are stripped because the parser accepts no spaces.
    html.replace(QStringLiteral("&nbsp;"), QString());
    html.remove(QLatin1Char(' '));
    return html;
}

std::optional<Q> valueOf(const QString& html) { return Parser(asExpression(html)).parse(); }

// A whole number prints without a denominator; other values print as n/d, as given.
QString answerText(Q v) { return v.d == 1 ? QString::number(v.n) : QStringLiteral("%1/%2").arg(v.n).arg(v.d); }

// The exact tail every test paper must end with.
const QString kFinish = QStringLiteral(
    "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp; <input class=button name=finish type=button size=7 value=提交答案 tag=十><br><br>");

// Values handed out in order; the c of the draw once they run out.
DrawFn script(QList<long long> values)
{
    // Each DrawFn keeps its own copy of the values, and mutable lets takeFirst use them up one
    // call at a time.
    return [values](long long, long long c) mutable { return values.isEmpty() ? c : values.takeFirst(); };
}
} // namespace

class ComplexFractionPagesTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestProgram> program;

private slots:
    // One program serves every slot; paperInvariants reseeds its generator for each page.
    void initTestCase() { program = std::make_unique<TestProgram>(); }

    // The evaluator itself, on the shapes the pages use.
    void evaluator_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("value");
        // (3/4)/(9/10) = 30/36 = 5/6; 2(1/4) ÷ 3/8 = 9/4 × 8/3 = 6; 1 + 2×3 - 4÷2 = 5.
        QTest::newRow("fraction over fraction") << QStringLiteral("(((3)/(4))/((9)/(10)))") << QStringLiteral("5/6");
        QTest::newRow("mixed") << QStringLiteral("2((1)/(4))÷((3)/(8))") << QStringLiteral("6");
        QTest::newRow("order") << QStringLiteral("1+2×3-4÷2") << QStringLiteral("5");
    }
    void evaluator()
    {
        QFETCH(QString, text);
        QFETCH(QString, value);
        const auto v = Parser(text).parse();
        QVERIFY(v);
        QCOMPARE(answerText(*v), value);
    }

    // Over many seeds: ten problems numbered 1 to 10, fields answer1 to answer10, each
    // tag the shown problem's value in lowest terms, no problem twice, the finish button.
    void paperInvariants()
    {
        static const QRegularExpression row(QStringLiteral(
            "^第(\\d+)题：(.*) =  <input class=text  style='[^']*'  name=answer(\\d+) type=text size=7 tag=([0-9/]+)>$"));
        MainWindowState& f = *program->state;
        for (int seed = 1; seed <= 200; ++seed) {
            f.rnd.seed(seed);
            const QString page = exercise::DrawPage(f, u'{', 5027, nullptr);
            QVERIFY(page.endsWith(kFinish));
            // The first piece is the instruction and the next kComplexPaperSize pieces are the
            // problems; the finish tail follows them.
            QStringList rows = page.split(QStringLiteral("<br><br>"));
            QVERIFY(rows.first().startsWith(QStringLiteral("计算下面的繁分数。")));
            rows = rows.mid(1, kComplexPaperSize);
            QSet<QString> problems;
            for (int i = 0; i < rows.size(); ++i) {
                const QString where = QStringLiteral("seed %1 row %2").arg(seed).arg(i + 1);
                const auto m = row.match(rows[i]);
                QVERIFY2(m.hasMatch(), qPrintable(where + QStringLiteral(": ") + rows[i]));
                QVERIFY2(m.captured(1).toInt() == i + 1 && m.captured(3).toInt() == i + 1, qPrintable(where));
                const auto v = valueOf(m.captured(2));
                QVERIFY2(v && v->n > 0, qPrintable(where + QStringLiteral(": ") + asExpression(m.captured(2))));
                QCOMPARE(m.captured(4), answerText(*v));
                // Both parts of every answer stay below 100, and an answer of exactly 1 never
                // appears.
                QVERIFY2(v->n < 100 && v->d < 100 && !(v->n == 1 && v->d == 1), qPrintable(where));
                // Repeats are found by the exact problem HTML, so equal values in different shapes
                // are allowed.
                QVERIFY2(!problems.contains(m.captured(2)), qPrintable(where));
                problems.insert(m.captured(2));
            }
        }
    }

    // Fixed draws: the draw bounds, the rejections, the exact row of a simple problem.
    void fixedDraws_data()
    {
        QTest::addColumn<long>("i");
        QTest::addColumn<QList<long long>>("draws");
        QTest::addColumn<QString>("tag");
        using L = QList<long long>;
        // denominator, then numerator, for each fraction
        QTest::newRow("3/4 over 2/5") << 1L << L{4, 3, 5, 2} << QStringLiteral("15/8");
        QTest::newRow("2/4 shows as 1/2") << 1L << L{4, 2, 3, 1} << QStringLiteral("3/2");
        // 3/4 over 3/4 is drawn twice and rejected each time before 2/5 is drawn for the bottom.
        QTest::newRow("equal parts redrawn") << 1L << L{4, 3, 4, 3, 4, 3, 5, 2} << QStringLiteral("15/8");
        QTest::newRow("whole over fraction") << 3L << L{6, 7, 1} << QStringLiteral("42");
        QTest::newRow("fraction over whole") << 4L << L{3, 2, 3} << QStringLiteral("2/9");
        QTest::newRow("answer 1 redrawn") << 5L << L{2, 1, 3, 1, 6, 5, 2, 1, 3, 1, 3, 1} << QStringLiteral("5/2");
        QTest::newRow("sum needs two denominators") << 5L << L{3, 1, 3, 1, 4, 1, 2, 1, 3, 1, 5, 2} << QStringLiteral("25/12");
        QTest::newRow("difference must stay positive") << 6L << L{3, 1, 2, 1, 2, 1, 2, 1, 3, 1, 2, 1} << QStringLiteral("1/3");
        QTest::newRow("mixed over fraction") << 7L << L{2, 4, 1, 8, 3} << QStringLiteral("6");
    }
    void fixedDraws()
    {
        QFETCH(long, i);
        QFETCH(QList<long long>, draws);
        QFETCH(QString, tag);
        // The tag is checked twice: through the library's own ProblemValue and through this file's
        // parse of the problem HTML.
        const ComplexProblem p = DrawComplexProblem(i, script(draws), {});
        QCOMPARE(FractionAnswerText(ProblemValue(p)), tag);
        QCOMPARE(answerText(*valueOf(ComplexProblemHtml(p))), tag);
    }

    void exactRow()
    {
        const ComplexProblem p = DrawComplexProblem(1, script({4, 3, 5, 2}), {});
        const QString frac = QStringLiteral(
            "<table style='display:inline-table; vertical-align:middle; border-collapse:collapse; margin:0px 3px'>"
            "<tr><td style='border-bottom:%1px solid #000000; text-align:center; padding:0px 4px'>%2</td></tr>"
            "<tr><td style='text-align:center; padding:0px 4px'>%3</td></tr></table>");
        // The outer bar is 3px and the inner bars 2px, with 3/4 on top and 2/5 below.
        QCOMPARE(ComplexProblemHtml(p), frac.arg(3).arg(frac.arg(2).arg(3).arg(4), frac.arg(2).arg(2).arg(5)));
    }

    // A repeat is drawn again; a source that can give nothing else still ends the page.
    void repeatsAndStuckSource()
    {
        const ComplexProblem first = DrawComplexProblem(1, script({4, 3, 5, 2}), {});
        // With first already on the page, the same draws are rejected, and the later ones give 2/5
        // over 3/4 = 8/15.
        const ComplexProblem second = DrawComplexProblem(1, script({4, 3, 5, 2, 5, 2, 4, 3}), {first});
        QCOMPARE(FractionAnswerText(ProblemValue(second)), QStringLiteral("8/15"));
        for (long i = 1; i <= kComplexPaperSize; ++i) {
            // An empty script gives each draw its c, yet every shape still yields a finished
            // problem whose bottom is positive.
            const ComplexProblem p = DrawComplexProblem(i, script({}), {});
            QVERIFY(PartValue(p.bottom).num > 0);
        }
    }

    // Every worked step is an equal chain, the answer is the problem's value, and
    // nothing is hidden, so the page has no finish button.
    void workedExamples()
    {
        // Each match is one example from its heading up to the next <h3>;
        // DotMatchesEverythingOption lets a body span line breaks.
        static const QRegularExpression example(QStringLiteral("<h3>例(\\d+)</h3>((?:(?!<h3>).)*)"),
                                                QRegularExpression::DotMatchesEverythingOption);
        // Each step line is a label and a body split at the full-width colon.
        static const QRegularExpression line(QStringLiteral("<div style='margin:8px 0px 8px 24px'>([^：<]+)：(.*?)</div>"));
        const QString page = exercise::DrawPage(*program->state, u'{', 5026, nullptr);
        QVERIFY(page.startsWith(QStringLiteral("<h1>繁分数例题</h1>")));
        QVERIFY(!page.contains(QStringLiteral("name=finish")));
        int examples = 0;
        for (auto it = example.globalMatch(page); it.hasNext();) {
            const auto e = it.next();
            QCOMPARE(e.captured(1).toInt(), ++examples);
            std::optional<Q> problem, answer;
            bool solved = false;
            for (auto lt = line.globalMatch(e.captured(2)); lt.hasNext();) {
                const auto l = lt.next();
                const QString label = l.captured(1), body = l.captured(2);
                const QString where = QStringLiteral("例%1 %2").arg(examples).arg(label);
                if (label == u"计算") problem = valueOf(body);
                // The answer line is stripped of its words so that only the value is parsed.
                if (label == u"答") answer = valueOf(QString(body).remove(QStringLiteral("结果是")).remove(QStringLiteral("。")));
                if (!body.contains(QStringLiteral(" = "))) continue;
                std::optional<Q> first;
                for (const QString& side : body.split(QStringLiteral(" = "))) {
                    // Sides with no digit, such as the word for the original expression, are
                    // skipped.
                    if (!side.contains(QRegularExpression(QStringLiteral("\\d")))) continue; // "原式"
                    const auto v = valueOf(side);
                    QVERIFY2(v, qPrintable(where + QStringLiteral(": ") + asExpression(side)));
                    if (!first) first = v;
                    // Every side must equal the first numeric side of its line, so each line is an
                    // equal chain.
                    QVERIFY2(same(*first, *v), qPrintable(where + QStringLiteral(": ") + asExpression(side)));
                }
                if (label == u"解") {
                    solved = true;
                    // The solution line must start from the problem's own value.
                    QVERIFY(problem && same(*first, *problem));
                }
            }
            QVERIFY(problem && answer && solved);
            QVERIFY2(same(*problem, *answer), qPrintable(QStringLiteral("例%1").arg(examples)));
        }
        // The page must hold exactly five examples, numbered 1 to 5.
        QCOMPARE(examples, 5);
    }
};

QTEST_GUILESS_MAIN(ComplexFractionPagesTest)
#include "complex_fraction_pages_test.moc"
