// No authored problem is met twice, in any set a child opens: the olympiad pages, the
// word-problem sets, the fun problems, the yearly papers, the judgement sets, the lessons
// and question banks of the practice pages, the reading matter, the book of methods, the
// stories, the 应用题 templates, the teasers and the brain-gym stories. Not word for word,
// not the same wording with other numbers, not the same numbers reworded (in figures or
// in words), not the same puzzle without numbers told again. A game's text
// agrees with its levels.
#include "pages/builtin_texts/brain_gym_stories.h"
#include "pages/puzzle_texts.h"
#include "topics/chinese_numerals.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>
#include <algorithm>

namespace {

QString source(const QString& relative)
{
    QFile f(QDir(QStringLiteral(TAVORIN_DATA_DIR)).filePath(relative));
    if (!f.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(f.readAll());
}

QString plain(QString html)
{
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    return html.remove(tags).replace(QStringLiteral("&nbsp;"), QStringLiteral(" ")).trimmed();
}

struct Problem {
    QString where, text;
    QString drawn; // a template's line as written, its drawn numbers' ranges in it
};

// A question page's problem: the paragraphs under its heading up to its fields, its hint
// or its button.
QString problemOf(const QString& page)
{
    static const QRegularExpression paragraph(QStringLiteral("<p>(.*?)</p>"), QRegularExpression::DotMatchesEverythingOption);
    const qsizetype from = page.indexOf(QStringLiteral("</h3>"));
    QStringList parts;
    for (auto it = paragraph.globalMatch(page, from < 0 ? 0 : from); it.hasNext();) {
        const QString p = it.next().captured(1);
        if (p.contains(QStringLiteral("<input")) || p.contains(QStringLiteral("提交答案")) || p.contains(QStringLiteral("点击"))
            || p.contains(QStringLiteral("提示")))
            break;
        parts << plain(p);
    }
    return parts.join(u' ');
}

// A question set of the reading matter or a practice page: its examples, then its
// numbered exercises, with the blanks shown as "（ ）" and an answer given in brackets
// after a question cut off.
QString withoutAnswer(QString t)
{
    static const QRegularExpression answer(QStringLiteral("（[^（）]*(?:（[^（）]*）[^（）]*)*）\\s*$"));
    return t.remove(answer).trimmed();
}

void addMatches(std::vector<Problem>& out, const QString& where, const QString& text, const QRegularExpression& re, int from = 0,
                bool answers = false)
{
    for (auto it = re.globalMatch(text, from); it.hasNext();) {
        const auto m = it.next();
        // A vertical form set out in a table under the question belongs to it.
        const QString problem = plain(m.captured(2) + u' ' + m.captured(3));
        out.push_back({QStringLiteral("%1 %2").arg(where, m.captured(1)), answers ? withoutAnswer(problem) : problem});
    }
}

// A word-problem template with its drawn numbers as "#" and the asked one as "多少".
QString templateProblem(QString line)
{
    static const QRegularExpression drawn(QStringLiteral("\\((?:x|y|l)=[^)]*\\)"));
    static const QRegularExpression asked(QStringLiteral("\\(z=.*\\)"));
    return line.replace(drawn, QStringLiteral("#")).replace(asked, QStringLiteral("多少")).trimmed();
}

std::vector<Problem> authoredProblems()
{
    const QDir data(QStringLiteral(TAVORIN_DATA_DIR));
    std::vector<Problem> out;
    const auto files = [&](const QString& folder, const QString& pattern) {
        return QDir(data.filePath(folder)).entryList({pattern}, QDir::Files, QDir::Name);
    };
    const auto pages = [&](const QString& folder, const QString& pattern) {
        for (const QString& f : files(folder, pattern)) out.push_back({folder + u'/' + f, problemOf(source(folder + u'/' + f))});
    };
    // The question pages: olympiad problems, the word-problem sets, the fun problems.
    pages(QStringLiteral("zimu"), QStringLiteral("aoshu*.htm"));
    pages(QStringLiteral("zimu/yyt683"), QStringLiteral("*.htm"));
    for (const QString& d : QDir(data.filePath(QStringLiteral("site"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        pages(QStringLiteral("site/") + d, QStringLiteral("*.htm"));
    for (const QString& d : QDir(data.filePath(QStringLiteral("zimu/sxqt"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        out.push_back({QStringLiteral("zimu/sxqt/%1").arg(d), problemOf(source(QStringLiteral("zimu/sxqt/%1/index.htm").arg(d)))});
    // The yearly papers: one problem per numbered paragraph, its points cut off.
    static const QRegularExpression numbered(QStringLiteral("<p>(\\d+)\\. (?:（\\d+分）)?(.*?)</p>"), QRegularExpression::DotMatchesEverythingOption);
    for (const QString& f : files(QStringLiteral("test"), QStringLiteral("*.htm")))
        addMatches(out, QStringLiteral("test/") + f, source(QStringLiteral("test/") + f), numbered);
    // The judgement sets: one statement per numbered paragraph.
    static const QRegularExpression statement(QStringLiteral("<p>(\\d+)\\. (.*?)<select"), QRegularExpression::DotMatchesEverythingOption);
    for (const QString& f : files(QStringLiteral("zimu"), QStringLiteral("[0-9].html")))
        addMatches(out, QStringLiteral("zimu/") + f, source(QStringLiteral("zimu/") + f), statement);
    // The lessons and the question banks: worked examples and numbered exercises.
    static const QRegularExpression example(QStringLiteral("<h3>(例\\d*)</h3>\\s*<div class=\"example\"><p>(.*?)</p>(\\s*<table>.*?</table>)?"),
                                            QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression exercise(QStringLiteral("<p>(\\d+)\\. (.*?)</p>(\\s*<table>.*?</table>)?"),
                                             QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression blank(QStringLiteral("\\{\\{[^}]*\\}\\}"));
    for (const QString& f : files(QStringLiteral("practice"), QStringLiteral("*.htm"))) {
        const QString where = QStringLiteral("practice/") + f;
        const QString page = source(where).replace(blank, QStringLiteral("（ ）"));
        addMatches(out, where, page, example);
        addMatches(out, where, page, exercise);
    }
    // The reading matter: its examples and its questions to think about.
    static const QRegularExpression readingExample(QStringLiteral("<h3>(例\\d*)</h3>\\s*<p>(.*?)</p>"), QRegularExpression::DotMatchesEverythingOption);
    for (const QString& f : files(QStringLiteral("reading"), QStringLiteral("*.htm"))) {
        const QString where = QStringLiteral("reading/") + f;
        const QString page = source(where);
        addMatches(out, where, page, readingExample);
        if (const qsizetype think = page.indexOf(QStringLiteral("想一想")); think >= 0)
            addMatches(out, where, page, exercise, static_cast<int>(think), true);
    }
    // The book of methods, the stories and the scientists: an example, a try or a
    // question to think about, each up to its line's end.
    static const QRegularExpression asked(QStringLiteral("<b>(例题|试一试|想一想)：</b>(.*?)(?:<br>|</p>)"),
                                          QRegularExpression::DotMatchesEverythingOption);
    for (const QString& folder : {QStringLiteral("book"), QStringLiteral("story"), QStringLiteral("kexuejia/AC"), QStringLiteral("kexuejia/BC")})
        for (const QString& f : files(folder, QStringLiteral("*.htm")))
            addMatches(out, folder + u'/' + f, source(folder + u'/' + f), asked, 0, true);
    // The 应用题 tab's templates.
    for (const QString& grade : {QStringLiteral("一年级应用题.txt"), QStringLiteral("二年级应用题.txt"), QStringLiteral("三年级应用题.txt")}) {
        const QStringList lines = source(grade).split(u'\n');
        for (int i = 0; i < lines.size(); ++i)
            if (lines[i].contains(QStringLiteral("(z=")))
                out.push_back({QStringLiteral("%1:%2").arg(grade).arg(i + 1), templateProblem(lines[i]), lines[i]});
    }
    // The term papers' own stories, each behind the years of the terms that draw it.
    static const QRegularExpression years(QStringLiteral("^\\d{4}-\\d{4}\\s+"));
    const QStringList paperLines = source(QStringLiteral("试卷应用题.txt")).split(u'\n');
    for (int i = 0; i < paperLines.size(); ++i)
        if (paperLines[i].contains(QStringLiteral("(z=")))
            out.push_back({QStringLiteral("试卷应用题.txt:%1").arg(i + 1), templateProblem(QString(paperLines[i]).remove(years)),
                           QString(paperLines[i]).remove(years)});
    // The teasers and the brain-gym stories held by the program.
    static const QRegularExpression timeLimit(QStringLiteral("你能在\\d+分钟的时间里想出答案吗？"));
    for (long code = 11; code <= 78; ++code) out.push_back({QStringLiteral("teaser %1").arg(code), PuzzleText(code).remove(timeLimit)});
    static const QRegularExpression story(QStringLiteral("【([^】]*)】(.*?)\\n答案="), QRegularExpression::DotMatchesEverythingOption);
    addMatches(out, QStringLiteral("brain gym"), BrainGymStoriesSource(), story);
    return out;
}

// Numbers written in Chinese read as numbers (一百二十 is 120, 两级 is 2级), so that a
// problem told once in figures and once in words is seen as one. A lone numeral counts
// only before a measure word: 一级 is 1级, 一共 stays.
QString withFigures(const QString& t)
{
    static const QHash<QString, long long> numbers = [] {
        QHash<QString, long long> h;
        for (long long n = 1; n <= 10000; ++n) {
            h.insert(ChineseNumeralShort(n), n);
            h.insert(ChineseReading(n), n);
        }
        return h;
    }();
    static const QRegularExpression run(QStringLiteral("[零一二两三四五六七八九十百千万]+"));
    static const QString measures = QStringLiteral("个只人级天本元米克吨岁条张块辆棵朵支根次步位名头匹盒箱袋瓶杯层楼页道组排颗间份倍枝粒堆把双盏");
    QString out;
    qsizetype at = 0;
    for (auto it = run.globalMatch(t); it.hasNext();) {
        const auto m = it.next();
        const QString numeral = QString(m.captured()).replace(u'两', u'二');
        const qsizetype end = m.capturedEnd();
        const bool measured = end < t.size() && measures.contains(t[end]);
        const auto n = numbers.constFind(numeral);
        out += t.mid(at, m.capturedStart() - at);
        out += n != numbers.cend() && (numeral.size() >= 2 || measured) ? QString::number(*n) : m.captured();
        at = end;
    }
    return out + t.mid(at);
}

// The problem as compared: its topic label ("余数问题："), its notes on how to fill in and
// all spaces and punctuation gone.
QString normalised(QString t)
{
    static const QRegularExpression notes(QStringLiteral("（只填[^）]*）|（填[^）]*）|（π取3\\.14）|例如[\\d/]+"));
    static const QRegularExpression label(QStringLiteral("^[^：]{1,8}："));
    static const QRegularExpression punctuation(QStringLiteral("[\\s，。、；：？！“”‘’,;:?!…]"));
    t.remove(notes).remove(label).remove(punctuation);
    return t.replace(u'（', u'(').replace(u'）', u')');
}

QString masked(QString t)
{
    static const QRegularExpression number(QStringLiteral("\\d+(\\.\\d+)?"));
    return t.replace(number, QStringLiteral("#"));
}

QStringList numbersOf(const QString& t)
{
    static const QRegularExpression number(QStringLiteral("\\d+(\\.\\d+)?"));
    QStringList out;
    for (auto it = number.globalMatch(t); it.hasNext();) out << it.next().captured();
    return out;
}

int chineseCharacters(const QString& t)
{
    return static_cast<int>(std::count_if(t.begin(), t.end(), [](QChar c) { return c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF; }));
}

// A text's character pairs, each packed in one number, sorted.
std::vector<quint32> pairsOf(const QString& t)
{
    std::vector<quint32> out;
    for (qsizetype i = 0; i + 1 < t.size(); ++i) out.push_back(quint32(t[i].unicode()) << 16 | t[i + 1].unicode());
    std::sort(out.begin(), out.end());
    return out;
}

// Dice's coefficient of two texts' character pairs.
double similarity(const std::vector<quint32>& a, const std::vector<quint32>& b)
{
    std::vector<quint32> shared;
    std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(shared));
    return a.empty() && b.empty() ? 0 : 2.0 * static_cast<double>(shared.size()) / static_cast<double>(a.size() + b.size());
}

// Enough numbers to tell a problem by: three numbers of four digits in all, or six digits.
bool telling(const QStringList& numbers)
{
    qsizetype digits = 0;
    for (const QString& n : numbers) digits += n.size();
    return (numbers.size() >= 3 && digits >= 4) || digits >= 6;
}

// Are the numbers of the one all among the other's (each as often)?
bool among(QStringList a, QStringList b)
{
    if (a.size() > b.size()) std::swap(a, b);
    for (const QString& n : a) {
        const qsizetype at = b.indexOf(n);
        if (at < 0) return false;
        b.removeAt(at);
    }
    return true;
}

// What a template can put in each number's place, in the order of its text: a drawn
// range, any number (a multiple of another, or digits written after the draw) or a fixed
// number.
struct Slot {
    double low = 0, high = -1; // high < low: any number
    bool fits(double v) const { return high < low || (v >= low && v <= high); }
};

std::vector<Slot> slotsOf(const QString& line)
{
    static const QRegularExpression part(QStringLiteral("\\(([xyl])=([^)]*)\\)|\\d+(?:\\.\\d+)?"));
    static const QRegularExpression range(QStringLiteral("^(\\d+)[_#](\\d+)$"));
    std::vector<Slot> out;
    const QString head = withFigures(line.left(line.indexOf(QStringLiteral("(z="))));
    qsizetype lastEnd = -1;
    for (auto it = part.globalMatch(head); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(1).isEmpty()) {
            // Digits right after a draw belong to it: "(x=2_9)0" is 20 to 90.
            if (m.capturedStart() == lastEnd && !out.empty()) out.back() = Slot{};
            else out.push_back({m.captured().toDouble(), m.captured().toDouble()});
        } else {
            const auto r = range.match(m.captured(2));
            out.push_back(r.hasMatch() ? Slot{r.captured(1).toDouble(), r.captured(2).toDouble()} : Slot{});
        }
        lastEnd = m.capturedEnd();
    }
    return out;
}

// Can the template draw exactly these numbers, in this order?
bool draws(const std::vector<Slot>& places, const QStringList& numbers)
{
    if (places.empty() || static_cast<size_t>(numbers.size()) != places.size()) return false;
    for (size_t k = 0; k < places.size(); ++k)
        if (!places[k].fits(numbers[static_cast<qsizetype>(k)].toDouble())) return false;
    return true;
}

// A problem made ready for comparing: normalised, with its numbers masked and listed;
// and again with its numbers in words read as figures.
struct Compared {
    QString text, spoken;
    std::vector<quint32> pairs, maskedPairs, spokenPairs, spokenMaskedPairs;
    QStringList numbers, spokenNumbers, inOrder;
    std::vector<Slot> places; // a template's
    bool words = false;
    explicit Compared(const QString& problem, const QString& drawn = QString())
        : text(normalised(problem)), spoken(withFigures(text)), pairs(pairsOf(text)), maskedPairs(pairsOf(masked(text))),
          spokenPairs(pairsOf(spoken)), spokenMaskedPairs(pairsOf(masked(spoken))), numbers(numbersOf(text)), spokenNumbers(numbersOf(spoken)),
          inOrder(spokenNumbers), places(drawn.isEmpty() ? std::vector<Slot>{} : slotsOf(drawn)), words(chineseCharacters(text) >= 10)
    {
        numbers.sort();
        spokenNumbers.sort();
    }
};

// How alike two puzzles without numbers must be to be one.
constexpr double kPuzzleAlike = 0.7;
// How alike two problems with the same numbers, some in words, must be to be one.
constexpr double kSpokenAlike = 0.7;
// How alike a template and a problem whose numbers it can draw must be to be one.
constexpr double kDrawnAlike = 0.7;

// Why two problems are one, or "" when they are two. Within one page a worked example
// and its exercises may share their wording; never their numbers.
QString repeatOf(const Compared& x, const Compared& y, bool samePage = false)
{
    if (x.text == y.text) return QStringLiteral("the same text");
    const double alike = similarity(x.pairs, y.pairs);
    if (!x.words || !y.words) return alike >= 0.95 ? QStringLiteral("the same calculation") : QString();
    if (!samePage && similarity(x.maskedPairs, y.maskedPairs) >= 0.9) return QStringLiteral("the same wording with other numbers");
    const QStringList& fewer = x.numbers.size() <= y.numbers.size() ? x.numbers : y.numbers;
    if (telling(fewer) && among(x.numbers, y.numbers) && alike >= 0.3) return QStringLiteral("the same numbers reworded");
    if (!x.numbers.isEmpty() && x.numbers == y.numbers && alike >= 0.5) return QStringLiteral("the same numbers reworded");
    // A puzzle of reasoning holds no numbers: its wording alone tells it.
    const bool drawn = x.text.contains(u'#') || y.text.contains(u'#');
    if (x.numbers.isEmpty() && y.numbers.isEmpty() && !drawn && alike >= kPuzzleAlike) return QStringLiteral("the same puzzle");
    // A template that can draw a told problem's very numbers tells it again.
    const bool xDraws = !x.places.empty() && y.places.empty() && draws(x.places, y.inOrder);
    const bool yDraws = !y.places.empty() && x.places.empty() && draws(y.places, x.inOrder);
    if ((xDraws || yDraws) && similarity(x.spokenMaskedPairs, y.spokenMaskedPairs) >= kDrawnAlike) return QStringLiteral("a template that draws its numbers");
    // Told again with its numbers in words (十级台阶, 两级).
    if (x.spoken == x.text && y.spoken == y.text) return QString();
    if (!samePage && similarity(x.spokenMaskedPairs, y.spokenMaskedPairs) >= 0.9) return QStringLiteral("the same wording, numbers in words");
    const double spokenAlike = similarity(x.spokenPairs, y.spokenPairs);
    const QStringList& fewerSpoken = x.spokenNumbers.size() <= y.spokenNumbers.size() ? x.spokenNumbers : y.spokenNumbers;
    if (spokenAlike >= kSpokenAlike
        && ((!x.spokenNumbers.isEmpty() && x.spokenNumbers == y.spokenNumbers) || (telling(fewerSpoken) && among(x.spokenNumbers, y.spokenNumbers))))
        return QStringLiteral("the same numbers, in words");
    return QString();
}
QString repeatOf(const QString& a, const QString& b) { return repeatOf(Compared(a), Compared(b)); }

// The page a problem is on: its place up to the example or exercise.
QString pageOf(const QString& where) { return where.section(u' ', 0, 0).section(u':', 0, 0); }

// Near-twins kept because the second is clearly a step harder (or asks the reverse).
const char* const kKept[][2] = {
    {"zimu/aoshu9.htm", "test/1994.htm 3"},   // equal remainders, then different ones
    {"zimu/aoshu180.htm", "test/2002.htm 7"}, // a square in a circle, then a circle in a square
    {"zimu/aoshu65.htm", "zimu/aoshu150.htm"}, // pairs that make a sum, then residues of a difference
    {"zimu/aoshu72.htm", "zimu/aoshu191.htm"}, // the 20th term, then the 2000th through its period
};

bool kept(const QString& a, const QString& b)
{
    for (const auto& k : kKept)
        if ((a == QLatin1String(k[0]) && b == QLatin1String(k[1])) || (a == QLatin1String(k[1]) && b == QLatin1String(k[0]))) return true;
    return false;
}

} // namespace

class AuthoredRepeatsTest : public QObject {
    Q_OBJECT
private slots:
    // The comparison itself: what it must call one problem and what two.
    void repeatsAreRecognised_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("repeat");
        QTest::newRow("word for word") << "进位制：二进制数101101等于十进制数多少？" << "进位制：二进制数101101等于十进制数多少？" << true;
        QTest::newRow("other label, same problem") << "计数：用0、1、2、3、4这五个数字，可以组成多少个没有重复数字的三位偶数？"
                                                   << "排列组合：用0、1、2、3、4这五个数字，可以组成多少个没有重复数字的三位偶数？" << true;
        QTest::newRow("other numbers") << "分数应用：一根绳子，第一次用去全长的1/3，第二次用去余下的2/5，还剩24米。这根绳子原来长多少米？（只填数）"
                                       << "分数应用：一根绳子，第一次用去全长的1/3，第二次用去余下的1/4，这时还剩12米。这根绳子原来长多少米？（只填数）" << true;
        QTest::newRow("same numbers reworded") << "年龄问题：爸爸今年36岁，儿子今年8岁。几年以后，爸爸的年龄正好是儿子的3倍？"
                                               << "今年妈妈36岁，女儿8岁。几年后妈妈的年龄是女儿的3倍？" << true;
        QTest::newRow("same calculation") << "分数巧算：1/(1×2) + 1/(2×3) + 1/(3×4) + …… + 1/(9×10) = ？"
                                          << "计算：1/(1×2) + 1/(2×3) + 1/(3×4) + … + 1/(9×10)" << true;
        QTest::newRow("few numbers reworded") << "抽屉原理：袋子里有红、黄、蓝三种颜色的球各10个。闭上眼睛摸球，至少要摸出几个，才能保证其中一定有2个球颜色相同？"
                                             << "袋子里有红、黄、蓝三种颜色的球各10个，这些球大小都一样。闭上眼睛从袋子里摸球。至少要摸出几个球，才能保证其中一定有2个球的颜色相同？"
                                             << true;
        QTest::newRow("a blank for the question") << "两个质数的和是25，这两个质数的积是多少？" << "两个质数的和是25，它们的积是（ ）。" << true;
        QTest::newRow("one number, another question") << "两个质数的和是25，这两个质数的积是多少？" << "25的约数一共有多少个？" << false;
        QTest::newRow("another calculation") << "计算：1999 × 2000 - 1998 × 2001" << "计算：1992 × 1991 - 1991 × 1990" << false;
        QTest::newRow("a puzzle reworded") << "甲、乙、丙、丁四人中有一人打碎了花瓶。甲说：“是乙打碎的。”乙说：“是丁打碎的。”丙说：“不是我打碎的。”丁说：“乙在说谎。”四人中只有一人说了真话，花瓶是谁打碎的？"
                                           << "甲、乙、丙、丁四人中有一人打碎了教室的玻璃。甲说：“是乙打碎的。”乙说：“是丁打碎的。”丙说：“不是我打碎的。”丁说：“乙在说谎。”四人中只有一人说了真话。打碎玻璃的是（ ）。"
                                           << true;
        QTest::newRow("another puzzle") << "甲、乙、丙、丁四人中有一人打碎了花瓶。甲说：“是乙打碎的。”乙说：“是丁打碎的。”丙说：“不是我打碎的。”丁说：“乙在说谎。”四人中只有一人说了真话，花瓶是谁打碎的？"
                                        << "甲、乙、丙、丁四人的身高各不相同。甲比乙高，丙比丁矮，乙比丁高。四人中最高的是谁？" << false;
        QTest::newRow("numbers in words") << "某人沿楼梯上楼，从一楼走到三楼用了6分钟。照这样的速度，他从一楼走到六楼要用几分钟？"
                                          << "小红家住6楼。她从1楼走到3楼用了6分钟，照这样走，从1楼走到6楼要用几分钟？" << true;
        QTest::newRow("the same wording, numbers in words") << "五个数的平均数是18，去掉其中一个数后，剩下四个数的平均数是16，去掉的数是多少？"
                                                            << "5个数的平均数是20，去掉其中一个数以后，剩下4个数的平均数是18。去掉的数是多少？" << true;
        QTest::newRow("another problem") << "计数：从学校到公园有3条路，从公园到动物园有4条路。从学校经过公园到动物园，一共有多少种不同的走法？"
                                         << "鸡兔同笼：停车场上有小汽车和三轮摩托车共24辆，一共有86个轮子。小汽车有几辆？" << false;
    }
    void repeatsAreRecognised()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, repeat);
        QCOMPARE(!repeatOf(a, b).isEmpty(), repeat);
    }

    // A template is one with a told problem when its ranges can draw that problem's numbers.
    void templatesDrawingAToldProblem()
    {
        const QString line = QStringLiteral("一块长方形稻田长(x=25_45)米，宽(y=12_20)米，这块稻田的面积是(z=x*y)平方米？");
        const Compared drawn(templateProblem(line), line);
        QVERIFY(!repeatOf(drawn, Compared(QStringLiteral("一块长方形菜地长25米，宽16米，这块菜地的面积是多少平方米？"))).isEmpty());
        QVERIFY(repeatOf(drawn, Compared(QStringLiteral("一块长方形菜地长50米，宽16米，这块菜地的面积是多少平方米？"))).isEmpty());
    }

    void noAuthoredProblemRepeats()
    {
        const std::vector<Problem> all = authoredProblems();
        QVERIFY(all.size() > 500);
        QStringList repeats;
        std::vector<Compared> compared;
        for (const Problem& p : all) {
            QVERIFY2(!p.text.isEmpty(), qPrintable(p.where));
            compared.emplace_back(p.text, p.drawn);
        }
        for (size_t i = 0; i < all.size(); ++i) {
            for (size_t j = i + 1; j < all.size(); ++j) {
                const QString why = repeatOf(compared[i], compared[j], pageOf(all[i].where) == pageOf(all[j].where));
                if (!why.isEmpty() && !kept(all[i].where, all[j].where))
                    repeats << QStringLiteral("%1 and %2: %3").arg(all[i].where, all[j].where, why);
            }
        }
        for (const QString& r : std::as_const(repeats)) qWarning("%s", qPrintable(r));
        QVERIFY2(repeats.isEmpty(), qPrintable(QStringLiteral("%1 repeats").arg(repeats.size())));
    }

    // A question in parts has a field per part, each holding its answer.
    void everyFieldHoldsItsAnswer()
    {
        static const QRegularExpression field(QStringLiteral("<input type=text name=(answer\\w*)[^>]*>"));
        static const QRegularExpression tag(QStringLiteral("tag=\"[^\"]+\""));
        const QDir data(QStringLiteral(TAVORIN_DATA_DIR));
        for (const Problem& p : authoredProblems()) {
            // The question pages only: one file, one problem.
            if (!p.where.endsWith(QLatin1String(".htm")) || p.where.contains(u' ') || p.where.contains(QLatin1String("sxqt"))) continue;
            const QString page = source(p.where);
            QStringList names;
            for (auto it = field.globalMatch(page); it.hasNext();) {
                const auto m = it.next();
                QVERIFY2(tag.match(m.captured(0)).hasMatch(), qPrintable(p.where + u' ' + m.captured(0)));
                names << m.captured(1);
            }
            QStringList expected;
            for (int k = 1; k <= names.size(); ++k) expected << (k == 1 ? QStringLiteral("answer") : QStringLiteral("answer%1").arg(k));
            QCOMPARE(names, expected);
        }
        // 第19题 of the fifth-grade set asks two things.
        QCOMPARE(source(QStringLiteral("site/yyt5/19.htm")).count(field), 2);
    }

    // 找数字求和2 promises two-digit numbers in every square: every level draws 10 to 99.
    void sumGameLevelsKeepTheirPromise()
    {
        const QString page = source(QStringLiteral("flash/sum2.htm"));
        static const QRegularExpression level(QStringLiteral("\\{min: (\\d+), max: (\\d+),"));
        int levels = 0;
        for (auto it = level.globalMatch(page); it.hasNext(); ++levels) {
            const auto m = it.next();
            QVERIFY2(m.captured(1).toInt() >= 10 && m.captured(2).toInt() <= 99, qPrintable(m.captured(0)));
        }
        QCOMPARE(levels, 5);
    }
};

QTEST_APPLESS_MAIN(AuthoredRepeatsTest)
#include "authored_repeats_test.moc"
