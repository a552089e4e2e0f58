// A page of full marks keeps its record and its medal when the program dies while the child
// reads the upload question or fills in the upload window, and its record when it dies
// saving the medal.
#include "fixtures/marking/marking_support.h"
#include "base/safe_file.h"
#include "platform/settings_store.h"
#include "support/child_run.h"

#include <QStringDecoder>
#include <QtTest>

#include <csignal>

using marking_test::Session;

class RecordFirstTest : public QObject {
    Q_OBJECT
private slots:
    void recordOutlastsAKillAtTheQuestion_data()
    {
        QTest::addColumn<QString>("when");
        for (const char* w : {"at the question", "in the upload window", "saving the medal"}) QTest::newRow(w) << QString::fromLatin1(w);
    }
    void recordOutlastsAKillAtTheQuestion()
    {
        QFETCH(QString, when);
        Session s;
        s.show(QStringLiteral("q11"), marking_test::plainPage(marking_test::numbers(2, 10)));
        s.answerAll(10);
        for (int t = 0; t < 5; ++t) s.state->stopwatch.fire();
        const childrun::Outcome o = childrun::run(20000, [&] {
            s.ui.answers.push_back(MsgResult::Yes);
            if (when == QLatin1String("in the upload window")) s.ui.whileWindow = [](WindowKind k) { if (k == WindowKind::Upload) raise(SIGKILL); };
            else if (when == QLatin1String("at the question")) s.ui.whileShown = [&s] { if (s.ui.shown.last().startsWith(QStringLiteral("你是否想"))) raise(SIGKILL); };
            // The settings file is the one file saved by replacing it.
            else safefile::calls().rename = [](const char*, const char*) { return raise(SIGKILL); };
            s.handIn();
            return true;
        });
        QCOMPARE(o.signal, SIGKILL);
        const QStringList records = s.history();
        QCOMPARE(records.size(), 1);
        QVERIFY(records.first().startsWith(QStringLiteral("5月3日__加法__10以内加法__100__")));
        QFile record(s.dir.filePath(QStringLiteral("history/") + records.first()));
        QVERIFY(record.open(QIODevice::ReadOnly));
        QStringDecoder gbk("GBK");
        QVERIFY(QString(gbk.decode(record.readAll())).contains(QStringLiteral("非常不错！你的得分是100分")));
        const SettingsStore reread(s.dir.filePath(QStringLiteral("settings.ini")));
        QCOMPARE(reread.setting(QStringLiteral("jb"), QStringLiteral("第1个")),
                 when == QLatin1String("saving the medal") ? QString() : QStringLiteral("加法/10以内加法-->用时5秒！-->2026/5/3"));
    }
};

QTEST_GUILESS_MAIN(RecordFirstTest)
#include "record_first_test.moc"
