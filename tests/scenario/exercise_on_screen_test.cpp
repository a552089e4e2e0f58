#include "fixtures/marking_pages/marking_pages_support.h"

#include <QtTest>

// The exercise on screen keeps what it has earned and shown: a click that leaves the page on
// screen keeps it as it is, and questions whose answers were shown earn no medal when they
// are drawn again in the same run.
using namespace marking_test;
using namespace marking_pages_test;

namespace {

// Every answer field of the page holds its expected answer (a word problem's before its "|").
int typeExpectedAnswers(dom::Node* n)
{
    int typed = 0;
    if (n->isElement() && !n->tag().isEmpty() && n->nameAttr().startsWith(QLatin1String("answer"))) {
        n->setValueFromView(n->tag().section(QLatin1Char('|'), 0, 0));
        ++typed;
    }
    for (const dom::NodePtr& c : n->children()) typed += typeExpectedAnswers(c.get());
    return typed;
}
int typeExpectedAnswers(Session& s) { return typeExpectedAnswers(s.doc()->body()); }

void handInPage(Session& s)
{
    s.press(s.doc()->body());
    s.press(QStringLiteral("finish"));
}

} // namespace

class ExerciseOnScreenTest : public QObject {
    Q_OBJECT
private slots:
    void groupClickKeepsWhatThePageShowed_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("leaf");
        QTest::addColumn<QString>("group");
        QTest::newRow("分解质因数 › 简单") << "约数和倍数" << "q8888702" << "q8888700";
        QTest::newRow("低年级应用题 › 一年级") << "应用题" << "q57" << "q5";
    }
    // Handed in blank, the page shows its answers; a group click leaves it on screen, and
    // the answers copied from it earn nothing and write no second record.
    void groupClickKeepsWhatThePageShowed()
    {
        QFETCH(QString, tab);
        QFETCH(QString, leaf);
        QFETCH(QString, group);
        Session s;
        selectTab(s, tab);
        s.click(leaf);
        handInPage(s);
        QVERIFY(s.text().contains(QStringLiteral("正确答案")));
        QCOMPARE(s.history().size(), 1);
        const QString page = html(s);
        s.click(group);
        QCOMPARE(html(s), page);
        QVERIFY(typeExpectedAnswers(s) > 0);
        handInPage(s);
        QCOMPARE(s.history().size(), 1);
        QVERIFY(s.setting(QStringLiteral("num")).isEmpty());
        QVERIFY(!html(s).contains(QStringLiteral("jb.gif")));
        QVERIFY(!s.state->exercise().open());
    }

    void fixedQuestionsShownOnceEarnNoMedal_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("leaf");
        QTest::newRow("小升初试卷") << "各年级试卷" << "q63667621";
        QTest::newRow("学习奥数 练一练") << "学习奥数" << "q129901";
        QTest::newRow("奥数试卷 练习") << "奥数试卷" << "q86389001";
    }
    // A page whose questions never change, handed in blank, shows every answer; drawn again
    // and answered from the screen it scores 100 and keeps its record, but earns no medal.
    void fixedQuestionsShownOnceEarnNoMedal()
    {
        QFETCH(QString, tab);
        QFETCH(QString, leaf);
        Session s;
        selectTab(s, tab);
        s.click(leaf);
        handInPage(s);
        QCOMPARE(s.history().size(), 1);
        s.click(leaf);
        QVERIFY(typeExpectedAnswers(s) > 0);
        handInPage(s);
        QVERIFY2(s.text().contains(QStringLiteral("你的得分是100分")), qPrintable(s.text().right(200)));
        QVERIFY(s.text().contains(QStringLiteral("答案已经显示过了，这次不能得奖牌。")));
        QVERIFY(s.setting(QStringLiteral("num")).isEmpty());
        QCOMPARE(s.history().size(), 2);
    }
};

QTEST_GUILESS_MAIN(ExerciseOnScreenTest)
#include "exercise_on_screen_test.moc"
