#pragma once
// Keeps one browser pane's real web view equal to its mirror document: loads pages,
// hands each loaded document to the mirror with shared element ids, replays the
// program's writes in the view and brings the child's typing and clicks back.
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>
#include <set>
#include <vector>

#include "dom/node.h"

class BrowserPane;
class AfterNextFrame;
class BridgeEndpoint;
class PaneCover;
class MainWindowState;
class GuardedPage;
class HandlerQueue;
class QNetworkAccessManager;
class QWebChannel;
class QWebEngineLoadingInfo;
class QWebEngineView;

class PaneBridge : public QObject {
    Q_OBJECT
public:
    // isMain: the main pane, whose clicks reach the program's handlers, whose default
    // click actions are cancelled and whose page-started navigations are guarded.
    // firstAddress: the page the program is known to show first. The view starts loading
    // it at once, while the program gets ready (its log-in window, its tree); the
    // program's own load of that address then takes what the view already has.
    PaneBridge(MainWindowState& state, BrowserPane& pane, QWebEngineView* view, HandlerQueue& handlers, bool isMain,
               const QString& firstAddress = {});
    ~PaneBridge() override;

    BrowserPane& pane() { return pane_; }
    QWebEngineView* view() { return view_; }
    void load(const QString& url);

    // Nothing is loading, waiting to be mirrored or waiting to be replayed in the view, and
    // the view shows its own page (no picture of the one before stands over it).
    bool idle() const;
    // Page events fully handled so far.
    long long eventsHandled() const { return eventsHandled_; }

    // While it holds, the program's writes wait before they go into the view: the window
    // holds a covered pane's writes while the pane in front draws a new page's first frame,
    // which they would share the page process with. At most kHoldWritesMs.
    std::function<bool()> holdWrites;
    static constexpr int kHoldWritesMs = 250;
    // Writes held back go into the view now.
    void releaseWrites();
    // The page this pane is loading has yet to draw its first frame (the second pane's pages).
    bool awaitingFirstFrame() const;

    // Driver helpers: act on the element in the real view. They call done(true) once
    // the view accepted the action, done(false) when the element is not in the view.
    void typeInto(const dom::Node* field, const QString& text, std::function<void(bool)> done);
    void clickOn(const dom::Node* element, std::function<void(bool)> done);

signals:
    // The view's document was replaced by a page written into it, without a new entry in
    // its history.
    void wroteInPlace();
    // The page loaded has drawn its first frame, or is not waited for any longer.
    void firstFrameDrawn();
    // A new exercise page took the keyboard: its first answer field has it.
    void keyboardTaken();

private:
    // Carrier: an empty page loaded so that the mirror's document can be written over it.
    enum class Mode { Program, PageStarted, Unreachable, Restore, Ahead, InPlace, Carrier };
    struct Load {
        Mode mode;
        QString address;  // the address the mirror records
        QUrl expected;    // what the view is loading
        int token;
        long long action = 0; // the person's action that asked for it (HandlerQueue::actions)
    };

