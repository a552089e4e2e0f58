#pragma once
// Where the medals live in the settings store, named once: the section, the count's key and
// each medal's key ("第N个", N from 1).
#include <QString>

namespace medalsettings {
inline QString section() { return QStringLiteral("jb"); }
inline QString countKey() { return QStringLiteral("num"); }
inline QString medalKey(long n) { return QStringLiteral("第") + QString::number(n) + QStringLiteral("个"); }
} // namespace medalsettings
