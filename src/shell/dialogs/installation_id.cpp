#include "shell/dialogs/installation_id.h"

#include "base/program_folder.h"
#include "base/save_notice.h"
#include "base/text_file.h"

#include <QUuid>

QString InstallationId(const ProgramFolder& folder)
{
    const QString path = folder.resolve(QStringLiteral("install.id"));
    const QString kept = textfile::readGbk(path, textfile::kIdCap).value_or(QString()).trimmed();
    if (!kept.isEmpty()) return kept;
    const QString made = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // A folder that cannot be written still gets an identifier for this run.
    safefile::Failure why = safefile::Failure::None;
    if (!textfile::writeGbk(path, made + QStringLiteral("\r\n"), &why)) savenotice::tell(savenotice::Saved::InstallId, why);
    return made;
}
