#pragma once
#include "driver_host.h"

#include <memory>

class MainWindowState;
class HeadlessLoader;
class UiPort;

// Runs the core alone: loads complete from the disk after each command.
class HeadlessHost : public DriverHost {
public:
    HeadlessHost(const QString& programDir, UiPort& ui);
    ~HeadlessHost() override;
    MainWindowState& state() override { return *state_; }
    void start() override;
    void settle() override;
    void typeInto(dom::Node* field, const QString& text) override;
    void clickOn(dom::Node* element) override;
    void resize(int widthTwips, int heightTwips) override;
    bool shot(const QString&) override { return false; }
    std::vector<Picture> images() override;
    std::optional<std::array<int, 4>> extent() override { return std::nullopt; }
    std::optional<ShownField> shownField(const QString& name, int k) override;

private:
    std::unique_ptr<MainWindowState> state_;
    std::unique_ptr<HeadlessLoader> loader_;
};
