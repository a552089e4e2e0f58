// 打印 and 两列 in the real window: the printed PDF (read back with poppler's pdftotext)
// holds the problems without their answers, the marks once handed in, and a long page
// on several pages with no problem cut; 两列 sets the problems side by side in the real
// view, holds for later pages, leaves other pages alone and changes no marking.
#include "shell/main_window_state.h"
#include "base/text_file.h"
#include "driver_host.h"
#include "support/gui_test_main.h"
#include "support/program_copy.h"
#include "gui_host_window.h"
#include "printing/worksheet.h"
#include "app/printing/worksheet_printer.h"
#include "script_runner.h"
#include "script_ui.h"
#include "app/shell/main_window.h"
#include "app/web/pane_bridge.h"

#include <QApplication>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtTest>
#include <filesystem>

using namespace Qt::StringLiterals;

namespace {
QString tool(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

int pageCount(const QString& pdf)
{
    static const QRegularExpression pages(u"^Pages:\\s+(\\d+)"_s, QRegularExpression::MultilineOption);
    return pages.match(tool(u"pdfinfo"_s, {pdf})).captured(1).toInt();
}

QString pageText(const QString& pdf, int page)
{
    // Laid out as printed, so a box's text stays on its problem's line.
    return tool(u"pdftotext"_s, {u"-layout"_s, u"-f"_s, QString::number(page), u"-l"_s, QString::number(page), pdf, u"-"_s});
}

// Text with every blank, line end and rule dash taken out, for comparing across layouts.
QString squeezed(QString s)
{
    static const QRegularExpression noise(u"[\\s\\x{00A0}-]"_s);
    return s.remove(noise);
}

// The page's problems as the mirror reads them, one squeezed text each.
QStringList problemsOf(const QString& pageText)
{
    QStringList out;
    for (int k = 1;; ++k) {
        const qsizetype at = pageText.indexOf(u"第%1题"_s.arg(k));
        if (at < 0) break;
        const qsizetype next = pageText.indexOf(u"第%1题"_s.arg(k + 1), at);
        out.append(squeezed(pageText.mid(at, next < 0 ? -1 : next - at)));
    }
    return out;
}
} // namespace

class PrintingTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    ScriptUi ui_;
    std::unique_ptr<DriverHost> host_;
    QString output_;
    QTextStream out_{&output_};
    std::unique_ptr<ScriptRunner> runner_;

    GuiHost& gui() { return static_cast<GuiHost&>(*host_); }
    MainWindowState& state() { return host_->state(); }
    QString pdf(const QString& name) const { return dir_.filePath(name + u".pdf"_s); }

    // Runs script lines; returns what they printed.
    QString run(const QString& lines)
    {
        QString printed;
        for (const QString& line : lines.split(u'\n')) {
            output_.clear();
            runner_->run(line);
            out_.flush();
            if (output_.contains(u"error:"_s)) qWarning("%s: %s", qPrintable(line), qPrintable(output_));
            printed += output_;
        }
        return printed;
    }

    QVariant js(const QString& code)
    {
        QVariant result;
        bool done = false;
        gui().window().mainPane().view()->page()->runJavaScript(code, [&](const QVariant& r) {
            result = r;
            done = true;
        });
        GuiHost::waitFor([&] { return done; }, 5000);
        return result;
    }

    // Where the view draws the page's answer fields, in the page's (and Tab's) order.
    QList<QRect> fieldRects()
    {
        const QString json = js(u"JSON.stringify(Array.from(document.querySelectorAll('input[type=text]')).map(function(e){"
                                u"var r=e.getBoundingClientRect(); return [e.name, r.left, r.top, r.width, r.height];}))"_s).toString();
        QList<QRect> rects;
        const QJsonArray all = QJsonDocument::fromJson(json.toUtf8()).array();
        for (int i = 0; i < all.size(); ++i) {
            const QJsonArray f = all[i].toArray();
            if (f[0].toString() != u"answer%1"_s.arg(i + 1)) return {}; // out of order
            rects.append(QRect(qRound(f[1].toDouble()), qRound(f[2].toDouble()), qRound(f[3].toDouble()), qRound(f[4].toDouble())));
        }
        return rects;
    }

    // The fields run down one column: each lies below the one before.
    static bool oneColumn(const QList<QRect>& r)
    {
        for (int i = 1; i < r.size(); ++i)
            if (r[i].top() <= r[i - 1].bottom()) return false;
        return r.size() > 1;
    }

    // Down the first column, then the second; the second's first beside the first's first.
    static bool twoColumns(const QList<QRect>& r)
    {
        int second = 1;
        while (second < r.size() && r[second].left() <= r[0].right()) ++second;
        if (second == r.size() || second != (r.size() + 1) / 2) return false;
        if (std::abs(r[second].top() - r[0].top()) > 2) return false;
        for (int i = 1; i < r.size(); ++i)
            if (i != second && r[i].top() <= r[i - 1].bottom()) return false;
        return true;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(!QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty(), "pdftotext (poppler-utils) is needed");
        QVERIFY(dir_.isValid());
        CopyProgramFolder(QStringLiteral(TAVORIN_PROGRAM_DIR), dir_.path());
        host_ = MakeGuiHost(dir_.path(), ui_);
        QVERIFY(host_);
        runner_ = std::make_unique<ScriptRunner>(*host_, ui_, out_);
        // Logged in as the advanced user, so pages are marked.
        run(u"clock 2026-12-12 10:30:00\nseed 5\nwindow Form2 set Text2=947 click Command2\nstart\ntoolbar w11"_s);
    }

