#include "common/main_window_state.h"

#include "common/save_notice.h"
#include "platform/modal_window.h"

QStringList TabCaptions()
{
    return {QStringLiteral("加减乘除"), QStringLiteral("时间转换"), QStringLiteral("小数计算"), QStringLiteral("规律运算"),
            QStringLiteral("分数和比例"), QStringLiteral("基础概念"), QStringLiteral("同步教学"), QStringLiteral("四则运算"),
            QStringLiteral("约数和倍数"), QStringLiteral("数学游戏"), QStringLiteral("应用题"), QStringLiteral("智力题"),
            QStringLiteral("讲座和故事"), QStringLiteral("各年级试卷"), QStringLiteral("学习奥数"), QStringLiteral("奥数试卷")};
}

MainWindowState::~MainWindowState() { savenotice::forgetSink(this); }

QString MainWindowState::webHost() const
{
    const QString set = settings->setting(QStringLiteral("net"), QStringLiteral("host")).trimmed();
    if (!set.isEmpty()) return set;
    return ownSiteHost ? ownSiteHost() : QString();
}

void MainWindowState::bringToFront(ScreenPane pane)
{
    zOrder.removeAll(pane);
    zOrder.prepend(pane);
    if (onZOrderChanged) onZOrderChanged();
}

void MainWindowState::bind(Bound& var, dom::Node* node)
{
    if (!node) {
        var.clear();
        return;
    }
    // Only an element of a shown page, or of the page the variable is bound to already, binds.
    const dom::Document* owner = node->document();
    const bool shown = owner && (owner == mainPane.document() || owner == sidePane.document());
    if (!shown && !(owner && var.node && owner == var.node->document())) {
        var.clear();
        return;
    }
    var.doc.reset();
    var.held = node->shared_from_this();
    var.node = node;
}

void MainWindowState::bindDocument(Bound& var, BrowserPane& pane)
{
    var.doc = pane.documentPtr();
    var.node = var.doc ? var.doc->documentElement() : nullptr;
    var.held.reset();
}

void MainWindowState::dropReplacedContent()
{
    mainPane.document()->dropReplaced();
    sidePane.document()->dropReplaced();
    if (bound.document.doc) bound.document.doc->dropReplaced();
}

void MainWindowState::showWindow(WindowKind kind)
{
    if (!windowFactory) return;
    std::unique_ptr<ModalWindow> w = windowFactory(kind);
    if (!w) return;
    w->load();
    if (w->closed()) return;
    ui.showModal(*w);
}
