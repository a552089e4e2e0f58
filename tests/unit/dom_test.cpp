/*
 * Tests dom::Document and dom::Node: parsing HTML into a tree, serialising it back, and finding
 * elements by id, name or stamped number. Each element gets an integer id, taken from a stamped id
 * attribute when the markup carries a valid unused one, and otherwise from a counter kept above
 * every id seen. Serialising with stampIds writes those ids into the markup, so a reparse restores
 * them. Writes on attached nodes are reported in order to the document's observer as DomOp
 * records, while nodes cut off by setInnerHTML stay alive and writable but leave the lookups and
 * report nothing. Further tests cover form values versus attributes, innerText, and input that is
 * malformed, random or deeply nested.
 */
#include "dom/node.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <functional>
#include <limits>

using namespace Qt::StringLiterals;
using dom::Document;
using dom::DomOp;
using dom::Node;
using dom::SerializeOptions;

namespace {

// A one-problem page as generated: single-quoted and unquoted values, an answer box whose tag
// holds the answer, and a submit button.
const QString kTypicalPage =
    u"<font size=3>第1题：1+2=<input class=text  style='height:21pt;font-size:12pt'  name=answer1 type=text size=7 tag=3>"
    u"<br><br>&nbsp; <input class=button name=finish type=button size=7 value=提交答案 tag=十><br><br></font>"_s;

// The kinds array is indexed by the enum value, so its order must follow DomOp::Kind. Name and
// text are added only when set, and SetChecked ends with on or off. For example, a SetAttribute on
// element 12 named tag with text 3 reads "SetAttribute 12 tag '3'".
QString describe(const DomOp& op)
{
    static const char* const kinds[] = {"SetInnerHTML", "InsertHTMLAfter", "InsertTextAfter", "SetValue",
                                        "SetChecked", "SetAttribute", "RemoveAttribute"};
    QString s = QString::fromLatin1(kinds[int(op.kind)]) + u' ' + QString::number(op.target);
    if (!op.name.isEmpty())
        s += u' ' + op.name;
    if (!op.text.isEmpty())
        s += u" '"_s + op.text + u'\'';
    if (op.kind == DomOp::Kind::SetChecked)
        s += op.flag ? u" on"_s : u" off"_s;
    return s;
}

// Walks depth-first, placing each element before its children and keeping children in order, and
// skips text and other non-element nodes. The recursion goes as deep as the tree.
std::vector<Node*> elementsInOrder(Node* root)
{
    std::vector<Node*> out;
    std::function<void(Node*)> walk = [&](Node* n) {
        if (n->isElement())
            out.push_back(n);
        for (const auto& c : n->children())
            walk(c.get());
    };
    walk(root);
    return out;
}

// A page of n problems like the generator writes, ids stamped as the view sends them back.
QString problemPage(int n)
{
    QString html = u"<html><head><title>练习</title></head><body><font size=3>"_s;
    // Problem i uses i*7%50 and i*3%40 as operands and i*10%90 as tag, with box answer{i} and span
    // mark{i}. For example, i = 2 gives "第2题：14+6=" with tag 20.
    for (int i = 1; i <= n; ++i)
        html += u"第%1题：%2+%3=<input class=text style='height:21pt;font-size:12pt' name=answer%1 type=text size=7 tag=%4>"
                u"<span id=mark%1></span><br><br>"_s.arg(i).arg(i * 7 % 50).arg(i * 3 % 40).arg(i * 10 % 90);
    html += u"&nbsp; <input class=button name=finish type=button size=7 value=提交答案 tag=十><br><br></font></body></html>"_s;
    return html;
}

} // namespace

// Each _data slot fills the rows that QTest feeds to the slot of the same name without the suffix.
class DomTest : public QObject {
    Q_OBJECT

private slots:
    void serialisesBodyContent_data();
    void serialisesBodyContent();
    void serialisesWholeDocument();
    void stampedIds_data();
    void stampedIds();
    void stampedSerialisationRoundTrips();
    void setInnerHTMLDetachesOldChildren();
    void writesOnDetachedNodesStayLocal();
    void insertsAfterEnd();
    void findsByNameOrId();
    void formProperties_data();
    void formProperties();
    void reportsWritesInOrder();
    void innerText_data();
    void innerText();
    void garbageNeverCrashes_data();
    void garbageNeverCrashes();
    void deepNestingIsFlattenedNotLost();
};

