/*
 * Drives the real main window and its web views for the script runner. GuiHost owns a
 * MainWindowState and a MainWindow built on it; start queues the load and shows the window, and
 * settle waits until the window is idle. Typing and clicks go through ActInView, which has the
 * pane bridge act, waits for its answer, then waits for the bridge's count of handled page events
 * to grow. Queries run JavaScript in the main view through evaluate. Every action and query
 * settles first, and all waiting spins the event loop through waitFor, which ends on its condition
 * or a time-out.
 */
#include "gui_host.h"

#include "shell/main_window_state.h"
#include "gui_host_window.h"
#include "script_ui.h"
#include "app/shell/app_environment.h"
#include "app/shell/main_window.h"
#include "app/web/pane_bridge.h"
#include "app/windows/dialog_player.h"
#include "app/printing/worksheet_printer.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>
#include <QPixmap>
#include <QTimer>
#include <functional>
#include <optional>
#include <stdexcept>

namespace {
// These are upper bounds for settle and for each wait on an answer, page events or a script
// result. A wait that runs out simply ends, without an error.
constexpr int kSettleMs = 10000;
constexpr int kEventMs = 5000;

struct Reply {
    bool answered = false;
    bool accepted = false;
};

// Has the view act on an element and waits until the page events the act causes have been
// handled. The view must show what the program holds: an element it lacks is a fault to report.
void ActInView(PaneBridge& pane, const std::function<void(std::function<void(bool)>)>& act, int events, const char* missing)
{
    // The count is taken before the act, so only the events the act causes are counted: with
    // before at 40 and events at 3, the wait ends at 43.
    const long long before = pane.eventsHandled();
    // The reply is shared with the callback, so an answer that arrives after the wait ran out
    // still writes into a live object.
    auto reply = std::make_shared<Reply>();
    act([reply](bool ok) { reply->answered = true; reply->accepted = ok; });
    GuiHost::waitFor([&] { return reply->answered; }, kEventMs);
    // If no answer comes within kEventMs, accepted stays false, so a time-out is reported the same
    // way as a missing element.
    if (!reply->accepted) throw std::runtime_error(missing);
    GuiHost::waitFor([&] { return pane.eventsHandled() >= before + events; }, kEventMs);
}
} // namespace

void PrepareGuiHost()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    PrepareAppEnvironment();
}

std::unique_ptr<DriverHost> MakeGuiHost(const QString& programDir, ScriptUi& ui)
{
    // Without a QApplication, as under a plain QCoreApplication, no widgets can be made, so no
    // host is returned.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return nullptr;
    ApplyAppFont();
    InstallChineseTexts();
    QApplication::setWindowIcon(AppIcon());
    auto host = std::make_unique<GuiHost>(programDir, static_cast<UiPort&>(ui));
    // Windows open as the real dialogs over the main window, the script acting on their widgets.
    QWidget* parent = &host->window();
    // The lambda keeps a raw pointer to the host's window, so ui must not call it after the host
    // is gone.
    ui.playInDialog = [parent](ModalWindow& window, const std::vector<DialogAction>& actions) { return PlayInDialog(window, actions, parent); };
    // "printto" writes the PDF as the print dialog's PDF printer does: through a web view.
    ui.printInView = [](const QString& html, const QString& baseUrl, const QString& file) {
        return PrintWorksheetToPdfAndWait(html, baseUrl, file);
    };
    return host;
}

GuiHost::GuiHost(const QString& programDir, UiPort& ui)
{
    auto settings = std::make_unique<SettingsStore>(QDir(programDir).filePath(QStringLiteral("settings.ini")));
    state_ = std::make_unique<MainWindowState>(programDir, ui, std::move(settings));
    window_ = std::make_unique<MainWindow>(*state_, MainWindow::Options{false});
    window_->placeAsBefore(false);
}

GuiHost::~GuiHost()
{
    // The window is destroyed first, while the state it was built on still exists.
    window_.reset();
}

