#pragma once
// What the core asks of the person at the screen: message boxes, modal windows,
// opening an address in the user's browser and printing. The app shows real dialogs; tests queue answers.
#include <QString>

class ModalWindow;

enum class MsgButtons { OKOnly, YesNo };
enum class MsgResult { OK, Yes, No };

class UiPort {
public:
    virtual ~UiPort() = default;
    // Modal; every message is titled "提示" by its callers.
    virtual MsgResult showMessage(const QString& text, MsgButtons buttons, const QString& title) = 0;
    // Shows the window modally and returns when it has closed.
    virtual void showModal(ModalWindow& window) = 0;
    // Opens a web address in the user's default browser.
    virtual void shellOpen(const QString& url) = 0;
    // Prints a whole HTML document through the print dialog; baseUrl resolves its pictures.
    // A port with no printer prints nothing.
    virtual void printDocument(const QString& title, const QString& html, const QString& baseUrl)
    {
        (void)title, (void)html, (void)baseUrl;
    }
};
