#pragma once
// Numbered nodes: the suffix of a generated key and tag, and the counted lists "第i题".
#include <QString>

class TreeView;
struct TreeNode;

// n in decimal, zero-filled on the left to width (a longer number stays as it is).
QString NodeNumberSuffix(long long n, int width);

// Adds a node and sets its tag, unless its key is taken or its parent is missing:
// data-driven lists skip such an entry instead of ending the tab's build.
TreeNode* AddNodeIfFree(TreeView& tree, const QString& parent, const QString& key, const QString& text, int image,
                        int selectedImage, const QString& tag);

// Entries 1..count under parent: key stem + suffix, text "第i题", leaf images, tag stem + suffix.
void AddCountedList(TreeView& tree, const QString& parent, const QString& keyStem, const QString& tagStem, int count,
                    int width);
