#include "app/web/pane_bridge.h"

#include "shell/main_window_state.h"
#include "platform/headless_loader.h"
#include "app/web/after_next_frame.h"
#include "app/web/bridge_endpoint.h"
#include "app/web/empty_page.h"
#include "app/web/first_paint_probe.h"
#include "app/web/guarded_page.h"
#include "app/web/handler_queue.h"
#include "app/web/in_place_page.h"
#include "app/web/pane_cover.h"
#include "base/safe_file.h"

#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <utility>
#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QJsonDocument>
#include <QTimer>
#include <QWebChannel>
#include <QWebEngineLoadingInfo>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineView>

static void initBridgeResources() { Q_INIT_RESOURCE(web); }

namespace {
constexpr quint32 kWorld = QWebEngineScript::ApplicationWorld;
// A page that draws no frame (its process busy or gone) does not keep the mirror waiting long.
constexpr int kFirstFrameWaitMs = 50;

QString readResource(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QString bridgeScript(bool cancelClicks)
{
    initBridgeResources();
    QString js = readResource(QStringLiteral(":/tavorin/bridge.js"));
    js.replace(QStringLiteral("CANCEL_CLICKS;"), cancelClicks ? QStringLiteral("true;") : QStringLiteral("false;"));
    return readResource(QStringLiteral(":/qtwebchannel/qwebchannel.js")) + QLatin1Char('\n') + js;
}

// Arguments for a script call, as JSON (safe for any text).
QString args(const QJsonArray& a)
{
    return QString::fromUtf8(QJsonDocument(a).toJson(QJsonDocument::Compact));
}

bool isWebAddress(const QString& s)
{
    return s.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) || s.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
}

bool sameUrl(const QUrl& a, const QUrl& b)
{
    const auto how = QUrl::StripTrailingSlash | QUrl::NormalizePathSegments;
    return a.adjusted(how) == b.adjusted(how);
}
} // namespace

PaneBridge::PaneBridge(MainWindowState& state, BrowserPane& pane, QWebEngineView* view, HandlerQueue& handlers, bool isMain,
                       const QString& firstAddress)
    : QObject(view), state_(state), pane_(pane), view_(view), handlers_(handlers), isMain_(isMain),
      alive_(std::make_shared<bool>(true))
{
    page_ = new GuardedPage(view_);
    if (!isMain_) afterFrame_ = new AfterNextFrame(page_);
    view_->setPage(page_);
    cover_ = new PaneCover(view_);
    QWebEngineSettings* s = page_->settings();
    s->setDefaultTextEncoding(QStringLiteral("GBK"));
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    s->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    s->setFontFamily(QWebEngineSettings::StandardFont, QStringLiteral("Noto Sans CJK SC"));
    s->setFontFamily(QWebEngineSettings::SansSerifFont, QStringLiteral("Noto Sans CJK SC"));
    s->setFontFamily(QWebEngineSettings::SerifFont, QStringLiteral("Noto Serif CJK SC"));

    endpoint_ = new BridgeEndpoint(this);
    endpoint_->onReport = [this](const QString& kind, int gen, int id, const QString& value, bool checked) {
        report(kind, gen, id, value, checked);
    };
    channel_ = new QWebChannel(this);
    channel_->registerObject(QStringLiteral("tvBridge"), endpoint_);
    page_->setWebChannel(channel_, kWorld);

    QWebEngineScript script;
    script.setName(QStringLiteral("tavorin-bridge"));
    bridgeSource_ = bridgeScript(isMain_);
    script.setSourceCode(bridgeSource_);
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(kWorld);
    script.setRunsOnSubFrames(false);
    // The second pane shows the games, pages with scripts of their own that draw their
    // first frame themselves: there the bridge joins a document with the first call into
    // it (runBridge), after the page has loaded, instead of holding up its parsing.
    if (isMain_) page_->scripts().insert(script);

    page_->guard = [this](const QUrl& url, QWebEnginePage::NavigationType type, bool isMainFrame) {
        return acceptNavigation(url, static_cast<int>(type), isMainFrame);
    };
    connect(page_, &QWebEnginePage::loadingChanged, this, &PaneBridge::onLoadingChanged);
    // A crashed page comes back as the mirror holds it.
    connect(page_, &QWebEnginePage::renderProcessTerminated, this, [this] {
        QTimer::singleShot(0, this, [this] { restoreFromMirror(false); });
    });

    // The start-up benchmark asks to hear when the first page shows.
    if (isMain_ && qEnvironmentVariableIsSet("TAVORIN_REPORT_FIRST_PAINT")) ReportFirstPaint(view_);

    pane_.onNewDocument = [this](dom::Document& doc) {
        hookDocument(doc);
        if (inPlaceHtml_) {
            *inPlaceHtml_ = doc.serialize(dom::SerializeOptions{.stampIds = true});
            return;
        }
        // A document the program put in place itself: the view shows it as the mirror holds it.
        if (!completing_) {
            dropOlderLoad();
            scheduleRestore();
        }
    };
    hookDocument(*pane_.document());
    if (!firstAddress.isEmpty()) {
        ahead_ = firstAddress;
        startLoad(Mode::Ahead, firstAddress, urlFor(firstAddress));
    } else {
        // The view starts out showing the pane's current (empty) document, unless the handler
        // that made the pane gives it a page first: each written document costs a page process.
        scheduleRestore();
    }
}

