// Pages of bracketed expressions: ten problems, operands in range, forms by problem
// number, tags equal to the value worked out here with exact fractions.
#include "pages/expression_page.h"
#include "pages/exercise_kind.h"
#include "pages/node_tag.h"
#include "support/test_program.h"
#include "topics/topics.h"

#include <QRegularExpression>
#include <QtTest>
#include <numeric>

namespace {

// An exact fraction, enough for the page's expressions.
struct Ratio {
    long long num = 0, den = 1;
    Ratio(long long n = 0, long long d = 1) : num(n), den(d)
    {
        if (den < 0) num = -num, den = -den;
        const long long g = std::gcd(num < 0 ? -num : num, den);
        if (g > 1) num /= g, den /= g;
    }
};
Ratio operator+(Ratio a, Ratio b) { return {a.num * b.den + b.num * a.den, a.den * b.den}; }
Ratio operator-(Ratio a, Ratio b) { return {a.num * b.den - b.num * a.den, a.den * b.den}; }
Ratio operator*(Ratio a, Ratio b) { return {a.num * b.num, a.den * b.den}; }
Ratio operator/(Ratio a, Ratio b) { return {a.num * b.den, a.den * b.num}; }

// Evaluates a shown text (digits, + - × ÷, brackets) with the usual precedence.
class Shown {
public:
    explicit Shown(const QString& s) : s_(s) {}
    bool value(Ratio& out)
    {
        out = sum();
        return ok_ && pos_ == s_.size();
    }

private:
    Ratio sum()
    {
        Ratio v = product();
        while (pos_ < s_.size() && (s_[pos_] == u'+' || s_[pos_] == u'-')) {
            const QChar op = s_[pos_++];
            const Ratio r = product();
            v = op == u'+' ? v + r : v - r;
        }
        return v;
    }
    Ratio product()
    {
        Ratio v = atom();
        while (pos_ < s_.size() && (s_[pos_] == u'×' || s_[pos_] == u'÷')) {
            const QChar op = s_[pos_++];
            const Ratio r = atom();
            if (op == u'÷' && r.num == 0) ok_ = false;
            v = op == u'×' ? v * r : (ok_ ? v / r : v);
        }
        return v;
    }
    Ratio atom()
    {
        if (pos_ < s_.size() && s_[pos_] == u'(') {
            ++pos_;
            const Ratio v = sum();
            if (pos_ >= s_.size() || s_[pos_] != u')') ok_ = false;
            ++pos_;
            return v;
        }
        const qsizetype start = pos_;
        while (pos_ < s_.size() && s_[pos_].isDigit()) ++pos_;
        if (pos_ == start) ok_ = false;
        return Ratio(s_.mid(start, pos_ - start).toLongLong());
    }
    QString s_;
    qsizetype pos_ = 0;
    bool ok_ = true;
};

// Two places, halves up, zeros kept as the page asks: computed on the fraction itself.
QString twoPlaces(Ratio v)
{
    const long long hundredths = (200 * v.num + v.den) / (2 * v.den);
    return QString::number(hundredths / 100) + QLatin1Char('.') + QStringLiteral("%1").arg(hundredths % 100, 2, 10, QLatin1Char('0'));
}

QList<long long> numbers(const QString& shown)
{
    QList<long long> out;
    static const QRegularExpression re(QStringLiteral("\\d+"));
    for (auto it = re.globalMatch(shown); it.hasNext();) out << it.next().captured().toLongLong();
    return out;
}

const QString kFinish = QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp; <input class=button name=finish type=button size=7 value=提交答案 tag=十><br><br>");

} // namespace

