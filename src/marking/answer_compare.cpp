#include "marking/answer_compare.h"

#include "pages/twenty_four_search.h"
#include "dom/node.h"

#include <QRegularExpression>
#include <algorithm>
#include <numeric>
#include <optional>

namespace marking {

namespace {

using twentyfour::Fraction;

bool isAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// A number as the child wrote it: its exact value and the form it was written in.
struct Number {
    enum class Form { Integer, Decimal, Fraction, Mixed, Percent };
    Fraction value;
    Form form = Form::Integer;
    int places = 0;      // digits after the point of a decimal
    bool lowest = true;  // a fraction's part in lowest terms, and not over 1
};

// Digits only, into an int64; nothing on overflow or when there are none.
std::optional<std::int64_t> digitsValue(QStringView s)
{
    if (s.isEmpty()) return std::nullopt;
    std::int64_t v = 0;
    for (const QChar c : s) {
        if (!isAsciiDigit(c)) return std::nullopt;
        if (__builtin_mul_overflow(v, 10, &v) || __builtin_add_overflow(v, c.digitValue(), &v)) return std::nullopt;
    }
    return v;
}

std::optional<Number> readNumber(QStringView s)
{
    bool negative = false;
    if (!s.isEmpty() && (s[0] == QLatin1Char('-') || s[0] == QLatin1Char('+'))) {
        negative = s[0] == QLatin1Char('-');
        s = s.mid(1);
    }
    if (s.isEmpty()) return std::nullopt;
    Number n;
    const qsizetype slash = s.indexOf(QLatin1Char('/'));
    if (slash >= 0) {
        const qsizetype also = s.indexOf(QChar(0x53C8)); // 又
        const QStringView whole = also >= 0 ? s.left(also) : QStringView();
        const auto top = digitsValue(s.mid(also + 1, slash - also - 1));
        const auto bottom = digitsValue(s.mid(slash + 1));
        const auto w = also >= 0 ? digitsValue(whole) : std::optional<std::int64_t>(0);
        if (!top || !bottom || !w || *bottom == 0) return std::nullopt;
        n.form = also >= 0 ? Number::Form::Mixed : Number::Form::Fraction;
        n.lowest = std::gcd(*top, *bottom) == 1 && *bottom != 1 && (also < 0 || *top < *bottom);
        n.value = twentyfour::add(Fraction::whole(*w), twentyfour::div(Fraction::whole(*top), Fraction::whole(*bottom)));
    } else {
        const bool percent = s.endsWith(QLatin1Char('%'));
        if (percent) s.chop(1);
        const qsizetype point = s.indexOf(QLatin1Char('.'));
        const QStringView intPart = point >= 0 ? s.left(point) : s;
        const QStringView fracPart = point >= 0 ? s.mid(point + 1) : QStringView();
        if (point >= 0 && fracPart.isEmpty()) return std::nullopt;
        const auto whole = digitsValue(intPart.isEmpty() && point == 0 ? QStringView(u"0") : intPart);
        const auto frac = point >= 0 ? digitsValue(fracPart) : std::optional<std::int64_t>(0);
        if (!whole || !frac || fracPart.size() > 18) return std::nullopt;
        std::int64_t scale = 1;
        for (qsizetype k = 0; k < fracPart.size(); ++k) scale *= 10;
        n.value = twentyfour::add(Fraction::whole(*whole), twentyfour::div(Fraction::whole(*frac), Fraction::whole(scale)));
        if (percent) n.value = twentyfour::div(n.value, Fraction::whole(100));
        n.form = percent ? Number::Form::Percent : point >= 0 ? Number::Form::Decimal : Number::Form::Integer;
        n.places = static_cast<int>(fracPart.size());
    }
    if (!n.value.defined) return std::nullopt;
    if (negative) n.value = twentyfour::sub(Fraction::whole(0), n.value);
    return n;
}

bool sameValue(const Fraction& a, const Fraction& b) { return a.defined && b.defined && a.num == b.num && a.den == b.den; }

bool isFractionForm(Number::Form f) { return f == Number::Form::Fraction || f == Number::Form::Mixed; }

// The forms an answer accepts when its kind names none: those of the answer itself.
answer::Forms formsOfAnswer(const Number& e)
{
    using answer::Form;
    switch (e.form) {
    case Number::Form::Integer: return Form::WholeNumber | Form::Decimal;
    case Number::Form::Decimal: return Form::WholeNumber | Form::Decimal | Form::LowestFraction | Form::MixedNumber | Form::Percent;
    case Number::Form::Fraction:
    case Number::Form::Mixed:
    case Number::Form::Percent: return answer::kFractions;
    }
    return {};
}

// What a rule that names no forms, or the answer's own, takes.
bool asTheAnswer(answer::Forms named) { return named == answer::Forms() || named.testFlag(answer::Form::AsTheAnswer); }

bool inForms(const Number& t, answer::Forms forms)
{
    using answer::Form;
    switch (t.form) {
    case Number::Form::Integer: return forms.testAnyFlags(Form::WholeNumber | Form::Decimal);
    case Number::Form::Decimal: return forms.testFlag(Form::Decimal);
    case Number::Form::Fraction: return forms.testFlag(Form::Fraction) || (forms.testFlag(Form::LowestFraction) && t.lowest);
    case Number::Form::Mixed: return forms.testFlag(Form::MixedNumber);
    case Number::Form::Percent: return forms.testFlag(Form::Percent);
    }
    return false;
}

// A clock time "h:mm" or "h:mm:ss" as its numbers; nothing for any other text (a ratio 3:4).
std::optional<QList<int>> readTime(const QString& s)
{
    const QStringList parts = s.split(QLatin1Char(':'));
    if (parts.size() < 2 || parts.size() > 3) return std::nullopt;
    QList<int> out;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString& p = parts[i];
        const bool sized = i == 0 ? p.size() == 1 || p.size() == 2 : p.size() == 2;
        const auto v = digitsValue(p);
        if (!sized || !v || (i > 0 && *v >= 60)) return std::nullopt;
        out << static_cast<int>(*v);
    }
    return out;
}

// A number read out in words: 两 stands for 二 before 百, 千, 万 and 亿.
bool isNumeralReading(const QString& s)
{
    static const QString kNumerals = QStringLiteral("零一二两三四五六七八九十百千万亿");
    return !s.isEmpty() && std::all_of(s.begin(), s.end(), [](QChar c) { return kNumerals.contains(c); });
}

QString twoAsTwo(QString s)
{
    static const QString kPlaces = QStringLiteral("百千万亿");
    for (qsizetype i = 0; i + 1 < s.size(); ++i)
        if (s[i] == QChar(0x4E24) && kPlaces.contains(s[i + 1])) s[i] = QChar(0x4E8C); // 两 -> 二
    return s;
}

// The answer the page holds, and what the child typed, in one of their readings.
Verdict compareOne(const QString& expected, const QString& typed, const AnswerRule& rule, bool calculation)
{
    if (typed.isEmpty()) return Verdict::Wrong;
    const auto e = readNumber(expected);
    // A number is asked: the division that gives it is no answer.
    if (e && calculation) return Verdict::Wrong;
    if (typed == expected) return Verdict::Right;
    if (!e) {
        if (rule.forms.testFlag(answer::Form::Time) || asTheAnswer(rule.forms)) {
            const auto te = readTime(expected);
            if (te) return te == readTime(typed) ? Verdict::Right : Verdict::Wrong;
        }
        if (isNumeralReading(expected)) return twoAsTwo(typed) == twoAsTwo(expected) ? Verdict::Right : Verdict::Wrong;
        return Verdict::Wrong;
    }
    const auto t = readNumber(typed);
    if (!t || !sameValue(e->value, t->value)) return Verdict::Wrong;
    // A stated rounding asks for a decimal: trailing zeros are fine, more places are not.
    if (rule.decimalPlaces >= 0) {
        if (t->form != Number::Form::Integer && t->form != Number::Form::Decimal) return Verdict::Wrong;
        if (t->places > std::max(rule.decimalPlaces, e->places)) return Verdict::Wrong;
    }
    if (rule.simplestFraction) {
        if (isFractionForm(t->form) && !t->lowest) return Verdict::NotSimplest;
        if (isFractionForm(e->form) && !isFractionForm(t->form) && t->value.den != 1) return Verdict::NotSimplest;
    }
    if (!inForms(*t, asTheAnswer(rule.forms) ? rule.forms | formsOfAnswer(*e) : rule.forms)) return Verdict::Wrong;
    if (rule.wholeAsWhole && e->value.den == 1 && t->form != Number::Form::Integer) return Verdict::Wrong;
    if (rule.noTrailingZeros && t->form == Number::Form::Decimal && typed.endsWith(QLatin1Char('0'))) return Verdict::Wrong;
    return Verdict::Right;
}

// "x=6" (or "X=6") read as "6" where x is an unknown of the question.
QString withoutUnknown(const QString& s, const AnswerRule& rule)
{
    if (s.size() > 2 && s[1] == QLatin1Char('=') && rule.unknowns.contains(s.left(1), Qt::CaseInsensitive)) return s.mid(2);
    return s;
}

// Other names of units, each with the one the marking compares; letters in any case.
// Longer names first where one ends another ("km" before "m").
const QList<std::pair<QString, QString>>& unitNames()
{
    static const QList<std::pair<QString, QString>> names{
        {QStringLiteral("分钟"), QStringLiteral("分")},   {QStringLiteral("小时"), QStringLiteral("时")},
        {QStringLiteral("公里"), QStringLiteral("千米")}, {QStringLiteral("公斤"), QStringLiteral("千克")},
        {QStringLiteral("km"), QStringLiteral("千米")},   {QStringLiteral("kg"), QStringLiteral("千克")},
        {QStringLiteral("cm"), QStringLiteral("厘米")},   {QStringLiteral("mm"), QStringLiteral("毫米")},
        {QStringLiteral("m"), QStringLiteral("米")},      {QStringLiteral("g"), QStringLiteral("克")},
        {QStringLiteral("°"), QStringLiteral("度")},
    };
    return names;
}

// The text with the unit at its end under the name the marking compares.
QString commonUnitName(const QString& s)
{
    for (const auto& [name, common] : unitNames())
        if (s.endsWith(name, Qt::CaseInsensitive)) return s.chopped(name.size()) + common;
    return s;
}

// The forms of an answer to compare: as written, then without the unknown, then each
// with its unit under its common name, then each without a unit word it carries at its end.
QStringList readings(const QString& s, const AnswerRule& rule)
{
    QStringList out{s};
    const QString bare = withoutUnknown(s, rule);
    if (bare != s) out << bare;
    for (const QString& form : QStringList(out))
        if (const QString named = commonUnitName(form); named != form) out << named;
    for (const QString& form : QStringList(out))
        for (const QString& word : rule.units) {
            const QString unit = commonUnitName(word);
            if (!unit.isEmpty() && form.size() > unit.size() && form.endsWith(unit)) out << form.chopped(unit.size());
        }
    out.removeDuplicates();
    return out;
}

// Measure words and units a number of a primary-school answer carries, longest first
// where one begins another, so "千克" is found before a shorter word.
const QStringList& knownUnits()
{
    static const QStringList units = [] {
        QStringList u = QStringLiteral(
                            "平方千米 平方厘米 平方分米 平方毫米 立方厘米 立方分米 平方米 立方米 千米 厘米 分米 毫米 米 "
                            "千克 克 吨 公斤 斤 毫升 升 公顷 亩 元 角 分钟 分 秒 小时 时 天 日 周 星期 月 年 岁 度 "
                            "个 人 只 本 辆 张 支 枝 棵 块 条 页 件 台 瓶 盒 箱 袋 朵 头 匹 名 位 套 双 种 道 题 次 倍 "
                            "户 层 间 把 根 颗 粒 片 包 筐 行 组 队 份 段 场 节 杯 碗 桶 元钱 % ℃ 个数")
                            .split(QLatin1Char(' '), Qt::SkipEmptyParts);
        std::stable_sort(u.begin(), u.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
        return u;
    }();
    return units;
}

// The known unit that begins s, if any.
QString unitAtStart(const QString& s)
{
    for (const QString& u : knownUnits())
        if (s.startsWith(u)) return u;
    return QString();
}

bool isWordChar(QChar c) { return c.isLetter() || c == QLatin1Char('%') || c.category() == QChar::Symbol_Other; }

// The word the page prints right after a field: its letters up to the first blank,
// sign or punctuation ("平方厘米", "个", "元").
QString leadingWord(const QString& text)
{
    const QString t = NormaliseAnswer(text);
    qsizetype end = 0;
    while (end < t.size() && isWordChar(t[end])) ++end;
    return t.left(end);
}

// The words of a page around one field, in reading order.
struct FieldSurroundings {
    const dom::Node* field = nullptr;
    QString instruction; // since the last heading, up to the section's first field
    QString question; // since the last heading or answer field before this one
    QString after;    // right behind the field, up to the next line, field or block end
    bool sectionAnswered = false; // a field of the section came before this one
    bool behindOther = false;     // in the rest of the line of an earlier field
    bool found = false;
    bool afterDone = false;
};

bool isHeading(const QString& name)
{
    return name == QLatin1String("b") || name == QLatin1String("strong")
        || (name.size() == 2 && name[0] == QLatin1Char('h') && name[1] >= QLatin1Char('1') && name[1] <= QLatin1Char('6'));
}

bool isAnswerField(const dom::Node& n)
{
    const QString& name = n.localName();
    if (name == QLatin1String("textarea") || name == QLatin1String("select")) return true;
    if (name != QLatin1String("input")) return false;
    const QString type = n.attribute(QStringLiteral("type")).toLower();
    return type.isEmpty() || type == QLatin1String("text");
}

bool isBlock(const QString& name)
{
    static const QStringList blocks{QStringLiteral("p"), QStringLiteral("div"), QStringLiteral("li"), QStringLiteral("td"),
                                    QStringLiteral("tr"), QStringLiteral("table"), QStringLiteral("ul"), QStringLiteral("ol")};
    return blocks.contains(name);
}

void walk(const dom::Node& n, FieldSurroundings& s)
{
    if (s.afterDone) return;
    if (!n.isElement()) {
        if (n.kind() != dom::Node::Kind::Text) return;
        if (s.found) s.after += n.data();
        else {
            if (!s.sectionAnswered) s.instruction += n.data();
            if (!s.behindOther) s.question += n.data();
        }
        return;
    }
    const QString& name = n.localName();
    if (&n == s.field) {
        s.found = true;
        return;
    }
    if (s.found && (name == QLatin1String("br") || name == QLatin1String("input") || name == QLatin1String("select")
                    || name == QLatin1String("textarea") || isBlock(name))) {
        s.afterDone = true;
        return;
    }
    if (name == QLatin1String("br")) {
        s.question += QLatin1Char('\n');
        s.behindOther = false;
        return;
    }
    if (isAnswerField(n)) {
        s.question.clear();
        s.sectionAnswered = true;
        s.behindOther = true;
        return;
    }
    if (isBlock(name)) s.behindOther = false;
    if (!s.found && isHeading(name)) {
        s.instruction.clear();
        s.question.clear();
        s.sectionAnswered = false;
    }
    for (const auto& c : n.children()) walk(*c, s);
    if (isBlock(name)) {
        s.afterDone = s.found;
        s.behindOther = false;
    }
}

int placesStated(const QString& said)
{
    static const QRegularExpression places(QStringLiteral("保留\\s*([0-9一二两三四五])\\s*位小数"));
    const auto all = places.globalMatch(said);
    int n = -1;
    for (auto it = all; it.hasNext();) {
        const QString d = it.next().captured(1);
        static const QString kChinese = QStringLiteral("零一二三四五");
        n = isAsciiDigit(d[0]) ? d[0].digitValue() : (d == QStringLiteral("两") ? 2 : static_cast<int>(kChinese.indexOf(d)));
    }
    if (n < 0 && said.contains(QStringLiteral("保留整数"))) n = 0;
    return n;
}

} // namespace

QString NormaliseAnswer(const QString& text)
{
    QString mapped;
    mapped.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == 0x3000 || c.isSpace()) mapped += QLatin1Char(' ');
        else if (u >= 0xFF01 && u <= 0xFF5E) mapped += QChar(static_cast<char16_t>(u - 0xFEE0));
        else if (u == 0x00D7) mapped += QLatin1Char('*'); // ×
        else if (u == 0x00F7) mapped += QLatin1Char('/'); // ÷
        else if (u == 0x2212) mapped += QLatin1Char('-'); // −
        else mapped += c;
    }
    QString out;
    out.reserve(mapped.size());
    for (qsizetype i = 0; i < mapped.size(); ++i) {
        if (mapped[i] != QLatin1Char(' ')) {
            out += mapped[i];
            continue;
        }
        qsizetype j = i;
        while (j < mapped.size() && mapped[j] == QLatin1Char(' ')) ++j;
        if (!out.isEmpty() && j < mapped.size() && isAsciiDigit(out.back()) && isAsciiDigit(mapped[j])) out += QLatin1Char(' ');
        i = j - 1;
    }
    return out;
}

