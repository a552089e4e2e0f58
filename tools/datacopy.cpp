// Copies data/ into the program folder. Text files (.txt .htm .html .ini .css .js)
// are authored in UTF-8 with LF and written as GBK with CR LF, the way the
// program reads them; everything else is copied byte for byte. A page's own
// style sheets and scripts from its folder are put into the page (see inlineSiblings).
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QCryptographicHash>
#include <QHash>
#include <QRegularExpression>
#include <QStringEncoder>
#include <cstdio>

// Files the program itself writes once it runs (the password, the start page's colour,
// the upload details) and its history folder: a rebuild must never undo what the
// program wrote. Such a file is copied while missing, refreshed only while it still
// holds exactly what the last copy wrote (".programfiles" keeps a checksum of that),
// and never removed; history/ is never touched.
static bool belongsToTheProgram(const QString& rel)
{
    static const QStringList written = {QStringLiteral("tvnlogin.ini"), QStringLiteral("help.htm"), QStringLiteral("上传用户名.txt"),
                                        QStringLiteral("install.id")};
    const QString lower = rel.toLower();
    return written.contains(lower) || lower == QLatin1String("history") || lower.startsWith(QLatin1String("history/"));
}

static bool isText(const QString& path)
{
    static const QStringList exts = {"txt", "htm", "html", "ini", "css", "js"};
    return exts.contains(QFileInfo(path).suffix().toLower());
}

// The games share one style sheet and one script beside them. Fetching the two from disk
// cost a game about a third of its opening time, at every click; written into each page
// they cost nothing more than the page. Only a plain link to a file of the same folder is
// taken in, and only when its text cannot end the element it is put into; any other link
// stays as it is and still works.
static QString inlineSiblings(const QString& html, const QDir& folder)
{
    static const QRegularExpression link(QStringLiteral(R"re(<link rel="stylesheet" href="([\w.-]+\.css)">|<script src="([\w.-]+\.js)"( charset="gbk")?></script>)re"));
    QString out;
    qsizetype from = 0;
    for (auto m = link.globalMatch(html); m.hasNext();) {
        const QRegularExpressionMatch found = m.next();
        const bool sheet = found.capturedLength(1) > 0;
        QFile f(folder.filePath(found.captured(sheet ? 1 : 2)));
        if (!f.open(QIODevice::ReadOnly)) continue;
        QString text = QString::fromUtf8(f.readAll()).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        const QString tag = sheet ? QStringLiteral("style") : QStringLiteral("script");
        if (text.contains(QStringLiteral("</") + tag, Qt::CaseInsensitive)) continue;
        if (!text.endsWith(QLatin1Char('\n'))) text += QLatin1Char('\n');
        out += QStringView(html).mid(from, found.capturedStart() - from);
        out += QLatin1Char('<') + tag + QStringLiteral(">\n") + text + QStringLiteral("</") + tag + QLatin1Char('>');
        from = found.capturedEnd();
    }
    return from == 0 ? html : out + html.mid(from);
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: datacopy SRC DST\n");
        return 2;
    }
    const QDir src(args[1]);
    const QDir dst(args[2]);
    QDirIterator it(src.absolutePath(), QDir::Files, QDirIterator::Subdirectories);
    int failures = 0;
    QStringList copied;
    const auto checksum = [](const QByteArray& b) { return QString::fromLatin1(QCryptographicHash::hash(b, QCryptographicHash::Sha256).toHex()); };
    QHash<QString, QString> lastWritten; // program file -> checksum of what the last copy wrote
    QFile record(dst.filePath(QStringLiteral(".programfiles")));
    if (record.open(QIODevice::ReadOnly)) {
        for (const QString& line : QString::fromUtf8(record.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const qsizetype tab = line.indexOf(QLatin1Char('\t'));
            if (tab > 0) lastWritten.insert(line.left(tab), line.mid(tab + 1));
        }
        record.close();
    }
    while (it.hasNext()) {
        const QString from = it.next();
        const QString rel = src.relativeFilePath(from);
        if (rel.toLower().startsWith(QLatin1String("history/"))) continue;
        copied.append(rel);
        const QString to = dst.filePath(rel);
        QDir().mkpath(QFileInfo(to).absolutePath());
        QFile in(from);
        if (!in.open(QIODevice::ReadOnly)) { ++failures; continue; }
        QByteArray bytes = in.readAll();
        if (isText(from)) {
            QString text = QString::fromUtf8(bytes);
            const QString suffix = QFileInfo(from).suffix().toLower();
            if (suffix == QLatin1String("htm") || suffix == QLatin1String("html"))
                text = inlineSiblings(text, QFileInfo(from).dir());
            text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
            QStringEncoder gbk("GBK");
            bytes = gbk.encode(text);
            if (gbk.hasError()) {
                std::fprintf(stderr, "datacopy: %s has characters outside GBK\n", qPrintable(rel));
                ++failures;
                continue;
            }
        }
        if (belongsToTheProgram(rel)) {
            QFile now(to);
            if (now.exists()) {
                // Changed by the program since the last copy (or never copied by us and
                // different from the data): kept.
                if (!now.open(QIODevice::ReadOnly)) continue;
                const QString held = checksum(now.readAll());
                if (held != lastWritten.value(rel) && held != checksum(bytes)) continue;
                now.close();
            }
            lastWritten.insert(rel, checksum(bytes));
        }
        QFile out(to);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size()) {
            ++failures;
        }
    }
    if (record.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        QStringList lines;
        for (auto i = lastWritten.cbegin(); i != lastWritten.cend(); ++i) lines.append(i.key() + QLatin1Char('\t') + i.value());
        lines.sort();
        record.write(lines.join(QLatin1Char('\n')).toUtf8());
    }
    QFile manifest(dst.filePath(QStringLiteral(".datafiles")));
    if (manifest.open(QIODevice::ReadOnly)) {
        const QStringList before = QString::fromUtf8(manifest.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        manifest.close();
        for (const QString& rel : before)
            if (!copied.contains(rel) && !rel.contains(QStringLiteral("..")) && !belongsToTheProgram(rel))
                QFile::remove(dst.filePath(rel));
    }
    if (manifest.open(QIODevice::WriteOnly | QIODevice::Truncate)) manifest.write(copied.join(QLatin1Char('\n')).toUtf8());
    return failures == 0 ? 0 : 1;
}
