// Prime factorisation: the lesson, the drills, and the worked examples with their nodes.
#include "base/text_file.h"
#include "pages/exercise_kind.h"
#include "pages/node_tag.h"
#include "support/test_program.h"
#include "topics/topics.h"

#include <QRegularExpression>
#include <QSet>
#include <QtTest>

namespace {
// A program folder of its own, so that each test can write the examples file.
struct Program {
    // Each Program gets its own temporary folder, so one test's examples file never reaches
    // another test.
    QueuedUi ui;
    QTemporaryDir dir;
    std::unique_ptr<MainWindowState> f;
    Program()
    {
        // The zimu folder is created first so that examples() can write into it. The settings file
        // also lives in the temporary folder.
        QDir(dir.path()).mkpath(QStringLiteral("zimu"));
        f = std::make_unique<MainWindowState>(dir.path(), ui, std::make_unique<SettingsStore>(dir.filePath(QStringLiteral("s.ini"))));
    }
    void examples(const QString& text) { QVERIFY(textfile::writeGbk(dir.filePath(QStringLiteral("zimu/fenjiezhiyinshu.txt")), text)); }
    // The fixture, written the way the program keeps its files (GBK, CR LF).
    void sampleExamples()
    {
        // The fixture is stored as UTF-8 with LF line ends. It is turned into CR LF here and then
        // written as GBK.
        QFile in(QStringLiteral(TAVORIN_FIXTURES "/topics1/fenjiezhiyinshu_sample.txt"));
        QVERIFY(in.open(QIODevice::ReadOnly));
        examples(QString::fromUtf8(in.readAll()).replace(QLatin1Char('\n'), QStringLiteral("\r\n")));
    }
    // The group as the tab builds it.
    void group()
    {
        // Builds the parent node and the "应用题" child, whose tag "{8888705" carries the code that
        // opening it draws. Its images are 1 and 2.
        f->tree.add(QString(), QStringLiteral("q8888700"), QStringLiteral("分解质因数"), 4, 4).tag = QStringLiteral("{q8888700");
        f->tree.add(QStringLiteral("q8888700"), QStringLiteral("q8888705"), QStringLiteral("应用题"), 1, 2).tag = QStringLiteral("{8888705");
    }
    // Lists each child of q8888705 as key|text|tag|image|selectedImage. The list is empty when
    // that node does not exist.
    QStringList children() const
    {
        QStringList out;
        if (const TreeNode* n = f->tree.item(QStringLiteral("q8888705")))
            for (const TreeNode* c : n->children)
                out << QStringLiteral("%1|%2|%3|%4|%5").arg(c->key, c->text, c->tag).arg(c->image).arg(c->selectedImage);
        return out;
    }
    // Selects the node before drawing, the way a click would, then draws with the code split from
    // the node's tag.
    QString open(const QString& key)
    {
        TreeNode* n = f->tree.item(key);
        f->tree.select(n);
        return exercise::DrawPage(*f, u'{', SplitTag(n->tag).code, n);
    }
};

// Every worked-example page ends with this show-answer button.
const QString kShow = QStringLiteral("<br><br>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp; <input class=button name=finish type=button size=7 value=查看答案 tag=十><br><br>");

// Factors by trial division from 2 upward, so the primes come out in non-decreasing order: 12
// gives 2, 2, 3. A composite p never divides, because its prime factors have already been removed.
QList<int> factors(long long n)
{
    QList<int> out;
    for (int p = 2; n > 1; ++p)
        while (n % p == 0) out << p, n /= p;
    return out;
}
} // namespace

class TopicsPrimeFactorsTest : public QObject {
    Q_OBJECT
private slots:
    void lessonAndOtherCodes()
    {
        Program p;
        const QString lesson = PrimeFactorisationPage(*p.f, 8888701);
        QVERIFY(lesson.startsWith(QStringLiteral("<b>分解质因数:</b><br>把一个合数用质因数相乘的形式表示出来")));
        QVERIFY(lesson.endsWith(QStringLiteral("有益于开辟解题思路，启迪创造性思维。")));
        QVERIFY(!lesson.contains(QStringLiteral("<input")));
        for (long code : {8888700L, 8888706L, 88887052L, 888870600L}) QCOMPARE(PrimeFactorisationPage(*p.f, code), QString());
    }

