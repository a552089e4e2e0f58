#pragma once
// The clock the real-window benchmarks read: wall-clock milliseconds, and the time of the
// first frame a web page paints after a script has run in it.
#include <QElapsedTimer>
#include <QEventLoop>
#include <QString>
#include <QTimer>
#include <QVariant>
#include <QWebEnginePage>
#include <chrono>

// Wall-clock milliseconds, as the page's performance clock gives them.
inline double NowMs()
{
    using namespace std::chrono;
    return duration<double, std::milli>(system_clock::now().time_since_epoch()).count();
}

// Runs the event loop until done() holds or timeoutMs pass.
template <typename F> bool RunUntil(F done, int timeoutMs = 20000)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > timeoutMs) return false;
        QEventLoop loop;
        QTimer::singleShot(1, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

// Runs `script` in the page, then returns the wall-clock time of the next frame it paints
// (0 on time-out). The page notes the frame's time itself; reading it later costs the figure nothing.
inline double PaintedAfter(QWebEnginePage* page, const QString& script = QString(), int timeoutMs = 20000)
{
    page->runJavaScript(script + QStringLiteral(" window.__tvPainted = 0; requestAnimationFrame(function () { setTimeout(function () {"
                                                " window.__tvPainted = performance.timeOrigin + performance.now(); }, 0); })"));
    double paintedAt = 0;
    RunUntil([&] {
        bool answered = false;
        page->runJavaScript(QStringLiteral("window.__tvPainted"), [&](const QVariant& v) {
            paintedAt = v.toDouble();
            answered = true;
        });
        RunUntil([&] { return answered; }, timeoutMs);
        return paintedAt > 0;
    }, timeoutMs);
    return paintedAt;
}