// Rows show the serialiser's rules. Values are re-quoted with double quotes; tag and attribute
// names are lower-cased but values keep their case. Void elements are written without end tag or
// slash, a stray </wbr> is dropped, script and style text is written raw, and a missing tbody and
// end tags are supplied.
void DomTest::serialisesBodyContent_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("expected");
    QTest::newRow("typical page") << kTypicalPage
        << u"<font size=\"3\">第1题：1+2=<input class=\"text\" style=\"height:21pt;font-size:12pt\" name=\"answer1\" "
           u"type=\"text\" size=\"7\" tag=\"3\"><br><br>&nbsp; <input class=\"button\" name=\"finish\" type=\"button\" "
           u"size=\"7\" value=\"提交答案\" tag=\"十\"><br><br></font>"_s;
    // In attribute values & and " are escaped and < > are left; in text < > & are escaped and " is
    // left. A no-break space comes out as &nbsp; in both.
    QTest::newRow("escaping") << u"<p title='a&amp;\"b&nbsp;<>'>x &lt; y &gt; z &amp; &nbsp;\"</p>"_s
                              << u"<p title=\"a&amp;&quot;b&nbsp;<>\">x &lt; y &gt; z &amp; &nbsp;\"</p>"_s;
    QTest::newRow("raw text") << u"x<script>if (a < b && c) f('&amp;');</script><style>p>i{}</style>"_s
                              << u"x<script>if (a < b && c) f('&amp;');</script><style>p>i{}</style>"_s;
    QTest::newRow("void and comment") << u"<BR/><hr><IMG SRC=x><wbr></wbr><!--c-->"_s
                                      << u"<br><hr><img src=\"x\"><wbr><!--c-->"_s;
    QTest::newRow("case") << u"<DIV ID=X Class=Y>t</DIV><MyTag A=1>x</MyTag>"_s
                          << u"<div id=\"X\" class=\"Y\">t</div><mytag a=\"1\">x</mytag>"_s;
    QTest::newRow("svg prefixes") << u"<svg xmlns:xlink=x><use xlink:href=#a xml:lang=zh></use></svg>"_s
                                  << u"<svg xmlns:xlink=\"x\"><use xlink:href=\"#a\" xml:lang=\"zh\"></use></svg>"_s;
    // The parser drops one newline right after <pre> or <textarea> and the serialiser writes one
    // back, so two newlines in give two newlines out.
    QTest::newRow("pre newline kept") << u"<pre>\n\nx</pre><textarea>\n\ny</textarea>"_s
                                      << u"<pre>\n\nx</pre><textarea>\n\ny</textarea>"_s;
    QTest::newRow("implied tbody") << u"<table><tr><td>1<td>2</table>"_s
                                   << u"<table><tbody><tr><td>1</td><td>2</td></tr></tbody></table>"_s;
}

void DomTest::serialisesBodyContent()
{
    QFETCH(QString, html);
    QFETCH(QString, expected);
    auto doc = Document::parse(html);
    QVERIFY(doc->body());
    // The body's markup is checked first; then reparsing the full serialisation must give the same
    // body.
    QCOMPARE(doc->body()->innerHTML(), expected);
    // What we write must read back to the same tree.
    QCOMPARE(Document::parse(doc->serialize())->body()->innerHTML(), expected);
}

void DomTest::serialisesWholeDocument()
{
    // The doctype is not written back, and html, head and body are supplied around the title and
    // text. localName is lower-case and tagName upper-case.
    auto doc = Document::parse(u"<!DOCTYPE html><title>t</title>x"_s);
    QCOMPARE(doc->serialize(), u"<html><head><title>t</title></head><body>x</body></html>"_s);
    QCOMPARE(doc->documentElement()->localName(), u"html"_s);
    QCOMPARE(doc->body()->tagName(), u"BODY"_s);
}

