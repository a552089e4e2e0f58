// Uploads per second that the site stores when 50 programs hand in at once, 100 each,
// beside the same number of question pages read from disk, through the same front.
#include "qt_benchmark_main.h"
#include "site/http_front.h"
#include "site/score_store.h"
#include "site/site.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>
#include <QUrl>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <vector>

namespace {
// Measures how fast the site stores uploads and serves a question page when 50 clients each send
// 100 requests at once, which makes 5,000 per round. Each upload round gets a fresh site on an
// empty temporary database, so the stored count can be checked against 5,000. The page benchmark
// keeps one site for all its rounds. Requests sends every request first, then runs a local event
// loop until the last reply has finished.
constexpr int kClients = 50, kEach = 100;

// One site on a free port; the benchmark's clients all come from 127.0.0.1, so the
// per-address limits are off.
struct RunningSite {
    // Members are built in this order because db's initializer needs dir and site needs store.
    // Destruction runs the other way: front, then site, then store, then the folder.
    QTemporaryDir dir;
    QString db = dir.filePath(QStringLiteral("results.sqlite"));
    site::ScoreStore store;
    std::unique_ptr<site::Site> site;
    std::unique_ptr<site::HttpFront> front;
    quint16 port = 0;

    RunningSite()
    {
        // If the open fails, site and front stay null and port stays 0, which both benchmarks read
        // as a site that did not start.
        if (!store.open(db)) return;
        site = std::make_unique<site::Site>(QStringLiteral(TAVORIN_PROGRAM_DIR "/site"), store, 0);
        site::FrontLimits limits;
        limits.connectionsPerAddress = 0;
        front = std::make_unique<site::HttpFront>(*site, limits);
        port = front->listen(QHostAddress::LocalHost, 0);
    }
};

// Sends clients x each requests at once; the failed ones are counted.
int Requests(quint16 port, const std::function<QByteArray(int, int)>& target)
{
    std::vector<std::unique_ptr<QNetworkAccessManager>> managers;
    // There is one manager per client, so the 50 clients do not share a single manager's few
    // connections per host.
    for (int c = 0; c < kClients; ++c) managers.push_back(std::make_unique<QNetworkAccessManager>());
    // pending counts replies down from 5,000. The lambdas hold references to pending, failed and
    // loop, which stay valid because exec returns only after the last reply.
    int pending = kClients * kEach, failed = 0;
    QEventLoop loop;
    for (int c = 0; c < kClients; ++c) {
        for (int i = 0; i < kEach; ++i) {
            const QByteArray url = "http://127.0.0.1:" + QByteArray::number(port) + target(c, i);
            QNetworkReply* r = managers[static_cast<size_t>(c)]->get(QNetworkRequest(QUrl::fromEncoded(url)));
            QObject::connect(r, &QNetworkReply::finished, &loop, [&, r] {
                if (r->error() != QNetworkReply::NoError) ++failed;
                r->deleteLater();
                if (--pending == 0) loop.quit();
            });
        }
    }
    loop.exec();
    return failed;
}

// Each upload gets its own name from client and index: c=3, i=17 gives c3n17.
QByteArray UploadTarget(int c, int i)
{
    // 加法/10以内加法【10题】 in 30 seconds, by 北京's 三年级.
    return "/bao/tavrn.asp?difsort=%E5%8A%A0%E6%B3%95%2F10%E4%BB%A5%E5%86%85%E5%8A%A0%E6%B3%95%E3%80%9010%E9%A2%98%E3%80%91&fenshutime=30&name=c"
         + QByteArray::number(c) + "n" + QByteArray::number(i) + "&location=%E5%8C%97%E4%BA%AC&age=%E4%B8%89%E5%B9%B4%E7%BA%A7&code=x";
}

void BM_ConcurrentUploads(benchmark::State& state)
{
    for (auto _ : state) {
        // Only Requests is timed. Building the site, checking the stored count and destroying the
        // site all happen while timing is paused.
        state.PauseTiming();
        auto site = std::make_unique<RunningSite>();
        if (site->port == 0) {
            state.SkipWithError("site did not start");
            return;
        }
        state.ResumeTiming();
        const int failed = Requests(site->port, UploadTarget);
        state.PauseTiming();
        if (failed != 0 || site->store.count() != kClients * kEach) {
            std::fprintf(stderr, "failed %d, stored %lld\n", failed, static_cast<long long>(site->store.count()));
            state.SkipWithError("uploads were lost");
            return;
        }
        site.reset();
        state.ResumeTiming();
    }
    // Three iterations of 5,000 requests report 15,000 items over real time.
    state.SetItemsProcessed(state.iterations() * kClients * kEach);
}

void BM_ConcurrentQuestionPages(benchmark::State& state)
{
    RunningSite site;
    if (site.port == 0) {
        state.SkipWithError("site did not start");
        return;
    }
    for (auto _ : state)
        if (Requests(site.port, [](int, int) { return QByteArray("/tavrn/jht/jht.asp?ID=1"); }) != 0) state.SkipWithError("pages failed");
    state.SetItemsProcessed(state.iterations() * kClients * kEach);
}
} // namespace

BENCHMARK(BM_ConcurrentUploads)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_ConcurrentQuestionPages)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

TAVORIN_QT_BENCHMARK_MAIN()
