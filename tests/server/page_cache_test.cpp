// The kept pages stay within their bounds, in pages and in bytes, however many addresses
// are asked for.
#include "site/page_cache.h"

#include <QTest>

class PageCacheTest : public QObject {
    Q_OBJECT
private slots:
    void boundHoldsWhateverIsAsked_data()
    {
        QTest::addColumn<int>("keys");
        QTest::addColumn<int>("pageBytes");
        QTest::newRow("many small pages") << 20000 << 1000;
        QTest::newRow("few big pages") << 300 << (1 << 20);
    }
    void boundHoldsWhateverIsAsked()
    {
        QFETCH(int, keys);
        QFETCH(int, pageBytes);
        site::PageCache cache;
        const QByteArray page(pageBytes, 'x');
        for (int i = 0; i < keys; ++i) {
            const QString key = QStringLiteral("r\nplace%1").arg(i);
            QVERIFY(cache.find(key, 1).isNull());
            cache.keep(key, 1, page);
            QVERIFY(cache.pages() <= site::PageCache::kMaxPages);
            QVERIFY(cache.bytes() <= site::PageCache::kMaxBytes);
        }
        // What is asked for and never kept costs nothing either.
        for (int i = 0; i < keys; ++i) cache.find(QStringLiteral("asked%1").arg(i), 1);
        QVERIFY(cache.pages() <= site::PageCache::kMaxPages);
    }
};

QTEST_GUILESS_MAIN(PageCacheTest)
#include "page_cache_test.moc"
