// The one answer comparison: (expected answer, the page around the field, what the child
// typed) -> verdict, right and wrong forms side by side; and 24-point expressions.
#include "marking/answer_compare.h"
#include "marking/twenty_four_expression.h"
#include "dom/node.h"

#include <QtTest>
#include <memory>

using marking::Verdict;

namespace {

// The rule of the field that "[]" stands for on the page, read from around it.
marking::AnswerRule ruleOn(const QString& page)
{
    // An empty page becomes a page holding nothing but the field, so rows with "" for the page
    // still give RuleOfField a field to read. Otherwise replace turns every "[]" into the same
    // field, and each page in this file holds exactly one "[]".
    QString html = page.isEmpty() ? QStringLiteral("[]") : page;
    // The name answer1 is the one that the lookup below searches for. The other inputs on a page
    // (name=x, name=y) stay as they are, as neighbours whose own notes must not reach this field.
    html.replace(QStringLiteral("[]"), QStringLiteral("<input type=text name=answer1 size=7>"));
    // The page is wrapped in a body element before parsing. The parsed document is owned here and
    // freed when ruleOn returns, so only the AnswerRule value returned to the caller outlives it.
    const std::unique_ptr<dom::Document> doc = dom::Document::parse(QStringLiteral("<body>") + html + QStringLiteral("</body>"));
    // The rule comes from the words around the field (section headings, notes before and after it,
    // units printed beside it), which is what every page constant below varies.
    return marking::RuleOfField(doc->first(QStringLiteral("answer1")));
}

// Takes its arguments in the order of the data columns (expected, page, typed), but CompareAnswer
// takes (expected, typed, rule). Swapping typed and page here would compile, since all three are
// QStrings.
Verdict judge(const QString& expected, const QString& page, const QString& typed)
{
    // Reads the rule once per call. A row's verdict therefore depends only on its own three
    // strings, with no state carried between rows.
    return marking::CompareAnswer(expected, typed, ruleOn(page));
}

// A note that results must be reduced to simplest fractions sits above the field. With this page
// the rows expect 2/4 for 1/2 to be NotSimplest, while on an empty page the same 2/4 is Right.
const QString kSimplest = QStringLiteral("结果要化成最简分数<br><br>第1题：1/4+1/4=[]<br><br>");
const QString kTwoPlaces = QStringLiteral("<b>三、平均数</b><br>得数有小数的，四舍五入保留2位小数。<br>第20题：平均数 = []<br>");
// The text just before the field reads "x =", so typed "x=6" counts as Right here. Without this
// page, "x=6" is Wrong.
const QString kEquation = QStringLiteral("第11题： 5x + 45 = 95<br>x = []<br>");
// The unit is printed after the field. Typed with the number, 平方厘米 is Right, with or without a
// blank before it, but a different unit (厘米) is Wrong.
const QString kUnitAfter = QStringLiteral("梯形的面积 = [] 平方厘米<br>");
// The question asks how many 元 and says to fill in only the number. The rows still accept both "3"
// and "3元", but "3角" and unknown letters are Wrong.
const QString kAskedIn = QStringLiteral("<p>妈妈买了2.5千克苹果，她付了20元，应找回多少元？（只填数）</p><p>答：[]</p>");
// A percent sign is printed after the field, so "36", "36%" and the full-width "36％" are all Right
// for 36.
const QString kPercentAfter = QStringLiteral("男生占全班的[]%<br>");
// A section that states a rounding and one after it that does not.
const QString kLaterSection = QStringLiteral("<b>一、分数化小数</b>除不尽的，四舍五入保留三位小数。<br>1/3=<input name=x><br>"
                                             "<b>二、计算</b>直接写出得数。<br>1/4+1/4=[]<br>");

// A problem's own note after its field holds for that problem, not for the next.
const QString kSaidAfter = QStringLiteral("<p>1. 1+1= <input name=x>（填整数）</p><p>2. 2/(1×3)+… = []（填最简分数）</p>");
// The simplest-fraction note follows the first field (name x), not the [] field. Row 287 expects
// 2/4 in the [] field to be Right.
const QString kSaidAfterAnother = QStringLiteral("<p>1. 1/2+1/4= <input name=x>（填最简分数）</p><p>2. 1/4+1/4 = []</p>");

// A paper's section that asks for decimals, and the section after it that does not.
const QString kToDecimals = QStringLiteral("<b>三、分数化小数</b><br>把下面的分数化成小数。<br>1. 3/5= []<br>2. 1/8= <input name=x><br>"
                                           "<b>四、计算</b><br>1/4+1/4=<input name=y><br>");
const QString kToDecimalsLater = QStringLiteral("<b>三、分数化小数</b><br>把下面的分数化成小数。<br>1. 3/5= <input name=x><br>"
                                                "<b>四、计算</b><br>1/4+1/4=[]<br>");
// Words after the field, in the field's own sentence.
const QString kFillDecimal = QStringLiteral("<p>5. 3小时15分 = []小时。（填小数）</p>");
// Asks for an improper fraction: 720/11 is Right and its mixed form 65又5/11 is WrongForm.
const QString kFillImproper = QStringLiteral("<p>4. 至少要经过 [] 分钟，时针和分针才会再一次重合。（填假分数）</p>");
// Asks for a fraction without saying simplest. The rows accept 8/10 for 4/5 but mark 0.8 and 80%
// as WrongForm.
const QString kFillFraction = QStringLiteral("<p>3. a : b的比值是[]。（填分数）</p>");
// Asks for a mixed number: 9/2 and 4.5 are WrongForm for 4又1/2.
const QString kFillMixed = QStringLiteral("<p>3. 4又1/2 + 0 = []（填带分数）</p>");
// Asks for a whole number: 6.0 is WrongForm for 6, while on an unmarked page 6.0 is Right.
const QString kFillWhole = QStringLiteral("<p>3. 4.5 + 1.5 = []（填整数）</p>");
// Words with 都 after the second field of a sentence, and the same words without 都.
const QString kBothSimplest = QStringLiteral("<p>4. 每段是全长的[]，每段长<input name=x>米。（都填最简分数）</p>");
// The same sentence as kBothSimplest without 都, so the note reaches only the second field (name
// x). Row 487 expects 2/16 in the [] field to be Right.
const QString kSecondSimplest = QStringLiteral("<p>4. 每段是全长的[]，每段长<input name=x>米。（填最简分数）</p>");
// A paper's words about its answers above its first heading.
const QString kPaperSimplest = QStringLiteral("<h2>小升初练习</h2><p>本卷共9题。分数答案填最简分数；需要用π的地方，π取3.14。</p>"
                                              "<h3>一、计算</h3><p>1. 1.5+1.5 = <input name=x></p>"
                                              "<h3>三、解决问题</h3><p>7. 两车同时从两城相对开出，[]小时后相遇。</p>");
// The same paper as kPaperSimplest minus the sentence about simplest fractions. Rows 488 and 490
// give the same input NotSimplest and Right.
const QString kPaperSaysNothing = QStringLiteral("<h2>小升初练习</h2><p>本卷共9题。需要用π的地方，π取3.14。</p>"
                                                 "<h3>一、计算</h3><p>1. 1.5+1.5 = <input name=x></p>"
                                                 "<h3>三、解决问题</h3><p>7. 两车同时从两城相对开出，[]小时后相遇。</p>");
// Words about answers in a lesson's text are no instruction to the fields below it.
const QString kLessonAbove = QStringLiteral("<h2>时钟问题</h2><div>这样的答案常常不是整数分钟，要用分数表示。百分数化成小数，去掉百分号。</div>"
                                            "<h3>练一练</h3><p>1. 9 点 30 分时，两针的夹角是 [] 度。</p>");

} // namespace

