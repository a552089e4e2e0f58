// What a child meets in the real window, on the real web view: every new page opens at
// its top with the keyboard in its first answer field, the tree starts at its first node
// and shows whole labels, fraction pages fit the pane after marking, the clock panel
// shows all of itself, Qt's own buttons speak Chinese and the driver's windows are the
// real dialogs.
#include "shell/main_window_state.h"
#include "driver_host.h"
#include "support/gui_test_main.h"
#include "support/scripted_window.h"
#include "support/elements.h"
#include "support/program_copy.h"
#include "gui_host_window.h"
#include "script_runner.h"
#include "script_ui.h"
#include "app/shell/app_ui_port.h"
#include "app/shell/catalogue_tree.h"
#include "app/shell/main_window.h"
#include "app/web/pane_bridge.h"
#include "shell/dialogs/window_factory.h"
#include "window_controls.h"
#include "app/windows/window_views.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDirIterator>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidgetItemIterator>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtTest>
#include <filesystem>

namespace {
// Watches for windows of a given object name being shown.
class ShowWatcher : public QObject {
public:
    QStringList shown;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Show && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow() && !o->objectName().isEmpty())
            shown.append(o->objectName());
        return false;
    }
};
} // namespace

class ChildWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ScriptedWindow<>> w_;

    GuiHost& gui() { return w_->gui(); }
    QWebEngineView* view() { return gui().window().mainPane().view(); }

    void run(const QString& lines)
    {
        for (const QString& line : lines.split(QLatin1Char('\n'))) {
            const QString printed = w_->run(line);
            QVERIFY2(!printed.contains(QStringLiteral("error:")), qPrintable(line + QStringLiteral(": ") + printed));
        }
    }

    QVariant js(const QString& code)
    {
        QVariant result;
        bool done = false;
        view()->page()->runJavaScript(code, [&](const QVariant& r) {
            result = r;
            done = true;
        });
        GuiHost::waitFor([&] { return done; }, 5000);
        return result;
    }

    // The page's content is no wider than the pane: no horizontal scroll bar.
    void fitsThePane(const char* what)
    {
        const int scrollWidth = js(QStringLiteral("document.documentElement.scrollWidth")).toInt();
        const int clientWidth = js(QStringLiteral("document.documentElement.clientWidth")).toInt();
        QVERIFY2(clientWidth > 0, what);
        QVERIFY2(scrollWidth <= clientWidth, qPrintable(QStringLiteral("%1: %2 wide in a pane of %3").arg(QString::fromUtf8(what)).arg(scrollWidth).arg(clientWidth)));
    }

