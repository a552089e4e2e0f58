// Uploads per second that the site stores when 50 programs hand in at once, 100 each.
#include "qt_benchmark_main.h"
#include "site/embedded_site.h"
#include "site/score_store.h"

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

static void BM_ConcurrentUploads(benchmark::State& state)
{
    const int clients = 50, each = 100;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        const QString db = dir.filePath(QStringLiteral("results.sqlite"));
        auto server = std::make_unique<site::EmbeddedSite>();
        server->start(dir.path(), db);
        if (server->host().isEmpty()) {
            state.SkipWithError("site did not start");
            return;
        }
        std::vector<std::unique_ptr<QNetworkAccessManager>> managers;
        for (int c = 0; c < clients; ++c) managers.push_back(std::make_unique<QNetworkAccessManager>());
        state.ResumeTiming();
        int pending = clients * each, failed = 0;
        QEventLoop loop;
        for (int c = 0; c < clients; ++c) {
            for (int i = 0; i < each; ++i) {
                const QByteArray url = "http://" + server->host().toLatin1()
                                     + "/bao/tavrn.asp?difsort=%E5%8A%A0%E6%B3%95&fenshutime=30&name=c" + QByteArray::number(c) + "n"
                                     + QByteArray::number(i) + "&location=%E5%8C%97%E4%BA%AC&age=%E4%B8%89%E5%B9%B4%E7%BA%A7&date=2026%2F12%2F12&code=x";
                QNetworkReply* r = managers[static_cast<size_t>(c)]->get(QNetworkRequest(QUrl::fromEncoded(url)));
                QObject::connect(r, &QNetworkReply::finished, &loop, [&, r] {
                    if (r->error() != QNetworkReply::NoError) ++failed;
                    r->deleteLater();
                    if (--pending == 0) loop.quit();
                });
            }
        }
        loop.exec();
        state.PauseTiming();
        server.reset();
        site::ScoreStore check;
        check.open(db);
        if (failed != 0 || check.count() != clients * each) {
            std::fprintf(stderr, "failed %d, stored %lld\n", failed, static_cast<long long>(check.count()));
            state.SkipWithError("uploads were lost");
            return;
        }
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * clients * each);
}
BENCHMARK(BM_ConcurrentUploads)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

TAVORIN_QT_BENCHMARK_MAIN()
