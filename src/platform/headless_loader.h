#pragma once
// Loads pages without a web view: local files from the disk, web pages over HTTP.
// Loads complete when processPending() runs, after the handler that started them.
#include "platform/browser_pane.h"

#include <QString>
#include <deque>

class ProgramFolder;

// What one page may take before the loader gives up on it and shows the error page.
struct LoadLimits {
    int timeoutMs = 15000;           // the whole load, however slowly the bytes come
    qint64 maxBytes = 4 * 1024 * 1024;
};

class HeadlessLoader : public PageLoader {
public:
    explicit HeadlessLoader(const ProgramFolder& folder, LoadLimits limits = {}) : folder_(folder), limits_(limits) {}
    void load(BrowserPane& pane, const QString& url) override;
    // Completes every load started so far (and those their completion starts).
    void processPending();
    bool hasPending() const { return !pending_.empty(); }

    // The text of a page at url, as the loader would show it.
    QString fetch(const QString& url) const;

private:
    struct Pending {
        BrowserPane* pane;
        QString url;
    };
    QString fetchWeb(const QString& url) const;
    QString fetchFile(const QString& url, const QString& path) const;

    const ProgramFolder& folder_;
    LoadLimits limits_;
    std::deque<Pending> pending_;
};

// Decodes a page file: GBK unless the page declares UTF-8.
QString DecodePage(const QByteArray& bytes);
// The page a pane shows for an address it could not load.
QString UnreachablePage(const QString& url);
