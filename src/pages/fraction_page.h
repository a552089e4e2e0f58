#pragma once
// The page of a fraction kind: one row per problem from the row template in texts.fractionRowTemplate,
// then the finish button.
#include <QString>

class MainWindowState;

// Codes 5002 to 5025; "" for any other code. A kind with fewer denominator pairs than
// options.problemCount stops at its last pair rather than drawing for ever.
QString FractionPage(MainWindowState& f, long code);
