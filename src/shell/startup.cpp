#include "shell/main_window_state.h"
#include "catalogue/tabs.h"
#include "base/number_helpers.h"
#include "window/user_folder.h"
#include "marking/awards.h"
#include "platform/modal_window.h"
#include "shell/dialogs/shell_log.h"

#include <cmath>
#include <limits>

// Medal count as stored: the leading number of the text, halves to even; out of range gives 0.
long AwardCountFromSetting(const QString& text)
{
    if (text.isEmpty()) return 0;
    const double v = numbers::BankersRound(numbers::Val(text));
    if (!(v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max())) return 0;
    return static_cast<long>(v);
}

void MainWindowState::load()
{
    // Each step stands alone: a failing one is logged and skipped.
    shell::RunLogged("preparing the user's files", [&] { PrepareUserFiles(*this); });
    shell::RunLogged("showing the log-in window", [&] { showWindow(WindowKind::Login); });
    options.problemCount = 10;
    options.memoryGameSeconds = 5;
    options.decimalPlaces = 1;
    options.pageFontSize = QStringLiteral("3");
    options.answerFieldHeight = QStringLiteral("21");
    options.answerFieldFontSize = QStringLiteral("12");
    levelGame.questionMs = 9000;
    shell::RunLogged("reading the medal count", [&] { session.awardCount = marking::StoredMedalCount(*settings); });
    shell::RunLogged("opening the start page", [&] {
        mainPane.navigate(startPage());
        bindDocument(bound.document, mainPane);
    });
    shell::RunLogged("building the first tab", [&] {
        BuildBasicOperationsTab(*this);
        for (int i = 1; i <= tree.count(); ++i) {
            TreeNode* n = tree.item(i);
            if (!n->children.empty()) tree.setExpanded(n, true);
        }
        tree.select(tree.item(QStringLiteral("q1")));
    });
    startPageDelay.setEnabled(true);
}


bool MainWindowState::unload()
{
    return false;
}