void DomTest::stampedIds_data()
{
    // html, head and body take 1, 2 and 3 when nothing is stamped on them.
    QTest::addColumn<QString>("html");
    QTest::addColumn<QList<int>>("ids"); // of body's element children
    // b keeps its stamp 50 and i gets 51, so the counter continues from the largest id seen rather
    // than filling gaps.
    QTest::newRow("stamped then fresh") << u"<b data-tvid=\"50\"></b><i></i>"_s << QList<int>{50, 51};
    // The second 7 is already taken, so i gets a fresh 8.
    QTest::newRow("duplicate gets fresh") << u"<b data-tvid=7></b><i data-tvid=7></i>"_s << QList<int>{7, 8};
    // A non-number, a negative value and a number beyond the int range are ignored, so the three
    // children count on from 3 to 4, 5 and 6.
    QTest::newRow("invalid ignored") << u"<b data-tvid=x></b><i DATA-TVID=-3></i><u data-tvid=99999999999></u>"_s
                                     << QList<int>{4, 5, 6};
}

void DomTest::stampedIds()
{
    QFETCH(QString, html);
    QFETCH(QList<int>, ids);
    auto doc = Document::parse(html);
    QList<int> got;
    for (const auto& c : doc->body()->children()) {
        got << c->id();
        // The stamp attribute is consumed on parse: it stays neither on the element nor in the
        // serialised markup, and byId finds the element by its number.
        QVERIFY(!c->hasAttribute(dom::kIdAttribute));
        QCOMPARE(doc->byId(c->id()), c.get());
    }
    QCOMPARE(got, ids);
    QVERIFY(!doc->serialize().contains(dom::kIdAttribute));

    // The counter stays above every id seen.
    doc->body()->setInnerHTML(u"<p></p>"_s);
    // The next new element takes the highest id plus one: after 50 and 51 it gets 52, and after 4,
    // 5 and 6 it gets 7.
    QCOMPARE(doc->body()->children().front()->id(), *std::max_element(ids.begin(), ids.end()) + 1);
}

void DomTest::stampedSerialisationRoundTrips()
{
    auto doc = Document::parse(problemPage(3));
    // With stampIds every element carries its id in the markup, so the copy's elements get the
    // same ids in the same order. Plain and stamped serialisations of the two must then match.
    auto copy = Document::parse(doc->serialize({.stampIds = true}));
    const auto a = elementsInOrder(doc->documentElement());
    const auto b = elementsInOrder(copy->documentElement());
    QCOMPARE(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        QCOMPARE(b[i]->id(), a[i]->id());
        QVERIFY(!b[i]->hasAttribute(dom::kIdAttribute));
    }
    QCOMPARE(copy->serialize(), doc->serialize());
    QCOMPARE(copy->serialize({.stampIds = true}), doc->serialize({.stampIds = true}));
}

void DomTest::setInnerHTMLDetachesOldChildren()
{
    auto doc = Document::parse(kTypicalPage);
    std::vector<DomOp> ops;
    doc->observer = [&](const DomOp& op) { ops.push_back(op); };
    Node* font = doc->body()->children().front().get();
    Node* answer = doc->first(u"answer1"_s);
    QVERIFY(answer);
    const int answerId = answer->id();
    // Focus is put on the answer box so the test can see where focus goes once the box is
    // detached.
    doc->setActiveElement(answerId);
    QCOMPARE(doc->activeElement(), answer);

    font->setInnerHTML(u"<b>new</b>"_s);

    QCOMPARE(answer->nameAttr(), u"answer1"_s); // still readable
    QCOMPARE(answer->id(), answerId);
    // The detached box keeps its attributes and id but has no parent, and neither byId nor first
    // finds it. Focus falls back to body.
    QVERIFY(!answer->inDocument());
    QVERIFY(!answer->parent());
    QCOMPARE(doc->byId(answerId), nullptr);
    QCOMPARE(doc->first(u"answer1"_s), nullptr);
    QCOMPARE(doc->activeElement(), doc->body());

    Node* b = font->children().front().get();
    QCOMPARE(doc->byId(b->id()), b);
    QCOMPARE(b->document(), doc.get());
    // The whole replacement is one SetInnerHTML op, and its text carries the new child's stamped
    // id, the same id the tree gave it.
    QCOMPARE(ops.size(), size_t(1));
    QCOMPARE(describe(ops[0]), u"SetInnerHTML %1 '<b data-tvid=\"%2\">new</b>'"_s.arg(font->id()).arg(b->id()));

    // A node held past its document forgets both document and parent.
    const dom::NodePtr kept = b->shared_from_this();
    // Resetting doc destroys the document while kept still owns b through a shared pointer.
    doc.reset();
    QVERIFY(!kept->inDocument());
    QCOMPARE(kept->parent(), nullptr);
    QCOMPARE(kept->innerText(), u"new"_s);
}

