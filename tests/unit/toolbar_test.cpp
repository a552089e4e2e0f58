/*
 * Drives MainWindowState::onToolbarButton key by key and checks what each click visibly does. It
 * covers the button table and icon files, the exclusive w6/w7/w8 group, buttons that open windows
 * or do nothing, and the help, score-board and record-list buttons. Fixture starts a TestProgram,
 * routes the main pane through a RecordingLoader and clears the UI records, so each test sees only
 * what its own clicks caused. Effects are read from p.ui.shown for messages, p.ui.windows for
 * opened windows and loader.urls for loaded pages.
 */
#include "base/text_file.h"
#include "marking/history_list.h"
#include "shell/dialogs/user_details_file.h"
#include "support/test_program.h"

#include <QtTest>

namespace {
// Records the addresses the pane is sent to; each completes as an empty page.
class RecordingLoader : public PageLoader {
public:
    QStringList urls;
    void load(BrowserPane& pane, const QString& url) override
    {
        urls.append(url);
        // Completing the load at once with an empty page lets the pane finish without any network,
        // so a test can inspect the result right after the click.
        pane.completeLoad(url, QStringLiteral("<html><body></body></html>"));
    }
};

struct Fixture {
    TestProgram p;
    RecordingLoader loader;
    // Members initialise in declaration order, so this binds after p is built but before start()
    // runs; p.state must therefore already exist once TestProgram is constructed.
    MainWindowState& f = *p.state;
    Fixture()
    {
        p.start();
        // The loader is set after start(), so loads during start-up are not recorded; the two
        // clears below likewise drop start-up messages and windows.
        f.mainPane.setLoader(&loader);
        p.ui.shown.clear();
        p.ui.windows.clear();
    }
    void host(const QString& h) { f.settings->saveSetting(QStringLiteral("net"), QStringLiteral("host"), h); }
    QString body() const { return f.mainPane.document()->body()->innerHTML(); }
};
} // namespace

class ToolbarTest : public QObject {
    Q_OBJECT
private slots:
    void buttonsAsDesigned()
    {
        Fixture x;
        QStringList keys, captions, icons;
        for (const ToolbarButton& b : x.f.toolbar.buttons) keys << b.key, captions << b.caption, icons << b.icon;
        // There are thirteen entries in order; the two with an empty caption also have no icon,
        // and the second of them has an empty key.
        QCOMPARE(keys, (QStringList{"w1", "w2", "w3", "w5", "w6", "w7", "w8", "", "w9", "w11", "w12", "w13", "w14"}));
        QCOMPARE(captions, (QStringList{"密码", "选项", "帮助", "", "普通", "竖式", "最大", "", "成绩", "登陆", "打印", "两列", "纪录"}));
        QCOMPARE(icons, (QStringList{"1.png", "2.png", "3.png", "", "5.png", "6.png", "7.png", "", "8.png", "9.png", "11.png", "12.png", "13.png"}));
        // Every entry naming an icon must have that file under the program's icons/toolbar folder;
        // QVERIFY2 reports the missing name.
        for (const ToolbarButton& b : x.f.toolbar.buttons)
            if (!b.icon.isEmpty())
                QVERIFY2(QFile::exists(QStringLiteral(TAVORIN_PROGRAM_DIR "/icons/toolbar/") + b.icon), qPrintable(b.icon));
        QCOMPARE(x.f.toolbar.button(QStringLiteral("w8"))->tooltip, QStringLiteral("不等式运算，在文本框里添入使不等式成立的最大整数"));
    }

    void layoutGroupIsExclusive()
    {
        Fixture x;
        Toolbar& t = x.f.toolbar;
        // After start-up the layout group rests on w6 and the record-list button w14 is up.
        QVERIFY(t.pressed("w6") && !t.pressed("w7") && !t.pressed("w8") && !t.pressed("w14"));
        // Switching to w7 moves the pressed state, writes a prompt into the pane and rebinds the
        // body, leaving no exercise open and the stopwatch disabled.
        x.f.onToolbarButton(QStringLiteral("w7"));
        QVERIFY(!t.pressed("w6") && t.pressed("w7") && !t.pressed("w8"));
        QCOMPARE(x.body(), QStringLiteral("竖式只针对整数的加减！"));
        QVERIFY(x.f.bound.body.is(x.f.mainPane.document()->body()));
        QVERIFY(!x.f.exercise().open());
        QVERIFY(!x.f.stopwatch.enabled());
        x.f.onToolbarButton(QStringLiteral("w8"));
        QVERIFY(!t.pressed("w7") && t.pressed("w8"));
        QCOMPARE(x.body(), QStringLiteral("填入使这个不等式成立的最大整数！"));
        x.f.onToolbarButton(QStringLiteral("w6"));
        QVERIFY(t.pressed("w6") && !t.pressed("w8"));
        QCOMPARE(x.body(), QStringLiteral("填入使这个不等式成立的最大整数！")); // the pane is left alone
        // Clicking the already pressed w6 again leaves it pressed rather than toggling it off.
        x.f.onToolbarButton(QStringLiteral("w6"));
        QVERIFY(t.pressed("w6"));
    }

