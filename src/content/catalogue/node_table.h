#pragma once
// A catalogue list as data: each row adds one node and sets its tag.
#include <QString>
#include <initializer_list>
#include <vector>

class TreeView;

struct NodeRow {
    const char16_t* parent; // u"" for a root
    const char16_t* key;
    const char16_t* text;
    int image;
    int selectedImage;
    const char16_t* tag;
};

// Adds the rows in order (parents first).
void AddRows(TreeView& tree, const NodeRow* rows, size_t count);
template <size_t N>
void AddRows(TreeView& tree, const NodeRow (&rows)[N]) { AddRows(tree, rows, N); }
// Expands the nodes with these keys, in this order.
void ExpandKeys(TreeView& tree, std::initializer_list<const char16_t*> keys);
