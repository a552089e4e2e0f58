// The "?" family apart from the word problems: the brain-gym stories and their nodes,
// the teasers, the geometry fill-ins and the order of the family's tests.
#include "marking/marking_rules.h"
#include "pages/brain_gym.h"
#include "pages/exercise_kind.h"
#include "pages/node_tag.h"
#include "pages/builtin_texts/brain_gym_stories.h"
#include "pages/geometry_text_pages.h"
#include "pages/puzzle_texts.h"
#include "support/test_program.h"

#include <QtTest>

namespace {
// Every page that carries the finish button ends with exactly this markup. Expected pages below
// are built as text plus kEnd, so a change to the button shows up in every comparison.
const QString kEnd = QStringLiteral("<br><br>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp; <input class=button name=finish type=button size=7 value=查看答案 tag=十><br><br>");

// The static QTemporaryDir is made on the first call and removed only when the test program exits,
// so every call returns the same empty folder.
QString emptyFolder()
{
    static QTemporaryDir dir;
    return dir.path();
}

// Opens the tab 智力题, as a child does: the tree is rebuilt and the brain gym unloaded.
void openPuzzleTab(TestProgram& p)
{
    // indexOf gives -1 for a caption that is not in the list, and select receives that value
    // unchanged. processPending runs before returning, so callers see the tab after the loader has
    // handled what was pending.
    p.state->tabs.select(static_cast<int>(TabCaptions().indexOf(QStringLiteral("智力题"))));
    p.state->onTabClicked();
    p.loader->processPending();
}

// A key with no node and a node with no children both give an empty list. An empty result alone
// therefore does not prove the node exists, which is why loadOncePerTabVisit looks the node up
// first.
QStringList childKeys(const TestProgram& p, const QString& key)
{
    QStringList keys;
    if (const TreeNode* n = p.state->tree.item(key))
        for (const TreeNode* c : n->children) keys << c->key;
    return keys;
}
} // namespace

// Slots that need program state each build their own TestProgram on the shared empty folder, so no
// slot's tree carries over into another.
class BrainGymTest : public QObject {
    Q_OBJECT
private slots:
    // The design text: 40 entries "【" title "】" story "答案=" answer, CR LF lines.
    void brainGymStoriesFormat()
    {
        const QString text = BrainGymStoriesSource();
        // Splitting on the opening bracket gives one piece before the first entry plus one piece
        // per entry, hence 41 pieces for 40 stories.
        const QStringList entries = text.split(QStringLiteral("【"));
        QCOMPARE(entries.size(), 41);
        // An empty first piece means the text starts directly with an entry.
        QCOMPARE(entries[0], QString());
        for (int i = 1; i <= 40; ++i) {
            const QString& e = entries[i];
            const qsizetype title = e.indexOf(QStringLiteral("】"));
            // A position above zero means the closing bracket is not the first character, so every
            // title has at least one character.
            QVERIFY2(title > 0, qPrintable(e));
            QCOMPARE(e.count(QStringLiteral("答案=")), 1);
            // The answer marker must lie past title + 1, which leaves at least one character of
            // story between the title and the answer.
            QVERIFY2(e.indexOf(QStringLiteral("答案=")) > title + 1, qPrintable(e));
            // Since there is exactly one marker, section 1 is everything after it; trimmed, it
            // must still hold some answer.
            QVERIFY2(!e.section(QStringLiteral("答案="), 1).trimmed().isEmpty(), qPrintable(e));
        }
        // Equal counts mean every LF is the second half of a CR LF; storyNodesAndPages shows these
        // becoming <br> on the page.
        QCOMPARE(text.count(QLatin1Char('\n')), text.count(QStringLiteral("\r\n")));
        // The text holds ideographic spaces (U+3000), which the story page keeps as they are
        // rather than turning them into &nbsp;.
        QVERIFY(text.contains(QChar(0x3000)));
    }