PaneBridge::~PaneBridge()
{
    *alive_ = false;
    pane_.onNewDocument = nullptr;
    if (dom::Document* d = pane_.document()) d->observer = nullptr;
}

bool PaneBridge::awaitingFirstFrame() const
{
    return frameAwaited_ && pending_;
}

void PaneBridge::releaseWrites()
{
    if (!ops_.empty()) flush();
}

bool PaneBridge::idle() const
{
    return !pending_ && ops_.empty() && inflight_.empty() && !rest_ && !restoreScheduled_ && !cover_->covering();
}

QUrl PaneBridge::urlFor(const QString& address) const
{
    if (isWebAddress(address) || address.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)
        || address.startsWith(QLatin1String("about:"), Qt::CaseInsensitive))
        return QUrl(address);
    return QUrl::fromLocalFile(state_.folder.resolve(address));
}

QUrl PaneBridge::baseUrl() const
{
    // Relative pictures of a written page resolve against the page's own place.
    const QString address = pane_.locationUrl();
    if (isWebAddress(address)) return QUrl(address);
    if (!address.isEmpty() && !address.startsWith(QLatin1String("about:"))) return urlFor(address);
    QString root = state_.folder.root();
    if (!root.endsWith(QLatin1Char('/'))) root += QLatin1Char('/');
    return QUrl::fromLocalFile(root);
}

void PaneBridge::load(const QString& url)
{
    const QString ahead = std::exchange(ahead_, QString());
    if (!ahead.isEmpty() && ahead == url && viewSerial_ == -1) {
        if (pending_ && pending_->mode == Mode::Ahead) {
            // Still loading: it ends as the program's own load.
            pending_->mode = Mode::Program;
            return;
        }
        if (!pending_ && aheadLoaded_) {
            pending_ = Load{Mode::Program, url, urlFor(url), ++nextToken_};
            pending_->action = handlers_.actions();
            mirrorLoaded(*pending_);
            return;
        }
    }
    aheadLoaded_ = false;
    if (writeInPlace(url)) return;
    startLoad(Mode::Program, url, urlFor(url));
}

bool PaneBridge::writeInPlace(const QString& address)
{
    // Only over a document the view has settled on (or is about to be given anew); a view
    // that has none yet loads the page itself.
    if (pending_ || !ahead_.isEmpty() || (viewSerial_ != mirrorSerial_ && !restoreScheduled_) || !viewUrl_.isValid() || viewScripted_)
        return false;
    const QUrl url = urlFor(address);
    if (url.isLocalFile()) return readInPlace(address, url);
    // A page of the web site whose page the view shows, or over a page of the program's
    // files: a document of another site would cost the view a new page process. (Not the
    // other way: a web document may not show the program's files.)
    if (isWebAddress(address) && (SameOrigin(url, viewUrl_) || viewUrl_.isLocalFile())) {
        fetchInPlace(address, url);
        return true;
    }
    return false;
}

