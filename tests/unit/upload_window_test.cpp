#include "base/text_file.h"
#include "marking/marking_clock.h"
#include "shell/dialogs/installation_id.h"
#include "shell/dialogs/upload_window.h"
#include "shell/dialogs/user_details_file.h"
#include "support/test_program.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QUrlQuery>
#include <QtTest>

namespace {
// An upload script on 127.0.0.1 that records each request's target.
class LoopbackServer : public QObject {
public:
    LoopbackServer()
    {
        server_.listen(QHostAddress::LocalHost);
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = server_.nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, s, [this, s] { serve(s); });
            }
        });
    }
    QString host() const { return QStringLiteral("127.0.0.1:") + QString::number(server_.serverPort()); }
    QStringList targets;
    int status = 200;
    QByteArray body = "<html>ok</html>";
    bool silent = false; // takes the request and never answers

private:
    void serve(QTcpSocket* s)
    {
        buffer_ += s->readAll();
        if (!buffer_.contains("\r\n\r\n")) return;
        targets.append(QString::fromLatin1(buffer_.split(' ').value(1)));
        buffer_.clear();
        if (silent) return;
        s->write("HTTP/1.1 " + QByteArray::number(status) + " X\r\nContent-Length: " + QByteArray::number(body.size())
                 + "\r\nConnection: close\r\n\r\n" + body);
        s->disconnectFromHost();
    }
    QTcpServer server_;
    QByteArray buffer_;
};

using Pairs = QList<QPair<QString, QString>>;

Pairs decodedQuery(const QString& target)
{
    return QUrlQuery(target.mid(target.indexOf(QLatin1Char('?')) + 1)).queryItems(QUrl::FullyDecoded);
}

void prepare(MainWindowState& f, const QString& host)
{
    f.settings->saveSetting(QStringLiteral("net"), QStringLiteral("host"), host);
    f.upload.pageName = QStringLiteral("加法/10以内加法");
    f.upload.seconds = QStringLiteral("35");
    f.upload.date = QStringLiteral("2024-05-01");
    f.upload.problemCount = 10;
    f.options.problemCount = 50; // changed after the page was marked
}
} // namespace

class UploadWindowTest : public QObject {
    Q_OBJECT
private slots:
    void loadShowsTheResultLine()
    {
        TestProgram p;
        prepare(*p.state, QString());
        UploadWindow w(*p.state);
        w.load();
        QCOMPARE(w.resultLine, QStringLiteral("加法/10以内加法(10题)：35秒；2024-05-01"));
        QVERIFY(w.nameField.isEmpty());
        QVERIFY(w.boyChosen && !w.girlChosen);
        QCOMPARE(UploadWindow::ProvinceList().size(), 41);
        QCOMPARE(UploadWindow::GradeList().size(), 10);
    }

