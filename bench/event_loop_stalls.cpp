// The machine under the real-window figures: a bare Qt application, no window and no web
// view, waking every 2 ms on its event loop for 15 s. Prints "event loop ticks N median_late_ms
// M worst_late_ms W over_20ms K": how late the wake-ups came. A click that lands on such a
// stall is late by it whatever the program does.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::vector<double> late;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 15000) {
        const qint64 t = clock.nsecsElapsed();
        QEventLoop loop;
        QTimer::singleShot(2, &loop, &QEventLoop::quit);
        loop.exec();
        late.push_back((clock.nsecsElapsed() - t) / 1e6 - 2);
    }
    std::sort(late.begin(), late.end());
    std::printf("event loop ticks %zu median_late_ms %.2f worst_late_ms %.1f over_20ms %td\n", late.size(), late[late.size() / 2],
                late.back(), std::count_if(late.begin(), late.end(), [](double x) { return x > 20; }));
    return 0;
}