void DomTest::writesOnDetachedNodesStayLocal()
{
    auto doc = Document::parse(u"<div><p><i>deep</i><input name=x></p></div>"_s);
    int reported = 0;
    doc->observer = [&](const DomOp&) { ++reported; };
    Node* div = doc->body()->children().front().get();
    Node* p = div->children().front().get();
    Node* i = p->children().front().get();
    Node* input = doc->first(u"x"_s);
    const std::weak_ptr<Node> watch = i->weak_from_this();
    // Clearing div detaches the p subtree. That write is itself reported, so the counter is zeroed
    // after it.
    div->setInnerHTML({});
    reported = 0;

    // A detached subtree keeps its shape; writes on it change it and report nothing.
    QCOMPARE(i->parent(), p);
    QVERIFY(!i->inDocument());
    // Value, attribute, an afterend insert and a second setInnerHTML are all done on detached
    // nodes, and none is reported.
    input->setValue(u"v"_s);
    input->setAttribute(u"tag"_s, u"3"_s);
    QVERIFY(i->insertAdjacentHTML(u"afterend"_s, u"<u>x</u>"_s));
    p->setInnerHTML(u"<s>gone</s>"_s);
    QCOMPARE(reported, 0);
    QVERIFY(!watch.expired()); // replaced twice, still alive for raw pointers
    QCOMPARE(input->value(), u"v"_s);
    QCOMPARE(p->outerHTML(), u"<p><s>gone</s></p>"_s);
    QCOMPARE(i->innerText(), u"deep"_s);
    // The detached input is not found by name, since lookups cover only nodes in the document.
    QCOMPARE(doc->all(u"x"_s).size(), size_t(0));
}

void DomTest::insertsAfterEnd()
{
    auto doc = Document::parse(u"<p id=a>x</p><p id=z></p>"_s);
    std::vector<QString> ops;
    doc->observer = [&](const DomOp& op) { ops.push_back(describe(op)); };
    Node* a = doc->first(u"a"_s);

    // The position is matched without regard to case, and only afterend is accepted. Other
    // positions return false and insert nothing, and inserting after the root element fails too.
    QVERIFY(a->insertAdjacentHTML(u"afterend"_s, u"<i>1</i>"_s));
    QVERIFY(a->insertAdjacentHTML(u"AfterEnd"_s, u"<b>2</b>"_s));
    QVERIFY(a->insertAdjacentText(u"AFTEREND"_s, u"t&<"_s));
    QVERIFY(!a->insertAdjacentHTML(u"beforeEnd"_s, u"<u>no</u>"_s));
    QVERIFY(!a->insertAdjacentText(u"BeforeBegin"_s, u"no"_s));
    QVERIFY(!doc->documentElement()->insertAdjacentHTML(u"afterend"_s, u"<u>no</u>"_s));

    // Each insert goes right after a, so later inserts land before earlier ones: a, the text, b,
    // i, then z. The text is escaped in the markup but reported raw.
    QCOMPARE(doc->body()->innerHTML(), u"<p id=\"a\">x</p>t&amp;&lt;<b>2</b><i>1</i><p id=\"z\"></p>"_s);
    // children() holds text nodes too, so the text sits at index 1, b at 2 and i at 3.
    Node* i = doc->body()->children()[3].get();
    Node* b = doc->body()->children()[2].get();
    QCOMPARE(doc->byId(i->id()), i);
    QCOMPARE(i->parent(), doc->body());
    const QString id = QString::number(a->id());
    QCOMPARE(ops, (std::vector<QString>{u"InsertHTMLAfter %1 '<i data-tvid=\"%2\">1</i>'"_s.arg(id).arg(i->id()),
                                        u"InsertHTMLAfter %1 '<b data-tvid=\"%2\">2</b>'"_s.arg(id).arg(b->id()),
                                        u"InsertTextAfter %1 't&<'"_s.arg(id)}));

    // Next to a table row the fragment parses as table content.
    auto table = Document::parse(u"<table><tr id=r><td>1</td></tr></table>"_s);
    QVERIFY(table->first(u"r"_s)->insertAdjacentHTML(u"afterend"_s, u"<tr><td>2</td></tr>"_s));
    // innerText puts the rows on two lines, so the inserted tr became a real second row.
    QCOMPARE(table->body()->innerText(), u"1\r\n2"_s);
}

