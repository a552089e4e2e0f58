#pragma once
// The design-time text of texts.brainGymText: the brain-gym stories, each "【" title "】" story
// "答案=" answer, one after another, lines ending in CR LF.
#include <QString>

QString BrainGymStoriesSource();
