#pragma once
// What the script runner needs of a running program: headless on the core, or the
// real window with the real web view.
#include <QString>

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
};
