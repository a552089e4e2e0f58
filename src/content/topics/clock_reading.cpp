#include "topics/topics.h"

#include "platform/controls.h"
#include "window/page_context.h"
#include "base/page_grammar.h"
#include "base/number_helpers.h"
#include "topics/topic_page_parts.h"

#include <QRegularExpression>
#include <QSet>

namespace {

// Only the first pictures of the listing are ever drawn.
constexpr long kDrawablePictures = 20;
// Draws before the page gives up waiting for chance and takes the next unused picture.
constexpr int kDrawAttempts = 1000;

QString baseName(QString name)
{
    name.remove(QStringLiteral(".gif"), Qt::CaseInsensitive);
    return name;
}

QString morningTag(const QString& name)
{
    return baseName(name).replace(QLatin1Char('.'), QLatin1Char(':'));
}

// The afternoon time a child reads: hour + 12 and the minutes of the name, taken as
// text. Hour 12 is noon, which stays 12 on the 24-hour clock.
QString afternoonTag(const QString& name)
{
    const QString base = baseName(name);
    static const QRegularExpression hhmm(QStringLiteral("^(\\d{1,2})\\.(\\d{2})$"));
    const QRegularExpressionMatch m = hhmm.match(base);
    if (m.hasMatch()) {
        const int hour = m.captured(1).toInt();
        return QString::number(hour >= 12 ? hour : hour + 12) + QLatin1Char(':') + m.captured(2);
    }
    // A name outside the pattern: the number it begins with, twelve hours on.
    QString t = numbers::NumText(numbers::Val(base) + 12).replace(QLatin1Char('.'), QLatin1Char(':'));
    if (t.size() == 2) t += QStringLiteral(":00");
    else if (t.size() == 4) t += QLatin1Char('0');
    return t;
}

} // namespace

// Clock faces from the time folder; the child reads each one.
QString ClockReadingPage(const PageContext& f, long code)
{
    if (code != 791 && code != 792) return QString();
    QString page = code == 791
        ? QStringLiteral("看表读时间，此时是午夜零点到中午12点的时间，填写格式如“9:25”。<br><br><table border=0 width=100%>")
        : QStringLiteral("看表读时间，此时是中午12点到午夜零点的时间，填写格式如“13:25”。<br><br><table border=0 width=100%>");
    FileList pictures;
    pictures.pattern = QStringLiteral("*.gif");
    pictures.path = f.programPath(QStringLiteral("\\time\\"));
    const QStringList listing = pictures.files();
    const long drawable = std::min<long>(kDrawablePictures, listing.size());
    // Each picture stands once on a page, so a page has at most as many problems as pictures.
    const long count = std::min<long>(f.problemCount, drawable);
    QSet<long> used;
    for (long i = 1; i <= count; ++i) {
        long k = -1;
        for (int attempt = 0; attempt < kDrawAttempts && k < 0; ++attempt) {
            const long drawn = static_cast<long>(f.rnd.draw(kDrawablePictures, 0));
            if (drawn < drawable && !used.contains(drawn)) k = drawn;
        }
        for (long j = 0; k < 0 && j < drawable; ++j) {
            if (!used.contains(j)) k = j;
        }
        used.insert(k);
        const QString name = listing[k];
        const QString tag = code == 791 ? morningTag(name) : afternoonTag(name);
        page += QStringLiteral("<tr><td td width=80 align=left  valign=middle>");
        page += page::ProblemOpening(i) + QStringLiteral("</td><td width=351 align=left  valign=middle><img src=time\\") + name
              + QStringLiteral(" border=0></td><td align=left  valign=middle> =") + topicpage::Field(f, QStringLiteral("answer"), i, tag);
        page += QStringLiteral("</tr></td>");
    }
    return page + QStringLiteral("</table><br><br>") + topicpage::PageEnd();
}
