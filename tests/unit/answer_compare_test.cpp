// The one answer comparison: (expected answer, the page around the field, what the child
// typed) -> verdict, right and wrong forms side by side; and 24-point expressions.
#include "marking/answer_compare.h"
#include "marking/twenty_four_expression.h"
#include "dom/node.h"

#include <QtTest>
#include <memory>

using marking::Verdict;

namespace {

// The page with "[]" standing for the answer field; the rule is read from around it.
Verdict judge(const QString& expected, const QString& page, const QString& typed)
{
    QString html = page.isEmpty() ? QStringLiteral("[]") : page;
    html.replace(QStringLiteral("[]"), QStringLiteral("<input type=text name=answer1 size=7>"));
    const std::unique_ptr<dom::Document> doc = dom::Document::parse(QStringLiteral("<body>") + html + QStringLiteral("</body>"));
    return marking::CompareAnswer(expected, typed, marking::RuleOfField(doc->first(QStringLiteral("answer1"))));
}

const QString kSimplest = QStringLiteral("结果要化成最简分数<br><br>第1题：1/4+1/4=[]<br><br>");
const QString kTwoPlaces = QStringLiteral("<b>三、平均数</b><br>得数有小数的，四舍五入保留2位小数。<br>第20题：平均数 = []<br>");
const QString kEquation = QStringLiteral("第11题： 5x + 45 = 95<br>x = []<br>");
const QString kUnitAfter = QStringLiteral("梯形的面积 = [] 平方厘米<br>");
const QString kAskedIn = QStringLiteral("<p>妈妈买了2.5千克苹果，她付了20元，应找回多少元？（只填数）</p><p>答：[]</p>");
const QString kPercentAfter = QStringLiteral("男生占全班的[]%<br>");
// A section that states a rounding and one after it that does not.
const QString kLaterSection = QStringLiteral("<b>一、分数化小数</b>除不尽的，四舍五入保留三位小数。<br>1/3=<input name=x><br>"
                                             "<b>二、计算</b>直接写出得数。<br>1/4+1/4=[]<br>");

// A problem's own note after its field holds for that problem, not for the next.
const QString kSaidAfter = QStringLiteral("<p>1. 1+1= <input name=x>（填整数）</p><p>2. 2/(1×3)+… = []（填最简分数）</p>");
const QString kSaidAfterAnother = QStringLiteral("<p>1. 1/2+1/4= <input name=x>（填最简分数）</p><p>2. 1/4+1/4 = []</p>");

} // namespace

