#pragma once
// The page of a fraction kind: one row per problem from the row template in texts.fractionRowTemplate,
// then the finish button.
#include <QString>

struct PageContext;
struct TextCaches;

// Codes 5002 to 5025; "" for any other code. A kind with fewer denominator pairs than
// the problem count stops at its last pair rather than drawing for ever.
QString FractionPage(const PageContext& f, TextCaches& texts, long code);
