#pragma once
// Logic of a secondary window. The app draws a Qt dialog over it; the driver acts on it
// by control name. Every showing starts from the design values.
#include <QString>
#include <QStringList>
#include <functional>

class ModalWindow {
public:
    virtual ~ModalWindow() = default;
    virtual QString name() const = 0;
    // Called each time the window is shown.
    virtual void load() {}
    // Driver actions; false when the control does not exist.
    virtual bool setText(const QString& control, const QString& text) { (void)control; (void)text; return false; }
    virtual bool select(const QString& control, int index) { (void)control; (void)index; return false; }
    virtual bool check(const QString& control) { (void)control; return false; }
    virtual bool click(const QString& control) { (void)control; return false; }
    virtual QString text(const QString& control) const { (void)control; return QString(); }
    // The window unloads itself (a button) or is closed by the user.
    void unload() { closed_ = true; if (onClosed) onClosed(); }
    bool closed() const { return closed_; }
    void reopen() { closed_ = false; }
    std::function<void()> onClosed;
    // The view refreshes from the model after each action.
    std::function<void()> onChanged;

private:
    bool closed_ = false;
};
