/*
 * Draws one memory round of one of three kinds: distinct numbers, distinct additions, or shapes.
 * It renders the eight cards, plus a question that a CSS animation keeps hidden until the wait has
 * passed, and puts the answer into the answer input. StartMemoryGame resets the elapsed count and
 * starts the countdown. Each MemoryCountdownTick adds one second, writes the seconds left into the
 * "miao" field and, at 0, swaps the cards for face-down images and stops. The page's wait and the
 * countdown both count the same seconds value.
 */
#include "pages/memory_game_page.h"

#include "window/page_context.h"
#include "base/page_grammar.h"

#include <QStringList>
#include <algorithm>
#include <array>

namespace {
constexpr int kCards = 8;

struct Shape {
    const char16_t* mark;
    const char16_t* name;
    const char16_t* colour;
};
// Each shape's mark is also a card face. card() recognises a shape by comparing the face with
// these marks.
constexpr Shape kShapes[] = {{u"●", u"圆形", u"#e63946"}, {u"▲", u"三角形", u"#2a9d8f"}, {u"■", u"正方形", u"#457b9d"}, {u"★", u"五角星", u"#f4a100"}};

struct Round {
    std::array<QString, kCards> faces;
    QString question;
    QString answer;
};

// A whole number from lo to hi.
long long between(RandomSource& r, long long lo, long long hi) { return r.draw(hi - lo + 1, lo); }

// k is 0-based: nth(0) reads "第1张".
QString nth(int k) { return QStringLiteral("第") + QString::number(k + 1) + QStringLiteral("张"); }

// Two different card positions, the smaller first.
std::pair<int, int> twoCards(RandomSource& r)
{
    // b is drawn from one fewer position and shifted past a, so it never equals a and needs no
    // retry. With a = 3, a drawn 3 becomes 4 and a drawn 2 stays 2.
    const int a = static_cast<int>(between(r, 0, kCards - 1));
    int b = static_cast<int>(between(r, 0, kCards - 2));
    if (b >= a) ++b;
    return {std::min(a, b), std::max(a, b)};
}

// Eight different numbers from 1 to 20; asks for one card or the sum of two.
Round numberCards(RandomSource& r)
{
    Round round;
    std::array<int, kCards> v{};
    // Eight distinct values out of 20 always exist, so the retry loop ends. Each value is checked
    // only against those already placed.
    for (int i = 0; i < kCards; ++i) {
        bool repeated = true;
        while (repeated) {
            v[i] = static_cast<int>(between(r, 1, 20));
            repeated = std::find(v.begin(), v.begin() + i, v[i]) != v.begin() + i;
        }
        round.faces[i] = QString::number(v[i]);
    }
    // Half the rounds ask for one card and half for the sum of two different cards. Such a sum is
    // at most 19 + 20 = 39.
    if (r.draw(2, 0) == 0) {
        const int k = static_cast<int>(between(r, 0, kCards - 1));
        round.question = QStringLiteral("从左边数，") + nth(k) + QStringLiteral("卡片上的数是几？");
        round.answer = QString::number(v[k]);
    } else {
        const auto [a, b] = twoCards(r);
        round.question = QStringLiteral("从左边数，") + nth(a) + QStringLiteral("和") + nth(b) + QStringLiteral("卡片上的数加起来是多少？");
        round.answer = QString::number(v[a] + v[b]);
    }
    return round;
}

// Eight different additions of two numbers from 1 to 9; asks for the result of one card.
Round sumCards(RandomSource& r)
{
    Round round;
    std::array<int, kCards> result{};
    for (int i = 0; i < kCards; ++i) {
        bool repeated = true;
        while (repeated) {
            const long long a = between(r, 1, 9), b = between(r, 1, 9);
            round.faces[i] = QString::number(a) + QStringLiteral("+") + QString::number(b);
            result[i] = static_cast<int>(a + b);
            // Faces are compared as text, so "3+4" and "4+3" count as different cards even though
            // they share a result. There are 81 possible faces, so eight distinct ones are always
            // found.
            repeated = std::find(round.faces.begin(), round.faces.begin() + i, round.faces[i]) != round.faces.begin() + i;
        }
    }
    const int k = static_cast<int>(between(r, 0, kCards - 1));
    round.question = QStringLiteral("从左边数，") + nth(k) + QStringLiteral("卡片上的算式，得数是多少？");
    round.answer = QString::number(result[k]);
    return round;
}

// Eight little shapes; asks how many cards show one of the shapes that were there.
Round shapeCards(RandomSource& r)
{
    Round round;
    std::array<int, std::size(kShapes)> count{};
    for (int i = 0; i < kCards; ++i) {
        // Picks a shape index from 0 to 3. Shapes may repeat, and some may not appear at all.
        const auto s = static_cast<size_t>(r.draw(std::size(kShapes), 0));
        round.faces[i] = QString::fromUtf16(kShapes[s].mark);
        ++count[s];
    }
    auto asked = static_cast<size_t>(r.draw(std::size(kShapes), 0));
    while (count[asked] == 0) asked = (asked + 1) % std::size(kShapes);
    round.question = QStringLiteral("有几张卡片上画的是") + QString::fromUtf16(kShapes[asked].name) + QString::fromUtf16(kShapes[asked].mark)
                   + QStringLiteral("？");
    round.answer = QString::number(count[asked]);
    return round;
}

// A card as big as the card back 24/pp.gif (60 x 80), so the row keeps its place when they turn;
// a shape is drawn larger, in its own colour.
QString card(const QString& face)
{
    QString look = QStringLiteral("color:#1d3557;font-size:24px");
    for (const Shape& shape : kShapes)
        if (face == QString::fromUtf16(shape.mark)) look = QStringLiteral("color:") + QString::fromUtf16(shape.colour) + QStringLiteral(";font-size:36px");
    return QStringLiteral("<span style='display:inline-block;box-sizing:border-box;width:60px;height:80px;vertical-align:top;"
                          "border:2px solid #3a6ea5;border-radius:6px;background:#fffbe6;text-align:center;line-height:76px;font-weight:bold;")
         + look + QStringLiteral("'>") + face + QStringLiteral("</span>");
}
} // namespace

