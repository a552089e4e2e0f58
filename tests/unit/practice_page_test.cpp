#include "pages/practice_page.h"
#include "dom/node.h"

#include <QtTest>

// The authored practice fragments become pages the answer-field marking reads: blank i is
// the field "answer" i whose tag is the answer, in the page's field style, and a submit
// button ends the page. Text that only looks like a blank stays as written.
class PracticePageTest : public QObject {
    Q_OBJECT
private slots:
    void blanksBecomeAnswerFields_data()
    {
        QTest::addColumn<QString>("fragment");
        QTest::addColumn<QStringList>("tags");   // of answer1, answer2, ...
        QTest::addColumn<QString>("keptText");   // text still on the page
        QTest::newRow("two blanks, with and without expression")
            << "<p>大数是{{32=(50+14)/2}}，先到的是{{甲}}。</p>" << QStringList{"32", "甲"} << "大数是";
        QTest::newRow("a fraction and a decimal") << "<p>{{3/4=3/4}} 和 {{2.5=5/2}}</p>" << QStringList{"3/4", "2.5"} << "和";
        QTest::newRow("an entity reaches the tag as written") << "<p>{{A&lt;B}}</p>" << QStringList{"A&lt;B"} << "";
        QTest::newRow("an unclosed blank stays as written") << "<p>{{5=2+3 还没写完</p>" << QStringList{} << "{{5=2+3 还没写完";
        QTest::newRow("a blank holding a space is no blank") << "<p>{{a b}} 和 {{7=3+4}}</p>" << QStringList{"7"} << "{{a b}}";
        QTest::newRow("doubled opening braces") << "<p>{{{{9=4+5}}</p>" << QStringList{"9"} << "{{";
        QTest::newRow("an empty answer is no blank") << "<p>{{=1+1}}</p>" << QStringList{} << "{{=1+1}}";
    }
    void blanksBecomeAnswerFields()
    {
        QFETCH(QString, fragment);
        QFETCH(QStringList, tags);
        QFETCH(QString, keptText);
        const QString html = practice::RenderPage(fragment, {QStringLiteral("27"), QStringLiteral("15")});
        const std::unique_ptr<dom::Document> doc = dom::Document::parse(html);
        for (int i = 1; i <= tags.size(); ++i) {
            dom::Node* field = doc->first(QStringLiteral("answer%1").arg(i));
            QVERIFY2(field, qPrintable(QString::number(i)));
            QCOMPARE(field->tag(), tags[i - 1]);
            QCOMPARE(field->attribute(QStringLiteral("type")), QStringLiteral("text"));
            const QString style = field->attribute(QStringLiteral("style"));
            QVERIFY2(style.contains(QLatin1String("height:27")) && style.contains(QLatin1String("font-size:15")), qPrintable(style));
            QVERIFY(field->attribute(QStringLiteral("size")).toInt() >= tags[i - 1].size() + 1);
        }
        QVERIFY(!doc->first(QStringLiteral("answer%1").arg(tags.size() + 1)));
        QVERIFY2(doc->body()->innerText().contains(keptText), qPrintable(doc->body()->innerText()));
        dom::Node* finish = doc->first(QStringLiteral("finish"));
        QVERIFY(finish);
        QCOMPARE(finish->attribute(QStringLiteral("value")), QStringLiteral("提交答案"));
    }
};

QTEST_APPLESS_MAIN(PracticePageTest)
#include "practice_page_test.moc"
