#include "support/test_program.h"

#include <QFileInfo>
#include <QtTest>

// Every leaf of every tab, clicked headless by the advanced user, shows something real:
// a page with text in the main pane, an existing non-empty page beside the program, an
// address on the maker's server, a message, a window or the clock panel. Never a blank
// page, never the error page of a missing one.
namespace {

const QString kHost = QStringLiteral("127.0.0.1:1");

// Records every address a pane is asked to open; pages beside the program load as usual,
// addresses on the server are only recorded.
class RecordingLoader : public HeadlessLoader {
public:
    using HeadlessLoader::HeadlessLoader;
    QStringList urls;
    void load(BrowserPane& pane, const QString& url) override
    {
        urls.append(url);
        if (!url.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)) HeadlessLoader::load(pane, url);
    }
};

// The pictures a page shows: the src of every img below n.
void pictures(const dom::Node* n, QStringList& out)
{
    if (n->isElement() && n->localName() == QLatin1String("img")) out << n->attribute(QStringLiteral("src"));
    for (const auto& c : n->children()) pictures(c.get(), out);
}

} // namespace

class CatalogueSweepTest : public QObject {
    Q_OBJECT
private slots:
    void everyLeafShowsSomething()
    {
        TestProgram p;
        p.state->settings->saveSetting(QStringLiteral("net"), QStringLiteral("host"), kHost);
        RecordingLoader loader(p.state->folder);
        p.state->mainPane.setLoader(&loader);
        p.state->sidePane.setLoader(&loader);
        p.state->load();
        loader.processPending();
        MainWindowState& f = *p.state;
        f.account.loginPassword = f.account.storedPassword;

        QStringList faults;
        const QStringList captions = TabCaptions();
        for (int t = 0; t < captions.size(); ++t) {
            f.tabs.select(t);
            f.onTabClicked();
            loader.processPending();
            QStringList keys;
            for (const auto& n : f.tree.nodes())
                if (n->children.empty()) keys << n->key;
            QVERIFY2(!keys.isEmpty(), qPrintable(captions[t]));
            for (const QString& key : keys) {
                TreeNode* node = f.tree.item(key);
                if (!node || !node->children.empty()) continue;
                loader.urls.clear();
                const auto shown = p.ui.shown.size(), windows = p.ui.windows.size(), opened = p.ui.opened.size();
                f.tree.select(node);
                f.onNodeClicked(node);
                loader.processPending();
                const QString what = captions[t] + QLatin1Char(' ') + key + QLatin1Char(' ') + node->text + QStringLiteral(": ");
                if (!loader.urls.isEmpty()) {
                    for (const QString& url : loader.urls) {
                        if (url.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)) {
                            if (!url.startsWith(QStringLiteral("http://") + kHost + QLatin1Char('/'))) faults << what + url;
                            continue;
                        }
                        const QFileInfo file(f.folder.resolve(url));
                        if (!file.isFile() || file.size() == 0) faults << what + QStringLiteral("opens the missing page ") + url;
                    }
                    continue;
                }
                if (p.ui.shown.size() > shown || p.ui.windows.size() > windows || p.ui.opened.size() > opened) continue;
                // A list opened below the entry (the worked examples, the glossary entries).
                if (f.tree.item(key) == node && !node->children.empty()) continue;
                if (!f.zOrder.isEmpty() && f.zOrder.front() == ScreenPane::ClockPanel) continue;
                const dom::Node* body = f.mainPane.document()->body();
                const QString text = body->innerText().trimmed();
                QStringList shownPictures;
                pictures(body, shownPictures);
                for (const QString& src : shownPictures)
                    if (!QFileInfo(f.folder.resolve(src)).isFile()) faults << what + QStringLiteral("the missing picture ") + src;
                if (text.isEmpty() && shownPictures.isEmpty()) faults << what + QStringLiteral("a blank page");
                else if (text.contains(QStringLiteral("无法显示此页"))) faults << what + QStringLiteral("the error page");
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

QTEST_GUILESS_MAIN(CatalogueSweepTest)
#include "catalogue_sweep_test.moc"
