#pragma once

// The panes that share the rectangle right of the tree.
enum class ScreenPane { Main, Side, ClockPanel };
