#pragma once
// The builders of the games tab's kinds.
#include "pages/game_animation_pages.h"
#include "pages/game_texts.h"
#include "pages/twenty_four_page.h"
