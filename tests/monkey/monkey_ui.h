#pragma once
// The person at the screen, played at random: message boxes get any of their buttons,
// modal windows get a few random actions on their controls before they close.
#include "platform/ui_port.h"

#include <random>

class MonkeyUi : public UiPort {
public:
    explicit MonkeyUi(std::mt19937_64& rng) : rng_(rng) {}
    MsgResult showMessage(const QString& text, MsgButtons buttons, const QString& title) override;
    void showModal(ModalWindow& window) override;
    void shellOpen(const QString&) override {}
    int messages = 0, windows = 0;

private:
    std::mt19937_64& rng_;
    int depth_ = 0; // windows opened from windows
};
