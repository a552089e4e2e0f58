#include "headless_host.h"

#include "common/main_window_state.h"
#include "platform/headless_loader.h"

#include <QDir>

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
    state_->awardsPane.setLoader(loader_.get());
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