bool PaneBridge::readInPlace(const QString& address, const QUrl& url)
{
    // What cannot be read is left to the view's own load, which shows it as it always has.
    const std::optional<QByteArray> bytes = safefile::read(url.toLocalFile(), LoadLimits{}.maxBytes);
    if (!bytes) return false;
    QString html = DecodePage(*bytes);
    // The main pane takes every click itself; the others follow links.
    if (!CanWriteInPlace(html, !isMain_)) return false;
    restoreScheduled_ = false;
    pending_ = Load{Mode::InPlace, address, url, ++nextToken_};
    pending_->action = handlers_.actions();
    // The page replaces the document after the handler that asked for it, as a load would.
    QTimer::singleShot(0, this, [this, load = *pending_, html = std::move(html)] {
        handlers_.post([this, load, html] { completeInPlace(load, html); });
    });
    return true;
}

void PaneBridge::fetchInPlace(const QString& address, const QUrl& url)
{
    // Fetched as the view would fetch it; written in place if it can be, else the view
    // loads it after all.
    restoreScheduled_ = false;
    pending_ = Load{Mode::InPlace, address, url, ++nextToken_};
    pending_->action = handlers_.actions();
    if (!network_) network_ = new QNetworkAccessManager(this);
    QNetworkRequest request(url);
    request.setTransferTimeout(5000);
    QNetworkReply* reply = network_->get(request);
    // A page too big to write is left to the view, without holding all of it here first.
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        if (received > LoadLimits{}.maxBytes) reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, load = *pending_] {
        reply->deleteLater();
        if (!pending_ || pending_->token != load.token) return; // a later load took over
        // Every pane follows a web page's links.
        const std::optional<QString> html = WebPageToWrite(*reply, load.expected, LoadLimits{}.maxBytes, true);
        if (!html) {
            pending_.reset();
            startLoad(Mode::Program, load.address, load.expected);
            return;
        }
        handlers_.post([this, load, html] { completeInPlace(load, *html); });
    });
}

void PaneBridge::completeInPlace(const Load& load, const QString& html)
{
    if (!pending_ || pending_->token != load.token) return; // a later load took over
    pending_.reset();
    const auto before = pane_.documentPtr();
    inPlaceHtml_.emplace();
    completing_ = true;
    pane_.completeLoad(load.address, html);
    completing_ = false;
    const QString page = std::exchange(inPlaceHtml_, std::nullopt).value_or(QString());
    if (pane_.documentPtr() == before) return; // the program refused it: the view keeps its page
    replaceInView(page, load.expected);
    // The program's own writes into the new page follow it.
    flush();
}

void PaneBridge::replaceInView(const QString& html, const QUrl& base)
{
    const int gen = ++nextGen_;
    viewGen_ = gen;
    viewSerial_ = mirrorSerial_;
    const QJsonArray call{gen, html, base.toString(QUrl::FullyEncoded)};
    runBridge(QStringLiteral("__tv.replace.apply(null, %1)").arg(args(call)), [this, gen](const QVariant& r) {
        cover_->loaded();
        if (r.toBool()) {
            viewScripted_ = false;
            takeKeyboard(r);
            scheduleCheck();
            emit wroteInPlace();
        }
        // A view that could not take it in place shows the mirror's document instead, unless
        // a load asked meanwhile is about to replace it anyway.
        else if (viewGen_ == gen && !pending_) showMirrorAnew();
    });
}

