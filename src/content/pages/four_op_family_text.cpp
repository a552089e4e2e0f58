/*
 * Gives a family node's text: addition and subtraction also point to the vertical and inequality
 * toolbar buttons, and other characters get "".
 */
#include "pages/four_op_pages.h"

QString FourOpFamilyExplanation(QChar family)
{
    if (family == QLatin1Char('+'))
        return QStringLiteral("加法题!<br>点击工具栏上的“竖式”按钮，出题形式就是以竖式形式出现！<br>点击工具栏上的“最大”按钮，出题形式就是以不等式形式出现！");
    if (family == QLatin1Char('-'))
        return QStringLiteral("减法题!<br>点击工具栏上的“竖式”按钮，出题形式就是以竖式形式出现！<br>点击工具栏上的“最大”按钮，出题形式就是以不等式形式出现！");
    if (family == QChar(0x00D7)) return QStringLiteral("乘法题!");
    if (family == QChar(0x00F7)) return QStringLiteral("除法题!");
    return QString();
}
