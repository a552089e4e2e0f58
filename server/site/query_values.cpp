/*
 * Splits a raw query on '&' into key/value pairs and decodes both sides; the first value of a
 * repeated key wins.
 */
#include "site/query_values.h"

#include <QStringDecoder>

namespace site {

QString DecodeQueryValue(const QByteArray& encoded)
{
    QByteArray plus = encoded;
    // Replaced before percent decoding, so an encoded %2B stays a plus: "a+b%2B" gives "a b+".
    plus.replace('+', ' ');
    const QByteArray bytes = QByteArray::fromPercentEncoding(plus);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError()) return text;
    QStringDecoder gbk("GBK");
    return gbk.decode(bytes);
}

QMap<QString, QString> ParseQuery(const QByteArray& rawQuery)
{
    QMap<QString, QString> values;
    for (const QByteArray& pair : rawQuery.split('&')) {
        if (pair.isEmpty()) continue;
        const qsizetype eq = pair.indexOf('=');
        const QString key = DecodeQueryValue(eq < 0 ? pair : pair.left(eq));
        // "a=1&a=2" keeps "1"; a key with no '=' maps to a null string.
        if (values.contains(key)) continue;
        values.insert(key, eq < 0 ? QString() : DecodeQueryValue(pair.mid(eq + 1)));
    }
    return values;
}

} // namespace site
