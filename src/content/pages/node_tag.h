#pragma once
// A tree node's tag: its family character, then the topic code's digits.
#include <QChar>
#include <QString>

// The family character and topic code of a tag: the digits after the first character,
// 0 when none follow or when they do not fit a Long.
struct TagParts {
    QChar family;
    long code = 0;
};
TagParts SplitTag(const QString& tag);

// A group node whose tag carries digits but names no page: a click leaves the pane as
// it was, as a tag without digits does.
bool LeavesPageAsItWas(const TagParts& tag);