void PaneBridge::startLoad(Mode mode, const QString& address, const QUrl& url, const QString& html)
{
    // Whatever the view was about to be given, this load replaces it.
    restoreScheduled_ = false;
    pending_ = Load{mode, address, url, ++nextToken_};
    pending_->action = handlers_.actions();
    expectingOwnNavigation_ = true;
    const bool awaited = std::exchange(frameAwaited_, !isMain_ && mode == Mode::Program);
    if (awaited && !frameAwaited_) emit firstFrameDrawn(); // that page is not coming
    // The page in view stays on screen until the new document can draw.
    if (mode != Mode::Ahead && viewUrl_.isValid()) cover_->cover();
    if (mode == Mode::Program || mode == Mode::Ahead || mode == Mode::Carrier) {
        viewScripted_ = false; // known once the page has come
        page_->load(url);
    } else {
        viewScripted_ = HasScript(html);
        page_->setHtml(html, url);
    }
}

bool PaneBridge::acceptNavigation(const QUrl& url, int type, bool isMainFrame)
{
    if (isMainFrame && expectingOwnNavigation_) {
        // The program's own loads were guarded before they were started.
        expectingOwnNavigation_ = false;
        return true;
    }
    if (type == QWebEnginePage::NavigationTypeRedirect) {
        if (isMainFrame && pending_) pending_->expected = url;
        return true;
    }
    // The first page shown ahead of the program stays as it is until the program takes it.
    if (!ahead_.isEmpty()) return false;
    if (isMain_) {
        if (state_.onBeforeNavigate(url.isLocalFile() ? url.toLocalFile() : url.toString())) return false;
    }
    if (isMainFrame) {
        pending_ = Load{Mode::PageStarted, url.isLocalFile() ? url.toLocalFile() : url.toString(), url, ++nextToken_};
        pending_->action = handlers_.actions();
    }
    return true;
}

void PaneBridge::onLoadingChanged(const QWebEngineLoadingInfo& info)
{
    if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus) {
        bridgeInView_ = false; // a new document is on its way
        return;
    }
    if (!pending_ && dropped_.isValid() && sameUrl(info.url(), dropped_)) {
        // A load a newer action dropped ended after all: the view shows the mirror's page.
        dropped_ = QUrl();
        expectingOwnNavigation_ = false;
        if (info.status() == QWebEngineLoadingInfo::LoadSucceededStatus) {
            viewUrl_ = info.url();
            viewScripted_ = true; // not known: nothing is written over it
            restoreFromMirror();
        } else {
            scheduleCheck(); // stopped: the view may hold no document of the mirror's
        }
        return;
    }
    if (!pending_) {
        // A navigation nobody announced (history, a page script): mirror what arrived.
        if (info.status() != QWebEngineLoadingInfo::LoadSucceededStatus) return;
        const QUrl u = info.url();
        pending_ = Load{Mode::PageStarted, u.isLocalFile() ? u.toLocalFile() : u.toString(), u, ++nextToken_};
        pending_->action = handlers_.actions();
    }
    const bool written = pending_->mode == Mode::Restore || pending_->mode == Mode::Unreachable;
    // A superseded load finishing late says nothing about the current one.
    if (!written && !sameUrl(info.url(), pending_->expected)) return;
    if (written && info.url().scheme() != QLatin1String("data") && !sameUrl(info.url(), pending_->expected)) return;
    expectingOwnNavigation_ = false;
    if (info.status() == QWebEngineLoadingInfo::LoadSucceededStatus) viewUrl_ = pending_->expected;
    // Over the empty page, the page the mirror holds is still to be written.
    if (pending_->mode != Mode::Carrier) cover_->loaded();
    if (pending_->mode == Mode::Carrier) {
        // Over the empty page, in place; a carrier that did not load leaves the written way.
        pending_.reset();
        restoreFromMirror(info.status() == QWebEngineLoadingInfo::LoadSucceededStatus);
        return;
    }
    if (pending_->mode == Mode::Ahead) {
        // Kept for the program's own load; a page that failed is loaded again then.
        aheadLoaded_ = info.status() == QWebEngineLoadingInfo::LoadSucceededStatus;
        if (!aheadLoaded_) ahead_.clear();
        pending_.reset();
        return;
    }
    switch (info.status()) {
    case QWebEngineLoadingInfo::LoadSucceededStatus:
        mirrorLoaded(*pending_);
        break;
    case QWebEngineLoadingInfo::LoadFailedStatus:
        if (!written) {
            // The pane shows the program's own page for an address it cannot reach.
            const QString address = pending_->address;
            startLoad(Mode::Unreachable, address, baseUrl(), UnreachablePage(address));
        } else {
            pending_.reset();
        }
        break;
    default:
        pending_.reset();
        break;
    }
}

