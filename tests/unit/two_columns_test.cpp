// 两列 on the page mirror: which pages count as a list of problems, each problem kept
// whole in the columns, and one column again restoring the page as it was.
#include "dom/node.h"
#include "printing/two_columns.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The finish button that ends every list page; the arrangement must leave it outside the column
// container.
const QString kFinish = u"&nbsp;&nbsp; <input class=button name=finish type=button size=7 value=提交答案 tag=十><br><br>"_s;

// An answer field named answer<i>, so a test can reach it with first().
QString field(int i) { return u" <input class=text name=answer%1 type=text size=7 tag=%2>"_s.arg(i).arg(i * 3); }

// A hint line, then n one-line problems numbered from 1, each ended by two breaks, then the finish
// button.
QString flatPage(int n)
{
    QString html = u"提示：按tab键光标移动到下一个文本框。<br><br>"_s;
    for (int i = 1; i <= n; ++i) html += u"第%1题：%1+%1="_s.arg(i) + field(i) + u"<br><br>"_s;
    return html + kFinish;
}

// Problems of several lines each, as the vertical sums are written.
QString verticalPage(int n)
{
    QString html;
    // Each problem holds several breaks before its field, and the test needs each problem kept
    // whole in one block.
    for (int i = 1; i <= n; ++i) html += u"第%1题：<br>&nbsp;1%1<br>&nbsp;+2%1<br>---------<br>"_s.arg(i) + field(i) + u"<br><br>"_s;
    return html + kFinish;
}

std::unique_ptr<dom::Document> page(const QString& bodyHtml)
{
    // The body wraps everything in a font element, so the problems are not direct children of
    // body.
    return dom::Document::parse(u"<html><body><font size=3>"_s + bodyHtml + u"</font></body></html>"_s);
}

void collect(dom::Node* n, const QString& cls, std::vector<dom::Node*>& out)
{
    // A pre-order walk, so out is in document order; the block checks below rely on that order.
    if (n->isElement() && n->attribute(u"class"_s) == cls) out.push_back(n);
    for (const auto& c : n->children()) collect(c.get(), cls, out);
}

std::vector<dom::Node*> withClass(dom::Node* n, const QString& cls)
{
    std::vector<dom::Node*> out;
    collect(n, cls, out);
    return out;
}

} // namespace

class TwoColumnsTest : public QObject {
    Q_OBJECT

private slots:
    void arrangesOnlyListsOfProblems_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<int>("problems"); // 0: not a list, left alone

        QTest::newRow("flat list") << flatPage(10) << 10;
        QTest::newRow("problems of several lines") << verticalPage(6) << 6;
        QTest::newRow("a problem per paragraph")
            << u"<p>第1题：1+1=%1</p><p>第2题：2+2=%2</p><p>第3题：3+3=%3</p>"_s.arg(field(1), field(2), field(3)) + kFinish << 3;
        QTest::newRow("marked list, score after the button")
            << flatPage(3) + u"<p>你的得分是100分，用时3秒！</p>"_s << 3;
        // Each remaining row must be left untouched: prose, a single problem, numbering that
        // starts at 2, problems split over table cells, two problems sharing one paragraph, and
        // problem numbers quoted in a story.
        QTest::newRow("a lesson") << u"<p>分数的意义</p><p>把一个整体平均分成若干份……</p>"_s << 0;
        QTest::newRow("one problem") << flatPage(1) << 0;
        QTest::newRow("numbering from 2") << u"第2题：1+1=%1<br>第3题：2+2=%2<br>"_s.arg(field(1), field(2)) << 0;
        QTest::newRow("rows of a table")
            << u"<table><tr><td>第1题：</td><td>%1</td></tr><tr><td>第2题：</td><td>%2</td></tr></table>"_s.arg(field(1), field(2)) << 0;
        QTest::newRow("two problems in one paragraph")
            << u"<p>第1题：1+1=%1<br>第2题：2+2=%2</p><p>第3题：3+3=%3</p>"_s.arg(field(1), field(2), field(3)) << 0;
        QTest::newRow("a story quoting two problems")
            << u"<p>一次测验只有两道题。第1题做对的有38人，第2题做对的有33人。</p>"_s << 0;
    }

    void arrangesOnlyListsOfProblems()
    {
        QFETCH(QString, body);
        QFETCH(int, problems);
        auto doc = page(body);
        dom::Node* b = doc->body();
        // Turning the columns off must give back exactly this markup.
        const QString before = b->innerHTML();

        QCOMPARE(printing::SetTwoColumns(b, true), problems > 0);
        const std::vector<dom::Node*> columns = withClass(b, u"two-columns"_s);
        const std::vector<dom::Node*> blocks = withClass(b, u"problem"_s);
        if (problems == 0) {
            QCOMPARE(b->innerHTML(), before);
            // Turning off a page that was never arranged reports false.
            QCOMPARE(printing::SetTwoColumns(b, false), false);
            return;
        }
        QCOMPARE(columns.size(), size_t(1));
        QCOMPARE(int(blocks.size()), problems);
        // Each block holds its own problem whole, in the page's order; the button stays out.
        for (int i = 0; i < problems; ++i) {
            // Block i must start with problem i + 1's number and not contain the next one's, so no
            // problem is split or merged.
            const QString text = blocks[size_t(i)]->innerText();
            QVERIFY2(text.startsWith(u"第%1题"_s.arg(i + 1)), qPrintable(text));
            QVERIFY(!text.contains(u"第%1题"_s.arg(i + 2)));
        }
        // Walks from the finish button up to the root; the column container must not be among its
        // ancestors.
        for (const dom::Node* n = doc->first(u"finish"_s); n; n = n->parent()) QVERIFY(n != columns.front());
        // A second call on an arranged page still returns true and adds no second container.
        QVERIFY(printing::SetTwoColumns(b, true)); // already arranged: nothing more
        QCOMPARE(withClass(b, u"two-columns"_s).size(), size_t(1));

        QVERIFY(printing::SetTwoColumns(b, false));
        QCOMPARE(b->innerHTML(), before);
    }

    // What the child typed or ticked before switching stays, either way.
    void typedAnswersStay()
    {
        auto doc = page(flatPage(4) + u"<input type=radio name=R1>"_s);
        // Values are set as if typed in the view rather than as attributes, then checked after
        // arranging and after restoring.
        doc->first(u"answer2"_s)->setValueFromView(u"4"_s);
        doc->first(u"R1"_s)->setCheckedFromView(true);
        QVERIFY(printing::SetTwoColumns(doc->body(), true));
        QCOMPARE(doc->first(u"answer2"_s)->value(), u"4"_s);
        QVERIFY(doc->first(u"R1"_s)->checked());
        QVERIFY(printing::SetTwoColumns(doc->body(), false));
        QCOMPARE(doc->first(u"answer2"_s)->value(), u"4"_s);
        QVERIFY(doc->first(u"R1"_s)->checked());
        // An untouched field stays empty, so values did not move between fields.
        QCOMPARE(doc->first(u"answer1"_s)->value(), QString());
    }
};

QTEST_APPLESS_MAIN(TwoColumnsTest)
#include "two_columns_test.moc"
