#pragma once
// The lesson and the drills of the group 求最小公倍数.
#include <QString>

class MainWindowState;

// The lesson (texts.lcmLessonText, filled with its design text on first use).
QString LcmLesson(MainWindowState& f);
// Drills 8002 (简单), 8003 (中等) and 8004 (较难): pairs of different numbers; "" for
// other codes.
QString LcmDrill(MainWindowState& f, long code);
