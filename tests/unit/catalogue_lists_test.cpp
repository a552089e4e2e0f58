// The nodes built from files and folders beside the program: list-file rules, folder
// listings, and the damaged or oversized lists that must not stop a tab's build.
#include "catalogue/branch_builders.h"
#include "catalogue/lesson_list.h"
#include "catalogue/scientist_names.h"
#include "shell/main_window_state.h"
#include "base/text_file.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Every message is answered with OK, and modal windows and shell opens are ignored, so a tab build
// that raises a message goes on without waiting.
class SilentUi : public UiPort {
public:
    MsgResult showMessage(const QString&, MsgButtons, const QString&) override { return MsgResult::OK; }
    void showModal(ModalWindow&) override {}
    void shellOpen(const QString&) override {}
};

// A program on a folder: a fixture, or a temporary one filled by the test.
struct Program {
    // f is built after dir and ui because members are constructed in declaration order, and its
    // initializer uses both. An empty folder selects the temporary dir, and the settings file is
    // placed in the temporary dir even when a fixture is used.
    explicit Program(const QString& folder = QString())
        : f(folder.isEmpty() ? dir.path() : folder, ui, std::make_unique<SettingsStore>(dir.filePath(QStringLiteral("s.ini"))))
    {
    }
    // Paths are relative to the temporary dir; missing folders are made first, and the text is
    // written in GBK.
    void write(const QString& relative, const QString& text)
    {
        const QString path = dir.filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QVERIFY(textfile::writeGbk(path, text));
    }
    // The tab is chosen by caption, and onTabClicked rebuilds the tree. Calling this again after
    // writing files makes the build read them anew.
    void tab(const QString& caption)
    {
        f.tabs.select(static_cast<int>(f.tabs.captions().indexOf(caption)));
        f.onTabClicked();
    }
    // The children of a node as "key text tag".
    QStringList children(const QString& key) const
    {
        QStringList out;
        const TreeNode* n = f.tree.item(key);
        // A missing node gives a one-item list naming its key, so a comparison fails with that key
        // in the message instead of touching a null node.
        if (!n) return {QStringLiteral("<no node %1>").arg(key)};
        for (const TreeNode* c : n->children) out << c->key + u' ' + c->text + u' ' + c->tag;
        return out;
    }

    QTemporaryDir dir;
    SilentUi ui;
    MainWindowState f;
};

// Numbers run from 1, and lines are joined by CR LF with no final one: lines(2, "第%1课") gives
// "第1课\r\n第2课".
QString lines(int count, const QString& pattern)
{
    QStringList l;
    for (int i = 1; i <= count; ++i) l << pattern.arg(i);
    return l.join(QStringLiteral("\r\n"));
}
} // namespace

