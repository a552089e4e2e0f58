#pragma once
// What a person can do with a web pane beyond the page itself: go back from a page they
// reached by a link (Alt+Left, the mouse's back button, the menu) and a short Chinese
// right-click menu with nothing that reloads, saves or shows a page's source.
#include <QMap>
#include <QObject>
#include <functional>

class QMenu;
class QPoint;
class QWebEngineView;

class PaneNavigation : public QObject {
    Q_OBJECT
public:
    // The view's page must already be the pane's guarded page. followSiteLinks: links and
    // forms of web pages (the program's site) are followed although the pane cancels clicks.
    PaneNavigation(QWebEngineView* view, bool followSiteLinks);

    // Where the view has no page to go back to, the program may have one of its own (from a
    // record to the record list).
    std::function<bool()> canGoBackInProgram;
    std::function<void()> goBackInProgram;

    // The page in view was reached by a link from the page before it in this pane, or the
    // program can go back from it.
    bool canGoBack() const;
    void goBack();
    // The page in view was written over the document of the current history entry: going
    // back from it would not show the page it came from.
    void pageWrittenInPlace();
    // The right-click menu for the view as it is now (the caller owns it).
    QMenu* buildMenu();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool canGoBackInView() const;
    void watch(QObject* widget);
    void onLoadFinished(bool ok);

    QWebEngineView* view_;
    // History entries that a link or a form opened, by their index in the view's history.
    QMap<int, bool> linked_;
    int lastType_ = -1; // the type of the last main-frame navigation the page accepted
};
