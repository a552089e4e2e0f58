#pragma once
// One scripted action on a shown window, already resolved to the window's own terms: the view's
// widget that takes it and the model's typed call for when no enabled widget can.
#include <QString>
#include <functional>

struct DialogAction {
    enum class Verb { Set, Select, Check, Click, Close };
    Verb verb = Verb::Click;
    QString widget;               // the view widget's object name; empty when none takes it
    QString text;                 // what "set" types
    int index = 0;                // what "select" picks
    std::function<bool()> onModel; // false when the window has no such control
    QString failure;              // reported when the action fails
};
