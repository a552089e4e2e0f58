// The floor under a catalogue click that opens a page from a file: a bare web view (no
// bridge, no mirror) navigating from one of the program's pages to the next, from load()
// until loaded and until painted; then the same pages written into the document that shows.
// Prints "bare file navigation pages N loaded median_ms M worst_ms W painted median_ms P
// worst_ms Q" and "bare write in place pages N painted median_ms P worst_ms Q";
// catalogue_clicks_painted gives the program's figure for the same kind of leaf.
// With --games, the game pages instead, in turns, each navigation after a rest of --rest MS
// (default 60) as between a child's clicks, until the page's own first frame: "bare game
// navigation pages N rest_ms R painted median_ms P worst_ms Q" over the pages shown again,
// then "bare game first visits pages ..." over the first round, each page shown for the first
// time in the page process (after a page of the program). A page process that has rested
// starts a navigation more slowly than one kept busy by the one before.
// With --writes N, only the writes in place, N of them over the pages in turn (as many as a
// sweep of the catalogue clicks): the tail a bare view has over that many. The write line ends
// "over_30ms K" in both modes.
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

int GameFloor(const QString& root, int restMs)
{
    QStringList files;
    QDirIterator it(root + QStringLiteral("/flash"), {QStringLiteral("*.htm")}, QDir::Files);
    while (it.hasNext()) {
        const QString file = it.next();
        QFile f(file);
        if (f.open(QIODevice::ReadOnly) && f.readAll().contains("<script")) files << file;
    }
    files.sort();
    if (files.isEmpty()) return 1;
    QWebEngineView view;
    view.resize(525, 382); // the program's pane at its design size
    view.show();
    QWebEnginePage* page = view.page();
    NoteFirstFrame(page);
    bool loaded = false;
    QObject::connect(page, &QWebEnginePage::loadFinished, [&loaded](bool) { loaded = true; });
    // The view has shown a page of the program before the first game, as in the program.
    page->load(QUrl::fromLocalFile(root + QStringLiteral("/help.htm")));
    RunUntil([&] { return loaded; }, 5000);
    std::vector<double> firstMs, paintMs;
    for (int round = 0; round < 6; ++round) {
        for (const QString& file : files) {
            QElapsedTimer rest;
            rest.start();
            RunUntil([&] { return rest.elapsed() >= restMs; });
            const double startedAt = NowMs();
            loaded = false;
            page->load(QUrl::fromLocalFile(file));
            // Nothing asks the page process anything until the page has loaded: as after a
            // click, where nothing does either, its threads wake from rest on their own.
            if (!RunUntil([&] { return loaded; }, 5000)) continue;
            // Only the new document's note counts (the one before it holds its own).
            const QString note = QStringLiteral("performance.timeOrigin >= %1 ? window.__tvFirstFrame || 0 : 0").arg(startedAt - 1, 0, 'f', 1);
            const double paintedAt = PollPage(page, note, [](double v) { return v > 0; }, 5000);
            // The first round shows each page for the first time in the page process.
            if (paintedAt > 0) (round > 0 ? paintMs : firstMs).push_back(paintedAt - startedAt);
        }
    }
    if (paintMs.empty() || firstMs.empty()) return 1;
    std::printf("bare game navigation pages %zu rest_ms %d painted median_ms %.1f worst_ms %.1f\n", paintMs.size(), restMs,
                Median(paintMs), *std::max_element(paintMs.begin(), paintMs.end()));
    std::printf("bare game first visits pages %zu rest_ms %d painted median_ms %.1f worst_ms %.1f\n", firstMs.size(), restMs,
                Median(firstMs), *std::max_element(firstMs.begin(), firstMs.end()));
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); // as the program does
    QApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    const bool games = arguments.removeAll(QStringLiteral("--games")) > 0;
    int restMs = 60;
    if (const qsizetype at = arguments.indexOf(QStringLiteral("--rest")); at >= 0 && at + 1 < arguments.size()) {
        restMs = arguments[at + 1].toInt();
        arguments.remove(at, 2);
    }
    int writes = 0;
    if (const qsizetype at = arguments.indexOf(QStringLiteral("--writes")); at >= 0 && at + 1 < arguments.size()) {
        writes = arguments[at + 1].toInt();
        arguments.remove(at, 2);
    }
    const QString root = !arguments.isEmpty() ? arguments.first() : QStringLiteral(TAVORIN_PROGRAM_DIR);
    if (games) return GameFloor(root, restMs);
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
    // With --writes, only the first load, which warms the view up and is not counted.
    const qsizetype navigations = writes > 0 ? 0 : files.size();
    for (qsizetype i = -1; i < navigations; ++i) {
        const QString file = files.value(std::max<qsizetype>(i, 0));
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
    if (writes == 0) {
        if (loadMs.empty()) return 1;
        std::printf("bare file navigation pages %zu loaded median_ms %.1f worst_ms %.1f painted median_ms %.1f worst_ms %.1f\n",
                    loadMs.size(), Median(loadMs), *std::max_element(loadMs.begin(), loadMs.end()), Median(paintMs),
                    *std::max_element(paintMs.begin(), paintMs.end()));
    }
    std::fflush(stdout);

    // The same pages written into the document that shows (no navigation): what a click
    // could cost if the program wrote a file's page in place of loading it. Pictures of
    // other folders do not resolve here; the figure is for the markup alone.
    std::vector<double> writeMs;
    QStringDecoder gbk("GB18030");
    const qsizetype count = writes > 0 ? writes : files.size();
    for (qsizetype i = 0; i < count && !files.isEmpty(); ++i) {
        QFile f(files[i % files.size()]);
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QByteArray bytes = f.readAll();
        const QString html = gbk.isValid() ? gbk.decode(bytes) : QString::fromLatin1(bytes);
        const QString json = QString::fromUtf8(QJsonDocument(QJsonArray{html}).toJson(QJsonDocument::Compact));
        const double startedAt = NowMs();
        const double paintedAt = PaintedAfter(page, QStringLiteral("document.documentElement.innerHTML = %1[0];").arg(json));
        if (paintedAt > 0) writeMs.push_back(paintedAt - startedAt);
    }
    if (writeMs.empty()) return 1;
    const auto over30 = std::count_if(writeMs.begin(), writeMs.end(), [](double ms) { return ms > 30; });
    std::printf("bare write in place pages %zu painted median_ms %.1f worst_ms %.1f over_30ms %td\n", writeMs.size(),
                Median(writeMs), *std::max_element(writeMs.begin(), writeMs.end()), over30);
    return 0;
}
