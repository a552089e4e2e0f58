#include "pages/exercise_kind.h"
#include "support/tab_sweep.h"

#include <QtTest>

// Every page that holds answer fields and 提交答案, reached from any node of any tab (and
// the children later clicks add: brain-gym stories, worked examples, glossary entries),
// answered with its own tags and handed in at each problem count, is marked beside every
// field and scores 100.
// A kind whose page is marked by no rule, or by the wrong one, fails here.
namespace {

using exercise::Marking;

bool isAnswerField(const dom::Node& n)
{
    if (!n.isElement() || (n.localName() != QLatin1String("input") && n.localName() != QLatin1String("select"))) return false;
    const QString type = n.attribute(QStringLiteral("type")).toLower();
    if (type == QLatin1String("hidden") || type == QLatin1String("radio") || type == QLatin1String("button")) return false;
    const QString name = n.nameAttr();
    return name.startsWith(QLatin1String("answer")) || name.startsWith(QLatin1String("Qanswer"));
}

void collect(dom::Node& n, std::vector<dom::Node*>& fields, std::vector<dom::Node*>& goodRadios)
{
    if (isAnswerField(n)) fields.push_back(&n);
    if (n.isElement() && n.attribute(QStringLiteral("type")).toLower() == QLatin1String("radio") && n.tag() == QLatin1String("good"))
        goodRadios.push_back(&n);
    for (const auto& c : n.children()) collect(*c, fields, goodRadios);
}

// The text right after a field, where its mark goes.
QString behind(const dom::Node& n)
{
    const auto& siblings = n.parent()->children();
    for (size_t i = 0; i + 1 < siblings.size(); ++i)
        if (siblings[i].get() == &n) return siblings[i + 1]->isElement() ? QString() : siblings[i + 1]->data();
    return QString();
}

void press(MainWindowState& f, dom::Node* n)
{
    f.pageMouseDown(n);
    f.pageMouseUp(n);
    f.pageClick(n);
}

} // namespace

class EveryAnswerPageMarkedTest : public QObject {
    Q_OBJECT
private slots:
    void everyAnswerPageIsMarked_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("count");
        const QStringList captions = TabCaptions();
        // At each problem count the options offer: a page that draws fewer problems than
        // asked still scores 100 with every answer right.
        for (const int count : {10, 20, 50})
            for (int t = 0; t < captions.size(); ++t) QTest::addRow("%s, %d", qPrintable(captions[t]), count) << t << count;
    }
    void everyAnswerPageIsMarked()
    {
        QFETCH(int, tab);
        QFETCH(int, count);
        TestProgram p;
        p.start();
        MainWindowState& f = *p.state;
        f.options.problemCount = count;
        f.account.loginPassword = f.account.storedPassword; // the advanced user: pages are marked

        QStringList faults;
        int marked = 0;
        SweepTab(p, tab, [&](const QString& key) {
            dom::Document* doc = f.mainPane.document();
            dom::Node* finish = doc ? doc->first(QStringLiteral("finish")) : nullptr;
            if (!finish || finish->value() != QStringLiteral("提交答案")) return;
            std::vector<dom::Node*> fields, good;
            collect(*doc->body(), fields, good);
            if (fields.empty() && good.empty()) return;

            const exercise::Kind* kind = f.exercise().kind();
            const QString what = key + QLatin1Char(' ') + f.tree.item(key)->text + QStringLiteral(" (")
                               + (kind ? kind->name : "no kind") + QStringLiteral("): ");
            if (!kind) {
                faults << what + QStringLiteral("no kind drew it");
                return;
            }
            // The 24-point page takes any expression of its cards that makes 24: no tag to type, no score.
            if (kind->marking == Marking::TwentyFour) return;
            for (dom::Node* field : fields) {
                // A word problem's tag is its answer, "|", the explanation: the child types the answer.
                field->setValueFromView(field->tag().section(QLatin1Char('|'), 0, 0));
            }
            for (dom::Node* radio : good) press(f, radio);
            press(f, finish);
            p.loader->processPending();
            ++marked;

            const QString text = doc->body()->innerText();
            // A choice question's verdict and explanation go behind its button; 奥数题详解's and
            // the word-problem kinds' questions give no points.
            if (kind->radios == exercise::PageRadios::Choice) {
                if (!text.contains(QStringLiteral("（√）"))) faults << what + QStringLiteral("has no right verdict");
                return;
            }
            // A problem of two fields (answerleft/answerright N, answerup/answerdown N) has one mark.
            QMap<QString, bool> problems;
            static const QRegularExpression pairPart(QStringLiteral("left|right|up|down"));
            for (const dom::Node* field : fields) {
                if (!field->inDocument()) continue;
                const QString problem = field->nameAttr().remove(pairPart);
                problems[problem] = problems.value(problem) || behind(*field).startsWith(QStringLiteral("(√"));
                // A fraction's mark goes beside its bar, into "fenshupl" N.
                if (const dom::Node* bar = doc->first(QStringLiteral("fenshupl") + problem.mid(6)))
                    problems[problem] = problems.value(problem) || bar->innerText().contains(QStringLiteral("(√"));
            }
            QStringList unmarked;
            for (auto it = problems.cbegin(); it != problems.cend(); ++it)
                if (!it.value()) unmarked << it.key();
            if (!unmarked.isEmpty()) faults << what + QStringLiteral("no right mark beside ") + unmarked.join(QStringLiteral(", "));
            // The memory game shows its answer beside the typed one and gives no points.
            if (kind->marking != Marking::MemoryAnswer && !text.contains(QStringLiteral("你的得分是100分")))
                faults << what + QStringLiteral("does not score 100: ") + text.right(40);
        });
        if (!faults.isEmpty()) qWarning().noquote() << faults.join(QLatin1Char('\n'));
        QVERIFY2(faults.isEmpty(), qPrintable(QString::number(faults.size()) + QStringLiteral(" pages not marked")));
        qInfo("%d pages marked", marked);
    }
};

QTEST_GUILESS_MAIN(EveryAnswerPageMarkedTest)
#include "every_answer_page_marked_test.moc"