class AnswerCompareTest : public QObject {
    Q_OBJECT
private slots:
    void verdicts_data()
    {
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("verdict");
        const int right = int(Verdict::Right), wrong = int(Verdict::Wrong), simplest = int(Verdict::NotSimplest);
        // Blanks and full width: right, and the near misses beside them.
        QTest::newRow("blank before") << "8" << "" << " 8" << right;
        QTest::newRow("blank after") << "9" << "" << "9 " << right;
        QTest::newRow("ideographic blank") << "9" << "" << "\u30009\u3000" << right;
        QTest::newRow("9 for 8") << "8" << "" << "9" << wrong;
        QTest::newRow("blank inside a number") << "16" << "" << "1 6" << wrong;
        QTest::newRow("full-width 8") << "8" << "" << "８" << right;
        QTest::newRow("full-width 16") << "16" << "" << "１６" << right;
        QTest::newRow("full-width 22") << "22" << "" << "２２" << right;
        QTest::newRow("full-width 23 for 22") << "22" << "" << "２３" << wrong;
        QTest::newRow("full-width slash") << "63/64" << "" << "63／64" << right;
        QTest::newRow("full-width point") << "9.6" << "" << "9．6" << right;
        QTest::newRow("full-width colon of a time") << "8:05" << "" << "8：05" << right;
        QTest::newRow("time 8:50 for 8:05") << "8:05" << "" << "8:50" << wrong;
        QTest::newRow("empty") << "8" << "" << "" << wrong;
        QTest::newRow("only blanks") << "8" << "" << "  \u3000" << wrong;
        QTest::newRow("words") << "三十" << "" << " 三十 " << right;
        QTest::newRow("judgement") << "√" << "" << "×" << wrong;
        // Equal numbers in other forms.
        QTest::newRow("9.60 for 9.6") << "9.6" << "" << "9.60" << right;
        QTest::newRow("016 for 16") << "16" << "" << "016" << right;
        QTest::newRow("24/5 for 4.8") << "4.8" << "" << "24/5" << right;
        QTest::newRow("4又4/5 for 4.8") << "4.8" << "" << "4又4/5" << right;
        QTest::newRow("4又3/5 for 4.8") << "4.8" << "" << "4又3/5" << wrong;
        QTest::newRow("27/2 for 13.5") << "13.5" << "" << "27/2" << right;
        QTest::newRow("10又10/11 for 120/11") << "120/11" << "" << "10又10/11" << right;
        QTest::newRow("10又1/11 for 120/11") << "120/11" << "" << "10又1/11" << wrong;
        QTest::newRow("2/4 on a page that does not ask") << "1/2" << "" << "2/4" << right;
        QTest::newRow("2/5 for 1/2") << "1/2" << "" << "2/5" << wrong;
        QTest::newRow("0.5 for 1/2") << "1/2" << "" << "0.5" << right;
        QTest::newRow("0.1 for 1/9") << "1/9" << "" << "0.1" << wrong;
        QTest::newRow("0.111 for 1/9") << "1/9" << "" << "0.111" << wrong;
        QTest::newRow("3.7 for 3.75") << "3.75" << "" << "3.7" << wrong;
        QTest::newRow("3.750 for 3.75") << "3.75" << "" << "3.750" << right;
        QTest::newRow("36% for 0.36") << "0.36" << "" << "36%" << right;
        QTest::newRow("negative") << "-3" << "" << "－3" << right;
        QTest::newRow("sign lost") << "-3" << "" << "3" << wrong;
        QTest::newRow("division by zero") << "0" << "" << "0/0" << wrong;
        QTest::newRow("beyond 64 bits") << "1" << "" << "100000000000000000000000001" << wrong;
        // Where simplest form is the exercise.
        QTest::newRow("simplest: 1/2") << "1/2" << kSimplest << "1/2" << right;
        QTest::newRow("simplest: 2/4") << "1/2" << kSimplest << "2/4" << simplest;
        QTest::newRow("simplest: 4/10") << "2/5" << kSimplest << "4/10" << simplest;
        QTest::newRow("simplest: 4/2 for 2") << "2" << kSimplest << "4/2" << simplest;
        QTest::newRow("simplest: 0.5 for 1/2") << "1/2" << kSimplest << "0.5" << simplest;
        QTest::newRow("simplest: 2/5 for 1/2") << "1/2" << kSimplest << "2/5" << wrong;
        QTest::newRow("simplest: 1又1/4 for 5/4") << "5/4" << kSimplest << "1又1/4" << right;
        QTest::newRow("simplest: full width") << "1/2" << kSimplest << "１／２" << right;
        QTest::newRow("no rounding beyond its section") << "1/2" << kLaterSection << "0.5" << right;
        QTest::newRow("said after the field: 20/22") << "10/11" << kSaidAfter << "20/22" << simplest;
        QTest::newRow("said after the field: 10/11") << "10/11" << kSaidAfter << "１０／１１" << right;
        QTest::newRow("said after another field only") << "1/2" << kSaidAfterAnother << "2/4" << right;
        QTest::newRow("unit sign after: 13.5℃") << "13.5" << "<p>[] ℃</p>" << "13.5℃" << right;
        QTest::newRow("unit sign after: 13.5") << "13.5" << "<p>[] ℃</p>" << "27/2" << right;
        QTest::newRow("unit sign after: 13℃") << "13.5" << "<p>[] ℃</p>" << "13℃" << wrong;
        // A stated rounding: trailing zeros, never another rounding or form.
        QTest::newRow("2 places: 22.20") << "22.2" << kTwoPlaces << "22.20" << right;
        QTest::newRow("2 places: 24.00") << "24" << kTwoPlaces << "24.00" << right;
        QTest::newRow("2 places: 24") << "24" << kTwoPlaces << "24" << right;
        QTest::newRow("2 places: 22.200") << "22.2" << kTwoPlaces << "22.200" << wrong;
        QTest::newRow("2 places: 22.3 for 22.33") << "22.33" << kTwoPlaces << "22.3" << wrong;
        QTest::newRow("2 places: 22.333 for 22.33") << "22.33" << kTwoPlaces << "22.333" << wrong;
        QTest::newRow("2 places: 111/5 for 22.2") << "22.2" << kTwoPlaces << "111/5" << wrong;
        // An equation's answer.
        QTest::newRow("equation: 6") << "6" << kEquation << "6" << right;
        QTest::newRow("equation: x=6") << "6" << kEquation << "x=6" << right;
        QTest::newRow("equation: x＝６") << "6" << kEquation << "x＝６" << right;
        QTest::newRow("equation: x=7") << "6" << kEquation << "x=7" << wrong;
        QTest::newRow("equation: y=6") << "6" << kEquation << "y=6" << wrong;
        QTest::newRow("no equation: x=6") << "6" << "" << "x=6" << wrong;
        // Units printed after the field or asked for in the question.
        QTest::newRow("unit after: 45平方厘米") << "45" << kUnitAfter << "45平方厘米" << right;
        QTest::newRow("unit after: 45 平方厘米") << "45" << kUnitAfter << "45 平方厘米" << right;
        QTest::newRow("unit after: 46平方厘米") << "45" << kUnitAfter << "46平方厘米" << wrong;
        QTest::newRow("unit after: 45厘米") << "45" << kUnitAfter << "45厘米" << wrong;
        QTest::newRow("asked in: 3元") << "3" << kAskedIn << "3元" << right;
        QTest::newRow("asked in: 3") << "3" << kAskedIn << "3" << right;
        QTest::newRow("asked in: 3角") << "3" << kAskedIn << "3角" << wrong;
        QTest::newRow("asked in: 3abc") << "3" << kAskedIn << "3abc" << wrong;
        QTest::newRow("50abc") << "50" << "" << "50abc" << wrong;
        QTest::newRow("50个 with no unit on the page") << "50" << "" << "50个" << wrong;
        QTest::newRow("percent after: 36%") << "36" << kPercentAfter << "36%" << right;
        QTest::newRow("percent after: 36％") << "36" << kPercentAfter << "36％" << right;
        QTest::newRow("percent after: 36") << "36" << kPercentAfter << "36" << right;
        QTest::newRow("percent after: 63%") << "36" << kPercentAfter << "63%" << wrong;
        QTest::newRow("asked 几个: 22个") << "22" << "一共有几个苹果？[]" << "22个" << right;
        QTest::newRow("asked 多少人: 12人") << "12" << "还剩多少人？[]" << "12人" << right;
        QTest::newRow("asked 多少人: 12个") << "12" << "还剩多少人？[]" << "12个" << wrong;
        QTest::newRow("asked 百分之几: 36%") << "36%" << "男生占百分之几？[]" << "36%" << right;
    }
    void verdicts()
    {
        QFETCH(QString, expected);
        QFETCH(QString, page);
        QFETCH(QString, typed);
        QFETCH(int, verdict);
        QCOMPARE(int(judge(expected, page, typed)), verdict);
    }

