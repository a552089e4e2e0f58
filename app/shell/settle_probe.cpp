/*
 * Answers a local-socket client with a JSON snapshot of what the window shows, once the program
 * has settled. Each line received starts answerWhenSettled, which checks idle() every 10 ms.
 * readView then runs kViewScript in the front web view and reads the second pane's text, and
 * answer() joins that with the mirrored document, pane order, status, timers, tree, tabs, toolbar
 * and named widgets into one compact line. The counter calls_ lets only the first of a view's
 * reply or its 3-second timeout go on.
 */
#include "app/shell/settle_probe.h"

#include "shell/main_window_state.h"
#include "app/shell/catalogue_tree.h"
#include "app/shell/main_window.h"
#include "app/web/pane_bridge.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidgetItemIterator>
#include <QWebEngineScript>
#include <QWebEngineView>

namespace {
// What a person reads in the view: the text of the body outside scripts and styles, blanks
// dropped (the mirror and the browser lay blanks out differently). Also where the finish
// button and the first answer field are, and whether a long write is still going in.
const char* const kViewScript = R"JS(
(function () {
    var out = { text: '', scripts: document.scripts.length, pending: !!(window.__tv && __tv.pending),
                gen: window.__tv ? __tv.gen : -1, qt: typeof qt, chan: typeof QWebChannel, url: location.href, focus: document.hasFocus() };
    var b = document.body;
    if (b) {
        var w = document.createTreeWalker(b, NodeFilter.SHOW_TEXT), n, parts = [];
        while ((n = w.nextNode())) {
            var p = n.parentNode && n.parentNode.nodeName;
            if (p === 'SCRIPT' || p === 'STYLE' || p === 'NOSCRIPT') continue;
            parts.push(n.data);
        }
        out.text = parts.join('').replace(/\s+/g, '');
    }
    function rect(el) {
        if (!el) return null;
        var r = el.getBoundingClientRect();
        return [r.left, r.top, r.width, r.height];
    }
    out.finish = rect(document.getElementsByName('finish')[0]);
    var fields = document.querySelectorAll('input[name^=answer]');
    var field = null;
    for (var i = 0; i < fields.length; ++i) {
        var t = (fields[i].getAttribute('type') || 'text').toLowerCase();
        if (t === 'text' && fields[i].offsetParent !== null) { field = fields[i]; break; }
    }
    out.field = rect(field);
    var a = document.activeElement;
    out.active = a ? (a.tagName + ':' + (a.getAttribute('name') || '')) : '';
    out.firstField = field ? field.getAttribute('name') : '';
    out.viewport = [window.innerWidth, window.innerHeight];
    out.extent = [document.documentElement.scrollWidth, document.documentElement.scrollHeight];
    out.ids = {};
    var named = document.querySelectorAll('[id]');
    for (var k = 0; k < named.length && k < 30; ++k) out.ids[named[k].id] = rect(named[k]);
    // Where the text after the finish button (the score line once handed in) lies, top and bottom.
    var fin = document.getElementsByName('finish')[0];
    if (fin && b) {
        var tw = document.createTreeWalker(b, NodeFilter.SHOW_TEXT), t, top = Infinity, bottom = -Infinity;
        while ((t = tw.nextNode())) {
            if (!(fin.compareDocumentPosition(t) & Node.DOCUMENT_POSITION_FOLLOWING) || !/\S/.test(t.data)) continue;
            var range = document.createRange();
            range.selectNodeContents(t);
            var tr = range.getBoundingClientRect();
            if (tr.height) { top = Math.min(top, tr.top); bottom = Math.max(bottom, tr.bottom); }
        }
        if (bottom > top) out.afterFinish = [top, bottom];
    }
    var link = document.querySelector('a[href]');
    out.link = rect(link);
    out.fields = [];
    for (var j = 0; j < fields.length && j < 60; ++j)
        out.fields.push([fields[j].getAttribute('name'), fields[j].getAttribute('tag') || '', fields[j].value]);
    return JSON.stringify(out);
})()
)JS";