    void checks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("province");
        QTest::addColumn<QString>("grade");
        QTest::addColumn<QString>("message");
        QTest::newRow("name of blanks") << "   " << "北京" << "一年级" << "请填写姓名栏！";
        QTest::newRow("no province") << "小明" << "" << "一年级" << "请在下拉框里选择你在哪来！";
        QTest::newRow("part of an entry") << "小明" << "黑" << "一年级" << "请在下拉框里选择你在哪来！";
        QTest::newRow("two entries") << "小明" << "北京|上海" << "一年级" << "请在下拉框里选择你在哪来！";
        QTest::newRow("no grade") << "小明" << "北京" << " " << "请在下拉框里选择你上到几年级了！";
        QTest::newRow("grade not listed") << "小明" << "北京" << "七年级" << "请在下拉框里选择你上到几年级了！";
    }
    void checks()
    {
        QFETCH(QString, name);
        QFETCH(QString, province);
        QFETCH(QString, grade);
        QFETCH(QString, message);
        TestProgram p;
        LoopbackServer server;
        prepare(*p.state, server.host());
        UploadWindow w(*p.state);
        w.load();
        w.setName(name);
        w.setProvince(province);
        w.setGrade(grade);
        w.send();
        QCOMPARE(p.ui.shown, QStringList{message});
        QVERIFY(w.submitEnabled);
        QVERIFY(!w.closed());
        QVERIFY(server.targets.isEmpty());
        QVERIFY(!QFile::exists(UserDetailsPath(*p.state)));
    }

    void queryReachesTheServer_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("province");
        QTest::addColumn<bool>("girl");
        QTest::newRow("boy") << "小明" << "北京" << false;
        QTest::newRow("girl") << "小红" << "上海" << true;
        QTest::newRow("blanks around the province") << "小明" << "  广东 " << false;
        QTest::newRow("query characters in the name") << "a&b=c#d%e+f?g h" << "北京" << true;
    }
    void queryReachesTheServer()
    {
        QFETCH(QString, name);
        QFETCH(QString, province);
        QFETCH(bool, girl);
        TestProgram p;
        MainWindowState& f = *p.state;
        LoopbackServer server;
        prepare(f, server.host());
        UploadWindow w(f);
        w.load();
        w.setName(name);
        w.setProvince(province);
        QVERIFY(w.chooseGrade(3));
        if (girl) w.setSex(UploadWindow::Sex::Girl);
        w.send();
        QVERIFY(p.ui.shown.isEmpty());
        QCOMPARE(server.targets.size(), 1);
        const QString target = server.targets[0];
        QVERIFY(target.startsWith(QStringLiteral("/bao/tavrn.asp?difsort=")));
        const Pairs expected{
            {QStringLiteral("difsort"), QStringLiteral("加法/10以内加法【10题】")},
            {QStringLiteral("fenshutime"), QStringLiteral("35")},
            {QStringLiteral("name"), name},
            {QStringLiteral("location"), province},
            {QStringLiteral("age"), QStringLiteral("二年级")},
            {QStringLiteral("xingbie"), girl ? QStringLiteral("【女】") : QStringLiteral("【男】")},
            {QStringLiteral("date"), UploadWindow::DateText()},
            {QStringLiteral("code"), InstallationId(f.folder)},
        };
        QCOMPARE(decodedQuery(target), expected);
        // The window waits one tick of its timer, then opens the ranking page and closes.
        QVERIFY(!w.submitEnabled);
        QVERIFY(w.rankingDelay.enabled());
        QVERIFY(!w.closed());
        w.rankingDelay.fire();
        QVERIFY(w.closed());
        QCOMPARE(p.ui.opened, QStringList{QStringLiteral("http://") + server.host() + QStringLiteral("/tavrnall.asp")});
        // Saved with the blanks, as typed.
        QCOMPARE(ReadUserDetails(UserDetailsPath(f)).value(1), province);
    }

    // The date sent is year/month/day whatever the system's language.
    void uploadDateIsYearMonthDay_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("sent");
        QTest::newRow("C locale") << QDate(2026, 12, 12) << "C" << "2026/12/12";
        QTest::newRow("one-digit month and day") << QDate(2027, 1, 5) << "C" << "2027/1/5";
        QTest::newRow("Chinese locale") << QDate(2026, 3, 9) << "zh_CN" << "2026/3/9";
        QTest::newRow("German locale") << QDate(2026, 10, 31) << "de_DE" << "2026/10/31";
    }
    void uploadDateIsYearMonthDay()
    {
        QFETCH(QDate, day);
        QFETCH(QString, locale);
        QFETCH(QString, sent);
        const QLocale before;
        QLocale::setDefault(QLocale(locale));
        marking::SetClock([day] { return QDateTime(day, QTime(10, 0)); });
        TestProgram p;
        LoopbackServer server;
        prepare(*p.state, server.host());
        UploadWindow w(*p.state);
        w.load();
        w.setName(QStringLiteral("小明"));
        w.setProvince(QStringLiteral("北京"));
        QVERIFY(w.chooseGrade(3));
        w.send();
        marking::SetClock({});
        QLocale::setDefault(before);
        QCOMPARE(server.targets.size(), 1);
        const Pairs query = decodedQuery(server.targets[0]);
        const auto date = std::find_if(query.begin(), query.end(), [](const auto& kv) { return kv.first == QLatin1String("date"); });
        QVERIFY(date != query.end());
        QCOMPARE(date->second, sent);
    }

    void installationIdIsKept()
    {
        QTemporaryDir dir;
        ProgramFolder folder(dir.path());
        const QString id = InstallationId(folder);
        QVERIFY(!id.isEmpty());
        QCOMPARE(InstallationId(folder), id);
    }

    void failedUploadIsReported_data()
    {
        QTest::addColumn<int>("kind"); // 0 no host, 1 error answer, 2 nothing listening, 3 no answer in time, 4 the site's refusal,
                                           // 5 and 6 a refusal without a reason
        QTest::addColumn<QString>("message");
        QTest::newRow("no host") << 0 << "还没有设置网站地址，成绩没有上传。";
        QTest::newRow("error answer") << 1 << "成绩没有上传成功，请检查网络以后再点一次按钮。";
        QTest::newRow("unreachable") << 2 << "成绩没有上传成功，请检查网络以后再点一次按钮。";
        QTest::newRow("time-out") << 3 << "成绩没有上传成功，请检查网络以后再点一次按钮。";
        QTest::newRow("site's reason") << 4 << "成绩没有保存：上传得太快了，请过一会儿再试。";
        QTest::newRow("address too long, no reason") << 5 << "成绩没有保存：姓名太长了，最多32个字。";
        QTest::newRow("stopping, no reason") << 6 << "成绩没有保存：网站正忙或者正在关闭，请过一会儿再点一次按钮。";
    }
    void failedUploadIsReported()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        TestProgram p;
        MainWindowState& f = *p.state;
        QString host;
        auto server = std::make_unique<LoopbackServer>();
        if (kind == 1) server->status = 500;
        if (kind == 4) {
            server->status = 429;
            server->body = "<html><body><h2>出错了</h2><p id=\"reason\">成绩没有保存：上传得太快了，请过一会儿再试。</p></body></html>";
        }
        if (kind == 5 || kind == 6) {
            server->status = kind == 5 ? 414 : 503;
            server->body = kind == 5 ? "<html><body>Request-URI too big</body></html>" : "stopping";
        }
        if (kind == 3) server->silent = true;
        if (kind != 0) host = server->host();
        if (kind == 2) server.reset();
        prepare(f, host);
        UploadWindow w(f);
        w.timeoutMs = 500;
        w.load();
        w.setName(QStringLiteral("小明"));
        w.chooseProvince(0);
        w.chooseGrade(2);
        for (int attempt = 1; attempt <= 2; ++attempt) {
            w.send();
            QCOMPARE(p.ui.shown.size(), attempt);
            QCOMPARE(p.ui.shown.last(), message);
            QVERIFY(w.submitEnabled);
            QVERIFY(!w.rankingDelay.enabled());
            QVERIFY(!w.closed());
        }
        if (kind == 1 || kind == 4) {
            // Both tries sent the same query.
            QCOMPARE(server->targets.size(), 2);
            QCOMPARE(server->targets[0], server->targets[1]);
        }
        QVERIFY(p.ui.opened.isEmpty());
        QCOMPARE(ReadUserDetails(UserDetailsPath(f)), (QStringList{QStringLiteral("小明"), QStringLiteral("北京"), QStringLiteral("一年级"), QString()}));
    }

    void detailsRoundTrip_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("savedName");
        QTest::newRow("plain") << "小明" << "小明";
        QTest::newRow("bar in the name") << "小|明" << "小｜明";
    }
    void detailsRoundTrip()
    {
        QFETCH(QString, name);
        QFETCH(QString, savedName);
        TestProgram p;
        MainWindowState& f = *p.state;
        LoopbackServer server;
        prepare(f, server.host());
        {
            UploadWindow w(f);
            w.load();
            w.setName(name);
            w.setProvince(QStringLiteral("黑龙江"));
            w.setGrade(QStringLiteral("家长"));
            w.send();
        }
        QCOMPARE(textfile::readGbk(UserDetailsPath(f)).value(), savedName + QStringLiteral("|黑龙江|家长|\r\n"));
        UploadWindow again(f);
        again.load();
        QCOMPARE(again.nameField, savedName);
        QCOMPARE(again.provinceField, QStringLiteral("黑龙江"));
        QCOMPARE(again.gradeField, QStringLiteral("家长"));
    }

    void shortDetailsFileFillsWhatItHas()
    {
        TestProgram p;
        MainWindowState& f = *p.state;
        prepare(f, QString());
        QVERIFY(textfile::writeGbk(UserDetailsPath(f), QStringLiteral("小明\r\n")));
        UploadWindow w(f);
        w.load();
        QCOMPARE(w.nameField, QStringLiteral("小明"));
        QVERIFY(w.provinceField.isEmpty());
    }
};

QTEST_GUILESS_MAIN(UploadWindowTest)
#include "upload_window_test.moc"
