#pragma once
// Logic of a secondary window. The app draws a Qt dialog over it and calls its typed
// methods; every showing starts from the design values.
#include <QString>
#include <QStringList>
#include <functional>

// The program's secondary windows.
enum class WindowKind { Login, Password, Options, Upload };

class ModalWindow {
public:
    virtual ~ModalWindow() = default;
    virtual WindowKind kind() const = 0;
    // Called each time the window is shown.
    virtual void load() {}
    // The window unloads itself (a button) or is closed by the user.
    void unload() { closed_ = true; if (onClosed) onClosed(); }
    bool closed() const { return closed_; }
    void reopen() { closed_ = false; }
    std::function<void()> onClosed;
    // The view refreshes from the model after each action.
    std::function<void()> onChanged;

protected:
    void changed() { if (onChanged) onChanged(); }

private:
    bool closed_ = false;
};
