#pragma once
// A whole program on a temporary copy of the built program folder, with loads
// completed on demand and message boxes answered from a queue.
#include "catalogue/tabs.h"
#include "shell/main_window_state.h"
#include "platform/headless_loader.h"
#include "platform/modal_window.h"
#include "support/program_copy.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <deque>
#include <memory>

class QueuedUi : public UiPort {
public:
    std::deque<MsgResult> answers;
    QStringList shown;     // text of every box
    QList<WindowKind> windows; // the windows shown
    QStringList opened;
    // Runs while a box stands, as the program's timers do behind a modal box.
    std::function<void()> whileShown;
    // Runs while a modal window stands.
    std::function<void(WindowKind)> whileWindow;
    MsgResult showMessage(const QString& text, MsgButtons buttons, const QString&) override
    {
        shown.append(text);
        if (whileShown) whileShown();
        if (answers.empty()) return buttons == MsgButtons::YesNo ? MsgResult::No : MsgResult::OK;
        const MsgResult r = answers.front();
        answers.pop_front();
        return r;
    }
    void showModal(ModalWindow& w) override
    {
        windows.append(w.kind());
        if (whileWindow) whileWindow(w.kind());
        if (!w.closed()) w.unload();
    }
    void shellOpen(const QString& url) override { opened.append(url); }
};

class TestProgram {
public:
    explicit TestProgram(const QString& source = QStringLiteral(TAVORIN_PROGRAM_DIR))
    {
        CopyProgramFolder(source, dir.path());
        state = std::make_unique<MainWindowState>(dir.path(), ui, std::make_unique<SettingsStore>(dir.filePath(QStringLiteral("settings.ini"))));
        loader = std::make_unique<HeadlessLoader>(state->folder);
        state->mainPane.setLoader(loader.get());
        state->sidePane.setLoader(loader.get());
    }
    void start()
    {
        state->load();
        loader->processPending();
    }
    void click(const QString& key)
    {
        TreeNode* n = state->tree.item(key);
        state->tree.select(n);
        state->onNodeClicked(n);
        loader->processPending();
    }
    QString body() const { return state->mainPane.document()->body()->innerHTML(); }

    QTemporaryDir dir;
    QueuedUi ui;
    std::unique_ptr<MainWindowState> state;
    std::unique_ptr<HeadlessLoader> loader;
};
