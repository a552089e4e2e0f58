#include "shell/dialogs/password_file.h"

#include "base/save_notice.h"
#include "base/text_file.h"

#include <QByteArray>
#include <QStringDecoder>
#include <QStringEncoder>

namespace passwordfile {
namespace {

constexpr int kShift = 7;
const QString kCrLf = QStringLiteral("\r\n");

// The character with a code of the code page; nullopt for a code that names none.
std::optional<QString> characterOf(int code)
{
    QByteArray bytes;
    if (code >= 1 && code <= 0xFF) {
        bytes.append(static_cast<char>(code));
    } else if (code >= -32768 && code <= -1) {
        const unsigned u = static_cast<unsigned>(code) & 0xFFFFu;
        bytes.append(static_cast<char>(u >> 8));
        bytes.append(static_cast<char>(u & 0xFFu));
    } else {
        return std::nullopt;
    }
    QStringDecoder gbk("GBK");
    const QString c = gbk.decode(bytes);
    if (gbk.hasError() || c.isEmpty() || c.contains(QChar::ReplacementCharacter)) return std::nullopt;
    // A code stands for one character; bytes that decode to two would not be written back the same.
    const bool one = c.size() == 1 || (c.size() == 2 && c[0].isHighSurrogate() && c[1].isLowSurrogate());
    return one ? std::optional<QString>(c) : std::nullopt;
}

// The code of one character (one code point), as the file writes it.
std::optional<int> codeOf(const QString& character)
{
    QStringEncoder gbk("GBK");
    const QByteArray bytes = gbk.encode(character);
    if (gbk.hasError()) return std::nullopt;
    const auto b = [&](int i) { return static_cast<unsigned char>(bytes[i]); };
    if (bytes.size() == 1) return b(0);
    if (bytes.size() == 2) return static_cast<int>(static_cast<qint16>(static_cast<quint16>((b(0) << 8) | b(1))));
    return std::nullopt; // four-byte sequences have no 16-bit code
}

} // namespace

std::optional<QString> decode(const QString& text)
{
    QString password;
    qsizetype p = 0;
    for (;;) {
        const qsizetype end = text.indexOf(kCrLf, p);
        if (end < 0) break;
        if (end > p) {
            bool ok = false;
            const int n = QStringView(text).mid(p, end - p).trimmed().toInt(&ok);
            if (!ok || n < -32768 || n > 32767) return std::nullopt;
            const std::optional<QString> c = characterOf(n - kShift);
            if (!c) return std::nullopt;
            password += *c;
        }
        p = end + kCrLf.size();
    }
    return password;
}

std::optional<QString> encode(const QString& password)
{
    QString text;
    for (qsizetype i = 0; i < password.size(); ++i) {
        QString character(password[i]);
        if (password[i].isHighSurrogate() && i + 1 < password.size()) character += password[++i];
        const std::optional<int> code = codeOf(character);
        if (!code) return std::nullopt;
        text += QString::number(*code + kShift) + kCrLf;
    }
    return text + kCrLf;
}

QString readStored(const QString& path)
{
    const std::optional<QString> text = textfile::readGbk(path, textfile::kSmallCap);
    if (!text) return kInitialPassword;
    // The program never saves an empty password: a file that gives one is damaged
    // (empty, or cut off before its first line end).
    const QString password = decode(*text).value_or(QString());
    return password.isEmpty() ? kInitialPassword : password;
}

bool fits(const QString& password)
{
    // The file's text is digits, signs and line ends: one byte a character.
    const std::optional<QString> text = encode(password);
    return text && text->size() <= textfile::kSmallCap;
}

bool write(const QString& path, const QString& password)
{
    const std::optional<QString> text = encode(password);
    if (!text || !fits(password)) return false;
    safefile::Failure why = safefile::Failure::None;
    const bool written = textfile::writeGbk(path, *text, &why);
    // A file saved whose folder could not be synced is told too.
    savenotice::tell(savenotice::Saved::Password, why);
    return written;
}

} // namespace passwordfile