Verdict CompareAnswer(const QString& expected, const QString& typed, const AnswerRule& rule)
{
    const QString t = NormaliseAnswer(typed);
    if (t.isEmpty()) return Verdict::Wrong;
    // NormaliseAnswer reads ÷ as a fraction bar; typed, it is a calculation.
    const bool calculation = typed.contains(QChar(0x00F7));
    Verdict best = Verdict::Wrong;
    for (const QString& e : readings(NormaliseAnswer(expected), rule))
        for (const QString& form : readings(t, rule)) {
            const Verdict v = compareOne(e, form, rule, calculation);
            if (v == Verdict::Right) return v;
            if (v == Verdict::NotSimplest) best = v;
        }
    return best;
}

Verdict JudgeField(const dom::Node* field, const QString& expected, const QString& typed, answer::Forms forms)
{
    if (typed == expected && !typed.isEmpty()) return Verdict::Right;
    AnswerRule rule = RuleOfField(field);
    rule.forms = forms;
    return CompareAnswer(expected, typed, rule);
}

QString WrongMark(Verdict verdict, const QString& expected, const QString& typed)
{
    // A decimal of the right value on a page of lowest terms has nothing to simplify.
    const bool simplify = verdict == Verdict::NotSimplest && (typed.isEmpty() || NormaliseAnswer(typed).contains(QLatin1Char('/')));
    return (simplify ? QStringLiteral("(×，要化成最简分数：") : QStringLiteral("(×，正确答案：")) + expected + QStringLiteral(")");
}

