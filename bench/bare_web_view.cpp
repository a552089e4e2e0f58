// The baseline for start-up: a bare web view showing one small local page (the file given,
// else a line of Latin text). Prints "shown" once the page is loaded, and "painted MS" once
// it has been painted (as the program does when asked), then waits for standard input to
// close, so that the memory of its processes can be read meanwhile.
#include "app/web/first_paint_probe.h"
#include <QApplication>
#include <QFile>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QWebEngineView>
#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); // as the program does
    QApplication app(argc, argv);
    QTemporaryDir dir;
    QString page = dir.filePath(QStringLiteral("page.htm"));
    if (argc > 1) {
        page = QString::fromLocal8Bit(argv[1]);
    } else {
        QFile file(page);
        if (!file.open(QIODevice::WriteOnly)) return 1;
        file.write("<html><body><p>Hello</p></body></html>");
        file.close();
    }

    QWebEngineView view;
    view.resize(800, 600);
    QObject::connect(&view, &QWebEngineView::loadFinished, [&view](bool) {
        // One more turn of the loop, as the program waits for its page to be drawn.
        QTimer::singleShot(0, &view, [] {
            std::puts("shown");
            std::fflush(stdout);
        });
    });
    ReportFirstPaint(&view);
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&input] {
        char buf[256];
        if (read(STDIN_FILENO, buf, sizeof buf) <= 0) {
            input.setEnabled(false);
            QCoreApplication::quit();
        }
    });
    view.show();
    view.load(QUrl::fromLocalFile(page));
    return app.exec();
}
