// A term paper assembled from its recipe: headed sections, one numbering of problems
// and fields across the paper, one 提交答案 button.
#include "pages/grade_paper.h"

#include "common/main_window_state.h"
#include "common/page_grammar.h"

namespace {

const char16_t* const kSectionNumbers[] = {u"一", u"二", u"三", u"四", u"五", u"六", u"七", u"八", u"九", u"十"};

// The paper's title as the catalogue names it.
QString titleOf(const MainWindowState& f, long code)
{
    const TreeNode* node = f.tree.SelectedItem();
    if (node && node->Tag == QStringLiteral("#") + QString::number(code)) return node->Text;
    return QStringLiteral("考试题");
}

} // namespace

// The problem-count option is not read here: every paper holds what its recipe says.
QString GradePaperPage(MainWindowState& f, long code)
{
    const GradePaperRecipe* recipe = GradePaperRecipeOf(code);
    if (!recipe) return QString();
    QString page = QStringLiteral("<h2>") + titleOf(f, code) + QStringLiteral("</h2>")
                 + QStringLiteral("做完全部题目后，点最下面的“提交答案”。<br><br>");
    long next = 1;
    size_t shown = 0;
    QString lastHeading, lastInstruction;
    for (const PaperSection& s : recipe->sections) {
        const std::vector<QString> lines = DrawPaperSection(f, s, next);
        if (lines.empty()) continue;
        // A section that goes on with the heading and instruction of the one before joins it.
        const QString heading = QString::fromUtf16(s.heading), instruction = QString::fromUtf16(s.instruction);
        if (heading != lastHeading || instruction != lastInstruction) {
            page += QStringLiteral("<b>") + QString::fromUtf16(kSectionNumbers[shown % std::size(kSectionNumbers)]) + QStringLiteral("、")
                  + heading + QStringLiteral("</b><br>");
            if (!instruction.isEmpty()) page += instruction + QStringLiteral("<br>");
            page += QStringLiteral("<br>");
            ++shown;
        }
        lastHeading = heading;
        lastInstruction = instruction;
        for (const QString& line : lines) page += line;
        next += static_cast<long>(lines.size());
    }
    return page + page::kFinishSubmit + page::kBreak2;
}
