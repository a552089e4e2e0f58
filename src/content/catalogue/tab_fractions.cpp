// Tab 分数和比例: two builders, no nodes of its own.
#include "catalogue/branch_builders.h"
#include "catalogue/tab_builders.h"

void BuildFractionTab(const CatalogueContext& f)
{
    AddFractionBranches(f);
    AddRatioAndDecimalBranches(f);
}
