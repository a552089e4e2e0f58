// Nodes that open a page instead of drawing one: which pane comes to the front, what it
// opens, the advanced-user answer pages, names that would leave the program folder,
// missing pages and online pages without a server.
#include "pages/navigation_pages.h"
#include "window/web_address.h"
#include "support/test_program.h"

#include <QDir>
#include <QtTest>
#include <memory>

namespace {
// Short names for the two panes, compared against `zOrder.first()`, which holds the pane that is
// in front.
constexpr ScreenPane kMain = ScreenPane::Main;
constexpr ScreenPane kSide = ScreenPane::Side;
// A port nobody listens on: online pages fail fast into the unreachable page.
const QString kHost = QStringLiteral("127.0.0.1:9");

// Each helper acts the way a user would, and then runs `loader->processPending()`. This way the
// page loads a click has queued are finished before any check reads a pane's address or document.
struct Program : TestProgram {
    Program() { start(); }
    void tab(const QString& caption)
    {
        // A tab is found by its caption. Its position in `captions()` is the index `select` takes.
        // `onTabClicked` then reacts to that selection as it would to a real click.
        state->tabs.select(static_cast<int>(state->tabs.captions().indexOf(caption)));
        state->onTabClicked();
        loader->processPending();
    }
    // "key", or "parentKey/text" for a leaf listed from a folder.
    TreeNode* find(const QString& where) const
    {
        // Only the first slash splits the string. For example, "q300/第03招倒过来想" looks up key "q300"
        // and then the child whose text is "第03招倒过来想". A string without a slash is taken whole as
        // a key.
        const qsizetype slash = where.indexOf(QLatin1Char('/'));
        if (slash < 0) return state->tree.item(where);
        const TreeNode* parent = state->tree.item(where.left(slash));
        // A missing parent and a missing child both give `nullptr`. `opensPage` reports that with
        // the node string it looked for.
        if (!parent) return nullptr;
        for (TreeNode* c : parent->children)
            if (c->text == where.mid(slash + 1)) return c;
        return nullptr;
    }
    void clickNode(TreeNode* n)
    {
        // The node is selected before the handler runs, as with a real click, so the handler sees
        // it as the current node.
        state->tree.select(n);
        state->onNodeClicked(n);
        loader->processPending();
    }
    // An address below the program folder as written after the program folder; web addresses whole.
    QString relative(const BrowserPane& pane) const
    {
        const QString a = pane.locationUrl();
        return a.startsWith(state->programPath()) ? a.mid(state->programPath().size()) : a;
    }
    // Visible text without markup. The `shows` checks and `unreachable` both read this.
    QString text(const BrowserPane& pane) const { return pane.document()->body()->innerText(); }
};

// A pane counts as showing the unreachable page when its text holds this phrase. Missing local
// files and failed online addresses are both recognised by it.
bool unreachable(const QString& text) { return text.contains(QStringLiteral("无法显示此页")); }
} // namespace

// The table tests share `shared`. The other tests build their own `Program` because they delete a
// folder, change the login password or need a program with no web host.
class NavigationPagesTest : public QObject {
    Q_OBJECT
    // One program for the table rows: copying the program folder is the slow part, and
    // every row starts with a tab click that rebuilds the tree.
    std::unique_ptr<Program> shared;

private slots:
    void initTestCase();
    void opensPage_data();
    void opensPage();
    void refusesNamesOutsideFolder_data();
    void refusesNamesOutsideFolder();
    void missingPageShowsUnreachable();
    void funProblemAnswerNeedsAdvancedUser();
    void onlinePageWithoutServer();
    void olympiadPageIsMarkedAsChoicePage();
};

// The host is saved only in the shared program's settings, so online rows build their addresses
// from `kHost`. `onlinePageWithoutServer` starts a fresh `Program` and checks that `webHost()` is
// empty there.
void NavigationPagesTest::initTestCase()
{
    shared = std::make_unique<Program>();
    shared->state->settings->saveSetting(QStringLiteral("net"), QStringLiteral("host"), kHost);
}

