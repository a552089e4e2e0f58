// AddOlympiadGradeLessons: olympiad lessons by grade, from zimu\3aoshulesson.txt .. 6aoshulesson.txt.
#include "catalogue/branch_builders.h"
#include "catalogue/generated_nodes.h"
#include "catalogue/lesson_list.h"
#include "window/catalogue_context.h"

namespace {
const char16_t* const kGradeTexts[] = {u"三年级奥数", u"四年级奥数", u"五年级奥数", u"六年级奥数"};
// Two entry digits: entries 00 to 99.
constexpr int kMaxEntries = 100;
} // namespace

void AddOlympiadGradeLessons(const CatalogueContext& f)
{
    TreeView& t = f.tree;
    const QString root = QStringLiteral("q86789");
    t.add({}, root, QStringLiteral("按年级分类学习奥数"), 4, 4).tag = QStringLiteral("#86789");
    for (int g = 3; g <= 6; ++g) {
        const QString digits = QStringLiteral("867890") + QString::number(g);
        const QString group = QLatin1Char('q') + digits;
        t.add(root, group, QString::fromUtf16(kGradeTexts[g - 3]), 4, 4).tag = QLatin1Char('#') + digits;
        // A missing file leaves the grade without lessons; a broken entry is skipped but keeps its number.
        f.lessonLines = lessonlist::ReadEntries(f.folder, QStringLiteral("\\zimu\\%1aoshulesson.txt").arg(g));
        const int last = std::min<int>(static_cast<int>(f.lessonLines.size()), kMaxEntries);
        for (int j = 0; j < last; ++j) {
            const std::optional<QString> title = lessonlist::Title(f.lessonLines[j]);
            if (!title) continue;
            const QString s = NodeNumberSuffix(j, 2);
            t.add(group, group + s, *title, 1, 2).tag = QLatin1Char('#') + digits + s;
        }
    }
    t.setExpanded(t.item(root), true);
}
