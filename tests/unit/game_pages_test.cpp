// The pages of the maths-game tab: the descriptions, the animation pages in the second
// pane, the other games' descriptions and the 24-point deal.
#include "shell/main_window_state.h"
#include "pages/exercise_kind.h"
#include "pages/node_tag.h"
#include "pages/twenty_four_search.h"
#include "pages/twenty_four_ways.h"
#include "support/test_program.h"

#include <QRegularExpression>
#include <QtTest>

namespace {
const QString kFinish = QStringLiteral(
    "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp; <input class=button name=finish type=button size=7 value=提交答案 tag=十><br><br>");

const QStringList kTitles{
    QStringLiteral("【1】拍24点"), QStringLiteral("【2】训练记忆"), QStringLiteral("【3】找数字求和"), QStringLiteral("【4】智力跳棋"),
    QStringLiteral("【5】测试心算能力"), QStringLiteral("【6】测试点击速度"), QStringLiteral("【7】填方格"), QStringLiteral("【8】测试打字速度"),
    QStringLiteral("【9】猜数的大小"), QStringLiteral("【10】四面撞击游戏"), QStringLiteral("【11】测试反应能力"), QStringLiteral("【12】撞击游戏"),
    QStringLiteral("【13】魔法实验室"), QStringLiteral("【14】大钟表"), QStringLiteral("【16】冰球大赛"), QStringLiteral("【17】洞中探险"),
    QStringLiteral("【18】搞笑蹦蹦床"), QStringLiteral("【19】狗狗VS肉骨头"), QStringLiteral("【20】过山小车"), QStringLiteral("【21】海底探宝"),
    QStringLiteral("【22】数形状")};

// A program showing the tab 数学游戏.
void openGamesTab(TestProgram& p)
{
    p.start();
    p.state->tabs.select(int(TabCaptions().indexOf(QStringLiteral("数学游戏"))));
    p.state->onTabClicked();
    p.loader->processPending();
}

// The body as the pane holds it after renderPage wrote this page text.
QString rendered(const MainWindowState& f, const QString& page)
{
    return dom::Document::parse(QStringLiteral("<font size=") + f.options.pageFontSize + QStringLiteral(">") + page + QStringLiteral("</font>"))
        ->body()->innerHTML();
}
} // namespace

class GamePagesTest : public QObject {
    Q_OBJECT
    // One program for all cases: copying the program folder is the slow part, and every
    // node click starts a page afresh anyway.
    std::unique_ptr<TestProgram> program;

private slots:
    void initTestCase()
    {
        program = std::make_unique<TestProgram>();
        openGamesTab(*program);
    }
    void init()
    {
        program->state->options.pageFontSize = QStringLiteral("3");
        program->state->options.answerFieldHeight = QStringLiteral("21");
        program->state->options.answerFieldFontSize = QStringLiteral("12");
    }

    // The group node lists the 21 descriptions in order, each title line then an empty line.
    void descriptionsPage()
    {
        TestProgram& p = *program;
        p.click(QStringLiteral("q6"));
        const QString text = exercise::DrawPage(*p.state, u'!', 6, nullptr);
        QCOMPARE(p.body(), rendered(*p.state, text));
        QVERIFY(text.startsWith(QStringLiteral("【1】拍24点<br><br>")));
        QVERIFY(text.endsWith(QStringLiteral("<br><br>")));
        QVERIFY(!text.contains(u'\r') && !text.contains(u'\n'));
        qsizetype at = -1;
        for (const QString& title : kTitles) {
            const qsizetype next = text.indexOf(title + QStringLiteral("<br><br>"));
            QVERIFY2(next > at, qPrintable(title));
            at = next;
        }
        QCOMPARE(text.count(QStringLiteral("【")), kTitles.size());
        QVERIFY(p.state->exercise().open());
        QVERIFY(p.state->stopwatch.enabled());
    }

    // texts.gameDescriptions: blocks of a title, an empty line, and paragraphs each followed by an empty line.
    void gameDescriptionsFormat()
    {
        TestProgram& p = *program;
        p.click(QStringLiteral("q6"));
        const QString t = p.state->texts.gameDescriptions;
        QVERIFY(!t.contains(u'<') && !t.contains(u'>') && !t.contains(u'&'));
        QVERIFY(t.endsWith(QStringLiteral("\r\n\r\n")));
        const QStringList lines = t.left(t.size() - 2).split(QStringLiteral("\r\n"));
        int blocks = 0;
        for (qsizetype i = 0; i < lines.size(); i += 2) {
            QVERIFY2(!lines[i].isEmpty(), qPrintable(QString::number(i)));
            QVERIFY2(lines[i + 1].isEmpty(), qPrintable(lines[i]));
            if (lines[i].startsWith(QStringLiteral("【"))) QCOMPARE(lines[i], kTitles.value(blocks++));
        }
        QCOMPARE(blocks, int(kTitles.size()));
    }

