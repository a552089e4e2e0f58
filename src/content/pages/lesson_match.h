#pragma once
// Finds the knowledge points that belong to a lesson by the words of its title.
#include "pages/lesson_summaries.h"

#include <QStringList>

// The words a title is matched by: the title without its framing words ("认识",
// "数学广角：", ...), and every pair of neighbouring characters inside each piece
// of it between punctuation and joining words.
QStringList LessonTitleTerms(const QString& title);

// At most `limit` points that share words with the title, the best first; points that
// score the same keep their order, and points scoring under half the best are left
// out. Empty when no point shares a word.
QList<KnowledgePoint> PointsForLesson(const QString& title, const QList<KnowledgePoint>& points, int limit);
