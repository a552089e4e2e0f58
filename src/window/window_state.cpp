/*
 * Implements the main window state's own methods: choosing the server host, keeping the panes'
 * front-to-back order, binding event variables to page nodes, freeing replaced content and showing
 * modal windows. A node binding holds the node and drops the document; a document binding does the
 * reverse.
 */
#include "window/window_state.h"

#include "base/save_notice.h"
#include "platform/settings_values.h"
#include "platform/modal_window.h"

QString WindowState::startPage() const
{
    return programPath() + QStringLiteral("\\help.htm");
}

WindowState::WindowState(const QString& programDir, UiPort& port, std::unique_ptr<SettingsStore> store, const QStringList& tabCaptions)
    : folder(programDir), ui(port), settings(std::move(store)), tabs(tabCaptions)
{
}

WindowState::~WindowState() { savenotice::forgetSink(this); }

QString WindowState::webHost() const
{
    // A host from the settings comes first; otherwise the program's own site is used, if that
    // callback is set.
    const QString set = settingvalues::Read(*settings, settingvalues::kWebHost).trimmed();
    if (!set.isEmpty()) return set;
    return ownSiteHost ? ownSiteHost() : QString();
}

void WindowState::bringToFront(ScreenPane pane)
{
    // Removing before prepending keeps each pane listed once: bringing Side forward turns [Main,
    // Side, ClockPanel] into [Side, Main, ClockPanel].
    zOrder.removeAll(pane);
    zOrder.prepend(pane);
    if (onZOrderChanged) onZOrderChanged();
}

void WindowState::bind(Bound& var, dom::Node* node)
{
    if (!node) {
        var.clear();
        return;
    }
    // Only an element of a shown page, or of the page the variable is bound to already, binds.
    const dom::Document* owner = node->document();
    const bool shown = owner && (owner == mainPane.document() || owner == sidePane.document());
    // A node on a page no pane shows still binds if the variable already points into that same
    // document.
    if (!shown && !(owner && var.node && owner == var.node->document())) {
        var.clear();
        return;
    }
    var.doc.reset();
    // The shared hold keeps the node alive while it stays bound.
    var.held = node->shared_from_this();
    var.node = node;
}

void WindowState::bindDocument(Bound& var, BrowserPane& pane)
{
    var.doc = pane.documentPtr();
    var.node = var.doc ? var.doc->documentElement() : nullptr;
    var.held.reset();
}

void WindowState::dropReplacedContent()
{
    mainPane.document()->dropReplaced();
    sidePane.document()->dropReplaced();
    if (bound.document.doc) bound.document.doc->dropReplaced();
}

void WindowState::showWindow(WindowKind kind)
{
    if (!windowFactory) return;
    std::unique_ptr<ModalWindow> w = windowFactory(kind);
    if (!w) return;
    w->load();
    // A window that closed itself while loading is not shown.
    if (w->closed()) return;
    ui.showModal(*w);
}

bool WindowState::onBeforeNavigate(const QString& url)
{
    // The check ignores case, so an address ending in ERROR.HTM is cancelled too.
    return url.toLower().contains(QStringLiteral("error.htm"));
}
