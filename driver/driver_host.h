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
    // What the main pane shows of the K-th (from 1) element named NAME: its value (a list's:
    // its picked option's) and whether it is ticked; none when there is no such element.
    // With the real window it is read from the web view's own document, headless from the mirror.
    struct ShownField {
        QString value;
        bool checked = false;
    };
    virtual std::optional<ShownField> shownField(const QString& name, int k) = 0;
};
