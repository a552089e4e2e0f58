// The fraction pages of the tab 分数和比例: rows from the template in texts.fractionRowTemplate, the draws
// and their rejection rules, answers reduced to lowest terms, and the kinds that have
// fewer denominator pairs than rows.
#include "shell/main_window_state.h"
#include "pages/exercise_kind.h"
#include "pages/node_tag.h"
#include "pages/builtin_texts/fraction_row_template.h"
#include "pages/fraction_kinds.h"
#include "support/test_program.h"

#include <QRegularExpression>
#include <QSet>
#include <QtTest>
#include <numeric>

namespace {
// The page says first that the results must be reduced.
const QString kSimplestNote = QStringLiteral("结果要化成最简分数<br><br>");
const QString kFinish = QStringLiteral(
    "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp; <input class=button name=finish type=button size=7 value=提交答案 tag=十><br><br>");

struct Row {
    long number = 0, a1 = 0, a2 = 0, a3 = 0, a4 = 0, p = 0, q = 0;
    QString sign;
    bool namesMatch = false;
};

// The rows of a page as a child sees them: number, fractions, sign and the two tags.
QList<Row> parseRows(const QString& page)
{
    // The page splits into one part per row, and each pattern below pulls one piece from that
    // part; a missing match captures an empty string, which reads as 0.
    static const QRegularExpression number(QStringLiteral("<p align='center'>第(\\d+)题： </td>"));
    static const QRegularExpression cell(QStringLiteral("<p align='center'>(\\d+)</td>"));
    static const QRegularExpression sign(QStringLiteral("<p align='center'>([-+×÷])</td>"));
    static const QRegularExpression up(QStringLiteral("<input name='answerup(\\d+)' tag='(\\d+)' size='3'"));
    static const QRegularExpression down(QStringLiteral("<input name='answerdown(\\d+)' tag='(\\d+)' size='3'"));
    static const QRegularExpression spacer(QStringLiteral("id='fenshupl(\\d+)'"));
    QList<Row> rows;
    // Each row ends with this separator, so the last part holds only the finish button. Any text
    // before the first row, such as the note that results must be reduced, stays inside the first
    // part.
    QStringList parts = page.split(QStringLiteral("</table>\r\n<br><br>"));
    // With zero rows the split yields one part, and removing it leaves an empty list.
    parts.removeLast(); // the finish button
    for (const QString& part : parts) {
        Row r;
        r.number = number.match(part).captured(1).toLong();
        QList<long> cells;
        for (auto it = cell.globalMatch(part); it.hasNext();) cells.append(it.next().captured(1).toLong());
        // Returning an empty list makes the caller's row-count check fail, rather than reading a
        // half-parsed row.
        if (cells.size() != 4) return {};
        // The cells come in page order, both numerators first and then both denominators, so the
        // second cell is a3 and not a2.
        r.a1 = cells[0];
        r.a3 = cells[1];
        r.a2 = cells[2];
        r.a4 = cells[3];
        r.sign = sign.match(part).captured(1);
        const auto u = up.match(part), d = down.match(part), s = spacer.match(part);
        r.p = u.captured(2).toLong();
        r.q = d.captured(2).toLong();
        // All three suffixes must equal the row number; a suffix that is missing reads as 0 and
        // fails for every row from 1 up.
        r.namesMatch = u.captured(1).toLong() == r.number && d.captured(1).toLong() == r.number && s.captured(1).toLong() == r.number;
        rows.append(r);
    }
    return rows;
}

// The true value of the row, in lowest terms.
std::pair<long, long> trueValue(const Row& r)
{
    // An unknown sign leaves 0/1, and gcd(0, 1) = 1 returns it unchanged. Example: 1/3 + 1/4 gives
    // P = 1·4 + 1·3 = 7 and Q = 12, with gcd 1, so 7/12. For 1/3 ÷ 1/6, P = 6 and Q = 3, with gcd
    // 3, so 2/1.
    long P = 0, Q = 1;
    if (r.sign == u"+") { P = r.a1 * r.a4 + r.a3 * r.a2; Q = r.a2 * r.a4; }
    if (r.sign == u"-") { P = r.a1 * r.a4 - r.a3 * r.a2; Q = r.a2 * r.a4; }
    if (r.sign == u"×") { P = r.a1 * r.a3; Q = r.a2 * r.a4; }
    if (r.sign == u"÷") { P = r.a1 * r.a4; Q = r.a2 * r.a3; }
    const long g = std::gcd(P, Q);
    return {P / g, Q / g};
}

// Values handed out in order, and the (k, c) of every draw asked for.
struct Script {
    QList<long long> values;
    QList<QPair<long long, long long>> asked;
    // Each draw is recorded as (k, c). The draws checked below show that a draw covers c..c+k-1:
    // easy denominators use (8, 2), which gives 2..9.
    DrawFn fn()
    {
        return [this](long long k, long long c) {
            asked.append({k, c});
            // When the scripted values run out, the lowest value c is returned, so an attempt
            // never blocks on an empty script.
            return values.isEmpty() ? c : values.takeFirst();
        };
    }
};
} // namespace

