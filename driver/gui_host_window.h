#pragma once
// The driver's host for the real window: the program's main window on whatever
// platform is current (offscreen in tests), settings in the run's folder.
#include "driver_host.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

class MainWindowState;
class MainWindow;
class UiPort;

class GuiHost : public DriverHost {
public:
    GuiHost(const QString& programDir, UiPort& ui);
    ~GuiHost() override;
    MainWindowState& state() override { return *state_; }
    void start() override;
    void settle() override;
    void typeInto(dom::Node* field, const QString& text) override;
    void clickOn(dom::Node* element) override;
    void resize(int widthTwips, int heightTwips) override;
    bool shot(const QString& file) override;
    std::vector<Picture> images() override;
    std::optional<std::array<int, 4>> extent() override;
    std::optional<ShownField> shownField(const QString& name, int k) override;

    MainWindow& window() { return *window_; }
    // Runs the event loop until done() holds or timeoutMs has passed; false on time-out.
    static bool waitFor(const std::function<bool()>& done, int timeoutMs);
    // Runs code in the page of view and returns its result (invalid on time-out).
    static QVariant evaluate(class QWebEngineView* view, const QString& code);

private:
    std::unique_ptr<MainWindowState> state_;
    std::unique_ptr<MainWindow> window_;
};
