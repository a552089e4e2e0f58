// The tree of the tab 小数计算, node for node, and its likeness to the tab 加减乘除.
#include "support/test_program.h"

#include <QtTest>

namespace {
// Key, text and tag of every node in display order; roots unindented.
const char16_t* const kExpected[] = {
    u"q1 小数加法 +0",
    u"  q11 10以内加法 +10", u"  q17 20以内加法 +20", u"  q12 50以内加法 +50", u"  q13 100以内加法 +100",
    u"  q14 500以内加法 +500", u"  q15 1000以内加法 +1000", u"  q16 5000以内加法 +5000",
    u"  q181 一位数加一位数 +181", u"  q182 两位数加一位数容易 +182", u"  q183 两位数加一位数较难 +183",
    u"  q184 两位数加两位数容易 +184", u"  q185 两位数加两位数较难 +185", u"  q186 三位数加两位数 +186",
    u"  q187 三位数加三位数 +187", u"  q188 四位数加四位数 +188",
    u"q2 小数减法 -0",
    u"  q21 10以内减法 -10", u"  q27 20以内减法 -20", u"  q22 50以内减法 -50", u"  q23 100以内减法 -100",
    u"  q24 500以内减法 -500", u"  q25 1000以内减法 -1000", u"  q26 5000以内减法 -5000",
    u"  q281 一位数减一位数 -281", u"  q282 两位数减一位数容易 -282", u"  q283 两位数减一位数较难 -283",
    u"  q284 两位数减两位数容易 -284", u"  q285 两位数减两位数较难 -285", u"  q286 三位数减两位数 -286",
    u"  q287 三位数减三位数 -287", u"  q288 四位数减四位数 -288",
    u"q3 小数乘法 ×0",
    u"  q31 一位数乘法 ×81", u"  q32 100内两位数乘一位数 ×100", u"  q38 250内两位数乘一位数 ×250",
    u"  q39 250内两位数乘两位数 ×251", u"  q33 500内两位数乘一位数 ×500", u"  q37 500内两位数乘两位数 ×501",
    u"  q34 1000以内两位数乘一位数 ×1000", u"  q21185 1000以内两位数乘两位数 ×1001",
    u"  q35 5000以内两位数乘两位数 ×5000", u"  q21186 5000以内三位数乘一位数 ×5001",
    u"  q21187 5000以内三位数乘两位数 ×5002", u"  q36 10000以内两位数乘两位数 ×10000",
    u"  q21188 10000以内三位数乘两位数 ×10001", u"  q21189 10000以上三位数乘两位数 ×10002",
    u"  q21198 10000以上三位数乘三位数 ×10003",
    u"q4 小数除法 ÷0",
    u"  q21140 直用乘法口诀除法 ÷10000", u"  q21141 两位数除以一位数 ÷10001", u"  q21142 三位数除以一位数 ÷10002",
    u"  q21143 四位数除以一位数 ÷10003", u"  q21144 两位数除以两位数 ÷10004", u"  q21145 三位数除以两位数 ÷10005",
    u"  q21146 四位数除以两位数 ÷10006", u"  q21147 五位数除以两位数 ÷10007", u"  q21148 三位数除以三位数 ÷10008",
    u"  q21149 四位数除以三位数 ÷10009", u"  q21150 五位数除以三位数 ÷10010", u"  q21151 六位数除以三位数 ÷10011",
};

// Picks the tab by its caption's position in TabCaptions() and fires the click handler as a user's
// click would. It then runs the loader's pending work, so the tree the handler asked for is
// finished before the caller reads it.
void clickTab(TestProgram& p, const QString& caption)
{
    p.state->tabs.select(static_cast<int>(TabCaptions().indexOf(caption)));
    p.state->onTabClicked();
    p.loader->processPending();
}

// Renders each node in display order as "key text tag", indenting every node that has a parent by
// two spaces, the same form as kExpected. The root q1 gives "q1 小数加法 +0" and its child q11 gives "
// q11 10以内加法 +10".
QStringList describe(const TreeView& tree)
{
    QStringList lines;
    for (const TreeNode* n : tree.displayOrder())
        lines << QString(n->parent ? QStringLiteral("  ") : QString()) + n->key + QLatin1Char(' ') + n->text + QLatin1Char(' ') + n->tag;
    return lines;
}
} // namespace

class DecimalTabTest : public QObject {
    Q_OBJECT
private slots:
    void treeNodeForNode()
    {
        TestProgram p;
        p.start();
        clickTab(p, QStringLiteral("小数计算"));
        const TreeView& tree = p.state->tree;
        QStringList expected;
        for (const char16_t* line : kExpected) expected << QString::fromUtf16(line);
        QCOMPARE(describe(tree), expected);
        // 61 is the length of kExpected: four roots with 15, 15, 15 and 12 children.
        QCOMPARE(tree.count(), 61);
        QVERIFY(!tree.item(QStringLiteral("q5111")));
        // Roots show image 4 whether selected or not and start expanded; every child shows image
        // 1, or 2 when selected, and starts collapsed.
        for (const TreeNode* n : tree.displayOrder()) {
            const bool root = !n->parent;
            QCOMPARE(n->image, root ? 4 : 1);
            QCOMPARE(n->selectedImage, root ? 4 : 2);
            QCOMPARE(n->expanded, root);
        }
        // After the build the first root, q1, is the selected node.
        QCOMPARE(tree.selectedItem(), tree.item(QStringLiteral("q1")));
    }

    void sameLeavesAsTheIntegerTab()
    {
        TestProgram p;
        p.start();
        clickTab(p, QStringLiteral("加减乘除"));
        QStringList integer = describe(p.state->tree);
        clickTab(p, QStringLiteral("小数计算"));
        QStringList decimal = describe(p.state->tree);
        // The integer tab adds the level game; its four groups differ only in their captions.
        integer = integer.mid(0, 61);
        // Root lines, the ones without a leading blank, are cut to their key, so "q1 小数加法 +0"
        // becomes "q1". Child lines stay whole, so every leaf's key, text and tag must match
        // between the two tabs.
        for (QStringList* l : {&integer, &decimal})
            for (QString& line : *l)
                if (!line.startsWith(QLatin1Char(' '))) line = line.section(QLatin1Char(' '), 0, 0);
        QCOMPARE(decimal, integer);
    }

    // Building the tab again, directly or after visiting another tab, must give the same lines.
    void clickingTheTabAgainRebuildsTheSameTree()
    {
        TestProgram p;
        p.start();
        clickTab(p, QStringLiteral("小数计算"));
        const QStringList first = describe(p.state->tree);
        clickTab(p, QStringLiteral("小数计算"));
        clickTab(p, QStringLiteral("时间转换"));
        clickTab(p, QStringLiteral("小数计算"));
        QCOMPARE(describe(p.state->tree), first);
        // Still 61 nodes after three builds, so each rebuild replaces the earlier nodes instead of
        // adding to them.
        QCOMPARE(p.state->tree.count(), 61);
    }

    void rootShowsTheFamilyExplanation()
    {
        TestProgram p;
        p.start();
        clickTab(p, QStringLiteral("小数计算"));
        // Clicking the root q3 fills the body with the family's explanation text rather than an
        // exercise page.
        p.click(QStringLiteral("q3"));
        QCOMPARE(p.body(), QStringLiteral("乘法题!"));
    }
};

QTEST_GUILESS_MAIN(DecimalTabTest)
#include "decimal_tab_test.moc"
