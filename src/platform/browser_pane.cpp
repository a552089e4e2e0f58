#include "platform/browser_pane.h"

BrowserPane::BrowserPane(QString name)
    : name_(std::move(name)), doc_(dom::Document::parse(QString()))
{
}

void BrowserPane::navigate(const QString& url)
{
    if (beforeNavigate && beforeNavigate(url)) return;
    if (loader_) loader_->load(*this, url);
}

void BrowserPane::completeLoad(const QString& url, const QString& html)
{
    if (acceptLoad && !acceptLoad(url)) return;
    address_ = url;
    doc_ = dom::Document::parse(html);
    if (onNewDocument) onNewDocument(*doc_);
    if (onDocumentComplete) onDocumentComplete();
}
