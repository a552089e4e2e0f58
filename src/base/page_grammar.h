#pragma once
// The fragments every generated page is assembled from. The stored forms differ in
// their runs of blanks; callers pick the form their page uses.
#include <QString>

namespace page {

// Openings of an answer field (two, three or four blanks before "style").
inline const QString kOpen2 = QStringLiteral(" <input class=text  style='height:");
inline const QString kOpen3 = QStringLiteral(" <input class=text   style='height:");
inline const QString kOpen4 = QStringLiteral(" <input class=text    style='height:");

// Name parts (two, three or four blanks before "name").
inline const QString kName2 = QStringLiteral("pt'  name=answer");
inline const QString kName3 = QStringLiteral("pt'   name=answer");
inline const QString kName4 = QStringLiteral("pt'    name=answer");
inline const QString kNameQ = QStringLiteral("pt'   name=Qanswer");

// One text field: opening, height, ";font-size:", font size, name part, number,
// " type=text size=" width " tag=", tag, ">".
QString AnswerInput(const QString& opening, const QString& height, const QString& fontSize,
                    const QString& namePart, const QString& number, int width, const QString& tag);

// The common hint of the addition pages.
inline const QString kTabHint = QStringLiteral("提示：按tab键光标移动到下一个文本框。<br><br>");

// Finish buttons.
inline const QString kFinishSubmit = QStringLiteral(
    "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp; <input class=button name=finish type=button size=7 value=提交答案 tag=十>");
inline const QString kFinishShow = QStringLiteral(
    "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp; <input class=button name=finish type=button size=7 value=查看答案 tag=十>");
inline const QString kFinishShowBreak = QStringLiteral(
    "<br><br>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp; <input class=button name=finish type=button size=7 value=查看答案 tag=十>");
inline const QString kFinishSubmitBreak = QStringLiteral(
    "<br><br>&nbsp; <input class=button name=finish type=button size=7 value=提交答案 tag=十>");

inline const QString kBreak2 = QStringLiteral("<br><br>");

// "第" i "题："
inline QString ProblemOpening(long long i) { return QStringLiteral("第") + QString::number(i) + QStringLiteral("题："); }

} // namespace page