// Appends the non-blank characters of text under n, skipping script, style and noscript subtrees
// just as kViewScript does, so the mirror's string and the view's string compare directly; scripts
// becomes true when a script element is met on the way.
void mirrorText(const dom::Node* n, QString& out, bool& scripts)
{
    for (const dom::NodePtr& c : n->children()) {
        if (c->kind() == dom::Node::Kind::Text) {
            for (QChar ch : c->data())
                if (!ch.isSpace()) out += ch;
        } else if (c->isElement()) {
            const QString& name = c->localName();
            if (name == QLatin1String("script")) scripts = true;
            if (name == QLatin1String("script") || name == QLatin1String("style") || name == QLatin1String("noscript")) continue;
            mirrorText(c.get(), out, scripts);
        }
    }
}

// True when any element at any depth below n is a script; run on the document element so scripts
// outside the body, which mirrorText never walks, count too.
bool hasScript(const dom::Node* n)
{
    for (const dom::NodePtr& c : n->children())
        if (c->isElement() && (c->localName() == QLatin1String("script") || hasScript(c.get()))) return true;
    return false;
}

// Moves the top-left of r from w's coordinates to the screen and keeps the size: r (10, 20, 100,
// 30) in a widget whose origin is at screen (200, 300) gives [210, 320, 100, 30].
QJsonArray globalRect(const QWidget* w, const QRect& r)
{
    const QPoint at = w->mapToGlobal(r.topLeft());
    return QJsonArray{at.x(), at.y(), r.width(), r.height()};
}

// The nearest object name among the focused widget and its parents, the main window itself
// excepted; without one, the focused widget's class name, and "none" when nothing has focus.
QString focusName(const MainWindow& window)
{
    const QWidget* f = QApplication::focusWidget();
    if (!f) return QStringLiteral("none");
    for (const QWidget* w = f; w; w = w->parentWidget())
        if (!w->objectName().isEmpty() && w != &window) return w->objectName();
    return QString::fromLatin1(f->metaObject()->className());
}

