#include "script_ui.h"

#include "platform/modal_window.h"
#include "printing/text_document_pdf.h"

MsgResult ScriptUi::showMessage(const QString& text, MsgButtons buttons, const QString& title)
{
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
    shown.replace(QStringLiteral("\r"), QStringLiteral("\\r")).replace(QStringLiteral("\n"), QStringLiteral("\\n"));
    messages.append(title + QLatin1Char('\t') + shown + QLatin1Char('\t')
                    + (buttons == MsgButtons::YesNo ? QStringLiteral("YesNo") : QStringLiteral("OK")) + QLatin1Char('\t') + answer);
    return r;
}

void ScriptUi::printDocument(const QString&, const QString& html, const QString& baseUrl)
{
    if (printTo.isEmpty()) return;
    const QString file = printTo;
    printTo.clear();
    const bool ok = printInView ? printInView(html, baseUrl, file) : WriteWorksheetPdf(html, baseUrl, file);
    if (!ok) printErrors.append(QStringLiteral("cannot print to ") + file);
}

void ScriptUi::showModal(ModalWindow& window)
{
    if (!playInDialog) {
        act(window);
        return;
    }
    QStringList actions;
    auto it = windowActions.find(window.name());
    if (it != windowActions.end() && !it->empty()) {
        actions = it->front();
        it->pop_front();
    }
    errors.append(playInDialog(window, actions));
    if (!window.closed()) window.unload();
}

void ScriptUi::act(ModalWindow& window)
{
    auto it = windowActions.find(window.name());
    if (it != windowActions.end() && !it->empty()) {
        const QStringList actions = it->front();
        it->pop_front();
        for (int i = 0; i < actions.size() && !window.closed();) {
            const QString verb = actions[i++];
            if (verb == QLatin1String("close")) {
                window.unload();
                continue;
            }
            if (i >= actions.size()) {
                errors.append(window.name() + QLatin1Char(' ') + verb);
                break;
            }
            const QString arg = actions[i++];
            const int eq = arg.indexOf(QLatin1Char('='));
            bool ok = false;
            if (verb == QLatin1String("set") && eq > 0) ok = window.setText(arg.left(eq), arg.mid(eq + 1));
            else if (verb == QLatin1String("select") && eq > 0) ok = window.select(arg.left(eq), arg.mid(eq + 1).toInt());
            else if (verb == QLatin1String("check")) ok = window.check(arg);
            else if (verb == QLatin1String("click")) ok = window.click(arg);
            if (!ok) errors.append(window.name() + QLatin1Char(' ') + verb + QLatin1Char(' ') + arg);
        }
    }
    if (!window.closed()) window.unload();
}

QStringList SplitActions(const QString& line)
{
    QStringList out;
    QString cur;
    bool quoted = false, any = false;
    for (QChar c : line) {
        if (c == QLatin1Char('"')) { quoted = !quoted; any = true; continue; }
        if (c == QLatin1Char(' ') && !quoted) {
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