void PaneBridge::mirrorLoaded(const Load& load)
{
    const int gen = ++nextGen_;
    const int token = load.token;
    if (load.mode == Mode::Restore) {
        const int serial = mirrorSerial_;
        runBridge(QStringLiteral("__tv.restore(%1)").arg(gen), [this, gen, token, serial](const QVariant& result) {
            if (!pending_ || pending_->token != token) return;
            pending_.reset();
            viewGen_ = gen;
            viewSerial_ = serial;
            if (!result.toBool()) {
                repair();
                return;
            }
            takeKeyboard(result);
            scheduleCheck();
            flush();
        });
        return;
    }
    // The second pane's pages (the games) draw their first frame themselves: the bridge
    // joins such a document once that frame is painted, not before it.
    if (!isMain_ && !bridgeInView_ && view_->isVisible()) {
        afterFrame_->wait(kFirstFrameWaitMs, [this, gen, load] {
            firstFrameSeen();
            if (pending_ && pending_->token == load.token) stampLoaded(gen, load);
        });
        return;
    }
    firstFrameSeen();
    stampLoaded(gen, load);
}

void PaneBridge::firstFrameSeen()
{
    if (std::exchange(frameAwaited_, false)) emit firstFrameDrawn();
}

void PaneBridge::stampLoaded(int gen, const Load& load)
{
    const int token = load.token;
    runBridge(QStringLiteral("__tv.stamp(%1)").arg(gen), [this, gen, token, load](const QVariant& result) {
        if (!pending_ || pending_->token != token) return;
        viewGen_ = gen;
        viewSerial_ = -1;
        const QString html = result.toString();
        viewScripted_ = HasScript(html);
        handlers_.post([this, gen, load, html] {
            if (viewGen_ != gen) return; // the view moved on meanwhile
            const auto before = pane_.documentPtr();
            completing_ = true;
            pane_.completeLoad(load.address, html);
            completing_ = false;
            if (pane_.documentPtr() == before) {
                // The program refused the page: show its document again.
                restoreFromMirror();
                return;
            }
            if (viewGen_ == gen) viewSerial_ = mirrorSerial_;
            if (pending_ && pending_->token == load.token) pending_.reset();
            scheduleCheck();
            flush();
        });
    });
}

void PaneBridge::dropOlderLoad()
{
    if (!pending_ || pending_->action >= handlers_.actions()) return;
    switch (pending_->mode) {
    case Mode::Program:
    case Mode::PageStarted:
    case Mode::Unreachable:
        // The view may have its document already; it is rewritten from the mirror when it shows.
        dropped_ = pending_->expected;
        page_->triggerAction(QWebEnginePage::Stop);
        break;
    case Mode::InPlace:
        break; // its completion finds itself superseded
    default:
        return; // the bridge's own loads show the mirror, whatever it holds by then
    }
    pending_.reset();
    expectingOwnNavigation_ = false;
    scheduleCheck();
}

void PaneBridge::takeKeyboard(const QVariant& written)
{
    // A new exercise page, however it reached the view: the keyboard goes to its first answer field.
    if (isMain_ && written.toString() == QLatin1String("page") && view_->isVisible()) {
        view_->setFocus(Qt::OtherFocusReason);
        emit keyboardTaken();
    }
}

void PaneBridge::scheduleCheck()
{
    if (std::exchange(checkScheduled_, true)) return;
    QTimer::singleShot(0, this, [this] {
        checkScheduled_ = false;
        checkView();
    });
}

