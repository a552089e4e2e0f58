// The window as a family meets it, in the real window on the real web view: a written
// page looks and resolves the same whatever was shown before, the panes' menu is short
// and Chinese, the upload carries the page's time, the window comes back as it was left,
// the log-in window takes the password first, games fit the pane, and a page opened by a
// link goes back with Alt+Left or the mouse's back button.
#include "shell/main_window_state.h"
#include "driver_host.h"
#include "gui_host_window.h"
#include "platform/modal_window.h"
#include "script_runner.h"
#include "script_ui.h"
#include "app/shell/app_ui_port.h"
#include "app/shell/catalogue_tree.h"
#include "shell/dialogs/password_file.h"
#include "shell/dialogs/upload_window.h"
#include "app/shell/main_window.h"
#include "app/shell/open_address.h"
#include "support/gui_test_main.h"
#include "support/scripted_window.h"
#include "support/program_copy.h"
#include "app/web/pane_bridge.h"
#include "app/web/pane_navigation.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtTest>

namespace {
// The script's person, who also lets the stopwatch run while a question stands (as the
// program's timers do behind a modal box) and notes what the upload window showed.
class PatientUi : public ScriptUi {
public:
    std::function<void()> whileAsked;
    QStringList uploadLines;
    MsgResult showMessage(const QString& text, MsgButtons buttons, const QString& title) override
    {
        if (whileAsked && buttons == MsgButtons::YesNo) whileAsked();
        return ScriptUi::showMessage(text, buttons, title);
    }
    void showModal(ModalWindow& window) override
    {
        if (window.kind() == WindowKind::Upload) uploadLines.append(static_cast<UploadWindow&>(window).resultLine);
        ScriptUi::showModal(window);
    }
};

// One run of the program in the real window on a folder of its own.
struct Program : ScriptedWindow<PatientUi> {
    using ScriptedWindow::ScriptedWindow;
    QWebEngineView* mainView() { return window().mainPane().view(); }
    QWebEngineView* sideView() { return window().secondPane().view(); }
    // Types each answer field's own answer (its tag) and hands the page in.
    QString answerAndHandIn()
    {
        QString script;
        for (int i = 1;; ++i) {
            const auto found = state().mainPane.document()->all(QStringLiteral("answer%1").arg(i));
            if (found.empty()) break;
            script += QStringLiteral("type answer%1 %2\n").arg(i).arg(found.front()->tag());
        }
        return run(script + QStringLiteral("click answer1\nclick finish"));
    }
};

QVariant js(QWebEngineView* view, const QString& code) { return GuiHost::evaluate(view, code); }

QStringList extentOf(Program& p)
{
    const QString printed = p.run(QStringLiteral("print extent"));
    return printed.section(QLatin1Char('\n'), 1, 1).split(QLatin1Char(' '));
}

// The colours the options window offers, as the page shows them.
QString rgb(const QString& hex)
{
    const QColor c(QLatin1Char('#') + hex);
    return QStringLiteral("rgb(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue());
}
} // namespace

class FamilyWindowTest : public QObject {
    Q_OBJECT

private slots:
    // The marked page's medal loads and the page has the chosen colour and the help page's
    // text size, whatever the pane showed before the node was clicked.
    void writtenPageTheSameWhateverCameFirst_data()
    {
        QTest::addColumn<QString>("first");
        QTest::newRow("help page") << QString();
        QTest::newRow("start page") << QStringLiteral("tick Timer3");
        QTest::newRow("tab") << QStringLiteral("tab 加减乘除");
        QTest::newRow("start page from the toolbar") << QStringLiteral("toolbar w3");
    }
    void writtenPageTheSameWhateverCameFirst()
    {
        QFETCH(QString, first);
        Program p;
        p.run(QStringLiteral("seed 3\nwindow Form2 set Text2=947 click Command2\nwindow frmOption click Label1_3 click Command1\n"
                             "start\ntoolbar w2\n")
              + first);
        p.run(QStringLiteral("node q11"));
        QVERIFY(!p.answerAndHandIn().contains(QStringLiteral("error")));
        QVERIFY(p.state().mainPane.document()->body()->innerText().contains(QStringLiteral("非常不错！你的得分是100分")));
        const auto pictures = p.host->images();
        QVERIFY(!pictures.empty());
        for (const DriverHost::Picture& picture : pictures) QVERIFY2(picture.loaded, qPrintable(picture.address));
        QVERIFY(pictures.back().address.endsWith(QStringLiteral("/zimu/jb.gif")));
        QCOMPARE(js(p.mainView(), QStringLiteral("getComputedStyle(document.body).backgroundColor")).toString(), rgb(QStringLiteral("dccb18")));
        QCOMPARE(js(p.mainView(), QStringLiteral("getComputedStyle(document.body).fontSize")).toString(), QStringLiteral("16px"));
    }

