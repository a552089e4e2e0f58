#pragma once
// The lesson and the drills of the group 求最小公倍数.
#include <QString>

struct PageContext;
struct TextCaches;

// The lesson (texts.lcmLessonText, filled with its design text on first use).
QString LcmLesson(TextCaches& texts);
// Drills 8002 (简单), 8003 (中等) and 8004 (较难): pairs of different numbers; "" for
// other codes.
QString LcmDrill(const PageContext& f, long code);
