// The web bridge against the real web view: the view and the mirror stay equal through
// loads and writes, typing and clicks come back with the right elements, the main
// pane's clicks and guarded navigations leave its document in place.
#include "shell/main_window_state.h"
#include "support/gui_test_main.h"
#include "support/program_copy.h"
#include "gui_host_window.h"
#include "platform/headless_loader.h"
#include "platform/modal_window.h"
#include "app/shell/main_window.h"
#include "app/web/pane_bridge.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>
#include <QtTest>
#include <csignal>
#include <sys/types.h>

namespace {
class QuietUi : public UiPort {
public:
    MsgResult showMessage(const QString& text, MsgButtons, const QString&) override
    {
        boxes.append(text);
        return MsgResult::OK;
    }
    void showModal(ModalWindow& window) override { window.unload(); }
    void shellOpen(const QString&) override {}
    QStringList boxes;
};

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

const char* kFixture =
    "<p id=intro>第1题：3+4=<input name=answer1 type=text size=7 tag=7></p>"
    "<p><a name=away href=other.htm>下一页</a> <a name=bad href=error.htm>坏链接</a></p>"
    "<p><input type=radio name=R1 value=1>甲 <input type=radio name=R2 value=2>乙</p>"
    "<div name=box><span>旧的</span></div>"
    "<input class=button name=finish type=button value=提交答案 tag=十>";
} // namespace

class BridgeTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    QuietUi ui_;
    std::unique_ptr<GuiHost> host_;

    MainWindowState& state() { return host_->state(); }
    dom::Node* named(const QString& name) { return state().mainPane.document()->first(name); }

    // Runs a script in the page's own world (the main pane's unless another view is given)
    // and returns its result.
    QVariant inView(const QString& code, QWebEngineView* view = nullptr)
    {
        QVariant result;
        bool done = false;
        (view ? view : host_->window().mainPane().view())->page()->runJavaScript(code, 0, [&](const QVariant& v) {
            result = v;
            done = true;
        });
        GuiHost::waitFor([&] { return done; }, 5000);
        return result;
    }

    // The view's body, as the mirror would write it.
    QString viewBody()
    {
        const QString html = inView(QStringLiteral("document.documentElement.outerHTML")).toString();
        auto doc = dom::Document::parse(html);
        return doc->body() ? doc->body()->innerHTML() : QString();
    }

    void showFixture()
    {
        state().mainPane.document()->body()->setInnerHTML(QString::fromUtf8(kFixture));
        host_->settle();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        CopyProgramFolder(QStringLiteral(TAVORIN_PROGRAM_DIR), dir_.path());
        writeFile(dir_.filePath(QStringLiteral("other.htm")), "<html><body><p>另一页</p></body></html>");
        host_ = std::make_unique<GuiHost>(dir_.path(), ui_);
        host_->start();
    }

    void startsOnHelpPageWithoutStamps()
    {
        QVERIFY(state().mainPane.locationUrl().endsWith(QStringLiteral("help.htm")));
        QVERIFY(!state().mainPane.document()->body()->innerText().isEmpty());
        QCOMPARE(viewBody(), state().mainPane.document()->body()->innerHTML());
        QCOMPARE(inView(QStringLiteral("document.querySelectorAll('[data-tvid]').length")).toInt(), 0);
    }

    // A log-in that takes its time: the first page is already in the view when the program
    // asks for it, and the view takes it as it stands, writes following as usual.
    void aFirstPageLoadedAheadIsTakenAsItStands()
    {
        QuietUi ui;
        GuiHost late(dir_.path(), ui);
        late.settle();
        QVERIFY(late.window().mainPane().idle());
        late.start();
        QVERIFY(late.state().mainPane.locationUrl().endsWith(QStringLiteral("help.htm")));
        dom::Node* body = late.state().mainPane.document()->body();
        QVERIFY(body->innerText().contains(QStringLiteral("欢迎使用")));
        body->setInnerHTML(QStringLiteral("<p>写进去了</p>"));
        late.settle();
        QVariant text;
        bool done = false;
        late.window().mainPane().view()->page()->runJavaScript(QStringLiteral("document.body.innerText"), 0, [&](const QVariant& v) {
            text = v;
            done = true;
        });
        QVERIFY(GuiHost::waitFor([&] { return done; }, 5000));
        QCOMPARE(text.toString().trimmed(), QStringLiteral("写进去了"));
    }

    void writesAreReplayedInOrder()
    {
        showFixture();
        dom::Node* field = named(QStringLiteral("answer1"));
        QVERIFY(field);
        field->insertAdjacentText(QStringLiteral("AfterEnd"), QStringLiteral("(√)"));
        field->insertAdjacentHTML(QStringLiteral("AfterEnd"), QStringLiteral("<b name=mark>对</b>"));
        named(QStringLiteral("mark"))->setAttribute(QStringLiteral("title"), QStringLiteral("好"));
        named(QStringLiteral("box"))->setInnerHTML(QStringLiteral("<i name=fresh>新的</i>"));
        named(QStringLiteral("fresh"))->insertAdjacentHTML(QStringLiteral("AfterEnd"), QStringLiteral("<u>再加</u>"));
        named(QStringLiteral("R2"))->setChecked(true);
        host_->settle();
        QCOMPARE(viewBody(), state().mainPane.document()->body()->innerHTML());
        QCOMPARE(inView(QStringLiteral("document.getElementsByName('R2')[0].checked")).toBool(), true);
        QCOMPARE(inView(QStringLiteral("document.querySelectorAll('[data-tvid]').length")).toInt(), 0);
    }

    void typingReachesTheMirror_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("digits") << QStringLiteral("12");
        QTest::newRow("chinese and quotes") << QStringLiteral("三十'\"<b>");
        QTest::newRow("empty") << QString();
    }
    void typingReachesTheMirror()
    {
        QFETCH(QString, text);
        showFixture();
        dom::Node* field = named(QStringLiteral("answer1"));
        host_->typeInto(field, text);
        QCOMPARE(field->value(), text);
        QCOMPARE(inView(QStringLiteral("document.getElementsByName('answer1')[0].value")).toString(), text);
        QCOMPARE(state().mainPane.document()->activeElement(), field);
    }

    void clicksReachTheirElement()
    {
        showFixture();
        // An element written after the load is found by its id.
        named(QStringLiteral("box"))->setInnerHTML(QStringLiteral("<i name=fresh>新的</i>"));
        host_->settle();
        dom::Node* fresh = named(QStringLiteral("fresh"));
        host_->clickOn(fresh);
        QCOMPARE(state().mainPane.document()->activeElement(), fresh);
        // Any click in the page binds the finish button.
        QCOMPARE(state().bound.finishButton.node, named(QStringLiteral("finish")));
    }

    void mainPaneCancelsClickDefaults()
    {
        // With an exercise leaf selected no page handler ticks radios: nothing may tick them.
        state().tree.select(state().tree.item(QStringLiteral("q11")));
        showFixture();
        const QString address = state().mainPane.locationUrl();
        const QString body = state().mainPane.document()->body()->innerHTML();
        host_->clickOn(named(QStringLiteral("away")));
        QTest::qWait(300);
        host_->settle();
        QVERIFY(named(QStringLiteral("R1")));
        host_->clickOn(named(QStringLiteral("R1")));
        QCOMPARE(state().mainPane.locationUrl(), address);
        QCOMPARE(state().mainPane.document()->body()->innerHTML(), body);
        QVERIFY(!named(QStringLiteral("R1"))->checked());
        QCOMPARE(inView(QStringLiteral("document.getElementsByName('R1')[0].checked")).toBool(), false);
        QVERIFY(inView(QStringLiteral("location.href")).toString().endsWith(QStringLiteral("help.htm")));
    }

    void radioTickedByTheProgramStaysTicked()
    {
        showFixture();
        // A selected root counts as a choice page: the program ticks the released radio itself.
        state().tree.select(state().tree.item(QStringLiteral("q1")));
        host_->clickOn(named(QStringLiteral("R1")));
        host_->settle();
        QVERIFY(named(QStringLiteral("R1"))->checked());
        QCOMPARE(inView(QStringLiteral("document.getElementsByName('R1')[0].checked")).toBool(), true);
    }

    void pageStartedNavigationsAreGuarded()
    {
        showFixture();
        const QString address = state().mainPane.locationUrl();
        inView(QStringLiteral("location.href = 'ERROR.HTM'"));
        QTest::qWait(300);
        host_->settle();
        QCOMPARE(state().mainPane.locationUrl(), address);
        QVERIFY(named(QStringLiteral("answer1")));
        // A navigation the guard lets through becomes the mirror's new document.
        inView(QStringLiteral("location.href = 'other.htm'"));
        QVERIFY(GuiHost::waitFor([&] { return state().mainPane.locationUrl().endsWith(QStringLiteral("other.htm")); }, 10000));
        host_->settle();
        QCOMPARE(state().mainPane.document()->body()->innerText(), QStringLiteral("另一页"));
        QCOMPARE(viewBody(), state().mainPane.document()->body()->innerHTML());
    }

    void unreachablePageMatchesHeadless()
    {
        state().mainPane.navigate(QStringLiteral("\\no_such_page.htm"));
        host_->settle();
        const QString expected = dom::Document::parse(UnreachablePage(QStringLiteral("\\no_such_page.htm")))->body()->innerHTML();
        QCOMPARE(state().mainPane.document()->body()->innerHTML(), expected);
        QCOMPARE(state().mainPane.locationUrl(), QStringLiteral("\\no_such_page.htm"));
        // The pane still works afterwards.
        state().mainPane.navigate(state().programPath() + QStringLiteral("\\help.htm"));
        host_->settle();
        QCOMPARE(viewBody(), state().mainPane.document()->body()->innerHTML());
    }

    void strayEventsAreIgnored()
    {
        showFixture();
        QVariant r;
        bool done = false;
        // Unknown ids and a stale document generation.
        host_->window().mainPane().view()->page()->runJavaScript(
            QStringLiteral("__tv.bridge.report('click', __tv.gen, 987654, '', false);"
                           "__tv.bridge.report('input', __tv.gen - 1, 1, 'x', false);"
                           "__tv.bridge.report('mousedown', __tv.gen, 0, '', false); true"),
            QWebEngineScript::ApplicationWorld, [&](const QVariant& v) { r = v; done = true; });
        QVERIFY(GuiHost::waitFor([&] { return done; }, 5000));
        QTest::qWait(200);
        host_->settle();
        QCOMPARE(r.toBool(), true);
        QVERIFY(named(QStringLiteral("answer1")));
    }

    void writesBeforeALoadCompletesDoNotLeak()
    {
        // As headless: the load replaces whatever the old document was given meanwhile.
        state().mainPane.navigate(state().programPath() + QStringLiteral("\\help.htm"));
        state().mainPane.document()->body()->setInnerHTML(QStringLiteral("<p>临时</p>"));
        host_->settle();
        QVERIFY(!state().mainPane.document()->body()->innerText().contains(QStringLiteral("临时")));
        QCOMPARE(viewBody(), state().mainPane.document()->body()->innerHTML());
    }

    // The bridge's id map must let go of replaced elements, or every page stays in the
    // renderer's memory for the rest of the session.
    void idMapHoldsOnlyConnectedElements()
    {
        TreeNode* leaf = state().tree.item(QStringLiteral("q13"));
        QVERIFY(leaf);
        state().tree.select(leaf);
        for (int page = 0; page < 20; ++page) {
            state().onNodeClicked(leaf);
            host_->settle();
        }
        QVariant r;
        bool done = false;
        host_->window().mainPane().view()->page()->runJavaScript(
            QStringLiteral("(function () { var gone = 0, held = 0;"
                           "  __tv.byId.forEach(function (el) { ++held; if (!el.isConnected) ++gone; });"
                           "  return [held, gone]; })()"),
            QWebEngineScript::ApplicationWorld, [&](const QVariant& v) { r = v; done = true; });
        QVERIFY(GuiHost::waitFor([&] { return done; }, 5000));
        const QVariantList counts = r.toList();
        QCOMPARE(counts.size(), 2);
        QVERIFY(counts[0].toInt() > 0);
        QCOMPARE(counts[1].toInt(), 0);
    }

    // A page read from a file is written over the document in view instead of loaded, when
    // a load would show it the same way: its pictures found beside it, its title and
    // colours, its fields bound. A page with a script is loaded, and so is the page after
    // it, so that the script ends with its document.
    void filePagesAreWrittenInPlace()
    {
        QVERIFY(QDir(dir_.path()).mkpath(QStringLiteral("lesson")));
        QImage dot(4, 3, QImage::Format_RGB32);
        dot.fill(Qt::red);
        QVERIFY(dot.save(dir_.filePath(QStringLiteral("lesson/dot.png"))));
        writeFile(dir_.filePath(QStringLiteral("lesson/plain.htm")),
                  QStringLiteral("<html><head><title>有图</title><style>p{color:#0000ff}</style></head>"
                                 "<body bgcolor=#ffeecc><p>有图的一页</p><img name=pic src=dot.png><input name=a1 type=text></body></html>")
                      .toUtf8()
                      .prepend("<meta charset=utf-8>"));
        writeFile(dir_.filePath(QStringLiteral("lesson/ticking.htm")),
                  "<html><body><p id=t>0</p><script>setInterval(function () { document.title = 'tick'; }, 5);</script></body></html>");
        const QString plain = state().programPath() + QStringLiteral("\\lesson\\plain.htm");
        const QString ticking = state().programPath() + QStringLiteral("\\lesson\\ticking.htm");
        int loads = 0;
        const auto counter = connect(host_->window().mainPane().view()->page(), &QWebEnginePage::loadStarted, this, [&loads] { ++loads; });
        const auto shownAsRead = [&] {
            QCOMPARE(state().mainPane.locationUrl(), plain);
            QCOMPARE(viewBody(), state().mainPane.document()->body()->innerHTML());
            QCOMPARE(inView(QStringLiteral("document.title")).toString(), QStringLiteral("有图"));
            QCOMPARE(inView(QStringLiteral("getComputedStyle(document.body).backgroundColor")).toString(), QStringLiteral("rgb(255, 238, 204)"));
            QCOMPARE(inView(QStringLiteral("getComputedStyle(document.querySelector('p')).color")).toString(), QStringLiteral("rgb(0, 0, 255)"));
            QVERIFY(GuiHost::waitFor([&] { return inView(QStringLiteral("document.images[0].naturalWidth")).toInt() == 4; }, 5000));
            QCOMPARE(inView(QStringLiteral("document.scrollingElement.scrollTop")).toInt(), 0);
            host_->typeInto(named(QStringLiteral("a1")), QStringLiteral("12"));
            QCOMPARE(named(QStringLiteral("a1"))->value(), QStringLiteral("12"));
        };

        state().mainPane.navigate(plain);
        host_->settle();
        shownAsRead();
        QCOMPARE(loads, 0);

        state().mainPane.navigate(ticking);
        host_->settle();
        QVERIFY(loads > 0);
        QVERIFY(GuiHost::waitFor([&] { return inView(QStringLiteral("document.title")).toString() == QLatin1String("tick"); }, 5000));
        loads = 0;
        state().mainPane.navigate(plain);
        host_->settle();
        QVERIFY(loads > 0);
        QTest::qWait(50);
        shownAsRead();

        // A page's word on its own encoding asks for no load; a refresh or a frame does,
        // as only a navigation honours them.
        const struct {
            const char* file;
            const char* html;
            bool written;
        } kinds[] = {
            {"typed.htm", "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\"></head><body><p>typed</p></body></html>", true},
            {"refresh.htm", "<html><head><meta http-equiv='refresh' content='600'></head><body><p>refresh</p></body></html>", false},
            {"framed.htm", "<html><body><p>framed</p><iframe src=plain.htm></iframe></body></html>", false},
        };
        for (const auto& kind : kinds) {
            writeFile(dir_.filePath(QStringLiteral("lesson/") + QLatin1String(kind.file)), kind.html);
            loads = 0;
            state().mainPane.navigate(state().programPath() + QStringLiteral("\\lesson\\") + QLatin1String(kind.file));
            host_->settle();
            QVERIFY2((loads == 0) == kind.written, kind.file);
            QCOMPARE(viewBody(), state().mainPane.document()->body()->innerHTML());
        }
        disconnect(counter);
    }

    // A page the program makes cannot go over a document in standards mode; the view says so
    // only after a turn of the loop. A load asked meanwhile must still be the page that shows.
    void aLoadAskedMeanwhileIsShown()
    {
        writeFile(dir_.filePath(QStringLiteral("lesson/first.htm")), "<!DOCTYPE html><html><body><p>一</p></body></html>");
        writeFile(dir_.filePath(QStringLiteral("lesson/second.htm")), "<html><body><p>二</p><script>var two = 2;</script></body></html>");
        const QString second = state().programPath() + QStringLiteral("\\lesson\\second.htm");
        state().mainPane.navigate(state().programPath() + QStringLiteral("\\lesson\\first.htm"));
        host_->settle();
        TreeNode* leaf = state().tree.item(QStringLiteral("q13"));
        QVERIFY(leaf);
        state().tree.select(leaf);
        state().onNodeClicked(leaf);
        state().mainPane.navigate(second);
        host_->settle();
        QCOMPARE(state().mainPane.locationUrl(), second);
        QCOMPARE(inView(QStringLiteral("typeof two")).toString(), QStringLiteral("number"));
        QCOMPARE(viewBody(), state().mainPane.document()->body()->innerHTML());
    }

    // The second pane's documents start without the bridge (a game draws its first frame
    // sooner): the first call into a page puts it in, so a page with scripts of its own is
    // still mirrored there, and typing in it still reaches the mirror.
    void secondPaneGetsTheBridgeWithItsFirstCall()
    {
        writeFile(dir_.filePath(QStringLiteral("scripted.htm")),
                  "<html><body><p id=said>甲</p><input name=field type=text>"
                  "<script>document.getElementById('said').textContent = '乙';</script></body></html>");
        PaneBridge& side = host_->window().secondPane();
        for (int visit = 0; visit < 2; ++visit) {
            // Twice: from another document, and over itself.
            state().sidePane.navigate(state().programPath() + QStringLiteral("\\scripted.htm"));
            host_->settle();
            dom::Node* field = state().sidePane.document()->first(QStringLiteral("field"));
            QVERIFY(field);
            QVERIFY(state().sidePane.document()->body()->innerText().contains(QStringLiteral("乙")));
            const QString typed = QString::number(40 + visit);
            bool accepted = false, done = false;
            side.typeInto(field, typed, [&](bool ok) {
                accepted = ok;
                done = true;
            });
            QVERIFY(GuiHost::waitFor([&] { return done; }, 5000));
            QVERIFY(accepted);
            QVERIFY(GuiHost::waitFor([&] { return field->value() == typed; }, 5000));
        }
    }

    // A page in the second pane (a game) paints its first frame before the bridge joins
    // its document: numbering a page's elements must not hold up the frame a child waits for.
    void theSecondPanesPagePaintsBeforeTheBridgeJoinsIt()
    {
        writeFile(dir_.filePath(QStringLiteral("painted.htm")),
                  "<html><body><p>丙</p><script>"
                  "window.firstFrameAt = 0; window.bridgeAt = 0;"
                  "new MutationObserver(function (list) {"
                  "  if (!window.bridgeAt && list.some(function (m) { return m.attributeName === 'data-tvid'; }))"
                  "    window.bridgeAt = performance.now();"
                  "}).observe(document, { subtree: true, attributes: true });"
                  "requestAnimationFrame(function () { setTimeout(function () { window.firstFrameAt = performance.now(); }, 0); });"
                  "</script></body></html>");
        PaneBridge& side = host_->window().secondPane();
        state().bringToFront(ScreenPane::Side);
        QVERIFY(GuiHost::waitFor([&] { return side.view()->isVisible(); }, 5000));
        for (int visit = 0; visit < 5; ++visit) {
            state().sidePane.navigate(state().programPath() + QStringLiteral("\\painted.htm"));
            host_->settle();
            QVERIFY(state().sidePane.document()->body()->innerText().contains(QStringLiteral("丙")));
            QVERIFY(GuiHost::waitFor([&] { return inView(QStringLiteral("window.firstFrameAt"), side.view()).toDouble() > 0; }, 5000));
            const QVariantList at = inView(QStringLiteral("[window.firstFrameAt, window.bridgeAt]"), side.view()).toList();
            QCOMPARE(at.size(), 2);
            QVERIFY2(at[1].toDouble() > 0, "the bridge numbered the page");
            QVERIFY2(at[0].toDouble() < at[1].toDouble(), qPrintable(QStringLiteral("visit %1: first frame at %2 ms, bridge at %3 ms")
                                                                         .arg(visit).arg(at[0].toDouble()).arg(at[1].toDouble())));
        }
        state().bringToFront(ScreenPane::Main);
    }

    // The main pane, covered by a game on its way, takes the program's writes once the game
    // has drawn its first frame (they share one page process), and then holds them all.
    void aCoveredMainPaneTakesItsWritesAfterTheGamesFirstFrame()
    {
        writeFile(dir_.filePath(QStringLiteral("framed.htm")),
                  "<html><body><p>丁</p><script>window.firstFrameAt = 0;"
                  "requestAnimationFrame(function () { setTimeout(function () {"
                  " window.firstFrameAt = performance.timeOrigin + performance.now(); }, 0); });"
                  "</script></body></html>");
        showFixture();
        PaneBridge& side = host_->window().secondPane();
        for (int visit = 0; visit < 3; ++visit) {
            inView(QStringLiteral("window.writtenAt = 0; new MutationObserver(function (m, o) { o.disconnect();"
                                  " window.writtenAt = performance.timeOrigin + performance.now(); })"
                                  ".observe(document.body, { subtree: true, childList: true });"));
            // As a game leaf does: the game loads in front, the covered main pane is written.
            state().sidePane.navigate(state().programPath() + QStringLiteral("\\framed.htm"));
            state().bringToFront(ScreenPane::Side);
            state().mainPane.document()->body()->setInnerHTML(QStringLiteral("<font size=3>第%1次</font>").arg(visit));
            host_->settle();
            QVERIFY(GuiHost::waitFor([&] { return inView(QStringLiteral("window.firstFrameAt"), side.view()).toDouble() > 0; }, 5000));
            const double frameAt = inView(QStringLiteral("window.firstFrameAt"), side.view()).toDouble();
            const double writtenAt = inView(QStringLiteral("window.writtenAt")).toDouble();
            QVERIFY2(writtenAt > frameAt, qPrintable(QStringLiteral("visit %1: main pane written %2 ms before the game's first frame")
                                                         .arg(visit).arg(frameAt - writtenAt)));
            QCOMPARE(viewBody(), state().mainPane.document()->body()->innerHTML());
        }
        state().bringToFront(ScreenPane::Main);
        host_->settle();
    }

    // Both panes share one page process: when it dies, each comes back as its mirror holds
    // it, with what the child had typed.
    void aCrashedPageProcessBringsBothPanesBack()
    {
        showFixture();
        host_->typeInto(named(QStringLiteral("answer1")), QStringLiteral("7"));
        PaneBridge& side = host_->window().secondPane();
        state().sidePane.navigate(state().programPath() + QStringLiteral("\\other.htm"));
        host_->settle();
        QWebEnginePage* mainPage = host_->window().mainPane().view()->page();
        const qint64 pid = mainPage->renderProcessPid();
        QVERIFY(pid > 0);
        QCOMPARE(side.view()->page()->renderProcessPid(), pid);
        QVERIFY(::kill(static_cast<pid_t>(pid), SIGKILL) == 0);
        QVERIFY(GuiHost::waitFor([&] { return mainPage->renderProcessPid() > 0 && mainPage->renderProcessPid() != pid; }, 10000));
        host_->settle();
        const auto shownText = [&](QWebEngineView* view) {
            return inView(QStringLiteral("document.body ? document.body.innerText : ''"), view).toString();
        };
        QVERIFY(GuiHost::waitFor([&] { return shownText(nullptr).contains(QStringLiteral("坏链接")); }, 10000));
        // The typed value comes back (as the field's value attribute).
        QCOMPARE(inView(QStringLiteral("document.getElementsByName('answer1')[0].value")).toString(), QStringLiteral("7"));
        const QString sidePage = state().sidePane.document()->body()->innerText().trimmed();
        QVERIFY(!sidePage.isEmpty());
        QVERIFY(GuiHost::waitFor([&] { return shownText(side.view()).trimmed() == sidePage; }, 10000));
    }

    void cleanupTestCase() { host_.reset(); }
};

TAVORIN_GUI_TEST_MAIN(BridgeTest)

#include "bridge_test.moc"