    void startLoad(Mode mode, const QString& address, const QUrl& url, const QString& html = QString());
    bool writeInPlace(const QString& address);
    bool readInPlace(const QString& address, const QUrl& url);
    void fetchInPlace(const QString& address, const QUrl& url);
    void completeInPlace(const Load& load, const QString& html);
    // Puts the stamped page over the view's document (__tv.replace), base its address.
    void replaceInView(const QString& html, const QUrl& base);
    bool acceptNavigation(const QUrl& url, int type, bool isMainFrame);
    void onLoadingChanged(const QWebEngineLoadingInfo& info);
    void mirrorLoaded(const Load& load);
    // Numbers the loaded document's elements and hands it to the mirror.
    void stampLoaded(int gen, const Load& load);
    // The loaded page's first frame is drawn (or no longer waited for): held writes may go.
    void firstFrameSeen();
    void restoreFromMirror(bool inPlace = true);
    // The mirror's document cannot go over the view's (refused, or a document with scripts):
    // it is shown anew, over an empty page of the same process where it can.
    void showMirrorAnew();
    // Loads the empty page for the mirror's document to go over (false: there is none).
    bool loadEmptyPage();
    void scheduleRestore();
    // A load asked for by an earlier action than the one writing now is given up.
    void dropOlderLoad();
    // The view does not hold the mirror's document: it is shown anew.
    void repair();
    // After each write or load has settled, the view's document generation and body are
    // compared with the mirror's (checkView, on the next turn).
    void scheduleCheck();
    void checkView();
    // The view answered 'page': an answer field of the new page took the keyboard.
    void takeKeyboard(const QVariant& written);
    // Calls the page's bridge, putting its script in first where the document has none.
    void runBridge(const QString& call, std::function<void(const QVariant&)> then = {});
    void hookDocument(dom::Document& doc);
    void enqueue(int serial, const dom::DomOp& op);
    void flush();
    void sendRest();
    void runScript(const QString& code, std::function<void(const QVariant&)> then = {});
    void report(const QString& kind, int gen, int id, const QString& value, bool checked);
    QUrl urlFor(const QString& address) const;
    QUrl baseUrl() const;

    MainWindowState& state_;
    BrowserPane& pane_;
    QWebEngineView* view_;
    GuardedPage* page_;
    HandlerQueue& handlers_;
    bool isMain_;
    BridgeEndpoint* endpoint_;
    QWebChannel* channel_;

    std::optional<Load> pending_;
    QString ahead_;          // the first page, loading or loaded ahead of the program
    bool aheadLoaded_ = false;
    int nextToken_ = 0;
    bool expectingOwnNavigation_ = false;
    bool completing_ = false; // the mirror takes a document the view loaded
    // The mirror takes a page read from a file: its markup as read, before the program
    // writes into it, goes to the view.
    std::optional<QString> inPlaceHtml_;
    // The view is to show the mirror's new document once the handler that made it is done;
    // a page written in place before then makes that load needless.
    bool restoreScheduled_ = false;
    QUrl viewUrl_; // the address of the document the view shows
    // That document runs scripts of its own: no page is written over it (their timers would
    // live on), so a page goes to the view by a load.
    bool viewScripted_ = false;
    QNetworkAccessManager* network_ = nullptr;
    AfterNextFrame* afterFrame_ = nullptr; // the second pane's: see mirrorLoaded
    PaneCover* cover_ = nullptr;           // the old page, on screen while a load is on its way
    QString bridgeSource_;
    // The document in view holds the bridge's script, as far as known (the second pane's
    // documents get it with the first call into them).
    bool bridgeInView_ = false;
    QUrl dropped_;    // a load a newer action gave up, which the view may still finish
    int repairs_ = 0; // rewrites from the mirror in a row
    bool checkScheduled_ = false;

    int nextGen_ = 0;
    int viewGen_ = 0;      // script generation of the document the view shows
    int viewSerial_ = -1;  // which mirror document the view shows (-1: none yet)
    int mirrorSerial_ = 0; // the mirror's current document
    int nextSerial_ = 0;

    struct QueuedOp {
        int serial;
        dom::DomOp op;
    };
    std::vector<QueuedOp> ops_;
    bool flushScheduled_ = false;
    QElapsedTimer heldSince_; // writes held back since then (invalid: none held)
    bool frameAwaited_ = false;
    // The rest of a long write whose first screenful went ahead: it follows once the view
    // has painted that part (or after a short wait), before any later write.
    struct Rest {
        int gen;
        int serial;
        int target;
        QString text;
        std::vector<qsizetype> ends;
        int token;
    };
    std::optional<Rest> rest_;
    int nextRestToken_ = 0;
    std::set<int> inflight_;
    int nextCall_ = 0;
    long long eventsHandled_ = 0;
    std::shared_ptr<bool> alive_;
};
