// A page of full marks keeps its record and its medal when the program dies while the child
// reads the upload question or fills in the upload window.
#include "fixtures/marking/marking_support.h"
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
        QTest::addColumn<bool>("inWindow");
        QTest::newRow("at the question") << false;
        QTest::newRow("in the upload window") << true;
    }
    void recordOutlastsAKillAtTheQuestion()
    {
        QFETCH(bool, inWindow);
        Session s;
        s.show(QStringLiteral("q11"), marking_test::plainPage(marking_test::numbers(2, 10)));
        s.answerAll(10);
        for (int t = 0; t < 5; ++t) s.state->stopwatch.fire();
        const childrun::Outcome o = childrun::run(20000, [&] {
            s.ui.answers.push_back(MsgResult::Yes);
            if (inWindow) s.ui.whileWindow = [](WindowKind k) { if (k == WindowKind::Upload) raise(SIGKILL); };
            else s.ui.whileShown = [&s] { if (s.ui.shown.last().startsWith(QStringLiteral("你是否想"))) raise(SIGKILL); };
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
        QCOMPARE(reread.setting(QStringLiteral("jb"), QStringLiteral("第1个")), QStringLiteral("加法/10以内加法-->用时5秒！-->2026/5/3"));
    }
};

QTEST_GUILESS_MAIN(RecordFirstTest)
#include "record_first_test.moc"
