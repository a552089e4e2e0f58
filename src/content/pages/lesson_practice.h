#pragma once
// Where in the program a lesson can be practised: tabs and exercise kinds, as text.
#include <QStringList>

// At most three pointers chosen by the words of the title (a general one when none
// fits), then the grade's test papers. Grade 1 to 6.
QStringList PracticePointers(const QString& title, int grade);
