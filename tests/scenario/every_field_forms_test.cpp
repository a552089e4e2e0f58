// Every answer field of every page of every tab, typed in the form its page asks (its tag,
// the bare number where the tag carries a unit, full width, a closing 。) and in the forms
// the page or its kind forbids: no right form is refused and no forbidden form is taken.
#include "marking/answer_compare.h"
#include "pages/exercise_kind.h"
#include "support/tab_sweep.h"

#include <QtTest>
#include <cmath>
#include <numeric>
#include <optional>

namespace {

using exercise::Marking;

// An exact number read from a tag: integer, decimal, fraction or mixed number.
struct Exact {
    // Kept in lowest terms by readTag, with den at least 1; a zero value ends as 0/1.
    qint64 num = 0, den = 1;
    // Records how the tag was written, not the shape of the reduced value: 0.50 stays Decimal
    // although it reduces to 1/2.
    enum Form { Integer, Decimal, Fraction, Mixed } form = Integer;
};

std::optional<Exact> readTag(const QString& text)
{
    // Group 1 is the whole part before 又, group 2 the leading digits, group 3 the decimal digits
    // and group 4 the denominator; a decimal part and a denominator can't both appear.
    static const QRegularExpression number(QStringLiteral("^(?:(\\d+)又)?(\\d+)(?:\\.(\\d+)|/(\\d+))?$"));
    const auto m = number.match(text);
    // The caps hold a decimal's joined digits to at most 18, so the number built from them fits in
    // a qint64.
    if (!m.hasMatch() || m.captured(2).size() > 12 || m.captured(3).size() > 6) return std::nullopt;
    Exact e;
    if (m.hasCaptured(4)) {
        e.den = m.captured(4).toLongLong();
        if (e.den == 0) return std::nullopt;
        // The whole part is counted in denominators: 2又3/4 gives 2*4+3 = 11 over 4. Without 又 the
        // empty group 1 reads as 0, which leaves the numerator alone.
        e.num = m.captured(1).toLongLong() * e.den + m.captured(2).toLongLong();
        e.form = m.hasCaptured(1) ? Exact::Mixed : Exact::Fraction;
    } else if (m.hasCaptured(1)) {
        // A 又 followed by a whole number or a decimal, such as 3又4, is not a form this test builds
        // on.
        return std::nullopt;
    } else if (m.hasCaptured(3)) {
        // The denominator is a power of ten with one zero per decimal digit: 3.25 gives 325/100,
        // which is reduced below to 13/4.
        e.den = static_cast<qint64>(std::pow(10, m.captured(3).size()));
        e.num = (m.captured(2) + m.captured(3)).toLongLong();
        e.form = Exact::Decimal;
    } else {
        e.num = m.captured(2).toLongLong();
    }
    // Dividing by the gcd gives the lowest terms that the other forms are written from; for num 0
    // the gcd is den, so 0/7 becomes 0/1.
    const qint64 g = std::gcd(e.num, e.den);
    e.num /= g;
    e.den /= g;
    return e;
}

// The value written as a decimal, when it has one.
QString asDecimal(const Exact& e)
{
    // Each factor of 2 or 5 taken out of den adds a decimal place and multiplies scale by ten, so
    // e.den divides scale once only 1 is left. For 1/16 there are four factors of 2, giving scale
    // 10000 and 4 places.
    qint64 den = e.den, scale = 1;
    int places = 0;
    while (den % 2 == 0 || den % 5 == 0) {
        den /= den % 2 == 0 ? 2 : 5;
        scale *= 10;
        ++places;
    }
    // Any other prime left in den (as in 1/3) means there is no finite decimal, and zero places
    // means a whole number; both give an empty string, which forbid ignores.
    if (den != 1 || places == 0) return QString();
    // For 1/16 this is 1 * (10000/16) = 625.
    const qint64 scaled = e.num * (scale / e.den);
    // The fraction digits are padded to the counted places, so 625 becomes 0.0625 and not 0.625.
    return QString::number(scaled / scale) + QLatin1Char('.') + QString::number(scaled % scale).rightJustified(places, QLatin1Char('0'));
}

QString fullWidth(const QString& s)
{
    QString out;
    for (const QChar c : s) out += c.unicode() >= 0x21 && c.unicode() <= 0x7E ? QChar(char16_t(c.unicode() + 0xFEE0)) : c;
    return out;
}

// The kinds whose fields are judged one by one against their own tags.
bool judgedByField(Marking m)
{
    // Only these markings are swept. The callback returns at once for any other kind, so those
    // fields are neither typed nor counted.
    switch (m) {
    case Marking::FieldPerProblem:
    case Marking::PageFields:
    case Marking::TimeQuestionAnswers:
    case Marking::WordProblems:
    case Marking::TeaserAnswer:
    case Marking::GeometryTextAnswer:
    case Marking::GcdWordProblemAnswer: return true;
    default: return false;
    }
}

} // namespace