class ExpressionPagesTest : public QObject {
    Q_OBJECT
private slots:
    void pages_data()
    {
        QTest::addColumn<long>("code");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::addColumn<bool>("quotient");
        QTest::addColumn<bool>("decimal");
        QTest::newRow("9002 product easy") << 9002L << 2 << 21 << false << false;
        QTest::newRow("9003 product middle") << 9003L << 20 << 69 << false << false;
        QTest::newRow("9005 quotient easy") << 9005L << 2 << 21 << true << false;
        QTest::newRow("9006 quotient middle") << 9006L << 20 << 69 << true << false;
        QTest::newRow("9008 decimal easy") << 9008L << 2 << 21 << true << true;
        QTest::newRow("9009 decimal middle") << 9009L << 20 << 69 << true << true;
        QTest::newRow("9024 product easiest") << 9024L << 2 << 9 << false << false;
        QTest::newRow("9004 product hard") << 9004L << 50 << 149 << false << false;
        QTest::newRow("9025 quotient easiest") << 9025L << 2 << 9 << true << false;
        QTest::newRow("9007 quotient hard") << 9007L << 50 << 149 << true << false;
        QTest::newRow("9026 decimal easiest") << 9026L << 2 << 9 << true << true;
        QTest::newRow("9001 decimal hard") << 9001L << 50 << 149 << true << true;
    }
    void pages()
    {
        QFETCH(long, code);
        QFETCH(int, low);
        QFETCH(int, high);
        QFETCH(bool, quotient);
        QFETCH(bool, decimal);
        QueuedUi ui;
        QTemporaryDir dir;
        MainWindowState f(dir.path(), ui, std::make_unique<SettingsStore>(dir.filePath(QStringLiteral("s.ini"))));
        f.options.problemCount = 50; // never read: always ten problems
        static const QRegularExpression line(QStringLiteral(
            "第(\\d+)题：([^=<]+)=  <input class=text  style='height:21;font-size:12pt'  name=answer(\\d+) type=text size=7 tag=([0-9.]+)><br><br>"));
        const QString hint = QStringLiteral("请保留2位小数，第3位四舍五入到2位。<br><br>");
        for (int seed = 1; seed <= 60; ++seed) {
            f.rnd.seed(seed);
            const QString page = ExpressionPage(f, code);
            QCOMPARE(page.startsWith(hint), decimal);
            QVERIFY(page.endsWith(kFinish));
            QString rebuilt = decimal ? hint : QString();
            QString placed;
            int i = 0;
            for (auto it = line.globalMatch(page); it.hasNext();) {
                const auto m = it.next();
                rebuilt += m.captured();
                ++i;
                QCOMPARE(m.captured(1).toInt(), i);
                QCOMPARE(m.captured(3).toInt(), i);
                const QString shown = m.captured(2);
                QVERIFY2(!shown.contains(u'*') && !shown.contains(u'/'), qPrintable(shown));
                QCOMPARE(shown.contains(u'÷'), quotient);
                Ratio v;
                QVERIFY2(Shown(shown).value(v), qPrintable(shown));
                QVERIFY2(v.num >= 0, qPrintable(shown));
                const QString tag = m.captured(4);
                if (decimal) {
                    QCOMPARE(tag, twoPlaces(v));
                } else {
                    QCOMPARE(v.den, 1LL);
                    QCOMPARE(tag, QString::number(v.num));
                }
                // The operands: problems 5 and 6 of the quotient forms show a + b·c first.
                const QList<long long> ops = numbers(shown);
                QCOMPARE(ops.size(), 4);
                const int row = (i - 1) / 2;
                for (int k = (quotient && row == 2) ? 1 : 0; k < 4; ++k)
                    QVERIFY2(ops[k] >= low && ops[k] <= high, qPrintable(shown));
                if (quotient && row == 2) QVERIFY(ops[0] - ops[1] * ops[2] >= low && ops[0] - ops[1] * ops[2] <= high);
                if (row == (quotient ? 0 : 2)) QVERIFY2(ops[0] > ops[1] && ops[2] > ops[3], qPrintable(shown));
                if (quotient && row == 1) QVERIFY(ops[2] > ops[3]);
                if (!quotient && row == 3) QVERIFY(ops[2] >= ops[3]);
                if (quotient) {
                    QVERIFY2(!placed.contains(shown), qPrintable(shown));
                    placed += shown;
                }
            }
            QCOMPARE(i, 10);
            QCOMPARE(rebuilt + kFinish, page);
        }
    }