AnswerRule RuleOfField(const dom::Node* field)
{
    AnswerRule rule;
    const dom::Document* doc = field ? field->document() : nullptr;
    const dom::Node* body = doc ? doc->body() : nullptr;
    if (!body) return rule;
    FieldSurroundings s;
    s.field = field;
    walk(*body, s);
    if (!s.found) return rule;
    // What the section says before its first problem holds for all its problems; what a
    // problem says around its own field, for that problem.
    const QString said = s.instruction + s.question + s.after;
    rule.simplestFraction = said.contains(QStringLiteral("最简分数"));
    rule.decimalPlaces = placesStated(said);
    static const QRegularExpression wholeAsWhole(QStringLiteral("整数的\\s*只?写成?整数"));
    static const QRegularExpression noTrailingZeros(QStringLiteral("末尾(?:的[0０零])?不要?写[0０零]?"));
    rule.wholeAsWhole = said.contains(wholeAsWhole);
    rule.noTrailingZeros = said.contains(noTrailingZeros);

    // A page that stays open is marked again: its marks stand between the field and its unit.
    static const QRegularExpression marks(QStringLiteral("^\\s*(?:\\((?:√|×)(?:[^()]|\\([^()]*\\))*\\)\\s*)+"));
    const QString word = leadingWord(QString(s.after).remove(marks));
    if (!word.isEmpty()) rule.units << word;
    if (const QString u = unitAtStart(word); !u.isEmpty() && u != word) rule.units << u;
    // The unit the question asks in: "多少元", "几个", "百分之几".
    const QString question = NormaliseAnswer(s.question);
    static const QRegularExpression asked(QStringLiteral("(?:多少|几)(\\p{Han}{1,4})"));
    for (auto it = asked.globalMatch(question); it.hasNext();)
        if (const QString u = unitAtStart(it.next().captured(1)); !u.isEmpty()) rule.units << u;
    if (question.contains(QStringLiteral("百分之几")) || question.contains(QStringLiteral("百分数"))) rule.units << QStringLiteral("%");
    rule.units.removeDuplicates();
    std::stable_sort(rule.units.begin(), rule.units.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });

    // A letter standing alone in the question is an unknown: "5x+45=95 x=".
    static const QRegularExpression letter(QStringLiteral("(?<![A-Za-z])([A-Za-z])(?![A-Za-z])"));
    for (auto it = letter.globalMatch(question); it.hasNext();) rule.unknowns << it.next().captured(1);
    rule.unknowns.removeDuplicates();
    return rule;
}

} // namespace marking
