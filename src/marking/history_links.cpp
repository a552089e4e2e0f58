#include "window/marking_window.h"
#include "base/text_file.h"
#include "marking/awards.h"
#include "marking/history_list.h"
#include "marking/history_record.h"
#include "marking/page_handlers.h"

#include <QDir>
#include <QFile>
#include <QUrl>

namespace {

dom::Node* enclosingLink(dom::Node* n)
{
    for (; n; n = n->parent())
        if (n->isElement() && n->localName() == QLatin1String("a")) return n;
    return nullptr;
}

// The record a link names, only when it is one the list shows: a name or a path
// leading anywhere but into the history folder names nothing.
QString recordOfLink(const MarkingWindow& f, const dom::Node* link)
{
    QString href = link->attribute(QStringLiteral("href"));
    if (href.startsWith(QStringLiteral("file:"), Qt::CaseInsensitive)) href = QUrl(href).toLocalFile();
    const QStringList listed = marking::HistoryFiles(f);
    if (listed.contains(href)) return href;
    // A browser may show the address resolved against the page: accept it only
    // when it really is a file of the history folder.
    const QString name = QFileInfo(href).fileName();
    if (!listed.contains(name) || !QDir::isAbsolutePath(href)) return QString();
    const QString inFolder = QFileInfo(QDir(marking::HistoryFolder(f, false)).filePath(name)).canonicalFilePath();
    return !inFolder.isEmpty() && QFileInfo(href).canonicalFilePath() == inFolder ? name : QString();
}

// Records saved before a list's pick was kept on its option carry it as the list's "value",
// which a browser ignores: the pick is written again, so the view shows it.
void showOldPicks(dom::Node& n)
{
    for (const dom::NodePtr& c : n.children()) {
        if (!c->isElement()) continue;
        if (c->localName() == u"select") {
            if (c->hasAttribute(QStringLiteral("value"))) c->setValue(c->attribute(QStringLiteral("value")));
        } else {
            showOldPicks(*c);
        }
    }
}

} // namespace

void marking::OnBodyMouseUp(const MarkingWindow& f, dom::Node* target)
{
    if (!f.session.historyListShown) return;
    dom::Node* link = enclosingLink(target);
    if (!link || !f.bound.body.node) return;
    const QString name = recordOfLink(f, link);
    const QString path = QDir(marking::HistoryFolder(f, false)).filePath(name);
    if (link->innerText() == QStringLiteral("删除")) {
        if (!name.isEmpty()) QFile::remove(path);
        marking::ShowHistoryList(*f.bound.body.node, f, marking::MedalSentence() + marking::AwardTable(f));
        f.session.historyListShown = true;
        return;
    }
    if (name.isEmpty()) return;
    f.session.historyListShown = false;
    f.exercise = ExerciseOnScreen::Reopened(name);
    const std::optional<QString> record = textfile::readData(path);
    f.bound.body.node->setInnerHTML(record ? *record : textfile::MissingFileNote(QStringLiteral("history\\") + name));
    showOldPicks(*f.bound.body.node);
}
