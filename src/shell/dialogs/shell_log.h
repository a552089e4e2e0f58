#pragma once
// The shell's logging category, and a step that logs its failure instead of stopping the program.
// It sits with the secondary windows, the bottom of the shell, which both the windows and the rest
// of the shell include: the dialogs never include the shell above them.
#include <QLoggingCategory>
#include <exception>

Q_DECLARE_LOGGING_CATEGORY(lcShell)

namespace shell {
// Runs one step that stands alone; a failure is logged as "<what> failed" and the program goes on.
template <class Step>
void RunLogged(const char* what, Step&& step)
{
    try {
        step();
    } catch (const std::exception& e) {
        qCWarning(lcShell, "%s failed: %s", what, e.what());
    } catch (...) {
        qCWarning(lcShell, "%s failed", what);
    }
}
} // namespace shell
