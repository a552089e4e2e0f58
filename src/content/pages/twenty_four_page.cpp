#include "pages/twenty_four_page.h"

#include "window/main_window_state.h"
#include "base/page_grammar.h"
#include "pages/twenty_four_search.h"
#include "pages/twenty_four_ways.h"

namespace {
// More than four deals in five succeed; this many failures in a row means the random
// source is broken, and a known deal keeps the page from hanging.
constexpr int kMaxDeals = 10000;

void deal(MainWindowState& f)
{
    for (QString& card : f.twentyFour.cards) card = QString::number(f.rnd.draw(10, 1));
    f.twentyFour.scratch = QString::number(f.rnd.draw(4, 1));
}

QString picture(const QString& card, const QString& letter)
{
    return QStringLiteral("<img src=24/") + card + letter + QStringLiteral(".gif>");
}
} // namespace

void FindTwentyFourSolutions(MainWindowState& f)
{
    f.twentyFour.solutions.clear();
    std::array<int, 4> cards{};
    for (int i = 0; i < 4; ++i) cards[i] = f.twentyFour.cards[i].trimmed().toShort();
    twentyfour::Search s;
    s.run(cards);
    f.twentyFour.solutions = s.found;
}

QString TwentyFourPage(MainWindowState& f)
{
    for (int n = 0; n < kMaxDeals; ++n) {
        deal(f);
        FindTwentyFourSolutions(f);
        if (!f.twentyFour.solutions.isEmpty()) break;
    }
    if (f.twentyFour.solutions.isEmpty()) {
        f.twentyFour.cards = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")};
        f.twentyFour.scratch = QStringLiteral("1");
        FindTwentyFourSolutions(f);
    }

    static const QString kLetters[] = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")};
    const int suit = f.twentyFour.scratch.toInt();
    const QString letter = suit >= 1 && suit <= 4 ? kLetters[suit - 1] : kLetters[0];

    // The search writes one way several times (7-1)*(7-3), (7-3)*(7-1); the page counts
    // and asks for each way once, as the marking lists them.
    const QStringList ways = twentyfour::FirstOfEachWay(f.twentyFour.solutions);
    QString page = picture(f.twentyFour.cards[0], letter) + picture(f.twentyFour.cards[1], letter) + QStringLiteral("<br>")
                 + picture(f.twentyFour.cards[2], letter) + picture(f.twentyFour.cards[3], letter) + QStringLiteral("<br><br>")
                 + QStringLiteral("一共有") + QString::number(ways.size()) + QStringLiteral("种答案！<br>");
    for (qsizetype k = 1; k <= ways.size(); ++k) {
        const QString number = QString::number(k);
        page += number + QStringLiteral("：<input class=text  style='height:") + f.options.answerFieldHeight + QStringLiteral(";font-size:") + f.options.answerFieldFontSize
              + page::kName2 + number + QStringLiteral(" type=text size=27 tag=") + ways[k - 1] + QStringLiteral("><br>");
    }
    return page + page::kFinishSubmit + page::kBreak2;
}
