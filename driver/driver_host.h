#pragma once
// What the script runner needs of a running program: headless on the core, or the
// real window with the real web view.
#include <QString>
#include <array>
#include <optional>
#include <vector>

class MainWindowState;
namespace dom { class Node; }

class DriverHost {
public:
    virtual ~DriverHost() = default;
    virtual MainWindowState& state() = 0;
    // Start-up and the first layout at the design size.
    virtual void start() = 0;
    // Lets started loads and view updates finish before the next command.
    virtual void settle() = 0;
    virtual void typeInto(dom::Node* field, const QString& text) = 0;
    // Mouse-down, mouse-up and click on the element.
    virtual void clickOn(dom::Node* element) = 0;
    virtual void resize(int widthTwips, int heightTwips) = 0;
    virtual bool shot(const QString& file) = 0;
    // The main pane's pictures in document order: the address each resolves to and
    // whether it loaded (headless: whether the file or page it names exists).
    struct Picture {
        QString address;
        bool loaded = false;
    };
    virtual std::vector<Picture> images() = 0;
    // The pane in front: visible width and height and its document's scroll width and
    // height in CSS pixels; none where nothing is laid out.
    virtual std::optional<std::array<int, 4>> extent() = 0;
};
