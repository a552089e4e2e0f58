// The printed worksheet made from a page: heading, name and date line, a box per answer
// field, no buttons, tags or scripts, typed answers only once handed in, and each
// problem in a block of its own.
#include "dom/node.h"
#include "printing/two_columns.h"
#include "printing/worksheet.h"

#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Four problems with their answers as tags, a hidden answer, a radio, a script and the
// button; answer1 typed, the first problem marked.
std::unique_ptr<dom::Document> markedPage()
{
    auto doc = dom::Document::parse(
        u"<html><body><font size=3>提示：按tab键光标移动到下一个文本框。<br><br>"
        u"第1题：2+5= <input class=text name=answer1 type=text size=7 tag=7 onkeydown='go()'><br><br>"
        u"第2题：3+4= <input class=text name=answer2 type=text size=7 tag=7><input type=hidden name=key2 value=7><br><br>"
        u"第3题：哪个大？<input type=radio name=R1 value=a tag=good>甲 <input type=radio name=R2 value=b>乙<br><br>"
        u"第4题：0是偶数。<select name=answer4 tag=√><option value=''></option><option value=√>对</option></select>"
        u"<span tag=√></span><br><br>"
        u"&nbsp;&nbsp; <input class=button name=finish type=button size=7 value=提交答案 tag=十><script>var answers=[7,7];</script>"
        u"<br><br></font></body></html>"_s);
    doc->first(u"answer1"_s)->setValueFromView(u"68"_s);
    doc->first(u"R1"_s)->setCheckedFromView(true);
    doc->first(u"answer4"_s)->setValueFromView(u"√"_s);
    doc->first(u"answer1"_s)->insertAdjacentText(u"AfterEnd"_s, u"(×，正确答案：7)"_s);
    return doc;
}

} // namespace

class WorksheetTest : public QObject {
    Q_OBJECT

private slots:
    void paperShowsWhatTheChildNeeds_data()
    {
        QTest::addColumn<bool>("handedIn");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");

        const QStringList always{u"<h1>10以内加法</h1>"_s, u"加法"_s, u"姓名："_s, u"日期："_s, u"第1题：2+5="_s, u"第3题：哪个大？"_s};
        const QStringList never{u"tag="_s, u"<input"_s, u"<select"_s, u"提交答案"_s, u"<script"_s, u"answers="_s, u"onkeydown"_s, u"value="_s, u"tab键"_s};
        QTest::newRow("open page") << false << always << never + QStringList{u">68<"_s, u"●"_s, u">√<"_s};
        QTest::newRow("handed in") << true << always + QStringList{u">68<"_s, u"(×，正确答案：7)"_s, u"●甲"_s, u"○乙"_s, u">√<"_s} << never;
    }

    void paperShowsWhatTheChildNeeds()
    {
        QFETCH(bool, handedIn);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        auto doc = markedPage();
        const QString html = printing::WorksheetHtml(doc->body(), {u"10以内加法"_s, u"加法"_s}, handedIn);
        for (const QString& s : present) QVERIFY2(html.contains(s), qPrintable(s + u" missing in "_s + html));
        for (const QString& s : absent) QVERIFY2(!html.contains(s), qPrintable(s + u" printed in "_s + html));
        // A box for each text field and list, none for the hidden field.
        QCOMPARE(html.count(u"class=box"_s), 3);
    }

    // Each problem whole in one block (so a page break never cuts it); the hint stays outside.
    void problemsStandInBlocks()
    {
        auto doc = markedPage();
        const QString html = printing::WorksheetHtml(doc->body(), {}, false);
        static const QRegularExpression block(u"<div class=problem>(.*?)</div>"_s);
        QStringList blocks;
        for (auto it = block.globalMatch(html); it.hasNext();) blocks.append(it.next().captured(1));
        QCOMPARE(blocks.size(), 4);
        for (int i = 0; i < 4; ++i) {
            QVERIFY2(blocks[i].startsWith(u"第%1题"_s.arg(i + 1)), qPrintable(blocks[i]));
            QVERIFY(!blocks[i].contains(u"第%1题"_s.arg(i + 2)));
        }
        QVERIFY(!blocks.join(QString()).contains(u"提示"_s));
    }

    // Problems keep the space the page leaves between them, in one column or two; only
    // what trails the last problem (a blank page of line breaks) is left out.
    void spacingKept_data()
    {
        QTest::addColumn<bool>("twoColumns");
        QTest::newRow("one column") << false;
        QTest::newRow("two columns") << true;
    }

    void spacingKept()
    {
        QFETCH(bool, twoColumns);
        auto doc = markedPage();
        if (twoColumns) QVERIFY(printing::SetTwoColumns(doc->body(), true));
        const QString html = printing::WorksheetHtml(doc->body(), {}, false);
        for (int k = 1; k < 4; ++k) {
            const qsizetype from = html.indexOf(u"第%1题"_s.arg(k));
            const QString problem = html.mid(from, html.indexOf(u"第%1题"_s.arg(k + 1)) - from);
            QVERIFY2(problem.contains(u"<br><br>"_s), qPrintable(problem));
        }
        static const QRegularExpression trailing(u"(<br>|</div>|</font>|\\s)*</body></html>$"_s);
        const QString end = trailing.match(html).captured(0);
        QVERIFY2(!end.contains(u"<br>"_s), qPrintable(html.right(120)));
    }
};

QTEST_APPLESS_MAIN(WorksheetTest)
#include "worksheet_test.moc"