void NavigationPagesTest::opensPage_data()
{
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("node");
    QTest::addColumn<ScreenPane>("front");
    QTest::addColumn<QString>("address");  // "" when nothing is opened
    QTest::addColumn<QString>("shows");    // a text of the page opened (local pages)

    const QString lectures = QStringLiteral("讲座和故事");
    // Lecture rows open in the side pane with backslash addresses. The rows from 学习奥数 on open in
    // the main pane with forward slashes.
    QTest::newRow("book index") << lectures << "q300" << kSide << "\\book\\教你思考36招.htm" << "目录";
    QTest::newRow("book chapter") << lectures << "q300/第03招倒过来想" << kSide << "\\book\\第03招倒过来想.htm" << "倒过来想";
    QTest::newRow("story index") << lectures << "q400" << kSide << "\\story\\数学故事120个.htm" << "曹冲称象";
    QTest::newRow("story") << lectures << "q400/田忌赛马" << kSide << "\\story\\田忌赛马.htm" << "孙膑";
    QTest::newRow("scientists") << lectures << "q87923" << kSide << "\\kexuejia\\kexuejia.htm" << "科学家的故事";
    QTest::newRow("scientist BC, folder in other case") << lectures << "q87923/毕达哥拉斯" << kSide
                                                      << "\\kexuejia\\bc\\572bidagelasi.htm" << "万物皆数";
    QTest::newRow("scientist AC") << lectures << "q87923/祖冲之" << kSide << "\\kexuejia\\ac\\0429zuchongzhi.htm" << "355/113";
    QTest::newRow("lecture 添运算符号") << lectures << "q1001" << kSide << "\\flash\\j1.htm" << "添运算符号";
    QTest::newRow("lecture 数列中的规律") << lectures << "q1002" << kSide << "\\reading\\1002.htm" << "数列中的规律";
    QTest::newRow("1991 paper") << QStringLiteral("奥数试卷") << "q2024" << kSide << "\\test\\1991.htm" << "1991";
    QTest::newRow("olympiad question") << QStringLiteral("学习奥数") << "q66788003" << kMain << "/zimu/aoshu3.htm" << "奥数题详解";
    // A group row expects "" for both address and text. Clicking a folder node opens nothing, so
    // the test takes the branch that checks both panes are untouched.
    QTest::newRow("olympiad group") << QStringLiteral("学习奥数") << "q66788" << kMain << "" << "";
    QTest::newRow("olympiad question 196") << QStringLiteral("学习奥数") << "q66788196" << kMain << "/zimu/aoshu196.htm" << "第196题";
    QTest::newRow("judgement paper") << QStringLiteral("基础概念") << "q668783" << kMain << "/zimu/3.html" << "判断题 第3份";
    QTest::newRow("fun problem question") << QStringLiteral("智力题") << "q5356501" << kMain << "/zimu/sxqt/1/index.htm" << "小猴吃桃";
    // Online rows leave `shows` empty: nothing listens on `kHost`, so only the address is
    // compared. The key's last digits become the ID, for example q5800006 gives ID=6 and
    // q558503046 gives yyt6.asp?ID=46.
    QTest::newRow("geometry online") << QStringLiteral("应用题") << "q5800006" << kMain
                                     << "http://" + kHost + "/tavrn/jht/jht.asp?ID=6" << "";
    QTest::newRow("geometry last") << QStringLiteral("应用题") << "q5800034" << kMain
                                   << "http://" + kHost + "/tavrn/jht/jht.asp?ID=34" << "";
    QTest::newRow("grade 4 online") << QStringLiteral("应用题") << "q558501001" << kMain
                                    << "http://" + kHost + "/tavrn/yyts/yyt4.asp?ID=1" << "";
    QTest::newRow("grade 6 online") << QStringLiteral("应用题") << "q558503008" << kMain
                                    << "http://" + kHost + "/tavrn/yyts/yyt6.asp?ID=8" << "";
    QTest::newRow("grade 6 last") << QStringLiteral("应用题") << "q558503046" << kMain
                                  << "http://" + kHost + "/tavrn/yyts/yyt6.asp?ID=46" << "";
    QTest::newRow("grade group") << QStringLiteral("应用题") << "q5585" << kMain << "" << "";
}

void NavigationPagesTest::opensPage()
{
    QFETCH(QString, tab);
    QFETCH(QString, node);
    QFETCH(ScreenPane, front);
    QFETCH(QString, address);
    QFETCH(QString, shows);
    Program& p = *shared;
    p.tab(tab);
    TreeNode* n = p.find(node);
    QVERIFY2(n, qPrintable(node));
    // Both addresses are taken before the click so that rows which open nothing can prove neither
    // pane moved.
    const QString before1 = p.state->mainPane.locationUrl();
    const QString before2 = p.state->sidePane.locationUrl();
    p.clickNode(n);

    QCOMPARE(p.state->zOrder.first(), front);
    // No row may raise a message.
    QVERIFY(p.ui.shown.isEmpty());
    if (address.isEmpty()) {
        QCOMPARE(p.state->mainPane.locationUrl(), before1);
        QCOMPARE(p.state->sidePane.locationUrl(), before2);
        QCOMPARE(p.body(), QStringLiteral("<font size=\"3\"></font>"));
        return;
    }
    const BrowserPane& pane = front == kSide ? p.state->sidePane : p.state->mainPane;
    QCOMPARE(p.relative(pane), address);
    if (!shows.isEmpty()) {
        // Checking for the unreachable page first gives a clearer failure, with the page text
        // printed, than a missing `shows` text would.
        QVERIFY2(!unreachable(p.text(pane)), qPrintable(p.text(pane)));
        QVERIFY2(p.text(pane).contains(shows), qPrintable(p.text(pane)));
    }
    // Behind a second-pane page the main pane keeps only the empty render.
    if (front == kSide) QCOMPARE(p.body(), QStringLiteral("<font size=\"3\"></font>"));
}

