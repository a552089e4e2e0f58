#include "pages/twenty_four_page.h"

#include "window/page_context.h"
#include "window/page_state.h"
#include "base/page_grammar.h"
#include "pages/twenty_four_search.h"
#include "pages/twenty_four_ways.h"

namespace {
// More than four deals in five succeed; this many failures in a row means the random
// source is broken, and a known deal keeps the page from hanging.
constexpr int kMaxDeals = 10000;

void deal(RandomSource& rnd, TwentyFourState& game)
{
    for (QString& card : game.cards) card = QString::number(rnd.draw(10, 1));
    game.scratch = QString::number(rnd.draw(4, 1));
}

QString picture(const QString& card, const QString& letter)
{
    return QStringLiteral("<img src=24/") + card + letter + QStringLiteral(".gif>");
}
} // namespace

void FindTwentyFourSolutions(TwentyFourState& game)
{
    game.solutions.clear();
    std::array<int, 4> cards{};
    for (int i = 0; i < 4; ++i) cards[i] = game.cards[i].trimmed().toShort();
    twentyfour::Search s;
    s.run(cards);
    game.solutions = s.found;
}

QString TwentyFourPage(const PageContext& ctx, TwentyFourState& game)
{
    for (int n = 0; n < kMaxDeals; ++n) {
        deal(ctx.rnd, game);
        FindTwentyFourSolutions(game);
        if (!game.solutions.isEmpty()) break;
    }
    if (game.solutions.isEmpty()) {
        game.cards = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")};
        game.scratch = QStringLiteral("1");
        FindTwentyFourSolutions(game);
    }

    static const QString kLetters[] = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")};
    const int suit = game.scratch.toInt();
    const QString letter = suit >= 1 && suit <= 4 ? kLetters[suit - 1] : kLetters[0];

    // The search writes one way several times (7-1)*(7-3), (7-3)*(7-1); the page counts
    // and asks for each way once, as the marking lists them.
    const QStringList ways = twentyfour::FirstOfEachWay(game.solutions);
    QString page = picture(game.cards[0], letter) + picture(game.cards[1], letter) + QStringLiteral("<br>")
                 + picture(game.cards[2], letter) + picture(game.cards[3], letter) + QStringLiteral("<br><br>")
                 + QStringLiteral("一共有") + QString::number(ways.size()) + QStringLiteral("种答案！<br>");
    for (qsizetype k = 1; k <= ways.size(); ++k) {
        const QString number = QString::number(k);
        page += number + QStringLiteral("：<input class=text  style='height:") + ctx.answerField.height + QStringLiteral(";font-size:") + ctx.answerField.fontSize
              + page::kName2 + number + QStringLiteral(" type=text size=27 tag=") + ways[k - 1] + QStringLiteral("><br>");
    }
    return page + page::kFinishSubmit + page::kBreak2;
}