// Verdict tests run through one test function, verdicts(). typedForms and askedForms call it, and
// QtTest feeds each of them rows from the _data function of the same name. The other tests each
// fetch their own columns.
class AnswerCompareTest : public QObject {
    Q_OBJECT
private slots:
    // Rows of (expected answer, page, typed text, verdict) that exercise blanks, full-width
    // characters, equal values in other forms, and page rules.
    void verdicts_data()
    {
        // QFETCH in verdicts() looks these columns up by name. The names and types must match in
        // every verdict table: verdicts_data, typedForms_data and askedForms_data.
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("typed");
        // The verdict is carried as an int and cast back when compared, so the column needs only
        // QtTest's built-in int support.
        QTest::addColumn<int>("verdict");
        // Four of the verdicts under test. WrongForm means the value is equal but the form is not
        // accepted, and NotSimplest means a fraction that is not in lowest terms.
        const int right = int(Verdict::Right), wrong = int(Verdict::Wrong), simplest = int(Verdict::NotSimplest), form = int(Verdict::WrongForm);
        // Blanks and full width: right, and the near misses beside them.
        QTest::newRow("blank before") << "8" << "" << " 8" << right;
        QTest::newRow("blank after") << "9" << "" << "9 " << right;
        QTest::newRow("ideographic blank") << "9" << "" << "\u30009\u3000" << right;
        QTest::newRow("9 for 8") << "8" << "" << "9" << wrong;
        QTest::newRow("blank inside a number") << "16" << "" << "1 6" << wrong;
        // Full-width digits, slash, decimal point and colon are accepted as their ASCII
        // counterparts. A full-width 23 is still compared as 23 and is Wrong for 22.
        QTest::newRow("full-width 8") << "8" << "" << "８" << right;
        QTest::newRow("full-width 16") << "16" << "" << "１６" << right;
        QTest::newRow("full-width 22") << "22" << "" << "２２" << right;
        QTest::newRow("full-width 23 for 22") << "22" << "" << "２３" << wrong;
        QTest::newRow("full-width slash") << "63/64" << "" << "63／64" << right;
        QTest::newRow("full-width point") << "9.6" << "" << "9．6" << right;
        QTest::newRow("full-width colon of a time") << "8:05" << "" << "8：05" << right;
        QTest::newRow("time 8:50 for 8:05") << "8:05" << "" << "8:50" << wrong;
        // An empty answer, or one made only of blanks, is Wrong.
        QTest::newRow("empty") << "8" << "" << "" << wrong;
        QTest::newRow("only blanks") << "8" << "" << "  \u3000" << wrong;
        // An answer that is not a number, such as Chinese words or a √/× judgement, is compared as
        // text after trimming.
        QTest::newRow("words") << "三十" << "" << " 三十 " << right;
        QTest::newRow("judgement") << "√" << "" << "×" << wrong;
        // Equal numbers in other forms.
        QTest::newRow("9.60 for 9.6") << "9.6" << "" << "9.60" << right;
        QTest::newRow("016 for 16") << "16" << "" << "016" << right;
        // 24/5 equals 4.8, so the verdict is WrongForm, not Wrong. The value decides between Wrong
        // and WrongForm: 4又3/5 is 4.6, so it is Wrong.
        QTest::newRow("24/5 for 4.8") << "4.8" << "" << "24/5" << form;
        QTest::newRow("4又4/5 for 4.8") << "4.8" << "" << "4又4/5" << form;
        QTest::newRow("4又3/5 for 4.8") << "4.8" << "" << "4又3/5" << wrong;
        QTest::newRow("27/2 for 13.5") << "13.5" << "" << "27/2" << form;
        // 10又10/11 is 120/11 (10×11+10), and both are fractions, so it is Right. 10又1/11 is 111/11
        // and is Wrong.
        QTest::newRow("10又10/11 for 120/11") << "120/11" << "" << "10又10/11" << right;
        QTest::newRow("10又1/11 for 120/11") << "120/11" << "" << "10又1/11" << wrong;
        // With no rule on the page, an unreduced fraction or an exact decimal of equal value is
        // Right.
        QTest::newRow("2/4 on a page that does not ask") << "1/2" << "" << "2/4" << right;
        QTest::newRow("2/5 for 1/2") << "1/2" << "" << "2/5" << wrong;
        QTest::newRow("0.5 for 1/2") << "1/2" << "" << "0.5" << right;
        // 1/9 is 0.111..., so no finite decimal equals it. A decimal that is only close is Wrong
        // unless the page states a rounding.
        QTest::newRow("0.1 for 1/9") << "1/9" << "" << "0.1" << wrong;
        QTest::newRow("0.111 for 1/9") << "1/9" << "" << "0.111" << wrong;
        QTest::newRow("3.7 for 3.75") << "3.75" << "" << "3.7" << wrong;
        QTest::newRow("3.750 for 3.75") << "3.75" << "" << "3.750" << right;
        // A percent stands for its value divided by 100, so 36% is Right for 0.36.
        QTest::newRow("36% for 0.36") << "0.36" << "" << "36%" << right;
        // A full-width minus is read as a sign, and dropping the sign is Wrong.
        QTest::newRow("negative") << "-3" << "" << "－3" << right;
        QTest::newRow("sign lost") << "-3" << "" << "3" << wrong;
        // A zero denominator does not make 0/0 equal to 0. A 27-digit number must not be read as
        // 1, which is what it would become if only its last 64 bits were kept.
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
        // The three-place rounding note belongs to section 一. The field in section 二 has no
        // rounding rule, so 0.5 for 1/2 is Right.
        QTest::newRow("no rounding beyond its section") << "1/2" << kLaterSection << "0.5" << right;
        // The note follows the field inside the same paragraph and still applies: 20/22 is
        // NotSimplest for 10/11, and full-width 10/11 is Right.
        QTest::newRow("said after the field: 20/22") << "10/11" << kSaidAfter << "20/22" << simplest;
        QTest::newRow("said after the field: 10/11") << "10/11" << kSaidAfter << "１０／１１" << right;
        QTest::newRow("said after another field only") << "1/2" << kSaidAfterAnother << "2/4" << right;
        // With ℃ printed after the field, ℃ may be typed too. A fraction of equal value (27/2)
        // stays WrongForm, and 13 is Wrong.
        QTest::newRow("unit sign after: 13.5℃") << "13.5" << "<p>[] ℃</p>" << "13.5℃" << right;
        QTest::newRow("unit sign after: 13.5") << "13.5" << "<p>[] ℃</p>" << "27/2" << form;
        QTest::newRow("unit sign after: 13℃") << "13.5" << "<p>[] ℃</p>" << "13℃" << wrong;
        // A stated rounding: trailing zeros, never another rounding or form.
        QTest::newRow("2 places: 22.20") << "22.2" << kTwoPlaces << "22.20" << right;
        QTest::newRow("2 places: 24.00") << "24" << kTwoPlaces << "24.00" << right;
        QTest::newRow("2 places: 24") << "24" << kTwoPlaces << "24" << right;
        QTest::newRow("2 places: 22.200") << "22.2" << kTwoPlaces << "22.200" << form;
        QTest::newRow("2 places: 22.3 for 22.33") << "22.33" << kTwoPlaces << "22.3" << wrong;
        QTest::newRow("2 places: 22.333 for 22.33") << "22.33" << kTwoPlaces << "22.333" << wrong;
        QTest::newRow("2 places: 111/5 for 22.2") << "22.2" << kTwoPlaces << "111/5" << form;
        // An equation's answer.
        QTest::newRow("equation: 6") << "6" << kEquation << "6" << right;
        QTest::newRow("equation: x=6") << "6" << kEquation << "x=6" << right;
        QTest::newRow("equation: x＝６") << "6" << kEquation << "x＝６" << right;
        QTest::newRow("equation: x=7") << "6" << kEquation << "x=7" << wrong;
        QTest::newRow("equation: y=6") << "6" << kEquation << "y=6" << wrong;
        // On an empty page there is no unknown to write, so "x=6" is Wrong.
        QTest::newRow("no equation: x=6") << "6" << "" << "x=6" << wrong;
        // Units printed after the field or asked for in the question.
        QTest::newRow("unit after: 45平方厘米") << "45" << kUnitAfter << "45平方厘米" << right;
        QTest::newRow("unit after: 45 平方厘米") << "45" << kUnitAfter << "45 平方厘米" << right;
        QTest::newRow("unit after: 46平方厘米") << "45" << kUnitAfter << "46平方厘米" << wrong;
        QTest::newRow("unit after: 45厘米") << "45" << kUnitAfter << "45厘米" << wrong;
        QTest::newRow("asked in: 3元") << "3" << kAskedIn << "3元" << right;
        QTest::newRow("asked in: 3") << "3" << kAskedIn << "3" << right;
        QTest::newRow("asked in: 3角") << "3" << kAskedIn << "3角" << wrong;
        // Letters after a number are not a unit, whatever the page asks.
        QTest::newRow("asked in: 3abc") << "3" << kAskedIn << "3abc" << wrong;
        // With no unit on the page or in the question, even a plain measure word like 个 makes the
        // answer Wrong.
        QTest::newRow("50abc") << "50" << "" << "50abc" << wrong;
        QTest::newRow("50个 with no unit on the page") << "50" << "" << "50个" << wrong;
        QTest::newRow("percent after: 36%") << "36" << kPercentAfter << "36%" << right;
        QTest::newRow("percent after: 36％") << "36" << kPercentAfter << "36％" << right;
        QTest::newRow("percent after: 36") << "36" << kPercentAfter << "36" << right;
        QTest::newRow("percent after: 63%") << "36" << kPercentAfter << "63%" << wrong;
        // A question word names the unit: 几个 allows 个, and 多少人 allows 人 but not 个.
        QTest::newRow("asked 几个: 22个") << "22" << "一共有几个苹果？[]" << "22个" << right;
        QTest::newRow("asked 多少人: 12人") << "12" << "还剩多少人？[]" << "12人" << right;
        QTest::newRow("asked 多少人: 12个") << "12" << "还剩多少人？[]" << "12个" << wrong;
        // Here the expected answer carries the unit itself (52下). The number alone and the number
        // with that unit are Right, but another unit is Wrong.
        QTest::newRow("asked 多少下: 52") << "52下" << "小刚跳了多少下？<br>答案 = []" << "52" << right;
        QTest::newRow("asked 多少下: 52下") << "52下" << "小刚跳了多少下？<br>答案 = []" << "52下" << right;
        QTest::newRow("asked 多少下: 52个") << "52下" << "小刚跳了多少下？<br>答案 = []" << "52个" << wrong;
        // The expected answer's unit is cut to 厘 while the question asks for 厘米. The rows expect
        // 101 and 101厘米 to be Right and 101米 to be Wrong.
        QTest::newRow("asked 多少厘米, tag cut to 厘: 101") << "101厘" << "小兰跳了多少厘米？<br>答案 = []" << "101" << right;
        QTest::newRow("asked 多少厘米, tag cut to 厘: 101厘米") << "101厘" << "小兰跳了多少厘米？<br>答案 = []" << "101厘米" << right;
        QTest::newRow("asked 多少厘米, tag cut to 厘: 101米") << "101厘" << "小兰跳了多少厘米？<br>答案 = []" << "101米" << wrong;
        // The expected answer itself carries a percent sign.
        QTest::newRow("asked 百分之几: 36%") << "36%" << "男生占百分之几？[]" << "36%" << right;
    }
    // An answer is a number, not the question typed back; right answers in other words,
    // units, times and letters; what the page states binds. The near misses beside them.
    void typedForms_data()
    {
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("verdict");
        const int right = int(Verdict::Right), wrong = int(Verdict::Wrong), simplest = int(Verdict::NotSimplest), form = int(Verdict::WrongForm);
        // A bare drill where the child could copy the question back. The other pages are a word
        // problem, a unit conversion, a money quotient, a fill-in section, a complex fraction, and
        // a simplest-fraction drill.
        const QString drill = QStringLiteral("第1题：12÷2= []<br><br>");
        const QString shared = QStringLiteral("<p>8个苹果平均分给2个小朋友，每人分几个？</p><p>答：[]</p>");
        const QString metres = QStringLiteral("第1题：558分米 = [] 米<br><br>");
        const QString times = QStringLiteral("第1题：82元8角 ÷ 9元2角 = [] 倍<br><br>");
        const QString third = QStringLiteral("<b>二、填空</b><br>第3题：30的1/3是[]<br>");
        const QString complexFraction = QStringLiteral("<p>1. 一个繁分数的分子是3/4，分母是3/8，它的值是 []。</p>");
        const QString lowest = QStringLiteral("结果要化成最简分数<br><br>第1题：7/8÷1/4=[]<br><br>");
        // A typed expression with ÷, × or + is Wrong even when it equals the answer, while a
        // fraction of the same value (12/2) is only WrongForm.
        QTest::newRow("drill: 12÷2") << "6" << drill << "12÷2" << wrong;
        QTest::newRow("drill: 6") << "6" << drill << "6" << right;
        QTest::newRow("drill: 12/2") << "6" << drill << "12/2" << form;
        QTest::newRow("drill: 6.0") << "6" << drill << "6.0" << right;
        QTest::newRow("drill: 6×1") << "6" << drill << "6×1" << wrong;
        QTest::newRow("drill: 6+0") << "6" << drill << "6+0" << wrong;
        QTest::newRow("word problem: 8÷2") << "4" << shared << "8÷2" << wrong;
        QTest::newRow("word problem: 4个") << "4" << shared << "4个" << right;
        QTest::newRow("unit conversion: 558÷10") << "55.8" << metres << "558÷10" << wrong;
        QTest::newRow("unit conversion: 558/10") << "55.8" << metres << "558/10" << form;
        QTest::newRow("unit conversion: 55.8米") << "55.8" << metres << "55.8米" << right;
        QTest::newRow("money: 828÷92") << "9" << times << "828÷92" << wrong;
        QTest::newRow("money: 9倍") << "9" << times << "9倍" << right;
        QTest::newRow("paper: 30/3") << "10" << third << "30/3" << form;
        QTest::newRow("paper: 10") << "10" << third << "10" << right;
        // A fraction for a whole number (16/2, 8/1) is WrongForm, while 8.0 is Right on a page
        // with no rule.
        QTest::newRow("16/2 for 8") << "8" << "" << "16/2" << form;
        QTest::newRow("8/1 for 8") << "8" << "" << "8/1" << form;
        QTest::newRow("8.0 for 8") << "8" << "" << "8.0" << right;
        QTest::newRow("complex fraction: 4/2") << "2" << complexFraction << "4/2" << form;
        QTest::newRow("complex fraction: 2") << "2" << complexFraction << "2" << right;
        // 1÷2 equals 1/2 but is Wrong, since the division sign makes it an expression rather than
        // a fraction.
        QTest::newRow("1÷2 for 1/2") << "1/2" << "" << "1÷2" << wrong;
        QTest::newRow("x=12÷2") << "6" << kEquation << "x=12÷2" << wrong;
        // On the simplest-fraction page, 7/2 and 3又1/2 are Right for 3.5, 0.84 is NotSimplest for
        // 21/25, and the expression 14÷4 is Wrong.
        QTest::newRow("lowest terms: 14÷4 for 3.5") << "3.5" << lowest << "14÷4" << wrong;
        QTest::newRow("lowest terms: 7/2 for 3.5") << "3.5" << lowest << "7/2" << right;
        QTest::newRow("lowest terms: 3又1/2 for 3.5") << "3.5" << lowest << "3又1/2" << right;
        QTest::newRow("lowest terms: 0.84 for 21/25") << "21/25" << lowest << "0.84" << simplest;
        // Unit words and their other names.
        QTest::newRow("分 printed: 381分钟") << "381" << "第1题：6小时21分= []分<br>" << "381分钟" << right;
        QTest::newRow("分 printed: 381分") << "381" << "第1题：6小时21分= []分<br>" << "381分" << right;
        QTest::newRow("分 printed: 381秒") << "381" << "第1题：6小时21分= []分<br>" << "381秒" << wrong;
        QTest::newRow("分钟 printed: 323分") << "323" << "时间间隔 = []分钟<br>" << "323分" << right;
        QTest::newRow("分钟 printed: 323时") << "323" << "时间间隔 = []分钟<br>" << "323时" << wrong;
        QTest::newRow("小时 printed: 3时") << "3" << "210分= []小时" << "3时" << right;
        QTest::newRow("时 printed: 3小时") << "3" << "210分= []时" << "3小时" << right;
        QTest::newRow("公里 printed: 14.7千米") << "14.7" << "14700米 = [] 公里<br>" << "14.7千米" << right;
        QTest::newRow("公里 printed: 14.7km") << "14.7" << "14700米 = [] 公里<br>" << "14.7km" << right;
        QTest::newRow("公里 printed: 14.7KM") << "14.7" << "14700米 = [] 公里<br>" << "14.7KM" << right;
        QTest::newRow("公里 printed: 14.7m") << "14.7" << "14700米 = [] 公里<br>" << "14.7m" << wrong;
        QTest::newRow("千米 printed: 14.7公里") << "14.7" << "14700米 = [] 千米<br>" << "14.7公里" << right;
        QTest::newRow("千克 printed: 5公斤") << "5" << "5000克 = [] 千克<br>" << "5公斤" << right;
        QTest::newRow("千克 printed: 5kg") << "5" << "5000克 = [] 千克<br>" << "5kg" << right;
        QTest::newRow("千克 printed: 5g") << "5" << "5000克 = [] 千克<br>" << "5g" << wrong;
        QTest::newRow("公斤 printed: 5千克") << "5" << "5000克 = [] 公斤<br>" << "5千克" << right;
        QTest::newRow("克 printed: 300g") << "300" << "0.3千克 = [] 克<br>" << "300g" << right;
        QTest::newRow("厘米 printed: 12cm") << "12" << "120毫米 = [] 厘米<br>" << "12cm" << right;
        QTest::newRow("厘米 printed: 12mm") << "12" << "120毫米 = [] 厘米<br>" << "12mm" << wrong;
        QTest::newRow("毫米 printed: 120mm") << "120" << "12厘米 = [] 毫米<br>" << "120mm" << right;
        QTest::newRow("米 printed: 3m") << "3" << "300厘米 = [] 米<br>" << "3m" << right;
        QTest::newRow("米 printed: 3cm") << "3" << "300厘米 = [] 米<br>" << "3cm" << wrong;
        QTest::newRow("秒 printed: 225秒钟") << "225" << "3分45秒 = []秒<br>" << "225秒钟" << right;
        QTest::newRow("秒钟 printed: 225秒") << "225" << "3分45秒 = []秒钟<br>" << "225秒" << right;
        QTest::newRow("秒 printed: 225分钟") << "225" << "3分45秒 = []秒<br>" << "225分钟" << wrong;
        // A sentence's full stop from a Chinese input method after the answer.
        QTest::newRow("full stop: 8。") << "8" << "" << "8。" << right;
        QTest::newRow("full stop: 4.8。") << "4.8" << "" << "4.8。" << right;
        QTest::newRow("full stop: x=6。") << "6" << kEquation << "x=6。" << right;
        QTest::newRow("full stop: 225秒。") << "225" << "3分45秒 = []秒<br>" << "225秒。" << right;
        QTest::newRow("full stop: 9。 for 8") << "8" << "" << "9。" << wrong;
        QTest::newRow("full stop inside: 8。8 for 8") << "8" << "" << "8。8" << wrong;
        QTest::newRow("full stop alone") << "8" << "" << "。" << wrong;
        // A page marked before and handed in again: the marks stand between field and unit.
        QTest::newRow("marked before: 46分钟") << "46" << "526分= [](×，正确答案：8小时46分)分<br>" << "46分钟" << right;
        QTest::newRow("marked before: 46分") << "46" << "526分= [](×，正确答案：8小时46分)(√)分<br>" << "46分" << right;
        QTest::newRow("marked before: 46秒") << "46" << "526分= [](×，正确答案：8小时46分)分<br>" << "46秒" << wrong;
        // An expected answer with 米 accepts the typed abbreviation m.
        QTest::newRow("unit in the answer: 262m") << "262米" << "绳子长多少米？[]" << "262m" << right;
        // When the question asks how many 度, both ° and 度 are accepted. With nothing asked, °
        // makes the answer Wrong.
        QTest::newRow("asked 多少度: 65°") << "65" << "这个角是多少度？[]" << "65°" << right;
        QTest::newRow("asked 多少度: 65度") << "65" << "这个角是多少度？[]" << "65度" << right;
        QTest::newRow("asked 多少度: 56°") << "65" << "这个角是多少度？[]" << "56°" << wrong;
        QTest::newRow("no unit asked: 65°") << "65" << "" << "65°" << wrong;
        // Clock times.
        QTest::newRow("time: 02:50") << "2:50" << "" << "02:50" << right;
        QTest::newRow("time: 2：50") << "2:50" << "" << "2：50" << right;
        QTest::newRow("time: 03:00") << "3:00" << "" << "03:00" << right;
        QTest::newRow("time: 10：50") << "10:50" << "" << "10：50" << right;
        QTest::newRow("time: 2:05 for 2:50") << "2:50" << "" << "2:05" << wrong;
        QTest::newRow("time: 14:50 for 2:50") << "2:50" << "" << "14:50" << wrong;
        QTest::newRow("time: 3:0 for 3:00") << "3:00" << "" << "3:0" << wrong;
        QTest::newRow("time: 002:50") << "2:50" << "" << "002:50" << wrong;
        // An equation's unknown in either case.
        QTest::newRow("equation: X=29") << "29" << "x + 9 = 38<br>x = []" << "X=29" << right;
        QTest::newRow("equation: X=28") << "29" << "x + 9 = 38<br>x = []" << "X=28" << wrong;
        QTest::newRow("equation: Y=29") << "29" << "x + 9 = 38<br>x = []" << "Y=29" << wrong;
        // 两 for 二 where a number is read out.
        QTest::newRow("reading: 两亿") << "二亿四千零四万八千二百六十一" << "" << "两亿四千零四万八千二百六十一" << right;
        QTest::newRow("reading: 两万") << "二万零四百七十五" << "" << "两万零四百七十五" << right;
        QTest::newRow("reading: 两亿 wrong digit") << "二亿四千零四万八千二百六十一" << "" << "两亿四千零四万八千二百六十二" << wrong;
        QTest::newRow("reading: 十两") << "十二" << "" << "十两" << wrong;
        // What the page states binds every field it covers.
        const QString statesForms = QStringLiteral("分数的答案写成最简分数，如“3/4”，假分数不必化成带分数；得数是整数的只写整数；"
                                                   "小数的答案末尾不写0。<br><br>第1题：5/8+1/8= []<br><br>");
        QTest::newRow("stated: 6.0") << "6" << statesForms << "6.0" << form;
        QTest::newRow("stated: 6") << "6" << statesForms << "6" << right;
        QTest::newRow("stated: 0.40") << "0.4" << statesForms << "0.40" << form;
        QTest::newRow("stated: 0.4") << "0.4" << statesForms << "0.4" << right;
        QTest::newRow("stated: 11.80") << "11.8" << statesForms << "11.80" << form;
        QTest::newRow("stated: 11.8") << "11.8" << statesForms << "11.8" << right;
        QTest::newRow("stated: 6/8") << "3/4" << statesForms << "6/8" << simplest;
        QTest::newRow("stated: 3/4") << "3/4" << statesForms << "3/4" << right;
        // A page that states only the whole-number rule still makes 6.0 WrongForm.
        QTest::newRow("stated integers: 6.0") << "6" << "得数写成最简分数，如3/4、7/5；是整数的写整数。<br>第1题：3/4×8= []<br>" << "6.0"
                                             << form;
        // Without that statement, the trailing zero in 0.40 is accepted.
        QTest::newRow("nothing stated: 0.40") << "0.4" << "" << "0.40" << right;
    }
    // Runs the shared check over typedForms_data's rows. QtTest pairs a test function with the
    // _data function of the same name.
    void typedForms() { verdicts(); }

