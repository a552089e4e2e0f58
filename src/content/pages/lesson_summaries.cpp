/*
 * Maps half-year codes to grades and names, reads each half-year's summary fragment from the
 * program folder as GBK text, and pulls its list items and section headings out with one shared
 * heading-or-item pattern. KnowledgePoints walks the matches in file order and remembers the
 * latest heading, so each item is tagged with the section above it. SectionHeadings keeps only h3
 * matches. Both strip tags, a few entities and leading numbering before use.
 */
#include "pages/lesson_summaries.h"

#include "base/program_folder.h"
#include "base/text_file.h"

#include <QRegularExpression>

bool IsHalfYearCode(long code) { return code >= 522202 && code <= 522213; }

// Two codes per grade, so integer division by 2 pairs them: 522205 has offset 3, and 3 / 2 + 1 =
// 2.
int HalfYearGrade(long code) { return int(code - 522202) / 2 + 1; }

QString HalfYearName(long code)
{
    // Odd offsets are second halves: 522205 has offset 3, so it reads "小学2年级下".
    const bool second = (code - 522202) % 2 == 1;
    return QStringLiteral("小学%1年级%2").arg(HalfYearGrade(code)).arg(second ? QStringLiteral("下") : QStringLiteral("上"));
}

// Reverses the two functions above: grade 2 in its second half gives 522202 + 2 + 1 = 522205. The
// grade is not range-checked.
long HalfYearCode(int grade, bool secondHalf) { return 522202 + 2L * (grade - 1) + (secondHalf ? 1 : 0); }

std::optional<QString> ReadHalfYearSummary(const ProgramFolder& folder, long code)
{
    if (!IsHalfYearCode(code)) return std::nullopt;
    auto text = textfile::readGbk(folder.resolve(QStringLiteral("\\zhishi\\%1.htm").arg(code)));
    // A fragment of only whitespace counts as absent, so callers show their not-found text instead
    // of an empty page.
    if (!text || text->trimmed().isEmpty()) return std::nullopt;
    return text;
}

namespace {

const QRegularExpression& numbering()
{
    // Only a run of Chinese numerals with "、" at the very start matches, so "三、图形" loses "三、"
    // while numerals later in the text stay.
    static const QRegularExpression re(QStringLiteral("^[一二三四五六七八九十]+、"));
    return re;
}

QString plain(QString html)
{
    // Tags are removed before entities are decoded, so an escaped "&lt;b&gt;" survives as text.
    // "&amp;" is decoded last, so "&amp;lt;" ends as "&lt;", not "<".
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    html.remove(tags);
    html.replace(QLatin1String("&gt;"), QLatin1String(">"));
    html.replace(QLatin1String("&lt;"), QLatin1String("<"));
    html.replace(QLatin1String("&nbsp;"), QLatin1String(" "));
    html.replace(QLatin1String("&amp;"), QLatin1String("&"));
    // simplified collapses whitespace runs, so line breaks inside an item become single spaces.
    return html.simplified();
}

const QRegularExpression& headingOrItem()
{
    // The back-reference \1 makes each match end at a closing tag of the same name. The lazy body
    // with DotMatchesEverything lets an item span lines and still stop at its first such close.
    static const QRegularExpression re(QStringLiteral("<(h[1-6]|li)\\b[^>]*>(.*?)</\\1\\s*>"),
                                       QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    return re;
}

} // namespace

QList<KnowledgePoint> KnowledgePoints(const QString& summary, long halfYear)
{
    QList<KnowledgePoint> out;
    QString heading;
    for (auto it = headingOrItem().globalMatch(summary); it.hasNext();) {
        const auto m = it.next();
        // Any heading level from h1 to h6 replaces the current heading. Items before the first
        // heading get an empty one.
        if (m.captured(1).compare(QLatin1String("li"), Qt::CaseInsensitive) != 0) {
            heading = plain(m.captured(2)).remove(numbering());
            continue;
        }
        const QString html = m.captured(2).trimmed();
        const QString text = plain(html);
        // Items left empty once tags are stripped, such as one holding only an image, are dropped.
        // The kept ones store the trimmed original as html.
        if (!text.isEmpty()) out.append({html, text, heading, halfYear});
    }
    return out;
}

QStringList SectionHeadings(const QString& summary)
{
    QStringList out;
    for (auto it = headingOrItem().globalMatch(summary); it.hasNext();) {
        const auto m = it.next();
        // The first heading names the whole summary; the sections follow it.
        if (m.captured(1).compare(QLatin1String("h3"), Qt::CaseInsensitive) == 0) {
            const QString h = plain(m.captured(2)).remove(numbering());
            // Headings that are empty after stripping are left out.
            if (!h.isEmpty()) out.append(h);
        }
    }
    return out;
}