    void drills_data()
    {
        QTest::addColumn<long>("code");
        QTest::addColumn<QList<int>>("first");
        QTest::addColumn<QList<int>>("second");
        QTest::addColumn<QList<int>>("third");
        QTest::addColumn<int>("distinct");
        QTest::addColumn<int>("smallest");
        QTest::addColumn<int>("largest");
        // Each number on a drill page is one prime from each list multiplied together. For "easy",
        // the smallest is 2*2*2 = 8 and the largest is 5*5*7 = 175. For "hard", they are 3*5*7 =
        // 105 and 11*13*17 = 2431. The distinct count is smaller than the number of combinations,
        // because equal products collapse.
        QTest::newRow("easy") << 8888702L << QList<int>{2, 3, 5} << QList<int>{2, 3, 5} << QList<int>{2, 3, 5, 7} << 16 << 8 << 175;
        QTest::newRow("middle") << 8888703L << QList<int>{2, 3, 5} << QList<int>{3, 5, 7, 11} << QList<int>{3, 5, 7, 11} << 26 << 18 << 605;
        QTest::newRow("hard") << 8888704L << QList<int>{3, 5, 7, 11} << QList<int>{5, 7, 11, 13} << QList<int>{7, 11, 13, 17} << 40 << 105 << 2431;
    }
    void drills()
    {
        QFETCH(long, code);
        QFETCH(QList<int>, first);
        QFETCH(QList<int>, second);
        QFETCH(QList<int>, third);
        QFETCH(int, distinct);
        QFETCH(int, smallest);
        QFETCH(int, largest);
        QSet<long long> possible;
        for (int a : first)
            for (int b : second)
                for (int c : third) possible.insert(1LL * a * b * c);
        // Checks the expected distinct count against the lists themselves before any page is
        // drawn.
        QCOMPARE(int(possible.size()), distinct);

        Program p;
        // The tag is made only of digits and '*', which is the form the instruction asks the child
        // to type.
        static const QRegularExpression re(QStringLiteral(
            "第(\\d+)题：(\\d+)= <input class=text  style='height:21;font-size:12pt'  name=answer(\\d+) type=text size=7 tag=([\\d*]+)><br><br>"));
        QSet<long long> seen;
        for (long count : {10L, 20L, 50L}) {
            p.f->options.problemCount = count;
            for (int seed = 1; seed <= 30; ++seed) {
                // Reseeding the same Program's generator gives 90 different pages across the three
                // counts.
                p.f->rnd.seed(seed);
                const QString page = PrimeFactorisationPage(*p.f, code);
                QVERIFY(page.startsWith(QStringLiteral("用键盘上的*号代替乘号，填入的数字请按从小到大的顺序排列，否则按答错处理。<br><br>第1题：")));
                QVERIFY(page.endsWith(QStringLiteral("&nbsp; <input class=button name=finish type=button size=7 value=提交答案 tag=十><br><br>")));
                QSet<long long> onPage;
                int i = 0;
                for (auto it = re.globalMatch(page); it.hasNext();) {
                    const auto m = it.next();
                    ++i;
                    QCOMPARE(m.captured(1).toInt(), i);
                    QCOMPARE(m.captured(3).toInt(), i);
                    const long long n = m.captured(2).toLongLong();
                    QVERIFY2(possible.contains(n), qPrintable(m.captured(2)));
                    // No number may repeat on one page, so a page can hold at most "distinct"
                    // problems.
                    QVERIFY(!onPage.contains(n));
                    onPage.insert(n);
                    QStringList expected;
                    for (int q : factors(n)) expected << QString::number(q);
                    // The tag must be the ascending factorisation, for example "2*2*3" for 12.
                    QCOMPARE(m.captured(4), expected.join(QLatin1Char('*')));
                }
                // A page asks for as many different numbers as exist, no more.
                QCOMPARE(i, int(std::min<long>(count, distinct)));
                seen.unite(onPage);
            }
        }
        // Across every page drawn, both extremes of the range must appear at least once.
        QCOMPARE(int(*std::min_element(seen.begin(), seen.end())), smallest);
        QCOMPARE(int(*std::max_element(seen.begin(), seen.end())), largest);
    }

    void examplesBecomeNodesOncePerTabVisit()
    {
        Program p;
        p.group();
        p.sampleExamples();
        // Opening the group draws nothing, but it reads the file, sets the loaded flag, and hangs
        // the records under the node.
        QCOMPARE(p.open(QStringLiteral("q8888705")), QString());
        QVERIFY(p.f->texts.loaded.workedExamples);
        // The keys skip 03, so a node's suffix is not a running count of the nodes made.
        const QStringList expected{QStringLiteral("q888870502|分苹果|{888870502|1|2"), QStringLiteral("q888870504|空题目|{888870504|1|2"),
                                   QStringLiteral("q888870505|没有答案|{888870505|1|2")};
        QCOMPARE(p.children(), expected);
        // All five records are kept, even those that got no node.
        QCOMPARE(p.f->texts.workedExamples.size(), 5);

        // A second click in the same visit reads nothing, even a changed file.
        p.examples(QStringLiteral("【新的】题目答案=答案"));
        // The flag is still set, so the rewritten file is ignored and the children are unchanged.
        QCOMPARE(p.open(QStringLiteral("q8888705")), QString());
        QCOMPARE(p.children(), expected);

        // A tab click clears the tree and the flag; the next click reads afresh.
        p.f->tree.clear();
        // Clearing the tree and the flag together copies what a tab click does. Only then is the
        // file read again.
        p.f->texts.loaded.workedExamples = false;
        p.group();
        p.open(QStringLiteral("q8888705"));
        QCOMPARE(p.children(), QStringList{QStringLiteral("q888870502|新的|{888870502|1|2")});
    }