void PaneBridge::checkView()
{
    // Once all is written: the view's document must be the one the mirror's writes went to,
    // its body the mirror's body. Anything else (a write the view refused unnoticed) is
    // shown anew from the mirror.
    if (!idle()) return;
    if (viewSerial_ != mirrorSerial_) {
        // All has settled and nothing brings the mirror's document into the view (a load given
        // up before it showed anything): the view is given it. Not while the first page waits.
        if (ahead_.isEmpty()) repair();
        return;
    }
    const dom::Node* body = pane_.document()->body();
    const int gen = viewGen_, serial = mirrorSerial_, bodyId = body ? body->id() : 0;
    runBridge(QStringLiteral("[__tv.gen, document.body && document.body.__tvid || 0]"), [this, gen, serial, bodyId](const QVariant& r) {
        if (viewGen_ != gen || mirrorSerial_ != serial || viewSerial_ != serial || !idle()) return;
        const QVariantList v = r.toList();
        // A view whose document has no body of its own (a frameset) says nothing.
        if (v.size() == 2 && (v[1].toInt() == 0 || (v[0].toInt() == gen && v[1].toInt() == bodyId))) return;
        repair();
    });
}

void PaneBridge::repair()
{
    // A load on its way replaces the view's document anyway; a view that keeps refusing
    // the mirror's document is not rewritten for ever.
    if (pending_ || ++repairs_ > 3) return;
    restoreFromMirror();
}

void PaneBridge::scheduleRestore()
{
    if (handlers_.idle()) {
        restoreFromMirror();
        return;
    }
    if (std::exchange(restoreScheduled_, true)) return;
    handlers_.post([this] {
        if (std::exchange(restoreScheduled_, false)) restoreFromMirror();
    });
}

void PaneBridge::restoreFromMirror(bool inPlace)
{
    // Over the document in view when it can take the page as a load would show it: writing
    // a document anew (a data address) costs more, and in a new view it costs the next file
    // page a new page process.
    const bool settled = !pending_ && (ahead_.isEmpty() || aheadLoaded_) && viewUrl_.isValid();
    // A new view with nothing on its way: its first document can be a page of the program's
    // files too, so that the next page read from a file keeps its process.
    const bool fresh = !pending_ && ahead_.isEmpty() && !viewUrl_.isValid();
    restoreScheduled_ = false;
    ahead_.clear();
    aheadLoaded_ = false;
    rest_.reset(); // the restored page holds all of it
    dom::Document* doc = pane_.document();
    ops_.clear(); // the written page already holds them
    viewSerial_ = -1;
    const QString html = doc->serialize(dom::SerializeOptions{.stampIds = true, .currentValues = true});
    // Every pane follows a web page's links, as when it was fetched.
    if (inPlace && (settled || fresh) && CanWriteInPlace(html, !isMain_ || isWebAddress(pane_.locationUrl()))) {
        if (settled && !viewScripted_) replaceInView(html, baseUrl());
        else showMirrorAnew();
        return;
    }
    startLoad(Mode::Restore, pane_.locationUrl(), baseUrl(), html);
}

void PaneBridge::showMirrorAnew()
{
    // Only from a document of the program's files (all in one page process) or from none
    // yet, and not from the empty page itself, which took nothing either.
    if ((viewUrl_.isValid() && !viewUrl_.isLocalFile()) || sameUrl(viewUrl_, EmptyFilePage()) || !loadEmptyPage())
        restoreFromMirror(false);
}

bool PaneBridge::loadEmptyPage()
{
    const QUrl empty = EmptyFilePage();
    if (!empty.isValid()) return false;
    viewSerial_ = -1; // nothing is written into the view until the page is over it
    startLoad(Mode::Carrier, pane_.locationUrl(), empty);
    return true;
}

void PaneBridge::hookDocument(dom::Document& doc)
{
    const int serial = ++nextSerial_;
    mirrorSerial_ = serial;
    repairs_ = 0;
    doc.observer = [this, serial](const dom::DomOp& op) { enqueue(serial, op); };
}

