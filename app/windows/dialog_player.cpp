#include "app/windows/dialog_player.h"

#include "platform/modal_window.h"
#include "app/windows/window_views.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTimer>

namespace {
// Replaces a field's text the way typing does, so the dialog's edit signals fire.
void typeInto(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    if (edit->text().isEmpty() && text.isEmpty()) return;
    edit->insert(text);
}

bool act(QDialog& dialog, const DialogAction& a)
{
    QWidget* widget = a.widget.isEmpty() ? nullptr : dialog.findChild<QWidget*>(a.widget);
    const auto model = [&] { return a.onModel ? a.onModel() : false; };
    switch (a.verb) {
    case DialogAction::Verb::Set:
        // A field the dialog greys out cannot be typed into; the model says so.
        if (auto* edit = qobject_cast<QLineEdit*>(widget); edit && edit->isEnabled()) return typeInto(edit, a.text), true;
        if (auto* box = qobject_cast<QComboBox*>(widget); box && box->isEnabled() && box->lineEdit())
            return typeInto(box->lineEdit(), a.text), true;
        return model();
    case DialogAction::Verb::Select:
        if (auto* list = qobject_cast<QListWidget*>(widget); list && list->isEnabled() && a.index >= 0 && a.index < list->count())
            return list->setCurrentRow(a.index), true;
        if (auto* box = qobject_cast<QComboBox*>(widget); box && box->isEnabled() && a.index >= 0 && a.index < box->count())
            return box->setCurrentIndex(a.index), true;
        return model();
    case DialogAction::Verb::Check:
        if (auto* button = qobject_cast<QAbstractButton*>(widget); button && button->isCheckable() && button->isEnabled()) {
            if (!button->isChecked()) button->click();
            return true;
        }
        return model();
    case DialogAction::Verb::Click:
        if (auto* button = qobject_cast<QAbstractButton*>(widget); button && button->isEnabled()) return button->click(), true;
        return model();
    case DialogAction::Verb::Close:
        break;
    }
    return false;
}
} // namespace

QStringList PlayInDialog(ModalWindow& window, const std::vector<DialogAction>& actions, QWidget* parent)
{
    QStringList failed;
    if (window.closed()) return failed;
    std::unique_ptr<QDialog> dialog = CreateDialogView(window, parent);
    QPointer<QDialog> shown = dialog.get();
    QTimer::singleShot(0, dialog.get(), [&] {
        for (size_t i = 0; i < actions.size() && !window.closed(); ++i) {
            const DialogAction& a = actions[i];
            if (a.verb == DialogAction::Verb::Close) {
                shown->reject();
                continue;
            }
            if (!act(*shown, a)) failed.append(a.failure);
        }
        // Whatever the actions left open closes, as a person closing the window would.
        if (shown && shown->isVisible()) shown->reject();
    });
    dialog->exec();
    if (!window.closed()) window.unload();
    return failed;
}
