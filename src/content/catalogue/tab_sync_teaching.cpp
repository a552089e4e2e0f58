// Tab 同步教学: the grade lesson lists 1.txt..6.txt, half-year summaries and unit conversion.
#include "catalogue/generated_nodes.h"
#include "catalogue/lesson_list.h"
#include "catalogue/node_table.h"
#include "catalogue/tab_builders.h"
#include "window/catalogue_context.h"

namespace {
// Root row of the grade lessons; it is added first so that every grade row below has its parent in
// the tree.
const NodeRow kRoot[] = {{u"", u"q5333", u"同步教学", 4, 4, u"{5333"}};

// Grade nodes hold the lesson leaves read from the file of their grade.
const NodeRow kGrades[] = {
    {u"q5333", u"q533302", u"小学1年级", 1, 2, u"{533302"},
    {u"q5333", u"q533303", u"小学2年级", 1, 2, u"{533303"},
    {u"q5333", u"q533304", u"小学3年级", 1, 2, u"{533304"},
    {u"q5333", u"q533305", u"小学4年级", 1, 2, u"{533305"},
    {u"q5333", u"q533306", u"小学5年级", 1, 2, u"{533306"},
    {u"q5333", u"q533307", u"小学6年级", 1, 2, u"{533307"},
};

// The summary root comes first in its own table, so one AddRows call gives the parent before its
// twelve half-year leaves.
const NodeRow kSummaries[] = {
    {u"", u"q5222", u"小学各年级知识点总结", 4, 4, u"{5222"},
    {u"q5222", u"q522202", u"小学1年级上", 1, 2, u"{522202"},
    {u"q5222", u"q522203", u"小学1年级下", 1, 2, u"{522203"},
    {u"q5222", u"q522204", u"小学2年级上", 1, 2, u"{522204"},
    {u"q5222", u"q522205", u"小学2年级下", 1, 2, u"{522205"},
    {u"q5222", u"q522206", u"小学3年级上", 1, 2, u"{522206"},
    {u"q5222", u"q522207", u"小学3年级下", 1, 2, u"{522207"},
    {u"q5222", u"q522208", u"小学4年级上", 1, 2, u"{522208"},
    {u"q5222", u"q522209", u"小学4年级下", 1, 2, u"{522209"},
    {u"q5222", u"q522210", u"小学5年级上", 1, 2, u"{522210"},
    {u"q5222", u"q522211", u"小学5年级下", 1, 2, u"{522211"},
    {u"q5222", u"q522212", u"小学6年级上", 1, 2, u"{522212"},
    {u"q5222", u"q522213", u"小学6年级下", 1, 2, u"{522213"},
};

// Unit-conversion group; unlike the other two groups, its tags start with '$' followed by the
// key's digits.
const NodeRow kUnits[] = {
    {u"", u"q87946", u"单位转换", 4, 4, u"$87946"},
    {u"q87946", u"q8794609", u"基础概念", 1, 2, u"$8794609"},
    {u"q87946", u"q8794601", u"长度单位转换", 1, 2, u"$8794601"},
    {u"q87946", u"q8794602", u"面积单位转换", 1, 2, u"$8794602"},
    {u"q87946", u"q8794603", u"体积单位转换", 1, 2, u"$8794603"},
    {u"q87946", u"q8794604", u"重量单位转换", 1, 2, u"$8794604"},
    {u"q87946", u"q8794605", u"长度单位转换-小数", 1, 2, u"$8794605"},
    {u"q87946", u"q8794606", u"面积单位转换-小数", 1, 2, u"$8794606"},
    {u"q87946", u"q8794607", u"体积单位转换-小数", 1, 2, u"$8794607"},
    {u"q87946", u"q8794608", u"重量单位转换-小数", 1, 2, u"$8794608"},
};

// Three suffix digits: line 1000 would make a ten-digit topic code, past a Long.
constexpr int kLastLessonLine = 999;

// Adds the lesson leaves of grade g under its grade row. With parent "q533302" and line number 5,
// the key is "q533302005" and the tag is "{533302005".
void addLessons(const CatalogueContext& f, const NodeRow& grade, int g)
{
    const QString parent = QString::fromUtf16(grade.key);
    // The list file is named by grade number, "\1.txt" to "\6.txt", inside f.folder.
    const QStringList lines = lessonlist::ReadEntries(f.folder, QStringLiteral("\\%1.txt").arg(g));
    // The cap keeps every suffix to three digits, as the constant above requires.
    for (const auto& [k, title] : lessonlist::NumberedLines(lines, kLastLessonLine)) {
        const QString key = parent + NodeNumberSuffix(k, 3);
        TreeNode& n = f.tree.add(parent, key, title, 1, 2);
        // The tag repeats the key with '{' in place of the leading 'q', matching the tags of the
        // table rows.
        n.tag = QLatin1Char('{') + key.mid(1);
    }
}
} // namespace

void BuildSyncTeachingTab(const CatalogueContext& f)
{
    TreeView& t = f.tree;
    AddRows(t, kRoot);
    // Each grade row is added just before its lessons, so the leaves always find their parent.
    // Grade g is row g - 1 of kGrades.
    for (int g = 1; g <= 6; ++g) {
        AddRows(t, &kGrades[g - 1], 1);
        addLessons(f, kGrades[g - 1], g);
    }
    AddRows(t, kSummaries);
    // Expanded only once the summary rows exist. The grade nodes stay closed.
    ExpandKeys(t, {u"q5222", u"q5333"});
    AddRows(t, kUnits);
    // The unit group is added last, so it shows as the last root, and is then opened.
    ExpandKeys(t, {u"q87946"});
}
