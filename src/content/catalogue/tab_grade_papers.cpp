// Tab 各年级试卷: AddGradePapers alone.
#include "catalogue/branch_builders.h"
#include "catalogue/tab_builders.h"

void BuildGradePaperTab(const CatalogueContext& f)
{
    AddGradePapers(f);
}
