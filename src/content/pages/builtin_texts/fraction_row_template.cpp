/*
 * Holds the built-in HTML of one fraction row and hands it out as a QString.
 * FillFractionRowTemplate copies it into texts.fractionRowTemplate only while that cache is empty,
 * so a row placed there earlier is kept. The fraction pages then read the cache and replace its
 * placeholders.
 */
#include "pages/builtin_texts/fraction_row_template.h"

#include "window/page_state.h"

namespace {
// The row as it is kept: 32 lines, each ended by CR LF. It sizes to its content (the
// wide note cell takes the marks), so a row fits the pane at the design size.
const char kRow[] =
    "\r\n"
    "\r\n"
    "<table border='0' id='table1' cellspacing='0' cellpadding='0'>\r\n"
    "\t<tr>\r\n"
    "\t\t<td width='81' rowspan='2'>\r\n"
    "\t\t<p align='center'>第几题： </td>\r\n"
    "\t\t<td width='24'     height='23' style='border-bottom-style: solid; border-bottom-width: 3px' bordercolor='#000000'>\r\n"
    "<p align='center'>a1</td>\r\n"
    "\t\t<td rowspan='2' width='16'>\r\n"
    "<p align='center'>运算符</td>\r\n"
    "\t\t<td width='26'   height='23' style='border-bottom-style: solid; border-bottom-width: 3px' bordercolor='#000000'>\r\n"
    "<p align='center'>a3</td>\r\n"
    "\t\t<td width='17' rowspan='2'>\r\n"
    "<p align='center'>= </td>\r\n"
    "\t\t<td width='33' align =center   height='23'  valign =top style='border-bottom-style: solid; border-bottom-width: 3px; padding-left: 4px; padding-right: 4px; padding-top: 1px; padding-bottom: 1px' bordercolor='#000000' >\r\n"
    "\r\n"
    "<input name='answerup' tag='答案up' size='3' style='padding-left: 4px; padding-right: 4px; padding-top: 1px; padding-bottom: 0px; text-align:center; '></td>\r\n"
    "\t\t</td>\r\n"
    "                <td rowspan='2'>\r\n"
    "<p align='left'  id='fenshupl'>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;</td>\r\n"
    "\t</tr>\r\n"
    "\t<tr>\r\n"
    "\t\t<td width='24' valign='top'>\r\n"
    "<p align='center'>a2</td>\r\n"
    "\t\t<td width='26' valign='top'>\r\n"
    "<p align='center'>a4</td>\r\n"
    "\t\t<td width='41'  align =center   >\r\n"
    "\r\n"
    "<input name='answerdown' tag='答案down' size='3' style='padding-left: 4px; padding-right: 4px; padding-top: 1px; padding-bottom: 0px; text-align:center; '></td>\r\n"
    "\t</tr>\r\n"
    "\r\n"
    "</table>\r\n";
} // namespace

// The literal is UTF-8 with Chinese placeholders, so it is decoded with fromUtf8. Each call builds
// a new QString from the same bytes.
QString FractionRowSource()
{
    return QString::fromUtf8(kRow);
}

void FillFractionRowTemplate(TextCaches& texts)
{
    // A non-empty cache is left untouched. The row is copied in at most once, however often this
    // runs.
    if (texts.fractionRowTemplate.isEmpty()) texts.fractionRowTemplate = FractionRowSource();
}