void PaneBridge::enqueue(int serial, const dom::DomOp& op)
{
    // The program wrote a new page over the body: a load an earlier action asked for is not
    // to replace it when it comes.
    if (op.kind == dom::DomOp::Kind::SetInnerHTML && !completing_ && pending_) {
        const dom::Node* body = pane_.document()->body();
        if (body && body->id() == op.target) dropOlderLoad();
    }
    ops_.push_back({serial, op});
    if (flushScheduled_) return;
    flushScheduled_ = true;
    // One batch per turn of the event loop.
    QTimer::singleShot(0, this, [this] {
        flushScheduled_ = false;
        flush();
    });
}

void PaneBridge::flush()
{
    // Writes to documents the pane no longer shows are gone with them.
    std::erase_if(ops_, [this](const QueuedOp& q) { return q.serial != mirrorSerial_; });
    if (rest_ && rest_->serial != mirrorSerial_) rest_.reset();
    if (!ops_.empty() && viewSerial_ == -1 && !ahead_.isEmpty()) {
        // The program writes before it shows any page: the view shows its document instead.
        restoreFromMirror();
        return;
    }
    if (!ops_.empty() && viewSerial_ != mirrorSerial_ && !pending_ && !restoreScheduled_) {
        // Nothing on its way brings the mirror's document into the view (the load that would
        // have was given up for these writes): the view is given it with them.
        restoreFromMirror();
        return;
    }
    if (ops_.empty() || viewSerial_ != mirrorSerial_ || rest_) return;
    if (holdWrites && holdWrites() && (!heldSince_.isValid() || heldSince_.elapsed() < kHoldWritesMs)) {
        // Released by the window, or at the latest once the hold's limit has passed.
        if (!heldSince_.isValid()) {
            heldSince_.start();
            QTimer::singleShot(kHoldWritesMs, this, [this] { flush(); });
        }
        return;
    }
    heldSince_.invalidate();
    // A long list's first screenful is all the view needs before it can paint; the rest
    // costs the view far more to take in than to show later.
    constexpr qsizetype kFirstPart = 20000;
    QJsonArray list;
    std::size_t taken = 0;
    while (taken < ops_.size() && !rest_) {
        const dom::DomOp& op = ops_[taken++].op;
        QJsonArray item{static_cast<int>(op.kind), op.target, op.name, op.text, op.flag};
        const auto cut = std::find_if(op.partEnds.begin(), op.partEnds.end(),
                                      [&](qsizetype end) { return end >= kFirstPart && end < op.text.size(); });
        if (cut != op.partEnds.end()) {
            item[3] = op.text.left(*cut);
            item.append(true); // the rest follows
            Rest rest{viewGen_, mirrorSerial_, op.target, op.text.mid(*cut), {}, ++nextRestToken_};
            for (auto it = cut + 1; it != op.partEnds.end(); ++it) rest.ends.push_back(*it - *cut);
            rest_ = std::move(rest);
        }
        list.append(item);
    }
    ops_.erase(ops_.begin(), ops_.begin() + static_cast<std::ptrdiff_t>(taken));
    runBridge(QStringLiteral("__tv.apply(%1, %2)").arg(viewGen_).arg(args(list)), [this, gen = viewGen_, serial = mirrorSerial_](const QVariant& r) {
        // The view did not hold the document the writes were for: it shows what the mirror holds.
        if (!r.toBool() || r.toString() == QLatin1String("stale")) {
            if (viewGen_ == gen && viewSerial_ == serial && mirrorSerial_ == serial) repair();
            return;
        }
        repairs_ = 0;
        cover_->loaded(); // a write into the document shown ends a load given up for it
        takeKeyboard(r);
        scheduleCheck();
    });
    if (rest_) {
        // The view reports its paint; should that report never come, the rest goes anyway.
        QTimer::singleShot(1000, this, [this, token = rest_->token] {
            if (rest_ && rest_->token == token) sendRest();
        });
    }
}

void PaneBridge::sendRest()
{
    if (!rest_) return;
    const Rest rest = std::move(*rest_);
    rest_.reset();
    if (rest.gen == viewGen_ && rest.serial == mirrorSerial_ && viewSerial_ == mirrorSerial_) {
        QJsonArray ends;
        for (const qsizetype end : rest.ends) ends.append(static_cast<qint64>(end));
        runBridge(QStringLiteral("__tv.more.apply(null, %1)").arg(args(QJsonArray{rest.gen, rest.target, rest.text, ends})));
    }
    flush();
}