    // The form a page's words ask for binds the fields they speak of; the near misses beside.
    void askedForms_data()
    {
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("verdict");
        const int right = int(Verdict::Right), wrong = int(Verdict::Wrong), simplest = int(Verdict::NotSimplest),
                  form = int(Verdict::WrongForm);
        // Where a section asks for decimals, 0.6 and 0.60 are Right for 0.6, but the fraction
        // typed back, an unreduced fraction or a percent is WrongForm.
        QTest::newRow("to decimals: 0.6") << "0.6" << kToDecimals << "0.6" << right;
        QTest::newRow("to decimals: 0.60") << "0.6" << kToDecimals << "0.60" << right;
        QTest::newRow("to decimals: 3/5 typed back") << "0.6" << kToDecimals << "3/5" << form;
        QTest::newRow("to decimals: 6/10") << "0.6" << kToDecimals << "6/10" << form;
        QTest::newRow("to decimals: 60%") << "0.6" << kToDecimals << "60%" << form;
        QTest::newRow("to decimals: 0.5") << "0.6" << kToDecimals << "0.5" << wrong;
        // The same decimals request does not reach the next section's field.
        QTest::newRow("to decimals, next section: 0.5") << "1/2" << kToDecimalsLater << "0.5" << right;
        QTest::newRow("填小数: 3.25") << "3.25" << kFillDecimal << "3.25" << right;
        QTest::newRow("填小数: 3.25小时") << "3.25" << kFillDecimal << "3.25小时" << right;
        QTest::newRow("填小数: 13/4") << "3.25" << kFillDecimal << "13/4" << form;
        QTest::newRow("填小数: 3又1/4") << "3.25" << kFillDecimal << "3又1/4" << form;
        QTest::newRow("填小数: 3.52") << "3.25" << kFillDecimal << "3.52" << wrong;
        QTest::newRow("填假分数: 720/11") << "720/11" << kFillImproper << "720/11" << right;
        QTest::newRow("填假分数: 65又5/11") << "720/11" << kFillImproper << "65又5/11" << form;
        QTest::newRow("填假分数: 65又6/11") << "720/11" << kFillImproper << "65又6/11" << wrong;
        QTest::newRow("填分数: 4/5") << "4/5" << kFillFraction << "4/5" << right;
        QTest::newRow("填分数: 8/10") << "4/5" << kFillFraction << "8/10" << right;
        QTest::newRow("填分数: 0.8") << "4/5" << kFillFraction << "0.8" << form;
        QTest::newRow("填分数: 80%") << "4/5" << kFillFraction << "80%" << form;
        QTest::newRow("填带分数: 4又1/2") << "4又1/2" << kFillMixed << "4又1/2" << right;
        QTest::newRow("填带分数: 9/2") << "4又1/2" << kFillMixed << "9/2" << form;
        QTest::newRow("填带分数: 4.5") << "4又1/2" << kFillMixed << "4.5" << form;
        QTest::newRow("填整数: 6") << "6" << kFillWhole << "6" << right;
        QTest::newRow("填整数: 6.0") << "6" << kFillWhole << "6.0" << form;
        // 都 after the second field carries the note back to the [] field before it.
        QTest::newRow("都 reaches the first field: 2/16") << "1/8" << kBothSimplest << "2/16" << simplest;
        QTest::newRow("都 reaches the first field: 1/8") << "1/8" << kBothSimplest << "1/8" << right;
        QTest::newRow("without 都, the second field only: 2/16") << "1/8" << kSecondSimplest << "2/16" << right;
        // The paper's sentence above its first heading binds a field two sections later.
        QTest::newRow("paper's words: 40/18") << "20/9" << kPaperSimplest << "40/18" << simplest;
        QTest::newRow("paper's words: 20/9") << "20/9" << kPaperSimplest << "20/9" << right;
        QTest::newRow("paper says nothing: 40/18") << "20/9" << kPaperSaysNothing << "40/18" << right;
        // The first question's talk of decimals asks nothing of the second question's field.
        QTest::newRow("the first question's words, not the section's: 6/4") << "3/2" << "<p>1. 把3/4化成小数是多少？<input name=x></p><p>2. 还剩几袋？[]</p>"
                                                         << "6/4" << right;
        // Lesson prose about fractions above the exercises sets no form, so a whole number is
        // Right and 210/2 stays WrongForm.
        QTest::newRow("lesson text above: 105") << "105" << kLessonAbove << "105" << right;
        QTest::newRow("lesson text above: 210/2") << "105" << kLessonAbove << "210/2" << form;
        // A fraction for a decimal: only where the page asks for fractions, on every kind.
        QTest::newRow("decimal, nothing said: 24/5") << "4.8" << "" << "24/5" << form;
        QTest::newRow("decimal, nothing said: 4又4/5") << "4.8" << "" << "4又4/5" << form;
        QTest::newRow("decimal, nothing said: 4.80") << "4.8" << "" << "4.80" << right;
        QTest::newRow("decimal, lowest terms asked: 24/5") << "4.8" << kPaperSimplest << "24/5" << right;
        QTest::newRow("decimal, lowest terms asked: 48/10") << "4.8" << kPaperSimplest << "48/10" << simplest;
        QTest::newRow("decimal, 填分数: 24/5") << "4.8" << kFillFraction << "24/5" << right;
    }
    // Runs the shared check over askedForms_data's rows.
    void askedForms() { verdicts(); }

