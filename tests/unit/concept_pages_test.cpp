// The two reference pages of the tab 基础概念 that are written into the main pane: the
// English sentences (6007) and the geometric figures (6009).
#include "shell/main_window_state.h"
#include "pages/concept_pages.h"
#include "pages/exercise_kind.h"
#include "pages/node_tag.h"
#include "support/test_program.h"

#include <QRegularExpression>
#include <QtTest>

namespace {
constexpr int kConceptTab = 5;

// The body as the pane holds it after renderPage wrote this page text.
QString rendered(const MainWindowState& f, const QString& page)
{
    return dom::Document::parse(QStringLiteral("<font size=") + f.options.pageFontSize + QStringLiteral(">") + page + QStringLiteral("</font>"))
        ->body()->innerHTML();
}
} // namespace

class ConceptPagesTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestProgram> program;

private slots:
    void initTestCase()
    {
        program = std::make_unique<TestProgram>();
        program->start();
    }
    void init()
    {
        program->state->tabs.select(kConceptTab);
        program->state->onTabClicked();
        program->loader->processPending();
    }

    // A click on either node writes its page into the main pane, which stays in front.
    void nodeClick_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("page");
        QTest::newRow("q6007") << QStringLiteral("q6007") << EnglishSentencesPage();
        QTest::newRow("q6009") << QStringLiteral("q6009") << GeometryFiguresPage();
    }
    void nodeClick()
    {
        QFETCH(QString, key);
        QFETCH(QString, page);
        program->click(key);
        QCOMPARE(program->body(), rendered(*program->state, page));
        QCOMPARE(program->state->zOrder.first(), ScreenPane::Main);
    }

    void conceptCodesDrawTheirPages()
    {
        MainWindowState& f = *program->state;
        QCOMPARE(exercise::DrawPage(f, u'{', 6007, nullptr), EnglishSentencesPage());
        QCOMPARE(exercise::DrawPage(f, u'{', 6009, nullptr), GeometryFiguresPage());
    }

    // Every sentence is plain English beside a Chinese meaning.
    void sentences()
    {
        static const QRegularExpression row(QStringLiteral("<tr><td[^>]*>([^<]*)</td><td[^>]*>([^<]*)</td></tr>"));
        static const QRegularExpression english(QStringLiteral("^[A-Z][A-Za-z ',.!?]*[.!?]$"));
        static const QRegularExpression chinese(QStringLiteral("^\\p{Han}[\\p{Han}，]*[。！？]$"));
        const QString page = EnglishSentencesPage();
        QVERIFY(page.startsWith(QStringLiteral("<h2>小学英语一年级第一学期句子</h2>")));
        int rows = 0;
        for (auto it = row.globalMatch(page); it.hasNext(); ++rows) {
            const auto m = it.next();
            QVERIFY2(english.match(m.captured(1)).hasMatch(), qPrintable(m.captured(1)));
            QVERIFY2(chinese.match(m.captured(2)).hasMatch(), qPrintable(m.captured(2)));
        }
        QVERIFY(rows >= 20);
        QVERIFY(page.contains(QStringLiteral("What's your name?</td><td width='220'>你叫什么名字？")));
    }

    // Each figure has its own row with a drawing, its name and its features.
    void figures()
    {
        static const QRegularExpression row(QStringLiteral("<tr><td width='130' align='center'><div[^>]*></div>(?:<div[^>]*></div>)?</td>"
                                                           "<td width='90' align='center'><b>([^<]+)</b></td><td>([^<]+)<br>"));
        const QString page = GeometryFiguresPage();
        const qsizetype solids = page.indexOf(QStringLiteral("<h3>立体图形</h3>"));
        QVERIFY(page.indexOf(QStringLiteral("<h3>平面图形</h3>")) >= 0 && solids > 0);
        QStringList names;
        for (auto it = row.globalMatch(page); it.hasNext();) {
            const auto m = it.next();
            names.append(m.captured(1));
            QVERIFY2(!m.captured(2).isEmpty(), qPrintable(m.captured(1)));
            if (names.size() == 6) QVERIFY(m.capturedStart() < solids);
        }
        // 球 has no formula line, so its row ends without "<br>".
        QCOMPARE(names, (QStringList{QStringLiteral("长方形"), QStringLiteral("正方形"), QStringLiteral("三角形"), QStringLiteral("圆"),
                                     QStringLiteral("平行四边形"), QStringLiteral("梯形"), QStringLiteral("长方体"), QStringLiteral("正方体"),
                                     QStringLiteral("圆柱"), QStringLiteral("圆锥")}));
        QVERIFY(page.contains(QStringLiteral("<b>球</b></td><td>由一个曲面围成")));
        QVERIFY(page.contains(QStringLiteral("面积＝(上底＋下底)×高÷2")));
    }
};

QTEST_GUILESS_MAIN(ConceptPagesTest)
#include "concept_pages_test.moc"