class EveryFieldFormsTest : public QObject {
    Q_OBJECT
private slots:
    // One row per tab caption, named after the caption and carrying the tab's index.
    void everyFieldTakesItsFormsOnly_data()
    {
        QTest::addColumn<int>("tab");
        const QStringList captions = TabCaptions();
        for (int t = 0; t < captions.size(); ++t) QTest::addRow("%s", qPrintable(captions[t])) << t;
    }
    void everyFieldTakesItsFormsOnly()
    {
        QFETCH(int, tab);
        TestProgram p;
        p.start();
        MainWindowState& f = *p.state;
        QStringList faults;
        int fields = 0;
        // The sweep calls this once for each key it reaches, and it reads the page then in the
        // main pane. Faults are collected across all keys and checked once at the end.
        SweepTab(p, tab, [&](const QString& key) {
            dom::Document* doc = f.mainPane.document();
            const exercise::Kind* kind = f.exercise().kind();
            // A key with no document or kind, or whose kind is marked some other way, adds no
            // fields.
            if (!doc || !kind || !judgedByField(kind->marking)) return;
            // Fields are numbered from 1, and the scan stops at the first missing number, so any
            // fields after a gap are never reached.
            for (long i = 1;; ++i) {
                dom::Node* field = doc->first(QStringLiteral("answer") + QString::number(i));
                if (!field) break;
                // When a Qanswer field with the same number exists, that node is the one judged,
                // both here and for the page's rule words.
                dom::Node* typedInto = doc->first(QStringLiteral("Qanswer") + QString::number(i));
                // Only the part before the first '|' is the expected answer; a tag without '|' is
                // used whole.
                const QString expected = field->tag().section(QLatin1Char('|'), 0, 0);
                // An untagged field is skipped and not counted in fields.
                if (expected.isEmpty()) continue;
                ++fields;
                const auto judge = [&](const QString& typed) {
                    return marking::JudgeField(typedInto ? typedInto : field, expected, typed, kind->answers);
                };
                const QString where = key + QLatin1Char(' ') + f.tree.item(key)->text + QStringLiteral(" answer") + QString::number(i)
                                    + QStringLiteral(" [") + expected + QStringLiteral("] ");
                // A fault is recorded when whether the verdict is Right disagrees with the wanted
                // outcome; NotSimplest, WrongForm and Wrong all count as a refusal.
                const auto mustBe = [&](const QString& typed, bool right) {
                    if ((judge(typed) == marking::Verdict::Right) != right)
                        faults << where + (right ? QStringLiteral("refuses ") : QStringLiteral("takes ")) + typed;
                };
                // The forms the page asks: as the tag has it, in full width, with a closing 。.
                mustBe(expected, true);
                mustBe(fullWidth(expected), true);
                mustBe(expected + QStringLiteral("。"), true);
                // A number the tag gives with its unit: the bare number is right too.
                static const QRegularExpression withUnit(QStringLiteral("^(\\d+(?:\\.\\d+)?)(\\p{Han}+|℃)$"));
                // For a number followed by Han characters or ℃, such as 3.25小时, the bare 3.25 must
                // be right too.
                if (const auto m = withUnit.match(expected); m.hasMatch()) mustBe(m.captured(1), true);

                // Only tags that readTag can parse are tested against forbidden forms; tags with
                // units, words or signs stop after the forms above.
                const auto e = readTag(expected);
                if (!e) continue;
                const marking::FormWords said = marking::RuleOfField(typedInto ? typedInto : field).said;
                // For a tag of 13/4 (or 3.25, or 3又1/4) the forms are 3.25, 13/4, 26/8, 3又1/4 and
                // 325%.
                const QString decimal = asDecimal(*e);
                const QString lowest = QString::number(e->num) + QLatin1Char('/') + QString::number(e->den);
                const QString doubled = QString::number(2 * e->num) + QLatin1Char('/') + QString::number(2 * e->den);
                // Built only for a fraction greater than one; for 3/4 or a whole number it stays
                // empty.
                const QString mixed = e->den > 1 && e->num > e->den ? QString::number(e->num / e->den) + QStringLiteral("又") + QString::number(e->num % e->den)
                                                                         + QLatin1Char('/') + QString::number(e->den)
                                                                   : QString();
                // Empty when the value is not a whole percent, as for 1/3.
                const QString percent = (e->num * 100) % e->den == 0 ? QString::number(e->num * 100 / e->den) + QLatin1Char('%') : QString();
                // An empty form doesn't exist for this value, and a form equal to the tag is
                // already required to be right, so neither is checked as forbidden.
                const auto forbid = [&](const QString& typed) {
                    if (!typed.isEmpty() && typed != expected) mustBe(typed, false);
                };
                // Forbidden by the page's words.
                if (said.askedName == QStringLiteral("小数") || said.decimalPlaces >= 0) {
                    // A page that asks for a decimal or a number of decimal places refuses
                    // fractions, mixed numbers and percents. The fraction form is forbidden only
                    // for a true fraction, since for a whole value it would be written like 5/1.
                    if (e->den > 1) forbid(lowest);
                    forbid(mixed);
                    forbid(percent);
                }
                // A page asking for an improper fraction refuses the mixed number.
                if (said.askedName == QStringLiteral("假分数")) forbid(mixed);
                // A page asking for a mixed number refuses the plain fraction.
                if (said.askedName == QStringLiteral("带分数") && e->den > 1) forbid(lowest);
                // A page asking for a fraction refuses the decimal and the percent.
                if (said.askedName == QStringLiteral("分数") && e->den > 1) {
                    forbid(decimal);
                    forbid(percent);
                }
                // A page asking for a whole number refuses it written with .0, as in 5.0 for 5.
                if (said.askedName == QStringLiteral("整数") || said.wholeAsWhole) forbid(QString::number(e->num) + QStringLiteral(".0"));
                // On a page asking for the simplest fraction, the doubled fraction (26/8 for 13/4)
                // is refused, unless the tag itself was written as a decimal.
                if (said.simplestFraction && e->form != Exact::Decimal) forbid(doubled);
                // Where the page says nothing, the kind's forms and the answer's own.
                if (said.askedName.isEmpty() && !said.simplestFraction && !kind->answers.testFlag(answer::Form::Fraction)) {
                    // When neither the page's words nor the kind's Fraction flag call for a
                    // fraction, a decimal tag refuses the fraction and mixed forms, and a whole
                    // tag refuses a doubled fraction such as 10/2 for 5.
                    if (e->form == Exact::Decimal) {
                        forbid(lowest);
                        forbid(mixed);
                    }
                    if (e->form == Exact::Integer) forbid(doubled);
                }
            }
        });
        // Every fault is printed before the check fails, so a single run lists all the misjudged
        // forms of the tab.
        if (!faults.isEmpty()) qWarning().noquote() << faults.join(QLatin1Char('\n'));
        QVERIFY2(faults.isEmpty(), qPrintable(QString::number(faults.size()) + QStringLiteral(" forms misjudged")));
        qInfo("%d fields typed", fields);
    }

