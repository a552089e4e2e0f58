#include "support/test_program.h"

#include <QtTest>

// Every node of every tab, clicked and handed in as a child would, at every page size:
// nothing may crash, hang or leave the pane without a document.
class EveryNodeTest : public QObject {
    Q_OBJECT
private slots:
    void everyNodeOfEveryTab_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("count");
        const QStringList captions = TabCaptions();
        for (int t = 0; t < captions.size(); ++t)
            for (int count : {10, 50})
                QTest::addRow("%s %d", qPrintable(captions[t]), count) << t << count;
    }
    void everyNodeOfEveryTab()
    {
        QFETCH(int, tab);
        QFETCH(int, count);
        TestProgram p;
        p.state->settings->saveSetting(QStringLiteral("jb"), QStringLiteral("num"), QStringLiteral("0"));
        p.start();
        MainWindowState& f = *p.state;
        f.account.loginPassword = f.account.storedPassword; // the advanced user, so pages are marked
        f.options.problemCount = count;
        f.tabs.select(tab);
        f.onTabClicked();
        p.loader->processPending();
        QStringList keys;
        for (const auto& n : f.tree.nodes()) keys << n->key;
        QVERIFY(!keys.isEmpty());
        for (const QString& key : keys) {
            TreeNode* node = f.tree.item(key);
            if (!node) continue; // a child list rebuilt by an earlier click
            p.click(key);
            dom::Document* doc = f.mainPane.document();
            QVERIFY2(doc && doc->body(), qPrintable(key));
            // Type something odd into every field, then hand the page in twice.
            for (const char* name : {"answer1", "answer2", "answerleft1", "answerright1", "Qanswer1", "bj", "answer"})
                if (dom::Node* field = doc->first(QString::fromLatin1(name))) field->setValueFromView(QStringLiteral(" 1.0"));
            if (dom::Node* finish = doc->first(QStringLiteral("finish"))) {
                for (int i = 0; i < 2; ++i) {
                    f.pageMouseDown(finish);
                    f.pageMouseUp(finish);
                    f.pageClick(finish);
                    p.loader->processPending();
                }
            }
            if (f.tree.count() == 0) break;
        }
    }
};

QTEST_GUILESS_MAIN(EveryNodeTest)
#include "every_node_test.moc"
