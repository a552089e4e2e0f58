#pragma once
// The formula sheets of 小学数学公式大全 and the English word lists of 小学英语.
#include <QString>

struct PageContext;

// Codes 601301 to 601305: a white cover over the pane with the sheet zimu\gs-N.gif.
inline bool IsFormulaSheetCode(long code) { return code >= 601301 && code <= 601305; }
QString FormulaSheetPage(long code);

// Codes 6008, 6010 to 6012, 6014, 6015, 6017 to 6022: all open zimu/danci.htm.
bool IsVocabularyCode(long code);
// Brings sidePane to the front and opens the word-list page in it.
void OpenVocabularyPage(const PageContext& ctx);
