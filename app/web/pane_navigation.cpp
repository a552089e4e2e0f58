#include "app/web/pane_navigation.h"

#include "app/web/guarded_page.h"

#include <QAction>
#include <QChildEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QWebEngineContextMenuRequest>
#include <QWebEngineHistory>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineView>

namespace {
// The pane cancels every click for the program; on a web page a link or a form's button
// is still followed, as a page-started navigation the program may guard.
const char* const kFollowSiteLinks = R"JS(
(function () {
    if (!/^https?:$/.test(location.protocol)) return;
    window.addEventListener('click', function (e) {
        if (e.button !== 0 || !e.target || !e.target.closest) return;
        var a = e.target.closest('a[href]');
        if (a && /^https?:/i.test(a.href) && (!a.target || a.target === '_self' || a.target === '_blank')) {
            location.assign(a.href);
            return;
        }
        var b = e.target.closest('input[type=submit],button[type=submit],button:not([type])');
        if (b && b.form) {
            if (b.form.requestSubmit) b.form.requestSubmit(b); else b.form.submit();
        }
    });
})();
)JS";
} // namespace

PaneNavigation::PaneNavigation(QWebEngineView* view, bool followSiteLinks) : QObject(view), view_(view)
{
    if (auto* page = qobject_cast<GuardedPage*>(view->page())) {
        // Seen after the pane's own guard decided: only navigations that happen count.
        auto inner = page->guard;
        page->guard = [this, inner](const QUrl& url, QWebEnginePage::NavigationType type, bool isMainFrame) {
            const bool ok = inner ? inner(url, type, isMainFrame) : true;
            if (ok && isMainFrame && type != QWebEnginePage::NavigationTypeRedirect) lastType_ = static_cast<int>(type);
            return ok;
        };
    }
    connect(view->page(), &QWebEnginePage::loadFinished, this, &PaneNavigation::onLoadFinished);
    if (followSiteLinks) {
        QWebEngineScript script;
        script.setName(QStringLiteral("tavorin-site-links"));
        script.setSourceCode(QString::fromLatin1(kFollowSiteLinks));
        script.setInjectionPoint(QWebEngineScript::DocumentReady);
        script.setWorldId(QWebEngineScript::UserWorld);
        script.setRunsOnSubFrames(false);
        view->page()->scripts().insert(script);
    }
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu* menu = buildMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(view_->mapToGlobal(at));
    });
    watch(view);
    if (QWidget* proxy = view->focusProxy()) watch(proxy);
}

void PaneNavigation::watch(QObject* widget)
{
    widget->removeEventFilter(this);
    widget->installEventFilter(this);
}

void PaneNavigation::onLoadFinished(bool ok)
{
    const int type = std::exchange(lastType_, -1);
    if (!ok) return;
    const int at = view_->history()->currentItemIndex();
    if (type == QWebEnginePage::NavigationTypeBackForward) return;
    // A new entry ends the entries after it.
    linked_.removeIf([at](QMap<int, bool>::iterator it) { return it.key() > at; });
    linked_[at] = type == QWebEnginePage::NavigationTypeLinkClicked || type == QWebEnginePage::NavigationTypeFormSubmitted;
}

bool PaneNavigation::canGoBackInView() const
{
    const QWebEngineHistory* h = view_->history();
    return h->canGoBack() && linked_.value(h->currentItemIndex());
}

bool PaneNavigation::canGoBack() const
{
    return canGoBackInView() || (canGoBackInProgram && canGoBackInProgram());
}

void PaneNavigation::goBack()
{
    if (canGoBackInView()) {
        lastType_ = QWebEnginePage::NavigationTypeBackForward;
        view_->history()->back();
    } else if (canGoBack() && goBackInProgram) {
        goBackInProgram();
    }
}

void PaneNavigation::pageWrittenInPlace()
{
    linked_.remove(view_->history()->currentItemIndex());
}

QMenu* PaneNavigation::buildMenu()
{
    auto* menu = new QMenu(view_);
    QAction* back = menu->addAction(QStringLiteral("后退"), this, &PaneNavigation::goBack);
    back->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Left));
    back->setEnabled(canGoBack());
    menu->addSeparator();
    const QWebEngineContextMenuRequest* request = view_->lastContextMenuRequest();
    const bool editable = request && request->isContentEditable();
    const bool selected = !view_->page()->selectedText().isEmpty();
    QWebEnginePage* page = view_->page();
    if (editable) {
        menu->addAction(QStringLiteral("剪切"), page, [page] { page->triggerAction(QWebEnginePage::Cut); })->setEnabled(selected);
    }
    menu->addAction(QStringLiteral("复制"), page, [page] { page->triggerAction(QWebEnginePage::Copy); })->setEnabled(selected);
    if (editable) menu->addAction(QStringLiteral("粘贴"), page, [page] { page->triggerAction(QWebEnginePage::Paste); });
    menu->addAction(QStringLiteral("全选"), page, [page] { page->triggerAction(QWebEnginePage::SelectAll); });
    return menu;
}

bool PaneNavigation::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ChildAdded:
        // The view's drawing widget arrives with its first page: it takes the keys and clicks.
        if (watched == view_) {
            QObject* child = static_cast<QChildEvent*>(event)->child();
            if (child->isWidgetType()) watch(child);
        }
        break;
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Left && key->modifiers() == Qt::AltModifier) {
            goBack();
            return true;
        }
        // The engine's own step forward would show a page the program never asked for.
        if (key->key() == Qt::Key_Right && key->modifiers() == Qt::AltModifier) return true;
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        // The mouse's back button goes back as Alt+Left does, on its press; its release (on
        // which the engine would walk its own history) and the forward button go nowhere.
        const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
        if (button != Qt::BackButton && button != Qt::ForwardButton) break;
        if (button == Qt::BackButton && event->type() == QEvent::MouseButtonPress) goBack();
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
