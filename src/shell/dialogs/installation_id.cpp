#include "shell/dialogs/installation_id.h"

#include "base/program_folder.h"
#include "base/save_notice.h"
#include "base/text_file.h"

#include <QHash>
#include <QUuid>

QString InstallationId(const ProgramFolder& folder)
{
    const QString path = folder.resolve(QStringLiteral("install.id"));
    const QString kept = textfile::readGbk(path, textfile::kIdCap).value_or(QString()).trimmed();
    if (!kept.isEmpty()) return kept;
    // A folder that cannot be written still gets one identifier for this run, made and
    // told about once, not at every send.
    static QHash<QString, QString> madeThisRun;
    if (const auto it = madeThisRun.constFind(path); it != madeThisRun.cend()) return *it;
    const QString made = QUuid::createUuid().toString(QUuid::WithoutBraces);
    safefile::Failure why = safefile::Failure::None;
    if (!textfile::writeGbk(path, made + QStringLiteral("\r\n"), &why)) madeThisRun.insert(path, made);
    savenotice::tell(savenotice::Saved::InstallId, why);
    return made;
}
