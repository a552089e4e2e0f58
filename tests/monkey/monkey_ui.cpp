/*
 * Answers the program's dialogs from the shared seeded generator. A Yes/No box gets either answer
 * at random and any other box gets OK. A modal window gets up to seven random actions on its
 * controls, turned into model calls through TranslateWindowActions, and is then unloaded. The
 * public counters record how many of each were shown.
 */
#include "monkey_ui.h"

#include "odd_texts.h"
#include "platform/modal_window.h"
#include "window_controls.h"

#include <QStringList>

MsgResult MonkeyUi::showMessage(const QString&, MsgButtons buttons, const QString&)
{
    ++messages;
    if (buttons == MsgButtons::YesNo) return rng_() % 2 ? MsgResult::Yes : MsgResult::No;
    return MsgResult::OK;
}

void MonkeyUi::showModal(ModalWindow& window)
{
    // Every control name the driver's scripts know; a window ignores the ones it lacks.
    static const QStringList controls = {
        QStringLiteral("Text1"), QStringLiteral("Text2"), QStringLiteral("Combo1"), QStringLiteral("Combo2"),
        QStringLiteral("List1"), QStringLiteral("Option1"), QStringLiteral("Option2"), QStringLiteral("Command1"),
        QStringLiteral("Command2"), QStringLiteral("Timer1"), QStringLiteral("Label1"), QStringLiteral("Label3"),
    };
    ++windows;
    ++depth_;
    // Windows opened from inside windows nest through depth_; past three levels a window gets no
    // actions, which ends a chain of windows each opening another.
    const int actions = depth_ > 3 ? 0 : static_cast<int>(rng_() % 8);
    for (int i = 0; i < actions && !window.closed(); ++i) {
        const QString& c = controls[static_cast<qsizetype>(rng_() % static_cast<quint64>(controls.size()))];
        QStringList action;
        switch (rng_() % 5) {
        case 0: action = {QStringLiteral("set"), c + QLatin1Char('=') + OddText(rng_)}; break;
        case 1: action = {QStringLiteral("set"), c + QLatin1Char('=') + QString::number(static_cast<int>(rng_() % 200) - 20)}; break;
        case 2: action = {QStringLiteral("select"), c + QLatin1Char('=') + QString::number(static_cast<int>(rng_() % 12) - 2)}; break;
        case 3: action = {QStringLiteral("check"), c}; break;
        default: action = {QStringLiteral("click"), c}; break;
        }
        for (const DialogAction& a : TranslateWindowActions(window, action))
            if (a.onModel) a.onModel();
    }
    --depth_;
    // Each window leaves closed, whether its own actions closed it or not.
    if (!window.closed()) window.unload();
}
