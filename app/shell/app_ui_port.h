#pragma once
// Message boxes, modal windows and the print dialog of the running program, shown over the main window.
#include "platform/ui_port.h"

#include <QPointer>
#include <QWidget>
#include <functional>

class AppUiPort : public UiPort {
public:
    void setParentWidget(QWidget* parent) { parent_ = parent; }
    MsgResult showMessage(const QString& text, MsgButtons buttons, const QString& title) override;
    void showModal(ModalWindow& window) override;
    void shellOpen(const QString& url) override;
    void printDocument(const QString& title, const QString& html, const QString& baseUrl) override;

    // Shows an address inside the program instead; false leaves it to the user's browser.
    std::function<bool(const QString& url)> showInProgram;

private:
    QPointer<QWidget> parent_;
};
