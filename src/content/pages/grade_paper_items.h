#pragma once
// Problems the term papers draw for themselves: each kept to what its term has taught
// (the tables alone in grade 2, exact cone volumes, a circle asked as a teacher asks it).
#include <QString>
#include <QStringList>
#include <vector>

class RandomSource;

enum class PaperItem : long {
    Tables6 = 1,        // a×b, both factors 1 to 6 (the first tables)
    Tables,             // a×b, both factors 1 to 9
    TableDivision,      // a÷b from the tables, divisor 2 to 9
    TableMixed,         // two steps within the tables, with or without brackets
    HundredsAddSub,     // 整百、整千数加减
    OralTimesOneDigit,  // 30×4, 200×3, 23×3 (no carrying)
    OralDivOneDigit,    // 60÷3, 800÷4, 84÷4
    OralTimesTens,      // 20×30, 14×20
    OralBigTimes,       // 300×20, 25×40, 150×6
    OralTensDivision,   // 80÷20, 240÷40
    LengthMetres,       // 米 and 厘米
    MassKilograms,      // 千克 and 克
    LengthMass,         // 米, 分米, 厘米, 毫米, 千米; 吨, 千克, 克
    AreaUnits,          // 平方米, 平方分米, 平方厘米
    LandUnits,          // 公顷, 平方千米, 平方米
    Perimeter,          // rectangles and squares
    Area,               // rectangles and squares
    PolygonArea,        // parallelograms, triangles, trapezoids
    TriangleAngle,      // the third angle of a triangle
    Average,            // whole-number averages of three to five numbers
    FractionReduce,     // 约分
    FractionToDecimal,  // fractions with a finite decimal
    Cuboid,             // volume and surface of cuboids and cubes
    FractionFirst,      // same denominators, sum within 1 (分数的初步认识)
    FractionAddSub,     // small denominators, like or unlike
    FractionTimes,      // fraction × fraction or whole number
    FractionDivide,     // ÷ a fraction or a whole number
    FractionOf,         // 一个数的几分之几
    Circle,             // circumference and area, π = 3.14
    CylinderCone,       // volumes, π = 3.14, the cone's volume exact
    OralDecimal,        // 0.3×4, 2.4÷6, 0.25×4
    OralDecimalSum,     // 3.5+1.2, 6.4-2.8: one place, below 10
    Money,              // 元 and 角 within 100角
    // Grade 1 and 2.
    Within10,           // 10以内加减
    Oral20,             // 20以内进位加法, 十几加几 and 十几减几 without borrowing
    TeenBorrow,         // 十几减几 with borrowing (1下)
    TensAndOnes,        // 40+5, 45-5, 45-40
    TwoDigitOneDigit,   // two-digit ± one-digit or tens, carrying allowed (1下期末)
    Numbers10,          // 分与合, one more and one less within 10
    Numbers20,          // 1个十和几个一, one more and one less within 20
    Numbers100,         // tens and ones, neighbours within 100
    ClockHours,         // 认识钟表: whole hours
    ClockMinutes,       // 认识时间: hours and minutes
    RemainderDiv,       // 有余数的除法: the remainder asked
    // Grade 3.
    YearMonthDay,       // 年、月、日 and 24时计时法
    DecimalFirst,       // 小数的初步认识
    Direction,          // 位置与方向: left, right, behind
    Within5,            // 1～5的认识和加减法
    Position,           // 位置: 第几 from either end, left and right, above and below
    SolidShapes,        // 认识图形（一）: 长方体, 正方体, 圆柱, 球
    FlatShapes,         // 认识图形（二）: shapes to count in a drawing
    Patterns,           // 找规律: numbers that grow, colours that repeat
    AnglesFirst,        // 角的初步认识: 直角, 锐角, 钝角
    ViewsFirst,         // 观察物体（一）: cubes and things seen from a side
    PairingFirst,       // 搭配（一）: two-digit numbers of cards, clothes, handshakes
    Motion,             // 图形的运动（一）: 轴对称, 平移, 旋转
    Reasoning,          // 推理: who holds which book
    NumbersTenThousand, // 万以内数的认识: places, hundreds, neighbours
    Sets,               // 集合: two groups that overlap
    TimesFirst,         // 倍的认识
    PairingSecond,      // 搭配（二）: three-digit numbers, pairs chosen, matches
    // Grades 4 to 6.
    ClockAngle,         // 角的度量: the hands at whole hours
    DecimalMeaning,     // 小数的意义和性质
    FactorsMultiples,   // 因数与倍数
    GcdLcm,             // 最大公因数 and 最小公倍数 within 100
    VolumeUnits,        // 立方米, 立方分米, 升, 毫升; the edges of a cuboid
    Negative,           // 负数
    PercentTwo,         // 折扣, 成数, 税率, 利率
    // Tables to read.
    TableG1,            // 分类与整理
    TableG2,            // 数据收集整理
    TableTwoRows,       // 复式统计表
    TableAverage,       // 平均数 from a table
    // Units of grades 4 to 6 asked in words or from a figure drawn in the page.
    Quadrilateral,      // 平行四边形和梯形: a quadrilateral on squared paper named
    Optimising,         // 优化: pancakes on a pan, jobs done while the kettle boils
    AngleKinds,         // 角的度量: kinds of angles, 平角 and right angles
    CubeViews,          // 观察物体（二）: the squares seen of a stack of cubes
    Translation,        // 图形的运动（二）: a shape moved along the grid
    ChickensRabbits,    // 鸡兔同笼
    GridPairs,          // 位置: a place named by its 数对
    Likelihood,         // 可能性
    ViewsToCubes,       // 观察物体（三）: the fewest or most cubes two views allow
    Rotation,           // 图形的运动（三）: a triangle turned about a point
    FindOdd,            // 找次品
    Bearing,            // 位置与方向（二）
    NumberShape,        // 数与形
    Pigeonhole,         // 鸽巢问题
    // Charts drawn in the page and read.
    ChartBars,          // 条形统计图
    ChartLine,          // 折线统计图
    ChartPie,           // 扇形统计图
};

// The judgements and choices a paper's section draws: statements and options made of
// the term's own items.
enum class PaperQuiz : long {
    Judge = 1,          // a statement marked √ or ×
    Choose,             // A, B or C
};

struct PaperItemText {
    QString text;          // before the field
    QString answer;        // the field's tag
    QString unit;          // after the field
    bool question = false; // asked as a question: the field follows "答："
    QStringList options;   // a choice: the field is a list of these, the answer one of them
    QString tail;          // after the unit on the same problem (a choice's options)
    QString chapter;       // the textbook unit (单元) it asks, as the page marks it
    QStringList sums;      // the calculations and blanks it states ("3+50", "5月有"), so that a paper states none twice
};

PaperItemText DrawPaperItem(RandomSource& rnd, PaperItem item);

// The textbook unit (单元) an item asks by default: 位置, 表内乘法（一）… A paper marks
// each problem with its unit, so that a term's units can be told apart on the page.
QString PaperChapterOf(PaperItem item);

// A judgement (√ or ×) or a choice (A, B, C) made of the given items of the term: a
// statement with the right or a wrong result, three options with one that fits.
PaperItemText DrawPaperQuiz(RandomSource& rnd, PaperQuiz quiz, const std::vector<PaperItem>& from);
