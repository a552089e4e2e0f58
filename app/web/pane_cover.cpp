#include "app/web/pane_cover.h"

#include "app/web/after_next_frame.h"

#include <QEvent>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QWebEngineView>

namespace {
// A page that never draws does not leave the old one standing long.
constexpr int kCoverLongestMs = 2500;
constexpr int kCoverFrameWaitMs = 1000;
constexpr int kCoverAfterFrameMs = 30;
} // namespace

PaneCover::PaneCover(QWebEngineView* view) : QObject(view), view_(view)
{
    frame_ = new AfterNextFrame(view->page());
    view_->installEventFilter(this);
}

bool PaneCover::covering() const
{
    return picture_ && picture_->isVisible();
}

void PaneCover::cover()
{
    if (!view_->isVisible() || !view_->parentWidget() || view_->width() <= 0 || view_->height() <= 0) return;
    if (!picture_) {
        picture_ = new QLabel(view_->parentWidget());
        picture_->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    if (!covering()) {
        // What the screen shows: the page is drawn apart from the widgets, where grab() sees none of it.
        QWidget* window = view_->window();
        const QPoint at = view_->mapTo(window, QPoint(0, 0));
        QScreen* screen = view_->screen();
        const QPixmap shown = screen ? screen->grabWindow(window->winId(), at.x(), at.y(), view_->width(), view_->height()) : QPixmap();
        if (shown.isNull()) return;
        picture_->setPixmap(shown);
        picture_->setGeometry(view_->geometry());
        picture_->show();
        picture_->raise();
    }
    const int serial = ++serial_;
    QTimer::singleShot(kCoverLongestMs, this, [this, serial] {
        if (serial == serial_) uncover();
    });
}

void PaneCover::loaded()
{
    if (!covering()) return;
    const int serial = serial_;
    // The page's frame reaches the screen a little after the page has drawn it.
    frame_->wait(kCoverFrameWaitMs, [this, serial] {
        QTimer::singleShot(kCoverAfterFrameMs, this, [this, serial] {
            if (serial == serial_) uncover();
        });
    });
}

void PaneCover::uncover()
{
    ++serial_;
    if (!picture_) return;
    picture_->hide();
    picture_->clear();
}

bool PaneCover::eventFilter(QObject* watched, QEvent* event)
{
    // A picture of another size or of a hidden view would show something that is not there.
    // The panes put in order again: the picture stays over its view.
    if (watched == view_ && event->type() == QEvent::ZOrderChange && covering()) picture_->raise();
    if (watched == view_ && (event->type() == QEvent::Resize || event->type() == QEvent::Hide)) uncover();
    return QObject::eventFilter(watched, event);
}
