// The game pages of the games tab in the real web view: each loads from the built program
// folder with no script error, fits the second pane of the window at its design size
// without scrolling sideways, and a scripted play (tests/e2e/game_plays.json, events
// sent into the page, the game's clock run ahead) changes the score and ends the game.
#include "shell/main_window_state.h"
#include "support/gui_test_main.h"
#include "support/program_copy.h"
#include "gui_host_window.h"
#include "platform/modal_window.h"
#include "app/shell/main_window.h"
#include "app/web/pane_bridge.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtTest>

namespace {
class QuietUi : public UiPort {
public:
    MsgResult showMessage(const QString&, MsgButtons, const QString&) override { return MsgResult::OK; }
    void showModal(ModalWindow& window) override { window.unload(); }
    void shellOpen(const QString&) override {}
};

// A page that keeps every message the page's scripts report at error level.
class ConsolePage : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;
    QStringList errors;

protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int line, const QString& source) override
    {
        if (level == ErrorMessageLevel) errors.append(QStringLiteral("%1:%2: %3").arg(QFileInfo(source).fileName()).arg(line).arg(message));
    }
};

QVariant run(QWebEnginePage& page, const QString& code, int timeoutMs)
{
    QVariant result;
    bool done = false;
    page.runJavaScript(code, 0, [&](const QVariant& v) {
        result = v;
        done = true;
    });
    if (!GuiHost::waitFor([&] { return done; }, timeoutMs)) return QStringLiteral("(no answer in time)");
    return result;
}
// A game page alone in a view of the given size, loaded from the built program folder.
struct GameView {
    QWebEngineView view;
    ConsolePage page{&view};

    bool open(const QString& file, QSize size)
    {
        view.setPage(&page);
        view.resize(size);
        view.show();
        bool loaded = false, ok = false;
        QObject::connect(&page, &QWebEnginePage::loadFinished, &page, [&](bool success) {
            loaded = true;
            ok = success;
        });
        page.load(QUrl::fromLocalFile(QDir(QStringLiteral(TAVORIN_PROGRAM_DIR)).filePath(QStringLiteral("flash/") + file)));
        const bool came = GuiHost::waitFor([&] { return loaded; }, 30000);
        QObject::disconnect(&page, &QWebEnginePage::loadFinished, &page, nullptr);
        return came && ok;
    }
};
} // namespace

class GamePagesPlayTest : public QObject {
    Q_OBJECT

    QJsonObject plays_;
    QSize paneSize_;
    QTemporaryDir dir_;
    QuietUi ui_;
    std::unique_ptr<GuiHost> host_;