    void windowsOpen_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("window");
        QTest::newRow("options") << "w2" << int(WindowKind::Options);
        QTest::newRow("log-in") << "w11" << int(WindowKind::Login);
    }
    void windowsOpen()
    {
        QFETCH(QString, key);
        QFETCH(int, window);
        Fixture x;
        x.f.onToolbarButton(key);
        // Exactly one window of the row's kind was requested; the kind travels through the data
        // table as an int.
        QCOMPARE(x.p.ui.windows, QList<WindowKind>{static_cast<WindowKind>(window)});
    }

    void buttonsWithoutAction()
    {
        Fixture x;
        const QString before = x.body();
        // For w12, w13, w5 and the empty key there is no page change, message, window or load, and
        // the layout group keeps w6.
        for (const char* key : {"w12", "w13", "w5", ""}) x.f.onToolbarButton(QString::fromLatin1(key));
        QCOMPARE(x.body(), before);
        QVERIFY(x.p.ui.shown.isEmpty() && x.p.ui.windows.isEmpty() && x.loader.urls.isEmpty());
        QVERIFY(x.f.toolbar.pressed("w6"));
    }

    void helpOpensStartPage()
    {
        Fixture x;
        x.f.onToolbarButton(QStringLiteral("w3"));
        QCOMPARE(x.p.ui.shown.size(), 1); // no server: told, nothing opened
        QVERIFY(x.loader.urls.isEmpty());
        // With a host set, the second click loads the start page instead of showing a message.
        x.host(QStringLiteral("127.0.0.1:9"));
        x.f.onToolbarButton(QStringLiteral("w3"));
        QCOMPARE(x.loader.urls, QStringList{QStringLiteral("http://127.0.0.1:9/daili/49.htm")});
    }

    void scoreBoard_data()
    {
        QTest::addColumn<QString>("file");    // null: no file
        QTest::addColumn<QString>("address"); // empty: the no-result message
        QTest::newRow("no file") << QString() << "";
        QTest::newRow("empty file") << "\r\n" << "";
        // Only the first two bar-separated fields are sent. The name is percent-encoded as UTF-8
        // although the file is GBK. A line without a bar becomes the name with an empty location,
        // and &, space, = and # are escaped.
        QTest::newRow("three fields") << "小明|北京|二年级|\r\n"
                                      << "http://h:1/tavrnn.asp?name=%E5%B0%8F%E6%98%8E&location=%E5%8C%97%E4%BA%AC";
        QTest::newRow("no bar") << "xm\r\n" << "http://h:1/tavrnn.asp?name=xm&location=";
        QTest::newRow("query characters") << "a&b c|x=y#|z|\r\n" << "http://h:1/tavrnn.asp?name=a%26b%20c&location=x%3Dy%23";
    }
    void scoreBoard()
    {
        QFETCH(QString, file);
        QFETCH(QString, address);
        Fixture x;
        x.host(QStringLiteral("h:1"));
        // A null file column writes no details file at all; the empty-file row writes just CR LF
        // and must give the same message.
        if (!file.isNull()) QVERIFY(textfile::writeGbk(UserDetailsPath(x.f), file));
        x.f.onToolbarButton(QStringLiteral("w9"));
        if (address.isEmpty()) {
            QCOMPARE(x.p.ui.shown, QStringList{QStringLiteral("这里可以查看你获得满分的次数，目前你还没有一次满分成绩，先做一个满分成绩再来点击这里！")});
            QVERIFY(x.loader.urls.isEmpty());
        } else {
            QVERIFY(x.p.ui.shown.isEmpty());
            QCOMPARE(x.loader.urls, QStringList{address});
        }
    }

    void scoreBoardWithoutServerSaysSo()
    {
        Fixture x;
        // Details exist but no host is set, so the click ends in one message and no load.
        QVERIFY(textfile::writeGbk(UserDetailsPath(x.f), QStringLiteral("小明|北京|二年级|\r\n")));
        x.f.onToolbarButton(QStringLiteral("w9"));
        QCOMPARE(x.p.ui.shown.size(), 1);
        QVERIFY(x.loader.urls.isEmpty());
    }

    void recordList()
    {
        Fixture x;
        QDir().mkpath(x.f.programPath(QStringLiteral("history")));
        // The flag is reset so the test sees w14 set it.
        x.f.session.historyListShown = false;
        for (int i = 0; i < 2; ++i) {
            x.f.onToolbarButton(QStringLiteral("w14"));
            // w14 never stays pressed, on the first or the repeated click.
            QVERIFY(!x.f.toolbar.pressed("w14"));
            QVERIFY(x.f.session.historyListShown);
            QVERIFY(x.f.bound.body.is(x.f.mainPane.document()->body()));
            // The list alone, built afresh at each click.
            QCOMPARE(x.body(), BuildHistoryList(x.f));
        }
    }
};

QTEST_GUILESS_MAIN(ToolbarTest)
#include "toolbar_test.moc"
