#pragma once
// The values the program can put in an upload, taken from its catalogue when it is built.
#include <QString>

namespace site {

// The problem count of an exercise name the program sends ("parent/node【N题】"), 0 when
// the name is none the program can send or its pages never have N problems.
int UploadKindProblems(const QString& kind);
bool IsUploadProvince(const QString& location);
bool IsUploadGrade(const QString& grade);

} // namespace site