    void examplePages()
    {
        Program p;
        p.group();
        p.sampleExamples();
        p.open(QStringLiteral("q8888705"));
        QCOMPARE(p.open(QStringLiteral("q888870502")),
                 QStringLiteral("<h1>分苹果</h1><h2>有&nbsp;12&nbsp;个苹果<br>平均分给几个小朋友。<br></h2>") + kShow);
        QCOMPARE(p.open(QStringLiteral("q888870504")), QStringLiteral("<h1>空题目</h1><h2></h2>") + kShow);
        // A record without "答案=" shows all it has.
        QCOMPARE(p.open(QStringLiteral("q888870505")), QStringLiteral("<h1>没有答案</h1><h2>这道题只有题目<br></h2>") + kShow);
        // Through the node click, into the pane.
        TreeNode* n = p.f->tree.item(QStringLiteral("q888870502"));
        p.f->tree.select(n);
        // The click handler puts the same page into the main pane's document.
        p.f->onNodeClicked(n);
        QVERIFY(p.f->mainPane.document()->body()->innerHTML().contains(QStringLiteral("<h1>分苹果</h1>")));
        // A code past the records gives nothing.
        QCOMPARE(exercise::DrawPage(*p.f, u'{', 888870599, nullptr), QString());
    }

    void examplesFileShapes()
    {
        {   // No file: no nodes, and the page says which file is missing.
            Program p;
            p.group();
            // The note names the path with a backslash. No children are added.
            QCOMPARE(p.open(QStringLiteral("q8888705")), QStringLiteral("找不到文件：zimu\\fenjiezhiyinshu.txt<br><br>"));
            QVERIFY(p.children().isEmpty());
        }
        {   // No node to hang the children on: the records are still read.
            Program p;
            p.sampleExamples();
            // With no q8888705 node, drawing still loads all five records but adds nothing to the
            // tree.
            QCOMPARE(exercise::DrawPage(*p.f, u'{', 8888705, nullptr), QString());
            QCOMPARE(p.f->texts.workedExamples.size(), 5);
            QCOMPARE(p.f->tree.count(), 0);
        }
        {   // A hundred records: 98 nodes, the last with the suffix 99.
            Program p;
            p.group();
            QString text;
            // Record i gets suffix i+1, and the two-digit suffix stops at 99. So records 1 to 98
            // become nodes and records 99 and 100 do not.
            for (int i = 1; i <= 100; ++i) text += QStringLiteral("【第%1题】题目%1\r\n答案=%1\r\n").arg(i);
            p.examples(text);
            p.open(QStringLiteral("q8888705"));
            const QStringList c = p.children();
            QCOMPARE(c.size(), 98);
            QCOMPARE(c.first(), QStringLiteral("q888870502|第1题|{888870502|1|2"));
            QCOMPARE(c.last(), QStringLiteral("q888870599|第98题|{888870599|1|2"));
            QVERIFY(p.open(QStringLiteral("q888870599")).startsWith(QStringLiteral("<h1>第98题</h1><h2>题目98<br></h2>")));
        }
    }

    void shippedExamples()
    {
        // The program's own file: a few dozen records, each with a title and an answer.
        const auto text = textfile::readGbk(QStringLiteral(TAVORIN_PROGRAM_DIR "/zimu/fenjiezhiyinshu.txt"));
        QVERIFY(text.has_value());
        // Each record starts with 【. The text before the first one is dropped.
        const QStringList records = text->split(QStringLiteral("【")).mid(1);
        // The upper limit of 98 is the most records that suffixes 02 to 99 can hold.
        QVERIFY(records.size() >= 24 && records.size() <= 98);
        for (const QString& r : records) {
            const qsizetype title = r.indexOf(QStringLiteral("】"));
            QVERIFY2(title > 0, qPrintable(r));
            // "答案=" must start at least two characters after 】, so something sits between the
            // title and the answer.
            QVERIFY2(r.indexOf(QStringLiteral("答案=")) > title + 1, qPrintable(r));
        }
    }
};

// Unlike the other test files, this one runs under a core application object.
QTEST_GUILESS_MAIN(TopicsPrimeFactorsTest)
#include "topics_prime_factors_test.moc"
