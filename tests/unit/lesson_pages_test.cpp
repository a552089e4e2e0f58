// The pages of 同步教学: the knowledge-point summaries of each half-year, the grade
// lesson lists and one page per lesson.
#include "base/text_file.h"
#include "pages/exercise_kind.h"
#include "pages/node_tag.h"
#include "pages/lesson_practice.h"
#include "support/test_program.h"

#include <QRegularExpression>
#include <QtTest>

namespace {

// Marker text that the pages show when a knowledge summary cannot be read or is blank.
const QString kMissingNote = QStringLiteral("暂时没有找到");

// Tab 6 is 同步教学; processPending lets the loader finish before any click.
void openSyncTab(TestProgram& p)
{
    p.state->tabs.select(6);
    p.state->onTabClicked();
    p.loader->processPending();
}

// Collects the text of each list item, in page order, so that a test can compare lists without
// depending on the markup around them.
QStringList items(const QString& html)
{
    // The match is non-greedy, so each capture stops at the first closing tag, and it does not
    // cross a line break.
    static const QRegularExpression li(QStringLiteral("<li>(.*?)</li>"));
    QStringList out;
    for (auto it = li.globalMatch(html); it.hasNext();) out.append(it.next().captured(1));
    return out;
}

// The two parts of a lesson page: what it teaches, and where to practise.
QPair<QString, QString> lessonParts(const QString& body)
{
    // When the page has no practice heading, the whole body counts as the teaching part and the
    // practice part is empty.
    const qsizetype at = body.indexOf(QStringLiteral("到哪里练习"));
    if (at < 0) return {body, QString()};
    return {body.left(at), body.mid(at)};
}

} // namespace

// The shipped program is opened once; every case that edits files builds its own TestProgram, so
// the shared one keeps the shipped files.
class LessonPagesTest : public QObject {
    Q_OBJECT
    // The shipped program with the tab open, for the tests that only click.
    std::unique_ptr<TestProgram> shipped;

private slots:
    void initTestCase()
    {
        shipped = std::make_unique<TestProgram>();
        openSyncTab(*shipped);
    }

