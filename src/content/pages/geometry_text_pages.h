#pragma once
// The geometry fill-in pages (codes 801 to 808): plain text with blanks to fill.
#include <QString>

// The page text; "" outside 801 to 808.
QString GeometryText(long code);

// The answer of each blank, for showing after the 查看答案 button; "" outside 801 to 808.
QString GeometryAnswer(long code);
