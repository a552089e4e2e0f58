#include "catalogue/scientist_names.h"
#include "common/text_file.h"
#include "platform/dom/node.h"

#include <QDir>
#include <QtTest>

// The pages shipped beside the program are authored by hand: check that each one
// can be read, is complete, and has the shape its readers rely on.
class ShippedPagesTest : public QObject {
    Q_OBJECT
    QDir program{QStringLiteral(TAVORIN_PROGRAM_DIR)};

    std::unique_ptr<dom::Document> page(const QString& relative)
    {
        const auto text = textfile::readGbk(program.filePath(relative));
        if (!text || text->trimmed().isEmpty()) return nullptr;
        return dom::Document::parse(*text);
    }

private slots:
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
    void olympiadPagesAreChoicePages()
    {
        const QStringList pages = QDir(program.filePath(QStringLiteral("zimu"))).entryList({QStringLiteral("aoshu*.htm")}, QDir::Files);
        QVERIFY(!pages.isEmpty());
        for (const QString& name : pages) {
            auto doc = page(QStringLiteral("zimu/") + name);
            QVERIFY2(doc, qPrintable(name));
            // A fill-in question: one field holding the answer, no radios.
            if (dom::Node* answer = doc->first(QStringLiteral("answer"))) {
                QVERIFY2(!doc->first(QStringLiteral("R1")) && !answer->tag().isEmpty(), qPrintable(name));
                dom::Node* finish = doc->first(QStringLiteral("finish"));
                QVERIFY2(finish && !finish->tag().isEmpty(), qPrintable(name));
                continue;
            }
            int good = 0;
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
    void scientistPagesAreNamedInTheTables()
    {
        const QString bc = QString::fromUtf16(kScientistNamesBC);
        const QString ac = QString::fromUtf16(kScientistNamesAC);
        for (const auto& [folder, table] : {std::pair{QStringLiteral("kexuejia/BC"), bc}, std::pair{QStringLiteral("kexuejia/AC"), ac}}) {
            for (const QString& file : QDir(program.filePath(folder)).entryList({QStringLiteral("*.htm")}, QDir::Files)) {
                const QString base = file.chopped(4);
                QVERIFY2(table.contains(base + QLatin1Char('=')), qPrintable(file));
                QVERIFY2(page(folder + QLatin1Char('/') + file), qPrintable(file));
            }
        }
    }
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
                QVERIFY2(html.contains(file.chopped(4)), qPrintable(index + QStringLiteral(" does not name ") + file));
            }
        }
    }
};

QTEST_APPLESS_MAIN(ShippedPagesTest)
#include "shipped_pages_test.moc"