    void wrongMarks()
    {
        QCOMPARE(marking::WrongMark(Verdict::Wrong, QStringLiteral("8")), QStringLiteral("(×，正确答案：8)"));
        QCOMPARE(marking::WrongMark(Verdict::NotSimplest, QStringLiteral("1/2")), QStringLiteral("(×，要化成最简分数：1/2)"));
    }

    void twentyFour_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        // Cards 7 1 3 7.
        QTest::newRow("as the search writes it") << "((7-3)*(7-1))" << true;
        QTest::newRow("as a pupil writes it") << "(7-1)×(7-3)" << true;
        QTest::newRow("with ＝24") << "(7-1)×(7-3)＝24" << true;
        QTest::newRow("with =24") << "(7-1)*(7-3)=24" << true;
        QTest::newRow("full width throughout") << "（７－１）×（７－３）" << true;
        QTest::newRow("full-width star") << "（７－３）＊（７－１）" << true;
        QTest::newRow("with =25") << "(7-1)×(7-3)=25" << false;
        QTest::newRow("not 24") << "(7-1)×(7-3)+1" << false;
        QTest::newRow("card twice") << "(7-1)×(7-3)×1" << false;
        QTest::newRow("card left out") << "(7-3)×(7-1" << false;
        QTest::newRow("sign in front") << "-1+7×3+7" << false;
        QTest::newRow("blank inside a card") << "(7-1)×(7-3 )" << true;
        QTest::newRow("digits run together") << "(7-1)×(73)" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("a pasted chain") << "(7-1)×(7-3)" + QStringLiteral("×1").repeated(100000) << false;
    }
    void twentyFour()
    {
        QFETCH(QString, typed);
        QFETCH(bool, right);
        const std::array<QString, 4> cards{QStringLiteral("7"), QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("7")};
        QCOMPARE(marking::MakesTwentyFour(typed, cards), right);
    }

    // Solutions as a pupil writes them, swaps of + and × counted once.
    void pupilSolutions_data()
    {
        QTest::addColumn<QStringList>("found");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("7 1 3 7: four listed, one way")
            << QStringList{"((7-3)*(7-1))", "((7-1)*(7-3))", "((7-3)*(7-1))", "((7-1)*(7-3))"} << QStringList{"(7-3)×(7-1)"};
        QTest::newRow("outer brackets go, needed ones stay") << QStringList{"(8/(3-(8/3)))"} << QStringList{"8÷(3-8÷3)"};
        QTest::newRow("brackets that change nothing go")
            << QStringList{"(4*(3+(1+2)))", "(((1+2)+3)*4)", "((1*2)*(3*4))", "(4-(3-(2-1)))"}
            << QStringList{"4×(3+1+2)", "1×2×3×4", "4-(3-(2-1))"};
        QTest::newRow("a chain of × or + in another order is the same way")
            << QStringList{"(2*(1*(3+9)))", "((1*2)*(3+9))", "((2*(3+9))/1)", "(3*((1+9)-2))", "(3*((9+1)-2))", "(3*(9-(2-1)))"}
            << QStringList{"2×1×(3+9)", "2×(3+9)÷1", "3×(1+9-2)", "3×(9-(2-1))"};
        QTest::newRow("a product over a quotient keeps its order") << QStringList{"((6/(1-(3/4))))"} << QStringList{"6÷(1-3÷4)"};
    }
    void pupilSolutions()
    {
        QFETCH(QStringList, found);
        QFETCH(QStringList, shown);
        QCOMPARE(marking::DistinctPupilSolutions(found), shown);
    }
};

QTEST_GUILESS_MAIN(AnswerCompareTest)
#include "answer_compare_test.moc"
