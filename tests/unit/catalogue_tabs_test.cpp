// Every tab's tree as the tab switch builds it with the shipped list files.
#include "catalogue/tabs.h"
#include "support/test_program.h"

#include <QSet>
#include <QtTest>
#include <limits>

namespace {
// One node as "parent key text tag image selectedImage", tab-separated.
QString row(const TreeNode* n)
{
    // Roots have an empty parent field, so their rows start with a tab. This is the same format as
    // the expected rows of tab_data after their position field.
    return QStringList{n->parent ? n->parent->key : QString(), n->key, n->text, n->tag, QString::number(n->image),
                       QString::number(n->selectedImage)}
        .join(QLatin1Char('\t'));
}

// This captures the whole tree in display order, with "\t+" marking expanded nodes, so two
// snapshots differ if any row, its position or its expansion differs.
QStringList snapshot(const TreeView& t)
{
    QStringList out;
    for (const TreeNode* n : t.displayOrder()) out << row(n) + (n->expanded ? QStringLiteral("\t+") : QString());
    return out;
}

// The number a tag carries after its family character, read as far as digits go.
qint64 topicCode(const QString& tag)
{
    // Reading starts at index 1, past the family character, and stops at the first non-digit:
    // "{533302001" gives 533302001 and "x999wuming" gives 999.
    qint64 v = 0;
    // The loop also stops once v passes a hundredth of the qint64 maximum, so v * 10 + digit never
    // overflows. Such a value is already far above the qint32 maximum, so an overlong tag still
    // fails the check.
    for (qsizetype i = 1; i < tag.size() && tag[i].isDigit() && v <= std::numeric_limits<qint64>::max() / 100; ++i)
        v = v * 10 + tag[i].digitValue();
    return v;
}
} // namespace

// Every slot uses the single TestProgram in p, created in initTestCase, and slots run in
// declaration order. State left by one slot is therefore seen by the next, which is why
// tabSwitchResetsOnlyItsOwnState turns its timers off again at the end.
class CatalogueTabsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestProgram> p;

    // A caption missing from the tab bar fails here, with the caption in the message.
    void clickTab(const QString& caption)
    {
        MainWindowState& f = *p->state;
        const int i = f.tabs.captions().indexOf(caption);
        QVERIFY2(i >= 0, qPrintable(caption));
        f.tabs.select(i);
        f.onTabClicked();
    }

