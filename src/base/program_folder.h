#pragma once
// The folder beside the executable where the data and records live. Paths may use
// "\" or "/" and any letter case; they are matched to the real names on disk.
#include <QStandardPaths>
#include <QString>
#include <QStringList>

// A folder of the user's, as QStandardPaths names it, with the XDG variables that hold a
// relative path ignored (as the XDG rules ask): such a path would name another folder for
// every folder the program is started from.
QString UserLocation(QStandardPaths::StandardLocation type);

class ProgramFolder {
public:
    explicit ProgramFolder(QString root = QString());
    const QString& root() const { return root_; }
    void setRoot(const QString& root);

    // Absolute path of a path below the folder ("\zimu\x.txt", "zimu/X.TXT", or an
    // absolute path starting with the root). Each existing component is matched
    // without regard to case; missing components keep the given spelling.
    QString resolve(const QString& relative) const;

    // The program folder: the root without a trailing separator.
    QString rootPath() const { return root_; }

    // Where the user's own files (records, password, upload details, install.id, settings,
    // the site's results) live when the program folder cannot be written; empty keeps them
    // beside the program. resolve() maps them there. The start page stays beside the
    // program: every page is drawn into its document, whose pictures resolve against it.
    void setUserFolder(const QString& folder)
    {
        userFolder_ = folder;
        keptBeside_.clear();
    }
    // A user's file that could not be carried over to the user's folder: it is still read
    // beside the program (and saves into it fail there, and say so).
    void keepBeside(const QString& name) { keptBeside_ << name; }
    bool keptBeside(const QString& name) const { return keptBeside_.contains(name, Qt::CaseInsensitive); }
    const QString& userFolder() const { return userFolder_; }
    // The names, below the program folder, of the user's own files.
    static const QStringList& userFileNames();

private:
    QString root_;
    QString userFolder_;
    QStringList keptBeside_;
};