    // An open page prints its problems with empty boxes, even for a typed answer; handed
    // in, the same page prints the typed answers with their marks.
    void worksheetOfTenProblems()
    {
        run(u"seed 7\nnode q11"_s);
        const QString right = state().mainPane.document()->first(u"answer1"_s)->tag();
        run(u"type answer1 "_s + right + u"\nprintto "_s + pdf(u"open"_s) + u"\ntoolbar w12"_s);
        QCOMPARE(pageCount(pdf(u"open"_s)), 1);
        const QString open = pageText(pdf(u"open"_s), 1);
        QVERIFY2(open.contains(u"10以内加法"_s) && open.contains(u"加法"_s) && open.contains(u"姓名"_s) && open.contains(u"日期"_s),
                 qPrintable(open));
        static const QRegularExpression problem(u"^第(\\d+)题：\\d+\\+\\d+=\\s*$"_s, QRegularExpression::MultilineOption);
        QStringList lines;
        for (auto it = problem.globalMatch(open); it.hasNext();) lines.append(it.next().captured(0).trimmed());
        QCOMPARE(lines.size(), 10);
        for (int k = 1; k <= 10; ++k) QVERIFY2(lines[k - 1].startsWith(u"第%1题"_s.arg(k)), qPrintable(open));
        QVERIFY2(!open.contains(u"提交答案"_s), qPrintable(open));

        run(u"type answer2 100\nclick answer1\nclick finish"_s);
        const QString marks = run(u"print marks"_s);
        run(u"printto "_s + pdf(u"marked"_s) + u"\ntoolbar w12"_s);
        const QString marked = squeezed(pageText(pdf(u"marked"_s), 1));
        static const QRegularExpression markLine(u"^answer(\\d+)\\t([^\\t]*)\\t(.*)$"_s, QRegularExpression::MultilineOption);
        int seen = 0;
        for (auto it = markLine.globalMatch(marks); it.hasNext(); ++seen) {
            const auto m = it.next();
            const QString expected = squeezed(lines[m.captured(1).toInt() - 1] + m.captured(2) + m.captured(3));
            QVERIFY2(marked.contains(expected), qPrintable(expected + u" not in "_s + marked));
        }
        QCOMPARE(seen, 10);
        QVERIFY2(marked.contains(u"(√)"_s) && marked.contains(u"你的得分是"_s), qPrintable(marked));
    }

    // 50 problems of several lines (the vertical sums), handed in, take several pages;
    // every problem stands whole on one of them, its box and mark included, and no page
    // is left without one.
    void longPageKeepsEachProblemWhole()
    {
        run(u"window frmOption check Option3 click Command1\ntoolbar w2\ntoolbar w7\nseed 3\nnode q14\nclick answer1\nclick finish"_s);
        const QStringList problems = problemsOf(state().mainPane.document()->body()->innerText());
        run(u"printto "_s + pdf(u"long"_s) + u"\ntoolbar w12\ntoolbar w6\nwindow frmOption check Option1 click Command1\ntoolbar w2"_s);
        QCOMPARE(problems.size(), 50);
        QVERIFY2(problems.first().endsWith(u"正确答案："_s + state().mainPane.document()->first(u"answer1"_s)->tag() + u")"_s),
                 qPrintable(problems.first()));
        const int pages = pageCount(pdf(u"long"_s));
        QVERIFY2(pages >= 2, qPrintable(QString::number(pages)));
        QStringList texts;
        for (int p = 1; p <= pages; ++p) texts.append(squeezed(pageText(pdf(u"long"_s), p)));
        for (int p = 0; p < pages; ++p) QVERIFY2(texts[p].contains(u"题"_s), qPrintable(u"page %1 has no problem"_s.arg(p + 1)));
        for (const QString& problem : problems) {
            const auto whole = std::count_if(texts.begin(), texts.end(), [&](const QString& t) { return t.contains(problem); });
            QVERIFY2(whole == 1, qPrintable(problem + u" is cut or missing"_s));
        }
    }

    // Two columns in the view, holding for the next page, and one again on a second click.
    void twoColumnsInTheView()
    {
        run(u"seed 4\nnode q11"_s);
        QVERIFY(oneColumn(fieldRects()));
        run(u"toolbar w13"_s);
        QVERIFY2(twoColumns(fieldRects()), qPrintable(js(u"document.body.innerHTML"_s).toString()));
        run(u"node q12"_s);
        QVERIFY(twoColumns(fieldRects()));
        run(u"toolbar w13"_s);
        QVERIFY(oneColumn(fieldRects()));
        run(u"node q11"_s);
        QVERIFY(oneColumn(fieldRects()));
    }

