/*
 * Builds a page of ten four-number chain problems for the codes that levelOf knows, and hands
 * codes 9019 and 9020 to FractionDecimalPage. levelOf turns a code into a chain kind and a Level
 * whose two numbers go straight to ctx.rnd.draw for each of the four terms. Each problem is made
 * from four draws, written as text with its expected answer, and appended through
 * page::ProblemOpening and topicpage::Field. Mixed chains are redrawn until their value is not
 * negative.
 */
#include "topics/topics.h"

#include "window/page_context.h"
#include "base/page_grammar.h"
#include "topics/fraction_decimal_topic.h"
#include "topics/topic_page_parts.h"

#include <array>

namespace {

// Additions add all four terms, Subtractions start from their total, and Mixed take their signs
// for each problem pair from kMixedSigns.
enum class Chain { Additions, Subtractions, Mixed };

struct Level {
    long long k, c0;
};

// The signs of a mixed chain by problem pair: true is "+".
constexpr std::array<std::array<bool, 3>, 5> kMixedSigns{{
    {true, true, false},
    {true, false, false},
    {true, false, true},
    {false, true, true},
    {false, true, false},
}};

// Maps a page code to its chain kind and draw range. For any code not listed it returns false and
// leaves both outputs unset, so the page comes back empty.
bool levelOf(long code, Chain& kind, Level& level)
{
    switch (code) {
    case 9021: kind = Chain::Additions; level = {9, 1}; return true;
    case 9010: kind = Chain::Additions; level = {20, 2}; return true;
    case 9011: kind = Chain::Additions; level = {50, 20}; return true;
    case 9012: kind = Chain::Additions; level = {100, 50}; return true;
    case 9022: kind = Chain::Subtractions; level = {9, 1}; return true;
    case 9013: kind = Chain::Subtractions; level = {20, 2}; return true;
    case 9014: kind = Chain::Subtractions; level = {50, 20}; return true;
    case 9015: kind = Chain::Subtractions; level = {100, 50}; return true;
    case 9023: kind = Chain::Mixed; level = {9, 1}; return true;
    case 9016: kind = Chain::Mixed; level = {20, 2}; return true;
    case 9017: kind = Chain::Mixed; level = {50, 20}; return true;
    case 9018: kind = Chain::Mixed; level = {100, 50}; return true;
    default: return false;
    }
}

QString n(long long v) { return QString::number(v); }

} // namespace

// Chains of four whole numbers joined by "+" and "-"; ten problems a page.
QString FourNumberChainsPage(const PageContext& ctx, long code)
{
    if (code == 9019 || code == 9020) return FractionDecimalPage(ctx, code);
    Chain kind;
    Level level;
    if (!levelOf(code, kind, level)) return QString();
    QString page;
    for (long i = 1; i <= 10; ++i) {
        QString chain;
        long long answer = 0;
        // Only mixed chains can loop here, because additions and subtractions break on their first
        // draw.
        for (;;) {
            const long long a = ctx.rnd.draw(level.k, level.c0), b = ctx.rnd.draw(level.k, level.c0);
            const long long c = ctx.rnd.draw(level.k, level.c0), d = ctx.rnd.draw(level.k, level.c0);
            if (kind == Chain::Additions) {
                chain = n(a) + QLatin1Char('+') + n(b) + QLatin1Char('+') + n(c) + QLatin1Char('+') + n(d);
                answer = a + b + c + d;
                break;
            }
            if (kind == Chain::Subtractions) {
                // The first term is the sum of all four, so taking away b, c and d leaves a, which
                // is the answer and is never negative. For example, a=3, b=4, c=5 and d=6 gives
                // 18-4-5-6, with answer 3.
                chain = n(a + b + c + d) + QLatin1Char('-') + n(b) + QLatin1Char('-') + n(c) + QLatin1Char('-') + n(d);
                answer = a;
                break;
            }
            // Problems 1 and 2 use row 0, problems 3 and 4 use row 1, and so on up to problems 9
            // and 10 on row 4, so this index needs i to stay within 1 to 10.
            const auto& signs = kMixedSigns[static_cast<size_t>((i - 1) / 2)];
            const std::array<long long, 3> rest{b, c, d};
            long long value = a;
            chain = n(a);
            for (size_t s = 0; s < 3; ++s) {
                value += signs[s] ? rest[s] : -rest[s];
                chain += (signs[s] ? QLatin1Char('+') : QLatin1Char('-')) + n(rest[s]);
            }
            // A negative result throws away all four draws. For example, row 4 with 2-9+3-8 = -12
            // is drawn again.
            if (value >= 0) {
                answer = value;
                break;
            }
        }
        page += page::ProblemOpening(i) + chain + QStringLiteral("= ") + topicpage::Field(ctx, QStringLiteral("answer"), i, n(answer), 7, 3)
              + page::kBreak2;
    }
    return page + topicpage::PageEnd();
}
