/*
 * Walks every catalogue tab of a started test program, works out from each entry's tag code or
 * text which shipped page files it opens, and checks each of those pages, and each page their
 * links lead to, against the contract its reader expects. The reaches table maps code ranges to
 * file paths and contracts, readingFiles handles entries named by text or tag, and fault,
 * questionFault and collect do the checking and the link following. The other tests scan whole
 * folders to check page shape, scientist table names and index coverage.
 */
#include "catalogue/scientist_names.h"
#include "base/text_file.h"
#include "pages/exercise_kind.h"
#include "pages/node_tag.h"
#include "pages/practice_page.h"
#include "dom/node.h"
#include "support/test_program.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QUrl>
#include <QtTest>
#include <functional>

namespace {

// What a page must hold for the code that opens it.
enum class Contract {
    // Only needs body text that is not blank after trimming.
    Text,      // a page with something to read
    Question,  // radios R1 to R4 with one tag=good, or one field "answer"; "finish" explains
    Practice,  // an authored fragment whose blanks become answer fields
};

// The pages a catalogue entry opens, by the code of its tag: the file below the program
// folder (from the code and the entry's text) and what it must hold.
struct Reach {
    std::function<bool(long code, const TreeNode& node)> covers;
    std::function<QStringList(long code, const TreeNode& node)> files;
    Contract contract;
};

// Both ends are inclusive.
bool within(long code, long first, long last) { return code >= first && code <= last; }
// Maps 63667601..63667699 to 1..99 and anything else to 0, which no reach accepts; 63667618 gives
// 18, an even entry, so it opens answers/63667618.htm.
long middleSchoolEntry(long code) { return within(code, 63667601, 63667699) ? code - 63667600 : 0; }
// "第3份" gives 3.
QString entryNumber(const QString& text) { return text.mid(1, text.size() - 2); }

// A code may match several rows; the walk inserts every file of every matching row, and a later
// row replaces an earlier row's contract for the same file. Built once on first call.
const QList<Reach>& reaches()
{
    static const QList<Reach> table{
        {[](long c, const TreeNode&) { return within(c, 5356501, 5356586); },
         [](long c, const TreeNode&) {
             // Each code opens two pages; 5356586 gives zimu/sxqt/86/index.htm and
             // zimu/sxqt/86/indexa.htm.
             return QStringList{QStringLiteral("zimu/sxqt/%1/index.htm").arg(c - 5356500), QStringLiteral("zimu/sxqt/%1/indexa.htm").arg(c - 5356500)};
         },
         Contract::Text},
        {[](long c, const TreeNode&) { return within(c, 66788001, 66788196); },
         [](long c, const TreeNode&) { return QStringList{QStringLiteral("zimu/aoshu%1.htm").arg(c - 66788000)}; }, Contract::Question},
        {[](long c, const TreeNode&) { return within(c, 6830101, 6831099) && c % 100 != 0; },
         [](long c, const TreeNode&) { return QStringList{QStringLiteral("zimu/yyt683/%1.htm").arg(c)}; }, Contract::Question},
        {[](long c, const TreeNode& n) {
             const long entry = middleSchoolEntry(c);
             // For a six-digit code the hundreds field must be 299, as in 129905 (1299 % 1000 =
             // 299, ending 05); for nine digits only the leading seven count, so 867890624 falls
             // in 8678903..8678906; codes in 86389000..86389999 count only when the node has no
             // children.
             return (within(c, 100000, 499999) && (c / 100) % 1000 == 299 && c % 100 != 0) || within(c / 100, 8678903, 8678906)
                 || (within(c, 86389000, 86389999) && n.children.empty()) || within(c, 68301, 68310)
                 || (entry >= 1 && entry <= 17 && entry % 2 == 1) || within(entry, 20, 23);
         },
         [](long c, const TreeNode&) { return QStringList{QStringLiteral("practice/%1.htm").arg(c)}; }, Contract::Practice},
        {[](long c, const TreeNode&) { return within(c, 2024, 2036); },
         [](long c, const TreeNode&) { return QStringList{QStringLiteral("test/%1.htm").arg(c - 2024 + 1991)}; }, Contract::Text},
        {[](long c, const TreeNode&) {
             const long entry = middleSchoolEntry(c);
             // Even middle-school entries 2 to 18 open answers, the odd ones 1 to 17 open practice
             // pages, and entry 19 (63667619) opens a reading page.
             return within(c, 2060, 2072) || (entry >= 2 && entry <= 18 && entry % 2 == 0);
         },
         [](long c, const TreeNode&) { return QStringList{QStringLiteral("answers/%1.htm").arg(c)}; }, Contract::Text},
        {[](long c, const TreeNode&) { return c == 1001; },
         [](long, const TreeNode&) { return QStringList{QStringLiteral("flash/j1.htm")}; }, Contract::Text},
        {[](long c, const TreeNode&) { return within(c, 1002, 1008) || within(c, 6234501, 6234504) || c == 63667619; },
         [](long c, const TreeNode&) { return QStringList{QStringLiteral("reading/%1.htm").arg(c)}; }, Contract::Text},
        // The online questions, as the program's own site serves them.
        {[](long c, const TreeNode&) { return within(c, 5800001, 5800034); },
         [](long c, const TreeNode&) { return QStringList{QStringLiteral("site/jht/%1.htm").arg(c - 5800000)}; }, Contract::Question},
        {[](long c, const TreeNode&) { return within(c, 558501001, 558503046) && c % 1000 != 0; },
         [](long c, const TreeNode&) { return QStringList{QStringLiteral("site/yyt%1/%2.htm").arg(c / 1000 % 10 + 3).arg(c % 1000)}; },
         Contract::Question},
        {[](long c, const TreeNode&) { return within(c, 668781, 668785); },
         [](long, const TreeNode& n) { return QStringList{QStringLiteral("zimu/%1.html").arg(entryNumber(n.text))}; }, Contract::Text},
    };
    // Returned by reference to the function-local static, so callers share one table.
    return table;
}

// The reading entries name their page by the entry's text or the tag's base name.
QStringList readingFiles(const TreeNode& n)
{
    // The first letter of the tag picks the folder; an empty tag gives a null character that
    // matches no branch, so the entry opens nothing.
    const QChar family = n.tag.isEmpty() ? QChar() : n.tag[0];
    if (family == QLatin1Char('j')) return {QStringLiteral("book/%1.htm").arg(n.text)};
    if (family == QLatin1Char('g')) return {QStringLiteral("story/%1.htm").arg(n.text)};
    // The tag minus its first letter names the file, so a tag x followed by a name opens
    // kexuejia/BC/ with that name and .htm.
    if (family == QLatin1Char('x')) return {QStringLiteral("kexuejia/BC/%1.htm").arg(n.tag.mid(1))};
    if (family == QLatin1Char('y')) return {QStringLiteral("kexuejia/AC/%1.htm").arg(n.tag.mid(1))};
    if (family == QLatin1Char('z')) return {QStringLiteral("kexuejia/kexuejia.htm")};
    return {};
}

// Gathers the href of every a element below n, in document order, by depth-first recursion; a null
// node adds nothing.
void collect(dom::Node* n, QStringList& links)
{
    if (!n) return;
    if (n->isElement() && n->localName() == QLatin1String("a") && n->hasAttribute(QStringLiteral("href")))
        links << n->attribute(QStringLiteral("href"));
    for (const auto& child : n->children()) collect(child.get(), links);
}

// What is wrong with a question page, "" when it keeps the contract.
QString questionFault(dom::Document& doc)
{
    // Every node returned for each of R1..R4 is counted, not only the first, so duplicates make
    // the radio total exceed four.
    int radios = 0, good = 0;
    for (int i = 1; i <= 4; ++i)
        for (const dom::Node* r : doc.all(QStringLiteral("R%1").arg(i))) {
            ++radios;
            good += r->tag() == QLatin1String("good") ? 1 : 0;
        }
    const std::vector<dom::Node*> answers = doc.all(QStringLiteral("answer"));
    // Without an answer field there must be exactly four radios and exactly one whose tag is good.
    if (answers.empty() && (radios != 4 || good != 1)) return QStringLiteral("not four radios with one tag=good");
    // With an answer field there must be no radios, exactly one answer node, and a tag on it that
    // is not empty.
    if (!answers.empty() && (radios != 0 || answers.size() != 1 || answers.front()->tag().isEmpty()))
        return QStringLiteral("not one field answer with its tag");
    const dom::Node* finish = doc.first(QStringLiteral("finish"));
    // Either kind of question needs a finish node whose tag is not blank after trimming.
    if (!finish || finish->tag().trimmed().isEmpty()) return QStringLiteral("no finish with an explanation");
    return QString();
}

} // namespace

