#pragma once
// Prints a worksheet (a whole HTML document) the way the web view draws it: rendered in
// a web view that is never shown, then written as a PDF file or sent to a printer.
#include <QPageLayout>
#include <QString>
#include <functional>
#include <memory>

class QPrinter;

// Writes the PDF file with the text kept as text. done(ok) follows once it is written.
void PrintWorksheetToPdf(const QString& html, const QString& baseUrl, const QString& file, const QPageLayout& layout,
                         std::function<void(bool)> done);

// The printer as the print dialog left it: a PDF file or a real printer.
void PrintWorksheet(const QString& html, const QString& baseUrl, std::shared_ptr<QPrinter> printer,
                    std::function<void(bool)> done);

// A4 upright with the worksheet's margins.
QPageLayout WorksheetPageLayout();

// Waits, running the event loop, until the PDF file is written; false on failure or time-out.
bool PrintWorksheetToPdfAndWait(const QString& html, const QString& baseUrl, const QString& file);
