#include "support/tab_sweep.h"

#include "pages/exercise_kind.h"
#include "pages/node_tag.h"

#include <QtTest>

// The registry is the one place a tag is interpreted: every tag of every tab, the nodes that
// clicks add included, selects at most one kind, and every leaf that draws or opens
// something selects one.
class ExerciseKindsTest : public QObject {
    Q_OBJECT
private slots:
    void everyCatalogueTagSelectsOneKindAtMost()
    {
        TestProgram p;
        MainWindowState& f = *p.state;
        QStringList overlaps, unselected;
        for (int t = 0; t < TabCaptions().size(); ++t) {
            SweepTab(p, t, [&](const QString& key) {
                const TreeNode* n = f.tree.item(key);
                const TagParts tag = SplitTag(n->tag);
                if (tag.code == 0 || LeavesPageAsItWas(tag)) return;
                QStringList names;
                for (const exercise::Kind& k : exercise::Kinds())
                    if (QStringView(k.families).contains(tag.family) && k.codes(tag.code)) names << QString::fromLatin1(k.name);
                if (names.size() > 1) overlaps << n->key + QLatin1Char(' ') + n->tag + QStringLiteral(": ") + names.join(QStringLiteral(", "));
                if (names.isEmpty() && n->children.empty()) unselected << n->key + QLatin1Char(' ') + n->tag + QLatin1Char(' ') + n->text;
            });
        }
        QVERIFY2(overlaps.isEmpty(), qPrintable(overlaps.join(QLatin1Char('\n'))));
        QVERIFY2(unselected.isEmpty(), qPrintable(unselected.join(QLatin1Char('\n'))));
    }

    void kindNamesAreDistinct()
    {
        QSet<QString> seen;
        for (const exercise::Kind& k : exercise::Kinds()) {
            const QString name = QString::fromLatin1(k.name);
            QVERIFY2(!seen.contains(name), qPrintable(name));
            seen.insert(name);
        }
    }
};

QTEST_GUILESS_MAIN(ExerciseKindsTest)
#include "exercise_kinds_test.moc"
