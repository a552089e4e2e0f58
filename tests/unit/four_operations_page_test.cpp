// Every four-operation leaf of the tabs 加减乘除 and 小数计算, clicked as a child would,
// in every layout and problem count: the page's shape, its count, no repeated problem,
// and every tag equal to the true answer written as a child types it.
#include "support/test_program.h"

#include <QRegularExpression>
#include <QSet>
#include <QtTest>

namespace {
using Dec = __int128;
constexpr int kScaleDigits = 8; // enough for the product of two four-place operands
const Dec kScale = 100000000;

QString decText(Dec v)
{
    const bool negative = v < 0;
    if (negative) v = -v;
    QString whole = QString::number(static_cast<qulonglong>(v / kScale));
    QString frac = QStringLiteral("%1").arg(static_cast<qulonglong>(v % kScale), kScaleDigits, 10, QLatin1Char('0'));
    while (frac.endsWith(QLatin1Char('0'))) frac.chop(1);
    QString s = frac.isEmpty() ? whole : whole + QLatin1Char('.') + frac;
    return negative && s != QLatin1String("0") ? QLatin1Char('-') + s : s;
}

// The number a page shows, exactly; fails on any text a child would not type that way.
Dec dec(const QString& s)
{
    const bool negative = s.startsWith(QLatin1Char('-'));
    const QString body = negative ? s.mid(1) : s;
    const QString whole = body.section(QLatin1Char('.'), 0, 0);
    const QString frac = body.section(QLatin1Char('.'), 1);
    Dec v = static_cast<Dec>(whole.toLongLong()) * kScale
          + static_cast<Dec>(frac.leftJustified(kScaleDigits, QLatin1Char('0')).toLongLong());
    if (negative) v = -v;
    if (decText(v) != s) QTest::qFail(qPrintable(QStringLiteral("not a plain number: ") + s), __FILE__, __LINE__);
    return v;
}

int places(const QString& s) { return s.contains(QLatin1Char('.')) ? static_cast<int>(s.section(QLatin1Char('.'), 1).size()) : 0; }

const QString kField = QStringLiteral(R"re( <input class="text" style="height:21;font-size:12pt" name="%1(\d+)" type="text" size="7" tag="([^"]*)">)re");
const QRegularExpression kPlain(QStringLiteral(R"re(第(\d+)题：(-?[\d.]+)([-+×÷])([\d.]+)=)re") + kField.arg(QStringLiteral("answer"))
                                + QStringLiteral("<br><br>"));
const QRegularExpression kVertical(QStringLiteral(R"re(第(\d+)题：<br>&nbsp;((?:&nbsp;)*)(\d+)<br>&nbsp;((?:&nbsp;)*)([-+])(\d+)<br>---------<br>)re")
                                   + kField.arg(QStringLiteral("answer")) + QStringLiteral("<br><br>"));
const QRegularExpression kInequality(QStringLiteral(R"re(第(\d+)题：(\d+)([-+]))re") + kField.arg(QStringLiteral("Qanswer"))
                                     + QStringLiteral(R"re( (&lt;|&gt;) (\d+)<input name="answer(\d+)" type="hidden" size="7" tag="([^"]*)"><br><br>)re"));
const QString kFinish = QStringLiteral(
    "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp; <input class=\"button\" name=\"finish\" type=\"button\" "
    "size=\"7\" value=\"提交答案\" tag=\"十\"><br><br>");
const QString kHint = QStringLiteral("提示：按tab键光标移动到下一个文本框。<br><br>");

struct Leaf {
    QString key, tag;
};

std::vector<Leaf> fourOperationLeaves(const TreeView& tree)
{
    std::vector<Leaf> leaves;
    for (const char* root : {"q1", "q2", "q3", "q4"})
        for (const TreeNode* n : tree.item(QString::fromLatin1(root))->children) leaves.push_back({n->key, n->tag});
    return leaves;
}

long expectedCount(const QString& tag, long asked)
{
    static const QSet<QString> capped{QStringLiteral("+10"), QStringLiteral("+181"), QStringLiteral("-10"), QStringLiteral("-281")};
    return asked == 50 && capped.contains(tag) ? 20 : asked;
}

enum class Shape { Plain, Vertical, Inequality };

// Checks one page; returns its problem texts (for the repeat check).
void checkPage(const QString& body, const QString& tag, Shape shape, long count, int maxPlaces)
{
    const QChar family = tag[0];
    const QString head = QStringLiteral("<font size=\"3\">") + (family == QLatin1Char('+') ? kHint : QString());
    QVERIFY2(body.startsWith(head), qPrintable(tag));
    QVERIFY2(body.endsWith(kFinish + QStringLiteral("</font>")), qPrintable(tag));
    const QString lines = body.mid(head.size(), body.size() - head.size() - kFinish.size() - 7);
    const QRegularExpression& re = shape == Shape::Vertical ? kVertical : shape == Shape::Inequality ? kInequality : kPlain;

    QSet<QString> problems;
    qsizetype at = 0;
    long i = 0;
    for (auto it = re.globalMatch(lines); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        ++i;
        const QString where = tag + QStringLiteral(" problem ") + QString::number(i) + QStringLiteral(": ") + m.captured(0);
        QVERIFY2(m.capturedStart() == at, qPrintable(where)); // nothing between the lines
        at = m.capturedEnd();
        QCOMPARE(m.captured(1).toLong(), i);
        if (shape == Shape::Plain) {
            const QString l = m.captured(2), r = m.captured(4), t = m.captured(6);
            QCOMPARE(m.captured(3), QString(family));
            QCOMPARE(m.captured(5).toLong(), i);
            const Dec L = dec(l), R = dec(r), T = dec(t);
            if (family == QLatin1Char('+')) QVERIFY2(T == L + R, qPrintable(where));
            else if (family == QLatin1Char('-')) QVERIFY2(T == L - R, qPrintable(where));
            else if (family == QChar(0x00D7)) QVERIFY2(T * kScale == L * R, qPrintable(where));
            else QVERIFY2(T * R == L * kScale, qPrintable(where));
            // Operands carry at most the chosen places; only a product has more.
            const bool product = family == QChar(0x00D7);
            const bool dividend = family == QChar(0x00F7);
            QVERIFY2(places(l) <= (dividend ? 2 * maxPlaces : maxPlaces), qPrintable(where));
            QVERIFY2(places(r) <= maxPlaces, qPrintable(where));
            QVERIFY2(places(t) <= (product ? 2 * maxPlaces : maxPlaces), qPrintable(where));
            problems.insert(l + family + r);
        } else if (shape == Shape::Vertical) {
            const QString upper = m.captured(3), lower = m.captured(6);
            QCOMPARE(m.captured(5), QString(family));
            // Both operand lines are equally wide.
            QCOMPARE(m.captured(2).size() / 6 + upper.size(), m.captured(4).size() / 6 + 1 + lower.size());
            const long long T = upper.toLongLong(), U = lower.toLongLong();
            QCOMPARE(m.captured(8), QString::number(family == QLatin1Char('+') ? T + U : T - U));
            problems.insert(upper + family + lower);
        } else {
            const long long known = m.captured(2).toLongLong(), right = m.captured(7).toLongLong();
            const long long largest = m.captured(5).toLongLong();
            QCOMPARE(m.captured(3), QString(family));
            QCOMPARE(m.captured(6), family == QLatin1Char('+') ? QStringLiteral("&lt;") : QStringLiteral("&gt;"));
            QCOMPARE(m.captured(8).toLong(), i);
            QCOMPARE(m.captured(9), m.captured(5));
            // The largest whole number that keeps the inequality true.
            if (family == QLatin1Char('+')) QVERIFY2(known + largest < right && known + largest + 1 >= right, qPrintable(where));
            else QVERIFY2(known - largest > right && known - largest - 1 <= right, qPrintable(where));
            QVERIFY2(largest >= 0, qPrintable(where));
            problems.insert(m.captured(2) + family + m.captured(7));
        }
    }
    QVERIFY2(at == lines.size(), qPrintable(tag + QStringLiteral(": unparsed ") + lines.mid(at, 200)));
    QCOMPARE(i, count);
    QCOMPARE(problems.size(), count); // no problem twice on a page
}
} // namespace

class FourOperationsPageTest : public QObject {
    Q_OBJECT
private slots:
    void integerTab_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("count");
        for (const char* b : {"w6", "w7", "w8"})
            for (int n : {10, 20, 50}) QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(b)).arg(n))) << QString::fromLatin1(b) << n;
    }
    void integerTab()
    {
        QFETCH(QString, button);
        QFETCH(int, count);
        TestProgram p;
        p.start();
        MainWindowState& f = *p.state;
        f.onToolbarButton(button);
        f.options.problemCount = count;
        const auto leaves = fourOperationLeaves(f.tree);
        QCOMPARE(leaves.size(), size_t(57));
        for (std::uint64_t seed : {1u, 2u, 3u}) {
            f.rnd.seed(seed);
            for (const Leaf& leaf : leaves) {
                p.click(leaf.key);
                const bool addSub = leaf.tag[0] == QLatin1Char('+') || leaf.tag[0] == QLatin1Char('-');
                const Shape shape = !addSub ? Shape::Plain
                                  : button == QLatin1String("w7") ? Shape::Vertical
                                  : button == QLatin1String("w8") ? Shape::Inequality : Shape::Plain;
                const long n = expectedCount(leaf.tag, count);
                checkPage(p.body(), leaf.tag, shape, n, 0);
                if (QTest::currentTestFailed()) return;
                QCOMPARE(f.session.drawnPage.count, n);
                QCOMPARE(f.session.drawnPage.vertical, shape == Shape::Vertical);
                QCOMPARE(f.session.drawnPage.inequality, shape == Shape::Inequality);
                if (!addSub) QCOMPARE(f.statusBar.panel(2), QString::number(n));
            }
        }
    }

    void decimalTab_data()
    {
        QTest::addColumn<int>("places");
        QTest::addColumn<int>("count");
        for (int places = 1; places <= 4; ++places)
            for (int n : {10, 50}) QTest::addRow("%d places, %d", places, n) << places << n;
    }
    void decimalTab()
    {
        QFETCH(int, places);
        QFETCH(int, count);
        TestProgram p;
        p.start();
        MainWindowState& f = *p.state;
        f.tabs.select(static_cast<int>(TabCaptions().indexOf(QStringLiteral("小数计算"))));
        f.onTabClicked();
        p.loader->processPending();
        // The layout buttons do not apply to decimal pages.
        f.onToolbarButton(QStringLiteral("w8"));
        f.options.decimalPlaces = places;
        f.options.problemCount = count;
        for (std::uint64_t seed : {1u, 2u, 3u}) {
            f.rnd.seed(seed);
            for (const Leaf& leaf : fourOperationLeaves(f.tree)) {
                p.click(leaf.key);
                const long n = expectedCount(leaf.tag, count);
                checkPage(p.body(), leaf.tag, Shape::Plain, n, places);
                if (QTest::currentTestFailed()) return;
                QCOMPARE(f.session.drawnPage.count, n);
                QVERIFY(!f.session.drawnPage.inequality && !f.session.drawnPage.vertical);
            }
        }
    }

    void samePageTwiceIsDrawnAfresh()
    {
        TestProgram p;
        p.start();
        p.click(QStringLiteral("q13"));
        const QString first = p.body();
        p.click(QStringLiteral("q13"));
        QVERIFY(first != p.body());
    }
};

QTEST_GUILESS_MAIN(FourOperationsPageTest)
#include "four_operations_page_test.moc"
