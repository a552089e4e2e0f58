// The tab 基础概念: glossary entry nodes added once per visit of the tab, the entry
// pages, the formula sheets in the main pane and the word lists in the second pane.
#include "shell/main_window_state.h"
#include "pages/exercise_kind.h"
#include "pages/node_tag.h"
#include "support/test_program.h"

#include <QFile>
#include <QtTest>

namespace {
constexpr int kConceptTab = 5;

void showConceptTab(TestProgram& p)
{
    p.state->tabs.select(kConceptTab);
    p.state->onTabClicked();
    p.loader->processPending();
}

// The body as the pane holds it after renderPage wrote this page text.
QString rendered(const MainWindowState& f, const QString& page)
{
    return dom::Document::parse(QStringLiteral("<font size=") + f.options.pageFontSize + QStringLiteral(">") + page + QStringLiteral("</font>"))
        ->body()->innerHTML();
}

QStringList childKeys(const TreeNode* n)
{
    QStringList keys;
    for (const TreeNode* c : n->children) keys.append(c->key);
    return keys;
}
} // namespace

class GlossaryPagesTest : public QObject {
    Q_OBJECT
    // One program for all cases: each case starts by showing the tab afresh.
    std::unique_ptr<TestProgram> program;

private slots:
    void initTestCase()
    {
        program = std::make_unique<TestProgram>();
        program->start();
    }
    void init() { showConceptTab(*program); }

    // The first click on a glossary adds one child per entry, in text order, and writes
    // the empty page; the node stays closed.
    void entryNodes_data()
    {
        QTest::addColumn<long>("code");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("terms");
        QTest::newRow("6002") << 6002L << QStringLiteral("整数")
            << QStringLiteral("自然数; 整数; 数字; 加法; 加数; 和; 减法; 被减数; 减数; 差; 乘法; 因数; 积; 除法; 被除数; 除数; 商; 计数单位; 十进制计数法; 数位; 有余数除法; 整数四则混合运算; 第一级运算; 第二级运算; 整除; 约数和倍数; 偶数; 奇数; 质数; 素数; 合数; 质因数; 分解质因数; 公约数; 最大公约数; 互质数; 公倍数; 最小公倍数; 单价数量总价; 速度时间路程; 加法交换律; 加法结合律; 乘法交换律; 乘法结合律; 乘法分配律; 三、四位数的加法法则; 乘数是一位数的乘法法则; 两个因数和积的变化规律; 除法中商不变的性质; 乘法各部分间的关系; 除法各部分间的关系; 乘法的验算方法; 除法的验算方法; 乘法的简便算法; 除法的简便算法; 解答应用题的步骤; 检验应用题; 多位数的写法; 加法各部分间的关系; 减法各部分间的关系; 加减法的简便运算; 有余数除法各部分间的关系; 同级运算的顺序; 不同级运算的运算顺序");
        QTest::newRow("6003") << 6003L << QStringLiteral("小数")
            << QStringLiteral("小数; 小数的计数单位; 小数加法; 小数减法; 小数乘整数; 一个数乘小数; 小数除法; 循环小数; 循环节; 纯循环小数; 混循环小数; 有限小数; 无限小数; 小数的性质; 小数加减法的计算法则; 小数乘法的计算法则; 除数是整数的小数除法法则; 除数是小数的小数除法法则; 小数的读法; 小数的写法; 小数性质的应用");
        QTest::newRow("6004") << 6004L << QStringLiteral("分数")
            << QStringLiteral("分数线; 分母; 分子; 分数单位; 真分数; 假分数; 繁分数; 带分数; 约分; 最简分数; 通分; 分数加法; 分数减法; 分数乘整数; 一个数乘分数; 倒数; 分数除法; 分数的基本性质; 同分母分数加减法的法则");
        QTest::newRow("6005") << 6005L << QStringLiteral("比例")
            << QStringLiteral("百分数; 利息; 本金; 利率; 利息的计算公式; 成数; 折扣; 比; 比号; 比的前项; 比的后项; 比值; 比例; 比例的项; 比例的外项; 比例的内项; 解比例; 比例尺; 成正比例的量; 成反比例的量; 比的基本性质; 比例的基本性质; 百分数写法; 百分数与小数互化; 百分数与分数互化; 整数比化简的方法; 小数比化简的方法; 分数比化简的方法");
        QTest::newRow("6006") << 6006L << QStringLiteral("几何")
            << QStringLiteral("线段; 线段的基本性质; 射线; 直线; 两点间的距离; 角; 角的顶点; 角的边; 角的内部; 平角; 周角; 直角; 锐角; 钝角; 角的平分线; 两条直线互相垂直; 三角形; 三角形的边; 三角形的角; 三角形的高; 不等边三角形; 等腰三角形; 等边三角形; 等腰三角形的腰; 等腰三角形的底边; 等腰三角形的顶角; 等腰三角形的底角; 锐角三角形; 直角三角形; 钝角三角形; 直角三角形的直角边和斜边; 等腰直角三角形; 三角形的稳定性; 三角形的面积; 四边形; 平行线; 平行四边形; 平行四边形的面积公式; 长方形; 菱形; 正方形; 梯形");
    }
    void entryNodes()
    {
        QFETCH(long, code);
        QFETCH(QString, text);
        QFETCH(QString, terms);
        const QStringList expected = terms.split(QStringLiteral("; "));
        TestProgram& p = *program;
        const QString key = QStringLiteral("q") + QString::number(code);
        TreeNode* node = p.state->tree.item(key);
        QVERIFY(node);
        QCOMPARE(node->text, text);
        QVERIFY(node->children.empty());
        p.click(key);
        QCOMPARE(p.body(), rendered(*p.state, QString()));
        QCOMPARE(int(node->children.size()), int(expected.size()));
        QVERIFY(!node->expanded);
        for (int i = 0; i < expected.size(); ++i) {
            const TreeNode* c = node->children[size_t(i)];
            const QString nnn = QStringLiteral("%1").arg(i + 1, 3, 10, QLatin1Char('0'));
            QCOMPARE(c->key, key + nnn);
            QCOMPARE(c->text, expected[i]);
            QCOMPARE(c->tag, QStringLiteral("{") + QString::number(code) + nnn);
            QCOMPARE(c->image, 3);
            QCOMPARE(c->selectedImage, 3);
        }
        // Every entry page shows its term and a definition.
        for (const QString& k : childKeys(node)) {
            p.click(k);
            const QString term = p.state->tree.item(k)->text;
            QVERIFY2(p.body().startsWith(QStringLiteral("<font size=\"3\"><h1>") + term + QStringLiteral("</h1><h1><br>")), qPrintable(k));
            QVERIFY2(p.state->mainPane.document()->body()->innerText().size() > term.size() + 4, qPrintable(k));
        }
    }