QString MemoryGamePage(const PageContext& c, long seconds)
{
    RandomSource& r = c.rnd;
    const long long kind = r.draw(3, 0);
    // Kind 0 gives number cards, 1 gives addition cards and 2 gives shape cards, each drawn with
    // equal chance.
    const Round round = kind == 0 ? numberCards(r) : kind == 1 ? sumCards(r) : shapeCards(r);

    QString cards;
    for (const QString& face : round.faces) cards += card(face);
    // A negative seconds value is shown and animated as 0, so the question appears at once.
    const QString wait = QString::number(std::max(0L, seconds));
    // The question div starts hidden. A zero-length animation delayed by wait seconds makes it
    // visible, and forwards keeps it that way, so no script has to reveal it.
    return QStringLiteral("<style>@keyframes memoryQuestionShows{to{visibility:visible}}</style>")
         + QStringLiteral("<b>训练记忆</b><br><br>请记住下面八张卡片，还剩")
         + QStringLiteral("<input name=miao type=text size=2 readonly value=") + wait + QStringLiteral(">秒。<br><br>")
         + QStringLiteral("<div id=img8>") + cards + QStringLiteral("</div><br>")
         + QStringLiteral("<div id=memoryQuestion style='visibility:hidden;animation:memoryQuestionShows 0s ") + wait
         + QStringLiteral("s forwards'>卡片盖上了。") + round.question + QStringLiteral("<br><br>")
         + page::AnswerInput(page::kOpen2, c.answerField.height, c.answerField.fontSize, page::kName2, QString(), 10, round.answer)
         + page::kFinishSubmit + QStringLiteral("</div>") + page::kBreak2;
}

QString StartMemoryGame(const MemoryGameContext& game)
{
    const QString page = MemoryGamePage(game.page, game.seconds);
    // elapsed is reset before the countdown starts, so the first tick shows seconds - 1.
    game.game.elapsed = 0;
    game.countdown.setEnabled(true);
    return page;
}

void MemoryCountdownTick(const MemoryGameContext& f)
{
    f.game.elapsed = f.game.elapsed + 1;
    // A countdown resumed after the time was shortened would pass 0 and never end;
    // it ends at 0 instead.
    const long left = std::max(0L, f.seconds - f.game.elapsed);
    f.bindDocument();
    dom::Document* doc = f.mainPane.document();
    // A page without the game's fields (another page opened since) only counts.
    if (dom::Node* secondsField = doc->first(QStringLiteral("miao"))) secondsField->setValue(QString::number(left));
    QString backs;
    // Eight backs, one per card, each the 60 x 80 image that the card spans were sized to match.
    for (int i = 0; i < 8; ++i) backs += QStringLiteral("<img src=24/pp.gif>");
    if (left == 0) {
        if (dom::Node* img8 = doc->first(QStringLiteral("img8"))) img8->setInnerHTML(backs);
        // Resetting elapsed here means a later countdown counts from 0 again. The question itself
        // appears through the page's own animation.
        f.countdown.setEnabled(false);
        f.game.elapsed = 0;
    }
}