    // First click of a tab visit: one child per story, q59002 on; later clicks add none.
    void loadOncePerTabVisit()
    {
        TestProgram p(emptyFolder());
        openPuzzleTab(p);
        QVERIFY(p.state->tree.item(QStringLiteral("q59")));
        // The tab build makes the q59 node but puts no stories under it; they arrive only with a
        // click.
        QVERIFY(childKeys(p, QStringLiteral("q59")).isEmpty());

        p.click(QStringLiteral("q59"));
        // Loading the stories leaves the page body as an empty font element.
        QCOMPARE(p.body(), QStringLiteral("<font size=\"3\"></font>"));
        const QStringList keys = childKeys(p, QStringLiteral("q59"));
        QCOMPARE(keys.size(), 40);
        // Story n gets code 59001 + n, so the first story is q59002 and the fortieth is q59041.
        QCOMPARE(keys.first(), QStringLiteral("q59002"));
        QCOMPARE(keys.last(), QStringLiteral("q59041"));
        const TreeNode* first = p.state->tree.item(QStringLiteral("q59002"));
        QCOMPARE(first->tag, QStringLiteral("?59002"));
        QCOMPARE(first->text, QStringLiteral("狼、羊和白菜"));
        // Images 1 and 2 are the same pair the tab rows in catalogue_tabs_test give to ordinary
        // leaves.
        QCOMPARE(first->image, 1);
        QCOMPARE(first->selectedImage, 2);
        // The parent stays collapsed after its children are added.
        QVERIFY(!p.state->tree.item(QStringLiteral("q59"))->expanded);

        // An unchanged node count after a second click shows the stories are added only once per
        // tab visit.
        const int count = p.state->tree.count();
        p.click(QStringLiteral("q59"));
        QCOMPARE(p.state->tree.count(), count);
        QCOMPARE(p.body(), QStringLiteral("<font size=\"3\"></font>"));

        // Reopening the tab rebuilds the tree without stories, so the next click loads all 40
        // again.
        openPuzzleTab(p);
        QVERIFY(childKeys(p, QStringLiteral("q59")).isEmpty());
        p.click(QStringLiteral("q59"));
        QCOMPARE(childKeys(p, QStringLiteral("q59")).size(), 40);
    }

    // Entries without "】" get no node but use up their number; the story page shows
    // blanks as &nbsp;, line breaks as <br>, and never the answer.
    void storyNodesAndPages()
    {
        TestProgram p(emptyFolder());
        openPuzzleTab(p);
        // Three entries: the first has an ideographic indent, double blanks and a CR LF; the
        // second has no closing bracket; the third is minimal.
        p.state->texts.brainGymText = QStringLiteral("【甲】　　a  b\r\nc答案=1\r\n【乙没有括号答案=2【丙】x答案=3");
        p.click(QStringLiteral("q59"));
        // The second entry gets no node, yet the third is q59004 and not q59003, because codes
        // follow entry position.
        QCOMPARE(childKeys(p, QStringLiteral("q59")), (QStringList{QStringLiteral("q59002"), QStringLiteral("q59004")}));
        QCOMPARE(p.state->tree.item(QStringLiteral("q59004"))->text, QStringLiteral("丙"));

        TreeNode* story = p.state->tree.item(QStringLiteral("q59002"));
        p.state->tree.select(story);
        // Trace: the two ideographic spaces stay, each ASCII blank of "a  b" becomes &nbsp;, CR LF
        // becomes <br>, and everything from 答案= on is left out.
        QCOMPARE(exercise::DrawPage(*p.state, u'?', 59002, story), QStringLiteral("<h1>甲</h1><h2>　　a&nbsp;&nbsp;b<br>c</h2>") + kEnd);
        // RecordAnswer takes the entry number as code minus 59001, so 59002 gives entry 1. That
        // answer runs up to the next entry's bracket and so keeps the CR LF, while the last
        // entry's answer "3" has none.
        QCOMPARE(marking::RecordAnswer(p.state->texts.brainGymEntries, 59002 - 59001.0), QStringLiteral("1\r\n"));
        QCOMPARE(marking::RecordAnswer(p.state->texts.brainGymEntries, 59004 - 59001.0), QStringLiteral("3"));
        // Codes that name no entry give the button alone.
        QCOMPARE(exercise::DrawPage(*p.state, u'?', 59000, story), kEnd);
        QCOMPARE(exercise::DrawPage(*p.state, u'?', 59099, story), kEnd);
        QCOMPARE(marking::RecordAnswer(p.state->texts.brainGymEntries, 59099 - 59001.0), QString());
    }

