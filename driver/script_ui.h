#pragma once
// The person at the screen, played by a script: queued answers for message boxes and
// queued actions for modal windows, and a record of every box shown.
#include "platform/ui_port.h"
#include "app/windows/dialog_action.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

class ScriptUi : public UiPort {
public:
    MsgResult showMessage(const QString& text, MsgButtons buttons, const QString& title) override;
    void showModal(ModalWindow& window) override;
    void shellOpen(const QString& url) override { opened.append(url); }
    // With a file set by "printto", the next print writes a PDF there; with none, nothing is printed.
    void printDocument(const QString& title, const QString& html, const QString& baseUrl) override;

    std::deque<QString> answers;                 // "OK", "Yes", "No"
    QMap<QString, std::deque<QStringList>> windowActions; // per window's script name: one action list per showing
    QStringList messages;                        // title \t text \t buttons \t answer
    QStringList opened;                          // addresses given to the user's browser
    QStringList errors;                          // actions that failed
    // Set by the real window's host: plays one showing's actions through the window's real
    // dialog and returns the actions that failed. Unset, the script plays the model itself.
    std::function<QStringList(ModalWindow&, const std::vector<DialogAction>&)> playInDialog;
    QString printTo;                             // the next print's PDF file
    QStringList printErrors;                     // prints that wrote no file
    // Set by the real window's host: writes the PDF through a web view. Unset, Qt's own text layout writes it.
    std::function<bool(const QString& html, const QString& baseUrl, const QString& file)> printInView;

    // Applies one showing's actions to the window's model.
    void act(ModalWindow& window, const std::vector<DialogAction>& actions);
};

// Splits "set twentyFour.cards=a click Command1" into actions, honouring "quoted texts".
QStringList SplitActions(const QString& line);