    // The forms by problem number, and the answers that can be zero on the product pages.
    void productForms()
    {
        QueuedUi ui;
        QTemporaryDir dir;
        MainWindowState f(dir.path(), ui, std::make_unique<SettingsStore>(dir.filePath(QStringLiteral("s.ini"))));
        static const QRegularExpression shape(QStringLiteral(
            "第1题：\\d+×\\d+-\\d+×\\d+= .*第3题：\\d+×\\d+\\+\\d+×\\d+= .*第5题：\\(\\d+-\\d+\\)×\\(\\d+-\\d+\\)= .*"
            "第7题：\\(\\d+\\+\\d+\\)×\\(\\d+-\\d+\\)= .*第9题：\\(\\d+\\+\\d+\\)×\\(\\d+\\+\\d+\\)= "));
        bool zero = false;
        for (int seed = 1; seed <= 300; ++seed) {
            f.rnd.seed(seed);
            const QString page = ExpressionPage(f, 9002);
            QVERIFY(shape.match(page).hasMatch());
            zero = zero || page.contains(QStringLiteral("tag=0>"));
        }
        QVERIFY(zero);
    }

    void twoPlaceAnswers_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 3.0 << "3.00";
        QTest::newRow("ten") << 10.0 << "10.00";
        QTest::newRow("one trailing zero") << 2.5 << "2.50";
        QTest::newRow("third") << 1.0 / 3.0 << "0.33";
        QTest::newRow("eighth rounds up") << 1.0 / 8.0 << "0.13";
        QTest::newRow("seven eighths") << 7.0 / 8.0 << "0.88";
        QTest::newRow("two thirds") << 2.0 / 3.0 << "0.67";
        QTest::newRow("half a hundredth") << 23.0 / 40.0 << "0.58";
        QTest::newRow("half a hundredth up") << 1.0 / 200.0 << "0.01";
        QTest::newRow("rounds to nothing") << 1.0 / 400.0 << "0.00";
        QTest::newRow("no minus on nothing") << -1.0 / 400.0 << "0.00";
    }
    void twoPlaceAnswers()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(TwoPlaceAnswer(value), text);
    }

    void otherCodesHaveNoPage()
    {
        QueuedUi ui;
        QTemporaryDir dir;
        MainWindowState f(dir.path(), ui, std::make_unique<SettingsStore>(dir.filePath(QStringLiteral("s.ini"))));
        for (long code : {9000L, 9010L, 9019L, 9020L, 9023L, 9027L, 900L})
            QCOMPARE(ExpressionPage(f, code), QString());
    }

    // Through the tree: the chains are exactly the generator's page, the expressions come
    // wrapped in the font of the pane, and neither block disturbs the other.
    void clicksOnTheTab()
    {
        TestProgram p;
        p.start();
        p.state->tabs.select(7);
        p.state->onTabClicked();
        p.loader->processPending();
        for (const char* key : {"q9010", "q9016", "q9023"}) {
            p.state->rnd.seed(5);
            p.click(QString::fromLatin1(key));
            const QString shown = p.body();
            p.state->rnd.seed(5);
            const QString expected = FourNumberChainsPage(*p.state, QString::fromLatin1(key).mid(1).toLong());
            QVERIFY(!expected.isEmpty());
            p.state->renderPage(expected);
            QCOMPARE(shown, p.body());
        }
        p.click(QStringLiteral("q9005"));
        QVERIFY(p.body().startsWith(QStringLiteral("<font size=\"3\">第1题：(")));
        QCOMPARE(p.state->mainPane.document()->all(QStringLiteral("answer10")).size(), std::size_t(1));
        QVERIFY(p.state->mainPane.document()->all(QStringLiteral("answer11")).empty());
        p.click(QStringLiteral("q9019"));
        QVERIFY(p.state->exercise().open());
    }
};

QTEST_GUILESS_MAIN(ExpressionPagesTest)
#include "expression_pages_test.moc"
