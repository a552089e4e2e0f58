/*
 * Checks TreeView's bookkeeping of keyed nodes: add places children under their parent in display
 * order whatever the order of insertion, a repeated key or an unknown parent key throws TreeError
 * without adding anything, and clear drops both the selection and the key lookup.
 */
#include "platform/tree_view.h"

#include <QtTest>

class TreeViewTest : public QObject {
    Q_OBJECT
private slots:
    void addsRootsAndChildrenInOrder()
    {
        TreeView t;
        t.add({}, QStringLiteral("q1"), QStringLiteral("加法"), 4, 4);
        t.add(QStringLiteral("q1"), QStringLiteral("q11"), QStringLiteral("10以内加法"), 1, 2);
        t.add({}, QStringLiteral("q2"), QStringLiteral("减法"), 4, 4);
        // q17 is added after the root q2, yet the display order below puts it under q1, ahead of
        // q2.
        t.add(QStringLiteral("q1"), QStringLiteral("q17"), QStringLiteral("20以内加法"), 1, 2);
        QCOMPARE(t.count(), 4);
        QCOMPARE(t.item(2)->key, QStringLiteral("q11"));
        const auto order = t.displayOrder();
        QStringList keys;
        for (const TreeNode* n : order) keys << n->key;
        QCOMPARE(keys, QStringList({"q1", "q11", "q17", "q2"}));
        QCOMPARE(t.item(QStringLiteral("q17"))->parent->key, QStringLiteral("q1"));
    }
    void refusesDuplicateKeyAndMissingParent()
    {
        TreeView t;
        t.add({}, QStringLiteral("q1"), QStringLiteral("a"), 4, 4);
        QVERIFY_THROWS_EXCEPTION(TreeError, t.add({}, QStringLiteral("q1"), QStringLiteral("b"), 4, 4));
        QVERIFY_THROWS_EXCEPTION(TreeError, t.add(QStringLiteral("q9"), QStringLiteral("q91"), QStringLiteral("c"), 1, 2));
        // Neither failed add left a node behind.
        QCOMPARE(t.count(), 1);
    }
    void clearForgetsSelectionAndKeys()
    {
        TreeView t;
        t.select(&t.add({}, QStringLiteral("q1"), QStringLiteral("a"), 4, 4));
        t.clear();
        QCOMPARE(t.selectedItem(), nullptr);
        QCOMPARE(t.item(QStringLiteral("q1")), nullptr);
        // The key q1 can be used again once clear has run.
        t.add({}, QStringLiteral("q1"), QStringLiteral("a"), 4, 4);
        QCOMPARE(t.count(), 1);
    }
};

QTEST_APPLESS_MAIN(TreeViewTest)
#include "tree_view_test.moc"
