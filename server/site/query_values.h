#pragma once
// The values of a request's query, decoded the way our clients send them.
#include <QByteArray>
#include <QMap>
#include <QString>

namespace site {

// One percent-encoded value: UTF-8, or GBK where the bytes are not valid UTF-8
// (older clients send the raw text in the system's code page). '+' is a blank.
QString DecodeQueryValue(const QByteArray& encoded);

// key -> first value of the query; keys are ASCII and compared as sent.
QMap<QString, QString> ParseQuery(const QByteArray& rawQuery);

} // namespace site