class CatalogueListsTest : public QObject {
    Q_OBJECT
private slots:
    // The title lies between the first '>' (or the start when there is none) and the next '<'.
    // With no '<' after that point there is no node, while an empty span still gives an empty
    // title.
    void title_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("title"); // "<none>": the entry cannot be a node
        QTest::newRow("marks") << "第1讲>速算与巧算<" << "速算与巧算";
        QTest::newRow("nothing between") << "a><b" << "";
        QTest::newRow("second > kept") << "a>b>c<d" << "b>c";
        QTest::newRow("no >") << "abc<d" << "abc";
        QTest::newRow("blanks kept") << "x> 和差问题 <" << " 和差问题 ";
        QTest::newRow("< before >") << "<a>b" << "<none>";
        QTest::newRow("no <") << "a>b" << "<none>";
        QTest::newRow("empty") << "" << "<none>";
    }
    void title()
    {
        QFETCH(QString, entry);
        QFETCH(QString, title);
        QCOMPARE(lessonlist::Title(entry).value_or(QStringLiteral("<none>")), title);
    }

    // Lines are numbered by position from 1. Empty lines give no leaf but keep their number, a
    // final CR LF adds no line, lines of blanks alone count as text, and a lone LF is not a break.
    void gradeLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("leaves"); // "line:title"
        QTest::newRow("gap keeps numbers") << "甲\r\n\r\n乙" << QStringList{"1:甲", "3:乙"};
        QTest::newRow("final CR LF") << "甲\r\n" << QStringList{"1:甲"};
        QTest::newRow("empty file") << "" << QStringList{};
        QTest::newRow("only CR LF") << "\r\n\r\n" << QStringList{};
        QTest::newRow("blanks kept") << "  \r\n 乙 " << QStringList{"1:  ", "2: 乙 "};
        QTest::newRow("LF alone") << "甲\n乙" << QStringList{"1:甲\n乙"};
    }
    void gradeLines()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, leaves);
        QStringList got;
        // splitCrLf splits only at CR LF. The 999 passed here is far above every row's line count,
        // so no row depends on it.
        for (const auto& [k, t] : lessonlist::NumberedLines(textfile::splitCrLf(text), 999))
            got << QString::number(k) + u':' + t;
        QCOMPARE(got, leaves);
    }

    // All rows share one table of "code=name;" entries. A base found as a whole code, or as the
    // start of one, gives that entry's name, and the empty base gives the first entry's name. A
    // base missing from the table loses its leading digits, while digits alone stay as they are. A
    // shown name maps to itself, and a string spanning two entries comes back unchanged.
    void scientistName_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("shown");
        QTest::newRow("in table") << "1643niudun" << "牛顿";
        QTest::newRow("inside a longer base") << "1643niu" << "牛顿";
        QTest::newRow("empty base: first entry") << "" << "甲";
        QTest::newRow("not in table") << "1999wuming" << "wuming";
        QTest::newRow("only a year") << "1999" << "1999";
        QTest::newRow("inside a shown name") << "牛顿" << "牛顿";
        QTest::newRow("across entries") << "牛顿;1777gaosi" << "牛顿;1777gaosi";
    }
    void scientistName()
    {
        QFETCH(QString, base);
        QFETCH(QString, shown);
        QCOMPARE(ScientistShownName(QStringLiteral("0001a=甲;1643niudun=牛顿;1777gaosi=高斯;"), base), shown);
    }

    void lectureFolders()
    {
        // This runs on a fixture folder, so nothing is written into it; the settings file still
        // goes to the temporary dir.
        Program p(QStringLiteral(TAVORIN_FIXTURES "/catalogue/lectures"));
        p.tab(QStringLiteral("讲座和故事"));
        // The index page uses up its position but gives no leaf; notes.txt is no page.
        QCOMPARE(p.children(QStringLiteral("q300")), (QStringList{"q3001 abc j3001", "q3003 第1招 j3003", "q3004 第2招 j3004"}));
        QCOMPARE(p.children(QStringLiteral("q400")), (QStringList{"q4001 小猴分桃 g4001"}));
        // BC from the last name back, so the earliest year comes out first; then AC.
        QCOMPARE(p.children(QStringLiteral("q87923")),
                 (QStringList{"qb87927 wuming x999wuming", "qb87926 毕达哥拉斯 x572bidagelasi",
                              "qb87925 亚里士多德 x384yalishiduode", "qb87924 阿基米德 x287akemide",
                              "qa87924 牛顿 y1643niudun", "qa87925 高斯 y1777gaosi"}));
        // 18 fixed rows of the tab, plus 3 book leaves, 1 story leaf and 6 scientist leaves.
        QCOMPARE(p.f.tree.count(), 18 + 3 + 1 + 6);
        // The scientist folder opens expanded, while the book folder stays collapsed.
        QVERIFY(p.f.tree.item(QStringLiteral("q87923"))->expanded);
        QVERIFY(!p.f.tree.item(QStringLiteral("q300"))->expanded);
    }

    void lectureFoldersMissingOrCrowded()
    {
        // With an empty temporary folder the tab has only its 18 fixed rows.
        Program p;
        p.tab(QStringLiteral("讲座和故事"));
        QCOMPARE(p.f.tree.count(), 18);
        // 1001 book pages: keys stop at q4000, below the story keys.
        for (int i = 1; i <= 1001; ++i) p.write(QStringLiteral("book/%1.htm").arg(i, 4, 10, QLatin1Char('0')), QString());
        p.write(QStringLiteral("story/s.htm"), QString());
        p.tab(QStringLiteral("讲座和故事"));
        const QStringList book = p.children(QStringLiteral("q300"));
        QCOMPARE(book.size(), 1000);
        // The thousandth leaf shows 1000 and is keyed q4000. The 1001st gets no node, which leaves
        // q4001 free for the first story.
        QCOMPARE(book.last(), QStringLiteral("q4000 1000 j4000"));
        QCOMPARE(p.children(QStringLiteral("q400")), (QStringList{"q4001 s g4001"}));
    }

    void gradeListsMended()
    {
        Program p;
        // Each n.txt fills the grade keyed q53330 followed by n + 1: 1.txt goes under q533302 and
        // 6.txt under q533307.
        p.write(QStringLiteral("1.txt"), QStringLiteral("甲\r\n\r\n乙\r\n"));
        p.write(QStringLiteral("2.txt"), lines(1005, QStringLiteral("第%1课")));
        // 3.txt is missing.
        p.write(QStringLiteral("4.txt"), QString());
        p.write(QStringLiteral("5.txt"), QStringLiteral("\r\n\r\n"));
        p.write(QStringLiteral("6.txt"), QStringLiteral("A\nB"));
        p.tab(QStringLiteral("同步教学"));
        QCOMPARE(p.children(QStringLiteral("q533302")), (QStringList{"q533302001 甲 {533302001", "q533302003 乙 {533302003"}));
        const QStringList second = p.children(QStringLiteral("q533303"));
        QCOMPARE(second.size(), 999); // line 1000 would overflow the topic code
        QCOMPARE(second.last(), QStringLiteral("q533303999 第999课 {533303999"));
        // A missing file, an empty file and a file of bare CR LFs each give a grade with no
        // leaves, and none of them stops the build.
        QVERIFY(p.children(QStringLiteral("q533304")).isEmpty());
        QVERIFY(p.children(QStringLiteral("q533305")).isEmpty());
        QVERIFY(p.children(QStringLiteral("q533306")).isEmpty());
        // With LF alone the whole file is one line, so the leaf text keeps the LF.
        QCOMPARE(p.children(QStringLiteral("q533307")), (QStringList{"q533307001 A\nB {533307001"}));
        // The tab's other branch is still built after the damaged lists.
        QCOMPARE(p.children(QStringLiteral("q87946")).size(), 9);
    }

    void olympiadLessonsMended()
    {
        Program p;
        p.write(QStringLiteral("zimu/3aoshulesson.txt"), QStringLiteral("a>甲<\r\nbroken\r\n<b>c\r\nd>乙<\r\n"));
        p.write(QStringLiteral("zimu/4aoshulesson.txt"), lines(120, QStringLiteral("第%1讲>课<")));
        // 5aoshulesson.txt is missing.
        p.write(QStringLiteral("zimu/6aoshulesson.txt"), QStringLiteral("k>单<"));
        p.tab(QStringLiteral("学习奥数"));
        QCOMPARE(p.children(QStringLiteral("q8678903")), (QStringList{"q867890300 甲 #867890300", "q867890303 乙 #867890303"}));
        const QStringList fourth = p.children(QStringLiteral("q8678904"));
        QCOMPARE(fourth.size(), 100);
        QCOMPARE(fourth.first(), QStringLiteral("q867890400 课 #867890400"));
        QCOMPARE(fourth.last(), QStringLiteral("q867890499 课 #867890499"));
        QVERIFY(p.children(QStringLiteral("q8678905")).isEmpty());
        QCOMPARE(p.children(QStringLiteral("q8678906")), (QStringList{"q867890600 单 #867890600"}));
        // After the build, lessonLines holds only the lines of 6aoshulesson.txt, not those of the
        // earlier grades.
        QCOMPARE(p.f.texts.lessonLines, (QStringList{"k>单<"}));
        QCOMPARE(p.children(QStringLiteral("q66788")).size(), 196); // the rest of the tab is built
    }

    void questionBankMended()
    {
        Program p;
        p.tab(QStringLiteral("奥数试卷")); // no tk.txt: the root alone
        QVERIFY(p.children(QStringLiteral("q86389")).isEmpty());
        // 28 is the count of the tab's fixed rows, with no question bank under q86389.
        QCOMPARE(p.f.tree.count(), 28);

        p.write(QStringLiteral("zimu/tk.txt"),
                QStringLiteral("练习>无题头<\r\n专题>计算、<\r\n练习>甲<\r\nbad\r\n专题>二、数论<\r\n练习>乙<\r\n"));
        p.tab(QStringLiteral("奥数试卷"));
        QCOMPARE(p.children(QStringLiteral("q86389")), (QStringList{"q86389001 计算、 #86389001", "q86389004 二、数论 #86389004"}));
        QCOMPARE(p.children(QStringLiteral("q86389001")), (QStringList{"q86389002 甲 #86389002"}));
        QCOMPARE(p.children(QStringLiteral("q86389004")), (QStringList{"q86389005 乙 #86389005"}));
        const TreeNode* heading = p.f.tree.item(QStringLiteral("q86389001"));
        // Headings use image 4 in both states and are not expanded.
        QCOMPARE(heading->image, 4);
        QCOMPARE(heading->selectedImage, 4);
        QVERIFY(!heading->expanded);

        p.write(QStringLiteral("zimu/tk.txt"), QStringLiteral("专题>一、题<\r\n") + lines(1004, QStringLiteral("练习>%1<")));
        p.tab(QStringLiteral("奥数试卷"));
        const QStringList sets = p.children(QStringLiteral("q86389000"));
        // Only lines up to 999 fit the three-digit key, so the sets stop at q86389999, which shows
        // 999.
        QCOMPARE(sets.size(), 999);
        QCOMPARE(sets.last(), QStringLiteral("q86389999 999 #86389999"));
    }
};

QTEST_GUILESS_MAIN(CatalogueListsTest)
#include "catalogue_lists_test.moc"
