/*
 * Scenario tests for marking history. They cover naming a record file from a date, parent and node
 * names, a score and two numbers, and saving the marked page as a GBK record when an exercise is
 * handed in. They also cover building the list from the history folder's .htm files and opening or
 * deleting records from that list. Each test uses a marking_test::Session, which owns a temporary
 * folder, the document shown in the pane and the app state. Records come from handIn or are
 * written straight in through writeRecord. List actions run through onToolbarButton("w14") and
 * then press links found by their text, and the checks read the shown body.
 */
#include "base/text_file.h"
#include "fixtures/marking/marking_support.h"
#include "marking/awards.h"
#include "marking/history_list.h"
#include "marking/history_record.h"

#include <QtTest>

using marking_test::Session;

namespace {
// Writes text as GBK under the session folder's history subfolder, creating any missing folders
// first so that names with a sub path, such as sub/outside.htm, can be written; QVERIFY records a
// failure if the write does not succeed.
void writeRecord(Session& s, const QString& name, const QString& text = QStringLiteral("记录"))
{
    const QString path = s.dir.filePath(QStringLiteral("history/") + name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QVERIFY(textfile::writeGbk(path, text));
}
// Markup of the shown body, used for exact comparisons of what the pane holds.
QString body(const Session& s) { return s.doc()->body()->innerHTML(); }
// The first link whose text is text.
dom::Node* link(const Session& s, const QString& text, int k = 1)
{
    // seen counts matching links in depth-first preorder, so k selects the k-th match rather than
    // only the first.
    int seen = 0;
    std::function<dom::Node*(dom::Node*)> find = [&](dom::Node* n) -> dom::Node* {
        // Because of && short-circuiting, ++seen runs only for a elements whose text matches, so
        // other nodes never advance the count.
        if (n->isElement() && n->localName() == QLatin1String("a") && n->innerText() == text && ++seen == k) return n;
        for (const dom::NodePtr& c : n->children())
            if (dom::Node* f = find(c.get())) return f;
        return nullptr;
    };
    // Returns nullptr when fewer than k links match, which the tests use directly as a false
    // check.
    return find(s.doc()->body());
}
} // namespace

// Each private slot is one test; a slot ending in _data feeds rows to the slot of the same name
// without the suffix.
class MarkingHistoryTest : public QObject {
    Q_OBJECT
private slots:
    void recordName_data()
    {
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QString>("node");
        QTest::addColumn<int>("score");
        QTest::addColumn<QString>("name");
        // The two trailing ints, 41 and 27, appear joined as 4127 before .htm, and the score sits
        // between double underscores.
        QTest::newRow("example") << "加法" << "10以内加法" << 100 << QStringLiteral("5月3日__加法__10以内加法__100__4127.htm");
        QTest::newRow("blanks kept") << "a b" << "c  d" << 0 << QStringLiteral("5月3日__a b__c  d__0__4127.htm");
        // The characters reserved in Windows file names become their full-width forms, while
        // spaces pass through unchanged, as the row above shows.
        QTest::newRow("separators") << "1/2" << "a\\b:c*?\"<>|" << 5
                                    << QStringLiteral("5月3日__1／2__a＼b：c＊？＂＜＞｜__5__4127.htm");
        // An empty parent still leaves both separators around it, giving four underscores in a
        // row.
        QTest::newRow("no parent") << "" << "根" << 0 << QStringLiteral("5月3日____根__0__4127.htm");
    }
    void recordName()
    {
        QFETCH(QString, parent);
        QFETCH(QString, node);
        QFETCH(int, score);
        QFETCH(QString, name);
        QCOMPARE(marking::HistoryRecordName(QDate(2026, 5, 3), parent, node, score, 41, 27), name);
    }
    void recordHoldsTheMarkedPageWithTypedAnswersWithoutItsButton()
    {
        Session s;
        QDir(s.dir.filePath(QStringLiteral("history"))).removeRecursively(); // created when missing
        s.show(QStringLiteral("q11"), marking_test::plainPage({QStringLiteral("7"), QStringLiteral("8")}), 2);
        s.type(QStringLiteral("answer1"), QStringLiteral("7"));
        s.type(QStringLiteral("answer2"), QStringLiteral("6"));
        // Twelve stopwatch ticks give the 12-second time checked at the end of the record.
        for (int t = 0; t < 12; ++t) s.state->stopwatch.fire();
        s.handIn();
        const QStringList files = s.history();
        QCOMPARE(files.size(), 1);
        // One of the two answers is right, so the score is 50; the trailing digits vary, so only
        // their count of 2 to 6 is matched.
        QVERIFY(QRegularExpression(QStringLiteral("^5月3日__加法__10以内加法__50__\\d{2,6}\\.htm$")).match(files.first()).hasMatch());
        const QString text = textfile::readGbk(s.dir.filePath(QStringLiteral("history/") + files.first())).value();
        const QString head = QStringLiteral("点击【成绩】按钮返回列表<br>题目最后完成时间：2026/5/3  14:05:09<br><br><font size=\"3\">");
        QVERIFY(text.startsWith(head));
        QVERIFY(text.endsWith(QStringLiteral("<br>你的得分是50分，用时12秒！<br><br></font>\r\n")));
        // The typed value is saved as a value attribute, and a right answer is followed by (√); a
        // wrong one gets a mark naming the correct answer.
        QVERIFY(text.contains(QStringLiteral("name=\"answer1\" type=\"text\" size=\"7\" tag=\"7\" value=\"7\">(√)")));
        QVERIFY(text.contains(QStringLiteral("value=\"6\">(×，正确答案：8)")));
        // The finish button and data-tvid attributes are removed from the saved copy, yet the pane
        // keeps them.
        QVERIFY(!text.contains(QStringLiteral("finish")));
        QVERIFY(!text.contains(QStringLiteral("data-tvid")));
        // The page in the pane keeps its button.
        QVERIFY(s.el(QStringLiteral("finish")));
    }
    // A record keeps a list's pick as "selected" on its option (a browser ignores a list's
    // "value"); one saved with the list's "value" reopens with that pick written to the view.
    void picksAreKeptAsTheViewShowsThem()
    {
        Session s;
        // A list whose expected answer is <, with an empty option followed by > and <.
        const QString list = QStringLiteral("<select name=answer1 tag=\"<\"><option value=\"\"></option><option value=\">\">&gt;</option>"
                                            "<option value=\"<\">&lt;</option></select>");
        s.show(QStringLiteral("q11"), list + page::kFinishSubmit, 1);
        s.type(QStringLiteral("answer1"), QStringLiteral("<"));
        s.handIn();
        const QString text = textfile::readGbk(s.dir.filePath(QStringLiteral("history/") + s.history().first())).value();
        // The pick is saved as selected on the matching option, and the select itself gets no
        // value attribute.
        QVERIFY2(text.contains(QStringLiteral("<option value=\"<\" selected=\"\">")), qPrintable(text));
        QVERIFY(!text.contains(QStringLiteral("tag=\"<\" value=")));

        // Writes a record in the other style, with value=">" on the select itself, which must
        // become the shown pick when reopened.
        writeRecord(s, QStringLiteral("5月1日__比较__大小__0__7.htm"), QStringLiteral("点击【成绩】按钮返回列表<br>") + QString(list).replace(
            QStringLiteral("tag=\"<\">"), QStringLiteral("tag=\"<\" value=\">\">")));
        s.state->onToolbarButton(QStringLiteral("w14"));
        s.press(link(s, QStringLiteral("5月1日__比较__大小__0分")));
        dom::Node* reopened = s.el(QStringLiteral("answer1"));
        QCOMPARE(reopened->value(), QStringLiteral(">"));
        QVERIFY(!reopened->hasAttribute(QStringLiteral("value")));
        // Child index 1 is the > option, because index 0 is the empty option.
        QVERIFY(reopened->children()[1]->optionSelected());
        // A reopened record is not an open exercise; record() names the file it came from.
        QVERIFY(!s.state->exercise().open());
        QCOMPARE(s.state->exercise().record(), QStringLiteral("5月1日__比较__大小__0__7.htm"));
    }
    void aTakenNameIsNeverReplaced()
    {
        Session s;
        s.show(QStringLiteral("q11"), marking_test::plainPage({QStringLiteral("1")}));
        // Seeding the same value before both writes makes their random part equal, so the second
        // write has to pick a different name instead of overwriting the first.
        s.state->rnd.seed(9);
        const QString first = marking::WriteHistoryRecord(*s.state, QStringLiteral("加法"), QStringLiteral("10以内加法"), 0);
        s.state->rnd.seed(9); // the same digits again
        const QString second = marking::WriteHistoryRecord(*s.state, QStringLiteral("加法"), QStringLiteral("10以内加法"), 0);
        QVERIFY(!first.isEmpty());
        QVERIFY(!second.isEmpty());
        QVERIFY(first != second);
        QCOMPARE(s.history().size(), 2);
    }
    void typedTextOutsideTheCodePageIsKept()
    {
        Session s;
        s.show(QStringLiteral("q11"), marking_test::plainPage({QStringLiteral("1")}));
        // The emoji has no GBK encoding, so the record stores it as the decimal character
        // reference seen below.
        s.type(QStringLiteral("answer1"), QStringLiteral("😀1"));
        s.handIn();
        QCOMPARE(s.history().size(), 1);
        const QString text = textfile::readGbk(s.dir.filePath(QStringLiteral("history/") + s.history().first())).value();
        QVERIFY(text.contains(QStringLiteral("value=\"&#128512;1\"")));
    }
    void listInNameOrderSkippingOtherFiles()
    {
        Session s;
        // Non-record files are mixed in: 说明.htm is still listed, but notes.txt is not, because
        // only *.htm matches.
        writeRecord(s, QStringLiteral("2月3日__减法__10以内减法__90__34.htm"));
        writeRecord(s, QStringLiteral("10月1日__加法__10以内加法__100__12.htm"));
        writeRecord(s, QStringLiteral("说明.htm"));
        writeRecord(s, QStringLiteral("notes.txt"));
        writeRecord(s, QStringLiteral("5月1日__a b__x&y__0__7.htm"));
        // Order is by name as strings, so 10月 sorts before 2月. Each entry has a label link and a
        // 删除 link to the same file, and names with a space or & get a quoted href with & escaped.
        QCOMPARE(BuildHistoryList(*s.state),
                 QStringLiteral("<br><b>下面是学生做题的记录，点击链接可以看到具体错误情况！<br><br></b>"
                                "<a href=10月1日__加法__10以内加法__100__12.htm>10月1日__加法__10以内加法__100分</a>&nbsp;&nbsp;&nbsp;"
                                "<a href=10月1日__加法__10以内加法__100__12.htm>删除</a> <br>"
                                "<a href=2月3日__减法__10以内减法__90__34.htm>2月3日__减法__10以内减法__90分</a>&nbsp;&nbsp;&nbsp;"
                                "<a href=2月3日__减法__10以内减法__90__34.htm>删除</a> <br>"
                                "<a href=\"5月1日__a b__x&amp;y__0__7.htm\">5月1日__a b__x&amp;y__0分</a>&nbsp;&nbsp;&nbsp;"
                                "<a href=\"5月1日__a b__x&amp;y__0__7.htm\">删除</a> <br>"
                                "<a href=说明.htm>说明</a>&nbsp;&nbsp;&nbsp;<a href=说明.htm>删除</a> <br>"));
        // The listing's folder and pattern are kept in fileList.
        QCOMPARE(s.state->fileList.pattern, QStringLiteral("*.htm"));
        QVERIFY(s.state->fileList.path.endsWith(QStringLiteral("history")));
    }
    void labelOfARecord_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("label");
        QTest::newRow("record") << "3月1日__加法__10以内加法__100__12.htm" << "3月1日__加法__10以内加法__100分";
        QTest::newRow("no score") << "说明.htm" << "说明";
        // Every lower-case .htm is removed wherever it occurs; when a __ remains, the part after
        // the last one is dropped and 分 is appended, so x.htm__y__1.htm becomes x__y分.
        QTest::newRow("suffix twice") << "a.htm.htm" << "a";
        QTest::newRow("suffix inside") << "x.htm__y__1.htm" << "x__y分";
        // An upper-case .HTM is left in place and no 分 is added.
        QTest::newRow("other case") << "UPPER.HTM" << "UPPER.HTM";
        // A name that is only the suffix gives an empty label.
        QTest::newRow("suffix alone") << ".htm" << "";
        QTest::newRow("short") << "abc" << "abc";
    }
    void labelOfARecord()
    {
        QFETCH(QString, file);
        QFETCH(QString, label);
        QCOMPARE(marking::HistoryLabel(file), label);
    }
    // The list is built as nodes; it must be what its markup parses to, whatever the names.
    void listNodesAreWhatItsMarkupParsesTo()
    {
        Session s;
        // The names hold markup characters, quotes, control whitespace, entity-like text, a
        // non-breaking space, an emoji and an upper-case suffix.
        const QStringList names = {
            QStringLiteral("3月1日__加法__10以内加法__100__1.htm"), QStringLiteral("a b__c&d__e<f>__0__2.htm"),
            QStringLiteral("引号\"和'__x=y`z__1__3.htm"), QStringLiteral("tab\there__4.htm"), QStringLiteral("cr\rlf\r\nlf\n__5.htm"),
            QStringLiteral("&amp;&nbsp;__6.htm"), QStringLiteral("nbsp\u00a0here.htm"), QStringLiteral("😀__7.htm"),
            QStringLiteral("没有分数.htm"), QStringLiteral("UPPER.HTM")};
        for (const QString& name : names) writeRecord(s, name);
        s.state->onToolbarButton(QStringLiteral("w14"));
        // Parsing the list's markup gives the reference tree; the nodes that w14 shows must
        // serialise to exactly the same markup.
        const auto parsed = dom::Document::parse(QStringLiteral("<html><body>") + BuildHistoryList(*s.state) + QStringLiteral("</body></html>"));
        QCOMPARE(body(s), parsed->body()->innerHTML());
        // Every file yields exactly one 删除 link, whatever its name.
        QCOMPARE(body(s).count(QStringLiteral(">删除</a>")), names.size());
    }
    void aLongListShowsEveryRecord()
    {
        Session s;
        // Four thousand records check that the shown list is not cut short.
        const int records = 4000;
        for (int i = 0; i < records; ++i)
            writeRecord(s, QStringLiteral("1月1日__加法__10以内加法__100__%1.htm").arg(i));
        s.state->onToolbarButton(QStringLiteral("w14"));
        QCOMPARE(body(s).count(QStringLiteral(">删除</a>")), records);
    }
    void emptyFolderGivesTheHeaderAlone()
    {
        Session s;
        // With no history folder at all, the list is the header alone and still counts as shown.
        QDir(s.dir.filePath(QStringLiteral("history"))).removeRecursively();
        s.state->onToolbarButton(QStringLiteral("w14"));
        QCOMPARE(body(s), QStringLiteral("<br><b>下面是学生做题的记录，点击链接可以看到具体错误情况！<br><br></b>"));
        QVERIFY(s.state->session.historyListShown);
    }
    void openARecordFromTheList()
    {
        Session s;
        // The record holds a relative link, and the shown body quotes its href when serialised.
        writeRecord(s, QStringLiteral("5月1日__a b__x&y__0__7.htm"), QStringLiteral("点击【成绩】按钮返回列表<br>第1题：<a href=x.htm>链接</a>"));
        s.state->onToolbarButton(QStringLiteral("w14"));
        s.press(link(s, QStringLiteral("5月1日__a b__x&y__0分")));
        QCOMPARE(body(s), QStringLiteral("点击【成绩】按钮返回列表<br>第1题：<a href=\"x.htm\">链接</a>"));
        QVERIFY(!s.state->session.historyListShown);
        // Links inside a shown record do nothing.
        s.press(link(s, QStringLiteral("链接")));
        QCOMPARE(body(s), QStringLiteral("点击【成绩】按钮返回列表<br>第1题：<a href=\"x.htm\">链接</a>"));
        // Going back shows the list again, and from the list there is nothing to go back to.
        QVERIFY(s.state->canGoBackToRecordList());
        // Going back rebuilds the list, after which there is no further record to return from.
        s.state->goBackToRecordList();
        QVERIFY(link(s, QStringLiteral("5月1日__a b__x&y__0分")));
        QVERIFY(s.state->session.historyListShown);
        QVERIFY(!s.state->canGoBackToRecordList());
    }
    // A record that cannot be read (here: larger than any record): the page says which file it is.
    void openARecordThatCannotBeRead()
    {
        Session s;
        // One character over textfile::kDataCap makes the read fail, and the page then names the
        // relative path with a backslash separator.
        writeRecord(s, QStringLiteral("5月1日__加法__10以内加法__0__7.htm"), QString(textfile::kDataCap + 1, QLatin1Char('a')));
        s.state->onToolbarButton(QStringLiteral("w14"));
        s.press(link(s, QStringLiteral("5月1日__加法__10以内加法__0分")));
        QCOMPARE(body(s), QStringLiteral("找不到文件：history\\5月1日__加法__10以内加法__0__7.htm<br><br>"));
    }
    void deleteARecordAndRebuildUnderTheMedals()
    {
        Session s;
        writeRecord(s, QStringLiteral("1月1日__加法__10以内加法__100__11.htm"));
        writeRecord(s, QStringLiteral("1月2日__加法__10以内加法__0__22.htm"));
        s.state->onToolbarButton(QStringLiteral("w14"));
        // k = 2 takes the second 删除 link, which belongs to the 1月2日 record because the list is in
        // name order.
        s.press(link(s, QStringLiteral("删除"), 2));
        QCOMPARE(s.history(), QStringList{QStringLiteral("1月1日__加法__10以内加法__100__11.htm")});
        QVERIFY(s.state->session.historyListShown);
        // After a delete the list is rebuilt under the medal sentence; with no awards there is no
        // table.
        QCOMPARE(s.doc()->body()->innerText().left(24), QStringLiteral("每当你得到一个100分的时候，就会得到一块奖牌。"));
        QVERIFY(!body(s).contains(QStringLiteral("<table>")));
        // With a medal the table stands between the sentence and the list.
        s.state->session.awardCount = 1;
        // Medal entries are read from setting jb under keys such as 第1个, and the table prints the
        // saved text beside the image.
        s.state->settings->saveSetting(QStringLiteral("jb"), QStringLiteral("第1个"), QStringLiteral("加法/10以内加法-->用时5秒！-->2026/1/1"));
        s.press(link(s, QStringLiteral("删除")));
        QVERIFY(s.history().isEmpty());
        QCOMPARE(marking::AwardTable(*s.state),
                 QStringLiteral("你现在已经得到了1块奖牌<br><table><tr><td valign=center>第1块： </td><td valign=center><img src=zimu\\jb.gif></td>"
                                "<td valign=center> 加法/10以内加法-->用时5秒！-->2026/1/1</td></tr></table>"));
        QVERIFY(body(s).contains(QStringLiteral("<table>")));
        // Deleting records leaves the award count unchanged.
        QCOMPARE(s.state->session.awardCount, 1L);
    }
    void linksOutsideTheFolderDeleteNothing_data()
    {
        QTest::addColumn<QString>("href");
        QTest::newRow("parent folder") << "../outside.htm";
        QTest::newRow("sub folder") << "sub/outside.htm";
        QTest::newRow("absolute") << "ABS/outside.htm";
        QTest::newRow("not listed") << "missing.htm";
    }
    void linksOutsideTheFolderDeleteNothing()
    {
        QFETCH(QString, href);
        Session s;
        // ABS becomes the session folder's path, making an absolute href.
        href.replace(QStringLiteral("ABS"), s.dir.path());
        // Files named outside.htm sit above history, inside a history subfolder and directly in
        // history; only the last one appears in s.history().
        QVERIFY(textfile::writeGbk(s.dir.filePath(QStringLiteral("outside.htm")), QStringLiteral("x")));
        writeRecord(s, QStringLiteral("sub/outside.htm"));
        writeRecord(s, QStringLiteral("outside.htm"));
        s.state->onToolbarButton(QStringLiteral("w14"));
        // Hand-made links replace the list, so the href comes from the data row rather than from a
        // listed file.
        const QString links = QStringLiteral("<a href='") + href + QStringLiteral("'>删除</a> <a href='") + href + QStringLiteral("'>打开</a>");
        s.doc()->body()->setInnerHTML(links);
        s.press(link(s, QStringLiteral("删除")));
        QVERIFY(QFileInfo::exists(s.dir.filePath(QStringLiteral("outside.htm"))));
        QVERIFY(QFileInfo::exists(s.dir.filePath(QStringLiteral("history/sub/outside.htm"))));
        // Every outside.htm survives, including the one directly in history, because none of these
        // hrefs names it as a listed record.
        QCOMPARE(s.history(), QStringList{QStringLiteral("outside.htm")});
        s.doc()->body()->setInnerHTML(links);
        // Opening such a link leaves the page as it was, and the list still counts as shown.
        s.press(link(s, QStringLiteral("打开")));
        QCOMPARE(s.doc()->body()->innerText(), QStringLiteral("删除 打开"));
        QVERIFY(s.state->session.historyListShown);
    }
    void oddNodeNamesSurviveTheRoad()
    {
        Session s;
        // Adds a parent and a child whose names contain characters that need escaping in markup
        // and in file names.
        s.state->tree.add(QString(), QStringLiteral("q9"), QStringLiteral("x&y <1>"), 4, 4);
        s.state->tree.add(QStringLiteral("q9"), QStringLiteral("q91"), QStringLiteral("a b/c"), 1, 2).tag = QStringLiteral("*91");
        s.show(QStringLiteral("q91"), marking_test::plainPage({QStringLiteral("1")}));
        s.handIn();
        QCOMPARE(s.history().size(), 1);
        // < and > and / become full-width in the file name, while & and the space stay as typed.
        QVERIFY(s.history().first().startsWith(QStringLiteral("5月3日__x&y ＜1＞__a b／c__0__")));
        s.state->onToolbarButton(QStringLiteral("w14"));
        // The label keeps & as typed, so the link is found by its plain text.
        s.press(link(s, QStringLiteral("5月3日__x&y ＜1＞__a b／c__0分")));
        QVERIFY(s.doc()->body()->innerText().startsWith(QStringLiteral("点击【成绩】按钮返回列表")));
        // Pressing w14 again leaves the shown record for the list before deleting.
        s.state->onToolbarButton(QStringLiteral("w14"));
        s.press(link(s, QStringLiteral("删除")));
        QVERIFY(s.history().isEmpty());
    }
};

// Runs the tests with a non-GUI application object; the moc include supplies the Q_OBJECT code for
// a class defined in a .cpp file.
QTEST_GUILESS_MAIN(MarkingHistoryTest)
#include "marking_history_test.moc"
