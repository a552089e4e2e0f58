#pragma once
// The design-time texts of texts.gcdLessonText, texts.lcmLessonText and texts.lcmExamplesText: the lessons on the greatest common
// divisor and the least common multiple (HTML fragments), and the worked examples on the
// least common multiple (plain text, CR LF, each "【" title "】" problem, a blank line,
// then "答案=" and the solution).
#include <QString>

QString GcdLessonSource();
QString LcmLessonSource();
QString LcmExamplesSource();
