/*
 * Turns a window's script words into DialogActions. TranslateWindowActions reads each verb with
 * its control. widgetFor names the view's widget for that control. Each action carries a closure
 * that calls actOnModel, which picks the typed window by kind and calls its methods. A malformed
 * or unknown action still becomes an action that holds only its failure text, so it is reported
 * when played. The closures hold the window by reference, so the actions must be played while that
 * window lives.
 */
#include "window_controls.h"

#include "shell/dialogs/login_window.h"
#include "shell/dialogs/options_window.h"
#include "shell/dialogs/password_window.h"
#include "shell/dialogs/upload_window.h"

#include <QRegularExpression>
#include <utility>

namespace {
using Verb = DialogAction::Verb;

// "Option7" -> 7, "Label1(3)" or "Label1_3" -> 3 with the prefix "Label1"; -1 when it does not match.
int numberAfter(const QString& control, const QString& prefix)
{
    // The pattern is letters, at most one digit, then "(n)" or "_n". "Label1(3)" fills group 2
    // with 3, and "Label1_3" fills group 3. "Label13" does not match and gives -1.
    static const QRegularExpression pattern(QStringLiteral("^([A-Za-z]+\\d?)(?:\\((\\d+)\\)|_(\\d+))$"));
    // Option controls carry their number directly: "Option12" gives 12. A tail that is not a
    // number, as in "OptionX", gives -1.
    if (prefix == QLatin1String("Option")) {
        if (!control.startsWith(prefix)) return -1;
        bool ok = false;
        const int n = control.mid(prefix.size()).toInt(&ok);
        return ok ? n : -1;
    }
    const auto m = pattern.match(control);
    if (!m.hasMatch() || m.captured(1) != prefix) return -1;
    // The alternation fills exactly one of groups 2 and 3, so the empty one is skipped.
    return (m.captured(2).isEmpty() ? m.captured(3) : m.captured(2)).toInt();
}

// The options window's radio buttons Option1..Option13: frame and position in it.
std::pair<int, int> optionChoice(int number)
{
    // The table is indexed by the Option number, and entry 0 fills the slot so that index 1 means
    // Option1. Positions do not follow the numbers in every frame: Option4..6 give positions 2, 1,
    // 0, and Option11..13 give 1, 2, 0.
    static const std::pair<int, int> choices[] = {
        {-1, -1},
        {OptionsWindow::ProblemCountFrame, 0}, {OptionsWindow::ProblemCountFrame, 1}, {OptionsWindow::ProblemCountFrame, 2},
        {OptionsWindow::MemorySecondsFrame, 2}, {OptionsWindow::MemorySecondsFrame, 1}, {OptionsWindow::MemorySecondsFrame, 0},
        {OptionsWindow::DecimalPlacesFrame, 0}, {OptionsWindow::DecimalPlacesFrame, 1}, {OptionsWindow::DecimalPlacesFrame, 2},
        {OptionsWindow::DecimalPlacesFrame, 3},
        {OptionsWindow::TextSizeFrame, 1}, {OptionsWindow::TextSizeFrame, 2}, {OptionsWindow::TextSizeFrame, 0},
    };
    // Out-of-range numbers, including the -1 from a failed numberAfter, give frame -1, which
    // callers treat as no choice.
    return number >= 1 && number <= 13 ? choices[number] : std::pair<int, int>{-1, -1};
}

QString widgetFor(WindowKind kind, const QString& control)
{
    static const QHash<QString, QString> login{{QStringLiteral("List1"), QStringLiteral("accountList")},
                                               {QStringLiteral("Text2"), QStringLiteral("passwordEdit")},
                                               {QStringLiteral("Command2"), QStringLiteral("confirmButton")}};
    static const QHash<QString, QString> password{{QStringLiteral("Text1"), QStringLiteral("oldPasswordEdit")},
                                                  {QStringLiteral("Text2"), QStringLiteral("newPasswordEdit")},
                                                  {QStringLiteral("Command1"), QStringLiteral("confirmButton")}};
    static const QHash<QString, QString> options{{QStringLiteral("Text1"), QStringLiteral("colourEdit")},
                                                 {QStringLiteral("Label3"), QStringLiteral("currentColourButton")},
                                                 {QStringLiteral("Command1"), QStringLiteral("confirmButton")}};
    static const QHash<QString, QString> upload{{QStringLiteral("Label1"), QStringLiteral("resultLabel")},
                                                {QStringLiteral("Text1"), QStringLiteral("nameEdit")},
                                                {QStringLiteral("Combo1"), QStringLiteral("provinceBox")},
                                                {QStringLiteral("Combo2"), QStringLiteral("gradeBox")},
                                                {QStringLiteral("Option1"), QStringLiteral("boyButton")},
                                                {QStringLiteral("Option2"), QStringLiteral("girlButton")},
                                                {QStringLiteral("Command1"), QStringLiteral("sendButton")}};
    // For Login, Password and Upload an unknown control gives an empty name through QHash::value.
    switch (kind) {
    case WindowKind::Login: return login.value(control);
    case WindowKind::Password: return password.value(control);
    case WindowKind::Upload: return upload.value(control);
    case WindowKind::Options:
        // Fixed controls are looked up first. Then Option1..13 becomes "choice_frame_index":
        // Option5 gives MemorySecondsFrame with position 1. Then Label1(n) or Label1_n becomes
        // "swatch_n".
        if (options.contains(control)) return options.value(control);
        if (const auto [frame, index] = optionChoice(numberAfter(control, QStringLiteral("Option"))); frame >= 0)
            return QStringLiteral("choice_%1_%2").arg(frame).arg(index);
        if (const int swatch = numberAfter(control, QStringLiteral("Label1")); swatch >= 0)
            return QStringLiteral("swatch_%1").arg(swatch);
        return QString();
    }
    // Reached only by a kind value outside the cases above.
    return QString();
}

bool actOnLogin(LoginWindow& w, Verb verb, const QString& control, const QString& text, int index)
{
    // A false return fails the action, and its failure text is recorded. setPassword and
    // chooseAccount pass their own result on. confirm always counts as success.
    if (verb == Verb::Set && control == QLatin1String("Text2")) return w.setPassword(text);
    if (verb == Verb::Select && control == QLatin1String("List1")) return w.chooseAccount(index);
    if (verb == Verb::Click && control == QLatin1String("Command2")) return w.confirm(), true;
    return false;
}

bool actOnPassword(PasswordWindow& w, Verb verb, const QString& control, const QString& text)
{
    if (verb == Verb::Set && control == QLatin1String("Text1")) return w.setOldPassword(text), true;
    if (verb == Verb::Set && control == QLatin1String("Text2")) return w.setNewPassword(text), true;
    if (verb == Verb::Click && control == QLatin1String("Command1")) return w.confirm(), true;
    return false;
}

bool actOnOptions(OptionsWindow& w, Verb verb, const QString& control, const QString& text)
{
    // Set works only on Text1 and always succeeds there; setColourText's result is not used.
    if (verb == Verb::Set) return control == QLatin1String("Text1") && (w.setColourText(text), true);
    if (verb == Verb::Click) {
        if (control == QLatin1String("Command1")) return w.confirm(), true;
        if (control == QLatin1String("Label3")) return w.chooseCurrentColour(), true;
        const int swatch = numberAfter(control, QStringLiteral("Label1"));
        // Only swatches 0..15 are chosen here. Other Label1 numbers fall to the radio check below,
        // which fails them.
        if (swatch >= 0 && swatch <= 15) return w.chooseColour(swatch);
    }
    // A click on a radio button checks it.
    if (verb == Verb::Check || verb == Verb::Click) {
        // Frame -1 means the control is not Option1..13, and the action fails without calling
        // choose.
        const auto [frame, index] = optionChoice(numberAfter(control, QStringLiteral("Option")));
        return frame >= 0 && w.choose(frame, index);
    }
    return false;
}

bool actOnUpload(UploadWindow& w, Verb verb, const QString& control, const QString& text, int index)
{
    // Set passes typed text to the combo boxes, while Select below passes a list index.
    if (verb == Verb::Set) {
        if (control == QLatin1String("Text1")) return w.setName(text), true;
        if (control == QLatin1String("Combo1")) return w.setProvince(text), true;
        if (control == QLatin1String("Combo2")) return w.setGrade(text), true;
        return false;
    }
    if (verb == Verb::Select) {
        if (control == QLatin1String("Combo1")) return w.chooseProvince(index);
        if (control == QLatin1String("Combo2")) return w.chooseGrade(index);
        return false;
    }
    if (verb == Verb::Click) {
        if (control == QLatin1String("Command1")) return w.send(), true;
        // The window's own timer, for scripts that cannot wait a second.
        if (control == QLatin1String("Timer1")) return w.rankingDelay.fire(), true;
    }
    // A click on Option1 or Option2 reaches here after the Command1 and Timer1 tests fail.
    if (verb == Verb::Check || verb == Verb::Click) {
        if (control == QLatin1String("Option1")) return w.setSex(UploadWindow::Sex::Boy), true;
        if (control == QLatin1String("Option2")) return w.setSex(UploadWindow::Sex::Girl), true;
    }
    return false;
}

bool actOnModel(ModalWindow& window, Verb verb, const QString& control, const QString& text, int index)
{
    // The static_casts rely on kind() matching the window's concrete class.
    switch (window.kind()) {
    case WindowKind::Login: return actOnLogin(static_cast<LoginWindow&>(window), verb, control, text, index);
    case WindowKind::Password: return actOnPassword(static_cast<PasswordWindow&>(window), verb, control, text);
    case WindowKind::Options: return actOnOptions(static_cast<OptionsWindow&>(window), verb, control, text);
    case WindowKind::Upload: return actOnUpload(static_cast<UploadWindow&>(window), verb, control, text, index);
    }
    return false;
}
} // namespace