    // Half-year keys run from q522202 to q522213, two per grade: grade g owns 522200+2g (上) and
    // the next code (下).
    void halfYearSummaries_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("point");
        QTest::newRow("1上") << "q522202" << "小学1年级上" << "凑十法";
        QTest::newRow("1下") << "q522203" << "小学1年级下" << "1元=10角";
        QTest::newRow("2上") << "q522204" << "小学2年级上" << "1米=100厘米";
        QTest::newRow("2下") << "q522205" << "小学2年级下" << "余数要比除数小";
        QTest::newRow("3上") << "q522206" << "小学3年级上" << "1吨=1000千克";
        QTest::newRow("3下") << "q522207" << "小学3年级下" << "闰年二月29天";
        QTest::newRow("4上") << "q522208" << "小学4年级上" << "1公顷=10000平方米";
        QTest::newRow("4下") << "q522209" << "小学4年级下" << "内角加起来是180°";
        QTest::newRow("5上") << "q522210" << "小学5年级上" << "棵数=段数+1";
        QTest::newRow("5下") << "q522211" << "小学5年级下" << "1既不是质数也不是合数";
        QTest::newRow("6上") << "q522212" << "小学6年级上" << "π≈3.14";
        QTest::newRow("6下") << "q522213" << "小学6年级下" << "两个外项的积等于两个内项的积";
    }
    // Each summary page must carry its heading, one known point, at least ten list items and no
    // missing marker.
    void halfYearSummaries()
    {
        QFETCH(QString, key);
        QFETCH(QString, name);
        QFETCH(QString, point);
        TestProgram& p = *shipped;
        p.click(key);
        const QString body = p.body();
        QVERIFY2(body.contains(QStringLiteral("<h2>") + name), qPrintable(body.left(200)));
        QVERIFY(body.contains(point));
        QVERIFY(items(body).size() >= 10);
        QVERIFY(!body.contains(kMissingNote));
    }

    // The 同步教学 root lists the 12 halves in grade order.
    void introPages()
    {
        TestProgram& p = *shipped;
        p.click(QStringLiteral("q5222"));
        QString body = p.body();
        const QStringList halves = items(body);
        QCOMPARE(halves.size(), 12);
        QCOMPARE(halves.first(), QStringLiteral("小学1年级上"));
        QCOMPARE(halves.last(), QStringLiteral("小学6年级下"));

        // The course overview must state, for each grade, the same lesson count as that grade
        // node's children in the tree.
        p.click(QStringLiteral("q5333"));
        body = p.body();
        QVERIFY(body.contains(QStringLiteral("<h2>同步教学</h2>")));
        for (int g = 1; g <= 6; ++g) {
            // Grade nodes are q533302 for grade 1 up to q533307 for grade 6.
            const TreeNode* grade = p.state->tree.item(QStringLiteral("q%1").arg(533301 + g));
            QVERIFY(body.contains(QStringLiteral("<li>小学%1年级：%2课</li>").arg(g).arg(grade->children.size())));
        }
    }

    void gradePageListsItsLessons()
    {
        TestProgram& p = *shipped;
        for (int g = 1; g <= 6; ++g) {
            const QString key = QStringLiteral("q%1").arg(533301 + g);
            p.click(key);
            const QString body = p.body();
            QStringList titles;
            // Titles are escaped because the page writes them as HTML, so they are compared in
            // that escaped form.
            for (const TreeNode* c : p.state->tree.item(key)->children) titles.append(c->text.toHtmlEscaped());
            QVERIFY(!titles.isEmpty());
            QVERIFY(body.contains(QStringLiteral("<h2>小学%1年级 同步教学</h2>").arg(g)));
            QVERIFY(body.contains(QStringLiteral("一共有%1课").arg(titles.size())));
            // Only the ordered list is compared, so list items elsewhere on the page cannot shift
            // the titles.
            const qsizetype ol = body.indexOf(QStringLiteral("<ol>"));
            QCOMPARE(items(body.mid(ol, body.indexOf(QStringLiteral("</ol>")) - ol)), titles);
            QVERIFY(body.contains(QStringLiteral("「小学%1年级上」和「小学%1年级下」").arg(g)));
        }
    }

    // Lesson keys are a grade node key plus a three-digit number; for example, q533303024 is
    // lesson 24 of grade 2.
    void lessonPage_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("grade");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("point");
        QTest::addColumn<QString>("practice");
        QTest::newRow("认识钟表") << "q533302023" << "认识钟表" << 1 << "「小学1年级上」" << "短的是时针" << "「时间转换」";
        QTest::newRow("认识线段") << "q533303003" << "认识线段" << 2 << "「小学2年级上」" << "有两个端点" << "「基础概念」标签：几何";
        QTest::newRow("平均分") << "q533303024" << "平均分" << 2 << "「小学2年级下」" << "每份分得同样多" << "「加减乘除」标签：除法";
        QTest::newRow("因数与倍数") << "q533306021" << "因数与倍数" << 5 << "「小学5年级下」" << "倍数个数无限" << "「约数和倍数」";
        QTest::newRow("比") << "q533307007" << "比" << 6 << "「小学6年级上」" << "两个数的比" << "「分数和比例」标签：比和比例";
    }
    void lessonPage()
    {
        QFETCH(QString, key);
        QFETCH(QString, title);
        QFETCH(int, grade);
        QFETCH(QString, source);
        QFETCH(QString, point);
        QFETCH(QString, practice);
        TestProgram& p = *shipped;
        p.click(key);
        // The page is split at the practice heading so that the points and the pointers are
        // checked apart.
        const auto [learn, where] = lessonParts(p.body());
        QVERIFY2(learn.contains(QStringLiteral("<h2>%1</h2><p>年级：小学%2年级</p>").arg(title).arg(grade)), qPrintable(learn.left(200)));
        QVERIFY(learn.contains(QStringLiteral("摘自") + source));
        // The matching point comes first.
        const QStringList points = items(learn);
        // A lesson shows between one and three points, and the point matching the title must be
        // the first.
        QVERIFY(!points.isEmpty() && points.size() <= 3);
        QVERIFY2(points.first().contains(point), qPrintable(points.first()));
        QVERIFY(where.contains(practice));
        // The last pointer always sends the child to that grade's mid-term and final papers.
        QCOMPARE(items(where).last(), QStringLiteral("「各年级试卷」标签：%1年级的期中、期末考试题").arg(grade));
    }

    // The shipped summaries cover every shipped lesson.
    void everyLessonFindsItsPoints()
    {
        // Clicks every lesson of every grade on the shipped data; each one must find some point,
        // its source and at least two practice pointers.
        TestProgram& p = *shipped;
        int lessons = 0;
        for (int g = 1; g <= 6; ++g) {
            for (const TreeNode* leaf : p.state->tree.item(QStringLiteral("q%1").arg(533301 + g))->children) {
                p.click(leaf->key);
                const auto [learn, where] = lessonParts(p.body());
                QVERIFY2(learn.contains(QStringLiteral("<h2>%1</h2><p>年级：小学%2年级</p>").arg(leaf->text.toHtmlEscaped()).arg(g)),
                         qPrintable(leaf->key));
                QVERIFY2(learn.contains(QStringLiteral("摘自")) && !items(learn).isEmpty(), qPrintable(leaf->text));
                QVERIFY(items(where).size() >= 2);
                ++lessons;
            }
        }
        // This guards against the lesson lists loading only partly, which would still pass the
        // loop.
        QVERIFY(lessons > 150);
    }

    // Each row gives a title whose pointers must include one place and must leave out another,
    // which looks alike.
    void practicePointers_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("grade");
        QTest::addColumn<QString>("wanted");
        QTest::addColumn<QString>("unwanted");
        QTest::newRow("百分数 is no fraction drill") << "百分数（一）" << 6 << "百分数、利息和折扣" << "分数的加、减、乘、除";
        QTest::newRow("倒数 is no number reading") << "倒数的认识" << 6 << "分数的加、减、乘、除" << "读数字";
        QTest::newRow("扇形统计图 is statistics") << "扇形统计图" << 6 << "统计" << "求面积和体积";
        QTest::newRow("小数乘法 is no integer drill") << "小数乘整数" << 5 << "「小数计算」" << "「加减乘除」";
        QTest::newRow("low grades' statistics") << "数据收集整理" << 2 << "基础知识" << "高年级";
        QTest::newRow("word problems by grade") << "用数学解决问题" << 1 << "低年级应用题 → 一年级" << "高年级";
        QTest::newRow("word problems high") << "实际问题与方程" << 5 << "高年级应用题练习详解 → 五年级" << "低年级";
    }
    void practicePointers()
    {
        QFETCH(QString, title);
        QFETCH(int, grade);
        QFETCH(QString, wanted);
        QFETCH(QString, unwanted);
        // PracticePointers is called directly, with no tree and no page.
        const QStringList pointers = PracticePointers(title, grade);
        const QString all = pointers.join(QLatin1Char('\n'));
        QVERIFY2(all.contains(wanted), qPrintable(all));
        QVERIFY2(!all.contains(unwanted), qPrintable(all));
        QVERIFY(pointers.size() <= 4);
    }

    // Deletes the 2下 summary and makes the 6下 one blank, so both the missing-file case and the
    // whitespace-only case are covered.
    void missingOrEmptySummaries()
    {
        TestProgram p;
        QVERIFY(QFile::remove(p.dir.filePath(QStringLiteral("zhishi/522205.htm"))));
        QVERIFY(textfile::writeGbk(p.dir.filePath(QStringLiteral("zhishi/522213.htm")), QStringLiteral(" \r\n")));
        openSyncTab(p);

        for (const QString& key : {QStringLiteral("q522205"), QStringLiteral("q522213")}) {
            p.click(key);
            QVERIFY2(p.body().contains(kMissingNote), qPrintable(key));
            QVERIFY(p.body().contains(QStringLiteral("<h2>%1</h2>").arg(p.state->tree.item(key)->text)));
        }
        // The root list marks only the missing half; the half beside it stays plain.
        p.click(QStringLiteral("q5222"));
        QVERIFY(p.body().contains(QStringLiteral("<li>小学2年级下（暂时没有找到）</li>")));
        QVERIFY(p.body().contains(QStringLiteral("<li>小学2年级上</li>")));

        // 平均分 is taught in the missing half: the page falls back to the other half's outline.
        p.click(QStringLiteral("q533303024"));
        QVERIFY(p.body().contains(QStringLiteral("<h2>平均分</h2><p>年级：小学2年级</p>")));
        QVERIFY(p.body().contains(QStringLiteral("到哪里练习")));

        // With both halves gone the lesson still has its page.
        QVERIFY(QFile::remove(p.dir.filePath(QStringLiteral("zhishi/522204.htm"))));
        p.click(QStringLiteral("q533303003"));
        QVERIFY(p.body().contains(QStringLiteral("<h2>认识线段</h2>")));
        QVERIFY(p.body().contains(QStringLiteral("知识点总结暂时没有找到")));
        QVERIFY(p.body().contains(QStringLiteral("「基础概念」标签：几何")));
    }

    // Rewrites 1.txt so that grade 1 has two lessons, and empties 2.txt so that grade 2 has none.
    void oddLessonTitles()
    {
        TestProgram p;
        QVERIFY(textfile::writeGbk(p.dir.filePath(QStringLiteral("1.txt")), QStringLiteral("A<b>&\r\n神秘的一课\r\n")));
        QVERIFY(textfile::writeGbk(p.dir.filePath(QStringLiteral("2.txt")), QString()));
        openSyncTab(p);

        p.click(QStringLiteral("q533302001"));
        // A title carrying markup characters must reach the heading escaped.
        QVERIFY2(p.body().contains(QStringLiteral("<h2>A&lt;b&gt;&amp;</h2>")), qPrintable(p.body().left(200)));

        // No point shares a word: the page outlines the grade from the section headings.
        p.click(QStringLiteral("q533302002"));
        QVERIFY(p.body().contains(QStringLiteral("这一年要学的内容有：准备课：数一数、比多少、位置、")));
        QVERIFY(p.body().contains(QStringLiteral("「基础概念」标签：基础知识")));

        // The grade node with an empty list writes a note instead of a list.
        p.click(QStringLiteral("q533303"));
        QVERIFY(p.body().contains(QStringLiteral("课程表还是空的")));
    }

    // Builds a bare MainWindowState in an empty temporary directory, with no tree and no data
    // files, and calls DrawPage directly.
    void withoutTheTree()
    {
        QueuedUi ui;
        QTemporaryDir dir;
        MainWindowState f(dir.path(), ui, std::make_unique<SettingsStore>(dir.filePath(QStringLiteral("s.ini"))));
        const QString lesson = exercise::DrawPage(f, u'{', 533302005, nullptr);
        // With no node to name it, the lesson is titled from its number, 第5课, and its grade comes
        // from the code.
        QVERIFY(lesson.contains(QStringLiteral("<h2>第5课</h2><p>年级：小学1年级</p>")));
        QVERIFY(lesson.contains(QStringLiteral("知识点总结暂时没有找到")));
        QVERIFY(exercise::DrawPage(f, u'{', 522202, nullptr).contains(kMissingNote));
        QVERIFY(exercise::DrawPage(f, u'{', 533304, nullptr).contains(QStringLiteral("课程表还是空的")));
        // Codes of the range that name no node leave the page empty.
        QVERIFY(exercise::DrawPage(f, u'{', 533302000, nullptr).isEmpty());
        QVERIFY(exercise::DrawPage(f, u'{', 522201, nullptr).isEmpty());
        QVERIFY(exercise::DrawPage(f, u'{', 533308001, nullptr).isEmpty());
    }
};

QTEST_GUILESS_MAIN(LessonPagesTest)
#include "lesson_pages_test.moc"
