#pragma once
// The toolbar's button keys, declared once: the toolbar's handler, the pages that read the
// layout buttons and the driver's "toolbar KEY" all name buttons by these.
#include <QLatin1String>

namespace toolbarkey {
inline constexpr QLatin1String Password{"w1"};
inline constexpr QLatin1String Options{"w2"};
inline constexpr QLatin1String Help{"w3"};
inline constexpr QLatin1String LayoutGap{"w5"}; // the gap before the layout buttons
inline constexpr QLatin1String PlainLayout{"w6"};
inline constexpr QLatin1String VerticalLayout{"w7"};
inline constexpr QLatin1String InequalityLayout{"w8"};
inline constexpr QLatin1String Scores{"w9"};
inline constexpr QLatin1String Login{"w11"};
inline constexpr QLatin1String Print{"w12"};
inline constexpr QLatin1String TwoColumns{"w13"};
inline constexpr QLatin1String Records{"w14"};
} // namespace toolbarkey
