#include "app/web/local_file_guard.h"

#include "platform/headless_loader.h"

#include <QFile>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestInterceptor>

#include <sys/stat.h>

namespace {
// Pictures, sounds and style sheets beside the program are far smaller than this.
constexpr qint64 kPartCap = 32 * 1024 * 1024;

class LocalFileGuard : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void interceptRequest(QWebEngineUrlRequestInfo& info) override
    {
        const QUrl url = info.requestUrl();
        if (!url.isLocalFile()) return;
        const bool page = info.resourceType() == QWebEngineUrlRequestInfo::ResourceTypeMainFrame
            || info.resourceType() == QWebEngineUrlRequestInfo::ResourceTypeSubFrame;
        if (!ViewMayLoadFile(url.toLocalFile(), page ? LoadLimits{}.maxBytes : kPartCap)) info.block(true);
    }
};
} // namespace

bool ViewMayLoadFile(const QString& path, qint64 cap)
{
    struct stat st{};
    // Links are followed, as the view follows them.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return true;
    return S_ISREG(st.st_mode) && st.st_size <= cap;
}

void GuardLocalFiles(QWebEngineProfile* profile)
{
    // One guard for the profile, whichever window installs it first.
    if (profile->property("tavorinGuarded").toBool()) return;
    profile->setProperty("tavorinGuarded", true);
    profile->setUrlRequestInterceptor(new LocalFileGuard(profile));
}