void DomTest::findsByNameOrId()
{
    // all() matches name or id exactly, case included, in document order. It finds the input by
    // name, p by id and span by name; the input named Q and the div with only a title are not
    // found.
    auto doc = Document::parse(u"<input name=q id=a><p id=q></p><input name=Q><span name=q></span><div title=q></div>"_s);
    const auto found = doc->all(u"q"_s);
    QCOMPARE(found.size(), size_t(3));
    QCOMPARE(found[0]->localName(), u"input"_s);
    QCOMPARE(found[1]->localName(), u"p"_s);
    QCOMPARE(found[2]->localName(), u"span"_s);
    // first returns the first result of all; the id a also reaches the first input.
    QCOMPARE(doc->first(u"q"_s), found[0]);
    QCOMPARE(doc->first(u"a"_s), found[0]);
    QCOMPARE(doc->all(u"Q"_s).size(), size_t(1));
    QCOMPARE(doc->first(u"none"_s), nullptr);
    // An empty query finds nothing.
    QVERIFY(doc->all(QString()).empty());
}

void DomTest::formProperties_data()
{
    QTest::addColumn<QString>("html");     // one element in the body
    QTest::addColumn<QString>("setValue"); // null: not set
    QTest::addColumn<int>("setChecked");   // -1: not set
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QString>("saved"); // outerHTML with current values

    // Rows show value and checked kept as properties apart from attributes. outerHTML shows the
    // markup as parsed, while currentValues writes the current state in, appending value="" where
    // there was none and dropping checked when unticked.
    QTest::newRow("input attribute") << u"<input value=a>"_s << QString() << -1 << u"a"_s << false << u"<input value=\"a\">"_s;
    QTest::newRow("input property") << u"<input value=a name=n>"_s << u"b\""_s << -1 << u"b\""_s << false
                                    << u"<input value=\"b&quot;\" name=\"n\">"_s;
    QTest::newRow("input property, no attribute") << u"<input name=n>"_s << u""_s << -1 << u""_s << false
                                                  << u"<input name=\"n\" value=\"\">"_s;
    // A textarea's value is its decoded content; with current values it is written back escaped,
    // as content.
    QTest::newRow("textarea content") << u"<textarea>t&amp;</textarea>"_s << QString() << -1 << u"t&"_s << false
                                      << u"<textarea>t&amp;</textarea>"_s;
    QTest::newRow("textarea property") << u"<textarea>t</textarea>"_s << u"u<"_s << -1 << u"u<"_s << false
                                       << u"<textarea>u&lt;</textarea>"_s;
    // Setting a button's value changes its attribute too, so its plain outerHTML changes and the
    // last check skips buttons.
    QTest::newRow("button reflects") << u"<button value=v>x</button>"_s << u"w"_s << -1 << u"w"_s << false
                                     << u"<button value=\"w\">x</button>"_s;
    QTest::newRow("checked attribute") << u"<input type=checkbox checked>"_s << QString() << -1 << QString() << true
                                       << u"<input type=\"checkbox\" checked=\"\">"_s;
    QTest::newRow("unticked") << u"<input type=checkbox checked>"_s << QString() << 0 << QString() << false
                              << u"<input type=\"checkbox\">"_s;
    QTest::newRow("ticked radio") << u"<input type=RADIO name=r>"_s << QString() << 1 << QString() << true
                                  << u"<input type=\"RADIO\" name=\"r\" checked=\"\">"_s;
    // A text input holds a checked property but never writes it out.
    QTest::newRow("text input ignores checked") << u"<input>"_s << QString() << 1 << QString() << true << u"<input>"_s;
}

void DomTest::formProperties()
{
    QFETCH(QString, html);
    QFETCH(QString, setValue);
    QFETCH(int, setChecked);
    QFETCH(QString, value);
    QFETCH(bool, checked);
    QFETCH(QString, saved);
    auto doc = Document::parse(html);
    Node* e = doc->body()->children().front().get();
    const QString before = e->outerHTML();
    if (!setValue.isNull())
        e->setValue(setValue);
    if (setChecked >= 0)
        e->setChecked(setChecked == 1);
    QCOMPARE(e->value(), value);
    QCOMPARE(e->checked(), checked);
    QCOMPARE(e->outerHTML({.currentValues = true}), saved);
    if (e->localName() != u"button") // properties leave the markup alone
        QCOMPARE(e->outerHTML(), before);
}

