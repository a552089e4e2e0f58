// The two "?" pages whose content is ours: a short standard test, never marked, and the way
// into the word-problem kinds.
#include "pages/puzzle_texts.h"

QString PuzzleIntroPage(long code)
{
    if (code == 2)
        return QStringLiteral(
            "<h2>标准智力测试题</h2>"
            "1．找规律填数：2，4，8，16，（　　）。<br><br>"
            "2．哪一个和别的不同类：苹果、香蕉、白菜、西瓜。<br><br>"
            "3．小红比小兰高，小兰比小芳高，谁最矮？<br><br>"
            "4．一根木头锯成4段要12分钟，锯成8段要几分钟？<br><br>"
            "5．今天是星期五，再过15天是星期几？<br><br>"
            "6．把一个正方形纸片剪去一个角，还剩几个角？<br><br>"
            "想好了，和同学说一说你是怎样想的。<br>");
    if (code == 683)
        return QStringLiteral(
            "<h2>小学高年级数学应用题归类讲解</h2>"
            "请点击左边的分类，打开每一道题，看一看这一类应用题是怎样分析、怎样列式解答的。");
    return QString();
}
