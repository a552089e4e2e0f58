/*
 * Checks the authored pages in the data folder against the rules the program relies on, reading
 * each file as UTF-8 through source. Rational, make and apply give exact fractions with overflow
 * checks, number parses a written answer, and Evaluator parses an expression by recursive descent
 * (sum, then product, then factor) into such a fraction. The practice test finds every
 * {{answer=expression}} blank and requires the expression to give the answer exactly. The question
 * test walks the pages listed by questionPages through questionPageFault. The table test
 * recomputes each .tsv line and finds its answer in the page's answer field or its good option.
 */
#include "dom/node.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QtTest>
#include <numeric>
#include <optional>

// The authored pages in the source data folder, checked as written: practice pages hold
// only their markup and blanks whose expressions give exactly their answers; question
// pages keep their contract; the answer tables agree with the pages.
namespace {

// An unreadable or missing file gives an empty string, which every caller treats as a failure.
QString source(const QString& relative)
{
    QFile f(QDir(QStringLiteral(TAVORIN_DATA_DIR)).filePath(relative));
    if (!f.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(f.readAll());
}

// An exact fraction; nullopt on division by zero or when 64 bits overflow.
struct Rational {
    // After make the denominator is positive and the fraction is in lowest terms; the defaults
    // make a value-initialised Rational zero.
    qint64 n = 0;
    qint64 d = 1;
    // Field-wise equality is value equality only because make reduces both sides, so 2/4 and 1/2
    // compare equal once both pass through make.
    bool operator==(const Rational&) const = default;
};

// Moves the sign into the numerator, then divides by the gcd. Example: make(6,-4) gives -6/4, gcd
// 2, so -3/2. A zero numerator becomes 0/1 because gcd(0,d) is d.
std::optional<Rational> make(qint64 n, qint64 d)
{
    if (d == 0) return std::nullopt;
    if (d < 0) {
        n = -n;
        d = -d;
    }
    const qint64 g = std::gcd(n, d);
    return Rational{n / g, d / g};
}

// Works by cross multiplication with every product and sum checked for overflow. Example: 1/3+1/3
// gives x=3, y=3, z=9, so 6/9, reduced to 2/3. Any operator other than + - * falls to the last
// case, which multiplies by the reciprocal; dividing by zero makes z zero, so make returns
// nullopt.
std::optional<Rational> apply(QChar op, Rational a, Rational b)
{
    qint64 x = 0, y = 0, z = 0;
    switch (op.unicode()) {
    case '+':
    case '-':
        if (__builtin_mul_overflow(a.n, b.d, &x) || __builtin_mul_overflow(b.n, a.d, &y) || __builtin_mul_overflow(a.d, b.d, &z))
            return std::nullopt;
        if (op == QLatin1Char('+') ? __builtin_add_overflow(x, y, &x) : __builtin_sub_overflow(x, y, &x)) return std::nullopt;
        return make(x, z);
    case '*':
        if (__builtin_mul_overflow(a.n, b.n, &x) || __builtin_mul_overflow(a.d, b.d, &z)) return std::nullopt;
        return make(x, z);
    default:
        if (__builtin_mul_overflow(a.n, b.d, &x) || __builtin_mul_overflow(a.d, b.n, &z)) return std::nullopt;
        return make(x, z);
    }
}

// An integer "12", a decimal "2.5" or a fraction "3/4"; nullopt for anything else.
std::optional<Rational> number(const QString& text)
{
    // Optional minus, whole digits, then either a decimal part or a fraction's denominator.
    static const QRegularExpression form(QStringLiteral("^(-?)(\\d+)(?:\\.(\\d+)|/(\\d+))?$"));
    const QRegularExpressionMatch m = form.match(text);
    // With at most 17 characters, the digits read below become products under 10^17, inside
    // qint64.
    if (!m.hasMatch() || text.size() > 17) return std::nullopt;
    const qint64 sign = m.captured(1).isEmpty() ? 1 : -1;
    const qint64 whole = m.captured(2).toLongLong();
    // "3/4" becomes make(3,4); "3/0" gives nullopt through make.
    if (!m.captured(4).isEmpty()) return make(sign * whole, m.captured(4).toLongLong());
    // A decimal is scaled to a fraction: "2.5" gives scale 10 and 2*10+5=25, so make(25,10), which
    // is 5/2.
    qint64 scale = 1;
    for (qsizetype i = 0; i < m.captured(3).size(); ++i) scale *= 10;
    return make(sign * (whole * scale + m.captured(3).toLongLong()), scale);
}

// + - * / with parentheses over decimals, and gcd(a,b), lcm(a,b) of whole numbers.
class Evaluator {
public:
    // One evaluator reads one expression, since its position is never reset.
    explicit Evaluator(QString text) : s_(std::move(text)) {}
    // The whole text must be used: "3 4" reads 3 and stops at 4, and "3)" stops at the
    // parenthesis, so both give nullopt.
    std::optional<Rational> run()
    {
        std::optional<Rational> v = sum();
        return pos_ == s_.size() ? v : std::nullopt;
    }

private:
    // Skips spaces by moving pos_, so after peek matches a character the callers take it with
    // s_[pos_]. At the end it returns a null QChar, which matches no operator.
    QChar peek()
    {
        while (pos_ < s_.size() && s_[pos_] == QLatin1Char(' ')) ++pos_;
        return pos_ < s_.size() ? s_[pos_] : QChar();
    }
    // Left-associative: 100-20-30 is (100-20)-30=50. Once v is nullopt the loop stops and the
    // failure is passed up.
    std::optional<Rational> sum()
    {
        std::optional<Rational> v = product();
        while (v && (peek() == QLatin1Char('+') || peek() == QLatin1Char('-'))) {
            const QChar op = s_[pos_++];
            const std::optional<Rational> w = product();
            v = w ? apply(op, *v, *w) : std::nullopt;
        }
        return v;
    }
    // The same loop for * and /, one level tighter than sum, so 2+3*4 gives 14.
    std::optional<Rational> product()
    {
        std::optional<Rational> v = factor();
        while (v && (peek() == QLatin1Char('*') || peek() == QLatin1Char('/'))) {
            const QChar op = s_[pos_++];
            // "//" divides and keeps the whole part (rounded down), as the tables write it.
            const bool floor = op == QLatin1Char('/') && pos_ < s_.size() && s_[pos_] == QLatin1Char('/');
            if (floor) ++pos_;
            const std::optional<Rational> w = factor();
            v = w ? apply(op, *v, *w) : std::nullopt;
            if (v && floor) {
                // Rounds down, not toward zero, relying on d being positive. -7//2: -7/2 is -3
                // with remainder -1, so q=-4. 18//2.5 is 36/5, so q=7, and "+1" then gives 8.
                const qint64 q = v->n / v->d - (v->n % v->d < 0 ? 1 : 0);
                v = Rational{q, 1};
            }
        }
        return v;
    }
    // Unary minus recurses, so "-(2-5)" gives 3. The number scan reads only digits and dots, so a
    // fraction inside an expression comes from division, and an empty scan fails in number.
    std::optional<Rational> factor()
    {
        if (peek() == QLatin1Char('-')) {
            ++pos_;
            const std::optional<Rational> v = factor();
            return v ? make(-v->n, v->d) : std::nullopt;
        }
        if (peek() == QLatin1Char('(')) {
            ++pos_;
            const std::optional<Rational> v = sum();
            if (peek() != QLatin1Char(')')) return std::nullopt;
            ++pos_;
            return v;
        }
        // gcd and lcm take two whole-number arguments, so "gcd(2.5,5)" fails on a->d. Example:
        // gcd(36,48)=12 and lcm(4,6)=12, giving 24.
        for (const QString& name : {QStringLiteral("gcd("), QStringLiteral("lcm(")}) {
            if (s_.mid(pos_, 4) != name) continue;
            pos_ += 4;
            const std::optional<Rational> a = sum();
            if (!a || peek() != QLatin1Char(',')) return std::nullopt;
            ++pos_;
            const std::optional<Rational> b = sum();
            if (!b || peek() != QLatin1Char(')') || a->d != 1 || b->d != 1) return std::nullopt;
            ++pos_;
            // std::gcd and std::lcm work on absolute values, so the result is never negative.
            return make(name.startsWith(QLatin1Char('g')) ? std::gcd(a->n, b->n) : std::lcm(a->n, b->n), 1);
        }
        const qsizetype start = pos_;
        while (pos_ < s_.size() && (s_[pos_].isDigit() || s_[pos_] == QLatin1Char('.'))) ++pos_;
        return number(s_.mid(start, pos_ - start));
    }
    // The text and the cursor shared by all the parse methods.
    QString s_;
    qsizetype pos_ = 0;
};

// A fresh Evaluator for each expression keeps the cursors apart.
std::optional<Rational> evaluate(const QString& expression) { return Evaluator(expression).run(); }

// The text right behind a radio, up to the next element: the option it stands for.
QString optionText(dom::Node* radio)
{
    // A radio without a parent, or one that is its parent's last child, has no option text.
    const dom::Node* parent = radio->parent();
    if (!parent) return QString();
    const auto& siblings = parent->children();
    for (size_t i = 0; i + 1 < siblings.size(); ++i)
        if (siblings[i].get() == radio) {
            // The option's text is the label of its radio.
            const dom::Node* next = siblings[i + 1].get();
            // A text node right behind the radio is taken as it stands. Otherwise only a label
            // whose for matches the radio's id counts, and any other element gives an empty
            // string.
            if (!next->isElement()) return next->data();
            return next->localName() == QLatin1String("label") && next->attribute(QStringLiteral("for")) == radio->attribute(QStringLiteral("id"))
                     ? next->innerText()
                     : QString();
        }
    return QString();
}

// What is wrong with a question page, "" when it keeps the contract: four radios R1 to R4
// with exactly one tag="good", or the one field "answer" holding its answer as tag; and
// "finish" holding the explanation; on the pages marked with the olympiad escapes the
// explanation is one line, breaks written [br].
QString questionPageFault(const dom::Document& doc, bool olympiadEscapes)
{
    // A page with an answer field is judged as fill-in and one without as a choice question. The
    // radio count is the total found across the names R1 to R4.
    const std::vector<dom::Node*> answers = doc.all(QStringLiteral("answer"));
    int radios = 0, good = 0;
    for (int i = 1; i <= 4; ++i) {
        const std::vector<dom::Node*> r = doc.all(QStringLiteral("R%1").arg(i));
        radios += static_cast<int>(r.size());
        for (const dom::Node* n : r) good += n->tag() == QLatin1String("good") ? 1 : 0;
    }
    if (answers.empty()) {
        if (radios != 4) return QStringLiteral("a choice question needs the radios R1 to R4 once each");
        if (good != 1) return QStringLiteral("a choice question needs exactly one tag=good");
    } else {
        if (radios != 0 || answers.size() != 1) return QStringLiteral("a fill-in question has one field answer and no radios");
        if (answers.front()->tag().isEmpty()) return QStringLiteral("the answer field has no tag");
    }
    const std::vector<dom::Node*> finish = doc.all(QStringLiteral("finish"));
    if (finish.size() != 1 || finish.front()->tag().trimmed().isEmpty()) return QStringLiteral("no finish with an explanation");
    const QString explanation = finish.front()->tag();
    // Only pages under zimu/ are held to this rule, which rejects a raw newline or any '<' in the
    // explanation.
    if (olympiadEscapes && (explanation.contains(QLatin1Char('\n')) || explanation.contains(QLatin1Char('<'))))
        return QStringLiteral("the explanation breaks its lines without [br]");
    return QString();
}

// Collects paths relative to the data folder, so source can read them: zimu/aoshu*.htm, every page
// in zimu/yyt683, and the .htm pages in each subfolder of site. A missing folder adds nothing.
QStringList questionPages()
{
    const QDir data(QStringLiteral(TAVORIN_DATA_DIR));
    QStringList pages;
    for (const QString& f : QDir(data.filePath(QStringLiteral("zimu"))).entryList({QStringLiteral("aoshu*.htm")}, QDir::Files))
        pages << QStringLiteral("zimu/") + f;
    for (const QString& f : QDir(data.filePath(QStringLiteral("zimu/yyt683"))).entryList({QStringLiteral("*.htm")}, QDir::Files))
        pages << QStringLiteral("zimu/yyt683/") + f;
    for (const QString& d : QDir(data.filePath(QStringLiteral("site"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        for (const QString& f : QDir(data.filePath(QStringLiteral("site/") + d)).entryList({QStringLiteral("*.htm")}, QDir::Files))
            pages << QStringLiteral("site/%1/%2").arg(d, f);
    return pages;
}

} // namespace

// Each slot with a _data partner runs once per row that the partner adds.
class ContentPagesTest : public QObject {
    Q_OBJECT
private slots:
    void evaluatorIsExact_data()
    {
        QTest::addColumn<QString>("expression");
        // An empty value means the expression must fail to evaluate.
        QTest::addColumn<QString>("value");  // "" when it has none
        QTest::newRow("precedence") << "2+3*4" << "14";
        QTest::newRow("parentheses") << "(48+12)/2" << "30";
        QTest::newRow("thirds stay exact") << "1/3+1/3+1/3" << "1";
        // 1/10+2/10 is exactly 3/10, with none of the rounding of binary floating point.
        QTest::newRow("decimals stay exact") << "0.1+0.2" << "3/10";
        QTest::newRow("left to right") << "100-20-30" << "50";
        QTest::newRow("unary minus") << "-(2-5)" << "3";
        QTest::newRow("negative answer") << "-2-1" << "-3";
        QTest::newRow("whole part of a quotient") << "18//2.5+1" << "8";
        QTest::newRow("whole part rounds down") << "-7//2" << "-4";
        QTest::newRow("gcd and lcm") << "gcd(36,48)+lcm(4,6)" << "24";
        QTest::newRow("division by zero") << "1/(2-2)" << "";
        QTest::newRow("unclosed") << "(1+2" << "";
        QTest::newRow("two numbers") << "3 4" << "";
        QTest::newRow("trailing junk") << "3)" << "";
    }
    void evaluatorIsExact()
    {
        QFETCH(QString, expression);
        QFETCH(QString, value);
        const std::optional<Rational> v = evaluate(expression);
        if (value.isEmpty()) QVERIFY(!v);
        else QVERIFY(v && number(value) && *v == *number(value));
    }

    void practicePagesKeepTheirFormat_data()
    {
        QTest::addColumn<QString>("file");
        // The path is built by string-literal concatenation, so TAVORIN_DATA_DIR must expand to a
        // literal.
        const QStringList files = QDir(QStringLiteral(TAVORIN_DATA_DIR "/practice")).entryList({QStringLiteral("*.htm")}, QDir::Files);
        QVERIFY(!files.isEmpty());
        for (const QString& f : files) QTest::newRow(qPrintable(f)) << QStringLiteral("practice/") + f;
    }
    void practicePagesKeepTheirFormat()
    {
        QFETCH(QString, file);
        const QString text = source(file);
        QVERIFY(!text.trimmed().isEmpty());
        // Encoding the text and checking the error flag requires every character to exist in GBK.
        QStringEncoder gbk("GBK");
        (void)gbk.encode(text);
        QVERIFY2(!gbk.hasError(), "a character outside GBK");

        // Markup: one <h2> first, then only the listed elements; a div only as a box.
        static const QRegularExpression element(QStringLiteral("<(/?)([A-Za-z0-9]+)([^>]*)>"));
        static const QStringList allowed{QStringLiteral("h2"), QStringLiteral("h3"), QStringLiteral("p"), QStringLiteral("br"),
                                         QStringLiteral("b"), QStringLiteral("ul"), QStringLiteral("ol"), QStringLiteral("li"),
                                         QStringLiteral("table"), QStringLiteral("tr"), QStringLiteral("td"), QStringLiteral("div")};
        static const QRegularExpression box(QStringLiteral("^\\s*class=\"(idea|example|solution)\"\\s*$"));
        QVERIFY2(text.trimmed().startsWith(QLatin1String("<h2>")), "the title <h2> comes first");
        int titles = 0;
        for (const QRegularExpressionMatch& m : element.globalMatch(text)) {
            const QString name = m.captured(2).toLower();
            QVERIFY2(allowed.contains(name), qPrintable(m.captured(0)));
            const QString attributes = m.captured(3).trimmed();
            // Attributes are allowed only on an opening div whose sole attribute is class idea,
            // example or solution.
            QVERIFY2(attributes.isEmpty() || (name == QLatin1String("div") && m.captured(1).isEmpty() && box.match(attributes).hasMatch()),
                     qPrintable(m.captured(0)));
            if (name == QLatin1String("h2") && m.captured(1).isEmpty()) ++titles;
        }
        QCOMPARE(titles, 1);
        // Each '<' must open an element match, so a stray comparison such as "3<5" in the text
        // fails here.
        QCOMPARE(text.count(QLatin1Char('<')), text.count(element));

        // Blanks: every "{{" opens a well-formed blank; numbers carry the expression that gives them.
        static const QRegularExpression blank(QStringLiteral("\\{\\{([^{}]*)\\}\\}"));
        static const QRegularExpression answerForm(QStringLiteral("^[^{}=<>\" \\s]+$"));
        static const QRegularExpression numeric(QStringLiteral("^-?[0-9./]+$"));
        // Plain forms only: "07", "2.50" and "3/0" are rejected, while "0", "2.5" and "-3/4" pass.
        static const QRegularExpression canonical(QStringLiteral("^-?(0|[1-9]\\d*)(\\.\\d*[1-9])?$|^-?[1-9]\\d*/[1-9]\\d*$"));
        int blanks = 0;
        for (const QRegularExpressionMatch& m : blank.globalMatch(text)) {
            ++blanks;
            const QString inner = m.captured(1);
            const qsizetype eq = inner.indexOf(QLatin1Char('='));
            const QString answer = eq < 0 ? inner : inner.left(eq);
            QVERIFY2(answerForm.match(answer).hasMatch(), qPrintable(m.captured(0)));
            // A blank without '=' must hold a word answer; a number needs its expression.
            if (eq < 0) {
                QVERIFY2(!numeric.match(answer).hasMatch(), qPrintable(m.captured(0) + QStringLiteral(": a number needs its expression")));
                continue;
            }
            QVERIFY2(canonical.match(answer).hasMatch(), qPrintable(m.captured(0) + QStringLiteral(": write the answer plainly")));
            const std::optional<Rational> expected = number(answer);
            QVERIFY2(expected, qPrintable(m.captured(0)));
            // number reduces the fraction, so "6/8" parses to 3/4, and the denominator 4 no longer
            // matches the written 8.
            if (answer.contains(QLatin1Char('/'))) QVERIFY2(expected->d == answer.section(QLatin1Char('/'), 1).toLongLong(), qPrintable(m.captured(0) + QStringLiteral(": not in lowest terms")));
            const std::optional<Rational> computed = evaluate(inner.mid(eq + 1));
            QVERIFY2(computed, qPrintable(m.captured(0) + QStringLiteral(": the expression cannot be evaluated")));
            QVERIFY2(*computed == *expected, qPrintable(m.captured(0) + QStringLiteral(": the expression gives %1/%2").arg(computed->n).arg(computed->d)));
        }
        QVERIFY2(blanks > 0, "a practice page without blanks");
        // Matching these counts to the blank count catches a brace pair outside a well-formed
        // blank, such as an unclosed "{{3".
        QCOMPARE(text.count(QStringLiteral("{{")), blanks);
        QCOMPARE(text.count(QStringLiteral("}}")), blanks);
    }

    void questionPagesKeepTheirContract_data()
    {
        QTest::addColumn<QString>("file");
        const QStringList pages = questionPages();
        QVERIFY(!pages.isEmpty());
        for (const QString& p : pages) QTest::newRow(qPrintable(p)) << p;
    }
    void questionPagesKeepTheirContract()
    {
        QFETCH(QString, file);
        const QString text = source(file);
        QVERIFY(!text.trimmed().isEmpty());
        const std::unique_ptr<dom::Document> doc = dom::Document::parse(text);
        // Pages under zimu/ carry the olympiad escapes.
        const QString fault = questionPageFault(*doc, file.startsWith(QLatin1String("zimu/")));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // Each table line: the page, the answer, and an expression that computes it ("-" when
    // the answer is not a number to compute).
    void answerTablesAgreeWithThePages_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("expression");
        const QDir content(QStringLiteral(TAVORIN_CONTENT_DIR));
        const QStringList tables = content.entryList({QStringLiteral("*.tsv")}, QDir::Files);
        QVERIFY(!tables.isEmpty());
        for (const QString& table : tables) {
            // The papers' units per term are read by the term papers' test.
            if (table.startsWith(QLatin1String("term_units_"))) continue;
            QFile f(content.filePath(table));
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QString stem = table.chopped(4);
            // Maps a table to the pages of its first cell: an aoshu table row "12" names
            // zimu/aoshu12.htm, the yyt683 table names pages in zimu/yyt683, and any other table's
            // first cell holds a path under site.
            const QString pattern = stem.startsWith(QLatin1String("aoshu")) ? QStringLiteral("zimu/aoshu%1.htm")
                                  : stem == QLatin1String("yyt683")        ? QStringLiteral("zimu/yyt683/%1.htm")
                                                                           : QStringLiteral("site/%1.htm");
            int line = 0;
            // Empty lines are skipped, so a trailing newline adds no row and line counts only the
            // rows that are kept.
            for (const QString& row : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
                ++line;
                const QStringList cells = row.split(QLatin1Char('\t'));
                QVERIFY2(cells.size() == 3, qPrintable(table + QLatin1Char(':') + QString::number(line)));
                QTest::addRow("%s:%d %s", qPrintable(table), line, qPrintable(cells[0])) << pattern.arg(cells[0]) << cells[1] << cells[2];
            }
        }
    }
    void answerTablesAgreeWithThePages()
    {
        QFETCH(QString, page);
        QFETCH(QString, answer);
        QFETCH(QString, expression);
        const QString text = source(page);
        QVERIFY2(!text.isEmpty(), qPrintable(page + QStringLiteral(" is missing")));
        // The page must still exist even when its answer is not recomputed.
        if (expression == QLatin1String("-")) return; // checked by reading
        const std::optional<Rational> expected = number(answer);
        const std::optional<Rational> computed = evaluate(expression);
        QVERIFY2(expected && computed && *expected == *computed, qPrintable(expression + QStringLiteral(" does not give ") + answer));
        const std::unique_ptr<dom::Document> doc = dom::Document::parse(text);
        // A fill-in page's field must carry the answer text exactly as the table writes it.
        if (dom::Node* field = doc->first(QStringLiteral("answer"))) {
            QCOMPARE(field->tag(), answer);
            return;
        }
        QString chosen;
        for (int i = 1; i <= 4; ++i)
            for (dom::Node* r : doc->all(QStringLiteral("R%1").arg(i)))
                if (r->tag() == QLatin1String("good")) chosen = optionText(r);
        // The answer stands in the good option as a number of its own, not inside a longer one.
        const QRegularExpression alone(QStringLiteral("(?<![0-9.])") + QRegularExpression::escape(answer) + QStringLiteral("(?![0-9]|\\.[0-9])"));
        QVERIFY2(alone.match(chosen).hasMatch(), qPrintable(QStringLiteral("the good option \"%1\" does not hold %2").arg(chosen, answer)));
    }
};

// Runs the tests without creating an application object.
QTEST_APPLESS_MAIN(ContentPagesTest)
#include "content_pages_test.moc"
