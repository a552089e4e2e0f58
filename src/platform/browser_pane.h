#pragma once
// Model of an embedded browser pane: the address, the mirror of the shown document,
// navigation (guarded, completing later) and the document-complete event.
#include "dom/node.h"

#include <QString>
#include <functional>
#include <memory>

class BrowserPane;

// Loads pages for the panes: headless from the disk, in the app through the web view.
class PageLoader {
public:
    virtual ~PageLoader() = default;
    // Starts loading url into pane; the loader later calls pane.completeLoad().
    virtual void load(BrowserPane& pane, const QString& url) = 0;
};

class BrowserPane {
public:
    explicit BrowserPane(QString name);
    const QString& name() const { return name_; }

    // Starts a navigation. The guard may cancel it; otherwise the loader takes it and
    // the document is replaced when the load completes.
    void navigate(const QString& url);
    // The address of the shown document.
    const QString& locationUrl() const { return address_; }
    // The shown document (never null; an empty page before the first load).
    dom::Document* document() const { return doc_.get(); }
    std::shared_ptr<dom::Document> documentPtr() const { return doc_; }

    // Called by the loader: html is the loaded page (with id stamps when it came from the view).
    void completeLoad(const QString& url, const QString& html);

    void setLoader(PageLoader* loader) { loader_ = loader; }
    // Returns false to drop a load that arrives when it is no longer wanted.
    std::function<bool(const QString& url)> acceptLoad;
    // Returns true to cancel the navigation (BeforeNavigate2).
    std::function<bool(const QString& url)> beforeNavigate;
    // After a new document replaced the old one.
    std::function<void()> onDocumentComplete;
    // The view hooks each new document's write operations.
    std::function<void(dom::Document&)> onNewDocument;

private:
    QString name_;
    QString address_;
    std::shared_ptr<dom::Document> doc_;
    PageLoader* loader_ = nullptr;
};
