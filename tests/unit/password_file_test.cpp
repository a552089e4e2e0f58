/*
 * Tests the password file format. Each character is stored on its own CR LF-terminated line as its
 * signed code-page value plus 7, and an empty line closes the file. readStored falls back to the
 * initial password 947 whenever the file is missing or does not decode cleanly. The second half
 * drives LoginWindow and PasswordWindow against a TestProgram's MainWindowState, checking the
 * account's stored and login passwords, the messages collected in p.ui.shown, and the bytes left
 * in the file.
 */
#include "base/text_file.h"
#include "shell/dialogs/login_window.h"
#include "shell/dialogs/password_file.h"
#include "shell/dialogs/password_window.h"
#include "support/test_program.h"

#include <QFile>
#include <QtTest>

namespace {
const QString kFile = QStringLiteral("tvnlogin.ini");

// On a failed open, QVERIFY only returns from this helper; the calling test carries on.
void writeRaw(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Empty bytes stand for a missing or unreadable file, so changePassword can compare the file
// before and after even when none exists.
QByteArray readRaw(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

class PasswordFileTest : public QObject {
    Q_OBJECT
private slots:
    // Each line is a character code plus 7. '9' (57) gives 64, '4' (52) gives 59 and '7' (55)
    // gives 62, so the lines read 947. Decode keeps a line only once its CR LF has been seen.
    void decodes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("password");
        QTest::newRow("three lines and the writer's empty line") << "64\r\n59\r\n62\r\n\r\n" << "947";
        QTest::newRow("last line without CR LF is lost") << "64\r\n59\r\n62" << "94";
        QTest::newRow("empty lines anywhere are skipped") << "\r\n64\r\n\r\n\r\n59\r\n62\r\n" << "947";
        QTest::newRow("empty file") << "" << "";
        QTest::newRow("only CR LF") << "\r\n" << "";
        QTest::newRow("letters keep their case") << "72\r\n105\r\n" << "Ab";
        // 中 is D6D0 in the code page: signed -10544, plus 7.
        QTest::newRow("double-byte character") << "-10537\r\n" << "中";
    }
    void decodes()
    {
        QFETCH(QString, text);
        QFETCH(QString, password);
        QCOMPARE(passwordfile::decode(text), std::optional<QString>(password));
    }

    // Each of these makes readStored return 947. For example, "7" would be code 0 once the 7 is
    // taken off, and 70000 does not fit a 16-bit code.
    void malformedFileCountsAsInitialPassword_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("not a number") << QByteArray("64\r\nabc\r\n");
        QTest::newRow("beyond 16 bits") << QByteArray("70000\r\n");
        QTest::newRow("no character of that code") << QByteArray("7\r\n");
        QTest::newRow("lead byte alone") << QByteArray("136\r\n");
        QTest::newRow("a code that gives two characters") << QByteArray("-249\r\n");
        QTest::newRow("zero bytes") << QByteArray();
        QTest::newRow("only line ends") << QByteArray("\r\n\r\n");
        QTest::newRow("cut off before the first line end") << QByteArray("64");
        QTest::newRow("LF line ends only") << QByteArray("64\n59\n62\n");
    }
    void malformedFileCountsAsInitialPassword()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath(kFile);
        writeRaw(path, bytes);
        QCOMPARE(passwordfile::readStored(path), QStringLiteral("947"));
    }

    void missingFileCountsAsInitialPassword()
    {
        QTemporaryDir dir;
        QCOMPARE(passwordfile::readStored(dir.filePath(kFile)), QStringLiteral("947"));
    }

