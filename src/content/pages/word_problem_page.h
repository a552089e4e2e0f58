#pragma once
// The page of ten word problems of one grade, drawn from its template file.
#include <QString>
#include <QStringList>

#include "window/page_context.h"

// The template file of a word-problem topic code (7, 6, 9); "" for other codes.
QString WordProblemFileName(long code);

// The page built from the template lines: up to ten distinct usable lines in file
// order, each with its answer field, then the 查看答案 button.
QString WordProblemPageFromLines(const PageContext& ctx, const QStringList& lines);

// Reads the grade's file from the program folder and builds its page. A missing file
// is reported in a message box and gives an empty page.
QString WordProblemPage(const PageContext& ctx, long code);
