#include "common/main_window_state.h"
#include "pages/families.h"
#include "pages/time_pages.h"
#include "topics/topics.h"

// "$": the tab 时间转换 and the topic generators of the other tabs. Every step is its
// own test on the code; a later match replaces the page of an earlier one.
QString DollarPage(MainWindowState& f, long code, TreeNode* node)
{
    (void)node;
    const QString digits = QString::number(code);
    const auto prefix = [&digits](const char* p) { return digits.startsWith(QLatin1String(p)); };

    QString page = ClockIntervalsPage(f, code);
    if (prefix("72347")) page = TimeArithmeticPage(f, code);
    if (prefix("78997")) page = MoneyPage(f, code);
    if (prefix("87946")) page = UnitConversionPage(f, code);
    if (prefix("57429")) page = ReverseMultiplicationPage(f, code);
    if (prefix("96821")) page = QStringLiteral("看看那你能否正确读出这些数字？请在文本框里输入汉字！<br><br>") + NumberReadingPage(f, code);
    if (prefix("96822")) page = QStringLiteral("看看那你能否正确写出这些数字？请在文本框里输入阿拉伯数字！<br><br>") + NumberWritingPage(f, code);
    if (prefix("91253")) page = NumberOrderingPage(f, code);
    if (prefix("77877")) page = ComplementsPage(f, code);
    if (prefix("57257")) page = FigureMeasuresPage(f, code);
    if (prefix("77277")) page = AveragesPage(f, code);
    if (prefix("98725")) page = ProportionsPage(f, code);
    if (prefix("7968")) page = LinearEquationsPage(f, code);
    if (code == 77) f.bringToFront(ScreenPane::ClockPanel);
    if (code == 78) page = TimeQuestionsPage(f);
    if (code == 791 || code == 792) page = ClockReadingPage(f, code);
    if (code == 751 || code == 761) page = SecondsToMinutesPage(f, code);
    if (code >= 71 && code <= 76) page += TimeConversionPage(f, code);
    return page;
}
