/*
 * Small checks shared by the navigation pages: whether a file name is plain, the number of a
 * numbered entry, and the advanced-user gate.
 */
#include "pages/navigation_pages.h"

#include "window/page_actions.h"

namespace nav {

bool IsPlainPageName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return false;
    // A separator or a drive letter would lead out of the program folder.
    for (const QChar c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 0x20) return false;
    return true;
}

QString EntryNumber(const QString& text, QChar drop)
{
    // Example with drop 题: 第12题 becomes 12题 and then 12, while 第1a题 becomes 1a and so gives an
    // empty result.
    QString n = text.mid(1);
    n.remove(drop);
    if (n.isEmpty()) return QString();
    for (const QChar c : n)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return QString();
    return n;
}

bool AdvancedUserOrRefuse(const PageActions& f)
{
    // A refused student sees the message, and the caller then opens nothing.
    if (f.advancedUser()) return true;
    f.showMessage(QStringLiteral("你的密码不对，不能查看答案！请向高级用户咨询密码！"));
    return false;
}

} // namespace nav
