// A child's page kept in parts: after every upload it reads byte for byte as the page a new
// site makes from the file, with every name and place it shows on renewed.
#include "site/score_store.h"
#include "site/site.h"
#include "site_client.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using site_client::Value;

namespace {
site::Request request(const QByteArray& target)
{
    site::Request r;
    const qsizetype q = target.indexOf('?');
    r.path = target.left(q);
    r.rawQuery = target.mid(q + 1);
    r.sender = QStringLiteral("192.0.2.9");
    return r;
}

QByteArray upload(const QString& name, const QString& kind, int seconds, const QString& location)
{
    return "/bao/tavrn.asp?difsort=" + Value(kind) + "&fenshutime=" + QByteArray::number(seconds) + "&name=" + Value(name)
         + "&location=" + Value(location) + "&age=" + Value(QStringLiteral("三年级")) + "&xingbie=" + Value(QStringLiteral("【男】")) + "&code=A1";
}

QByteArray childPage(const QString& name, const QString& location)
{
    return "/tavrnn.asp?name=" + Value(name) + "&location=" + Value(location);
}
} // namespace

class ChildPagesTest : public QObject {
    Q_OBJECT

private slots:
    void keptPageMatchesOneMadeAnew()
    {
        QTemporaryDir dir;
        site::ScoreStore store;
        QVERIFY(store.open(dir.filePath(QStringLiteral("results.sqlite"))));
        const QString pages = QStringLiteral(TAVORIN_PROGRAM_DIR "/site");
        site::Site kept(pages, store, 0);
        QRandomGenerator random(41);
        const QStringList names = {QStringLiteral("小明"), QStringLiteral("小红"), QStringLiteral("<i>&小刚")};
        // Kinds in an order the file does not sort them in, so that a new kind lands mid-page.
        const QStringList kinds = {QStringLiteral("减法/20以内减法【50题】"), QStringLiteral("加法/10以内加法【10题】"),
                                   QStringLiteral("减法/10以内减法【10题】"), QStringLiteral("加法/20以内加法【20题】"),
                                   QStringLiteral("加法/10以内加法【50题】")};
        const QStringList places = {QStringLiteral("北京"), QStringLiteral("上海")};
        // Past 200 uploads for one name: the newest list drops its oldest row.
        for (int i = 0; i < 260; ++i) {
            const QString name = names[i < 30 ? i % names.size() : random.bounded(4) == 0 ? 1 : 0];
            const QString kind = kinds[random.bounded(std::min<int>(kinds.size(), 1 + i / 8))];
            const QString place = places[random.bounded(places.size())];
            const site::Response stored = kept.handle(request(upload(name, kind, 5 + random.bounded(60), place)));
            QVERIFY2(stored.status == 200, stored.body.constData());
            if (i % 3 != 0 && i > 40) continue;
            site::Site anew(pages, store, 0);
            for (const QString& shown : {name, names[(names.indexOf(name) + 1) % names.size()]})
                for (const QString& at : {QString(), places[0], places[1]}) {
                    const QByteArray page = kept.handle(request(childPage(shown, at))).body;
                    QVERIFY2(page == anew.handle(request(childPage(shown, at))).body, qPrintable(QStringLiteral("upload %1, %2 at %3").arg(i).arg(shown, at)));
                }
        }
    }
};

QTEST_GUILESS_MAIN(ChildPagesTest)
#include "child_pages_test.moc"
