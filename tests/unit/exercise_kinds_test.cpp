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

    // A kind whose rule judges typed answers names the forms they may take; the marking
    // passes them to the comparison.
    void kindsThatJudgeAnswersNameTheirForms()
    {
        using exercise::Marking;
        const QList<Marking> judging{Marking::FieldPerProblem,  Marking::PageFields,           Marking::TimeQuestionAnswers,
                                     Marking::MemoryAnswer,     Marking::SecondsToMinutes,     Marking::MinutesToHours,
                                     Marking::WordProblems,     Marking::PictureComparison,    Marking::GeometryChoice,
                                     Marking::GradeChoice,      Marking::OlympiadChoice,       Marking::TeaserAnswer,
                                     Marking::GeometryTextAnswer, Marking::GcdWordProblemAnswer};
        QStringList unnamed;
        for (const exercise::Kind& k : exercise::Kinds())
            if (judging.contains(k.marking) && k.answers == answer::Forms()) unnamed << QString::fromLatin1(k.name);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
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
