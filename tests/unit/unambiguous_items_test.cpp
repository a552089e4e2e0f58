// Drawn items a teacher could read two ways: a remainder story that divides evenly, a
// clock time that could be morning or evening, a rounded answer shown without the
// places the page asks for.
#include "fixtures/topics2/topics_window.h"
#include "pages/expression_page.h"
#include "pages/fraction_decimal_drill.h"
#include "pages/word_problem_template.h"
#include "topics/topics.h"

#include <QDir>
#include <QFile>
#include <QtTest>

namespace {

QStringList remainderLines(const QString& file)
{
    QFile f(QDir(QStringLiteral(TAVORIN_DATA_DIR)).filePath(file));
    if (!f.open(QIODevice::ReadOnly)) return {};
    QStringList out;
    for (const QString& line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n')))
        if (line.contains(QStringLiteral("qiuu"))) out << line.trimmed();
    return out;
}

QString pageOf(const PageContext& ctx, long code)
{
    if (code >= 7727702 && code <= 7727704) return AveragesPage(ctx, code);
    if (code >= 7697601 && code <= 7697603) return FractionToDecimalDrill(ctx, code);
    if (code >= 5725700 && code <= 5725799) return FigureMeasuresPage(ctx, code);
    return ExpressionPage(ctx, code);
}

} // namespace

class UnambiguousItemsTest : public QObject {
    Q_OBJECT
private slots:
    // "尽量多装几盘，最后还剩多少个？" has an answer only when something is left.
    void remainderStoriesLeaveSomething_data()
    {
        QTest::addColumn<QString>("line");
        // Half of these draws divide evenly.
        QTest::newRow("often even") << QStringLiteral("有(x=12_16)个桃，每(y=2_3)个一盘，最后还剩(z=qiuu)个?");
        for (const QString& file : {QStringLiteral("二年级应用题.txt"), QStringLiteral("三年级应用题.txt"), QStringLiteral("试卷应用题.txt")}) {
            const QStringList lines = remainderLines(file);
            QVERIFY2(!lines.isEmpty() || file.startsWith(u'试'), qPrintable(file));
            for (const QString& l : lines) QTest::newRow(qPrintable(file + u' ' + l.left(12))) << l;
        }
    }
    void remainderStoriesLeaveSomething()
    {
        QFETCH(QString, line);
        RandomSource rnd;
        for (int seed = 1; seed <= 400; ++seed) {
            rnd.seed(seed);
            const auto p = FillWordProblem(line, rnd);
            QVERIFY2(p, qPrintable(line));
            QVERIFY2(p->answer.toInt() > 0, qPrintable(p->text + u' ' + p->answer));
        }
    }

    // Hours above 12 are the 24-hour clock's; the page says so before its first problem,
    // so 5点 is read as early morning and not as five in the evening.
    void clockIntervalsSayWhichClock()
    {
        static const QRegularExpression time(QStringLiteral("(\\d+)点(\\d+)分"));
        for (long code : {7797701L, 7797702L, 7797703L}) {
            for (std::uint64_t seed = 1; seed <= 100; ++seed) {
                TopicsWindow t(QStringLiteral(TAVORIN_PROGRAM_DIR), seed);
                const QString page = ClockIntervalsPage(t.f, code);
                const qsizetype first = page.indexOf(QStringLiteral("第1题："));
                QVERIFY(first > 0);
                QVERIFY2(page.left(first).contains(QStringLiteral("24时计时法")), qPrintable(page.left(first)));
                int times = 0;
                for (auto it = time.globalMatch(page, first); it.hasNext(); ++times) {
                    const auto m = it.next();
                    QVERIFY2(m.captured(1).toInt() <= 23 && m.captured(2).toInt() <= 59, qPrintable(m.captured(0)));
                }
                QCOMPARE(times, 2 * static_cast<int>(t.f.options.problemCount));
            }
        }
    }

    // The answer a wrong field shows is its tag: it carries the places the page asks for.
    void shownAnswersCarryTheStatedPlaces_data()
    {
        QTest::addColumn<long>("code");
        QTest::addColumn<int>("places");
        for (long c : {7727702L, 7727703L, 7727704L}) QTest::addRow("averages %ld", c) << c << 2;
        for (long c : {7697601L, 7697602L, 7697603L}) QTest::addRow("fractions %ld", c) << c << 3;
        for (long c : {9026L, 9008L, 9009L, 9001L}) QTest::addRow("expressions %ld", c) << c << 2;
        for (long c : {5725708L, 5725720L, 5725712L}) QTest::addRow("figures %ld", c) << c << 2;
    }
    void shownAnswersCarryTheStatedPlaces()
    {
        QFETCH(long, code);
        QFETCH(int, places);
        static const QRegularExpression tag(QStringLiteral("name=answer\\d+ [^>]*tag=([^ >]+)>"));
        const QRegularExpression form(QStringLiteral("^-?\\d+\\.\\d{%1}$").arg(places));
        for (std::uint64_t seed = 1; seed <= 60; ++seed) {
            TopicsWindow t(QStringLiteral(TAVORIN_PROGRAM_DIR), seed);
            const QString page = pageOf(t.f, code);
            QVERIFY(page.contains(places == 3 ? QStringLiteral("保留三位小数") : QStringLiteral("保留2位小数")));
            int fields = 0;
            for (auto it = tag.globalMatch(page); it.hasNext(); ++fields) {
                const QString shown = it.next().captured(1);
                QVERIFY2(form.match(shown).hasMatch(), qPrintable(QStringLiteral("%1 seed %2: %3").arg(code).arg(seed).arg(shown)));
            }
            QVERIFY(fields >= 10);
        }
    }
};

QTEST_APPLESS_MAIN(UnambiguousItemsTest)
#include "unambiguous_items_test.moc"
