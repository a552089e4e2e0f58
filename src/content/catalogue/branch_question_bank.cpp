// AddOlympiadQuestionBank: the olympiad question bank from zimu\tk.txt; headings hold "、", question sets follow them.
#include "catalogue/branch_builders.h"
#include "catalogue/generated_nodes.h"
#include "catalogue/lesson_list.h"
#include "window/catalogue_context.h"

namespace {
// Three entry digits: entries 000 to 999.
constexpr int kMaxEntries = 1000;
} // namespace

void AddOlympiadQuestionBank(const CatalogueContext& f)
{
    TreeView& t = f.tree;
    const QString root = QStringLiteral("q86389");
    t.add({}, root, QStringLiteral("小学奥数专题练习题库"), 4, 4).tag = QStringLiteral("#86389");
    f.lessonLines = lessonlist::ReadEntries(f.folder, QStringLiteral("\\zimu\\tk.txt"));
    const int last = std::min<int>(static_cast<int>(f.lessonLines.size()), kMaxEntries);
    QString group; // none until the first heading; question sets before it are skipped
    for (int j = 0; j < last; ++j) {
        const std::optional<QString> title = lessonlist::Title(f.lessonLines[j]);
        if (!title) continue;
        const QString s = NodeNumberSuffix(j, 3);
        const QString key = root + s;
        const QString tag = QStringLiteral("#86389") + s;
        if (title->contains(QChar(0x3001))) {
            t.add(root, key, *title, 4, 4).tag = tag;
            group = key;
        } else if (!group.isEmpty()) {
            t.add(group, key, *title, 1, 2).tag = tag;
        }
    }
    t.setExpanded(t.item(root), true);
}