    // The cases the pages themselves hold, on the pages as drawn: a field is picked by its
    // tag, or ("^…") by the text before it and a decimal tag; "typed back" types that text
    // without its "=", "with a zero" and "as a percent" the tag so written.
    void pagesSayTheForm_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("pick");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("verdict");
        // Verdicts are stored as ints in the data column and compared as ints after judging.
        const int right = int(marking::Verdict::Right), simplest = int(marking::Verdict::NotSimplest), form = int(marking::Verdict::WrongForm);
        // A field of 分数化小数: a decimal tag behind a fraction and "=".
        const QString toDecimal = QStringLiteral("^第\\d+题：\\d+/\\d+= $");
        // Picks the field by the text just before it, which is a question number, a fraction and
        // "=", together with a decimal tag.
        QTest::newRow("化成小数: typed back") << "各年级试卷" << "q2020" << toDecimal << "typed back" << form;
        QTest::newRow("化成小数: a percent") << "各年级试卷" << "q2020" << toDecimal << "as a percent" << form;
        QTest::newRow("化成小数: a zero after") << "各年级试卷" << "q2020" << toDecimal << "with a zero" << right;
        // Here the field is picked by its tag, 3.25.
        QTest::newRow("填小数: 13/4") << "各年级试卷" << "q63667620" << "3.25" << "13/4" << form;
        QTest::newRow("填小数: 3.25小时") << "各年级试卷" << "q63667620" << "3.25" << "3.25小时" << right;
        QTest::newRow("填假分数: 65又5/11") << "学习奥数" << "q867890516" << "720/11" << "65又5/11" << form;
        QTest::newRow("填假分数: 720/11") << "学习奥数" << "q867890516" << "720/11" << "720/11" << right;
        // A fraction equal to the tag but not reduced is judged NotSimplest rather than WrongForm.
        QTest::newRow("都填最简分数 and the paper's words: 2/16") << "各年级试卷" << "q63667622" << "1/8" << "2/16" << simplest;
        QTest::newRow("the paper's 最简分数: 40/18") << "各年级试卷" << "q63667622" << "20/9" << "40/18" << simplest;
        // A mixed number of the same value, 2又2/9 for 20/9, is right on this page.
        QTest::newRow("the paper's 最简分数: 2又2/9") << "各年级试卷" << "q63667622" << "20/9" << "2又2/9" << right;
    }
    void pagesSayTheForm()
    {
        QFETCH(QString, tab);
        QFETCH(QString, key);
        QFETCH(QString, pick);
        QFETCH(QString, typed);
        QFETCH(int, verdict);
        TestProgram p;
        p.start();
        MainWindowState& f = *p.state;
        // The tab is found by its caption, so each row names the tab as the program shows it.
        f.tabs.select(int(TabCaptions().indexOf(tab)));
        f.onTabClicked();
        p.loader->processPending();
        f.rnd.seed(1); // the drawn papers as these rows know them
        p.click(key);
        dom::Document* doc = f.mainPane.document();
        QVERIFY(doc && f.exercise().kind());
        const QRegularExpression before(pick);
        // Fields are scanned in order until one fits; running out fails the row, with the pick in
        // the message.
        for (long i = 1;; ++i) {
            dom::Node* field = doc->first(QStringLiteral("answer") + QString::number(i));
            QVERIFY2(field, qPrintable(QStringLiteral("no field ") + pick));
            QString question;
            // The question is the text node directly before the field; an element in between
            // resets it to empty.
            for (const auto& c : field->parent()->children()) {
                if (c.get() == field) break;
                question = c->isElement() ? QString() : c->data();
            }
            // A pick starting with '^' is a pattern matched against the question; any other pick
            // must equal the tag exactly.
            const bool byTag = !pick.startsWith(QLatin1Char('^'));
            const QString tag = field->tag();
            if (byTag ? tag != pick : !before.match(question).hasMatch() || !tag.contains(QLatin1Char('.'))) continue;
            QString answer = typed;
            // Types the question after "：" without its "=": for a question ending in 7/8= it types
            // 7/8.
            if (typed == QStringLiteral("typed back")) answer = question.section(QStringLiteral("："), 1).remove(QLatin1Char('=')).trimmed();
            // Adds a zero after the decimal: 0.875 is typed as 0.8750.
            if (typed == QStringLiteral("with a zero")) answer = tag + QLatin1Char('0');
            // The tag is read as a double, multiplied by 100 and given a percent sign: 0.875
            // becomes 87.5%.
            if (typed == QStringLiteral("as a percent")) answer = QString::number(tag.toDouble() * 100) + QLatin1Char('%');
            QCOMPARE(int(marking::JudgeField(field, tag, answer, f.exercise().kind()->answers)), verdict);
            // Only the first fitting field is judged.
            return;
        }
    }

    // Grade 1 counts skips and bounces in 下: the number alone is right, as for every unit.
    void countedInXia()
    {
        TestProgram p;
        p.start();
        MainWindowState& f = *p.state;
        f.tabs.select(int(TabCaptions().indexOf(QStringLiteral("应用题"))));
        f.onTabClicked();
        p.loader->processPending();
        int seen = 0;
        // Thirty seeds draw thirty pages, so that some of them hold a count in 下.
        for (int seed = 1; seed <= 30; ++seed) {
            f.rnd.seed(seed);
            p.click(QStringLiteral("q57"));
            // Checks up to ten fields; a missing field gives an empty expected answer and is
            // skipped.
            for (long i = 1; i <= 10; ++i) {
                dom::Node* field = f.mainPane.document()->first(QStringLiteral("answer") + QString::number(i));
                const QString expected = field ? field->tag().section(QLatin1Char('|'), 0, 0) : QString();
                if (!expected.endsWith(QStringLiteral("下"))) continue;
                ++seen;
                // The bare number must be judged right.
                QCOMPARE(marking::JudgeField(field, expected, expected.chopped(1), f.exercise().kind()->answers), marking::Verdict::Right);
                // The same number with a different unit, 个, must be judged wrong.
                QCOMPARE(marking::JudgeField(field, expected, expected.chopped(1) + QStringLiteral("个"), f.exercise().kind()->answers),
                         marking::Verdict::Wrong);
            }
        }
        // Fails when no draw held such a field, so the test cannot pass without checking anything.
        QVERIFY(seen > 0);
    }
};

QTEST_GUILESS_MAIN(EveryFieldFormsTest)
#include "every_field_forms_test.moc"
