#include "marking/history_record.h"

#include "window/marking_window.h"
#include "base/safe_file.h"
#include "base/save_notice.h"
#include "window/user_folder.h"
#include "marking/marking_clock.h"
#include "printing/two_columns.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QStringEncoder>

#include <cerrno>
#include <sys/stat.h>

namespace marking {

QString HistoryFolder(const MarkingWindow& f, bool create)
{
    QString dir = f.programPath(QStringLiteral("history"));
    // "history" beside the program that is a file, not a folder: the records go to the
    // user's data folder instead.
    const QFileInfo fi(dir);
    if (fi.exists() && !fi.isDir() && f.folder.userFolder().isEmpty()) dir = QDir(UserDataFolder()).filePath(QStringLiteral("history"));
    if (create) QDir().mkpath(dir);
    return dir;
}

QString FileNamePart(const QString& text)
{
    static const QString reserved = QStringLiteral("/\\:*?\"<>|");
    QString out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        if (ch.unicode() < 0x20 || ch.unicode() == 0x7f) continue;
        // Full-width forms sit at U+FF01 + (c - '!').
        if (reserved.contains(ch)) out += QChar(0xFF01 + (ch.unicode() - u'!'));
        else out += ch;
    }
    return out;
}

QString HistoryRecordName(const QDate& day, const QString& parentText, const QString& nodeText, qint32 score, long r1, long r2)
{
    return QString::number(day.month()) + QStringLiteral("月") + QString::number(day.day()) + QStringLiteral("日__")
        + FileNamePart(parentText) + QStringLiteral("__") + FileNamePart(nodeText) + QStringLiteral("__") + QString::number(score)
        + QStringLiteral("__") + QString::number(r1) + QString::number(r2) + QStringLiteral(".htm");
}

namespace {
dom::Node* firstButton(dom::Node* n)
{
    if (n->isElement() && n->localName() == QLatin1String("input")
        && n->attribute(QStringLiteral("class")).compare(QLatin1String("button"), Qt::CaseInsensitive) == 0)
        return n;
    for (const dom::NodePtr& c : n->children())
        if (dom::Node* found = firstButton(c.get())) return found;
    return nullptr;
}

// Characters the record's code page lacks are kept as character references.
QString encodableText(const QString& text)
{
    QHash<char32_t, bool> known;
    auto encodable = [&known](char32_t cp, const QString& piece) {
        auto it = known.find(cp);
        if (it != known.end()) return *it;
        QStringEncoder gbk("GBK"); // an encoder keeps its error once set
        (void)QByteArray(gbk.encode(piece));
        return *known.insert(cp, !gbk.hasError());
    };
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const qsizetype len = pair ? 2 : 1;
        const char32_t cp = pair ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i].unicode();
        const QString piece = text.mid(i, len);
        const bool whole = !text[i].isSurrogate() || pair;
        if (cp < 0x80 || (whole && encodable(cp, piece))) out += piece;
        else out += QStringLiteral("&#") + QString::number(cp) + QLatin1Char(';');
        i += len;
    }
    return out;
}
} // namespace

QString HistoryRecordText(const MarkingWindow& f)
{
    const QDateTime now = Now();
    QString page;
    dom::Document* doc = f.document();
    if (dom::Node* body = doc ? doc->body() : nullptr) {
        const dom::SerializeOptions typed{.stampIds = false, .currentValues = true};
        page = printing::WithoutColumns(body, body->innerHTML(typed), typed);
        // The page's button is left out: the element, as the same serialiser writes it.
        dom::Node* button = doc->first(QStringLiteral("finish"));
        if (!button) button = firstButton(body);
        if (button) {
            const QString html = button->outerHTML(typed);
            const qsizetype at = page.indexOf(html);
            if (at >= 0) page.remove(at, html.size());
        }
    }
    return kRecordOpening + QStringLiteral("<br>题目最后完成时间：") + DateText(now.date()) + QStringLiteral("  ")
        + TimeText(now.time()) + QStringLiteral("<br><br>") + page;
}

QString WriteHistoryRecord(const MarkingWindow& f, const QString& parentText, const QString& nodeText, qint32 score)
{
    f.stopwatch.setEnabled(false);
    const QString text = HistoryRecordText(f) + QStringLiteral("\r\n");
    const QDir dir(HistoryFolder(f, true));
    const QDate today = Now().date();
    // Characters the code page lacks are written as references only when there are any.
    const auto encoded = [](const QString& t) {
        QStringEncoder gbk("GBK");
        QByteArray b = gbk.encode(t);
        return gbk.hasError() ? QByteArray() : b;
    };
    QByteArray bytes = encoded(text);
    if (bytes.isEmpty()) bytes = encoded(encodableText(text));
    // Each name is taken by creating it: a name another copy of the program took in the
    // meantime gets other random digits, and no record replaces another.
    safefile::Failure failure = safefile::Failure::Other;
    // A folder that could not be made says why.
    if (!dir.exists() && ::mkdir(QFile::encodeName(dir.path()).constData(), 0777) != 0) {
        failure = safefile::failureOf(errno);
        bytes.clear();
    }
    for (int attempt = 0; attempt < 1000 && !bytes.isEmpty(); ++attempt) {
        const long r1 = static_cast<long>(f.rnd.draw(999, 1));
        const long r2 = static_cast<long>(f.rnd.draw(999, 1));
        const QString name = attempt < 900 ? HistoryRecordName(today, parentText, nodeText, score, r1, r2)
                                           : HistoryRecordName(today, parentText, nodeText, score, 0, 0).chopped(4) + QLatin1Char('_')
                + QString::number(attempt) + QString::number(r1) + QStringLiteral(".htm");
        failure = safefile::createNew(dir.filePath(name), bytes);
        if (safefile::saved(failure)) {
            // Saved, though perhaps not yet for good: told so.
            savenotice::tell(savenotice::Saved::Record, failure);
            f.exercise.close(name);
            return name;
        }
        if (failure != safefile::Failure::Exists) break;
    }
    f.exercise.close(QString());
    savenotice::tell(savenotice::Saved::Record, failure);
    return QString();
}

} // namespace marking
