#include "app/printing/worksheet_printer.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPageSize>
#include <QPrinter>
#include <QTimer>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace {
constexpr int kPrintTimeoutMs = 60000;

// Loads the worksheet into a view of its own; job(view) runs once it has loaded and
// must call finish(ok). The view is deleted after that.
void withLoadedWorksheet(const QString& html, const QString& baseUrl,
                         std::function<void(QWebEngineView*, std::function<void(bool)>)> job, std::function<void(bool)> done)
{
    auto* view = new QWebEngineView;
    view->setAttribute(Qt::WA_DontShowOnScreen);
    // A print still running when the program quits goes with it, before the web engine does.
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, view, [view] { delete view; });
    auto finish = [view, done](bool ok) {
        view->deleteLater();
        if (done) done(ok);
    };
    QObject::connect(view, &QWebEngineView::loadFinished, view, [view, job, finish](bool loaded) {
        if (!loaded) return finish(false);
        job(view, finish);
    }, Qt::SingleShotConnection);
    QUrl base = QUrl::fromUserInput(baseUrl);
    if (!base.isValid() || baseUrl.isEmpty()) base = QUrl(QStringLiteral("about:blank"));
    view->setHtml(html, base);
}
} // namespace

QPageLayout WorksheetPageLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
}

void PrintWorksheetToPdf(const QString& html, const QString& baseUrl, const QString& file, const QPageLayout& layout,
                         std::function<void(bool)> done)
{
    withLoadedWorksheet(html, baseUrl, [file, layout](QWebEngineView* view, std::function<void(bool)> finish) {
        QObject::connect(view->page(), &QWebEnginePage::pdfPrintingFinished, view,
                         [finish](const QString&, bool ok) { finish(ok); }, Qt::SingleShotConnection);
        view->page()->printToPdf(file, layout);
    }, std::move(done));
}

void PrintWorksheet(const QString& html, const QString& baseUrl, std::shared_ptr<QPrinter> printer, std::function<void(bool)> done)
{
    // To a file, the PDF keeps its text; a printer gets the pages drawn.
    if (printer->outputFormat() == QPrinter::PdfFormat && !printer->outputFileName().isEmpty()) {
        PrintWorksheetToPdf(html, baseUrl, printer->outputFileName(), printer->pageLayout(), std::move(done));
        return;
    }
    withLoadedWorksheet(html, baseUrl, [printer](QWebEngineView* view, std::function<void(bool)> finish) {
        QObject::connect(view, &QWebEngineView::printFinished, view, [printer, finish](bool ok) { finish(ok); },
                         Qt::SingleShotConnection);
        view->print(printer.get());
    }, std::move(done));
}

bool PrintWorksheetToPdfAndWait(const QString& html, const QString& baseUrl, const QString& file)
{
    // Shared with the callback, which may come after a time-out has given up waiting.
    struct Wait {
        bool finished = false, ok = false;
        QEventLoop loop;
    };
    auto wait = std::make_shared<Wait>();
    PrintWorksheetToPdf(html, baseUrl, file, WorksheetPageLayout(), [wait](bool ok) {
        wait->finished = true;
        wait->ok = ok;
        wait->loop.quit();
    });
    QTimer::singleShot(kPrintTimeoutMs, &wait->loop, &QEventLoop::quit);
    if (!wait->finished) wait->loop.exec();
    return wait->finished && wait->ok;
}