    void animationPages_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("file");
        QTest::newRow("测试心算能力") << QStringLiteral("q65") << QStringLiteral("1.htm");
        QTest::newRow("测试点击速度") << QStringLiteral("q66") << QStringLiteral("2.htm");
        QTest::newRow("填方格") << QStringLiteral("q67") << QStringLiteral("magic.htm");
        QTest::newRow("猜数的大小") << QStringLiteral("q69") << QStringLiteral("guess.htm");
        QTest::newRow("测试反应能力") << QStringLiteral("q602") << QStringLiteral("reaction.htm");
        QTest::newRow("找数字求和1") << QStringLiteral("q63") << QStringLiteral("sum1.htm");
        QTest::newRow("找数字求和2") << QStringLiteral("q613") << QStringLiteral("sum2.htm");
        QTest::newRow("智力跳棋") << QStringLiteral("q64") << QStringLiteral("checkers.htm");
        QTest::newRow("测试打字速度") << QStringLiteral("q68") << QStringLiteral("typing.htm");
        QTest::newRow("四面撞击游戏") << QStringLiteral("q601") << QStringLiteral("bounce4.htm");
        QTest::newRow("撞击游戏") << QStringLiteral("q603") << QStringLiteral("bricks.htm");
        QTest::newRow("魔法实验室") << QStringLiteral("q604") << QStringLiteral("lab.htm");
        QTest::newRow("冰球大赛") << QStringLiteral("q606") << QStringLiteral("hockey.htm");
        QTest::newRow("洞中探险") << QStringLiteral("q607") << QStringLiteral("cave.htm");
        QTest::newRow("搞笑蹦蹦床") << QStringLiteral("q608") << QStringLiteral("trampoline.htm");
        QTest::newRow("狗狗VS肉骨头") << QStringLiteral("q609") << QStringLiteral("dog.htm");
        QTest::newRow("过山小车") << QStringLiteral("q610") << QStringLiteral("coaster.htm");
        QTest::newRow("海底探宝") << QStringLiteral("q611") << QStringLiteral("sea.htm");
        QTest::newRow("数形状") << QStringLiteral("q612") << QStringLiteral("shapes.htm");
    }
    // The second pane shows the page in front; the main pane holds the empty wrapper behind it.
    void animationPages()
    {
        QFETCH(QString, key);
        QFETCH(QString, file);
        TestProgram& p = *program;
        p.click(key);
        MainWindowState& f = *p.state;
        QCOMPARE(f.zOrder.first(), ScreenPane::Side);
        QVERIFY(f.sidePane.locationUrl().endsWith(QStringLiteral("\\flash\\") + file));
        QVERIFY(QFileInfo::exists(f.programPath(QStringLiteral("\\flash\\") + file)));
        QVERIFY(f.sidePane.document()->body()->innerHTML().contains(QStringLiteral("<script")));
        QCOMPARE(p.body(), rendered(f, QString()));
        QVERIFY(f.stopwatch.enabled());
        QCOMPARE(f.exercise().seconds(), 0L);

        // The next node brings the main pane to the front again.
        p.click(QStringLiteral("q61"));
        QCOMPARE(f.zOrder.first(), ScreenPane::Main);
        QCOMPARE(f.mainPane.document()->all(QStringLiteral("finish")).size(), size_t(1));
    }

    // Every leaf of the tab opens something to play: a page in the second pane, or a page
    // with a field to answer in the main pane; none shows only its description.
    void everyGameIsPlayable()
    {
        TestProgram& p = *program;
        MainWindowState& f = *p.state;
        const TreeNode* root = f.tree.item(QStringLiteral("q6"));
        QVERIFY(root);
        int leaves = 0;
        for (const TreeNode* child : root->children) {
            ++leaves;
            p.click(child->key);
            const bool side = f.zOrder.first() == ScreenPane::Side;
            const bool answerable = !f.mainPane.document()->all(QStringLiteral("finish")).empty();
            QVERIFY2(side != answerable, qPrintable(child->key));
            QVERIFY2(!p.body().contains(QStringLiteral("【")), qPrintable(child->key));
        }
        QCOMPARE(leaves, 21);
    }

    // Over many seeds and each memory time: eight cards in "img8", the seconds in "miao", the
    // countdown on from the start, and the answer's tag is what the question asks of the
    // cards (worked out here from the cards the page shows). The countdown's last tick
    // turns exactly the eight cards.
    void memoryGameDeals()
    {
        TestProgram& p = *program;
        MainWindowState& f = *p.state;
        static const QRegularExpression oneCard(QStringLiteral("^从左边数，第(\\d)张卡片上的(数是几|算式，得数是多少)？$"));
        static const QRegularExpression twoCards(QStringLiteral("^从左边数，第(\\d)张和第(\\d)张卡片上的数加起来是多少？$"));
        static const QRegularExpression shapes(QStringLiteral("^有几张卡片上画的是(圆形●|三角形▲|正方形■|五角星★)？$"));
        QSet<QString> kinds;
        for (const long seconds : {3L, 5L, 8L})
            for (int seed = 1; seed <= 60; ++seed) {
                f.options.memoryGameSeconds = seconds;
                f.memoryGame.elapsed = 2;  // left from a countdown cut short
                f.rnd.seed(static_cast<std::uint64_t>(seed));
                p.click(QStringLiteral("q62"));
                QVERIFY(f.memoryCountdown.enabled());
                dom::Document* doc = f.mainPane.document();
                QCOMPARE(doc->first(QStringLiteral("miao"))->value(), QString::number(seconds));
                dom::Node* img8 = doc->first(QStringLiteral("img8"));
                QVERIFY(img8);
                QStringList faces;
                for (const auto& c : img8->children()) faces.append(c->innerText());
                QCOMPARE(faces.size(), qsizetype(8));
                QCOMPARE(QSet<QString>(faces.begin(), faces.end()).size() == 8, !faces[0].contains(QRegularExpression(QStringLiteral("[●▲■★]"))));

                const QString text = doc->first(QStringLiteral("memoryQuestion"))->innerText();
                const QString question = text.section(QStringLiteral("卡片盖上了。"), 1).trimmed();
                dom::Node* answer = doc->first(QStringLiteral("answer"));
                QVERIFY(answer);
                long expected = -1;
                auto value = [](const QString& face) {
                    const QStringList terms = face.split(u'+');
                    long v = 0;
                    for (const QString& t : terms) v += t.toLong();
                    return v;
                };
                if (const auto m = oneCard.match(question); m.hasMatch()) {
                    const QString face = faces[m.captured(1).toInt() - 1];
                    QCOMPARE(face.contains(u'+'), m.captured(2).startsWith(QStringLiteral("算式")));
                    expected = value(face);
                    kinds.insert(m.captured(2));
                } else if (const auto m2 = twoCards.match(question); m2.hasMatch()) {
                    QVERIFY(m2.captured(1).toInt() < m2.captured(2).toInt());
                    expected = value(faces[m2.captured(1).toInt() - 1]) + value(faces[m2.captured(2).toInt() - 1]);
                    kinds.insert(QStringLiteral("两张"));
                } else if (const auto m3 = shapes.match(question); m3.hasMatch()) {
                    expected = faces.count(m3.captured(1).right(1));
                    QVERIFY(expected >= 1);
                    kinds.insert(QStringLiteral("图形"));
                } else {
                    QFAIL(qPrintable(question));
                }
                QCOMPARE(answer->tag(), QString::number(expected));
                QCOMPARE(doc->all(QStringLiteral("finish")).size(), size_t(1));

                for (long t = 1; t < seconds; ++t) f.memoryCountdown.fire();
                QCOMPARE(img8->children().size(), size_t(8));
                QVERIFY(!img8->innerHTML().contains(QStringLiteral("pp.gif")));
                f.memoryCountdown.fire();
                QCOMPARE(img8->innerHTML(), QStringLiteral("<img src=\"24/pp.gif\">").repeated(8));
                QVERIFY(!f.memoryCountdown.enabled());
            }
        QCOMPARE(kinds.size(), qsizetype(4));
        QVERIFY(QFileInfo::exists(f.programPath(QStringLiteral("\\24\\pp.gif"))));
    }

    // The clock game (605) has no node of the tab and no page; its code still finds its description.
    void descriptionOnly()
    {
        const QString text = exercise::DrawPage(*program->state, u'!', 605, nullptr);
        QVERIFY2(text.startsWith(QStringLiteral("【14】大钟表<br><br>")), qPrintable(text));
        QVERIFY(text.endsWith(QStringLiteral("<br><br>")));
        QCOMPARE(text.count(QStringLiteral("【")), 1);
    }

    // A "!" code without a page writes the empty wrapper.
    void unknownCode()
    {
        TestProgram& p = *program;
        QCOMPARE(exercise::DrawPage(*p.state, u'!', 999, nullptr), QString());
        QCOMPARE(exercise::DrawPage(*p.state, u'!', 15, nullptr), QString());
    }

    // Over many seeds: the pictures show the dealt cards and suit, the count line and one
    // field per solution tagged with it, in the search's order, then the finish button.
    void twentyFourDeals()
    {
        TestProgram& p = *program;
        MainWindowState& f = *p.state;
        QSet<QString> suits;
        for (int seed = 1; seed <= 150; ++seed) {
            f.rnd.seed(seed);
            p.click(QStringLiteral("q61"));
            std::array<int, 4> cards{};
            for (int i = 0; i < 4; ++i) {
                cards[i] = f.twentyFour.cards[i].toInt();
                QVERIFY(cards[i] >= 1 && cards[i] <= 10);
                QCOMPARE(f.twentyFour.cards[i], QString::number(cards[i]));
            }
            const int suit = f.twentyFour.scratch.toInt();
            QVERIFY(suit >= 1 && suit <= 4);
            QCOMPARE(f.twentyFour.solutions, twentyfour::Solve(cards));
            // A field for each way, however many of the search's texts write it.
            const QStringList ways = twentyfour::FirstOfEachWay(f.twentyFour.solutions);
            const qsizetype n = ways.size();
            QVERIFY(n >= 1 && n <= f.twentyFour.solutions.size());

            const QString letter(QChar(u'a' + suit - 1));
            suits.insert(letter);
            QString expected;
            for (int i = 0; i < 4; ++i)
                expected += QStringLiteral("<img src=24/") + f.twentyFour.cards[i] + letter + QStringLiteral(".gif>")
                          + QString(i == 1 ? "<br>" : i == 3 ? "<br><br>" : "");
            expected += QStringLiteral("一共有%1种答案！<br>").arg(n);
            for (qsizetype k = 1; k <= n; ++k)
                expected += QStringLiteral("%1：<input class=text  style='height:21;font-size:12pt'  name=answer%1 type=text size=27 tag=%2><br>")
                                .arg(k).arg(ways[k - 1]);
            expected += kFinish;
            QCOMPARE(p.body(), rendered(f, expected));
            QVERIFY(QFileInfo::exists(f.programPath(QStringLiteral("\\24\\") + f.twentyFour.cards[0] + letter + QStringLiteral(".gif"))));
            // The document reads the unquoted tags back whole.
            dom::Document* doc = f.mainPane.document();
            QCOMPARE(doc->first(QStringLiteral("answer%1").arg(n))->tag(), ways.last());
        }
        QCOMPARE(suits.size(), qsizetype(4));
    }

    // The exact page of a known deal: 7 1 3 7 in spades, solved only by two pairs, both
    // pairings of the sevens: two ways, each written twice by the search.
    void twentyFourPageText()
    {
        TestProgram& p = *program;
        MainWindowState& f = *p.state;
        f.rnd.seed(5);
        QCOMPARE(exercise::DrawPage(f, u'!', 61, nullptr),
                 QStringLiteral("<img src=24/7a.gif><img src=24/1a.gif><br><img src=24/3a.gif><img src=24/7a.gif><br><br>一共有2种答案！<br>"
                                "1：<input class=text  style='height:21;font-size:12pt'  name=answer1 type=text size=27 tag=((7-1)*(7-3))><br>"
                                "2：<input class=text  style='height:21;font-size:12pt'  name=answer2 type=text size=27 tag=((1-7)*(3-7))><br>")
                     + kFinish);
        QCOMPARE(f.twentyFour.scratch, QStringLiteral("1"));
    }

    // A fixed seed gives the same deal again, and the page carries the window's sizes.
    void twentyFourFixedSeed()
    {
        TestProgram& p = *program;
        MainWindowState& f = *p.state;
        f.options.pageFontSize = QStringLiteral("9");
        f.options.answerFieldHeight = QStringLiteral("45");
        f.options.answerFieldFontSize = QStringLiteral("33");
        f.rnd.seed(7);
        p.click(QStringLiteral("q61"));
        const QString first = p.body();
        QVERIFY(first.startsWith(QStringLiteral("<font size=\"9\"><img src=\"24/")));
        QCOMPARE(f.mainPane.document()->first(QStringLiteral("answer1"))->attribute(QStringLiteral("style")),
                 QStringLiteral("height:45;font-size:33pt"));
        f.rnd.seed(7);
        p.click(QStringLiteral("q61"));
        QCOMPARE(p.body(), first);
    }
};

QTEST_GUILESS_MAIN(GamePagesTest)
#include "game_pages_test.moc"
