#pragma once
// The values the program can put in an upload, taken from its catalogue when it is built.
#include <QString>

namespace site {

// The largest problem count a page has.
constexpr int kMaxPageProblems = 200;

// The problem count of an exercise name the program sends ("parent/node【N题】"), 0 when
// the name is none the program can send.
int UploadKindProblems(const QString& kind);
bool IsUploadProvince(const QString& location);
bool IsUploadGrade(const QString& grade);

} // namespace site