    // The telling entries, whole, and their pages.
    void entryPages_data()
    {
        QTest::addColumn<QString>("glossary");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("page");
        QTest::newRow("素数") << QStringLiteral("q6002") << QStringLiteral("q6002030")
                            << QStringLiteral("<h1>素数</h1><h1><br>&nbsp;&nbsp;&nbsp;&nbsp;素数就是质数。</h1>");
        QTest::newRow("乘法各部分间的关系") << QStringLiteral("q6002") << QStringLiteral("q6002050")
                                   << QStringLiteral("<h1>乘法各部分间的关系</h1><h1><br>&nbsp;&nbsp;&nbsp;&nbsp;因数×因数=积<br>一个因数=积÷另一个因数</h1>");
        QTest::newRow("分数线") << QStringLiteral("q6004") << QStringLiteral("q6004001")
                             << QStringLiteral("<h1>分数线</h1><h1><br>&nbsp;&nbsp;&nbsp;&nbsp;在分数里，中间的横线叫做分数线。</h1>");
    }
    void entryPages()
    {
        QFETCH(QString, glossary);
        QFETCH(QString, entry);
        QFETCH(QString, page);
        TestProgram& p = *program;
        p.click(glossary);
        p.click(entry);
        QCOMPARE(p.body(), rendered(*p.state, page));
        QVERIFY(p.state->exercise().open());
    }

    // Once per visit: a second click adds nothing; a tab switch clears the flags and the
    // tree, and the next click builds the children again.
    void oncePerVisit()
    {
        TestProgram& p = *program;
        p.click(QStringLiteral("q6002"));
        QVERIFY(p.state->texts.loaded.integerGlossary);
        QCOMPARE(p.state->texts.integerGlossary.size(), 65);
        QCOMPARE(p.state->texts.integerGlossary.last(), QString());
        const int count = p.state->tree.count();
        p.click(QStringLiteral("q6002030"));
        p.click(QStringLiteral("q6002"));
        QCOMPARE(p.state->tree.count(), count);
        QCOMPARE(p.body(), rendered(*p.state, QString()));
        QCOMPARE(p.state->tree.item(QStringLiteral("q6002064"))->text, QStringLiteral("不同级运算的运算顺序"));
        QVERIFY(!p.state->tree.item(QStringLiteral("q6002065")));

        p.state->tabs.select(4);
        p.state->onTabClicked();
        QVERIFY(!p.state->texts.loaded.integerGlossary);
        showConceptTab(p);
        QVERIFY(!p.state->tree.item(QStringLiteral("q6002001")));
        p.click(QStringLiteral("q6002"));
        QCOMPARE(int(p.state->tree.item(QStringLiteral("q6002"))->children.size()), 64);
    }

