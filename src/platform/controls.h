#pragma once
// Small models of the window's standard controls. Views observe them through onChanged.
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <vector>

class TabStrip {
public:
    explicit TabStrip(QStringList captions) : captions_(std::move(captions)) {}
    const QStringList& captions() const { return captions_; }
    int selectedIndex() const { return selected_; }
    QString selectedCaption() const { return captions_.value(selected_); }
    void select(int index) { if (index >= 0 && index < captions_.size()) selected_ = index; if (onChanged) onChanged(); }
    std::function<void()> onChanged;

private:
    QStringList captions_;
    int selected_ = 0;
};

struct ToolbarButton {
    QString key;
    QString caption;
    QString tooltip;
    QString icon;   // picture file below the program folder's "icons" folder
    bool checkGroup = false; // member of the exclusive layout group
    bool pressed = false;
};

class Toolbar {
public:
    std::vector<ToolbarButton> buttons;
    ToolbarButton* button(const QString& key);
    bool pressed(const QString& key) const;
    // A click on a group button presses it and releases the others of the group.
    void press(const QString& key);
    std::function<void()> onChanged;
};

class StatusBar {
public:
    QString panel(int i) const { return (i == 1 || i == 2) ? panels_[i - 1] : QString(); }
    void setPanel(int i, const QString& text);
    std::function<void()> onChanged;

private:
    QString panels_[2];
};

// A window timer: the view (or a test) calls fire() every interval while enabled.
class Timer {
public:
    Timer(int interval, bool enabled) : interval_(interval), enabled_(enabled) {}
    int interval() const { return interval_; }
    void setInterval(int ms) { interval_ = ms; if (onChanged) onChanged(); }
    bool enabled() const { return enabled_; }
    void setEnabled(bool on) { if (on != enabled_) { enabled_ = on; if (onChanged) onChanged(); } }
    // Runs the tick handler if the timer is on.
    void fire() { if (enabled_ && onTick) onTick(); }
    std::function<void()> onTick;
    std::function<void()> onChanged;

private:
    int interval_;
    bool enabled_;
};

// Lists the file names of a folder that match a pattern, in name order.
class FileList {
public:
    QString path;
    QString pattern = QStringLiteral("*.*");
    QStringList files() const;
    // The same, links left out: only the folder's own files.
    QStringList ownFiles() const;

private:
    QStringList list(bool withLinks) const;
};
