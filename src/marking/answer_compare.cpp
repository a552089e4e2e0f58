#include "marking/answer_compare.h"

#include "base/measure_words.h"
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

// The forms an answer accepts when its kind names none: those of the answer itself. A
// fraction stands for a decimal only on a page that asks fractions in lowest terms.
answer::Forms formsOfAnswer(const Number& e, const FormWords& said)
{
    using answer::Form;
    switch (e.form) {
    case Number::Form::Integer: return Form::WholeNumber | Form::Decimal;
    case Number::Form::Decimal:
        return Form::WholeNumber | Form::Decimal | Form::Percent
             | (said.simplestFraction ? Form::LowestFraction | Form::MixedNumber : answer::Forms());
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
    // The right value: its form decides.
    const FormWords& said = rule.said;
    // A stated rounding asks for a decimal: trailing zeros are fine, more places are not.
    if (said.decimalPlaces >= 0) {
        if (t->form != Number::Form::Integer && t->form != Number::Form::Decimal) return Verdict::WrongForm;
        if (t->places > std::max(said.decimalPlaces, e->places)) return Verdict::WrongForm;
    }
    if (said.simplestFraction) {
        if (isFractionForm(t->form) && !t->lowest) return Verdict::NotSimplest;
        if (isFractionForm(e->form) && !isFractionForm(t->form) && t->value.den != 1) return Verdict::NotSimplest;
    }
    const answer::Forms taken = said.asked ? said.asked : asTheAnswer(rule.forms) ? rule.forms | formsOfAnswer(*e, said) : rule.forms;
    if (!inForms(*t, taken)) return Verdict::WrongForm;
    if (said.wholeAsWhole && e->value.den == 1 && t->form != Number::Form::Integer) return Verdict::WrongForm;
    if (said.noTrailingZeros && t->form == Number::Form::Decimal && typed.endsWith(QLatin1Char('0'))) return Verdict::WrongForm;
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
        {QStringLiteral("分钟"), QStringLiteral("分")},   {QStringLiteral("秒钟"), QStringLiteral("秒")},
        {QStringLiteral("小时"), QStringLiteral("时")},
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

// The expected answer without the start of a unit it carries: a word problem's template
// keeps one character of most units ("101厘" where the question asks "多少厘米").
QString withoutCutUnit(const QString& s, const AnswerRule& rule)
{
    qsizetype end = s.size();
    while (end > 0 && s[end - 1].script() == QChar::Script_Han) --end;
    const QString tail = s.mid(end);
    if (end == 0 || tail.isEmpty()) return s;
    for (const QString& unit : rule.units)
        if (unit.size() > tail.size() && unit.startsWith(tail)) return s.left(end);
    return s;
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
    QString top;         // before the page's first field
    QString instruction; // since the last heading, up to the line of the section's first field
    qsizetype lineStart = 0; // where the instruction's last line begins
    QString question;    // since the last heading or answer field before this one
    QString after;       // right behind the field, up to the next line, field or block end
    QString rest;        // the rest of the field's line behind the next field
    bool pageAnswered = false;    // a field of the page came before
    bool sectionAnswered = false; // a field of the section came before this one
    bool behindOther = false;     // in the rest of the line of an earlier field
    bool found = false;
    bool pastNext = false;        // behind the next field of the line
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
        if (s.found) (s.pastNext ? s.rest : s.after) += n.data();
        else {
            if (!s.pageAnswered) s.top += n.data();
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
    if (s.found && (name == QLatin1String("br") || isBlock(name))) {
        s.afterDone = true;
        return;
    }
    if (s.found && (name == QLatin1String("input") || name == QLatin1String("select") || name == QLatin1String("textarea"))) {
        s.pastNext = true;
        return;
    }
    if (name == QLatin1String("br")) {
        if (!s.pageAnswered) s.top += QLatin1Char('\n');
        if (!s.sectionAnswered) s.lineStart = (s.instruction += QLatin1Char('\n')).size();
        s.question += QLatin1Char('\n');
        s.behindOther = false;
        return;
    }
    if (isAnswerField(n)) {
        // The first problem's own line is no instruction to the section.
        if (!s.sectionAnswered) s.instruction.truncate(s.lineStart);
        s.question.clear();
        s.pageAnswered = true;
        s.sectionAnswered = true;
        s.behindOther = true;
        return;
    }
    if (isBlock(name)) {
        s.behindOther = false;
        if (!s.pageAnswered) s.top += QLatin1Char('\n');
        if (!s.sectionAnswered) s.lineStart = s.instruction.size();
    }
    if (!s.found && isHeading(name)) {
        s.instruction.clear();
        s.lineStart = 0;
        s.question.clear();
        s.sectionAnswered = false;
    }
    for (const auto& c : n.children()) walk(*c, s);
    if (isBlock(name)) {
        s.afterDone = s.found;
        s.behindOther = false;
    }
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
        else if (u == 0x3010 || u == 0x3014) mapped += QLatin1Char('['); // 【 〔, a Chinese input's square brackets
        else if (u == 0x3011 || u == 0x3015) mapped += QLatin1Char(']');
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
    QString t = NormaliseAnswer(typed);
    // A Chinese input method's full stop closing the answer.
    if (t.size() > 1 && t.endsWith(QChar(0x3002))) t.chop(1);
    if (t.isEmpty()) return Verdict::Wrong;
    // NormaliseAnswer reads ÷ as a fraction bar; typed, it is a calculation.
    const bool calculation = typed.contains(QChar(0x00F7));
    Verdict best = Verdict::Wrong;
    QStringList expectedForms = readings(NormaliseAnswer(expected), rule);
    if (const QString cut = withoutCutUnit(expectedForms.first(), rule); cut != expectedForms.first()) expectedForms << cut;
    for (const QString& e : expectedForms)
        for (const QString& form : readings(t, rule)) {
            const Verdict v = compareOne(e, form, rule, calculation);
            if (v == Verdict::Right) return v;
            // The nearest miss names what to mend: lowest terms, then the form.
            if (v == Verdict::NotSimplest || (v == Verdict::WrongForm && best == Verdict::Wrong)) best = v;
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

QString WrongMark(Verdict verdict, const QString& expected, const QString& typed, const AnswerRule& rule)
{
    const QString close = expected + QStringLiteral(")");
    if (verdict == Verdict::WrongForm) {
        const FormWords& said = rule.said;
        if (said.decimalPlaces >= 0) return QStringLiteral("(×，要保留%1位小数：").arg(said.decimalPlaces) + close;
        if (!said.askedName.isEmpty()) return QStringLiteral("(×，要填") + said.askedName + QStringLiteral("：") + close;
        const auto e = readNumber(NormaliseAnswer(expected));
        const auto t = readNumber(NormaliseAnswer(typed));
        // Where the kind or the answer decides, the form is that of the answer.
        if (e && e->value.den == 1) return QStringLiteral("(×，要填整数：") + close;
        if (said.noTrailingZeros && t && t->form == Number::Form::Decimal) return QStringLiteral("(×，小数末尾不写0：") + close;
        if (e && e->form == Number::Form::Decimal) return QStringLiteral("(×，要填小数：") + close;
        return QStringLiteral("(×，正确答案：") + close;
    }
    // A decimal of the right value on a page of lowest terms has nothing to simplify.
    const bool simplify = verdict == Verdict::NotSimplest && (typed.isEmpty() || NormaliseAnswer(typed).contains(QLatin1Char('/')));
    return (simplify ? QStringLiteral("(×，要化成最简分数：") : QStringLiteral("(×，正确答案：")) + close;
}

QString WrongMarkOfField(const dom::Node* field, Verdict verdict, const QString& expected, const QString& typed, answer::Forms forms)
{
    AnswerRule rule = verdict == Verdict::WrongForm ? RuleOfField(field) : AnswerRule();
    rule.forms = forms;
    return WrongMark(verdict, expected, typed, rule);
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
    // The page's words about its answers, its section's, then the problem's own; words
    // with 都 later in the line speak of this field too.
    rule.said = ReadFormWords(AnswerSentences(s.top));
    rule.said.add(ReadFormWords(s.instruction));
    rule.said.add(ReadFormWords(s.question + s.after));
    if (const FormWords later = ReadFormWords(s.rest); later.forAll) rule.said.add(later);

    // A page that stays open is marked again: its marks stand between the field and its unit.
    static const QRegularExpression marks(QStringLiteral("^\\s*(?:\\((?:√|×)(?:[^()]|\\([^()]*\\))*\\)\\s*)+"));
    const QString word = leadingWord(QString(s.after).remove(marks));
    if (!word.isEmpty()) rule.units << word;
    if (const QString u = answer::MeasureWordAt(word); !u.isEmpty() && u != word) rule.units << u;
    // The unit the question asks in: "多少元", "几个", "百分之几".
    const QString question = NormaliseAnswer(s.question);
    static const QRegularExpression asked(QStringLiteral("(?:多少|几)((?:\\p{Han}|℃){1,4})"));
    // The words asked after a measure word go with it: "还剩多少个气球" takes "1个气球".
    for (auto it = asked.globalMatch(question); it.hasNext();) {
        const QString words = it.next().captured(1);
        if (const QString u = answer::MeasureWordAt(words); !u.isEmpty()) rule.units << u << words;
    }
    if (question.contains(QStringLiteral("百分之几")) || question.contains(QStringLiteral("百分数")) || question.contains(QStringLiteral("多少%")))
        rule.units << QStringLiteral("%");
    rule.units.removeDuplicates();
    std::stable_sort(rule.units.begin(), rule.units.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });

    // A letter standing alone in the question is an unknown: "5x+45=95 x=".
    static const QRegularExpression letter(QStringLiteral("(?<![A-Za-z])([A-Za-z])(?![A-Za-z])"));
    for (auto it = letter.globalMatch(question); it.hasNext();) rule.unknowns << it.next().captured(1);
    rule.unknowns.removeDuplicates();
    return rule;
}

} // namespace marking
