/*
 * Fills the text cache with the time questions for grades 2 to 6 and their answers, each line
 * ending in CRLF.
 */
#include "pages/time_question_texts.h"

#include "window/page_state.h"

// Stored with 年纪 where 年级 is meant; the page mends the word as it shows them.
void FillTimeQuestionTexts(TextCaches& texts)
{
    // Each text is built only while its cache entry is empty, so later calls keep whatever is
    // already there. The questions and the answers are filled independently of each other.
    if (texts.timeQuestions.isEmpty())
        texts.timeQuestions = QStringLiteral(
            "各个年纪的时间题：\r\n"
            "2年纪题.你今天早上7点30分起床，请把钟表调到7点30分。不错，你现在把钟表调到7点30分了，那么现在的时间就是7点30分吗？\r\n"
            "3年纪题.父亲每天工作8小时，母亲每天工作27600秒，谁工作时间长，能长多少分钟？\r\n"
            "4年纪题.现在是21点6分45秒，过了多少秒后是午夜0点整？\r\n"
            "5年纪题.一列火车9点整从A城市向B城市出发，速度是60公里/小时，另一列火车10点整从B城市向A城市出发，速度是90公里/小时，AB两个城市相距500公里，那么这两辆火车在什么时刻相遇？\r\n"
            "6年纪题.接上题，速度60公里/小时的火车长度是50米，速度90公里/小时的火车长度是100米，问在车头相遇之后多少秒车尾相遇?\r\n");
    if (texts.timeQuestionAnswers.isEmpty())
        texts.timeQuestionAnswers = QStringLiteral(
            "2年纪答案：当然不是了，钟表只是指示时间，它并不能改变时间，时间流失了，就再也不能找回来，我们大家从小就应该养成不浪费时间的好习惯。\r\n"
            "3年纪答案：父亲工作时间长，能长20分钟整。\r\n"
            "4年纪答案：21点到0点整的秒数是3×60×60＝10800秒，6分45秒的秒数是6×60＋45＝405秒，两个数相减等于10395秒。\r\n"
            "5年纪答案：12点56分相遇。\r\n"
            "6年纪答案：3.6秒\r\n");
}

