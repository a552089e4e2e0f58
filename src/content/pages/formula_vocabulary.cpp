/*
 * Builds the formula-sheet cover, recognises the vocabulary codes and opens the word-list lesson
 * in the context.
 */
#include "pages/formula_vocabulary.h"

#include "window/page_context.h"

QString FormulaSheetPage(long code)
{
    // The div stays open: the cover reaches the end of the body.
    return QStringLiteral("<div style='position:absolute; width:100%; height:100%; z-index: 1; left: 0px; top: 0px; "
                          "background-color: #FFFFFF'><img src=zimu\\gs-")
        + QString::number(code - 601300) + QStringLiteral(".gif>");
}

bool IsVocabularyCode(long code)
{
    return code == 6008 || (code >= 6010 && code <= 6012) || code == 6014 || code == 6015 || (code >= 6017 && code <= 6022);
}

void OpenVocabularyPage(const PageContext& ctx) { ctx.openLesson(QStringLiteral("/zimu/danci.htm")); }