void DomTest::reportsWritesInOrder()
{
    auto doc = Document::parse(u"<input name=a type=radio checked><input name=a type=radio>"_s);
    std::vector<QString> ops;
    doc->observer = [&](const DomOp& op) { ops.push_back(describe(op)); };
    const auto radios = doc->all(u"a"_s);
    Node* r1 = radios[0];
    Node* r2 = radios[1];

    r2->setChecked(true);
    // The FromView setters change state without a report, and so do removing an absent attribute
    // and setting the id attribute. The name "Tag" is reported lower-cased, and the final
    // setChecked(false) is reported even though r1 was already unticked.
    r1->setCheckedFromView(false);
    r1->setValueFromView(u"typed"_s);
    r1->setValue(u"x"_s);
    r1->setAttribute(u"Tag"_s, u"3"_s);
    r1->removeAttribute(u"tag"_s);
    r1->removeAttribute(u"absent"_s);
    r1->setAttribute(dom::kIdAttribute, u"99"_s); // never kept in the tree
    r1->setChecked(false);

    QVERIFY(r2->checked());
    QVERIFY(!r1->checked());
    QVERIFY(!r1->hasAttribute(dom::kIdAttribute));
    const QString id1 = QString::number(r1->id());
    QCOMPARE(ops, (std::vector<QString>{u"SetChecked %1 on"_s.arg(r2->id()), u"SetValue %1 'x'"_s.arg(id1),
                                        u"SetAttribute %1 tag '3'"_s.arg(id1), u"RemoveAttribute %1 tag"_s.arg(id1),
                                        u"SetChecked %1 off"_s.arg(id1)}));
}

void DomTest::innerText_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("text");
    // The no-break space and the blank after it, before the button, are kept.
    QTest::newRow("typical page") << kTypicalPage << u"第1题：1+2=\r\n\r\n\u00a0 \r\n\r\n"_s;
    // Rows show the text rules. Runs of blanks become one space and are trimmed at block edges,
    // blocks and br start new lines written as CRLF, table cells are split by tabs and rows by
    // lines, and pre keeps its blanks and newlines.
    QTest::newRow("blanks collapse") << u"  a \n\t b  <b> c </b> "_s << u"a b c"_s;
    QTest::newRow("blocks") << u"x<div>a</div><div> b </div>y"_s << u"x\r\na\r\nb\r\ny"_s;
    // The empty p adds no line, while the br after h1 adds one.
    QTest::newRow("nested and empty blocks") << u"<div><p>a</p></div><p></p><h1>b</h1><br>c"_s << u"a\r\nb\r\n\r\nc"_s;
    QTest::newRow("br at both ends") << u"<br>a<br>"_s << u"\r\na\r\n"_s;
    QTest::newRow("table") << u"<table><tr><td>1</td><td> 2 </td></tr><tr><th>3</th></tr></table>"_s << u"1\t2\r\n3"_s;
    // Script, style, select and textarea contribute no text.
    QTest::newRow("silent elements") << u"a<script>x</script><style>y</style><select><option>o</select><textarea>t</textarea>b"_s
                                     << u"ab"_s;
    // A visible input keeps the blanks on both sides of it; a hidden one lets them merge.
    QTest::newRow("blank beside a box") << u"1 <input> 2 <input type=hidden> 3"_s << u"1  2 3"_s;
    QTest::newRow("pre") << u"<pre>a  b\nc</pre>d"_s << u"a  b\r\nc\r\nd"_s;
    // &nbsp; stays as U+00A0 and is not collapsed.
    QTest::newRow("nbsp kept") << u"a&nbsp;&nbsp;b"_s << u"a\u00a0\u00a0b"_s;
    QTest::newRow("list") << u"<ul><li>a<li>b</ul>"_s << u"a\r\nb"_s;
}

void DomTest::innerText()
{
    QFETCH(QString, html);
    QFETCH(QString, text);
    QCOMPARE(Document::parse(html)->body()->innerText(), text);
}

