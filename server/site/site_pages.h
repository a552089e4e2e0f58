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
// A row of a child's page, written in UTF-8 straight from the file's text.
void AppendChildRow(QByteArray& out, const ChildRow& row);
// A child's page in UTF-8 as it is sent, its rows as AppendChildRow wrote them: the best
// time per kind, then the newest uploads (none: nothing uploaded yet). bestAt and resultsAt
// say where the rows were put, for a caller that renews them in place.
QByteArray Child(const QString& name, const QString& location, QByteArrayView bestRows, QByteArrayView resultRows,
                 qsizetype* bestAt = nullptr, qsizetype* resultsAt = nullptr);
// The message stands alone in <p id="reason">, where the program's upload window finds it.
QString Error(const QString& message);
QString NotFound();

} // namespace site::pages
