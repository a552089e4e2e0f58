#include "topics/chinese_numerals.h"

#include <limits>

namespace {
const QString kDigits = QStringLiteral("零一二三四五六七八九");
const QString kUnits[4] = {QString(), QStringLiteral("十"), QStringLiteral("百"), QStringLiteral("千")};
const QString kGroups[4] = {QString(), QStringLiteral("万"), QStringLiteral("亿"), QStringLiteral("兆")};
constexpr qsizetype kMaxDigits = 16;
} // namespace

QString ChineseDigit(const QString& digit)
{
    if (digit.size() != 1 || digit[0] < QLatin1Char('0') || digit[0] > QLatin1Char('9')) return QString();
    return kDigits.mid(digit[0].digitValue(), 1);
}

QString ChineseNumeralShort(long long n)
{
    // Ten to nineteen drop the leading 一; every other number reads as aloud.
    if (n >= 10 && n <= 19) return QStringLiteral("十") + (n == 10 ? QString() : ChineseDigit(QString::number(n - 10)));
    return ChineseReading(n);
}

QString ChineseReading(long long n)
{
    if (n < 0) {
        if (n == std::numeric_limits<long long>::min()) return QString();
        const QString r = ChineseReading(-n);
        return r.isEmpty() ? r : QStringLiteral("负") + r;
    }
    const QString s = QString::number(n);
    const qsizetype L = s.size();
    if (L > kMaxDigits) return QString();
    QString reading;
    bool groupHasDigit = false; // a non-zero digit seen in the current group of four places
    for (qsizetype i = 0; i < L; ++i) {
        const qsizetype p = L - 1 - i;
        const int d = s[i].digitValue();
        QString c;
        if (d != 0 || L == 1) {
            c = kDigits.mid(d, 1) + kUnits[p % 4];
            groupHasDigit = true;
        } else if (i + 1 < L && s[i + 1] != QLatin1Char('0') && p % 4 != 0) {
            c = kDigits.mid(0, 1);
        }
        if (p % 4 == 0) {
            // A group that is all zeros keeps no group character (一亿零一, not 一亿万零一);
            // it is read as one 零 when a digit follows at once (一亿零一千).
            if (groupHasDigit) c += kGroups[p / 4];
            else if (p > 0 && s[i + 1] != QLatin1Char('0')) c = kDigits.mid(0, 1);
            groupHasDigit = false;
        }
        reading += c;
    }
    return reading;
}
