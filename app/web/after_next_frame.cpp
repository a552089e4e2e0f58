#include "app/web/after_next_frame.h"

#include <QTimer>
#include <QVariant>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <utility>

namespace {
// Between two questions: short beside a frame, long beside the answer's way.
constexpr int kAskEveryMs = 2;

// Run where the page's own scripts live: a world of the program's own would first have to
// be made, and making it is the work that is not to come before the frame. The page's
// timeline holds the mark only until it is seen.
const char* kNoteFrame = "requestAnimationFrame(function () { setTimeout(function () {"
                         " performance.mark('tavorin-frame'); }, 0); }); 0";
const char* kFrameNoted = "(function () { var n = performance.getEntriesByName('tavorin-frame', 'mark').length;"
                          " if (n) performance.clearMarks('tavorin-frame'); return n; })()";
} // namespace

AfterNextFrame::AfterNextFrame(QWebEnginePage* page) : QObject(page), page_(page) {}

void AfterNextFrame::wait(int limitMs, std::function<void()> then)
{
    const int serial = ++serial_;
    then_ = std::move(then);
    QTimer::singleShot(limitMs, this, [this, serial] { finish(serial); });
    page_->runJavaScript(QString::fromLatin1(kNoteFrame), QWebEngineScript::MainWorld);
    ask(serial);
}

void AfterNextFrame::ask(int serial)
{
    page_->runJavaScript(QString::fromLatin1(kFrameNoted), QWebEngineScript::MainWorld, [this, serial](const QVariant& noted) {
        if (serial != serial_ || !then_) return;
        if (noted.toInt() > 0) finish(serial);
        else QTimer::singleShot(kAskEveryMs, this, [this, serial] {
            if (serial == serial_ && then_) ask(serial);
        });
    });
}

void AfterNextFrame::finish(int serial)
{
    if (serial != serial_ || !then_) return;
    std::function<void()> then = std::exchange(then_, nullptr);
    then();
}
