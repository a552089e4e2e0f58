#pragma once
// The site's own pages. Every value that came from a client is escaped here.
#include "site/score_store.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace site::pages {

QString Start(const QList<Upload>& latest, qint64 total);
QString UploadStored(const Upload& upload);
// The filter offers the provinces and grades that have results. page counts from 1; more
// says a next page has kinds.
QString Ranking(const QList<BestTime>& rows, const QString& location, const QString& grade, const QStringList& locations,
                const QStringList& grades, int page = 1, bool more = false);
// A child's page, its rows added as they are read, made in UTF-8 as it is sent.
class Child {
public:
    Child(const QString& name, const QString& location);
    void addBest(const ChildRow& row) { appendRow(best_, row); }
    void addResult(const ChildRow& row)
    {
        appendRow(results_, row);
        ++resultCount_;
    }
    QByteArray page() const;

private:
    static void appendRow(QByteArray& out, const ChildRow& row);
    QString name_, location_;
    QByteArray best_, results_;
    int resultCount_ = 0;
};
// The message stands alone in <p id="reason">, where the program's upload window finds it.
QString Error(const QString& message);
QString NotFound();

} // namespace site::pages