QString ScriptControlWidget(WindowKind kind, const QString& control)
{
    return widgetFor(kind, control);
}

QString ScriptWindowName(WindowKind kind)
{
    switch (kind) {
    case WindowKind::Login: return QStringLiteral("Form2");
    case WindowKind::Password: return QStringLiteral("frmPassword");
    case WindowKind::Options: return QStringLiteral("frmOption");
    case WindowKind::Upload: return QStringLiteral("Form5");
    }
    return QString();
}

std::vector<DialogAction> TranslateWindowActions(ModalWindow& window, const QStringList& actions)
{
    // The name is used only in failure texts.
    const QString name = ScriptWindowName(window.kind());
    std::vector<DialogAction> out;
    // i advances inside the body: each pass takes a verb and, for every verb but close, one
    // argument.
    for (qsizetype i = 0; i < actions.size();) {
        const QString verb = actions[i++];
        DialogAction a;
        if (verb == QLatin1String("close")) {
            a.verb = Verb::Close;
            out.push_back(std::move(a));
            continue;
        }
        if (i >= actions.size()) {
            // A verb without its control fails and ends the showing's actions.
            a.failure = name + QLatin1Char(' ') + verb;
            out.push_back(std::move(a));
            break;
        }
        const QString arg = actions[i++];
        // The failure text is set before parsing, so every later failure reads as the script wrote
        // it, such as "Form2 set Text2=947".
        a.failure = name + QLatin1Char(' ') + verb + QLatin1Char(' ') + arg;
        const qsizetype eq = arg.indexOf(QLatin1Char('='));
        const bool assigns = verb == QLatin1String("set") || verb == QLatin1String("select");
        // eq <= 0 rejects both a missing '=' and an empty control, as in "set =5". "set Text1="
        // passes and sets empty text.
        if (assigns && eq <= 0) {
            out.push_back(std::move(a)); // fails: nothing to set
            continue;
        }
        // For select, a value that is not a number becomes index 0 through toInt: "select
        // Combo1=x" selects 0.
        const QString control = assigns ? arg.left(eq) : arg;
        if (verb == QLatin1String("set")) a.verb = Verb::Set, a.text = arg.mid(eq + 1);
        else if (verb == QLatin1String("select")) a.verb = Verb::Select, a.index = arg.mid(eq + 1).toInt();
        else if (verb == QLatin1String("check")) a.verb = Verb::Check;
        else if (verb == QLatin1String("click")) a.verb = Verb::Click;
        else {
            out.push_back(std::move(a)); // fails: no such verb
            continue;
        }
        // Empty when the view has no widget for the control.
        a.widget = ScriptControlWidget(window.kind(), control);
        // control, text and index are copied into the closure. The window is captured by
        // reference.
        a.onModel = [&window, verb = a.verb, control, text = a.text, index = a.index] {
            return actOnModel(window, verb, control, text, index);
        };
        out.push_back(std::move(a));
    }
    return out;
}
