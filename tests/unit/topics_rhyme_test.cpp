// Reverse multiplication from the rhyme file, and the rhyme table.
#include "fixtures/topics2/topics_window.h"
#include "topics/topics.h"

#include <QtTest>

namespace {

// The smaller factor goes in the first box. Where a product has two forms in the rhyme, such as
// 16, either form counts as correct.
const QString kInstruction = QStringLiteral(
    "第一个框里填小的数，第二个框里填大的数。有的数在乘法口诀里有两种写法，比如16=2×8=4×4，填哪一种都算对。<br><br>");

struct Problem {
    // The product and the tags of the left and right boxes, all kept as page text.
    QString product, left, right;
};

// The ten problems of a category page; empty when the page is not one.
QList<Problem> problems(const QString& page)
{
    static const QRegularExpression line(QStringLiteral(
        "第(\\d+)题：(\\d+)= <input class=text  style='height:21;font-size:12pt'  name=answerleft(\\d+) type=text size=7 tag=(\\d+)> ×  "
        "<input class=text  style='height:21;font-size:12pt'  name=answerright(\\d+) type=text size=7 tag=(\\d+)><br><br>"));
    QList<Problem> out;
    QString rebuilt = kInstruction;
    for (auto it = line.globalMatch(page); it.hasNext();) {
        const auto m = it.next();
        // Any problem number or field index that breaks the sequence 1, 2, 3… makes the whole
        // result empty.
        const int j = static_cast<int>(out.size()) + 1;
        if (m.captured(1).toInt() != j || m.captured(3).toInt() != j || m.captured(5).toInt() != j) return {};
        out.append({m.captured(2), m.captured(4), m.captured(6)});
        rebuilt += m.captured(0);
    }
    // The page must be exactly the instruction, the matched lines and kPageEnd. A note page or any
    // extra text therefore gives an empty list.
    if (page != rebuilt + kPageEnd) return {};
    return out;
}

} // namespace

class TopicsRhymeTest : public QObject {
    Q_OBJECT
private slots:
    // The file beside the program fills all fourteen categories with true lines.
    void programFileFillsEveryCategory()
    {
        TopicsWindow t;
        // Every category page has ten lines, whatever count is set.
        t.f.options.problemCount = 50; // ignored
        // Codes 5742901 to 5742914 are the fourteen categories.
        for (long code = 5742901; code <= 5742914; ++code) {
            const QList<Problem> page = problems(ReverseMultiplicationPage(t.f, code));
            QCOMPARE(page.size(), 10);
            for (int j = 0; j < 10; ++j) {
                const int a = page[j].left.toInt(), b = page[j].right.toInt();
                // Both factors lie from 1 to 9, with the left one never larger than the right one.
                QVERIFY(a >= 1 && a <= b && b <= 9);
                QCOMPARE(page[j].product.toInt(), a * b);
                // Lines of one product stand in ascending first factor.
                for (int k = 0; k < j; ++k) {
                    if (page[k].product == page[j].product) QVERIFY(page[k].left.toInt() < a);
                }
            }
            // Drawing the same code twice gives the same page, so no randomness is involved.
            QCOMPARE(ReverseMultiplicationPage(t.f, code), ReverseMultiplicationPage(t.f, code));
        }
    }

    void categoriesTakeTheirTenLines()
    {
        TopicsWindow t(topicsFixture(QStringLiteral("rhyme_exact")));
        QList<Problem> all;
        for (long code = 5742901; code <= 5742914; ++code) all += problems(ReverseMultiplicationPage(t.f, code));
        // Fourteen categories of ten lines each make 140 lines.
        QCOMPARE(all.size(), 140);
        // The fixture's lines cycle through the 36 products of 2..9; line 131 is the 23rd of them.
        QCOMPARE(all[0].product + "=" + all[0].left + "×" + all[0].right, QStringLiteral("4=2×2"));
        QCOMPARE(all[130].product + "=" + all[130].left + "×" + all[130].right, QStringLiteral("30=5×6"));
    }

    void brokenFilesGiveANoteNotAPage_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<long>("code");
        QTest::addColumn<bool>("fine");
        // The short file fills only the first category. The malformed file breaks the second and
        // third categories but leaves the first intact.
        QTest::newRow("short: first category") << "rhyme_short" << 5742901L << true;
        QTest::newRow("short: second category") << "rhyme_short" << 5742902L << false;
        QTest::newRow("short: last category") << "rhyme_short" << 5742914L << false;
        QTest::newRow("line without the times sign") << "rhyme_malformed" << 5742902L << false;
        QTest::newRow("line without the equals sign") << "rhyme_malformed" << 5742903L << false;
        QTest::newRow("untouched category of that file") << "rhyme_malformed" << 5742901L << true;
        QTest::newRow("missing file") << "" << 5742905L << false;
    }
    void brokenFilesGiveANoteNotAPage()
    {
        QFETCH(QString, folder);
        QFETCH(long, code);
        QFETCH(bool, fine);
        QTemporaryDir empty;
        // An empty folder is used as the missing-file case.
        TopicsWindow t(folder.isEmpty() ? empty.path() : topicsFixture(folder));
        const QString page = ReverseMultiplicationPage(t.f, code);
        if (fine) {
            QCOMPARE(problems(page).size(), 10);
            return;
        }
        QVERIFY(!page.isEmpty());
        QVERIFY(!page.contains(QStringLiteral("<input")));
        QVERIFY(page.contains(QStringLiteral("koujueds.txt")));
        // The problem is reported on the page only. The ui's box count stays zero.
        QCOMPARE(t.ui.boxes, 0);
    }

    void rhymeTableIsShownWhole()
    {
        TopicsWindow t;
        // Code 5742915 shows the whole rhyme file. Its CR LF line ends are kept as they are.
        const QString table = ReverseMultiplicationPage(t.f, 5742915);
        QVERIFY(table.contains(QStringLiteral("一一得一")));
        QVERIFY(table.contains(QStringLiteral("二五一十")));
        QVERIFY(table.contains(QStringLiteral("三四十二")));
        QVERIFY(table.contains(QStringLiteral("九九八十一")));
        QVERIFY(table.contains(QStringLiteral("\r\n")));
        QTemporaryDir empty;
        TopicsWindow none(empty.path());
        // Without the file, the table page is empty rather than a note.
        QCOMPARE(ReverseMultiplicationPage(none.f, 5742915), QString());
    }

    void otherCodesGiveNothing()
    {
        TopicsWindow t;
        // A code that is too short, one below the range, or one past the table yields nothing.
        for (long c : {57429L, 5742900L, 5742916L}) QCOMPARE(ReverseMultiplicationPage(t.f, c), QString());
    }
};

QTEST_APPLESS_MAIN(TopicsRhymeTest)
#include "topics_rhyme_test.moc"