    void encodes_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("text");
        // Encoding adds one closing CR LF, the empty line that decode skips; 'a' (97) becomes 104.
        QTest::newRow("two characters write three lines") << "ab" << "104\r\n105\r\n\r\n";
        QTest::newRow("double-byte character is negative") << "中" << "-10537\r\n\r\n";
        QTest::newRow("shipped password") << "947" << "64\r\n59\r\n62\r\n\r\n";
    }
    void encodes()
    {
        QFETCH(QString, password);
        QFETCH(QString, text);
        QCOMPARE(passwordfile::encode(password), std::optional<QString>(text));
        // Round trip: the encoded text must decode back to the same password.
        QCOMPARE(passwordfile::decode(text), std::optional<QString>(password));
    }

    void characterOutsideTheCodePageIsRefused()
    {
        // A character the code page cannot hold makes encode return no value, rather than writing
        // text that would not read back.
        QVERIFY(!passwordfile::encode(QStringLiteral("a\U0001F600")));
    }

    void shippedFileHoldsInitialPassword()
    {
        // The file shipped in the program folder must decode to the initial password.
        QCOMPARE(passwordfile::readStored(QStringLiteral(TAVORIN_PROGRAM_DIR "/tvnlogin.ini")), QStringLiteral("947"));
    }

    // ---- the log-in window
    void loginAsAdvancedUser()
    {
        TestProgram p;
        MainWindowState& f = *p.state;
        LoginWindow w(f);
        // load reads the stored password into the account and pre-fills the enabled field with it.
        // Confirming with that text logs in as the advanced user and shows no message.
        w.load();
        QCOMPARE(f.account.storedPassword, QStringLiteral("947"));
        QCOMPARE(w.passwordField, QStringLiteral("947"));
        QVERIFY(w.passwordFieldEnabled);
        w.confirm();
        QVERIFY(w.closed());
        QCOMPARE(f.account.loginPassword, QStringLiteral("947"));
        QVERIFY(p.ui.shown.isEmpty());
    }

    void studentEntryKeepsAnEarlierLogin()
    {
        TestProgram p;
        MainWindowState& f = *p.state;
        f.account.loginPassword = QStringLiteral("947");
        LoginWindow w(f);
        w.load();
        // Choosing account 1 disables and empties the field, and setPassword then refuses input.
        // Confirming shows the wrong-password notice that names 947, yet the earlier advanced
        // login stays.
        QVERIFY(w.chooseAccount(1));
        QVERIFY(!w.passwordFieldEnabled);
        QVERIFY(w.passwordField.isEmpty());
        QVERIFY(!w.setPassword(QStringLiteral("947")));
        w.confirm();
        QCOMPARE(p.ui.shown, QStringList{QStringLiteral("你输入的高级用户密码不对！软件最初的密码是947，建议登陆后修改。只能已学生身份登陆！")});
        QCOMPARE(f.account.loginPassword, QStringLiteral("947"));
        QVERIFY(w.closed());
    }

    void emptyStoredPasswordDoesNotMakeEveryoneAdvanced()
    {
        TestProgram p;
        MainWindowState& f = *p.state;
        // A file holding only CR LF decodes to an empty password. readStored treats that as
        // malformed and gives 947, so the empty student login can never equal the stored password.
        writeRaw(f.programPath(kFile), "\r\n");
        LoginWindow w(f);
        w.load();
        QCOMPARE(f.account.storedPassword, QStringLiteral("947"));
        w.chooseAccount(1);
        w.confirm();
        QVERIFY(f.account.loginPassword != f.account.storedPassword);
    }

    void damagedFileAtToolbarLoginIsTheInitialPassword()
    {
        TestProgram p;
        MainWindowState& f = *p.state;
        writeRaw(f.programPath(kFile), "x\r\n");
        QFile::remove(f.programPath(QStringLiteral("nothing")));
        // The w11 button reads the password file. A damaged file, and after it a missing one, both
        // give 947.
        f.onToolbarButton(QStringLiteral("w11"));
        QCOMPARE(f.account.storedPassword, QStringLiteral("947"));
        QVERIFY(f.account.loginPassword != f.account.storedPassword); // closed unanswered: still a student
        QFile::remove(f.programPath(kFile));
        f.onToolbarButton(QStringLiteral("w11"));
        QCOMPARE(f.account.storedPassword, QStringLiteral("947"));
    }

    // ---- the change-password window
    void changePassword_data()
    {
        QTest::addColumn<QString>("oldText");
        QTest::addColumn<QString>("newText");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("written");
        // Empty fields keep the window open. A wrong old password closes it without writing. A new
        // password the file cannot hold, an emoji or 8,300 characters too long to read back, keeps
        // it open with its own message.
        QTest::newRow("empty new") << "947" << "" << "密码框不能空！" << false << false;
        QTest::newRow("empty old") << "" << "12" << "密码框不能空！" << false << false;
        QTest::newRow("wrong old") << "946" << "12" << "老密码不对！不能修改！" << true << false;
        QTest::newRow("right old") << "947" << "12" << "" << true << true;
        QTest::newRow("emoji") << "947" << "\U0001F600" << "新密码里有不能保存的字，请换一个密码！" << false << false;
        QTest::newRow("8,300 characters") << "947" << QString(8300, u'好') << "新密码太长了，请换一个短一些的密码！" << false << false;
    }
    void changePassword()
    {
        QFETCH(QString, oldText);
        QFETCH(QString, newText);
        QFETCH(QString, message);
        QFETCH(bool, closes);
        QFETCH(bool, written);
        TestProgram p;
        MainWindowState& f = *p.state;
        // Both account fields start at 947, so the old-password check has a value to match.
        f.account.storedPassword = f.account.loginPassword = QStringLiteral("947");
        const QByteArray before = readRaw(f.programPath(kFile));
        PasswordWindow w(f);
        w.setOldPassword(oldText);
        w.setNewPassword(newText);
        w.confirm();
        QCOMPARE(p.ui.shown, message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(w.closed(), closes);
        // The new password "12" is stored as '1' (49) and '2' (50) plus 7, then the closing empty
        // line.
        QCOMPARE(readRaw(f.programPath(kFile)), written ? QByteArray("56\r\n57\r\n\r\n") : before);
        // The new password counts only from the next log-in.
        QCOMPARE(f.account.storedPassword, QStringLiteral("947"));
        QCOMPARE(f.account.loginPassword, QStringLiteral("947"));
    }

    // Nothing is saved that would not read back: the longest password that fits the file's
    // read limit is kept, one more character is refused.
    void longestPasswordReadsBack()
    {
        TestProgram p;
        MainWindowState& f = *p.state;
        const QString path = f.programPath(kFile);
        // Each '1' takes "56" and CR LF, four bytes, and the closing CR LF takes two more. For
        // example, a cap of 102 would allow (102 - 2) / 4 = 25 characters.
        const qsizetype longest = (textfile::kSmallCap - 2) / 4; // "56\r\n" per "1", then "\r\n"
        for (const qsizetype n : {longest, longest + 1}) {
            f.account.storedPassword = f.account.loginPassword = QStringLiteral("947");
            PasswordWindow w(f);
            w.setOldPassword(QStringLiteral("947"));
            w.setNewPassword(QString(n, u'1'));
            w.confirm();
            // One character more is refused with a message, so the file still holds the longest
            // password saved in the previous pass.
            QCOMPARE(passwordfile::readStored(path), n == longest ? QString(n, u'1') : QString(longest, u'1'));
            QCOMPARE(p.ui.shown.size(), n == longest ? 0 : 1);
        }
    }

    void toolbarPasswordButtonNeedsAdvancedUser()
    {
        TestProgram p;
        MainWindowState& f = *p.state;
        f.account.storedPassword = QStringLiteral("947");
        // As a student, the w1 button only shows the notice that changing the password needs an
        // advanced-user login, and opens no window. After logging in, it opens the password
        // window.
        f.onToolbarButton(QStringLiteral("w1"));
        QCOMPARE(p.ui.shown, QStringList{QStringLiteral("必须已高级用户身份登陆才可以修改密码！软件最初设定的密码是947")});
        QVERIFY(p.ui.windows.isEmpty());
        f.account.loginPassword = QStringLiteral("947");
        f.onToolbarButton(QStringLiteral("w1"));
        QCOMPARE(p.ui.windows, QList<WindowKind>{WindowKind::Password});
    }
};

QTEST_GUILESS_MAIN(PasswordFileTest)
#include "password_file_test.moc"
