// AddRatioAndDecimalBranches: ratio and proportion, and fractions written as decimals (tab 分数和比例).
#include "catalogue/branch_builders.h"
#include "catalogue/node_table.h"
#include "window/catalogue_context.h"

namespace {
// A root keyed q98725 with tag "$98725" and four leaves whose keys and tags add the suffixes 01 to
// 04 to the root number.
const NodeRow kRatio[] = {
    {u"", u"q98725", u"比和比例", 4, 4, u"$98725"},
    {u"q98725", u"q9872501", u"比和比例的概念", 1, 2, u"$9872501"},
    {u"q98725", u"q9872502", u"解比例-简单", 1, 2, u"$9872502"},
    {u"q98725", u"q9872503", u"解比例-中等", 1, 2, u"$9872503"},
    {u"q98725", u"q9872504", u"解比例-较难", 1, 2, u"$9872504"},
};

// This table has the same shape as kRatio, but its tags start with "{" and it has three leaves, 01
// to 03.
const NodeRow kFractionToDecimal[] = {
    {u"", u"q76976", u"分数变小数", 4, 4, u"{76976"},
    {u"q76976", u"q7697601", u"简单分数变小数", 1, 2, u"{7697601"},
    {u"q76976", u"q7697602", u"中等分数变小数", 1, 2, u"{7697602"},
    {u"q76976", u"q7697603", u"较难分数变小数", 1, 2, u"{7697603"},
};
} // namespace

// Each table is added and its root expanded before the next table is added, so the ratio branch
// sits above the decimal branch.
void AddRatioAndDecimalBranches(const CatalogueContext& f)
{
    AddRows(f.tree, kRatio);
    // The expand step must come after AddRows, because ExpandKeys finds the node by key.
    ExpandKeys(f.tree, {u"q98725"});
    AddRows(f.tree, kFractionToDecimal);
    ExpandKeys(f.tree, {u"q76976"});
}
