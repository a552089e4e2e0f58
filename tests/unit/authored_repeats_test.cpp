// The authored question pages (olympiad problems, the word-problem sets, the fun problems
// and the yearly papers) hold no problem twice: not word for word, not the same wording
// with other numbers, not the same numbers reworded. A game's text agrees with its levels.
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

std::vector<Problem> authoredProblems()
{
    const QDir data(QStringLiteral(TAVORIN_DATA_DIR));
    std::vector<Problem> out;
    const auto pages = [&](const QString& folder, const QString& pattern) {
        for (const QString& f : QDir(data.filePath(folder)).entryList({pattern}, QDir::Files, QDir::Name))
            out.push_back({folder + u'/' + f, problemOf(source(folder + u'/' + f))});
    };
    pages(QStringLiteral("zimu"), QStringLiteral("aoshu*.htm"));
    pages(QStringLiteral("zimu/yyt683"), QStringLiteral("*.htm"));
    for (const QString& d : QDir(data.filePath(QStringLiteral("site"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        pages(QStringLiteral("site/") + d, QStringLiteral("*.htm"));
    for (const QString& d : QDir(data.filePath(QStringLiteral("zimu/sxqt"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        out.push_back({QStringLiteral("zimu/sxqt/%1").arg(d), problemOf(source(QStringLiteral("zimu/sxqt/%1/index.htm").arg(d)))});
    // The yearly papers: one problem per numbered paragraph, its points cut off.
    static const QRegularExpression numbered(QStringLiteral("<p>(\\d+)\\. (?:（\\d+分）)?(.*?)</p>"), QRegularExpression::DotMatchesEverythingOption);
    for (const QString& f : QDir(data.filePath(QStringLiteral("test"))).entryList({QStringLiteral("*.htm")}, QDir::Files, QDir::Name))
        for (auto it = numbered.globalMatch(source(QStringLiteral("test/") + f)); it.hasNext();) {
            const auto m = it.next();
            out.push_back({QStringLiteral("test/%1#%2").arg(f, m.captured(1)), plain(m.captured(2))});
        }
    return out;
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

// Are the numbers of the one, in order, found among the other's in the same order?
bool sameNumbers(QStringList a, QStringList b)
{
    if (a.size() > b.size()) std::swap(a, b);
    qsizetype chars = 0;
    for (const QString& n : a) chars += n.size();
    if (!((a.size() >= 3 && chars >= 4) || chars >= 6)) return false;
    qsizetype at = 0;
    for (const QString& n : a) {
        while (at < b.size() && b[at] != n) ++at;
        if (at++ >= b.size()) return false;
    }
    return true;
}

// A problem made ready for comparing: normalised, with its numbers masked and listed.
struct Compared {
    QString text;
    std::vector<quint32> pairs, maskedPairs;
    QStringList numbers;
    bool words = false;
    explicit Compared(const QString& problem)
        : text(normalised(problem)), pairs(pairsOf(text)), maskedPairs(pairsOf(masked(text))), numbers(numbersOf(text)),
          words(chineseCharacters(text) >= 10)
    {
    }
};

// Why two problems are one, or "" when they are two.
QString repeatOf(const Compared& x, const Compared& y)
{
    if (!x.words || !y.words) return similarity(x.pairs, y.pairs) >= 0.95 ? QStringLiteral("the same calculation") : QString();
    if (similarity(x.maskedPairs, y.maskedPairs) >= 0.8) return QStringLiteral("the same wording with other numbers");
    if (sameNumbers(x.numbers, y.numbers) && similarity(x.pairs, y.pairs) >= 0.3) return QStringLiteral("the same numbers reworded");
    return QString();
}
QString repeatOf(const QString& a, const QString& b) { return repeatOf(Compared(a), Compared(b)); }

// Near-twins kept because the second is clearly a step harder (or asks the reverse).
const char* const kKept[][2] = {
    {"zimu/aoshu9.htm", "test/1994.htm#3"},   // equal remainders, then different ones
    {"zimu/aoshu180.htm", "test/2002.htm#7"}, // a square in a circle, then a circle in a square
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
        QTest::newRow("another calculation") << "计算：1999 × 2000 - 1998 × 2001" << "计算：1992 × 1991 - 1991 × 1990" << false;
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

    void noAuthoredProblemRepeats()
    {
        const std::vector<Problem> all = authoredProblems();
        QVERIFY(all.size() > 500);
        QStringList repeats;
        std::vector<Compared> compared;
        for (const Problem& p : all) {
            QVERIFY2(!p.text.isEmpty(), qPrintable(p.where));
            compared.emplace_back(p.text);
        }
        for (size_t i = 0; i < all.size(); ++i) {
            for (size_t j = i + 1; j < all.size(); ++j) {
                const QString why = repeatOf(compared[i], compared[j]);
                if (!why.isEmpty() && !kept(all[i].where, all[j].where))
                    repeats << QStringLiteral("%1 and %2: %3").arg(all[i].where, all[j].where, why);
            }
        }
        QVERIFY2(repeats.isEmpty(), qPrintable(repeats.join(u'\n')));
    }

    // A question in parts has a field per part, each holding its answer.
    void everyFieldHoldsItsAnswer()
    {
        static const QRegularExpression field(QStringLiteral("<input type=text name=(answer\\w*)[^>]*>"));
        static const QRegularExpression tag(QStringLiteral("tag=\"[^\"]+\""));
        const QDir data(QStringLiteral(TAVORIN_DATA_DIR));
        for (const Problem& p : authoredProblems()) {
            if (p.where.startsWith(QLatin1String("test/")) || p.where.contains(QLatin1String("sxqt"))) continue;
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