void DomTest::garbageNeverCrashes_data()
{
    QTest::addColumn<QString>("html");
    // Every row must parse, serialise and be reparsed without failing.
    QTest::newRow("empty") << QString();
    QTest::newRow("lone brackets") << u"<</<>>><!--<!-<?x"_s;
    QTest::newRow("unbalanced") << u"</p></div><b><i></b></i><table><td><table></tr><select><table>"_s;
    QTest::newRow("foreign") << u"<svg><foreignObject><math><mi><table><td>x</svg><template><td>y</template>"_s;
    QTest::newRow("frameset") << u"<frameset><frame></frameset><body>late"_s;
    // Embedded NULs, a stray control character and lone surrogate halves.
    QTest::newRow("controls") << u"a\0b\r\n\x01<p \0=\0>"_s + QChar(0xD800) + u'<' + QChar(0xDC00);
    QTest::newRow("plaintext") << u"<plaintext><b>never ends"_s;
    QTest::newRow("entities") << u"&#0;&#xD800;&#x110000;&amp&ampx&notin;&unknown;"_s;
    // Duplicate stamps and one at the largest int value.
    QTest::newRow("stamps everywhere") << u"<html data-tvid=1><body data-tvid=1><p data-tvid=2147483647>"_s;
    QString junk;
    auto* rng = QRandomGenerator::global();
    // 20000 code units: on two of every three steps a value below 0x80, and on every third any
    // 16-bit value, lone surrogates included.
    for (int i = 0; i < 20000; ++i)
        junk += QChar(char16_t(rng->bounded(i % 3 ? 0x80 : 0x10000)));
    QTest::newRow("random") << junk;
    QString tags;
    // 2000 tokens picked at random from twelve tags and one text.
    for (int i = 0; i < 2000; ++i)
        tags += QStringList{u"<td>"_s, u"<tr>"_s, u"<table>"_s, u"</table>"_s, u"<p>"_s, u"<a>"_s, u"<b>"_s,
                            u"</b>"_s, u"<select>"_s, u"<li>"_s, u"x"_s, u"<svg>"_s}[rng->bounded(12)];
    QTest::newRow("random tags") << tags;
    QTest::newRow("huge") << problemPage(2000);
}

void DomTest::garbageNeverCrashes()
{
    QFETCH(QString, html);
    auto doc = Document::parse(html);
    QVERIFY(doc->documentElement());
    // A no-op observer makes every write take the reporting path.
    doc->observer = [](const DomOp&) {};
    QString all = doc->serialize({.stampIds = true, .currentValues = true});
    all += doc->documentElement()->innerText();
    // Fragments parsed in every kind of context.
    const QStringList contexts{u"table"_s, u"tr"_s, u"select"_s, u"html"_s, u"head"_s, u"script"_s, u"textarea"_s,
                               u"template"_s, u"frameset"_s, u"mytag"_s, u"body"_s};
    // For each name the body is replaced by a wrapper with id ctx, and the garbage is then parsed
    // as the wrapper's content. When the parser does not keep a wrapper under id ctx, that name is
    // skipped. Without a body, documentElement stands in.
    for (const QString& name : contexts) {
        Node* body = doc->body() ? doc->body() : doc->documentElement();
        body->setInnerHTML(u"<"_s + name + u" id=ctx><p id=in></p></"_s + name + u'>');
        Node* ctx = doc->first(u"ctx"_s);
        if (!ctx)
            continue;
        ctx->setInnerHTML(html);
        if (Node* in = doc->first(u"in"_s))
            in->insertAdjacentHTML(u"afterend"_s, html);
        all += doc->serialize({.stampIds = true});
    }
    // Everything serialised along the way is joined and parsed once more.
    auto again = Document::parse(all);
    QVERIFY(again->documentElement());
}

void DomTest::deepNestingIsFlattenedNotLost()
{
    // 3000 unclosed divs, each one inside the one before.
    const int depth = 3000;
    auto doc = Document::parse(u"<div>"_s.repeated(depth) + u"x"_s);
    const QString html = doc->body()->innerHTML();
    // Every div start tag survives serialisation, and the text is still x.
    QCOMPARE(html.count(u"<div>"_s), depth);
    QCOMPARE(doc->body()->innerText(), u"x"_s);
}

QTEST_GUILESS_MAIN(DomTest)
#include "dom_test.moc"