    void everyStoryPage()
    {
        TestProgram p(emptyFolder());
        openPuzzleTab(p);
        p.click(QStringLiteral("q59"));
        for (const QString& key : childKeys(p, QStringLiteral("q59"))) {
            TreeNode* n = p.state->tree.item(key);
            p.state->tree.select(n);
            // key.mid(1) drops the leading q and leaves the code, e.g. q59002 gives 59002.
            const QString page = exercise::DrawPage(*p.state, u'?', key.mid(1).toLong(), n);
            QVERIFY(page.startsWith(QStringLiteral("<h1>") + n->text + QStringLiteral("</h1><h2>")));
            QVERIFY(page.endsWith(QStringLiteral("</h2>") + kEnd));
            QVERIFY(!page.contains(QStringLiteral("答案=")));
            // No LF is left on any shipped story page, so every line break of the text was turned
            // into <br>.
            QVERIFY(!page.contains(QLatin1Char('\n')));
            QVERIFY(!marking::RecordAnswer(p.state->texts.brainGymEntries, key.mid(1).toLong() - 59001.0).isEmpty());
        }
    }

    // The order of the family's tests and the button rule (two or more digits).
    void familyPages_data()
    {
        QTest::addColumn<long>("code");
        QTest::addColumn<QString>("page");
        // One-digit codes draw an empty page unless an intro page exists, as for code 2; codes of
        // two or more digits end in the button.
        QTest::newRow("脑力体操 group") << 1L << QString();
        QTest::newRow("几何应用题 group") << 3L << QString();
        QTest::newRow("智力体操 when loaded") << 5L << QString();
        QTest::newRow("unknown one digit") << 4L << QString();
        QTest::newRow("几何题 group") << 5800L << kEnd;
        QTest::newRow("智力题 group") << 55555L << kEnd;
        QTest::newRow("unknown two digits") << 79L << kEnd;
        // 59 lies in the teaser range 11 to 78, so its page is the teaser text followed by the
        // button.
        QTest::newRow("59 is a teaser") << 59L << PuzzleText(59) + kEnd;
        QTest::newRow("geometry 801") << 801L << QStringLiteral("由3个大小完全相等的正方形拼成一个长方形，长方形的周长是24厘米，其中一个正方形的面积是（    ）平方厘米。") + kEnd;
        // The leading blank of geometry text 806 is kept on the page.
        QTest::newRow("geometry 806 leading blank") << 806L << QStringLiteral(" 一个长方形的周长是 24分米，宽与长的比是 1∶2，这个长方形的长是（    ）分米，宽是（    ）分米。") + kEnd;
        QTest::newRow("geometry 807 picture") << 807L << QStringLiteral("<img src=pic/2.gif border=0>") + kEnd;
        QTest::newRow("geometry 808") << 808L << QStringLiteral("边长是 2 分米的正方形，它里面的最大圆的面积是正方形的面积的（    ）%。") + kEnd;
        QTest::newRow("word-problem kinds") << 683L << PuzzleIntroPage(683) + kEnd;
        // Code 2 shows its intro page but, being one digit, gets no finish button.
        QTest::newRow("standard test, never marked: no button") << 2L << PuzzleIntroPage(2);
    }
    void familyPages()
    {
        QFETCH(long, code);
        QFETCH(QString, page);
        TestProgram p(emptyFolder());
        // This marks the stories as loaded, the state the row for code 5 names. Every row draws
        // with no tree node.
        p.state->texts.loaded.brainGym = true;
        QCOMPARE(exercise::DrawPage(*p.state, u'?', code, nullptr), page);
    }

    void introPagesHaveContent()
    {
        QVERIFY(PuzzleIntroPage(2).contains(QStringLiteral("标准智力测试题")));
        QVERIFY(PuzzleIntroPage(683).contains(QStringLiteral("应用题")));
        // Code 3 has no intro page, which is why the 几何应用题 group row expects an empty page.
        QCOMPARE(PuzzleIntroPage(3), QString());
    }

