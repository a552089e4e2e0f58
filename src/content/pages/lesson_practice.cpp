/*
 * Chooses up to three places in the program where a lesson can be practised, judging only by its
 * title and grade. A title about 解决问题 or 实际问题 first gets the word-problem pointer of its grade.
 * Then the rules are tried in order until three pointers are held. When nothing applies, a general
 * pointer stands in, and the grade's exam-paper pointer is always added last.
 */
#include "pages/lesson_practice.h"

#include <QRegularExpression>
#include <vector>

namespace {

struct Rule {
    QRegularExpression when;
    QRegularExpression unless; // empty pattern: never
    QString pointer;
    // The lowest grade the rule applies to; only the statistics rule raises it, to 4.
    int fromGrade = 1;
};

// In the order of how closely each kind fits; the first three that apply are shown.
const std::vector<Rule>& rules()
{
    auto rule = [](const char* when, const char* unless, const char* pointer, int fromGrade = 1) {
        return Rule{QRegularExpression(QString::fromUtf8(when)),
                    QRegularExpression(QString::fromUtf8(*unless ? unless : "(?!)")), QString::fromUtf8(pointer), fromGrade};
    };
    static const std::vector<Rule> all = {
        rule("钟表|认识时间|时、分、秒|计时法", "", "「时间转换」标签：认识钟表和时间、看表读时间、时转分"),
        rule("年、月、日|时、分、秒", "", "「时间转换」标签：求时间间隔、时间的计算"),
        rule("人民币", "", "「时间转换」标签：人民币的计算（元转角、角转元）"),
        rule("比多少|比大小|比较", "小数|分数", "「规律运算」标签：比较多少（多多少、少多少）"),
        rule("平均数", "", "「规律运算」标签：求平均数"),
        rule("乘法口诀|求商", "", "「数学游戏」标签：乘法口诀倒算题"),
        rule("连加|连减|加减混合|混合运算|四则运算|乘加|乘减|运算定律|简便计算", "小数", "「四则运算」标签：连加、连减、加减乘除混合运算"),
        rule("方程|用字母表示数", "", "「四则运算」标签：一元一次方程"),
        rule("分数和小数|分数变小数", "", "「分数和比例」标签：分数变小数"),
        rule("小数|积的近似数|商的近似数", "分数", "「小数计算」标签：小数加法、小数减法、小数乘法、小数除法"),
        rule("(?<!百)分数|约分|通分|倒数", "小数", "「分数和比例」标签：分数的加、减、乘、除"),
        rule("^比$|比例|比的", "", "「分数和比例」标签：比和比例"),
        rule("因数|倍数|质数|合数", "", "「约数和倍数」标签：求最大公约数、求最小公倍数、分解质因数"),
        rule("利率|利息", "", "「约数和倍数」标签：求利息"),
        rule("百分数|折扣|成数|税率", "", "「应用题」标签：小学高年级数学应用题归类讲解（百分数、利息和折扣）"),
        rule("乘法|乘[一两三]位数|两位数乘", "小数|分数", "「加减乘除」标签：乘法"),
        rule("除法|平均分|除以", "小数|分数", "「加减乘除」标签：除法"),
        rule("加|减", "小数|分数|乘|除|定律|混合|连加|连减", "「加减乘除」标签：加法、减法（按学过的数的范围选择）"),
        rule("口算", "", "「数学游戏」标签：测试心算能力"),
        rule("厘米|米|克|吨|公顷|面积单位", "", "「同步教学」标签：单位转换（长度、面积、重量）"),
        rule("长方形|正方形|三角形|四边形|梯形|周长|面积|圆|扇形|长方体|正方体|多边形", "面积单位|统计", "「应用题」标签：几何题 → 求面积和体积"),
        rule("认识图形|图形的运动", "", "「基础概念」标签：几何图形"),
        rule("线段|直角|角的|位置|方向|观察物体", "", "「基础概念」标签：几何"),
        rule("数的认识|各数的认识|^[0-9～和]+的认识$|读数|写数|数数|数的组成|数的顺序|大数", "倒数", "「基础概念」标签：读数字、写数字"),
        rule("统计|数据|可能性", "", "「应用题」标签：小学高年级数学应用题归类讲解 → 统计", 4),
        rule("数学广角|鸡兔同笼|植树|鸽巢|推理|搭配|集合|优化|找次品|找规律", "", "「智力题」标签：脑力体操、数学趣题；「学习奥数」标签"),
    };
    return all;
}

QString wordProblems(int grade)
{
    static const char* const low[] = {"一年级", "二年级", "三年级"};
    static const char* const high[] = {"四年级", "五年级", "六年级"};
    // The indexes expect a grade from 1 to 6, which PracticePointers ensures by clamping first.
    if (grade <= 3) return QStringLiteral("「应用题」标签：低年级应用题 → ") + QString::fromUtf8(low[grade - 1]);
    return QStringLiteral("「应用题」标签：高年级应用题练习详解 → ") + QString::fromUtf8(high[grade - 4]);
}

} // namespace

QStringList PracticePointers(const QString& title, int grade)
{
    // Grade 0 becomes 1 and grade 9 becomes 6.
    grade = qBound(1, grade, 6);
    QStringList out;
    if (title.contains(QStringLiteral("解决问题")) || title.contains(QStringLiteral("实际问题"))) out.append(wordProblems(grade));
    for (const Rule& r : rules()) {
        if (out.size() >= 3) break;
        // Example: 小数乘法 takes the 小数 rule, while the 乘法 rule is vetoed by 小数, so only the decimal
        // pointer comes before the exam pointer.
        if (grade >= r.fromGrade && r.when.match(title).hasMatch() && !r.unless.match(title).hasMatch() && !out.contains(r.pointer)) out.append(r.pointer);
    }
    if (out.isEmpty()) out.append(QStringLiteral("「基础概念」标签：基础知识（整数、小数、分数、几何）"));
    out.append(QStringLiteral("「各年级试卷」标签：%1年级的期中、期末考试题").arg(grade));
    return out;
}