private slots:
    void initTestCase()
    {
        // Removing the book, story and scientist folders leaves the lecture tab with exactly its
        // 18 fixed rows, the count tab_data expects.
        p = std::make_unique<TestProgram>();
        // The folder listings are tested on fixtures; here the fixed rows alone.
        for (const char* d : {"book", "story", "kexuejia"}) QDir(p->dir.filePath(QString::fromLatin1(d))).removeRecursively();
    }

    // Each row gives the tab's node count, its roots and expanded nodes in display order, the key
    // selected after the build (empty for none), and sample rows checked by position.
    void tab_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("roots");
        QTest::addColumn<QStringList>("expanded"); // in display order
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QStringList>("rows");     // "position parent key text tag image selectedImage"

        // A sample row reads position, parent, key, text, tag, image and selected image. Position
        // 1 is the first node in display order and an empty parent marks a root, so
        // "1\t\tq1\t加法\t+0\t4\t4" is root q1 at the top. Only this tab and 小数计算 select q1 after
        // the build.
        QTest::newRow("加减乘除") << "加减乘除" << 66 << QStringList{"q1", "q2", "q3", "q4", "q5111"}
                              << QStringList{"q1", "q2", "q3", "q4", "q5111"} << "q1"
                              << QStringList{"1\t\tq1\t加法\t+0\t4\t4", "3\tq1\tq17\t20以内加法\t+20\t1\t2",
                                             "48\tq3\tq21198\t10000以上三位数乘三位数\t×10003\t1\t2",
                                             "66\tq5111\tq511105\t除法\t{511105\t1\t2"};
        QTest::newRow("小数计算") << "小数计算" << 61 << QStringList{"q1", "q2", "q3", "q4"}
                              << QStringList{"q1", "q2", "q3", "q4"} << "q1"
                              << QStringList{"1\t\tq1\t小数加法\t+0\t4\t4", "49\t\tq4\t小数除法\t÷0\t4\t4",
                                             "61\tq4\tq21151\t六位数除以三位数\t÷10011\t1\t2"};
        QTest::newRow("时间转换") << "时间转换" << 31 << QStringList{"q7", "q77977", "q72347", "q78997"}
                              << QStringList{"q7", "q77977", "q72347", "q78997"} << ""
                              << QStringList{"2\tq7\tq77\t认识钟表和时间\t$77\t1\t2", "12\tq7\tq761\t秒转分（较难）\t$761\t1\t2",
                                             "19\tq72347\tq7234701\t加法\t$7234701\t1\t2",
                                             "27\tq78997\tq7899703\t加法\t$7899703\t1\t2",
                                             "31\tq78997\tq7899707\t除法2\t$7899707\t1\t2"};
        // All seven roots are expanded, so one list serves both columns.
        const QStringList patternRoots{"q9", "q8", "q91253", "q77877", "q77277", "q75975", "q75989"};
        QTest::newRow("规律运算") << "规律运算" << 34 << patternRoots << patternRoots << ""
                              << QStringList{"1\t\tq9\t规律运算\t*9\t4\t4", "9\tq8\tq83\t多多少（较难）\t&83\t1\t2",
                                             "10\tq8\tq82\t少多少（简单）\t&82\t1\t2",
                                             "34\tq75989\tq7598903\t立方计算\t{7598903\t1\t2"};
        QTest::newRow("分数和比例") << "分数和比例" << 36 << QStringList{"q500", "q98725", "q76976"}
                               << QStringList{"q500", "q98725", "q76976"} << ""
                               << QStringList{"27\tq500\tq5027\t繁分数试卷\t{5027\t1\t2", "28\t\tq98725\t比和比例\t$98725\t4\t4",
                                              "30\tq98725\tq9872502\t解比例-简单\t$9872502\t1\t2",
                                              "36\tq76976\tq7697603\t较难分数变小数\t{7697603\t1\t2"};
        QTest::newRow("基础概念") << "基础概念" << 43 << QStringList{"q600", "q66878", "q6016", "q96821", "q96822"}
                              << QStringList{"q600", "q66878", "q6016", "q96821", "q96822"} << ""
                              << QStringList{"8\tq600\tq6013\t小学数学公式大全\t{6013\t1\t2",
                                             "9\tq6013\tq601301\t小学数学公式1\t{601301\t1\t2",
                                             "17\tq66878\tq668783\t第3份\t#668783\t1\t2",
                                             "25\tq6016\tq6011\t小学英语PEP版三年级第一学期单词\t{6011\t1\t2",
                                             "33\tq6016\tq6007\t小学英语一年级第一学期句子\t{6007\t1\t2",
                                             "43\tq96822\tq9682204\t较难\t$9682204\t1\t2"};
        QTest::newRow("同步教学") << "同步教学" << 227 << QStringList{"q5333", "q5222", "q87946"}
                              << QStringList{"q5333", "q5222", "q87946"} << ""
                              << QStringList{"2\tq5333\tq533302\t小学1年级\t{533302\t1\t2",
                                             "3\tq533302\tq533302001\t准备课：数一数\t{533302001\t1\t2",
                                             "219\tq87946\tq8794609\t基础概念\t$8794609\t1\t2",
                                             "227\tq87946\tq8794608\t重量单位转换-小数\t$8794608\t1\t2"};
        QTest::newRow("约数和倍数") << "约数和倍数" << 28 << QStringList{"q700", "q800", "q8888700", "q75375"}
                               << QStringList{"q700", "q800", "q8888700", "q75375"} << ""
                               << QStringList{"14\t\tq8888700\t分解质因数\t{8888700\t4\t4",
                                              "19\tq8888700\tq8888705\t应用题\t{8888705\t1\t2",
                                              "21\tq75375\tq7537508\t最新银行利率表\t{7537508\t1\t2",
                                              "28\tq75375\tq7537507\t五年整存利息\t{7537507\t1\t2"};
        QTest::newRow("四则运算") << "四则运算" << 36 << QStringList{"q900", "q7968"} << QStringList{"q900", "q7968"} << ""
                              << QStringList{"2\tq900\tq9021\t连加容易\t{9021\t1\t2",
                                             "25\tq900\tq9001\t结果小数的加减乘除较难\t{9001\t1\t2",
                                             "30\tq7968\tq79683\t类型1较难\t$79683\t1\t2",
                                             "36\tq7968\tq79688\t类型4较难\t$79688\t1\t2"};
        QTest::newRow("数学游戏") << "数学游戏" << 38 << QStringList{"q6", "q57429"} << QStringList{"q6", "q57429"} << ""
                              << QStringList{"2\tq6\tq61\t拍24点\t!61\t1\t2", "7\tq6\tq613\t找数字求和2\t!613\t1\t2",
                                             "16\tq6\tq606\t冰球大赛\t!606\t1\t2",
                                             "23\t\tq57429\t乘法口诀倒算题\t$57429\t4\t4",
                                             "24\tq57429\tq5742915\t乘法口诀倒算表\t$5742915\t1\t2",
                                             "38\tq57429\tq5742914\t分类14\t$5742914\t1\t2"};
        // A folder inside a branch, such as q58 at position 26, uses images 4 and 4 like a root,
        // while leaves use 1 and 2.
        QTest::newRow("应用题") << "应用题" << 266 << QStringList{"q5800", "q5", "q5585", "q683"}
                             << QStringList{"q5800", "q5", "q5585", "q683"} << ""
                             << QStringList{"5\tq57257\tq5725716\t求正方形边长\t$5725716\t1\t2",
                                            "26\tq5800\tq58\t几何应用题\t?3\t4\t4",
                                            "27\tq58\tq5800001\t第1题\t#5800001\t1\t2",
                                            "64\tq5\tq55\t三年级\t?9\t1\t2",
                                            "185\tq558503\tq558503046\t第46题\t#558503046\t1\t2",
                                            "195\tq683\tq68302\t利息和折扣\t#68302\t1\t2",
                                            "223\tq683\tq68306\t比例问题\t#68306\t1\t2",
                                            "266\tq68310\tq6831012\t第12题\t#6831012\t1\t2"};
        // The brain-gym node q59 sits at position 71 with tag ?5, and the answer leaves are keyed
        // with qa before their digits.
        QTest::newRow("智力题") << "智力题" << 245 << QStringList{"q55555", "q53565"} << QStringList{"q55555", "q53565"} << ""
                             << QStringList{"3\tq51\tq511\t猫捉老鼠\t?11\t1\t2", "25\tq51\tq533\t666\t?33\t1\t2",
                                            "70\tq51\tq578\t追草帽\t?78\t1\t2", "71\tq55555\tq59\t智力体操\t?5\t4\t4",
                                            "75\tq53565\tqa5356501\t第1题答案\t#5356501\t1\t2",
                                            "92\tq53565\tq5356510\t第10题\t#5356510\t1\t2",
                                            "245\tq53565\tqa5356586\t第86题答案\t#5356586\t1\t2"};
        // There is only one root, but the scientist folder q87923 inside it is expanded, so the
        // two lists differ.
        QTest::newRow("讲座和故事") << "讲座和故事" << 18 << QStringList{"q666666"} << QStringList{"q666666", "q87923"} << ""
                               << QStringList{"9\tq100\tq1007\t速算方法（二）\t#1007\t1\t2",
                                              "11\tq666666\tq300\t教你思考36招\tj300\t4\t4",
                                              "12\tq666666\tq400\t数学故事120个\tg400\t4\t4",
                                              "18\tq666666\tq87923\t科学家的故事\tz87923\t4\t4"};
        QTest::newRow("各年级试卷") << "各年级试卷" << 48 << QStringList{"q200", "q636676"} << QStringList{"q200", "q636676"} << ""
                               << QStringList{"24\tq200\tq2023\t6年级2学期期末考试题\t#2023\t1\t2",
                                              "26\tq636676\tq63667621\t小升初经典好题1\t#63667621\t1\t2",
                                              "30\tq636676\tq63667602\t答案\t#63667602\t1\t2",
                                              "48\tq636676\tq63667620\t北大附中寒假班六年级分班考试数学测验卷\t#63667620\t1\t2"};
        QTest::newRow("学习奥数") << "学习奥数" << 358 << QStringList{"q299", "q86789", "q66788"}
                              << QStringList{"q299", "q86789", "q66788"} << ""
                              << QStringList{"12\tq129900\tq129910\t鸡兔同笼\t#129910\t1\t2",
                                             "51\tq429900\tq429906\t发车间隔\t#429906\t1\t2",
                                             "53\tq86789\tq8678903\t三年级奥数\t#8678903\t4\t4",
                                             "54\tq8678903\tq867890300\t速算与巧算（一）\t#867890300\t1\t2",
                                             "262\tq66788\tq66788100\t第100题\t#66788100\t1\t2",
                                             "358\tq66788\tq66788196\t第196题\t#66788196\t1\t2"};
        QTest::newRow("奥数试卷") << "奥数试卷" << 70 << QStringList{"q199", "q86389"} << QStringList{"q199", "q86389"} << ""
                              << QStringList{"15\tq199\tq2060\t1991年全国奥数答案\t#2060\t1\t2",
                                             "29\tq86389\tq86389000\t一、计算专题\t#86389000\t4\t4",
                                             "30\tq86389000\tq86389001\t速算与巧算练习（一）\t#86389001\t1\t2",
                                             "70\tq86389038\tq86389041\t操作与策略练习\t#86389041\t1\t2"};
    }

    void tab()
    {
        QFETCH(QString, caption);
        QFETCH(int, count);
        QFETCH(QStringList, roots);
        QFETCH(QStringList, expanded);
        QFETCH(QString, selected);
        QFETCH(QStringList, rows);

        clickTab(caption);
        const TreeView& t = p->state->tree;
        QCOMPARE(t.count(), count);
        const auto order = t.displayOrder();
        QStringList rootKeys, expandedKeys;
        for (const TreeNode* n : order) {
            // A node without a parent is a root; roots and expanded nodes are both gathered in
            // display order.
            if (!n->parent) rootKeys << n->key;
            if (n->expanded) expandedKeys << n->key;
        }
        QCOMPARE(rootKeys, roots);
        QCOMPARE(expandedKeys, expanded);
        // An empty expected key means the build leaves no node selected.
        QCOMPARE(t.selectedItem() ? t.selectedItem()->key : QString(), selected);
        for (const QString& r : rows) {
            // The position field is 1-based, and a position outside 1 to the node count fails with
            // the row in the message before any indexing.
            const int pos = r.section(QLatin1Char('\t'), 0, 0).toInt();
            QVERIFY2(pos >= 1 && pos <= static_cast<int>(order.size()), qPrintable(r));
            // The rest of the expected row, after the position, must equal row() of the node at
            // that position.
            QCOMPARE(row(order[static_cast<size_t>(pos - 1)]), r.section(QLatin1Char('\t'), 1));
        }

        // Leaving the tab and coming back builds the same tree again.
        const QStringList first = snapshot(t);
        // The detour goes to a different tab (应用题 when the caption is 时间转换 itself), so coming back
        // is a real rebuild.
        clickTab(caption == QLatin1String("时间转换") ? QStringLiteral("应用题") : QStringLiteral("时间转换"));
        clickTab(caption);
        // The rebuilt tree must match row for row, including expansion flags.
        QCOMPARE(snapshot(t), first);
    }

    // The tab switch resets the once-per-tab state and the memory countdown, shows the help
    // page and rebinds bound.document, and leaves the stopwatch, the level game and the open page alone.
    void tabSwitchResetsOnlyItsOwnState()
    {
        MainWindowState& f = *p->state;
        clickTab(QStringLiteral("智力题"));
        // A brain-gym child is added the way a click would add one, so the test can see the switch
        // remove it.
        f.tree.add(QStringLiteral("q59"), QStringLiteral("q59001"), QStringLiteral("added by a click"), 1, 2);
        // All eight loaded flags are set, so the reset of each one shows.
        for (bool* flag : {&f.texts.loaded.integerGlossary, &f.texts.loaded.decimalGlossary, &f.texts.loaded.fractionGlossary,
                           &f.texts.loaded.ratioGlossary, &f.texts.loaded.geometryGlossary, &f.texts.loaded.lcmWorkedExamples,
                           &f.texts.loaded.brainGym, &f.texts.loaded.workedExamples})
            *flag = true;
        // Three timers are switched on; only the memory countdown is expected to be off after the
        // switch.
        f.stopwatch.setEnabled(true);
        f.memoryCountdown.setEnabled(true);
        f.levelQuestionTimer.setEnabled(true);
        f.showExercise(ExerciseOnScreen::Drawn(nullptr, 0, {}, {}));
        f.bringToFront(ScreenPane::ClockPanel);
        f.mainPane.navigate(f.programPath(QStringLiteral("\\zimu\\1.html")));
        p->loader->processPending();
        // Clearing the binding after the page has loaded means any binding seen after the click
        // comes from the tab switch.
        f.bound.document.clear();

        clickTab(QStringLiteral("智力题"));
        // The added child is gone and q59 has no children again.
        QVERIFY(!f.tree.item(QStringLiteral("q59001")));
        QVERIFY(f.tree.item(QStringLiteral("q59"))->children.empty());
        for (bool flag : {f.texts.loaded.integerGlossary, f.texts.loaded.decimalGlossary, f.texts.loaded.fractionGlossary,
                          f.texts.loaded.ratioGlossary, f.texts.loaded.geometryGlossary, f.texts.loaded.lcmWorkedExamples, f.texts.loaded.brainGym,
                          f.texts.loaded.workedExamples})
            QVERIFY(!flag);
        QVERIFY(!f.memoryCountdown.enabled());
        // The stopwatch and the level timer keep running, the exercise stays open and the clock
        // panel stays at the front.
        QVERIFY(f.stopwatch.enabled());
        QVERIFY(f.levelQuestionTimer.enabled());
        QVERIFY(f.exercise().open());
        QCOMPARE(f.zOrder.first(), ScreenPane::ClockPanel);
        // Bound at once to the document of that moment, then following the help page once it loads.
        QCOMPARE(f.bound.document.doc, f.mainPane.documentPtr());
        // Once pending work runs, the main pane shows help.htm and bound.document follows its new
        // document.
        p->loader->processPending();
        QVERIFY(f.mainPane.locationUrl().endsWith(QStringLiteral("help.htm"), Qt::CaseInsensitive));
        QCOMPARE(f.bound.document.doc, f.mainPane.documentPtr());
        // These timers are turned off again because p carries over into the later slots.
        f.stopwatch.setEnabled(false);
        f.levelQuestionTimer.setEnabled(false);
    }

    void captionOfNoTabBuildsNothing()
    {
        MainWindowState& f = *p->state;
        // The tree is cleared first, so a count of 0 shows that neither call added a node.
        f.tree.clear();
        // Captions must match exactly: a trailing blank alone makes the call build nothing and
        // return false.
        QVERIFY(!BuildTabByCaption(f, QStringLiteral("加减乘除 ")));
        QVERIFY(!BuildTabByCaption(f, QStringLiteral("数学")));
        QCOMPARE(f.tree.count(), 0);
    }

    void everyKeyUniqueAndEveryTopicCodeALong()
    {
        // Every caption in TabCaptions is built in turn on the shared program.
        for (const QString& caption : TabCaptions()) {
            clickTab(caption);
            const TreeView& t = p->state->tree;
            QVERIFY2(t.count() > 0, qPrintable(caption));
            QSet<QString> keys;
            for (const TreeNode* n : t.displayOrder()) {
                // Keys go into a set, so its size equals the node count only if no two nodes share
                // a key.
                keys.insert(n->key);
                // Each tag's code must not exceed 2147483647. For example, {533303999 passes, but
                // a four-digit line number under q533303 would need 5333031000.
                QVERIFY2(topicCode(n->tag) <= std::numeric_limits<qint32>::max(), qPrintable(caption + u' ' + n->tag));
            }
            QCOMPARE(keys.size(), t.count());
        }
    }
};

QTEST_GUILESS_MAIN(CatalogueTabsTest)
#include "catalogue_tabs_test.moc"