    // The teasers open with their known words, are plain text and have answers.
    void teasers_data()
    {
        QTest::addColumn<long>("code");
        QTest::addColumn<QString>("opening");
        // There is one opening per teaser code, in order, so openings[code - 11] starts the teaser
        // with that code; code 11 uses the first string.
        const char* const openings[] = {
            "如果5只猫在5分钟里能捉5只老鼠", "有一个猎人从他的小屋里出来", "金山寺的大钟声音悠长悦耳", "狗和猫进行百米赛跑",
            "一只平底锅要煎三只饼", "某人沿楼梯上楼", "两人打网球", "1元钱一瓶汽水", "有无穷多的湖水", "烧一根不均匀的绳要用一个小时",
            "两辆火车相距 4620 公里", "蜘蛛沿墙慢慢向上爬", "一个汽车出租公司的老板最近去世了", "商店营业员在卖西瓜", "一个有钱人说",
            "每一个人一生中握手的次数可能是奇数", "六个学生围坐着", "下面八个密码", "三张扑克牌", "有两个瓶子", "有十堆味精", "一个裁缝",
            "把数666增大半倍", "一个农村少年", "星期天的早晨六点钟", "A、B两个城市", "少年A和B", "某轮船公司", "一个数，用2除余数为1",
            "一队战士要过河去", "在运何上", "把五块饼干平均分配给六个小朋友", "乘车外出", "我面朝南而立", "你用力扔皮球", "一根绳",
            "垂下你的左手不动", "我没有兄弟姐妹", "五双白袜子与五双黑袜子全部打乱后再放入一只袋", "五双白手套与五双黑手套混装在口袋里",
            "打电话拨号427090和427313", "有长4寸、宽2寸的纸条5张", "修一段10公里长的铁路", "村旁有棵大树", "再过10天，圣诞节就到了",
            "在海拔1500米的高空中", "小明站在10米高的河堤上", "图书馆的工具书阅览室闭馆后", "1、2、3、4、5、6、7、8八个数中哪三个",
            "在刻字店里", "唱片的半径为12厘米", "某班有学生50人", "小明早晨7点走路去小军家办事", "王老师问李明同学",
            "把水杯中水的1/2倒入酒杯中", "一列火车长500米", "有人说：“我家有一块正方形土地", "一个四方花坛，每边种5棵树",
            "一个四方花坛，每边插1面旗", "拿一个鸡蛋在手里", "24岁的儿子问爸爸", "小敏和小琴比赛跳绳", "九点半时，分针和时针的夹角是多少度",
            "在相同时间里，钟表的钟面上", "有人在200米的环行跑道上跑3圈", "有4堆桃", "小刚乘18路电车", "鲍勃和海伦去森林度假",
        };
        // 68 is the number of codes from 11 to 78 inclusive, so the array and the loop below
        // cannot drift apart.
        static_assert(std::size(openings) == 68);
        for (long code = 11; code <= 78; ++code)
            QTest::addRow("%ld", code) << code << QString::fromUtf8(openings[code - 11]);
    }
    void teasers()
    {
        QFETCH(long, code);
        QFETCH(QString, opening);
        const QString text = PuzzleText(code);
        QVERIFY2(text.startsWith(opening), qPrintable(text));
        // Length is counted in UTF-16 units; the bounds 18 to 170 catch an empty, cut or merged
        // teaser.
        QVERIFY(text.size() >= 18 && text.size() <= 170);
        // Teasers carry no markup: no angle bracket appears anywhere in them.
        QVERIFY(!text.contains(QLatin1Char('<')) && !text.contains(QLatin1Char('>')));
        // Only codes 11 to 22 share this closing question.
        if (code <= 22) QVERIFY(text.endsWith(QStringLiteral("的时间里想出答案吗？")));
        QVERIFY(!PuzzleAnswer(code).isEmpty());
    }

    void answersOutsideTheirRanges()
    {
        // Codes 10 and 79 lie just outside the teaser range and give empty text and an empty
        // answer.
        QCOMPARE(PuzzleText(10), QString());
        QCOMPARE(PuzzleText(79), QString());
        QCOMPARE(PuzzleAnswer(79), QString());
        // The geometry fill-ins cover codes 801 to 808; codes 800 and 809, just outside that
        // range, give nothing.
        for (long code = 801; code <= 808; ++code) QVERIFY(!GeometryAnswer(code).isEmpty());
        QCOMPARE(GeometryText(809), QString());
        QCOMPARE(GeometryAnswer(800), QString());
    }

    // The page of 807 and the pictures of the comparison pages lie beside the program.
    void picturesArePresent()
    {
        // QFileInfo reports size 0 for a missing file, so this fails for absent pictures as well
        // as empty ones. Each path is relative to TAVORIN_PROGRAM_DIR.
        for (const char* name : {"/pic/2.gif", "/flash/t2.gif", "/flash/t3.gif"})
            QVERIFY2(QFileInfo(QStringLiteral(TAVORIN_PROGRAM_DIR) + QString::fromUtf8(name)).size() > 0, name);
    }
};

QTEST_GUILESS_MAIN(BrainGymTest)
#include "brain_gym_test.moc"