    // "print images" headless and in the view: a picture whose file is gone is 0 in both.
    void printImagesReportsAMissingPicture()
    {
        QTemporaryDir dir;
        CopyProgramFolder(QStringLiteral(TAVORIN_PROGRAM_DIR), dir.path());
        QVERIFY(QFile::remove(dir.filePath(QStringLiteral("zimu/jb.gif"))));
        const QString missing = QStringLiteral("App.Path/zimu/jb.gif\t0\n");
        Program view(dir.path());
        view.run(QStringLiteral("seed 3\nwindow Form2 set Text2=947 click Command2\nstart\nnode q11"));
        QString script = QStringLiteral("seed 3\nwindow Form2 set Text2=947 click Command2\nstart\nnode q11\n");
        for (int i = 1;; ++i) {
            const auto found = view.state().mainPane.document()->all(QStringLiteral("answer%1").arg(i));
            if (found.empty()) break;
            script += QStringLiteral("type answer%1 %2\n").arg(i).arg(found.front()->tag());
        }
        script += QStringLiteral("click answer1\nclick finish\nprint images\nprint extent\n");
        view.answerAndHandIn();
        const QString shown = view.run(QStringLiteral("print images"));
        QVERIFY2(shown.startsWith(QStringLiteral("== images\n")) && shown.endsWith(missing), qPrintable(shown));

        // Headless, the driver in its own process on the same folder and script.
        QProcess driver;
        driver.start(QStringLiteral(TAVORIN_DRIVER), {QStringLiteral("--dir"), dir.path()});
        QVERIFY(driver.waitForStarted());
        driver.write(script.toUtf8());
        driver.closeWriteChannel();
        QVERIFY(driver.waitForFinished(60000));
        const QString out = QString::fromUtf8(driver.readAllStandardOutput());
        QVERIFY2(out.contains(QStringLiteral("== images\n") + missing), qPrintable(out));
        // Nothing is laid out headless.
        QVERIFY2(out.endsWith(QStringLiteral("error: no page layout headless\n")), qPrintable(out));
    }

    // Both panes' right-click menu: Chinese, and nothing that reloads, saves or shows source.
    void contextMenuIsShortAndChinese()
    {
        Program p;
        p.run(QStringLiteral("seed 1\nstart\nnode q11"));
        QWebEngineView* view = p.mainView();
        QTRY_VERIFY_WITH_TIMEOUT(view->focusProxy(), 5000);
        QMenu* menu = nullptr;
        QTest::mouseClick(view->focusProxy(), Qt::RightButton, {}, QPoint(60, 60));
        QVERIFY(GuiHost::waitFor([&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr; }, 5000));
        QStringList texts;
        for (QAction* a : menu->actions())
            if (!a->isSeparator()) texts << a->text();
        menu->close();
        QCOMPARE(texts, (QStringList{QStringLiteral("后退"), QStringLiteral("复制"), QStringLiteral("全选")}));
        // Nothing to go back to on a page the program wrote.
        QVERIFY(!p.window().mainNavigation()->canGoBack());
    }

