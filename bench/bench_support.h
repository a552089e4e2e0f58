#pragma once
// A person who answers every box with No (OK where that is the only button) and
// closes every window at once, so benchmarks measure the program alone.
#include "shell/main_window_state.h"
#include "platform/headless_loader.h"
#include "platform/modal_window.h"
#include "platform/ui_port.h"

#include <QTemporaryDir>
#include <memory>

class SilentUi : public UiPort {
public:
    MsgResult showMessage(const QString&, MsgButtons buttons, const QString&) override
    {
        return buttons == MsgButtons::YesNo ? MsgResult::No : MsgResult::OK;
    }
    void showModal(ModalWindow& w) override { w.unload(); }
    void shellOpen(const QString&) override {}
};

// The program started headless from the build's program folder, on its first tab with
// 100以内加法 (q13) selected and 50 problems a page.
struct StartedOnFiftyProblems {
    QTemporaryDir tmp;
    SilentUi ui;
    MainWindowState f{QStringLiteral(TAVORIN_PROGRAM_DIR), ui, std::make_unique<SettingsStore>(tmp.filePath(QStringLiteral("s.ini")))};
    HeadlessLoader loader{f.folder};
    TreeNode* node = nullptr;

    StartedOnFiftyProblems()
    {
        f.mainPane.setLoader(&loader);
        f.load();
        loader.processPending();
        f.options.problemCount = 50;
        node = f.tree.item(QStringLiteral("q13"));
        f.tree.select(node);
    }
};
