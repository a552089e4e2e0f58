#include "app/shell/app_ui_port.h"

#include "platform/modal_window.h"
#include "app/printing/worksheet_printer.h"
#include "app/windows/window_views.h"

#include <QDesktopServices>
#include <QDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QUrl>

MsgResult AppUiPort::showMessage(const QString& text, MsgButtons buttons, const QString& title)
{
    const bool yesNo = buttons == MsgButtons::YesNo;
    QMessageBox box(QMessageBox::NoIcon, title, text, yesNo ? (QMessageBox::Yes | QMessageBox::No) : QMessageBox::Ok, parent_);
    box.setWindowModality(Qt::ApplicationModal);
    // The buttons in the program's language, without the mnemonics Qt's own texts carry.
    if (yesNo) {
        box.button(QMessageBox::Yes)->setText(QStringLiteral("是"));
        box.button(QMessageBox::No)->setText(QStringLiteral("否"));
    } else {
        box.button(QMessageBox::Ok)->setText(QStringLiteral("确定"));
    }
    const int answer = box.exec();
    if (!yesNo) return MsgResult::OK;
    return answer == QMessageBox::Yes ? MsgResult::Yes : MsgResult::No;
}

void AppUiPort::showModal(ModalWindow& window)
{
    if (window.closed()) return;
    std::unique_ptr<QDialog> dialog = CreateDialogView(window, parent_);
    if (dialog) dialog->exec();
    // Closed from the title bar: the window unloads like any other way out.
    if (!window.closed()) window.unload();
}

void AppUiPort::shellOpen(const QString& url)
{
    if (showInProgram && showInProgram(url)) return;
    // No browser could be started: the address is still there to be copied.
    if (!QDesktopServices::openUrl(QUrl::fromUserInput(url)))
        showMessage(QStringLiteral("没有找到可以打开网页的浏览器。请在浏览器里打开这个网址：\n") + url, MsgButtons::OKOnly, QStringLiteral("提示"));
}

void AppUiPort::printDocument(const QString& title, const QString& html, const QString& baseUrl)
{
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(title);
    printer->setPageLayout(WorksheetPageLayout());
    QPrintDialog dialog(printer.get(), parent_);
    dialog.setWindowTitle(QStringLiteral("打印"));
    if (dialog.exec() != QDialog::Accepted) return;
    // The page is drawn and printed in the background; the printer lives until it is done.
    PrintWorksheet(html, baseUrl, printer, nullptr);
}
