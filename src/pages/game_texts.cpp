#include "pages/game_texts.h"

#include "common/main_window_state.h"
#include "pages/builtin_texts/game_descriptions.h"

namespace {
QString asHtml(QString text) { return text.replace(QStringLiteral("\r\n"), QStringLiteral("<br>")); }
} // namespace

QString GameDescriptionsPage(MainWindowState& f)
{
    FillGameDescriptions(f);
    return asHtml(f.texts.gameDescriptions);
}

QString GameDescriptionPage(MainWindowState& f, int n)
{
    FillGameDescriptions(f);
    const QString head = QStringLiteral("【") + QString::number(n) + QStringLiteral("】");
    qsizetype from = f.texts.gameDescriptions.startsWith(head) ? 0 : f.texts.gameDescriptions.indexOf(QStringLiteral("\r\n") + head);
    if (from < 0) return QString();
    if (from > 0) from += 2;
    const qsizetype next = f.texts.gameDescriptions.indexOf(QStringLiteral("\r\n【"), from);
    return asHtml(f.texts.gameDescriptions.mid(from, next < 0 ? -1 : next + 2 - from));
}