// Each row adds a node under a real parent, with a text or tag that tries to leave the folder or
// is malformed. Every row expects the main pane in front with nothing opened.
void NavigationPagesTest::refusesNamesOutsideFolder_data()
{
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tag");

    QTest::newRow("book text up") << "q300" << "../help" << "j3999";
    QTest::newRow("book text dots") << "q300" << ".." << "j3999";
    QTest::newRow("story text absolute") << "q400" << "/etc/hostname" << "g4999";
    QTest::newRow("story text drive") << "q400" << "C:\\boot" << "g4999";
    QTest::newRow("scientist tag up") << "q87923" << "某人" << "x1/../../help";
    QTest::newRow("scientist tag backslash") << "q87923" << "某人" << "y1\\..\\..\\help";
    QTest::newRow("olympiad text up") << "q66788" << "第1/../../help题" << "#66788001";
    QTest::newRow("olympiad text not a number") << "q66788" << "第一题" << "#66788001";
    QTest::newRow("judgement text up") << "q66788" << "第../help份" << "#668781";
    QTest::newRow("online text query") << "q66788" << "第1&x=2题" << "#558501001";
}

void NavigationPagesTest::refusesNamesOutsideFolder()
{
    QFETCH(QString, parent);
    QFETCH(QString, text);
    QFETCH(QString, tag);
    Program& p = *shared;
    // Only q66788 lives on 学习奥数, and every other parent in the rows is on 讲座和故事, so the tab
    // follows from the parent.
    p.tab(parent == QLatin1String("q66788") ? QStringLiteral("学习奥数") : QStringLiteral("讲座和故事"));
    // The tab click before this line rebuilds the tree, so reusing the key "qtest" in every row
    // does not meet the node an earlier row added.
    TreeNode& n = p.state->tree.add(parent, QStringLiteral("qtest"), text, 1, 2);
    n.tag = tag;
    const QString before1 = p.state->mainPane.locationUrl();
    const QString before2 = p.state->sidePane.locationUrl();
    p.clickNode(&n);

    QCOMPARE(p.state->zOrder.first(), kMain);
    QCOMPARE(p.state->mainPane.locationUrl(), before1);
    QCOMPARE(p.state->sidePane.locationUrl(), before2);
    QCOMPARE(p.body(), QStringLiteral("<font size=\"3\"></font>"));
}

void NavigationPagesTest::missingPageShowsUnreachable()
{
    // Uses its own program because the test removes a folder from the program copy.
    Program p;
    p.tab(QStringLiteral("讲座和故事"));
    // A chapter that is not on disk still gets its address from the text, as "\book\<text>.htm",
    // and the side pane then shows the unreachable page.
    TreeNode& book = p.state->tree.add(QStringLiteral("q300"), QStringLiteral("qtest1"), QStringLiteral("第9招不存在"), 1, 2);
    book.tag = QStringLiteral("j3999");
    p.clickNode(&book);
    QCOMPARE(p.state->zOrder.first(), kSide);
    QCOMPARE(p.relative(p.state->sidePane), QStringLiteral("\\book\\第9招不存在.htm"));
    QVERIFY(unreachable(p.text(p.state->sidePane)));

    TreeNode& scientist = p.state->tree.add(QStringLiteral("q87923"), QStringLiteral("qtest2"), QStringLiteral("无名"), 1, 2);
    // The leading "y" selects the "ac" folder and the rest of the tag is the file name:
    // "y1999wuming" gives "\kexuejia\ac\1999wuming.htm".
    scientist.tag = QStringLiteral("y1999wuming");
    p.clickNode(&scientist);
    QCOMPARE(p.relative(p.state->sidePane), QStringLiteral("\\kexuejia\\ac\\1999wuming.htm"));
    QVERIFY(unreachable(p.text(p.state->sidePane)));

    // A fun problem whose folder is not beside the program.
    QVERIFY(QDir(p.dir.filePath(QStringLiteral("zimu/sxqt/86"))).removeRecursively());
    p.tab(QStringLiteral("智力题"));
    // The last two digits of the key name the folder. q5356586 opens sxqt/86, just as q5356501
    // opens sxqt/1 in the table.
    p.click(QStringLiteral("q5356586"));
    QCOMPARE(p.state->zOrder.first(), kMain);
    QCOMPARE(p.relative(p.state->mainPane), QStringLiteral("/zimu/sxqt/86/index.htm"));
    QVERIFY(unreachable(p.text(p.state->mainPane)));
}

