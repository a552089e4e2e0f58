#include "shell/dialogs/user_details_file.h"

#include "window/window_state.h"
#include "base/save_notice.h"
#include "base/text_file.h"

QString UserDetailsPath(const WindowState& f)
{
    return f.programPath(QStringLiteral("上传用户名.txt"));
}

QStringList ReadUserDetails(const QString& path)
{
    const QString text = textfile::readGbk(path, textfile::kSmallCap).value_or(QString());
    const QString line = text.left(text.indexOf(QStringLiteral("\r\n")));
    if (line.isEmpty()) return {};
    return line.split(QLatin1Char('|'));
}

bool WriteUserDetails(const QString& path, const QString& name, const QString& province, const QString& grade)
{
    const auto field = [](QString s) { return s.replace(QLatin1Char('|'), QChar(0xFF5C)) + QLatin1Char('|'); };
    safefile::Failure why = safefile::Failure::None;
    const bool written = textfile::writeGbk(path, field(name) + field(province) + field(grade) + QStringLiteral("\r\n"), &why);
    // A file saved whose folder could not be synced is told too.
    savenotice::tell(savenotice::Saved::UserDetails, why);
    return written;
}
