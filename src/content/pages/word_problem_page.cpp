#include "pages/word_problem_page.h"

#include "window/page_context.h"
#include "platform/ui_port.h"
#include "base/page_grammar.h"
#include "base/text_file.h"
#include "pages/word_problem_template.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace {

constexpr int kProblems = 10;
// A drawn line whose numbers give no answer (a division by zero, say) is drawn anew
// this many times before another line takes its place.
constexpr int kRedraws = 20;

QString problemLine(const PageContext& ctx, int count, const WordProblem& p)
{
    const QString number = QString::number(count);
    return number + QStringLiteral("：") + p.text + QStringLiteral("<br>") + QStringLiteral("答案 = ")
         + page::AnswerInput(page::kOpen2, ctx.answerField.height, ctx.answerField.fontSize, page::kName2, number, 11, p.tag())
         + page::kBreak2;
}

// Distinct positions of `pool`, drawn one at a time; a draw that hits a used position
// is drawn again. Only a pool almost used up needs many draws; past a bound the first
// unused position is taken.
int drawUnused(RandomSource& rnd, const std::vector<int>& pool, std::set<int>& used)
{
    constexpr int kTries = 1000;
    const long long n = static_cast<long long>(pool.size());
    long long k = rnd.draw(n, 0);
    for (int tries = 1; used.count(static_cast<int>(k)) && tries < kTries; ++tries) k = rnd.draw(n, 0);
    if (used.count(static_cast<int>(k))) {
        k = 0;
        while (used.count(static_cast<int>(k))) ++k;
    }
    used.insert(static_cast<int>(k));
    return pool[static_cast<size_t>(k)];
}

} // namespace

QString WordProblemFileName(long code)
{
    switch (code) {
    case 7: return QStringLiteral("一年级应用题.txt");
    case 6: return QStringLiteral("二年级应用题.txt");
    case 9: return QStringLiteral("三年级应用题.txt");
    default: return QString();
    }
}

QString WordProblemPageFromLines(const PageContext& ctx, const QStringList& lines)
{
    // Lines without the tokens of a problem are never drawn, so a short or partly
    // broken file gives fewer problems instead of an endless search for ten.
    std::vector<int> pool;
    for (int j = 0; j < lines.size(); ++j) {
        if (IsWordProblemLine(lines[j])) pool.push_back(j);
    }
    // Ten distinct lines are drawn first and filled in file order; a line whose numbers
    // give no answer is replaced by another undrawn line.
    std::set<int> used;
    std::vector<int> picks;
    std::map<int, WordProblem> chosen; // by line number: the page keeps file order
    const auto want = std::min<size_t>(kProblems, pool.size());
    while (picks.size() < want) picks.push_back(drawUnused(ctx.rnd, pool, used));
    while (!picks.empty()) {
        std::sort(picks.begin(), picks.end());
        for (int j : picks) {
            for (int attempt = 0; attempt < kRedraws; ++attempt) {
                if (auto p = FillWordProblem(lines[j], ctx.rnd)) {
                    chosen.emplace(j, *p);
                    break;
                }
            }
        }
        picks.clear();
        while (chosen.size() + picks.size() < want && used.size() < pool.size())
            picks.push_back(drawUnused(ctx.rnd, pool, used));
    }
    QString page;
    int count = 0;
    for (const auto& [line, problem] : chosen) page += problemLine(ctx, ++count, problem);
    return page + page::kFinishShowBreak + page::kBreak2;
}

QString WordProblemPage(const PageContext& ctx, long code)
{
    const QString name = WordProblemFileName(code);
    const auto text = textfile::readGbk(ctx.programPath(QStringLiteral("\\") + name));
    if (!text) {
        ctx.ui.showMessage(QStringLiteral("找不到应用题文件：") + name, MsgButtons::OKOnly, QStringLiteral("提示"));
        return QString();
    }
    return WordProblemPageFromLines(ctx, textfile::splitCrLf(*text));
}
