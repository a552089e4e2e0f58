/*
 * Plays the user for a script. Each message box takes the next queued answer and is recorded as
 * one line. Each modal window takes the next queued action list for its script name and plays it,
 * either through playInDialog or straight on the model. Each print goes to a PDF file that is used
 * once. SplitActions breaks an action line into the words those lists hold.
 */
#include "script_ui.h"

#include "platform/modal_window.h"
#include "window_controls.h"
#include "app/printing/text_document_pdf.h"

MsgResult ScriptUi::showMessage(const QString& text, MsgButtons buttons, const QString& title)
{
    // With the queue empty every box is answered OK. On a Yes/No box any answer but "Yes" counts
    // as No. An OK box records "OK" whatever was queued, so a queued "Yes" can be used up by an OK
    // box.
    QString answer = QStringLiteral("OK");
    if (!answers.empty()) {
        answer = answers.front();
        answers.pop_front();
    }
    MsgResult r = MsgResult::OK;
    if (buttons == MsgButtons::YesNo) {
        r = answer == QLatin1String("Yes") ? MsgResult::Yes : MsgResult::No;
        if (answer != QLatin1String("Yes")) answer = QStringLiteral("No");
    } else {
        answer = QStringLiteral("OK");
    }
    QString shown = text;
    // Line breaks are escaped so that each record stays one tab-separated line: "a", newline, "b"
    // is recorded as a\nb.
    shown.replace(QStringLiteral("\r"), QStringLiteral("\\r")).replace(QStringLiteral("\n"), QStringLiteral("\\n"));
    messages.append(title + QLatin1Char('\t') + shown + QLatin1Char('\t')
                    + (buttons == MsgButtons::YesNo ? QStringLiteral("YesNo") : QStringLiteral("OK")) + QLatin1Char('\t') + answer);
    return r;
}

void ScriptUi::printDocument(const QString&, const QString& html, const QString& baseUrl)
{
    // printTo is cleared before writing, so one file serves one print; a second print with no new
    // file writes nothing.
    if (printTo.isEmpty()) return;
    const QString file = printTo;
    printTo.clear();
    const bool ok = printInView ? printInView(html, baseUrl, file) : WriteWorksheetPdf(html, baseUrl, file);
    if (!ok) printErrors.append(QStringLiteral("cannot print to ") + file);
}

void ScriptUi::showModal(ModalWindow& window)
{
    QStringList script;
    // A window shown more often than it has lists gets an empty list and plays nothing.
    auto it = windowActions.find(ScriptWindowName(window.kind()));
    if (it != windowActions.end() && !it->empty()) {
        script = it->front();
        it->pop_front();
    }
    const std::vector<DialogAction> actions = TranslateWindowActions(window, script);
    if (playInDialog) errors.append(playInDialog(window, actions));
    else act(window, actions);
    // A window the actions left open is unloaded, so every showing ends even when its list has no
    // close.
    if (!window.closed()) window.unload();
}

void ScriptUi::act(ModalWindow& window, const std::vector<DialogAction>& actions)
{
    // Actions after the window closes are skipped and not counted as failures. An action with no
    // onModel, or whose onModel returns false, records its failure text.
    for (size_t i = 0; i < actions.size() && !window.closed(); ++i) {
        const DialogAction& a = actions[i];
        if (a.verb == DialogAction::Verb::Close) window.unload();
        else if (!a.onModel || !a.onModel()) errors.append(a.failure);
    }
}

QStringList SplitActions(const QString& line)
{
    QStringList out;
    QString cur;
    bool quoted = false, any = false;
    for (QChar c : line) {
        // Quotes toggle and are dropped. any marks a word that had quotes, so a bare "" still
        // gives an empty word. Example: set Text1="a b" click Command1 gives set, Text1=a b,
        // click, Command1.
        if (c == QLatin1Char('"')) { quoted = !quoted; any = true; continue; }
        if (c == QLatin1Char(' ') && !quoted) {
            // Runs of spaces give no empty words unless quotes were seen.
            if (any || !cur.isEmpty()) out.append(cur);
            cur.clear();
            any = false;
            continue;
        }
        cur.append(c);
    }
    if (any || !cur.isEmpty()) out.append(cur);
    return out;
}
