#pragma once
// The clock the real-window benchmarks read: wall-clock milliseconds, the time of the
// first frame a web page paints after a script has run in it, and of a document's first frame.
#include <QElapsedTimer>
#include <QEventLoop>
#include <QString>
#include <QTimer>
#include <QVariant>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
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

// Asks the page for a number until ready(number) holds or timeoutMs pass; returns the last
// answer (0 when none came).
template <typename F>
double PollPage(QWebEnginePage* page, const QString& expression, F ready, int timeoutMs = 20000,
                quint32 world = QWebEngineScript::MainWorld)
{
    double last = 0;
    RunUntil([&] {
        bool answered = false;
        page->runJavaScript(expression, world, [&](const QVariant& v) {
            last = v.toDouble();
            answered = true;
        });
        RunUntil([&] { return answered; }, timeoutMs);
        return ready(last);
    }, timeoutMs);
    return last;
}

// Runs `script` in the page, then returns the wall-clock time of the next frame it paints
// (0 on time-out). The page notes the frame's time itself; reading it later costs the figure nothing.
inline double PaintedAfter(QWebEnginePage* page, const QString& script = QString(), int timeoutMs = 20000)
{
    page->runJavaScript(script + QStringLiteral(" window.__tvPainted = 0; requestAnimationFrame(function () { setTimeout(function () {"
                                                " window.__tvPainted = performance.timeOrigin + performance.now(); }, 0); })"));
    const double paintedAt = PollPage(page, QStringLiteral("window.__tvPainted"), [](double v) { return v > 0; }, timeoutMs);
    return paintedAt > 0 ? paintedAt : 0;
}

// Every document of the page notes, as window.__tvFirstFrame, the wall-clock time of its first
// frame once it has been parsed (0 until then). Once per page.
inline void NoteFirstFrame(QWebEnginePage* page)
{
    if (page->property("tvNotes").toBool()) return;
    page->setProperty("tvNotes", true);
    QWebEngineScript script;
    script.setName(QStringLiteral("bench-first-frame"));
    script.setInjectionPoint(QWebEngineScript::DocumentReady);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setSourceCode(QStringLiteral("window.__tvFirstFrame = 0; requestAnimationFrame(function () { setTimeout(function () {"
                                        " window.__tvFirstFrame = performance.timeOrigin + performance.now(); }, 0); });"));
    page->scripts().insert(script);
}
