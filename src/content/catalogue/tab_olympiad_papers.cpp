// Tab 奥数试卷: AddOlympiadPapers, then AddOlympiadQuestionBank; no nodes of its own.
#include "catalogue/branch_builders.h"
#include "catalogue/tab_builders.h"

void BuildOlympiadPaperTab(const CatalogueContext& f)
{
    AddOlympiadPapers(f);
    AddOlympiadQuestionBank(f);
}
