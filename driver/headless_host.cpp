#include "headless_host.h"

#include "shell/main_window_state.h"
#include "platform/headless_loader.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrl>

// Toolbar and status bar heights of the real window, so layouts agree headless.
constexpr float kToolbarTwips = 885;
constexpr float kStatusTwips = 345;

HeadlessHost::HeadlessHost(const QString& programDir, UiPort& ui)
{
    auto settings = std::make_unique<SettingsStore>(QDir(programDir).filePath(QStringLiteral("settings.ini")));
    state_ = std::make_unique<MainWindowState>(programDir, ui, std::move(settings));
    loader_ = std::make_unique<HeadlessLoader>(state_->folder);
    state_->mainPane.setLoader(loader_.get());
    state_->sidePane.setLoader(loader_.get());
}

HeadlessHost::~HeadlessHost() = default;

void HeadlessHost::start()
{
    state_->load();
    state_->resize(11085, 7770, kToolbarTwips, kStatusTwips);
    settle();
}

void HeadlessHost::settle()
{
    loader_->processPending();
}

void HeadlessHost::typeInto(dom::Node* field, const QString& text)
{
    field->setValueFromView(text);
    if (dom::Document* d = field->document()) d->setActiveElement(field->id());
}

void HeadlessHost::clickOn(dom::Node* element)
{
    if (dom::Document* d = element->document()) d->setActiveElement(element->id());
    state_->pageMouseDown(element);
    settle();
    state_->pageMouseUp(element);
    settle();
    state_->pageClick(element);
}

void HeadlessHost::resize(int widthTwips, int heightTwips)
{
    state_->resize(static_cast<float>(widthTwips), static_cast<float>(heightTwips), kToolbarTwips, kStatusTwips);
}
// "print images" headless: the main pane's pictures resolved as the view would resolve
// them, each checked on the disk or on its site.
namespace {
void collectImages(const dom::Node* n, std::vector<const dom::Node*>& out)
{
    if (n->isElement() && n->localName() == QLatin1String("img")) out.push_back(n);
    for (const auto& c : n->children()) collectImages(c.get(), out);
}

QUrl documentBase(const MainWindowState& f)
{
    const QString address = f.mainPane.locationUrl();
    if (address.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) || address.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)
        || address.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
        return QUrl(address);
    if (address.isEmpty() || address.startsWith(QLatin1String("about:"), Qt::CaseInsensitive))
        return QUrl::fromLocalFile(f.folder.root() + QLatin1Char('/'));
    return QUrl::fromLocalFile(f.folder.resolve(address));
}

bool pageExists(const QUrl& url)
{
    QNetworkAccessManager nam;
    QNetworkRequest request(url);
    request.setTransferTimeout(5000);
    QNetworkReply* reply = nam.head(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished()) loop.exec();
    const bool ok = reply->error() == QNetworkReply::NoError;
    delete reply;
    return ok;
}
} // namespace

std::vector<DriverHost::Picture> HeadlessHost::images()
{
    std::vector<const dom::Node*> nodes;
    if (const dom::Node* root = state_->mainPane.document()->documentElement()) collectImages(root, nodes);
    const QUrl base = documentBase(*state_);
    std::vector<Picture> out;
    for (const dom::Node* img : nodes) {
        QString src = img->attribute(QStringLiteral("src")).trimmed();
        // Browsers read a backslash in an address as a slash.
        src.replace(QLatin1Char('\\'), QLatin1Char('/'));
        // A picture without an address names nothing, as in the view.
        if (src.isEmpty()) {
            out.push_back({QString(), false});
            continue;
        }
        const QUrl url = base.resolved(QUrl(src));
        const bool loaded = url.isLocalFile() ? QFileInfo(url.toLocalFile()).isFile() : pageExists(url);
        out.push_back({url.toString(QUrl::FullyEncoded), loaded});
    }
    return out;
}

std::optional<DriverHost::ShownField> HeadlessHost::shownField(const QString& name, int k)
{
    const auto all = state_->mainPane.document()->all(name);
    if (k < 1 || k > static_cast<int>(all.size())) return std::nullopt;
    const dom::Node* n = all[static_cast<size_t>(k - 1)];
    // A box or radio without a value attribute has the value "on" in a browser.
    const QString type = n->attribute(QStringLiteral("type")).toLower();
    const bool box = n->localName() == QLatin1String("input") && (type == QLatin1String("radio") || type == QLatin1String("checkbox"));
    const QString value = box && !n->hasAttribute(QStringLiteral("value")) ? QStringLiteral("on") : n->value();
    return ShownField{value, box && n->checked()};
}