    // The page's own time is what the upload window shows and the site keeps, though the
    // stopwatch ran on while the question stood.
    void uploadCarriesThePagesTime()
    {
        Program p;
        p.ui.whileAsked = [&p] { for (int i = 0; i < 66; ++i) p.state().stopwatch.fire(); };
        p.run(QStringLiteral("seed 7\nclock 2026-12-12 10:30:00\nwindow Form2 set Text2=947 click Command2\nanswer Yes\n"
                             "window Form5 set Text1=小明 select Combo1=0 select Combo2=4 check Option2 click Command1 click Timer1\n"
                             "start\nnode q11"));
        p.run(QStringLiteral("tick Timer1 17"));
        p.answerAndHandIn();
        QVERIFY(p.state().mainPane.document()->body()->innerText().contains(QStringLiteral("用时17秒")));
        QCOMPARE(p.ui.uploadLines, QStringList{QStringLiteral("加法/10以内加法(10题)：17秒；2026/12/12")});
        p.run(QStringLiteral("toolbar w3"));
        const QString start = p.state().mainPane.document()->body()->innerText();
        QVERIFY2(start.contains(QStringLiteral("17 秒")) && !start.contains(QStringLiteral("83 秒")), qPrintable(start));
    }

    // Size, place and the tree's width come back after a restart; the first start has the design size.
    void windowComesBackAsItWasLeft()
    {
        QTemporaryDir dir;
        CopyProgramFolder(QStringLiteral(TAVORIN_PROGRAM_DIR), dir.path());
        QSize first;
        {
            Program p(dir.path());
            p.run(QStringLiteral("seed 1\nstart"));
            first = p.window().size();
            QCOMPARE(extentOf(p).mid(0, 2), (QStringList{QStringLiteral("525"), QStringLiteral("382")}));
            p.window().resize(first.width() + 120, first.height() + 60);
            p.window().move(23, 17);
            QSplitter* split = p.window().splitter();
            const QList<int> sizes = split->sizes();
            split->setSizes({sizes[0] + 80, sizes[1] - 80});
            p.host->settle();
        }
        Program again(dir.path());
        again.run(QStringLiteral("seed 1\nstart"));
        QCOMPARE(again.window().size(), QSize(first.width() + 120, first.height() + 60));
        // The platform may shift the frame by a pixel.
        QVERIFY2((again.window().pos() - QPoint(23, 17)).manhattanLength() <= 2, qPrintable(QStringLiteral("%1,%2").arg(again.window().x()).arg(again.window().y())));
        const QStringList extent = extentOf(again);
        QCOMPARE(extent.value(0).toInt(), 525 + 120 - 80);
        QCOMPARE(extent.value(1).toInt(), 382 + 60);
        QCOMPARE(again.window().tree()->width(), again.window().splitter()->sizes().value(0));
        again.window().showMaximized();
        QTRY_VERIFY(again.window().isMaximized());
        again.host.reset();
        Program maximised(dir.path());
        maximised.run(QStringLiteral("seed 1\nstart"));
        QVERIFY(maximised.window().isMaximized());
    }