// Every slot shares one program state, so a slot that changes problemCount or the template sets it
// back before it ends.
class FractionPagesTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestProgram> program;

private slots:
    void initTestCase() { program = std::make_unique<TestProgram>(); }

    // Every kind, over many seeds: 20 rows numbered 1..20, values in the kind's ranges,
    // the rejection rules kept, no denominator pair twice, tags = the reduced true value.
    void invariants_data()
    {
        QTest::addColumn<long>("code");
        QTest::addColumn<QString>("sign");
        QTest::addColumn<bool>("unit");
        QTest::addColumn<long>("low");
        QTest::addColumn<long>("high");
        const QString signs[] = {QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("+"), QStringLiteral("-"),
                                 QStringLiteral("×"), QStringLiteral("÷"), QStringLiteral("×"), QStringLiteral("÷")};
        // These are the denominator ranges for the three levels: 2..9, 9..26 and 25..104.
        const long lows[] = {2, 9, 25}, highs[] = {9, 26, 104};
        for (long code = 5002; code <= 5025; ++code) {
            // The kinds run in blocks of three levels per operation. Example: 5017 gives 15, which
            // is run 5 (÷, unit) at level 0 (2..9). 5019 gives run 5 at level 2.
            const long run = (code - 5002) / 3, level = (code - 5002) % 3;
            // Runs 0, 1, 4 and 5 have numerators fixed at 1; the other four runs draw numerators
            // too.
            QTest::addRow("%ld", code) << code << signs[run] << (run == 0 || run == 1 || run == 4 || run == 5) << lows[level] << highs[level];
        }
    }
    void invariants()
    {
        QFETCH(long, code);
        QFETCH(QString, sign);
        QFETCH(bool, unit);
        QFETCH(long, low);
        QFETCH(long, high);
        MainWindowState& f = *program->state;
        f.options.problemCount = 20;
        for (int seed = 1; seed <= 30; ++seed) {
            // Seeding before each page makes a failure reproducible from the seed named in the
            // message.
            f.rnd.seed(seed);
            const QString page = exercise::DrawPage(f, u'{', code, nullptr);
            QVERIFY(page.endsWith(QStringLiteral("</table>\r\n<br><br>") + kFinish));
            // None of the template's placeholder words may survive on a finished page.
            QVERIFY(!page.contains(QStringLiteral("答案up")) && !page.contains(QStringLiteral("答案down")) && !page.contains(QStringLiteral("运算符")) && !page.contains(QStringLiteral("第几题")));
            const QList<Row> rows = parseRows(page);
            QCOMPARE(rows.size(), 20);
            QSet<QPair<long, long>> pairs;
            for (int i = 0; i < rows.size(); ++i) {
                const Row& r = rows[i];
                const QString where = QStringLiteral("seed %1 row %2: %3/%4 %5 %6/%7").arg(seed).arg(i + 1).arg(r.a1).arg(r.a2).arg(r.sign).arg(r.a3).arg(r.a4);
                QVERIFY2(r.number == i + 1 && r.namesMatch, qPrintable(where));
                QCOMPARE(r.sign, sign);
                QVERIFY2(r.a2 >= low && r.a2 <= high && r.a4 >= low && r.a4 <= high, qPrintable(where));
                if (unit) QVERIFY2(r.a1 == 1 && r.a3 == 1, qPrintable(where));
                else QVERIFY2(r.a1 >= 2 && r.a1 < r.a2 && r.a3 >= 2 && r.a3 < r.a4, qPrintable(where));
                // Subtraction must give a positive result, so the first fraction is strictly
                // larger.
                if (sign == u"-") QVERIFY2(r.a1 * r.a4 > r.a3 * r.a2, qPrintable(where));
                // Unit division with equal denominators would always give 1/1, so that case is
                // excluded.
                if (sign == u"÷" && unit) QVERIFY2(r.a2 != r.a4, qPrintable(where));
                // The pair is ordered: (3, 4) and (4, 3) count as different pairs, which
                // fixedDraws also shows.
                QVERIFY2(!pairs.contains({r.a2, r.a4}), qPrintable(where));
                pairs.insert({r.a2, r.a4});
                const auto [p, q] = trueValue(r);
                QVERIFY2(r.p == p && r.q == q, qPrintable(where + QStringLiteral(" tags %1/%2").arg(r.p).arg(r.q)));
            }
        }
    }

    // One attempt with fixed draws: draw order and bounds, rejections, reduced results.
    void fixedDraws_data()
    {
        QTest::addColumn<long>("code");
        QTest::addColumn<QList<long long>>("draws");
        QTest::addColumn<QString>("used");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<long>("p");
        QTest::addColumn<long>("q");
        using L = QList<long long>;
        QTest::newRow("1/3+1/4") << 5002L << L{3, 4} << QString() << true << 7L << 12L;
        QTest::newRow("1/2+1/2 gives 1/1") << 5002L << L{2, 2} << QString() << true << 1L << 1L;
        // The used list holds earlier pairs. "|34|" blocks a2 = 3 with a4 = 4, but not the
        // reversed 4, 3.
        QTest::newRow("pair used") << 5002L << L{3, 4} << QStringLiteral("|56||34|") << false << 0L << 0L;
        QTest::newRow("reversed pair free") << 5002L << L{4, 3} << QStringLiteral("|34|") << true << 7L << 12L;
        // For unit minus, 1/a2 > 1/a4 needs a2 < a4, so a draw of 4 then 3 is rejected.
        QTest::newRow("unit minus needs a2<a4") << 5005L << L{4, 3} << QString() << false << 0L << 0L;
        QTest::newRow("unit minus equal") << 5005L << L{3, 3} << QString() << false << 0L << 0L;
        QTest::newRow("1/3-1/6") << 5005L << L{3, 6} << QString() << true << 1L << 6L;
        // Draws come in the order a2, a1, a4, a3, so this case is 2/3 - 2/3. A zero difference is
        // rejected.
        QTest::newRow("2/3-2/3 rejected") << 5011L << L{3, 2, 3, 2} << QString() << false << 0L << 0L;
        QTest::newRow("2/3-2/4") << 5011L << L{3, 2, 4, 2} << QString() << true << 1L << 6L;
        QTest::newRow("unit divide equal") << 5017L << L{5, 5} << QString() << false << 0L << 0L;
        QTest::newRow("1/3÷1/6 = 2/1") << 5017L << L{3, 6} << QString() << true << 2L << 1L;
        QTest::newRow("2/3÷4/6 = 1/1") << 5023L << L{3, 2, 6, 4} << QString() << true << 1L << 1L;
        // With a2 = 2 the numerator range 2..d-1 is empty, and a scripted 2 equal to its
        // denominator is rejected.
        QTest::newRow("numerator = denominator 2") << 5020L << L{2, 2, 5, 3} << QString() << false << 0L << 0L;
        QTest::newRow("3/4×2/5") << 5020L << L{4, 3, 5, 2} << QString() << true << 3L << 10L;
        QTest::newRow("2/9÷3/9 general equal pair allowed") << 5023L << L{9, 2, 9, 3} << QString() << true << 2L << 3L;
    }
    void fixedDraws()
    {
        QFETCH(long, code);
        QFETCH(QList<long long>, draws);
        QFETCH(QString, used);
        QFETCH(bool, accepted);
        QFETCH(long, p);
        QFETCH(long, q);
        Script s{draws, {}};
        const auto pr = DrawFractionAttempt(*FractionKindOf(code), s.fn(), used);
        QCOMPARE(pr.has_value(), accepted);
        // Rejected attempts still consume all of their values, so rejection happens only after
        // every draw.
        QCOMPARE(s.values.size(), 0); // every value of the attempt drawn, none more
        if (accepted) {
            QCOMPARE(pr->p, p);
            QCOMPARE(pr->q, q);
        }
    }

    // Denominators first by difficulty, a numerator after its own denominator as Int(r * (d - 2)) + 2.
    void drawBounds()
    {
        Script easy{{5, 3, 7, 4}, {}};
        QVERIFY(DrawFractionAttempt(*FractionKindOf(5008), easy.fn(), QString()));
        // Example for 5008: a2 = 5 is drawn from (8, 2). Its numerator is then drawn from (5-2, 2)
        // = (3, 2), and a4 = 7 gives (5, 2).
        QCOMPARE(easy.asked, (QList<QPair<long long, long long>>{{8, 2}, {3, 2}, {8, 2}, {5, 2}}));
        Script medium{{9, 20}, {}};
        QVERIFY(DrawFractionAttempt(*FractionKindOf(5015), medium.fn(), QString()));
        // Unit kinds draw only the two denominators, both from the medium range 9..26.
        QCOMPARE(medium.asked, (QList<QPair<long long, long long>>{{18, 9}, {18, 9}}));
        Script hard{{25, 104}, {}};
        QVERIFY(DrawFractionAttempt(*FractionKindOf(5019), hard.fn(), QString()));
        QCOMPARE(hard.asked, (QList<QPair<long long, long long>>{{80, 25}, {80, 25}}));
        // Only codes 5002..5025 have a fraction kind.
        QVERIFY(!FractionKindOf(5001) && !FractionKindOf(5026));
    }

    // The row of the worked example: every placeholder replaced, the rest of the template kept.
    void exampleRow()
    {
        // The expected tags 7 and 12 are 1/3 + 1/4 in lowest terms.
        FractionProblem pr{1, 3, 1, 4, 0, 1};
        SolveFraction(pr, FractionOp::Add);
        const QString row = FractionRow(FractionRowSource(), 1, pr, FractionOp::Add);
        QString expected = FractionRowSource();
        // The placeholders are matched together with their surrounding brackets or quotes, so a
        // short name such as a1 cannot hit text elsewhere in the template.
        expected.replace(QStringLiteral("第几题："), QStringLiteral("第1题："))
            .replace(QStringLiteral(">a1<"), QStringLiteral(">1<"))
            .replace(QStringLiteral(">运算符<"), QStringLiteral(">+<"))
            .replace(QStringLiteral(">a3<"), QStringLiteral(">1<"))
            .replace(QStringLiteral(">a2<"), QStringLiteral(">3<"))
            .replace(QStringLiteral(">a4<"), QStringLiteral(">4<"))
            .replace(QStringLiteral("'answerup' tag='答案up'"), QStringLiteral("'answerup1' tag='7'"))
            .replace(QStringLiteral("'answerdown' tag='答案down'"), QStringLiteral("'answerdown1' tag='12'"))
            .replace(QStringLiteral("'fenshupl'"), QStringLiteral("'fenshupl1'"));
        QCOMPARE(row, expected);
    }

    // texts.fractionRowTemplate: 32 lines ended by CR LF, every placeholder once, the runs of blanks kept.
    void rowTemplate()
    {
        const QString t = FractionRowSource();
        QVERIFY(t.endsWith(QStringLiteral("</table>\r\n")));
        const QStringList lines = t.split(QStringLiteral("\r\n"));
        // 32 lines, each ended by CR LF, split into 33 parts, and the last part is empty.
        QCOMPARE(lines.size(), 33);
        // Every line feed must be part of a CR LF; a bare LF would make the counts differ.
        QCOMPARE(t.count(u'\n'), t.count(QStringLiteral("\r\n")));
        // A count of one also means that no placeholder occurs inside any other text of the
        // template.
        for (const char* ph : {"第几题：", "a1", "运算符", "a3", "答案up", "fenshupl", "a2", "a4", "答案down", "answerup", "answerdown"})
            QVERIFY2(t.count(QString::fromUtf8(ph)) == 1, ph);
        QCOMPARE(lines[0], QString());
        QCOMPARE(lines[5], QStringLiteral("\t\t<p align='center'>第几题： </td>"));
        QCOMPARE(lines[6], QStringLiteral("\t\t<td width='24'     height='23' style='border-bottom-style: solid; border-bottom-width: 3px' bordercolor='#000000'>"));
        QCOMPARE(lines[18], QStringLiteral("                <td rowspan='2'>"));
        QCOMPARE(lines[26], QStringLiteral("\t\t<td width='41'  align =center   >"));
        QCOMPARE(lines[31], QStringLiteral("</table>"));
    }

    // At 50 rows a kind with fewer denominator pairs stops at its last pair.
    void fewerPairsThanRows_data()
    {
        QTest::addColumn<long>("code");
        QTest::addColumn<int>("rows");
        // Unit minus in 2..9 needs a2 < a4, which gives C(8, 2) = 28 pairs, so only 28 of the 50
        // rows can be drawn.
        QTest::newRow("5005") << 5005L << 28;
        QTest::newRow("5011") << 5011L << 48;
        QTest::newRow("5008") << 5008L << 49;
        QTest::newRow("5020") << 5020L << 49;
        QTest::newRow("5023") << 5023L << 49;
        QTest::newRow("5017") << 5017L << 50;
        QTest::newRow("5002") << 5002L << 50;
    }
    void fewerPairsThanRows()
    {
        QFETCH(long, code);
        QFETCH(int, rows);
        MainWindowState& f = *program->state;
        f.options.problemCount = 50;
        f.rnd.seed(7);
        const QList<Row> parsed = parseRows(exercise::DrawPage(f, u'{', code, nullptr));
        QCOMPARE(parsed.size(), rows);
        // The numbering has no gaps, so the last row's number equals the row count.
        QCOMPARE(parsed.last().number, long(rows));
        // This puts back the count that later slots on the shared program expect.
        f.options.problemCount = 10;
    }

    // A template without placeholders still gives a page of the right length and the button.
    void strangeTemplate()
    {
        MainWindowState& f = *program->state;
        const QString keep = f.texts.fractionRowTemplate;
        // A template with no placeholders is copied unchanged into each row.
        f.texts.fractionRowTemplate = QStringLiteral("x");
        f.options.problemCount = 3;
        // Each row is followed by <br><br>, and the note that results must be reduced always comes
        // first.
        QCOMPARE(exercise::DrawPage(f, u'{', 5004, nullptr), kSimplestNote + QStringLiteral("x<br><br>x<br><br>x<br><br>") + kFinish);
        f.texts.fractionRowTemplate = keep;
        // With zero rows, the page holds only the note and the finish button.
        f.options.problemCount = 0;
        QCOMPARE(exercise::DrawPage(f, u'{', 5004, nullptr), kSimplestNote + kFinish);
        f.options.problemCount = 10;
    }

    // The node click: the page in the pane, one field pair per row, tags as attributes.
    void clickOnTab()
    {
        // A fresh program is used here, so the shared state changed by other slots does not affect
        // the click.
        TestProgram p;
        p.start();
        p.state->tabs.select(4);
        p.state->onTabClicked();
        p.loader->processPending();
        QCOMPARE(p.state->selectedTabCaption(), QStringLiteral("分数和比例"));
        // The seed is set after the tab loads and just before the click that draws the page.
        p.state->rnd.seed(3);
        p.click(QStringLiteral("q5019"));
        QVERIFY(p.body().startsWith(QStringLiteral("<font size=\"3\">")));
        dom::Document* doc = p.state->mainPane.document();
        QCOMPARE(doc->all(QStringLiteral("finish")).size(), 1);
        for (int i = 1; i <= 10; ++i) {
            dom::Node* up = doc->first(QStringLiteral("answerup") + QString::number(i));
            dom::Node* down = doc->first(QStringLiteral("answerdown") + QString::number(i));
            QVERIFY(up && down);
            QVERIFY(!up->attribute(QStringLiteral("tag")).isEmpty() && !down->attribute(QStringLiteral("tag")).isEmpty());
        }
        // With the default ten rows, no eleventh pair of fields exists.
        QVERIFY(!doc->first(QStringLiteral("answerup11")));
        QVERIFY(p.state->exercise().open());
        // The freshly loaded program's template must equal the built-in source.
        QCOMPARE(p.state->texts.fractionRowTemplate, FractionRowSource());
    }
};

QTEST_GUILESS_MAIN(FractionPagesTest)
#include "fraction_pages_test.moc"