// The pages shipped beside the program are authored by hand: check that each one
// can be read, is complete, and has the shape its readers rely on.
class ShippedPagesTest : public QObject {
    Q_OBJECT
    QDir program{QStringLiteral(TAVORIN_PROGRAM_DIR)};

    // Null when the file cannot be read or holds only whitespace; otherwise the parsed document.
    std::unique_ptr<dom::Document> page(const QString& relative)
    {
        const auto text = textfile::readGbk(program.filePath(relative));
        if (!text || text->trimmed().isEmpty()) return nullptr;
        return dom::Document::parse(*text);
    }

    // The file's path below the program folder as it lies on disk, "" when there is none.
    QString existing(const QString& relative) const
    {
        const QString path = ProgramFolder(program.absolutePath()).resolve(relative);
        const QFileInfo info(path);
        // A directory or an empty file counts as missing, so callers get "".
        return info.isFile() && info.size() > 0 ? program.relativeFilePath(info.absoluteFilePath()) : QString();
    }

    // What is wrong with the page reached as `relative` under its contract, "" when nothing.
    QString fault(const QString& relative, Contract contract)
    {
        const QString file = existing(relative);
        if (file.isEmpty()) return QStringLiteral("missing");
        const auto text = textfile::readGbk(program.filePath(file));
        if (!text) return QStringLiteral("unreadable");
        if (contract == Contract::Practice) {
            // Practice pages are checked as rendered with the two values 21 and 12, not as stored;
            // the result must hold an answer1 node and some readable body text.
            auto doc = dom::Document::parse(practice::RenderPage(*text, {QStringLiteral("21"), QStringLiteral("12")}));
            return doc->first(QStringLiteral("answer1")) && !doc->body()->innerText().trimmed().isEmpty() ? QString()
                                                                                                        : QStringLiteral("no answer fields");
        }
        auto doc = dom::Document::parse(*text);
        if (doc->body()->innerText().trimmed().isEmpty()) return QStringLiteral("nothing to read");
        // A text page needs only body text; a question page must also pass questionFault.
        return contract == Contract::Question ? questionFault(*doc) : QString();
    }

private slots:
    // Every page a catalogue entry opens, and every page a link of those pages leads to,
    // is there and holds what its reader needs.
    void everyPageTheCatalogueReachesIsThere()
    {
        // The program must be started before its state and loader are used.
        TestProgram p;
        p.start();
        MainWindowState& f = *p.state;
        QMap<QString, Contract> reached; // below the program folder, as the entry names it
        for (int t = 0; t < TabCaptions().size(); ++t) {
            f.tabs.select(t);
            f.onTabClicked();
            // Pending loader work is processed after the tab click so that the tree holds that
            // tab's nodes when they are read below.
            p.loader->processPending();
            for (const auto& node : f.tree.nodes()) {
                // Reading pages are taken from every node, including those whose tag is not a
                // code.
                for (const QString& file : readingFiles(*node)) reached.insert(file, Contract::Text);
                // Only tags starting with # carry a code for the reaches table.
                if (!node->tag.startsWith(QLatin1Char('#'))) continue;
                const long code = SplitTag(node->tag).code;
                for (const Reach& r : reaches())
                    if (r.covers(code, *node))
                        for (const QString& file : r.files(code, *node)) reached.insert(file, r.contract);
            }
        }
        // Spot checks that the walk saw the entries of each kind of page.
        for (const char* file : {"zimu/aoshu196.htm", "zimu/yyt683/6831012.htm", "practice/867890624.htm", "practice/86389041.htm",
                                 "practice/68310.htm", "test/2003.htm", "answers/63667618.htm", "reading/6234504.htm", "zimu/sxqt/86/indexa.htm",
                                 "site/jht/34.htm", "site/yyt4/37.htm", "site/yyt6/46.htm"})
            QVERIFY2(reached.contains(QString::fromLatin1(file)), file);

        QStringList faults;
        // Pages reached from the catalogue come first, in QMap key order; linked pages are
        // appended as they are found.
        QStringList toVisit = reached.keys();
        QSet<QString> visited;
        while (!toVisit.isEmpty()) {
            const QString relative = toVisit.takeFirst();
            // Paths are compared in lower case, so two links differing only in letter case are
            // checked once.
            if (visited.contains(relative.toLower())) continue;
            visited.insert(relative.toLower());
            // A page found only through a link is held to the Text contract.
            const Contract contract = reached.value(relative, Contract::Text);
            const bool page = relative.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive) || relative.endsWith(QLatin1String(".html"), Qt::CaseInsensitive);
            // Files that are not pages, such as images, only have to exist and be non-empty.
            const QString problem = page ? fault(relative, contract) : existing(relative).isEmpty() ? QStringLiteral("missing") : QString();
            if (!problem.isEmpty()) {
                faults << relative + QStringLiteral(": ") + problem;
                continue;
            }
            // Links are followed only from text and question pages that passed; practice pages and
            // other files are not searched.
            if (!page || contract == Contract::Practice) continue;
            const auto text = textfile::readGbk(program.filePath(existing(relative)));
            QStringList links;
            collect(dom::Document::parse(*text)->documentElement(), links);
            const QString folder = QFileInfo(relative).path();
            for (QString link : links) {
                // Drops the fragment, then the query, so "a.htm?x#y" becomes "a.htm".
                link = link.section(QLatin1Char('#'), 0, 0).section(QLatin1Char('?'), 0, 0);
                // A link that is only a fragment becomes empty here, and one with a colon names a
                // scheme such as http.
                if (link.isEmpty() || link.contains(QLatin1Char(':'))) continue; // an anchor or another scheme
                // Links are resolved against the linking page's folder after percent-decoding:
                // from zimu/sxqt/3/index.htm, "../4/index.htm" gives zimu/sxqt/4/index.htm.
                const QString target = QDir::cleanPath(folder + QLatin1Char('/') + QUrl::fromPercentEncoding(link.toUtf8()));
                // After cleanPath, a path still beginning with .. points above the program folder.
                if (target.startsWith(QLatin1String(".."))) {
                    faults << relative + QStringLiteral(": a link leaves the program folder: ") + link;
                    continue;
                }
                if (target.startsWith(QLatin1String("history/"))) continue; // written by the program
                toVisit << target;
            }
        }
        // Every fault is gathered before failing, so one run lists all broken pages.
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // Each folder under zimu/sxqt must be a number from 1 to 86 and hold an index.htm and an
    // indexa.htm, both readable and not blank.
    void funProblemsComeWithTheirAnswers()
    {
        const QDir funProblems(program.filePath(QStringLiteral("zimu/sxqt")));
        const QStringList folders = funProblems.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        QVERIFY(!folders.isEmpty());
        for (const QString& n : folders) {
            bool number = false;
            const int k = n.toInt(&number);
            QVERIFY2(number && k >= 1 && k <= 86, qPrintable(n));
            for (const char* name : {"index.htm", "indexa.htm"}) {
                auto doc = page(QStringLiteral("zimu/sxqt/%1/%2").arg(n, QLatin1String(name)));
                QVERIFY2(doc && !doc->body()->innerText().trimmed().isEmpty(), qPrintable(n + QLatin1Char('/') + QLatin1String(name)));
            }
        }
    }
    // Scans every zimu/aoshu*.htm on disk, including pages no catalogue entry reaches.
    void olympiadPagesAreChoicePages()
    {
        const QStringList pages = QDir(program.filePath(QStringLiteral("zimu"))).entryList({QStringLiteral("aoshu*.htm")}, QDir::Files);
        QVERIFY(!pages.isEmpty());
        for (const QString& name : pages) {
            auto doc = page(QStringLiteral("zimu/") + name);
            QVERIFY2(doc, qPrintable(name));
            // A fill-in question: one field holding the answer, no radios.
            if (dom::Node* answer = doc->first(QStringLiteral("answer"))) {
                // A fill-in page must lack R1 and have an answer tag that is not empty; unlike
                // questionFault, only the first answer node is looked at.
                QVERIFY2(!doc->first(QStringLiteral("R1")) && !answer->tag().isEmpty(), qPrintable(name));
                dom::Node* finish = doc->first(QStringLiteral("finish"));
                QVERIFY2(finish && !finish->tag().isEmpty(), qPrintable(name));
                continue;
            }
            int good = 0;
            // Each of R1..R4 must be present; only the first node of each is checked, so good
            // counts at most one per radio.
            for (int i = 1; i <= 4; ++i) {
                dom::Node* radio = doc->first(QStringLiteral("R%1").arg(i));
                QVERIFY2(radio, qPrintable(name));
                if (radio->tag() == QLatin1String("good")) ++good;
            }
            QVERIFY2(good == 1, qPrintable(name));
            dom::Node* finish = doc->first(QStringLiteral("finish"));
            QVERIFY2(finish && !finish->tag().isEmpty(), qPrintable(name));
        }
    }
    // Every page in kexuejia/BC and kexuejia/AC must be readable, and its base name followed by =
    // must appear in the matching table.
    void scientistPagesAreNamedInTheTables()
    {
        const QString bc = QString::fromUtf16(kScientistNamesBC);
        const QString ac = QString::fromUtf16(kScientistNamesAC);
        for (const auto& [folder, table] : {std::pair{QStringLiteral("kexuejia/BC"), bc}, std::pair{QStringLiteral("kexuejia/AC"), ac}}) {
            for (const QString& file : QDir(program.filePath(folder)).entryList({QStringLiteral("*.htm")}, QDir::Files)) {
                const QString base = file.chopped(4);
                // A file a.htm passes when the table text contains "a=" anywhere.
                QVERIFY2(table.contains(base + QLatin1Char('=')), qPrintable(file));
                QVERIFY2(page(folder + QLatin1Char('/') + file), qPrintable(file));
            }
        }
    }
    // Each book and story page must be readable and have its base name appear somewhere in its
    // folder's index page.
    void bookAndStoryIndexesLinkEveryPage()
    {
        for (const auto& [folder, index] : {std::pair{QStringLiteral("book"), QStringLiteral("教你思考36招.htm")},
                                            std::pair{QStringLiteral("story"), QStringLiteral("数学故事120个.htm")}}) {
            auto doc = page(folder + QLatin1Char('/') + index);
            QVERIFY2(doc, qPrintable(index));
            const QString html = doc->serialize();
            for (const QString& file : QDir(program.filePath(folder)).entryList({QStringLiteral("*.htm")}, QDir::Files)) {
                if (file == index) continue;
                QVERIFY2(page(folder + QLatin1Char('/') + file), qPrintable(file));
                // A substring check on the serialized index, so a base name that appears in other
                // text also passes.
                QVERIFY2(html.contains(file.chopped(4)), qPrintable(index + QStringLiteral(" does not name ") + file));
            }
        }
    }
};

QTEST_GUILESS_MAIN(ShippedPagesTest)
#include "shipped_pages_test.moc"
