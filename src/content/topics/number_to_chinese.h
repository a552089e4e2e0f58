#pragma once
// The reading of a number given as text, as the reading and writing pages ask for it.
#include <QString>

#include "window/page_context.h"

// Reads the number that `text` holds (blanks around it allowed, as Str writes it) in
// Chinese numerals, and puts its plain digits back into `text`. A text that is no
// number gives "" and, unless it is blank, the message "无效的数字" under the
// application's own title. Whole numbers of up to sixteen digits have a reading;
// other numbers give "".
QString NumberToChinese(const PageContext& ctx, QString& text);