    // Which form the words ask, and what else they say.
    void formWords_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<bool>("simplest");
        QTest::addColumn<int>("places");
        QTest::addColumn<bool>("forAll");
        QTest::newRow("填小数") << "……共要[]天。（填小数）" << "小数" << false << -1 << false;
        QTest::newRow("化成小数") << "把下面的分数化成小数。" << "小数" << false << -1 << false;
        // A rounding sets decimalPlaces but names no form.
        QTest::newRow("保留三位小数 is a rounding") << "请保留三位小数，第四位四舍五入到三位。" << "" << false << 3 << false;
        QTest::newRow("保留2位小数") << "（π=3.14）（四舍五入保留2位小数）" << "" << false << 2 << false;
        QTest::newRow("填假分数") << "（填假分数）" << "假分数" << false << -1 << false;
        // Words that allow an improper fraction, or say it need not become mixed, only ask for
        // simplest, not for improper fractions.
        QTest::newRow("可以是假分数") << "（填最简分数，可以是假分数）" << "" << true << -1 << false;
        QTest::newRow("假分数不必化成带分数") << "答案写成最简分数，假分数不必化成带分数。" << "" << true << -1 << false;
        QTest::newRow("填带分数") << "（填带分数）" << "带分数" << false << -1 << false;
        QTest::newRow("填分数") << "（填分数）" << "分数" << false << -1 << false;
        QTest::newRow("填整数") << "（填整数）" << "整数" << false << -1 << false;
        QTest::newRow("只写整数") << "（只写整数）" << "整数" << false << -1 << false;
        // A conditional "if the result is whole, write a whole number" names no form.
        QTest::newRow("是整数的只写整数") << "得数是整数的只写整数。" << "" << false << -1 << false;
        QTest::newRow("都填最简分数") << "米。（都填最简分数）" << "" << true << -1 << true;
        QTest::newRow("都填小数") << "（都填小数）" << "小数" << false << -1 << true;
        QTest::newRow("得数用分数表示") << "（得数用分数表示）男生占全班人数的多少？" << "分数" << false << -1 << false;
        // An explanation in lesson prose, or a request to give only the number, asks for no form.
        QTest::newRow("a lesson's 要用分数表示 asks nothing") << "这样的答案常常不是整数分钟，要用分数表示。" << "" << false << -1 << false;
        QTest::newRow("只填数 asks no form") << "（只填数）" << "" << false << -1 << false;
        // When two forms are named, the later one wins, and its 都 sets forAll.
        QTest::newRow("the later of two forms") << "先填小数，再都填分数" << "分数" << false << -1 << true;
    }
    void formWords()
    {
        QFETCH(QString, text);
        QFETCH(QString, asked);
        QFETCH(bool, simplest);
        QFETCH(int, places);
        QFETCH(bool, forAll);
        const marking::FormWords w = marking::ReadFormWords(text);
        QCOMPARE(w.askedName, asked);
        // The asked flag must be set exactly when a form name was read.
        QCOMPARE(bool(w.asked), !asked.isEmpty());
        QCOMPARE(w.simplestFraction, simplest);
        QCOMPARE(w.decimalPlaces, places);
        QCOMPARE(w.forAll, forAll);
    }

    // A right value in a form not taken: the mark names the form asked.
    void wrongMarksNameTheForm_data()
    {
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("mark");
        QTest::newRow("to decimals: 3/5") << "0.6" << kToDecimals << "3/5" << "(×，要填小数：0.6)";
        QTest::newRow("填假分数: 65又5/11") << "720/11" << kFillImproper << "65又5/11" << "(×，要填假分数：720/11)";
        QTest::newRow("填分数: 0.8") << "4/5" << kFillFraction << "0.8" << "(×，要填分数：4/5)";
        // With nothing said, a fraction for 4.8 is marked as needing a decimal. A fraction for 8
        // is marked as needing a whole number.
        QTest::newRow("decimal, nothing said: 24/5") << "4.8" << "" << "24/5" << "(×，要填小数：4.8)";
        QTest::newRow("whole number: 16/2") << "8" << "" << "16/2" << "(×，要填整数：8)";
        QTest::newRow("2 places: 22.200") << "22.2" << kTwoPlaces << "22.200" << "(×，要保留2位小数：22.2)";
        QTest::newRow("no trailing zeros: 0.40") << "0.4" << "小数的答案末尾不写0。<br>第1题：0.2+0.2= []<br>" << "0.40"
                                                 << "(×，小数末尾不写0：0.4)";
        QTest::newRow("wrong value: 3.52") << "3.25" << kFillDecimal << "3.52" << "(×，正确答案：3.25)";
        QTest::newRow("not simplest: 2/16") << "1/8" << kBothSimplest << "2/16" << "(×，要化成最简分数：1/8)";
    }
    void wrongMarksNameTheForm()
    {
        QFETCH(QString, expected);
        QFETCH(QString, page);
        QFETCH(QString, typed);
        QFETCH(QString, mark);
        // The same rule is passed to both CompareAnswer and WrongMark, so the mark can name the
        // form that the page asked for.
        const marking::AnswerRule rule = ruleOn(page);
        QCOMPARE(marking::WrongMark(marking::CompareAnswer(expected, typed, rule), expected, typed, rule), mark);
    }

    // The forms a kind names replace those read from the answer.
    void namedForms_data()
    {
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("forms");
        QTest::addColumn<bool>("right");
        // The forms are carried as ints in the table and rebuilt with fromInt below.
        const int decimals = int(answer::kDecimals), fractions = int(answer::kFractions), whole = int(answer::Forms(answer::Form::WholeNumber));
        QTest::newRow("decimals: 4.8") << "4.8" << "4.8" << decimals << true;
        QTest::newRow("decimals: 4.80") << "4.8" << "4.80" << decimals << true;
        QTest::newRow("decimals: 24/5") << "4.8" << "24/5" << decimals << false;
        QTest::newRow("decimals: 4又4/5") << "4.8" << "4又4/5" << decimals << false;
        QTest::newRow("decimals: 480%") << "4.8" << "480%" << decimals << false;
        QTest::newRow("fractions: 48/10") << "4.8" << "48/10" << fractions << true;
        QTest::newRow("fractions: 48÷10") << "4.8" << "48÷10" << fractions << false;
        QTest::newRow("whole numbers: 8") << "8" << "8" << whole << true;
        QTest::newRow("whole numbers: 8.0") << "8" << "8.0" << whole << false;
        const int asTheAnswer = int(answer::kAsTheAnswer);
        // kAsTheAnswer takes the form from how the expected answer is written. A decimal expected
        // answer refuses any fraction, even 24/5, and 16/2 is refused for 8.
        QTest::newRow("as the answer: 24/5") << "4.8" << "24/5" << asTheAnswer << false;
        QTest::newRow("as the answer: 48/10") << "4.8" << "48/10" << asTheAnswer << false;
        QTest::newRow("as the answer: 16/2") << "8" << "16/2" << asTheAnswer << false;
        QTest::newRow("time: 02:50") << "2:50" << "02:50" << int(answer::kTime) << true;
        // With decimals allowed, 02:50 is compared as text and fails, while the exact text 2:50
        // matches.
        QTest::newRow("decimals: 02:50 is text") << "2:50" << "02:50" << decimals << false;
        QTest::newRow("decimals: 2:50") << "2:50" << "2:50" << decimals << true;
    }
    void namedForms()
    {
        QFETCH(QString, expected);
        QFETCH(QString, typed);
        QFETCH(int, forms);
        QFETCH(bool, right);
        marking::AnswerRule rule;
        rule.forms = answer::Forms::fromInt(static_cast<unsigned>(forms));
        QCOMPARE(marking::AnswerIsRight(expected, typed, rule), right);
    }

    // The simplify note only where the child typed a fraction not in lowest terms.
    void wrongMarksFitWhatWasTyped_data()
    {
        QTest::addColumn<int>("verdict");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("mark");
        const int wrong = int(Verdict::Wrong), simplest = int(Verdict::NotSimplest);
        QTest::newRow("2/4") << simplest << "1/2" << "2/4" << "(×，要化成最简分数：1/2)";
        QTest::newRow("1又2/4") << simplest << "3/2" << "1又2/4" << "(×，要化成最简分数：3/2)";
        QTest::newRow("4/2 for 2") << simplest << "2" << "4/2" << "(×，要化成最简分数：2)";
        QTest::newRow("0.84 for 21/25") << simplest << "21/25" << "0.84" << "(×，正确答案：21/25)";
        QTest::newRow("1.75 for 7/4") << simplest << "7/4" << "1.75" << "(×，正确答案：7/4)";
        QTest::newRow("14÷4 for 3.5") << wrong << "3.5" << "14÷4" << "(×，正确答案：3.5)";
    }
    void wrongMarksFitWhatWasTyped()
    {
        QFETCH(int, verdict);
        QFETCH(QString, expected);
        QFETCH(QString, typed);
        QFETCH(QString, mark);
        QCOMPARE(marking::WrongMark(Verdict(verdict), expected, typed), mark);
    }

    // The shared body for verdicts, typedForms and askedForms. It fetches the current row's four
    // columns and compares the verdict as an int.
    void verdicts()
    {
        QFETCH(QString, expected);
        QFETCH(QString, page);
        QFETCH(QString, typed);
        QFETCH(int, verdict);
        QCOMPARE(int(judge(expected, page, typed)), verdict);
    }

    // WrongMark with only a verdict and the expected answer gives the two basic marks.
    void wrongMarks()
    {
        QCOMPARE(marking::WrongMark(Verdict::Wrong, QStringLiteral("8")), QStringLiteral("(×，正确答案：8)"));
        QCOMPARE(marking::WrongMark(Verdict::NotSimplest, QStringLiteral("1/2")), QStringLiteral("(×，要化成最简分数：1/2)"));
    }

    // The cards are 7 1 3 7, and (7-3)×(7-1) = 4×6 = 24. Every card must be used once and nothing
    // else added: ×1 reuses the card 1, and 73 joins two cards into one number.
    void twentyFour_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        // Cards 7 1 3 7.
        QTest::newRow("as the search writes it") << "((7-3)*(7-1))" << true;
        QTest::newRow("as a pupil writes it") << "(7-1)×(7-3)" << true;
        QTest::newRow("with ＝24") << "(7-1)×(7-3)＝24" << true;
        QTest::newRow("with =24") << "(7-1)*(7-3)=24" << true;
        // Full-width brackets, digits, minus and star are read as ASCII. A trailing =24 or ＝24 is
        // accepted, but =25 is not.
        QTest::newRow("full width throughout") << "（７－１）×（７－３）" << true;
        QTest::newRow("full-width star") << "（７－３）＊（７－１）" << true;
        QTest::newRow("with =25") << "(7-1)×(7-3)=25" << false;
        QTest::newRow("not 24") << "(7-1)×(7-3)+1" << false;
        QTest::newRow("card twice") << "(7-1)×(7-3)×1" << false;
        QTest::newRow("card left out") << "(7-3)×(7-1" << false;
        // -1+7×3+7 evaluates to 27.
        QTest::newRow("sign in front") << "-1+7×3+7" << false;
        QTest::newRow("blank inside a card") << "(7-1)×(7-3 )" << true;
        QTest::newRow("digits run together") << "(7-1)×(73)" << false;
        QTest::newRow("empty") << "" << false;
        // Square and curly brackets around round ones, as pupils nest them.
        QTest::newRow("square brackets") << "(7-3)×[7-1]" << true;
        QTest::newRow("square brackets round a product") << "[(7-3)×(7-1)]" << true;
        QTest::newRow("curly round square round round") << "{[(7-1)×(7-3)]}" << true;
        QTest::newRow("Chinese input square brackets") << "【(7-1)×(7-3)】" << true;
        QTest::newRow("full-width square brackets") << "［(7-1)×(7-3)］" << true;
        QTest::newRow("square closed by round") << "[(7-1)×(7-3))" << false;
        QTest::newRow("curly closed by square") << "{(7-1)×(7-3)]" << false;
        QTest::newRow("unclosed square") << "[(7-1)×(7-3)" << false;
        // About 600,000 characters of "×1" repeated. The expression still has to come back false.
        QTest::newRow("a pasted chain") << "(7-1)×(7-3)" + QStringLiteral("×1").repeated(100000) << false;
    }
    void twentyFour()
    {
        QFETCH(QString, typed);
        QFETCH(bool, right);
        // The four cards are passed as strings. The typed expression may use them in any order.
        const std::array<QString, 4> cards{QStringLiteral("7"), QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("7")};
        QCOMPARE(marking::MakesTwentyFour(typed, cards), right);
    }

    // A way written with square or curly brackets is the way written with round ones.
    void bracketKindsWriteOneWay()
    {
        // 6×(2×(6-4)) = 6×4 = 24. The round-bracket form is the reference way, and it must not be
        // empty for the comparisons below to mean anything.
        const QString round = marking::WayOfTyped(QStringLiteral("6×(2×(6-4))"));
        QVERIFY(!round.isEmpty());
        // The Unicode minus, full-width minus, 【】, full-width curly brackets and a trailing ＝24
        // all give the same way. A [ closed by ) gives an empty string.
        QCOMPARE(marking::WayOfTyped(QStringLiteral("6×[2×(6−4)]")), round);
        QCOMPARE(marking::WayOfTyped(QStringLiteral("｛6×【2×(6－4)】｝＝24")), round);
        QCOMPARE(marking::WayOfTyped(QStringLiteral("6×[2×(6−4))")), QString());
    }

    // Solutions as a pupil writes them, swaps of + and × counted once.
    void pupilSolutions_data()
    {
        QTest::addColumn<QStringList>("found");
        QTest::addColumn<QStringList>("shown");
        // The four entries reduce to one way, which is shown in the order of the first entry.
        QTest::newRow("7 1 3 7: four listed, one way")
            << QStringList{"((7-3)*(7-1))", "((7-1)*(7-3))", "((7-3)*(7-1))", "((7-1)*(7-3))"} << QStringList{"(7-3)×(7-1)"};
        QTest::newRow("outer brackets go, needed ones stay") << QStringList{"(8/(3-(8/3)))"} << QStringList{"8÷(3-8÷3)"};
        // Brackets around an added or multiplied group are removed, and two bracketings of
        // 4×(1+2+3) count once. The brackets of 4-(3-(2-1)) stay, since removing them would change
        // the subtraction.
        QTest::newRow("brackets that change nothing go")
            << QStringList{"(4*(3+(1+2)))", "(((1+2)+3)*4)", "((1*2)*(3*4))", "(4-(3-(2-1)))"}
            << QStringList{"4×(3+1+2)", "1×2×3×4", "4-(3-(2-1))"};
        // Reordered chains of × or + count as one way: the first two entries give 2×1×(3+9), and
        // the 1+9 and 9+1 entries give 3×(1+9-2).
        QTest::newRow("a chain of × or + in another order is the same way")
            << QStringList{"(2*(1*(3+9)))", "((1*2)*(3+9))", "((2*(3+9))/1)", "(3*((1+9)-2))", "(3*((9+1)-2))", "(3*(9-(2-1)))"}
            << QStringList{"2×1×(3+9)", "2×(3+9)÷1", "3×(1+9-2)", "3×(9-(2-1))"};
        // 1-3÷4 = 1/4 and 6÷(1/4) = 24. The brackets after ÷ stay, and the doubled outer brackets
        // are removed.
        QTest::newRow("a product over a quotient keeps its order") << QStringList{"((6/(1-(3/4))))"} << QStringList{"6÷(1-3÷4)"};
    }
    void pupilSolutions()
    {
        QFETCH(QStringList, found);
        QFETCH(QStringList, shown);
        QCOMPARE(marking::DistinctPupilSolutions(found), shown);
    }
};

// Runs the tests with a QCoreApplication and no GUI. The .moc include below is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(AnswerCompareTest)
#include "answer_compare_test.moc"
