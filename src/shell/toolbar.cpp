#include "shell/main_window_state.h"
#include "window/marking_window.h"
#include "marking/history_list.h"
#include "marking/history_record.h"
#include "platform/modal_window.h"
#include "platform/toolbar_buttons.h"
#include "printing/two_columns.h"
#include "pages/written_page_document.h"
#include "printing/worksheet.h"
#include "shell/dialogs/user_details_file.h"
#include "window/web_address.h"
#include "shell/dialogs/shell_log.h"

namespace {
ToolbarButton push(QLatin1String key, const char* caption, const char* tooltip, int picture)
{
    return {QString(key), QString::fromUtf8(caption), QString::fromUtf8(tooltip),
            QString::number(picture) + QStringLiteral(".png"), false, false};
}

ToolbarButton layout(QLatin1String key, const char* caption, const char* tooltip, int picture, bool pressed)
{
    ToolbarButton b = push(key, caption, tooltip, picture);
    b.checkGroup = true;
    b.pressed = pressed;
    return b;
}

// A gap between clusters: no caption, no picture, no click.
ToolbarButton separator(QLatin1String key) { return {QString(key), {}, {}, {}, false, false}; }

// The page body after a hint or list replaced whatever the pane showed; bound.body follows it.
void writeBody(MainWindowState& f, const QString& html, dom::Node::MarkupSize size = dom::Node::MarkupSize::Bounded)
{
    ShowWritablePage(f.mainPane, f.folder, f.startPage());
    dom::Node* body = f.mainPane.document()->body();
    f.bind(f.bound.body, body);
    if (body) body->setInnerHTML(html, size);
}

// The web pane in front, if one is.
BrowserPane* frontPane(MainWindowState& f)
{
    switch (f.zOrder.value(0)) {
    case ScreenPane::Main: return &f.mainPane;
    case ScreenPane::Side: return &f.sidePane;
    case ScreenPane::ClockPanel: break;
    }
    return nullptr;
}

// The worksheet's heading: the exercise kind and its group, or the records' name.
printing::WorksheetTitle worksheetTitle(const MainWindowState& f, const dom::Node* body)
{
    if (f.session.historyListShown || (body && body->innerText().startsWith(marking::kRecordOpening)))
        return {QStringLiteral("做题纪录"), {}};
    const TreeNode* node = f.tree.selectedItem();
    if (!node) return {};
    return {node->text, node->parent ? node->parent->text : QString()};
}

// 打印: the page in front as a worksheet; typed answers only once it has been handed in.
void printFrontPage(MainWindowState& f)
{
    BrowserPane* pane = frontPane(f);
    dom::Document* doc = pane ? pane->document() : nullptr;
    if (!doc) return;
    const dom::Node* body = doc->body();
    const printing::WorksheetTitle title = worksheetTitle(f, body);
    f.ui.printDocument(title.kind, printing::WorksheetHtml(body, title, !f.exercise().open()), pane->locationUrl());
}

// 两列: only a page of problems switches; the finish button keeps its binding.
void toggleTwoColumns(MainWindowState& f)
{
    dom::Document* doc = f.mainPane.document();
    if (!doc || !printing::SetTwoColumns(doc->body(), !f.options.twoColumns)) return;
    f.options.twoColumns = !f.options.twoColumns;
    if (f.bound.finishButton.node && !f.bound.finishButton.node->inDocument())
        f.bind(f.bound.finishButton, doc->first(QStringLiteral("finish")));
}

// 纪录: the list of records over the start page's document.
void showRecordList(MainWindowState& f)
{
    ShowWritablePage(f.mainPane, f.folder, f.startPage());
    dom::Node* body = f.mainPane.document()->body();
    f.bind(f.bound.body, body);
    if (body) marking::ShowHistoryList(*body, f);
    f.session.historyListShown = true;
}
} // namespace

// Pictures are the files "N.png" (N = the picture's index) below "icons/toolbar/".
void installToolbarButtons(Toolbar& toolbar)
{
    toolbar.buttons = {
        push(toolbarkey::Password, "密码", "修改密码，高级用户登陆", 1),
        push(toolbarkey::Options, "选项", "选择出题数量", 2),
        push(toolbarkey::Help, "帮助", "帮助文本", 3),
        separator(toolbarkey::LayoutGap),
        layout(toolbarkey::PlainLayout, "普通", "普通整数运算", 5, true),
        layout(toolbarkey::VerticalLayout, "竖式", "竖式整数运算", 6, false),
        layout(toolbarkey::InequalityLayout, "最大", "不等式运算，在文本框里添入使不等式成立的最大整数", 7, false),
        separator(QLatin1String()),
        push(toolbarkey::Scores, "成绩", "成绩展示", 8),
        push(toolbarkey::Login, "登陆", "以高级用户身份登陆，可以查看答案", 9),
        push(toolbarkey::Print, "打印", "打印", 11),
        push(toolbarkey::TwoColumns, "两列", "随机练习题按两列排", 12),
        push(toolbarkey::Records, "纪录", "查看孩子的做题纪录", 13),
    };
}

void MainWindowState::onToolbarButton(const QString& key)
{
    dropReplacedContent();
    toolbar.press(key);
    if (key == toolbarkey::Password) {
        if (account.storedPassword != account.loginPassword)
            showMessage(QStringLiteral("必须已高级用户身份登陆才可以修改密码！软件最初设定的密码是947"));
        else
            showWindow(WindowKind::Password);
    } else if (key == toolbarkey::Options) {
        showWindow(WindowKind::Options);
    } else if (key == toolbarkey::Login) {
        showWindow(WindowKind::Login);
    } else if (key == toolbarkey::Help) {
        const QString start = ServerAddress(*this, QStringLiteral("/daili/49.htm"));
        if (start.isEmpty()) showMessage(kNoServerMessage);
        else mainPane.navigate(start);
    } else if (key == toolbarkey::VerticalLayout) {
        writeBody(*this, QStringLiteral("竖式只针对整数的加减！"));
    } else if (key == toolbarkey::InequalityLayout) {
        writeBody(*this, QStringLiteral("填入使这个不等式成立的最大整数！"));
    } else if (key == toolbarkey::Scores) {
        // The score board: a failing step is logged and passed over.
        shell::RunLogged("showing the score board", [&] {
            const QStringList fields = ReadUserDetails(UserDetailsPath(*this));
            if (fields.isEmpty()) {
                showMessage(QStringLiteral("这里可以查看你获得满分的次数，目前你还没有一次满分成绩，先做一个满分成绩再来点击这里！"));
            } else {
                const QString board = ServerAddress(*this, QStringLiteral("/tavrnn.asp?name=") + QueryValue(fields.value(0))
                                                               + QStringLiteral("&location=") + QueryValue(fields.value(1)));
                if (board.isEmpty()) showMessage(kNoServerMessage);
                else mainPane.navigate(board);
            }
        });
    } else if (key == toolbarkey::Print) {
        printFrontPage(*this);
    } else if (key == toolbarkey::TwoColumns) {
        toggleTwoColumns(*this);
    } else if (key == toolbarkey::Records) {
        showRecordList(*this);
    }
    // w5, w6 and the gap only change the pressed state.
}

bool MainWindowState::canGoBackToRecordList()
{
    const dom::Node* body = mainPane.document()->body();
    return exercise().reopenedRecord() && !session.historyListShown && body && body->innerText().startsWith(marking::kRecordOpening);
}

void MainWindowState::goBackToRecordList()
{
    if (!canGoBackToRecordList()) return;
    dropReplacedContent();
    showRecordList(*this);
}
