#pragma once
// "上传用户名.txt": the child's name, province and grade, each followed by "|", on one line.
#include <QString>
#include <QStringList>

class WindowState;

QString UserDetailsPath(const WindowState& f);

// The fields of the file's first line split at "|" (the last, after the final bar, is
// empty); an empty list when the file is missing, unreadable or empty.
QStringList ReadUserDetails(const QString& path);

// Replaces the file. A "|" inside a field is saved as "｜" so the next load splits the
// line where the fields really end.
bool WriteUserDetails(const QString& path, const QString& name, const QString& province, const QString& grade);
