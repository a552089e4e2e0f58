// Every online question the catalogue lists opens from the program's own site and is
// marked: the right answer earns （√）, a wrong one （×）.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

namespace {
// key names the question's node in the program's tree; it is the list's stem plus a three-digit
// page number.
struct Question {
    QString key;
    QString right;  // a radio name, or the commands that fill every field
    QString wrong;
    // True when the page has a radio marked good; false when its answers are typed into fields.
    bool choice = true;
};

// Decodes the file as GBK. A page that cannot be opened gives an empty string, which the caller
// reports with its folder and number.
QString readGbk(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return QString();
    QStringDecoder gbk("GBK");
    return gbk.decode(f.readAll());
}
} // namespace

class OnlineQuestionsTest : public QObject {
    Q_OBJECT
private slots:
    void everyQuestionOpensAndIsMarked()
    {
        struct List { const char* folder; const char* keyStem; int last; };
        // Each entry covers pages 1 to last of one folder: 34 + 37 + 34 + 46 pages, so 151
        // questions in all.
        const List lists[] = {{"jht", "q5800", 34}, {"yyt4", "q558501", 37}, {"yyt5", "q558502", 34}, {"yyt6", "q558503", 46}};
        // Finds the radio R1 to R4 whose tag is good, which is the right choice.
        const QRegularExpression good(QStringLiteral("<input[^>]*name=R([1-4])[^>]*tag=good"));
        // Captures each answer field's name and the quoted tag that holds its answer.
        const QRegularExpression field(QStringLiteral("<input[^>]*name=(answer\\d*)[^>]*tag=\"([^\"]*)\""));
        QList<Question> questions;
        for (const List& l : lists) {
            for (int n = 1; n <= l.last; ++n) {
                const QString page = readGbk(QStringLiteral(TAVORIN_PROGRAM_DIR "/site/%1/%2.htm").arg(QLatin1String(l.folder)).arg(n));
                QVERIFY2(!page.isEmpty(), qPrintable(QStringLiteral("%1/%2").arg(QLatin1String(l.folder)).arg(n)));
                Question q;
                // Pads to three digits, so stem "q5800" and page 7 give "q5800007".
                q.key = QLatin1String(l.keyStem) + QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
                if (const auto m = good.match(page); m.hasMatch()) {
                    q.right = QStringLiteral("R") + m.captured(1);
                    // The wrong choice is the next radio in cyclic order: R2 gives R3, and R4
                    // gives 4 % 4 + 1 = 1, so R1.
                    q.wrong = QStringLiteral("R") + QString::number(m.captured(1).toInt() % 4 + 1);
                } else {
                    // Every part's field gets its answer; the wrong try spoils the first part only.
                    q.choice = false;
                    for (auto it = field.globalMatch(page); it.hasNext();) {
                        const auto f = it.next();
                        // Both %1 markers take the field name, and %2 is left open for the value.
                        const QString typed = QStringLiteral("click %1\ntype %1 %2\n").arg(f.captured(1));
                        q.right += typed.arg(f.captured(2));
                        // The wrong answer is empty only at the first field, which gets its answer
                        // with 9 appended (tag "12" becomes "129"). Every later field gets its
                        // right answer.
                        q.wrong += typed.arg(q.wrong.isEmpty() ? f.captured(2) + QLatin1Char('9') : f.captured(2));
                    }
                    QVERIFY2(!q.right.isEmpty(), qPrintable(q.key));
                }
                questions.append(q);
            }
        }
        // The advanced user: these pages explain their answers, which a student may not see.
        QString script = QStringLiteral("window Form2 set Text2=947 click Command2\nstart\ntab 应用题\n");
        // Each question is run twice, right answer then wrong, and each run prints the pane and
        // then the text. The reading loop below depends on this order.
        for (const Question& q : questions) {
            for (const QString& answer : {q.right, q.wrong}) {
                script += QStringLiteral("node %1\nprint pane\n").arg(q.key);
                script += q.choice ? QStringLiteral("click %1\n").arg(answer) : answer;
                script += QStringLiteral("click finish\nprint text\n");
            }
        }
        QProcess driver;
        driver.start(QStringLiteral(TAVORIN_DRIVER), {});
        QVERIFY(driver.waitForStarted());
        driver.write(script.toUtf8());
        driver.closeWriteChannel();
        // All questions share one driver process, so the wait is long: 120 s.
        QVERIFY(driver.waitForFinished(120000));
        const QStringList lines = QString::fromUtf8(driver.readAllStandardOutput()).split(QLatin1Char('\n'));
        // Any "error:" in the output fails the test, and the message shows the first 2000
        // characters.
        QVERIFY2(!lines.join(QLatin1Char('\n')).contains(QStringLiteral("error:")), qPrintable(lines.join(QLatin1Char('\n')).left(2000)));
        int at = 0;
        // The line `offset` below the next header.
        auto next = [&](const QString& header, int offset) -> QString {
            while (at < lines.size() && lines[at] != header) ++at;
            // When the header is not found, at equals the line count, so the result is an empty
            // string that the following checks reject.
            const int i = at + offset;
            // Moves past the header just found, so the next call finds the next header of that
            // kind.
            at += 1;
            return i < lines.size() ? lines[i] : QString();
        };
        for (const Question& q : questions) {
            for (const char* verdict : {"（√）", "（×）"}) {
                // The address is the second line after each "== pane" header.
                const QString address = next(QStringLiteral("== pane"), 2);
                QVERIFY2(address.startsWith(QStringLiteral("WebBrowser1\thttp://OwnSite/tavrn/")), qPrintable(q.key + QLatin1Char(' ') + address));
                // The ID is the page number without padding: key "q5800007" gives right(3) "007",
                // then 7, then "?ID=7".
                QVERIFY2(address.endsWith(QStringLiteral("?ID=") + QString::number(q.key.right(3).toInt())), qPrintable(address));
                const QString text = next(QStringLiteral("== text"), 1);
                // √ is expected first and × second, matching the right-then-wrong order the script
                // used.
                QVERIFY2(text.contains(QString::fromUtf8(verdict)), qPrintable(q.key + QLatin1Char(' ') + text.left(200)));
            }
        }
    }
};

// Runs the test as a console application, with no GUI needed.
QTEST_GUILESS_MAIN(OnlineQuestionsTest)
#include "online_questions_test.moc"
