#pragma once
// For the start-up benchmark: once the view has painted the first page it loaded, prints
// "painted MS" on standard output, MS being the wall-clock time of that frame in
// milliseconds since the epoch, as the page's own clock gives it.
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>
#include <cstdio>
#include <memory>

inline void ReportFirstPaint(QWebEngineView* view)
{
    QWebEnginePage* page = view->page();
    auto started = std::make_shared<bool>(false);
    QObject::connect(page, &QWebEnginePage::loadFinished, view, [page, started](bool) {
        if (std::exchange(*started, true)) return;
        // Asked again and again: a document that replaced the first one gets the probe anew.
        auto* poll = new QTimer(page);
        poll->setInterval(2);
        QObject::connect(poll, &QTimer::timeout, page, [page, poll] {
            page->runJavaScript(QStringLiteral("(function () { if (window.__firstPaint === undefined) { window.__firstPaint = 0;"
                                               " requestAnimationFrame(function () { setTimeout(function () {"
                                               " window.__firstPaint = performance.timeOrigin + performance.now(); }, 0); }); }"
                                               " return window.__firstPaint; })()"),
                                QWebEngineScript::ApplicationWorld, [poll](const QVariant& v) {
                                    if (!poll->isActive() || v.toDouble() <= 0) return;
                                    poll->stop();
                                    poll->deleteLater();
                                    std::printf("painted %.3f\n", v.toDouble());
                                    std::fflush(stdout);
                                });
        });
        poll->start();
    });
}
