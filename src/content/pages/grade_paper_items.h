#pragma once
// Problems the term papers draw for themselves: each kept to what its term has taught
// (the tables alone in grade 2, exact cone volumes, a circle asked as a teacher asks it).
#include <QString>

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
};

struct PaperItemText {
    QString text;          // before the field
    QString answer;        // the field's tag
    QString unit;          // after the field
    bool question = false; // asked as a question: the field follows "答："
};

PaperItemText DrawPaperItem(RandomSource& rnd, PaperItem item);