void PaneBridge::runBridge(const QString& call, std::function<void(const QVariant&)> then)
{
    // The engine does not always run the bridge's script in a new document (one written with
    // a base address after a page of another site, seen in the real window): the first call
    // that finds none puts it in, and the call is made again.
    if (!isMain_ && !bridgeInView_) {
        // The second pane's documents start without it: it goes in with the first call.
        runScript(bridgeSource_ + QStringLiteral("\n;(%1)").arg(call), [this, then = std::move(then)](const QVariant& r) {
            bridgeInView_ = !r.isNull();
            if (then) then(r);
        });
        return;
    }
    runScript(QStringLiteral("window.__tv ? (%1) : null").arg(call), [this, call, then = std::move(then)](const QVariant& r) {
        if (!r.isNull()) {
            if (then) then(r);
            return;
        }
        runScript(bridgeSource_ + QStringLiteral("\n;(%1)").arg(call), then);
    });
}

void PaneBridge::runScript(const QString& code, std::function<void(const QVariant&)> then)
{
    const int call = ++nextCall_;
    inflight_.insert(call);
    std::weak_ptr<bool> alive = alive_;
    page_->runJavaScript(code, kWorld, [this, alive, call, then = std::move(then)](const QVariant& result) {
        if (alive.expired()) return;
        inflight_.erase(call);
        if (then) then(result);
    });
    // A call lost with its document must not keep the pane busy for ever.
    QTimer::singleShot(5000, this, [this, call] { inflight_.erase(call); });
}

void PaneBridge::report(const QString& kind, int gen, int id, const QString& value, bool checked)
{
    // The view has painted the first part of a long write: the rest may follow.
    if (kind == QLatin1String("painted")) {
        if (rest_ && gen == rest_->gen) sendRest();
        return;
    }
    auto handle = [this, kind, gen, id, value, checked] {
        ++eventsHandled_;
        // Events of a document the mirror does not hold, or of unknown elements, are dropped.
        if (gen != viewGen_ || viewSerial_ != mirrorSerial_) return;
        dom::Document* doc = pane_.document();
        dom::Node* node = doc ? doc->byId(id) : nullptr;
        if (!node) return;
        if (kind == QLatin1String("input") || kind == QLatin1String("change")) {
            const QString type = node->attribute(QStringLiteral("type")).toLower();
            if (type == QLatin1String("checkbox") || type == QLatin1String("radio")) node->setCheckedFromView(checked);
            else node->setValueFromView(value);
            doc->setActiveElement(id);
            return;
        }
        if (kind == QLatin1String("mousedown")) doc->setActiveElement(id);
        if (!isMain_) return;
        if (kind == QLatin1String("mousedown")) state_.pageMouseDown(node);
        else if (kind == QLatin1String("mouseup")) state_.pageMouseUp(node);
        else if (kind == QLatin1String("click")) state_.pageClick(node);
    };
    // A press on the page starts a person's action; the rest of the click belongs to it.
    if (kind == QLatin1String("mousedown")) handlers_.postAction(std::move(handle));
    else handlers_.post(std::move(handle));
}

void PaneBridge::typeInto(const dom::Node* field, const QString& text, std::function<void(bool)> done)
{
    if (!field || viewSerial_ != mirrorSerial_) {
        done(false);
        return;
    }
    runBridge(QStringLiteral("__tv.type.apply(null, %1)").arg(args(QJsonArray{viewGen_, field->id(), text})),
              [done](const QVariant& r) { done(r.toBool()); });
}

void PaneBridge::clickOn(const dom::Node* element, std::function<void(bool)> done)
{
    if (!element || viewSerial_ != mirrorSerial_) {
        done(false);
        return;
    }
    runBridge(QStringLiteral("__tv.click(%1, %2)").arg(viewGen_).arg(element->id()),
              [done](const QVariant& r) { done(r.toBool()); });
}
