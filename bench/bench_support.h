#pragma once
// A person who answers every box with No (OK where that is the only button) and
// closes every window at once, so benchmarks measure the program alone.
#include "platform/modal_window.h"
#include "platform/ui_port.h"

class SilentUi : public UiPort {
public:
    MsgResult showMessage(const QString&, MsgButtons buttons, const QString&) override
    {
        return buttons == MsgButtons::YesNo ? MsgResult::No : MsgResult::OK;
    }
    void showModal(ModalWindow& w) override { w.unload(); }
    void shellOpen(const QString&) override {}
};
