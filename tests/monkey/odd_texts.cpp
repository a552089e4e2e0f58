/*
 * Supplies hostile text for the monkey. One call in three builds a random string from small
 * character pools; the others pick an entry from a fixed table built once on first use. Both paths
 * take every draw from the caller's generator, so the same seed yields the same texts.
 */
#include "odd_texts.h"

#include <QStringList>

namespace {

const QStringList& table()
{
    // Built by a lambda on the first call only. The four long entries appended after the literal
    // list run from thousands to a hundred thousand code units and are made by repetition rather
    // than written out.
    static const QStringList texts = [] {
        QStringList t = {
            QString(),
            QStringLiteral(" "),
            QStringLiteral("0"),
            QStringLiteral("-0"),
            QStringLiteral("2147483647"),
            QStringLiteral("-2147483648"),
            QStringLiteral("2147483648"),
            QStringLiteral("-2147483649"),
            QStringLiteral("4294967296"),
            QStringLiteral("9223372036854775807"),
            QStringLiteral("-9223372036854775808"),
            QStringLiteral("99999999999999999999999999"),
            QStringLiteral("1e308"),
            QStringLiteral("1e309"),
            QStringLiteral("-1e-320"),
            QStringLiteral("NaN"),
            QStringLiteral("Infinity"),
            QStringLiteral("0.1.2"),
            QStringLiteral("1/0"),
            QStringLiteral("3/0"),
            QStringLiteral("0:00"),
            QStringLiteral("99:99"),
            QStringLiteral("&H7FFFFFFF"),
            QStringLiteral("１２３"),
            QStringLiteral("十二万"),
            QStringLiteral("一百零八"),
            QStringLiteral("\t\r\n\x01\x02\x1b\x7f"),
            QStringLiteral("a\r\nb\rc\nd"),
            QString(QChar(0)),
            QString(QChar(0xD800)),
            QString(QChar(0xDC00)) + QChar(0xD800),
            QStringLiteral("x") + QChar(0xDBFF),
            QString(QChar(0xFFFF)) + QChar(0xFEFF),
            QStringLiteral("😀👨‍👩‍👧‍👦🇨🇳"),
            QStringLiteral("مرحبا بالعالم"),
            QStringLiteral("\u202Eabc\u202C123"),
            QStringLiteral("שלום 12"),
            QStringLiteral("<script>alert(1)</script>"),
            QStringLiteral("\"'><img src=x onerror=alert(1)>"),
            QStringLiteral("<b><i><u>深</u></i></b>"),
            QStringLiteral("&amp;&lt;&#0;&#xD800;&#1114112;&nbsp"),
            QStringLiteral("]]><!--"),
            QStringLiteral("%s%n%d%%"),
            QStringLiteral("..\\..\\..\\CON"),
            QStringLiteral("/dev/zero"),
            QStringLiteral("答案"),
            QStringLiteral("__"),
            QStringLiteral("=+-*/\\^()"),
        };
        t << QString(100000, QLatin1Char('9')) << QString(20000, QChar(0x4E2D)) << QString(5000, QLatin1Char('('))
          << QStringLiteral("<div>").repeated(3000);
        return t;
    }();
    return texts;
}

// A run of random code units from pools that tend to upset parsers.
QString randomPieces(std::mt19937_64& rng)
{
    // Each pool is a zero-terminated row of at most eleven units. The view built from a row stops
    // at its first zero, so its length is the units before it and no zero unit is ever appended,
    // including from the surrogate row whose trailing 0 ends it.
    static const char16_t pools[][12] = {
        u"0123456789", u"+-*/\\^().,", u"<>&\"'=;/ ", u"\r\n\t\x01\x1f\x7f", u"一二三十百千万亿零点",
        {0xD800, 0xDC00, 0xDBFF, 0xDFFF, 0xFFFD, 0xFEFF, 0x200B, 0x202E, 0}, u"abcxyzABC_",
    };
    // The length is 0 to 39 units, so an empty result is possible. The pool is redrawn for every
    // unit, which mixes pools within one string.
    const int n = static_cast<int>(rng() % 40);
    QString s;
    for (int i = 0; i < n; ++i) {
        const std::u16string_view pool(pools[rng() % std::size(pools)]);
        s.append(QChar(pool[rng() % pool.size()]));
    }
    return s;
}

} // namespace

QString OddText(std::mt19937_64& rng)
{
    // A draw divisible by 3 takes the random-pieces path. Otherwise the next draw, taken modulo
    // the table size, picks the entry, so every table entry is equally likely.
    if (rng() % 3 == 0) return randomPieces(rng);
    const QStringList& t = table();
    return t[static_cast<qsizetype>(rng() % static_cast<quint64>(t.size()))];
}
