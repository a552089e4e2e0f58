/*
 * Parses, rounds and formats numbers under fixed rules. Val reads a leading number after dropping
 * blanks; NumText and SingleText share plainText, which prints without an exponent.
 */
#include "base/number_helpers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace numbers {

double Val(const QString& text)
{
    // Blanks are dropped everywhere, so "1 2" reads as 12.
    QString s;
    s.reserve(text.size());
    for (QChar c : text) {
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n'))
            s.append(c);
    }
    int i = 0;
    const int n = s.size();
    if (n >= 2 && s[0] == QLatin1Char('&')) {
        const QChar k = s[1].toUpper();
        int base = k == QLatin1Char('H') ? 16 : k == QLatin1Char('O') ? 8 : 0;
        if (base) {
            long long v = 0;
            bool any = false;
            for (i = 2; i < n; ++i) {
                const int d = s[i].isDigit() ? s[i].digitValue()
                            : (base == 16 && s[i].toUpper() >= QLatin1Char('A') && s[i].toUpper() <= QLatin1Char('F'))
                                ? s[i].toUpper().unicode() - 'A' + 10 : -1;
                if (d < 0 || d >= base) break;
                v = v * base + d;
                any = true;
                // Stops once v passes a 32nd of the int64 maximum, before the next multiply by 16
                // could overflow.
                if (v > std::numeric_limits<std::int64_t>::max() / 32) break;
            }
            // "&H" with no digits reads as 0.
            return any ? static_cast<double>(v) : 0.0;
        }
    }
    QString num;
    if (i < n && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-'))) num.append(s[i++]);
    bool digits = false, point = false;
    for (; i < n; ++i) {
        if (s[i] >= QLatin1Char('0') && s[i] <= QLatin1Char('9')) { num.append(s[i]); digits = true; }
        else if (s[i] == QLatin1Char('.') && !point) { num.append(s[i]); point = true; }
        else break;
    }
    // A sign or point alone, such as "-" or ".", gives 0.
    if (!digits) return 0.0;
    // Exponent part: E or D followed by an optional sign and digits.
    if (i < n && (s[i].toUpper() == QLatin1Char('E') || s[i].toUpper() == QLatin1Char('D'))) {
        int j = i + 1;
        QString e = QStringLiteral("e");
        if (j < n && (s[j] == QLatin1Char('+') || s[j] == QLatin1Char('-'))) e.append(s[j++]);
        bool ed = false;
        while (j < n && s[j] >= QLatin1Char('0') && s[j] <= QLatin1Char('9')) { e.append(s[j++]); ed = true; }
        // The exponent is added only when it has digits, so "5E" reads 5.
        if (ed) num.append(e);
    }
    return num.toDouble();
}

double BankersRound(double v)
{
    // Example: 2.5 gives 2 and 3.5 gives 4.
    return std::nearbyint(v); // default rounding mode: to nearest, ties to even
}

double RoundHalfUp(double v, int places)
{
    const double scale = std::pow(10.0, places);
    // Go through the shortest decimal text so that 2.675 rounds as written.
    const double scaled = QString::number(v * scale, 'g', 15).toDouble();
    // Example: 2.675 at two places scales to 267.49999…, whose 15-digit text is 267.5, giving 268
    // and then 2.68.
    const double r = std::floor(std::fabs(scaled) + 0.5) / scale;
    // Rounding the magnitude and restoring the sign sends halves away from zero: -2.5 gives -3.
    return v < 0 ? -r : r;
}

static QString trimFraction(QString s)
{
    // Zeros are stripped only after a point, so "100" keeps its zeros.
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0'))) s.chop(1);
        if (s.endsWith(QLatin1Char('.'))) s.chop(1);
    }
    if (s == QLatin1String("-0")) s = QStringLiteral("0");
    return s;
}

static QString plainText(double v, int significant)
{
    if (std::isnan(v) || std::isinf(v)) return QStringLiteral("0");
    // Whole values under 1e15 print exactly through long long; larger ones take the 'g' path.
    if (v == std::floor(v) && std::fabs(v) < 1e15)
        return QString::number(static_cast<long long>(v));
    // Shortest text with the allowed significant digits, then written without exponent.
    const QString g = QString::number(v, 'g', significant);
    // The text is plain ASCII: the standard parser reads it exactly, far faster than QString's.
    char ascii[64];
    const qsizetype n = std::min<qsizetype>(g.size(), sizeof ascii);
    for (qsizetype i = 0; i < n; ++i) ascii[i] = static_cast<char>(g[i].unicode());
    double back = 0;
    std::from_chars(ascii, ascii + n, back);
    const int exp10 = back == 0 ? 0 : static_cast<int>(std::floor(std::log10(std::fabs(back))));
    // Example: 0.1+0.2 reads back as 0.3, exp10 is -1, so 15 decimals are printed and trimmed to
    // "0.3".
    const int decimals = std::max(0, significant - 1 - exp10);
    // Decimals are capped at 30.
    return trimFraction(QString::number(back, 'f', std::min(decimals, 30)));
}

QString NumText(double v) { return plainText(v, 15); }

QString SingleText(float v) { return plainText(static_cast<double>(v), 7); }

QString ZeroPad(long long v, int width)
{
    return QStringLiteral("%1").arg(v, width, 10, QLatin1Char('0'));
}

QString ModText(long a, long b)
{
    if (b == 0) return QString();
    // a % -1 is always 0, and answering directly avoids the overflow of LONG_MIN % -1.
    if (b == -1) return QStringLiteral("0");
    return QString::number(a % b);
}

} // namespace numbers