private slots:
    void initTestCase()
    {
        w_ = std::make_unique<ScriptedWindow<>>();
        QVERIFY(w_->dir.isValid() && w_->host);
        // Logged in as the advanced user (through the real log-in dialog), so pages are marked.
        run(QStringLiteral("seed 5\nwindow Form2 set Text2=947 click Command2\nstart"));
    }

    // A page scrolled down to its finish button; the next page opens at its top with the
    // keyboard in its first answer field.
    void newPageOpensAtTopWithFocus_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("firstField");
        QTest::newRow("fractions") << "分数和比例" << "q5002" << "q5003" << "answerup1";
        QTest::newRow("rhyme products") << "数学游戏" << "q5742901" << "q5742902" << "answerleft1";
        QTest::newRow("time") << "时间转换" << "q71" << "q72" << "answer1";
    }
    void newPageOpensAtTopWithFocus()
    {
        QFETCH(QString, tab);
        QFETCH(QString, first);
        QFETCH(QString, next);
        QFETCH(QString, firstField);
        // A low window, so that every page is taller than the pane.
        run(QStringLiteral("resize 11085 5000\ntab %1\nnode %2").arg(tab, first));
        js(QStringLiteral("window.scrollTo(0, document.documentElement.scrollHeight)"));
        QTRY_VERIFY2_WITH_TIMEOUT(js(QStringLiteral("window.scrollY")).toInt() > 0, "the first page is taller than the pane", 3000);
        gui().window().tree()->setFocus();
        run(QStringLiteral("node %1").arg(next));
        QTRY_COMPARE_WITH_TIMEOUT(js(QStringLiteral("window.scrollY")).toInt(), 0, 3000);
        QCOMPARE(js(QStringLiteral("document.activeElement ? document.activeElement.name : ''")).toString(), firstField);
        QWidget* focus = gui().window().focusWidget();
        QVERIFY2(focus == view() || view()->isAncestorOf(focus), focus ? focus->metaObject()->className() : "no focus");
    }

    // After a tab click the tree starts at its first node, whatever the last tab showed.
    void treeStartsAtItsFirstNode_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::newRow("to 学习奥数") << "四则运算" << "学习奥数";
        QTest::newRow("to 四则运算") << "学习奥数" << "四则运算";
    }
    void treeStartsAtItsFirstNode()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        CatalogueTree* tree = gui().window().tree();
        run(QStringLiteral("tab %1").arg(from));
        tree->scrollToBottom();
        run(QStringLiteral("tab %1").arg(to));
        QCOMPARE(tree->verticalScrollBar()->value(), 0);
        QCOMPARE(tree->horizontalScrollBar()->value(), 0);
        QVERIFY(tree->topLevelItemCount() > 0);
        QCOMPARE(tree->itemAt(4, 4), tree->topLevelItem(0));
    }

    // A label longer than the tree is wide is not cut: its whole text is the tool tip and
    // the tree scrolls sideways to it.
    void treeLabelsCanBeReadWhole()
    {
        CatalogueTree* tree = gui().window().tree();
        run(QStringLiteral("tab 四则运算"));
        int widest = 0;
        int items = 0;
        for (QTreeWidgetItemIterator it(tree); *it; ++it, ++items) {
            QCOMPARE((*it)->toolTip(0), (*it)->text(0));
            if (!(*it)->isHidden() && (!(*it)->parent() || (*it)->parent()->isExpanded()))
                widest = std::max(widest, tree->visualItemRect(*it).x() + tree->horizontalScrollBar()->value()
                                              + tree->iconSize().width() + tree->fontMetrics().horizontalAdvance((*it)->text(0)));
        }
        QVERIFY(items > 10);
        QVERIFY2(tree->header()->sectionSize(0) + tree->header()->sectionPosition(0) >= widest - tree->iconSize().width() - 8,
                 qPrintable(QStringLiteral("column %1, widest label ends at %2").arg(tree->header()->sectionSize(0)).arg(widest)));
        QCOMPARE(tree->textElideMode(), Qt::ElideNone);
        if (widest > tree->viewport()->width()) QVERIFY(tree->horizontalScrollBar()->maximum() > 0);
    }

    // At the design size the fraction page, marked with wrong answers, and the rhyme table
    // fit the pane; the fraction marks stand in the rows' note cells.
    void pagesFitThePaneAtTheDesignSize()
    {
        gui().window().placeAtDesignSize();
        w_->host->settle();
        run(QStringLiteral("tab 分数和比例\nnode q5002"));
        fitsThePane("fraction page");
        run(QStringLiteral("type answerup1 1\ntype answerdown1 999\nclick answerup1\nclick finish"));
        const QString note = js(QStringLiteral("document.getElementById('fenshupl1').innerText")).toString();
        QVERIFY2(note.contains(QStringLiteral("正确答案")), qPrintable(note));
        fitsThePane("fraction page after marking");
        run(QStringLiteral("tab 数学游戏\nnode q5742915"));
        QVERIFY(js(QStringLiteral("document.body.innerText")).toString().contains(QStringLiteral("九九八十一")));
        fitsThePane("rhyme table");
        // No rhyme is broken over two lines to make it fit.
        QCOMPARE(js(QStringLiteral("Array.from(document.querySelectorAll('td b')).filter(b => b.getClientRects().length != 1).length")).toInt(), 0);
        QCOMPARE(js(QStringLiteral("document.querySelectorAll('td b').length")).toInt(), 45);
    }

    // The clock panel at the design size: face, 设置时间 and the three spinners all show.
    void clockPanelShowsWhole()
    {
        gui().window().placeAtDesignSize();
        run(QStringLiteral("tab 时间转换\nnode q77"));
        auto* panel = gui().window().findChild<QScrollArea*>(QStringLiteral("clockPanel"));
        QVERIFY(panel);
        QTRY_VERIFY(panel->isVisible());
        for (const char* name : {"Picture1", "Check1", "Text8", "Text7", "Text6", "UpDown1", "UpDown2", "UpDown3"}) {
            auto* w = panel->findChild<QWidget*>(QString::fromLatin1(name));
            QVERIFY2(w, name);
            const QRect inPanel(w->mapTo(panel->viewport(), QPoint(0, 0)), w->size());
            QVERIFY2(panel->viewport()->rect().contains(inPanel),
                     qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 outside %6x%7").arg(QString::fromLatin1(name)).arg(inPanel.x()).arg(inPanel.y())
                                    .arg(inPanel.width()).arg(inPanel.height()).arg(panel->viewport()->width()).arg(panel->viewport()->height())));
        }
    }

    // Every control a script names reaches its widget in the real dialog, not only the model.
    void scriptControlsHaveWidgets_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("controls");
        QTest::newRow("log-in") << int(WindowKind::Login) << QStringList{"List1", "Text2", "Command2"};
        QTest::newRow("password") << int(WindowKind::Password) << QStringList{"Text1", "Text2", "Command1"};
        QStringList options{"Text1", "Label3", "Command1", "Label1(0)", "Label1_15"};
        for (int n = 1; n <= 13; ++n) options << QStringLiteral("Option%1").arg(n);
        QTest::newRow("options") << int(WindowKind::Options) << options;
        QTest::newRow("upload") << int(WindowKind::Upload)
                                << QStringList{"Label1", "Text1", "Combo1", "Combo2", "Option1", "Option2", "Command1"};
    }
    void scriptControlsHaveWidgets()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, controls);
        const auto window = CreateModalWindow(w_->state(), static_cast<WindowKind>(kind));
        QVERIFY(window);
        const std::unique_ptr<QDialog> view = CreateDialogView(*window, nullptr);
        QSet<QWidget*> seen;
        for (const QString& control : controls) {
            const QString name = ScriptControlWidget(window->kind(), control);
            QWidget* widget = name.isEmpty() ? nullptr : view->findChild<QWidget*>(name);
            QVERIFY2(widget, qPrintable(control));
            QVERIFY2(!seen.contains(widget), qPrintable(control + QStringLiteral(" shares its widget")));
            seen.insert(widget);
        }
    }

    // Message boxes and Qt's standard buttons read Chinese.
    void buttonsSpeakChinese_data()
    {
        QTest::addColumn<bool>("yesNo");
        QTest::addColumn<QStringList>("buttons");
        QTest::newRow("OK") << false << QStringList{QStringLiteral("确定")};
        QTest::newRow("Yes and No") << true << QStringList{QStringLiteral("否"), QStringLiteral("是")};
    }
    void buttonsSpeakChinese()
    {
        QFETCH(bool, yesNo);
        QFETCH(QStringList, buttons);
        AppUiPort port;
        port.setParentWidget(&gui().window());
        QStringList seen;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            poll.stop();
            for (QAbstractButton* b : box->buttons()) seen.append(b->text());
            box->buttons().constFirst()->click();
        });
        poll.start(20);
        port.showMessage(QStringLiteral("你好"), yesNo ? MsgButtons::YesNo : MsgButtons::OKOnly, QStringLiteral("标题"));
        seen.sort();
        buttons.sort();
        QCOMPARE(seen, buttons);
        // Qt's own texts come from its Chinese translations.
        QDialogButtonBox standard(QDialogButtonBox::Cancel | QDialogButtonBox::Close);
        QCOMPARE(standard.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("取消"));
        QCOMPARE(QLocale().language(), QLocale::Chinese);
        QVERIFY(!QApplication::windowIcon().isNull());
    }

    // The driver's window actions go through the real dialog's widgets.
    void windowActionsUseTheRealDialogs()
    {
        ShowWatcher watcher;
        qApp->installEventFilter(&watcher);
        run(QStringLiteral("window frmOption check Option3 check Option12 click Command1\ntoolbar w2"));
        qApp->removeEventFilter(&watcher);
        QVERIFY2(watcher.shown.contains(QStringLiteral("optionsDialog")), qPrintable(watcher.shown.join(QLatin1Char(','))));
        QCOMPARE(gui().state().options.problemCount, 50L);
        QCOMPARE(gui().state().options.pageFontSize, QStringLiteral("9"));
        QVERIFY(!QApplication::activeModalWidget());
        // An action on a control the dialog does not have is reported, as headless.
        const QString printed = w_->run(QStringLiteral("window frmOption click Nothing\ntoolbar w2"));
        QVERIFY2(printed.contains(QStringLiteral("error: window action frmOption click Nothing")), qPrintable(printed));
    }

    // A record list of thousands of lines: a click on a line still on its way to the view
    // reaches it, every line arrives in the order the program holds, and the last one can
    // be scrolled to.
    void longRecordListShowsEveryLine()
    {
        QDir folder(w_->dir.filePath(QStringLiteral("history")));
        QVERIFY(folder.removeRecursively());
        QVERIFY(folder.mkpath(QStringLiteral(".")));
        const int records = 5000;
        for (int i = 0; i < records; ++i)
            QVERIFY(QFile(folder.filePath(QStringLiteral("1月1日__加法__10以内加法__%1__%2.htm").arg(i % 101).arg(i))).open(QIODevice::WriteOnly));
        run(QStringLiteral("resize 11085 9000\ntoolbar w14"));
        const auto links = [this] { return ElementsNamed(w_->state().mainPane.document()->body(), QStringLiteral("a")); };
        const std::vector<dom::Node*> before = links();
        QCOMPARE(int(before.size()), 2 * records);
        const QString removed = before.back()->attribute(QStringLiteral("href"));
        gui().clickOn(before.back());
        QVERIFY(!folder.exists(removed));

        QStringList held;
        for (dom::Node* a : links()) held.append(a->attribute(QStringLiteral("href")));
        QCOMPARE(held.size(), 2 * (records - 1));
        QTRY_COMPARE_WITH_TIMEOUT(js(QStringLiteral("document.querySelectorAll('a').length")).toInt(), held.size(), 5000);
        QCOMPARE(js(QStringLiteral("Array.from(document.querySelectorAll('a')).map(a => a.getAttribute('href')).join('\\n')")).toString(),
                 held.join(QLatin1Char('\n')));
        js(QStringLiteral("window.scrollTo(0, document.documentElement.scrollHeight)"));
        QTRY_VERIFY_WITH_TIMEOUT(js(QStringLiteral("(() => { const r = Array.from(document.querySelectorAll('a')).pop().getBoundingClientRect();"
                                                   " return r.height > 0 && r.top >= 0 && r.bottom <= window.innerHeight; })()")).toBool(), 3000);
        QVERIFY(folder.removeRecursively());
    }

    void cleanupTestCase()
    {
        w_.reset();
    }
};

TAVORIN_GUI_TEST_MAIN(ChildWindowTest)

#include "child_window_test.moc"
