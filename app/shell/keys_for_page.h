#pragma once
// Keys typed into the tree after it opened an item belong to the page that item opens: they
// wait until that page has taken the keyboard and then go to it, or, where the opening settles
// without a page that takes them, to the tree as typed. The second press of a double-click
// gives the keyboard back to the page the first click opened.
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

class QKeyEvent;
class QWidget;

class KeysForPage : public QObject {
public:
    // busy: the opening is still being handled, loaded or written.
    KeysForPage(QWidget* tree, std::function<bool()> busy);

    // The tree opened an item: keys wait from now on.
    void opened();
    // A page took the keyboard in view: what waits goes there.
    void pageTook(QWidget* view);
    // An item was double-clicked, its second press taking the keyboard into the tree.
    void doubleClicked();
    bool holding() const { return holding_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void release(QWidget* to);

    QWidget* tree_;
    std::function<bool()> busy_;
    bool holding_ = false;
    std::vector<std::unique_ptr<QKeyEvent>> held_;
    QPointer<QWidget> page_; // the view that took the keyboard after the last opening
    QTimer poll_;
    QElapsedTimer since_;
};