    // A page that is no list of problems is left as it is, and so is the choice.
    void otherPagesStayAsTheyAre_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("node");
        QTest::newRow("game") << u"数学游戏"_s << u"q61"_s;
        QTest::newRow("lesson") << u"基础概念"_s << u"q6002"_s;
        // The story opens beside the main pane, whose page of problems is out of sight.
        QTest::newRow("story") << u"讲座和故事"_s << u"q400"_s;
    }

    void otherPagesStayAsTheyAre()
    {
        QFETCH(QString, tab);
        QFETCH(QString, node);
        run(u"tab "_s + tab + u"\nnode "_s + node);
        const QString before = state().mainPane.document()->body()->innerHTML();
        run(u"toolbar w13"_s);
        QCOMPARE(state().mainPane.document()->body()->innerHTML(), before);
        run(u"tab 加减乘除\nnode q11"_s);
        QVERIFY(oneColumn(fieldRects()));
    }

    // A story opened beside the main pane is what is in sight, and what is printed.
    void printsThePageInSight()
    {
        run(u"tab 加减乘除\nnode q11\ntab 讲座和故事\nnode q400"_s);
        const QString story = squeezed(state().sidePane.document()->body()->innerText()).left(12);
        QVERIFY(!story.isEmpty());
        run(u"printto "_s + pdf(u"story"_s) + u"\ntoolbar w12"_s);
        const QString printed = squeezed(pageText(pdf(u"story"_s), 1));
        QVERIFY2(printed.contains(story), qPrintable(story + u" not in "_s + printed.left(200)));
        QVERIFY(!printed.contains(u"第1题"_s));
    }

    // The same page handed in with the same answers in one column, and with 两列 clicked
    // while answering: the same marks and score at the first click on the button, and the
    // same record.
    void markingUnchanged()
    {
        const QString script = u"tab 加减乘除\nseed 9\nnode q13\nclick answer1\ntype answer1 12\n%1\ntype answer3 40\nclick finish\nprint marks"_s;
        const QString oneColumnMarks = run(script.arg(QString()));
        const QString twoColumnMarks = run(script.arg(u"toolbar w13"_s));
        QVERIFY(twoColumns(fieldRects()));
        run(u"toolbar w13"_s);
        QCOMPARE(twoColumnMarks, oneColumnMarks);
        QVERIFY2(oneColumnMarks.contains(u"answer1\t12\t"_s) && oneColumnMarks.contains(u"你的得分是"_s), qPrintable(oneColumnMarks));

        QDir history(state().programPath(u"history"_s));
        QStringList records;
        for (const QString& name : history.entryList({u"*100以内加法*"_s}, QDir::Files, QDir::Time | QDir::Reversed))
            records.append(textfile::readGbk(history.filePath(name)).value_or(QString()));
        QCOMPARE(records.size(), 2);
        QVERIFY(records[0].contains(u"第1题"_s));
        QCOMPARE(records[1], records[0]);
    }

    // What the print dialog hands over for "print to file": a PDF printer with a file name.
    void dialogPdfPrinterKeepsTheText()
    {
        run(u"tab 加减乘除\nseed 2\nnode q11"_s);
        const QString html = printing::WorksheetHtml(state().mainPane.document()->body(), {u"10以内加法"_s, u"加法"_s}, false);
        auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf(u"dialog"_s));
        bool finished = false, ok = false;
        PrintWorksheet(html, state().mainPane.locationUrl(), printer, [&](bool success) { finished = true, ok = success; });
        QVERIFY(GuiHost::waitFor([&] { return finished; }, 30000));
        QVERIFY(ok);
        const QString text = squeezed(pageText(pdf(u"dialog"_s), 1));
        for (int k = 1; k <= 10; ++k) QVERIFY2(text.contains(u"第%1题"_s.arg(k)), qPrintable(text));
    }

    // Headless, the driver writes the PDF without a web view.
    void headlessDriverPrintsToo()
    {
        QProcess driver;
        driver.start(QStringLiteral(TAVORIN_DRIVER), {});
        QVERIFY(driver.waitForStarted());
        driver.write(u"seed 2\nstart\nnode q11\nprintto %1\ntoolbar w12\n"_s.arg(pdf(u"headless"_s)).toUtf8());
        driver.closeWriteChannel();
        QVERIFY(driver.waitForFinished(60000));
        const QString out = QString::fromUtf8(driver.readAllStandardOutput());
        QVERIFY2(!out.contains(u"error:"_s), qPrintable(out));
        QString text;
        for (int p = 1; p <= pageCount(pdf(u"headless"_s)); ++p) text += squeezed(pageText(pdf(u"headless"_s), p));
        for (int k = 1; k <= 10; ++k) QVERIFY2(text.contains(u"第%1题"_s.arg(k)), qPrintable(text));
        QVERIFY(!text.contains(u"提交答案"_s));
    }

    void cleanupTestCase()
    {
        runner_.reset();
        host_.reset();
    }
};

TAVORIN_GUI_TEST_MAIN(PrintingTest)

#include "printing_test.moc"
