/*
 * Reads a page's wording into a FormWords record: the answer form asked, lowest terms, a number of
 * decimal places, and flags for whole numbers, trailing zeros and "都". ReadFormWords scans one
 * text against a fixed table of patterns. add lays words read nearer a field over words read
 * further away. AnswerSentences picks out the sentences that mention answers, so they can be read
 * as words for every field.
 */
#include "marking/form_words.h"

#include <QRegularExpression>

namespace marking {

namespace {

// One row of the table: the wording that asks for a form, the forms it allows, and the name handed
// back as askedName.
struct AskedForm {
    QRegularExpression words;
    answer::Forms forms;
    const char16_t* name;
};

// Each form a page may ask for, in the words the pages use. "假分数不必化成带分数" and
// "是整数的只写整数" ask for none.
const QList<AskedForm>& askedForms()
{
    using answer::Form;
    // The lookbehinds keep "不必化成带分数" and "是整数的只写整数" from asking for any form.
    static const QList<AskedForm> forms{
        {QRegularExpression(QStringLiteral("填小数|(?:化|写|改写)(?:成|为)小数|(?:得数|答案|结果)要?用小数表示")), Form::WholeNumber | Form::Decimal, u"小数"},
        {QRegularExpression(QStringLiteral("填假分数|(?:化|写)(?:成|为)假分数")), answer::Forms(Form::Fraction), u"假分数"},
        {QRegularExpression(QStringLiteral("填带分数|(?<!不必|不用|不要)(?:化|写)(?:成|为)带分数")), Form::WholeNumber | Form::MixedNumber, u"带分数"},
        {QRegularExpression(QStringLiteral("填分数|(?:得数|答案|结果)要?用分数表示")), Form::WholeNumber | Form::Fraction | Form::MixedNumber, u"分数"},
        {QRegularExpression(QStringLiteral("填整数|(?<!的)只写整数")), answer::Forms(Form::WholeNumber), u"整数"},
    };
    return forms;
}

// The last "保留N位小数" in the text gives N, written as a digit, as 一 to 五, or as 两. "保留整数" alone
// gives 0, and no such words give -1.
int placesStated(const QString& said)
{
    static const QRegularExpression places(QStringLiteral("保留\\s*([0-9一二两三四五])\\s*位小数"));
    int n = -1;
    for (auto it = places.globalMatch(said); it.hasNext();) {
        const QString d = it.next().captured(1);
        static const QString kChinese = QStringLiteral("零一二三四五");
        // 零 sits at index 0 of kChinese, so 三 maps to 3.
        n = d[0].isDigit() ? d[0].digitValue() : (d == QStringLiteral("两") ? 2 : static_cast<int>(kChinese.indexOf(d)));
    }
    if (n < 0 && said.contains(QStringLiteral("保留整数"))) n = 0;
    return n;
}

} // namespace

// A form the nearer words ask replaces both the asked forms and their name. The flags are only
// ever switched on, so a flag set further away stays set.
void FormWords::add(const FormWords& nearer)
{
    if (nearer.asked) {
        asked = nearer.asked;
        askedName = nearer.askedName;
    }
    simplestFraction = simplestFraction || nearer.simplestFraction;
    // -1 means no count was stated, so the farther count is kept.
    if (nearer.decimalPlaces >= 0) decimalPlaces = nearer.decimalPlaces;
    wholeAsWhole = wholeAsWhole || nearer.wholeAsWhole;
    noTrailingZeros = noTrailingZeros || nearer.noTrailingZeros;
}

FormWords ReadFormWords(const QString& text)
{
    FormWords w;
    // Where the words ask for two forms, the later one is the last word said.
    qsizetype latest = -1;
    // The form whose last match starts latest wins. For "把下面的分数化成小数，得数用分数表示", the last 小数 match is
    // "化成小数" and the 分数 match comes later, so the result is 分数.
    for (const AskedForm& f : askedForms()) {
        qsizetype at = -1;
        for (auto it = f.words.globalMatch(text); it.hasNext();) at = it.next().capturedStart();
        if (at > latest) {
            latest = at;
            w.asked = f.forms;
            w.askedName = QString::fromUtf16(f.name);
        }
    }
    w.simplestFraction = text.contains(QStringLiteral("最简分数"));
    w.decimalPlaces = placesStated(text);
    static const QRegularExpression wholeAsWhole(QStringLiteral("整数的\\s*只?写成?整数"));
    static const QRegularExpression noTrailingZeros(QStringLiteral("末尾(?:的[0０零])?不要?写[0０零]?"));
    w.wholeAsWhole = text.contains(wholeAsWhole);
    w.noTrailingZeros = text.contains(noTrailingZeros);
    static const QRegularExpression all(QStringLiteral("都(?:要)?(?:填|写|化)"));
    w.forAll = text.contains(all);
    return w;
}

QString AnswerSentences(const QString& text)
{
    // A sentence is a run between 。；！!;？? or line breaks that holds 答案. Each run is closed with
    // "。", whatever stop it had.
    static const QRegularExpression sentence(QStringLiteral("[^。；！!;？?\\n]*答案[^。；！!;？?\\n]*"));
    QString out;
    for (auto it = sentence.globalMatch(text); it.hasNext();) out += it.next().captured() + QStringLiteral("。");
    return out;
}

} // namespace marking
