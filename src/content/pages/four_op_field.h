#pragma once
// The answer field's size as the options set it, shared by every four-operation line.
#include <QString>

struct FieldStyle {
    QString height;   // options.answerFieldHeight
    QString fontSize; // options.answerFieldFontSize
};
