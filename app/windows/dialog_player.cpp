#include "windows/dialog_player.h"

#include "platform/modal_window.h"
#include "windows/window_views.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>

namespace {
// "Label1(3)" is the widget "Label1_3".
QString widgetName(const QString& control)
{
    static const QRegularExpression indexed(QStringLiteral("^(.*)\\((\\d+)\\)$"));
    const QRegularExpressionMatch m = indexed.match(control);
    return m.hasMatch() ? m.captured(1) + QLatin1Char('_') + m.captured(2) : control;
}

// Replaces a field's text the way typing does, so the dialog's edit signals fire.
void typeInto(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    if (edit->text().isEmpty() && text.isEmpty()) return;
    edit->insert(text);
}

bool act(QDialog& dialog, ModalWindow& window, const QString& verb, const QString& arg)
{
    const qsizetype eq = arg.indexOf(QLatin1Char('='));
    const QString control = verb == QLatin1String("set") || verb == QLatin1String("select") ? arg.left(eq) : arg;
    QWidget* widget = dialog.findChild<QWidget*>(widgetName(control));
    if (verb == QLatin1String("set") && eq > 0) {
        const QString text = arg.mid(eq + 1);
        // A field the dialog greys out cannot be typed into; the model says so.
        if (auto* edit = qobject_cast<QLineEdit*>(widget); edit && edit->isEnabled()) return typeInto(edit, text), true;
        if (auto* box = qobject_cast<QComboBox*>(widget); box && box->isEnabled() && box->lineEdit())
            return typeInto(box->lineEdit(), text), true;
        return window.setText(control, text);
    }
    if (verb == QLatin1String("select") && eq > 0) {
        const int index = arg.mid(eq + 1).toInt();
        if (auto* list = qobject_cast<QListWidget*>(widget); list && list->isEnabled() && index >= 0 && index < list->count())
            return list->setCurrentRow(index), true;
        if (auto* box = qobject_cast<QComboBox*>(widget); box && box->isEnabled() && index >= 0 && index < box->count())
            return box->setCurrentIndex(index), true;
        return window.select(control, index);
    }
    if (verb == QLatin1String("check")) {
        if (auto* button = qobject_cast<QAbstractButton*>(widget); button && button->isCheckable() && button->isEnabled()) {
            if (!button->isChecked()) button->click();
            return true;
        }
        return window.check(control);
    }
    if (verb == QLatin1String("click")) {
        if (auto* button = qobject_cast<QAbstractButton*>(widget); button && button->isEnabled()) return button->click(), true;
        return window.click(control);
    }
    return false;
}
} // namespace

QStringList PlayInDialog(ModalWindow& window, const QStringList& actions, QWidget* parent)
{
    QStringList failed;
    if (window.closed()) return failed;
    std::unique_ptr<QDialog> dialog = CreateDialogView(window, parent);
    QPointer<QDialog> shown = dialog.get();
    QTimer::singleShot(0, dialog.get(), [&] {
        for (qsizetype i = 0; i < actions.size() && !window.closed();) {
            const QString verb = actions[i++];
            if (verb == QLatin1String("close")) {
                shown->reject();
                continue;
            }
            if (i >= actions.size()) {
                failed.append(window.name() + QLatin1Char(' ') + verb);
                break;
            }
            const QString arg = actions[i++];
            if (!act(*shown, window, verb, arg)) failed.append(window.name() + QLatin1Char(' ') + verb + QLatin1Char(' ') + arg);
        }
        // Whatever the actions left open closes, as a person closing the window would.
        if (shown && shown->isVisible()) shown->reject();
    });
    dialog->exec();
    if (!window.closed()) window.unload();
    return failed;
}
