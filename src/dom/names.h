#pragma once
// Sets of element names, for the checks the serialiser and innerText make per element.
#include <QSet>
#include <QString>
#include <initializer_list>

namespace dom {

inline QSet<QString> nameSet(std::initializer_list<const char*> names)
{
    QSet<QString> set;
    for (const char* n : names)
        set.insert(QString::fromLatin1(n));
    return set;
}

} // namespace dom