    // With the advanced account chosen the password box has the keyboard and Enter confirms.
    void logInTakesThePasswordFirst()
    {
        QTemporaryDir dir;
        CopyProgramFolder(QStringLiteral(TAVORIN_PROGRAM_DIR), dir.path());
        QVERIFY(passwordfile::write(QDir(dir.path()).filePath(QStringLiteral("tvnlogin.ini")), QStringLiteral("2468")));
        AppUiPort ui;
        MainWindowState state(dir.path(), ui, std::make_unique<SettingsStore>(QDir(dir.path()).filePath(QStringLiteral("settings.ini"))));
        QStringList messages;
        QString focused;
        QElapsedTimer typed;
        QTimer typist;
        typist.setInterval(20);
        connect(&typist, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                messages << box->text();
                box->accept();
                return;
            }
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog || !dialog->isVisible()) return;
            if (!focused.isEmpty()) {
                // Enter did not confirm: the window is closed, so the test ends.
                if (typed.elapsed() > 2000) dialog->close();
                return;
            }
            typed.start();
            QWidget* focus = dialog->focusWidget();
            focused = focus ? focus->objectName() : QStringLiteral("(none)");
            // A parent types the password and presses Enter, whatever has the keyboard (after
            // this turn of the timer, which must stay free to answer a message box).
            QWidget* target = focus ? focus : dialog;
            QTimer::singleShot(0, target, [target] {
                QTest::keyClicks(target, QStringLiteral("2468"));
                QTest::keyClick(target, Qt::Key_Return);
            });
        });
        typist.start();
        state.showWindow(WindowKind::Login);
        typist.stop();
        QCOMPARE(focused, QStringLiteral("passwordEdit"));
        QCOMPARE(messages, QStringList{});
        QCOMPARE(state.account.loginPassword, QStringLiteral("2468"));
    }

    // The options window's colours are swatches with a Chinese tip; a click still keeps the colour's code.
    void coloursAreSwatches()
    {
        QTemporaryDir dir;
        CopyProgramFolder(QStringLiteral(TAVORIN_PROGRAM_DIR), dir.path());
        AppUiPort ui;
        MainWindowState state(dir.path(), ui, std::make_unique<SettingsStore>(QDir(dir.path()).filePath(QStringLiteral("settings.ini"))));
        QStringList problems;
        QTimer chooser;
        chooser.setInterval(20);
        connect(&chooser, &QTimer::timeout, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog || !dialog->isVisible()) return;
            chooser.stop();
            QTimer::singleShot(0, dialog, [&, dialog] {
                for (int i = 0; i < 16; ++i) {
                    auto* swatch = dialog->findChild<QPushButton*>(QStringLiteral("swatch_%1").arg(i));
                    if (!swatch) {
                        problems << QStringLiteral("no swatch %1").arg(i);
                        continue;
                    }
                    const QImage look = swatch->grab().toImage();
                    const QColor middle = look.pixelColor(look.width() / 2, look.height() / 2);
                    if (!swatch->text().isEmpty()) problems << swatch->text();
                    if (!swatch->toolTip().contains(QStringLiteral("背景色"))) problems << QStringLiteral("tip %1").arg(i);
                    if (i == 3 && middle != QColor(QStringLiteral("#dccb18"))) problems << middle.name();
                }
                dialog->findChild<QPushButton*>(QStringLiteral("swatch_3"))->click();
                dialog->findChild<QPushButton*>(QStringLiteral("confirmButton"))->click();
            });
        });
        chooser.start();
        state.showWindow(WindowKind::Options);
        QCOMPARE(problems, QStringList{});
        QFile help(QDir(dir.path()).filePath(QStringLiteral("help.htm")));
        QVERIFY(help.open(QIODevice::ReadOnly));
        QVERIFY(help.readAll().contains("#dccb18"));
    }

    // Each game's document is no larger than the pane at the design size, before and during
    // play, and its text grows with a larger window.
    void gamesFitThePane_data()
    {
        QTest::addColumn<QString>("node");
        QTest::addColumn<QString>("play");
        QTest::newRow("1.htm") << "q65" << "startGame()";
        QTest::newRow("2.htm") << "q66" << "startGame(); for (var i = 0; i < 200; i++) moveDot()";
        QTest::newRow("magic.htm") << "q67"
                                   << "[2,7,6,9,5,1,4,3,8].forEach(function (v, i) { document.getElementById('n' + i).value = v; }); check()";
        QTest::newRow("guess.htm") << "q69" << "document.getElementById('guess').value = '500'; tryGuess()";
    }
    void gamesFitThePane()
    {
        QFETCH(QString, node);
        QFETCH(QString, play);
        Program p;
        p.run(QStringLiteral("seed 1\nstart\ntab 数学游戏\nnode ") + node);
        QWebEngineView* view = p.sideView();
        const QString fontSize = QStringLiteral("parseFloat(getComputedStyle(document.querySelector('h2')).fontSize)");
        QVERIFY(GuiHost::waitFor([&] { return js(view, QStringLiteral("document.readyState")).toString() == QLatin1String("complete"); }, 5000));
        for (const QString& step : {QString(), play}) {
            if (!step.isEmpty()) js(view, step);
            const QStringList e = extentOf(p);
            QCOMPARE(e.size(), 4);
            QVERIFY2(e[2].toInt() <= e[0].toInt() && e[3].toInt() <= e[1].toInt(), qPrintable(e.join(u' ') + QStringLiteral(" after ") + step));
        }
        QCOMPARE(extentOf(p).mid(0, 2), (QStringList{QStringLiteral("525"), QStringLiteral("382")}));
        if (node == QLatin1String("q66")) {
            // Every dot lies inside the view.
            const QString outside = QStringLiteral(
                "(function () { var f = document.getElementById('field').getBoundingClientRect(), n = 0;"
                " for (var i = 0; i < 200; i++) { moveDot(); var d = document.getElementById('dot').getBoundingClientRect();"
                " if (d.left < f.left || d.top < f.top || d.right > f.right || d.bottom > f.bottom || d.bottom > innerHeight) n++; } return n; })()");
            QCOMPARE(js(view, outside).toInt(), 0);
        }
        const double small = js(view, fontSize).toDouble();
        p.run(QStringLiteral("resize 16000 11000"));
        const QStringList bigger = extentOf(p);
        QVERIFY(bigger[0].toInt() > 525 && bigger[1].toInt() > 382);
        QVERIFY2(bigger[2].toInt() <= bigger[0].toInt() && bigger[3].toInt() <= bigger[1].toInt(), qPrintable(bigger.join(u' ')));
        QVERIFY(js(view, fontSize).toDouble() > small);
    }

    // A story opened by a link in the second pane goes back with Alt+Left, and the next
    // one with the mouse's back button; the list the program opened has no way back.
    void backFromALinkedPage()
    {
        Program p;
        p.run(QStringLiteral("seed 1\nstart\ntab 讲座和故事\nnode q400"));
        // The program names it with backslashes; the view's own navigations with slashes.
        const auto shown = [&p] { return QString(p.state().sidePane.locationUrl()).replace(QLatin1Char('\\'), QLatin1Char('/')); };
        const QString list = shown();
        QVERIFY2(list.endsWith(QStringLiteral("数学故事120个.htm")), qPrintable(list));
        QWebEngineView* view = p.sideView();
        PaneNavigation* navigation = p.window().sideNavigation();
        QVERIFY(!navigation->canGoBack());
        for (const auto& press : std::vector<std::function<void()>>{
                 [&] { QTest::keyClick(view->focusProxy(), Qt::Key_Left, Qt::AltModifier); },
                 [&] { QTest::mouseClick(view->focusProxy(), Qt::BackButton, {}, QPoint(40, 40)); }}) {
            js(view, QStringLiteral("document.querySelector('a[href]').click()"));
            QVERIFY(GuiHost::waitFor([&] { p.host->settle(); return shown() != list; }, 10000));
            QVERIFY(navigation->canGoBack());
            press();
            QVERIFY(GuiHost::waitFor([&] { p.host->settle(); return shown() == list; }, 10000));
            QVERIFY(!navigation->canGoBack());
        }
        // And with the right-click menu's 后退.
        js(view, QStringLiteral("document.querySelector('a[href]').click()"));
        QVERIFY(GuiHost::waitFor([&] { p.host->settle(); return shown() != list; }, 10000));
        QMenu* menu = nullptr;
        QTest::mouseClick(view->focusProxy(), Qt::RightButton, {}, QPoint(60, 60));
        QVERIFY(GuiHost::waitFor([&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr; }, 5000));
        QAction* back = menu->actions().value(0);
        QVERIFY(back && back->text() == QStringLiteral("后退") && back->isEnabled());
        back->trigger();
        menu->close();
        QVERIFY(GuiHost::waitFor([&] { p.host->settle(); return shown() == list; }, 10000));
        // A lesson the program opens over a linked story has no way back either: going back
        // would not lead to the page the lesson came from.
        js(view, QStringLiteral("document.querySelector('a[href]').click()"));
        QVERIFY(GuiHost::waitFor([&] { p.host->settle(); return shown() != list; }, 10000));
        QVERIFY(navigation->canGoBack());
        p.run(QStringLiteral("node q3002"));
        QVERIFY2(shown().endsWith(QStringLiteral("第01招画一画.htm")), qPrintable(shown()));
        QVERIFY(!navigation->canGoBack());
    }

    // On the start page the ranking and a child's name are followed, and Alt+Left comes back.
    void startPageLinksAreFollowed()
    {
        Program p;
        p.run(QStringLiteral("seed 7\nclock 2026-12-12 10:30:00\nwindow Form2 set Text2=947 click Command2\nanswer Yes\n"
                             "window Form5 set Text1=小明 select Combo1=0 select Combo2=4 check Option2 click Command1 click Timer1\n"
                             "start\nnode q11"));
        // The site keeps no page done faster than a second a problem.
        p.run(QStringLiteral("tick Timer1 12"));
        p.answerAndHandIn();
        p.run(QStringLiteral("toolbar w3"));
        const QString start = p.state().mainPane.locationUrl();
        QVERIFY(start.endsWith(QStringLiteral("/daili/49.htm")));
        QVERIFY(!p.run(QStringLiteral("clicktext 看排行榜")).contains(QStringLiteral("error")));
        QVERIFY(GuiHost::waitFor([&] { p.host->settle(); return p.state().mainPane.locationUrl().endsWith(QStringLiteral("/tavrnall.asp")); }, 10000));
        p.run(QStringLiteral("clicktext 小明"));
        QVERIFY(GuiHost::waitFor([&] { p.host->settle(); return p.state().mainPane.locationUrl().contains(QStringLiteral("/tavrnn.asp?name=")); }, 10000));
        QVERIFY(p.state().mainPane.document()->body()->innerText().contains(QStringLiteral("小明的成绩")));
        QTest::keyClick(p.mainView()->focusProxy(), Qt::Key_Left, Qt::AltModifier);
        QVERIFY(GuiHost::waitFor([&] { p.host->settle(); return p.state().mainPane.locationUrl().endsWith(QStringLiteral("/tavrnall.asp")); }, 10000));
        // The ranking's form is sent too.
        js(p.mainView(), QStringLiteral("document.querySelector('input[type=submit]').click()"));
        QVERIFY(GuiHost::waitFor([&] { p.host->settle(); return p.state().mainPane.locationUrl().contains(QStringLiteral("/tavrnall.asp?")); }, 10000));
        // The ranking the upload hands to the browser shows in the program's own pane.
        p.run(QStringLiteral("node q12"));
        QVERIFY(ShowOwnSiteAddress(p.state(), QStringLiteral("http://") + p.state().ownSiteHost() + QStringLiteral("/tavrnall.asp")));
        QVERIFY(!ShowOwnSiteAddress(p.state(), QStringLiteral("http://example.invalid/tavrnall.asp")));
        QVERIFY(GuiHost::waitFor([&] { p.host->settle(); return p.state().mainPane.locationUrl().endsWith(QStringLiteral("/tavrnall.asp")); }, 10000));
    }
};

TAVORIN_GUI_TEST_MAIN(FamilyWindowTest)
#include "family_window_test.moc"