bool GuiHost::waitFor(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    // The condition is checked before the clock, so a condition that is already true returns at
    // once, even with a timeout of 0. Between checks, a nested loop runs for about 1 ms so that
    // timers, network replies and script callbacks can proceed.
    while (!done()) {
        if (clock.elapsed() >= timeoutMs) return false;
        QEventLoop loop;
        QTimer::singleShot(1, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

void GuiHost::start()
{
    // The load is queued through the window's handlers rather than called here; settle then lets
    // it finish.
    window_->handlers().post([this] { state_->load(); });
    window_->show();
    settle();
}

void GuiHost::settle()
{
    // Idle twice in a row: work queued for the next turn of the loop has run too.
    int quiet = 0;
    waitFor([&] {
        // Any busy check starts the count over: the sequence idle, busy, idle, idle ends on the
        // fourth check.
        quiet = window_->idle() ? quiet + 1 : 0;
        return quiet >= 2;
    }, kSettleMs);
}

void GuiHost::typeInto(dom::Node* field, const QString& text)
{
    settle();
    PaneBridge& pane = window_->mainPane();
    ActInView(pane, [&](std::function<void(bool)> done) { pane.typeInto(field, text, std::move(done)); }, 1, "the web view has no such field");
    settle();
}

namespace {
// A click the view follows on a web page (a link or a form's button) loads another page
// after the click's own events have been handled.
bool followedInView(const MainWindowState& state, const dom::Node* element)
{
    const QString address = state.mainPane.locationUrl();
    if (!address.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) && !address.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        return false;
    // Ancestors are walked, so a click on text inside a link or a submit input also counts.
    for (const dom::Node* n = element; n; n = n->parent()) {
        if (!n->isElement()) continue;
        if (n->localName() == QLatin1String("a") && n->hasAttribute(QStringLiteral("href"))) return true;
        if (n->localName() == QLatin1String("input") && n->attribute(QStringLiteral("type")).toLower() == QLatin1String("submit")) return true;
    }
    return false;
}
} // namespace

void GuiHost::clickOn(dom::Node* element)
{
    settle();
    const bool follows = followedInView(*state_, element);
    const QString shown = state_->mainPane.locationUrl();
    PaneBridge& pane = window_->mainPane();
    // Mouse-down, mouse-up and click.
    ActInView(pane, [&](std::function<void(bool)> done) { pane.clickOn(element, std::move(done)); }, 3, "the web view has no such element");
    settle();
    // This applies only to a followed link or submit button: the host waits for the address to
    // change and then settles again. If the address stays the same, there is just the one settle.
    if (follows && waitFor([&] { return state_->mainPane.locationUrl() != shown; }, kEventMs)) settle();
}

void GuiHost::resize(int widthTwips, int heightTwips)
{
    window_->resizeTwips(widthTwips, heightTwips);
    settle();
}

bool GuiHost::shot(const QString& file)
{
    settle();
    // The web views paint on their own schedule: give them a few frames first.
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 400) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return window_->grab().save(file, "PNG");
}

QVariant GuiHost::evaluate(QWebEngineView* view, const QString& code)
{
    // The optional tells a missing answer apart from an invalid result. On time-out, an empty
    // QVariant is returned.
    auto result = std::make_shared<std::optional<QVariant>>();
    view->page()->runJavaScript(code, QWebEngineScript::MainWorld, [result](const QVariant& v) { *result = v; });
    waitFor([&] { return result->has_value(); }, kEventMs);
    return result->value_or(QVariant());
}

std::vector<DriverHost::Picture> GuiHost::images()
{
    settle();
    QWebEngineView* view = window_->mainPane().view();
    // Pictures still on their way are waited for: "not loaded" must mean broken.
    const QString code = QStringLiteral(
        "(function(){var l=[],done=true;for(var i of document.images){if(!i.complete)done=false;"
        "l.push([i.src,i.complete&&i.naturalWidth>0]);}return JSON.stringify({done:done,list:l});})()");
    QJsonArray list;
    // Each poll reruns the script. After a time-out, list keeps the last answer, with unfinished
    // pictures marked as not loaded.
    waitFor([&] {
        const QJsonDocument doc = QJsonDocument::fromJson(evaluate(view, code).toString().toUtf8());
        list = doc[QStringLiteral("list")].toArray();
        return doc[QStringLiteral("done")].toBool();
    }, kEventMs);
    std::vector<Picture> out;
    for (const QJsonValue& v : list) out.push_back({v[0].toString(), v[1].toBool()});
    return out;
}

std::optional<std::array<int, 4>> GuiHost::extent()
{
    settle();
    QWidget* front = window_->frontPane();
    if (!front) return std::nullopt;
    auto* view = qobject_cast<QWebEngineView*>(front);
    // A pane that is not a web view reports its own size as its scroll size too.
    if (!view) return std::array<int, 4>{front->width(), front->height(), front->width(), front->height()};
    const QString code = QStringLiteral(
        "(function(){var e=document.scrollingElement||document.documentElement;"
        "return [innerWidth,innerHeight,e?e.scrollWidth:0,e?e.scrollHeight:0];})()");
    const QVariantList v = evaluate(view, code).toList();
    if (v.size() != 4) return std::nullopt;
    return std::array<int, 4>{v[0].toInt(), v[1].toInt(), v[2].toInt(), v[3].toInt()};
}

std::optional<DriverHost::ShownField> GuiHost::shownField(const QString& name, int k)
{
    settle();
    QWebEngineView* view = window_->mainPane().view();
    if (!view || k < 1) return std::nullopt;
    // The name is JSON-encoded inside an array and the brackets are cut off, which leaves a quoted
    // script string: a"b becomes ["a\"b"], then "a\"b".
    const QString code = QStringLiteral("(function(n,k){var e=document.getElementsByName(n)[k-1];"
                                        "return e?JSON.stringify([String(e.value===undefined||e.value===null?'':e.value),!!e.checked]):'';})(%1,%2)")
                             .arg(QString::fromUtf8(QJsonDocument(QJsonArray{name}).toJson(QJsonDocument::Compact)).mid(1).chopped(1))
                             .arg(k);
    // With no such element the script returns an empty string, which parses to no array, so the
    // size check gives none.
    const QJsonArray v = QJsonDocument::fromJson(evaluate(view, code).toString().toUtf8()).array();
    if (v.size() != 2) return std::nullopt;
    return ShownField{v[0].toString(), v[1].toBool()};
}
