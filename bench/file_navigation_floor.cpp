// The floor under a catalogue click that opens a page from a file: a bare web view (no
// bridge, no mirror) navigating from one of the program's pages to the next, from load()
// until loaded and until painted; then the same pages written into the document that shows.
// Prints "bare file navigation pages N loaded median_ms M worst_ms W painted median_ms P
// worst_ms Q" and "bare write in place pages N painted median_ms P worst_ms Q";
// catalogue_clicks_painted gives the program's figure for the same kind of leaf.
#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStringDecoder>
#include <QEventLoop>
#include <QTimer>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>

#include "frame_clock.h"
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}
} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); // as the program does
    QApplication app(argc, argv);
    const QString root = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(TAVORIN_PROGRAM_DIR);
    QStringList files;
    for (const char* folder : {"answers", "reading", "story", "zhishi", "practice"}) {
        QDirIterator it(root + QLatin1Char('/') + QLatin1String(folder), {QStringLiteral("*.htm")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext() && files.size() < 400) files << it.next();
    }
    files.sort();

    QWebEngineView view;
    view.resize(1000, 700);
    view.show();
    QWebEnginePage* page = view.page();
    bool loaded = false;
    QObject::connect(page, &QWebEnginePage::loadFinished, [&loaded](bool) { loaded = true; });
    std::vector<double> loadMs, paintMs;
    for (int i = -1; i < files.size(); ++i) {
        // The first load warms the view up and is not counted.
        const QString file = files.value(std::max(i, 0));
        loaded = false;
        QElapsedTimer t;
        t.start();
        const double startedAt = NowMs();
        page->load(QUrl::fromLocalFile(file));
        if (!RunUntil([&] { return loaded; })) continue;
        const double atLoad = t.nsecsElapsed() / 1e6;
        // As catalogue_clicks_painted waits: a frame after the page is settled.
        const double paintedAt = PaintedAfter(page);
        if (i < 0 || paintedAt <= 0) continue;
        loadMs.push_back(atLoad);
        paintMs.push_back(paintedAt - startedAt);
    }
    if (loadMs.empty()) return 1;
    std::printf("bare file navigation pages %zu loaded median_ms %.1f worst_ms %.1f painted median_ms %.1f worst_ms %.1f\n",
                loadMs.size(), Median(loadMs), *std::max_element(loadMs.begin(), loadMs.end()), Median(paintMs),
                *std::max_element(paintMs.begin(), paintMs.end()));
    std::fflush(stdout);

    // The same pages written into the document that shows (no navigation): what a click
    // could cost if the program wrote a file's page in place of loading it. Pictures of
    // other folders do not resolve here; the figure is for the markup alone.
    std::vector<double> writeMs;
    QStringDecoder gbk("GB18030");
    for (const QString& file : files) {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QByteArray bytes = f.readAll();
        const QString html = gbk.isValid() ? gbk.decode(bytes) : QString::fromLatin1(bytes);
        const QString json = QString::fromUtf8(QJsonDocument(QJsonArray{html}).toJson(QJsonDocument::Compact));
        const double startedAt = NowMs();
        const double paintedAt = PaintedAfter(page, QStringLiteral("document.documentElement.innerHTML = %1[0];").arg(json));
        if (paintedAt > 0) writeMs.push_back(paintedAt - startedAt);
    }
    if (writeMs.empty()) return 1;
    std::printf("bare write in place pages %zu painted median_ms %.1f worst_ms %.1f\n", writeMs.size(), Median(writeMs),
                *std::max_element(writeMs.begin(), writeMs.end()));
    return 0;
}
