#include "pages/concept_pages.h"
#include "pages/families.h"
#include "pages/formula_vocabulary.h"

QString PictureAndVocabularyPage(MainWindowState& f, long code, TreeNode* node, const QString& page)
{
    (void)node;
    QString out = page;
    if (IsFormulaSheetCode(code)) out += FormulaSheetPage(code);
    if (IsVocabularyCode(code)) OpenVocabularyPage(f);
    if (code == 6007) out += EnglishSentencesPage();
    if (code == 6009) out += GeometryFiguresPage();
    return out;
}
