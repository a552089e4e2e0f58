#pragma once
// Remainder drills of 求余数 (7597501 to 7597503).
#include <QString>

#include "window/page_context.h"

// Dividend draws Int(r * k) + c of the three levels (1 to 3); false for other levels.
// The fraction-to-decimal drills draw their denominators the same way.
bool RemainderDividendLevel(int level, long long& k, long long& c);

QString RemainderDrill(const PageContext& ctx, long code);
