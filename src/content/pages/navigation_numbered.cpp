/*
 * Maps the numeric codes of the '#' family to pages: local fun-problem, olympiad and practice-set
 * pages, online question pages reached through the server, and two fixed side-pane pages. The code
 * ranges tested are disjoint, so one click opens at most one page. Entries named by their text
 * take their number from nav::EntryNumber, and a text that yields no number opens nothing.
 */
#include "pages/navigation_pages.h"

#include "window/page_actions.h"
#include "window/web_address.h"

namespace {
constexpr ScreenPane kMain = ScreenPane::Main;
constexpr ScreenPane kSecond = ScreenPane::Side;

// Both bounds are inclusive.
bool within(long code, long first, long last) { return code >= first && code <= last; }

// An online question page; without a server the child is told instead of shown a blank pane.
void openOnline(const PageActions& f, const QString& path, const QString& number)
{
    // An entry whose text gave no number is ignored, with no message.
    if (number.isEmpty()) return;
    const QString address = f.serverAddress(path + number);
    if (address.isEmpty()) {
        f.showMessage(kNoServerMessage);
        return;
    }
    f.open(kMain, address);
}
} // namespace

bool IsAoshuQuestionCode(long code) { return within(code, 66788001, 66788196); }
bool IsOnlineGeometryQuestionCode(long code) { return within(code, 5800001, 5800034); }
bool IsGradeChoiceQuestionCode(long code)
{
    return within(code, 558501001, 558501037) || within(code, 558502001, 558502034) || within(code, 558503001, 558503046);
}
bool IsPracticeSetCode(long code) { return within(code, 668781, 668785); }

void OpenNumberedPage(const PageActions& f, long code, const TreeNode& node)
{
    const QChar problemMark(0x9898);   // 题
    const QChar setMark(0x4EFD);  // 份
    // OpenFunProblemPage checks this range again through n = code - 5356500, which runs from 1 to
    // 86.
    if (within(code, 5356501, 5356586)) OpenFunProblemPage(f, code);
    if (IsAoshuQuestionCode(code)) {
        // A node text such as 第12题 gives 12 and opens zimu/aoshu12.htm.
        const QString n = nav::EntryNumber(node.text, problemMark);
        if (!n.isEmpty()) f.open(kMain, f.programPath() + QStringLiteral("/zimu/aoshu") + n + QStringLiteral(".htm"));
    }
    if (IsOnlineGeometryQuestionCode(code))
        openOnline(f, QStringLiteral("/tavrn/jht/jht.asp?ID="), nav::EntryNumber(node.text, problemMark));
    // The three grade ranges select the yyt4, yyt5 and yyt6 pages; IsGradeChoiceQuestionCode is
    // their union.
    if (within(code, 558501001, 558501037))
        openOnline(f, QStringLiteral("/tavrn/yyts/yyt4.asp?ID="), nav::EntryNumber(node.text, problemMark));
    if (within(code, 558502001, 558502034))
        openOnline(f, QStringLiteral("/tavrn/yyts/yyt5.asp?ID="), nav::EntryNumber(node.text, problemMark));
    if (within(code, 558503001, 558503046))
        openOnline(f, QStringLiteral("/tavrn/yyts/yyt6.asp?ID="), nav::EntryNumber(node.text, problemMark));
    if (IsPracticeSetCode(code)) {
        const QString n = nav::EntryNumber(node.text, setMark);
        if (!n.isEmpty()) f.open(kMain, f.programPath() + QStringLiteral("/zimu/") + n + QStringLiteral(".html"));
    }
    // These two pages open in the side pane and use backslash separators, unlike the main-pane
    // pages above.
    if (code == 1001) f.open(kSecond, f.programPath() + QStringLiteral("\\flash\\j1.htm"));
    if (code == 2024) f.open(kSecond, f.programPath() + QStringLiteral("\\test\\1991.htm"));
}