    // Malformed entries: a line without "]" or with "]" first adds no node but uses up its
    // number; a last line without CR LF still counts; a text beyond 999 lines stops there.
    void malformedText()
    {
        TestProgram& p = *program;
        p.state->texts.integerGlossaryText = QStringLiteral("[甲]一\r\n没有括号\r\n]开头\r\n[]空\r\n[乙]二<br>三");
        p.click(QStringLiteral("q6002"));
        QCOMPARE(childKeys(p.state->tree.item(QStringLiteral("q6002"))),
                 (QStringList{QStringLiteral("q6002001"), QStringLiteral("q6002004"), QStringLiteral("q6002005")}));
        QCOMPARE(p.state->tree.item(QStringLiteral("q6002004"))->text, QString());
        p.click(QStringLiteral("q6002005"));
        QCOMPARE(p.body(), rendered(*p.state, QStringLiteral("<h1>乙</h1><h1><br>&nbsp;&nbsp;&nbsp;&nbsp;二<br>三</h1>")));
        // Codes that name no entry of the array write the empty page.
        for (long code : {6002000L, 6002006L, 6002999L, 6007001L})
            QCOMPARE(exercise::DrawPage(*p.state, u'{', code, nullptr), QString());

        QStringList many;
        for (int i = 1; i <= 1200; ++i) many.append(QStringLiteral("[第%1条]").arg(i));
        p.state->texts.decimalGlossaryText = many.join(QStringLiteral("\r\n"));
        p.click(QStringLiteral("q6003"));
        QCOMPARE(int(p.state->tree.item(QStringLiteral("q6003"))->children.size()), 999);
        // Empty boxes take the program's own texts again on their next use.
        p.state->texts.integerGlossaryText.clear();
        p.state->texts.decimalGlossaryText.clear();
    }

    // Without the glossary node in the tree the entries have no place; nothing breaks.
    void glossaryNodeMissing()
    {
        TestProgram& p = *program;
        p.state->tabs.select(0);
        p.state->onTabClicked();
        QCOMPARE(exercise::DrawPage(*p.state, u'{', 6005, nullptr), QString());
        QVERIFY(p.state->texts.loaded.ratioGlossary);
        QCOMPARE(p.state->texts.ratioGlossary.size(), 29);
        QVERIFY(!p.state->tree.item(QStringLiteral("q6005001")));
    }

    // Formula sheets: a white cover with the sheet's picture, which lies beside the program.
    void formulaSheets_data()
    {
        QTest::addColumn<int>("n");
        for (int n = 1; n <= 5; ++n) QTest::addRow("%d", n) << n;
    }
    void formulaSheets()
    {
        QFETCH(int, n);
        TestProgram& p = *program;
        p.click(QStringLiteral("q60130") + QString::number(n));
        const QString picture = QStringLiteral("zimu\\gs-") + QString::number(n) + QStringLiteral(".gif");
        QCOMPARE(p.body(), rendered(*p.state,
                                    QStringLiteral("<div style='position:absolute; width:100%; height:100%; z-index: 1; left: 0px; top: 0px; background-color: #FFFFFF'><img src=")
                                        + picture + QStringLiteral(">")));
        QCOMPARE(p.state->zOrder.first(), ScreenPane::Main);
        QFile gif(p.state->programPath(picture));
        QVERIFY(gif.open(QIODevice::ReadOnly));
        const QByteArray bytes = gif.readAll();
        QVERIFY(bytes.startsWith("GIF89a") && bytes.endsWith(";") && bytes.size() > 1000);
    }

    // Every word-list node opens the same page in the second pane, in front; the main
    // pane gets the empty page. The group nodes write the empty page.
    void vocabulary_data()
    {
        QTest::addColumn<QString>("key");
        for (const char* k : {"q6008", "q6010", "q6014", "q6015", "q6011", "q6012", "q6017", "q6018", "q6019", "q6020", "q6021", "q6022"})
            QTest::newRow(k) << QString::fromLatin1(k);
    }
    void vocabulary()
    {
        QFETCH(QString, key);
        TestProgram& p = *program;
        p.click(key);
        QCOMPARE(p.state->zOrder.first(), ScreenPane::Side);
        QVERIFY(p.state->sidePane.locationUrl().endsWith(QStringLiteral("/zimu/danci.htm")));
        QVERIFY(p.state->sidePane.document()->body()->innerText().contains(QStringLiteral("小学英语单词表")));
        QCOMPARE(p.body(), rendered(*p.state, QString()));
        // The next node click brings the main pane back.
        p.click(QStringLiteral("q6013"));
        QCOMPARE(p.state->zOrder.first(), ScreenPane::Main);
        QCOMPARE(p.body(), rendered(*p.state, QString()));
        p.click(QStringLiteral("q6016"));
        QCOMPARE(p.body(), rendered(*p.state, QString()));
        QCOMPARE(p.state->zOrder.first(), ScreenPane::Main);
    }
};

QTEST_GUILESS_MAIN(GlossaryPagesTest)
#include "glossary_pages_test.moc"
