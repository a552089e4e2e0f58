#pragma once
// The pages of the tab 时间转换 that the "$" family builds itself.
#include <QString>

struct PageContext;
struct TextCaches;

// Codes 71 to 76: hours to minutes, hours to seconds, minutes to hours; the problem
// lines and the page end.
QString TimeConversionPage(const PageContext& f, long code);

// Code 78: the time questions for grades 2 to 6, with the show-answers button.
QString TimeQuestionsPage(TextCaches& texts);
