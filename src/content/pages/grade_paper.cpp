// A term paper assembled from its recipe: headed sections, one numbering of problems
// and fields across the paper, one 提交答案 button.
#include "pages/grade_paper.h"

#include "platform/tree_view.h"
#include "window/page_context.h"
#include "base/page_grammar.h"

namespace {

// Every paper holds this many problems: 4 points each.
constexpr long kProblems = 25;

const char16_t* const kSectionNumbers[] = {u"一", u"二", u"三", u"四", u"五", u"六", u"七", u"八", u"九", u"十", u"十一", u"十二", u"十三", u"十四", u"十五"};

// The paper's title as the catalogue names it.
QString titleOf(const TreeNode* node, long code)
{
    if (node && node->tag == QStringLiteral("#") + QString::number(code)) return node->text;
    return QStringLiteral("考试题");
}

} // namespace

// The problem-count option is not read here: every paper holds what its recipe says.
QString GradePaperPage(const PageContext& ctx, long code, const TreeNode* selected)
{
    const GradePaperRecipe* recipe = GradePaperRecipeOf(code);
    if (!recipe) return QString();
    QString page = QStringLiteral("<h2>") + titleOf(selected, code) + QStringLiteral("</h2>")
                 + QStringLiteral("做完全部题目后，点最下面的“提交答案”。<br><br>");
    long next = 1;
    size_t shown = 0;
    QString lastHeading, lastInstruction;
    std::set<QString> asked;
    const auto add = [&](const PaperSection& s) {
        const std::vector<QString> lines = DrawPaperSection(ctx, s, next, asked);
        if (lines.empty()) return;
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
    };
    for (const PaperSection& s : recipe->sections) add(s);
    // A section that could not give all its problems (its template file missing, say)
    // leaves room that the first section of calculations fills: the points still add up to 100.
    for (const PaperSection& s : recipe->sections) {
        if (next > kProblems) break;
        if (s.kind == PaperSectionKind::Topic || s.kind == PaperSectionKind::WordProblems) continue;
        PaperSection more = s;
        more.count = static_cast<int>(kProblems + 1 - next);
        add(more);
    }
    return page + page::kFinishSubmit + page::kBreak2;
}