class SettleProbe : public QObject {
public:
    // Parented to the window, so the probe and its server are deleted with it.
    SettleProbe(MainWindow& window, MainWindowState& state, const QString& name) : QObject(&window), window_(window), state_(state)
    {
        server_ = new QLocalServer(this);
        // Clears a leftover server of the same name, which on Unix would otherwise make listen
        // fail.
        QLocalServer::removeServer(name);
        server_->listen(name);
        connect(server_, &QLocalServer::newConnection, this, [this] {
            while (QLocalSocket* s = server_->nextPendingConnection()) {
                connect(s, &QLocalSocket::readyRead, this, [this, s] {
                    // Each complete line is one request and its content is ignored; two lines in
                    // one read start two separate waits, each answered on its own.
                    while (s->canReadLine()) {
                        s->readLine();
                        answerWhenSettled(s, 0, 0);
                    }
                });
                // Once disconnected the socket deletes itself; the waits hold it through a
                // QPointer, which then reads null and ends them.
                connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }

private:
    // Settled: nothing loading, written or handled for a few turns in a row; a window or
    // menu that waits for the person counts as settled too.
    void answerWhenSettled(QLocalSocket* s, int quiet, int waited)
    {
        QPointer<QLocalSocket> socket(s);
        const bool waiting = QApplication::activeModalWidget() || QApplication::activePopupWidget();
        // quiet counts consecutive idle checks and any busy check resets it; e.g. idle, idle,
        // busy, idle, idle, idle answers at the sixth check. After 800 checks the answer goes out
        // with settled false.
        quiet = window_.idle() || waiting ? quiet + 1 : 0;
        if (quiet >= 3 || waited >= 800) {
            readView(socket, waited < 800, 0);
            return;
        }
        QTimer::singleShot(10, this, [this, socket, quiet, waited] {
            if (socket) answerWhenSettled(socket, quiet, waited + 1);
        });
    }

    void readView(QPointer<QLocalSocket> socket, bool settled, int tries)
    {
        // A message box's own loop holds the page's answers back until it closes.
        if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) {
            answer(socket, settled, QJsonObject());
            return;
        }
        // This read's number: the timeout and the script's callback each act only while calls_
        // still equals it and bump it, so whichever comes first answers and the other is dropped.
        const int call = ++calls_;
        QTimer::singleShot(3000, this, [this, socket, call] {
            if (!socket || call != calls_) return;
            ++calls_; // a late answer of the view is not written too
            answer(socket, false, QJsonObject{{QStringLiteral("timeout"), true}});
        });
        // The web view in front; the main one under the clock panel.
        QWebEngineView* view = window_.mainPane().view();
        // frontPane() may be the clock panel, which is no web view; the main view is read then.
        if (auto* side = qobject_cast<QWebEngineView*>(window_.frontPane())) view = side;
        view->page()->runJavaScript(QString::fromLatin1(kViewScript), QWebEngineScript::ApplicationWorld,
                                    [this, socket, settled, tries, call](const QVariant& r) {
            if (!socket || call != calls_) return;
            ++calls_;
            // A result that is not a JSON object, such as an empty reply while the page changes,
            // gives an empty object.
            const QJsonObject v = QJsonDocument::fromJson(r.toString().toUtf8()).object();
            // The rest of a long list is still going in, or the view was between documents:
            // read it again.
            if ((v.isEmpty() || v.value(QStringLiteral("pending")).toBool()) && tries < 200) {
                // At most 200 retries 10 ms apart, each with a new call number and timeout; after
                // that the last reply is answered as it is, with the settled flag of the first
                // read.
                QTimer::singleShot(10, this, [this, socket, settled, tries] { readView(socket, settled, tries + 1); });
                return;
            }
            // The second pane's page, also while it is hidden behind the others.
            QWebEngineView* side = window_.sideNavigation() ? window_.secondPane().view() : nullptr;
            // When the second pane is in front, kViewScript has already read it, so nothing more
            // is asked.
            if (!side || side == window_.frontPane()) {
                answer(socket, settled, v);
                return;
            }
            // The side read gets its own number and 3-second timeout; on timeout the answer
            // carries the main result without sideText.
            const int sideCall = ++calls_;
            QTimer::singleShot(3000, this, [this, socket, settled, v, sideCall] {
                if (!socket || sideCall != calls_) return;
                ++calls_;
                answer(socket, settled, v);
            });
            side->page()->runJavaScript(QStringLiteral("document.body ? document.body.innerText : ''"), QWebEngineScript::ApplicationWorld,
                                        [this, socket, settled, v, sideCall](const QVariant& text) {
                if (!socket || sideCall != calls_) return;
                ++calls_;
                QJsonObject withSide = v;
                withSide[QStringLiteral("sideText")] = text.toString();
                answer(socket, settled, withSide);
            });
        });
    }

    // Builds the whole snapshot at once and writes it as one line; view is empty when a modal or
    // popup was open, and holds only timeout after one.
    void answer(QLocalSocket* socket, bool settled, const QJsonObject& view)
    {
        QJsonObject o;
        o[QStringLiteral("settled")] = settled;
        QWebEngineView* mainView = window_.mainPane().view();
        // The same choice of view as in readView, so the script's rectangles are mapped against
        // the view they were measured in.
        if (auto* side = qobject_cast<QWebEngineView*>(window_.frontPane())) mainView = side;
        // The mirror text and address come from the model's main pane, even when another pane is
        // in front.
        const dom::Document* doc = state_.mainPane.document();
        QString text;
        bool scripts = false;
        if (const dom::Node* body = doc->body()) mirrorText(body, text, scripts);
        if (const dom::Node* root = doc->documentElement()) scripts = scripts || hasScript(root);
        o[QStringLiteral("mirrorText")] = text;
        o[QStringLiteral("mirrorScripts")] = scripts;
        o[QStringLiteral("mirrorAddress")] = state_.mainPane.locationUrl();
        o[QStringLiteral("view")] = view;
        // Script rectangles are CSS pixels of the viewport; multiplied by the zoom they become
        // widget pixels. E.g. [10, 20, 100, 30] at zoom 1.25 becomes (13, 25, 125, 38), 12.5 and
        // 37.5 rounding up. A value that is not four numbers, null when the element is absent,
        // gives an empty value.
        const double zoom = mainView->zoomFactor();
        auto inView = [&](const char* key) {
            const QJsonArray r = view.value(QLatin1String(key)).toArray();
            if (r.size() != 4) return QJsonValue();
            const QRect css(qRound(r[0].toDouble() * zoom), qRound(r[1].toDouble() * zoom), qRound(r[2].toDouble() * zoom),
                            qRound(r[3].toDouble() * zoom));
            return QJsonValue(globalRect(mainView, css));
        };
        o[QStringLiteral("finish")] = inView("finish");
        o[QStringLiteral("field")] = inView("field");
        o[QStringLiteral("link")] = inView("link");
        QJsonObject ids;
        const QJsonObject viewIds = view.value(QStringLiteral("ids")).toObject();
        // The script sends at most 30 id'd elements; those with a null rectangle are skipped here.
        for (auto it = viewIds.begin(); it != viewIds.end(); ++it) {
            const QJsonArray r = it.value().toArray();
            if (r.size() != 4) continue;
            ids[it.key()] = globalRect(mainView, QRect(qRound(r[0].toDouble() * zoom), qRound(r[1].toDouble() * zoom),
                                                        qRound(r[2].toDouble() * zoom), qRound(r[3].toDouble() * zoom)));
        }
        o[QStringLiteral("ids")] = ids;
        o[QStringLiteral("pane")] = globalRect(mainView, mainView->rect());

        // The first entry of zOrder is the pane in front; an empty order reports main.
        switch (state_.zOrder.isEmpty() ? ScreenPane::Main : state_.zOrder.first()) {
        case ScreenPane::Main: o[QStringLiteral("front")] = QStringLiteral("main"); break;
        case ScreenPane::Side: o[QStringLiteral("front")] = QStringLiteral("side"); break;
        case ScreenPane::ClockPanel: o[QStringLiteral("front")] = QStringLiteral("clock"); break;
        }
        o[QStringLiteral("focus")] = focusName(window_);
        // A modal without a title reports "?", so its presence still shows.
        if (const QWidget* m = QApplication::activeModalWidget()) o[QStringLiteral("modal")] = m->windowTitle().isEmpty() ? QStringLiteral("?") : m->windowTitle();
        if (QApplication::activePopupWidget()) o[QStringLiteral("popup")] = true;
        o[QStringLiteral("status1")] = state_.statusBar.panel(1);
        o[QStringLiteral("status2")] = state_.statusBar.panel(2);
        o[QStringLiteral("stopwatch")] = state_.stopwatch.enabled();
        o[QStringLiteral("memoryGame")] = state_.memoryCountdown.enabled();
        o[QStringLiteral("exerciseOpen")] = state_.exercise().open();
        o[QStringLiteral("seconds")] = static_cast<qint64>(state_.exercise().seconds());

        // selected comes from the model, treeCurrent from the widget, and the latter only when its
        // current item is also selected, so the two can be compared.
        const TreeNode* selected = state_.tree.selectedItem();
        o[QStringLiteral("selected")] = selected ? selected->key : QString();
        CatalogueTree* tree = window_.tree();
        QTreeWidgetItem* current = tree->currentItem();
        o[QStringLiteral("treeCurrent")] = current && current->isSelected() ? current->data(0, Qt::UserRole).toString() : QString();
        QJsonArray items;
        const QRect port = tree->viewport()->rect();
        // Only items whose centre lies inside the viewport are listed, their rectangles clipped to
        // it; items not shown have empty rectangles and drop out.
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            const QRect r = tree->visualItemRect(*it);
            if (r.isEmpty() || !port.contains(r.center())) continue;
            QJsonObject i;
            i[QStringLiteral("key")] = (*it)->data(0, Qt::UserRole).toString();
            i[QStringLiteral("text")] = (*it)->text(0);
            i[QStringLiteral("children")] = (*it)->childCount();
            i[QStringLiteral("expanded")] = (*it)->isExpanded();
            i[QStringLiteral("rect")] = globalRect(tree->viewport(), r.intersected(port));
            items.append(i);
        }
        o[QStringLiteral("tree")] = items;
        o[QStringLiteral("treeRect")] = globalRect(tree->viewport(), port);

        QJsonArray tabs;
        // The tab bar and toolbar are found by object name; when absent, their arrays stay empty
        // and tabIndex is left out.
        if (auto* bar = window_.findChild<QTabBar*>(QStringLiteral("tabs"))) {
            for (int i = 0; i < bar->count(); ++i) {
                const QRect r = bar->tabRect(i);
                // A tab counts when its centre lies within the bar, so one scrolled half out may
                // still appear.
                if (!bar->rect().contains(r.center())) continue;
                tabs.append(QJsonObject{{QStringLiteral("index"), i}, {QStringLiteral("text"), bar->tabText(i)}, {QStringLiteral("rect"), globalRect(bar, r)}});
            }
            o[QStringLiteral("tabIndex")] = bar->currentIndex();
        }
        o[QStringLiteral("tabs")] = tabs;
        // The model's tab, beside the bar's tabIndex, shows whether the two agree.
        o[QStringLiteral("modelTab")] = state_.tabs.selectedIndex();

        QJsonArray buttons;
        if (auto* bar = window_.findChild<QToolBar*>(QStringLiteral("toolbar"))) {
            for (QAction* a : bar->actions()) {
                QWidget* w = bar->widgetForAction(a);
                // Actions without text, without a widget or with a hidden one, such as separators,
                // are left out.
                if (!w || a->text().isEmpty() || !w->isVisible()) continue;
                buttons.append(QJsonObject{{QStringLiteral("text"), a->text()}, {QStringLiteral("rect"), globalRect(w, w->rect())}});
            }
        }
        o[QStringLiteral("toolbar")] = buttons;

        // The named controls of the clock panel and of an open window, for a person to use.
        QJsonObject widgets;
        // The front pane, a web view or the clock panel, and an open modal window are searched; a
        // null front pane is skipped.
        QList<QWidget*> roots{window_.frontPane()};
        if (QWidget* m = QApplication::activeModalWidget()) roots.append(m);
        for (QWidget* root : roots) {
            if (!root) continue;
            for (QWidget* w : root->findChildren<QWidget*>()) {
                if (w->objectName().isEmpty() || !w->isVisible()) continue;
                QJsonObject c{{QStringLiteral("rect"), globalRect(w, w->rect())}};
                if (auto* e = qobject_cast<QLineEdit*>(w)) c[QStringLiteral("text")] = e->text();
                if (auto* b = qobject_cast<QAbstractButton*>(w)) {
                    c[QStringLiteral("text")] = b->text();
                    c[QStringLiteral("checked")] = b->isChecked();
                }
                // A later widget with the same object name replaces the earlier entry.
                widgets[w->objectName()] = c;
            }
        }
        o[QStringLiteral("widgets")] = widgets;
        o[QStringLiteral("clock")] = QJsonArray{state_.clock.hourAngle, state_.clock.minuteAngle, state_.clock.secondAngle};
        // The newline ends the answer, as a newline ended the request.
        socket->write(QJsonDocument(o).toJson(QJsonDocument::Compact) + '\n');
        socket->flush();
    }

    MainWindow& window_;
    MainWindowState& state_;
    QLocalServer* server_ = nullptr;
    int calls_ = 0; // the view's answer last asked for
};
} // namespace

// Does nothing unless the environment variable names a server; the probe then lives as long as the
// window.
void InstallSettleProbeIfAsked(MainWindow& window, MainWindowState& state)
{
    const QString name = qEnvironmentVariable("TAVORIN_SETTLE_PROBE");
    if (!name.isEmpty()) new SettleProbe(window, state, name);
}
