#include "app/printing/text_document_pdf.h"

#include "app/printing/worksheet_printer.h"

#include <QFile>
#include <QFileInfo>
#include <QPdfWriter>
#include <QTextDocument>
#include <QUrl>

bool WriteWorksheetPdf(const QString& html, const QString& baseUrl, const QString& file)
{
    QFile::remove(file);
    {
        QPdfWriter writer(file);
        if (!writer.setPageLayout(WorksheetPageLayout())) return false;
        QTextDocument doc;
        if (!baseUrl.isEmpty()) doc.setBaseUrl(QUrl::fromUserInput(baseUrl));
        doc.setHtml(html);
        writer.setTitle(doc.metaInformation(QTextDocument::DocumentTitle));
        doc.print(&writer);
    }
    return QFileInfo(file).size() > 0;
}