void NavigationPagesTest::funProblemAnswerNeedsAdvancedUser()
{
    Program p;
    p.tab(QStringLiteral("智力题"));
    // Precondition: the test starts with a login password that differs from the stored one.
    QVERIFY(p.state->account.storedPassword != p.state->account.loginPassword);
    const QString before = p.state->mainPane.locationUrl();
    p.click(QStringLiteral("qa5356501"));
    QCOMPARE(p.ui.shown, QStringList{QStringLiteral("你的密码不对，不能查看答案！请向高级用户咨询密码！")});
    QCOMPARE(p.state->zOrder.first(), kMain);
    QCOMPARE(p.state->mainPane.locationUrl(), before);
    QCOMPARE(p.body(), QStringLiteral("<font size=\"3\"></font>"));

    // Making the login match the stored password is what lets the answer page open.
    p.state->account.loginPassword = p.state->account.storedPassword;
    p.click(QStringLiteral("qa5356501"));
    // `shown` is not cleared, so a size of 1 means the second click raised no new message.
    QCOMPARE(p.ui.shown.size(), 1);
    QCOMPARE(p.relative(p.state->mainPane), QStringLiteral("/zimu/sxqt/1/indexa.htm"));
    QVERIFY(p.text(p.state->mainPane).contains(QStringLiteral("10个桃子")));

    // Question and answer share the tag: only the selected key tells them apart.
    p.click(QStringLiteral("q5356507"));
    QCOMPARE(p.relative(p.state->mainPane), QStringLiteral("/zimu/sxqt/7/index.htm"));
    p.click(QStringLiteral("qa5356507"));
    QCOMPARE(p.relative(p.state->mainPane), QStringLiteral("/zimu/sxqt/7/indexa.htm"));
}

void NavigationPagesTest::onlinePageWithoutServer()
{
    Program p;
    QVERIFY(p.state->webHost().isEmpty());
    p.tab(QStringLiteral("应用题"));
    const QString before = p.state->mainPane.locationUrl();
    // Both an 应用题 geometry key and a grade key are tried. Clearing `shown` on each pass makes each
    // click show exactly one message, and neither may move the main pane.
    for (const char* key : {"q5800001", "q558502003"}) {
        p.ui.shown.clear();
        p.click(QString::fromLatin1(key));
        QCOMPARE(p.ui.shown, QStringList{kNoServerMessage});
        QCOMPARE(p.state->zOrder.first(), kMain);
        QCOMPARE(p.state->mainPane.locationUrl(), before);
    }
}

// The olympiad pages beside the program have the shape the choice marking reads.
void NavigationPagesTest::olympiadPageIsMarkedAsChoicePage()
{
    Program p;
    // The login is set to the stored password, the same step that lets answer pages open in
    // `funProblemAnswerNeedsAdvancedUser`.
    p.state->account.loginPassword = p.state->account.storedPassword;
    p.tab(QStringLiteral("学习奥数"));
    for (int i = 1; i <= 3; ++i) {
        // Pads `i` to three digits: 1 gives q66788001.
        p.click(QStringLiteral("q66788%1").arg(i, 3, 10, QLatin1Char('0')));
        dom::Document* doc = p.state->mainPane.document();
        int good = 0;
        dom::Node* right = nullptr;
        // Every page must have radios R1 to R4, each with a value and exactly one tagged "good".
        // That radio is the one pressed below.
        for (int r = 1; r <= 4; ++r) {
            dom::Node* radio = doc->first(QStringLiteral("R%1").arg(r));
            QVERIFY(radio);
            QVERIFY(!radio->value().isEmpty());
            if (radio->tag() == QStringLiteral("good")) ++good, right = radio;
        }
        QCOMPARE(good, 1);
        dom::Node* finish = doc->first(QStringLiteral("finish"));
        QVERIFY(finish && !finish->tag().isEmpty());

        // Sends mouse-down, mouse-up and click in the order a real click produces them, then
        // finishes any loads they queue.
        auto press = [&](dom::Node* n) {
            p.state->pageMouseDown(n);
            p.state->pageMouseUp(n);
            p.state->pageClick(n);
            p.loader->processPending();
        };
        press(right);
        press(finish);  // the first click binds the button
        press(finish);
        const QString shown = doc->body()->innerHTML();
        QVERIFY2(shown.contains(QStringLiteral("（√）")), qPrintable(shown));
        // Nothing after the first "（√）" may contain "[br]".
        QVERIFY(!shown.mid(shown.indexOf(QStringLiteral("（√）"))).contains(QStringLiteral("[br]")));
    }
}

QTEST_MAIN(NavigationPagesTest)
#include "navigation_pages_test.moc"