    MainWindowState& state() { return host_->state(); }
    QVariant inMainPane(const QString& code) { return run(*host_->window().mainPane().view()->page(), code, 5000); }

private slots:
    void initTestCase()
    {
        QFile file(QFINDTESTDATA("e2e/game_plays.json"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        plays_ = QJsonDocument::fromJson(file.readAll()).object();
        QVERIFY(!plays_.isEmpty());

        // The second pane of the window at its design size, where the program opens the games.
        QVERIFY(dir_.isValid());
        CopyProgramFolder(QStringLiteral(TAVORIN_PROGRAM_DIR), dir_.path());
        host_ = std::make_unique<GuiHost>(dir_.path(), ui_);
        host_->start();
        host_->settle();
        paneSize_ = host_->window().secondPane().view()->size();
        QVERIFY2(paneSize_.width() > 400 && paneSize_.height() > 300,
                 qPrintable(QStringLiteral("%1 x %2").arg(paneSize_.width()).arg(paneSize_.height())));
    }

    // The memory game in the real main pane: the cards show and the question stays hidden
    // while the countdown runs; when it reaches 0 the view shows the eight card backs and,
    // as the memory time has passed, the question with its field.
    void memoryGameInTheView()
    {
        MainWindowState& f = state();
        f.options.memoryGameSeconds = 1;
        f.tabs.select(int(f.tabs.captions().indexOf(QStringLiteral("数学游戏"))));
        f.onTabClicked();
        host_->settle();
        TreeNode* node = f.tree.item(QStringLiteral("q62"));
        QVERIFY(node);
        f.tree.select(node);
        f.onNodeClicked(node);
        host_->settle();
        const QString question = QStringLiteral("getComputedStyle(document.getElementById('memoryQuestion')).visibility");
        QCOMPARE(inMainPane(QStringLiteral("document.querySelectorAll('#img8 > span').length")).toInt(), 8);
        QCOMPARE(inMainPane(question).toString(), QStringLiteral("hidden"));
        QCOMPARE(inMainPane(QStringLiteral("document.getElementsByName('miao')[0].value")).toString(), QStringLiteral("1"));
        QVERIFY(inMainPane(QStringLiteral("document.documentElement.scrollWidth <= document.documentElement.clientWidth")).toBool());

        QTest::qWait(1200);
        f.memoryCountdown.fire();
        host_->settle();
        QCOMPARE(inMainPane(QStringLiteral("document.getElementsByName('miao')[0].value")).toString(), QStringLiteral("0"));
        // The card backs are pictures: they show once the view has loaded them.
        const QString backsShown = QStringLiteral("Array.prototype.filter.call(document.querySelectorAll('#img8 > img'),"
                                                  " function (i) { return i.complete && i.naturalWidth === 60 && i.naturalHeight === 80; }).length");
        QVERIFY(GuiHost::waitFor([&] { return inMainPane(backsShown).toInt() == 8; }, 5000));
        QVERIFY(GuiHost::waitFor([&] { return inMainPane(question).toString() == QStringLiteral("visible"); }, 5000));
        QVERIFY(!f.memoryCountdown.enabled());
    }

    // A game the child leaves for a page of the main pane stops drawing while it is covered:
    // it shares its page process with the main pane. It draws again once it is in front.
    void aCoveredGameRests()
    {
        MainWindowState& f = state();
        const auto click = [&](const QString& tab, const QString& key) {
            f.tabs.select(int(f.tabs.captions().indexOf(tab)));
            f.onTabClicked();
            host_->settle();
            TreeNode* node = f.tree.item(key);
            QVERIFY(node);
            f.tree.select(node);
            f.onNodeClicked(node);
            host_->settle();
        };
        QWebEnginePage& game = *host_->window().secondPane().view()->page();
        const auto framesIn = [&](int ms) {
            run(game, QStringLiteral("window.__frames = 0; if (!window.__counting) { window.__counting = true;"
                                     " (function count() { window.__frames++; requestAnimationFrame(count); })(); }"), 5000);
            QTest::qWait(ms);
            return run(game, QStringLiteral("window.__frames"), 5000).toInt();
        };
        click(QStringLiteral("数学游戏"), QStringLiteral("q607"));
        QVERIFY(f.sidePane.locationUrl().endsWith(QStringLiteral("cave.htm")));
        QVERIFY(framesIn(400) > 5);
        click(QStringLiteral("应用题"), QStringLiteral("q6830104"));
        QCOMPARE(framesIn(400), 0);
        f.bringToFront(ScreenPane::Side);
        host_->settle();
        QVERIFY(framesIn(400) > 5);
    }

    // A game resting on its start card asks the view for no frames: it would otherwise
    // keep a processor busy that the next page shares. Started, it runs on every frame and
    // its clock moves from where it stood.
    void aRestingGameAsksForNoFrames_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("a game that draws") << QStringLiteral("hockey.htm");
        QTest::newRow("a game of page elements only") << QStringLiteral("typing.htm");
    }
    void aRestingGameAsksForNoFrames()
    {
        QFETCH(QString, file);
        GameView game;
        QVERIFY(game.open(file, paneSize_));
        ConsolePage& page = game.page;
        QTest::qWait(300);
        const auto framesAskedIn = [&](int ms) {
            run(page, QStringLiteral("window.__asked = 0; if (!window.__counting) { window.__counting = true;"
                                     " var ask = window.requestAnimationFrame;"
                                     " window.requestAnimationFrame = function (f) { window.__asked++; return ask.call(window, f); }; }"), 5000);
            QTest::qWait(ms);
            return run(page, QStringLiteral("window.__asked"), 5000).toInt();
        };
        QCOMPARE(run(page, QStringLiteral("game.state"), 5000).toString(), QStringLiteral("ready"));
        QCOMPARE(framesAskedIn(400), 0);
        run(page, QStringLiteral("document.getElementById('ovButton').click()"), 5000);
        QCOMPARE(run(page, QStringLiteral("game.state"), 5000).toString(), QStringLiteral("playing"));
        QVERIFY(framesAskedIn(400) > 5);
        const double now = run(page, QStringLiteral("game.now"), 5000).toDouble();
        QVERIFY2(now > 200 && now < 2000, qPrintable(QString::number(now)));
        QVERIFY2(page.errors.isEmpty(), qPrintable(page.errors.join(QLatin1Char('\n'))));
    }

    void playThrough_data()
    {
        QTest::addColumn<QString>("file");
        for (const char* file : {"sum1.htm", "sum2.htm", "checkers.htm", "typing.htm", "bounce4.htm", "bricks.htm", "lab.htm",
                                 "hockey.htm", "cave.htm", "trampoline.htm", "dog.htm", "coaster.htm", "sea.htm", "shapes.htm"})
            QTest::newRow(file) << QString::fromLatin1(file);
    }
    void playThrough()
    {
        QFETCH(QString, file);
        const QString play = plays_.value(file).toString();
        QVERIFY2(!play.isEmpty(), "no play-through for this game");

        GameView game;
        QVERIFY(game.open(file, paneSize_));
        ConsolePage& page = game.page;

        // The page fits the pane: nothing wider than the view, so no sideways scrolling; and as
        // the pages clip what overflows, the game's stage itself lies wholly inside the view.
        QCOMPARE(run(page, QStringLiteral("window.innerWidth"), 5000).toInt(), paneSize_.width());
        const int scrollWidth = run(page, QStringLiteral("document.documentElement.scrollWidth"), 5000).toInt();
        const int clientWidth = run(page, QStringLiteral("document.documentElement.clientWidth"), 5000).toInt();
        QVERIFY2(clientWidth > 0 && scrollWidth <= clientWidth,
                 qPrintable(QStringLiteral("scrollWidth %1, clientWidth %2").arg(scrollWidth).arg(clientWidth)));
        const QString stage = run(page, QStringLiteral("(function () { var r = document.getElementById('stage').getBoundingClientRect();"
                                                       " return [r.left, r.top, r.right, r.bottom].map(Math.round).join(' '); })()"), 5000).toString();
        const QStringList edge = stage.split(u' ');
        QVERIFY2(edge.size() == 4 && edge[0].toInt() >= 0 && edge[1].toInt() >= 0 && edge[2].toInt() <= clientWidth
                     && edge[3].toInt() <= paneSize_.height() && edge[2].toInt() - edge[0].toInt() >= clientWidth * 9 / 10,
                 qPrintable(QStringLiteral("stage %1 in %2 x %3").arg(stage).arg(clientWidth).arg(paneSize_.height())));

        const QString before = run(page, QStringLiteral("game.state + ' ' + game.score"), 5000).toString();
        const QString played = run(page, play, 90000).toString();
        const QStringList after = run(page, QStringLiteral("game.state + ' ' + game.score"), 5000).toString().split(u' ');
        qInfo("%s: page %d px wide in a pane of %d, stage at %s; %s -> %s", qPrintable(file), scrollWidth, clientWidth, qPrintable(stage),
              qPrintable(before), qPrintable(played));
        QVERIFY2(after.size() == 2, qPrintable(played));
        QVERIFY2(after[0] == QStringLiteral("won") || after[0] == QStringLiteral("over"), qPrintable(played));
        QVERIFY2(after[1] != before.section(u' ', 1), qPrintable(before + QStringLiteral(" -> ") + played));
        QVERIFY2(page.errors.isEmpty(), qPrintable(page.errors.join(u'\n')));
    }
    void cleanupTestCase() { host_.reset(); }
};

TAVORIN_GUI_TEST_MAIN(GamePagesPlayTest)
#include "game_pages_play_test.moc"
