#include "marking/awards.h"

#include "window/marking_window.h"
#include "base/save_notice.h"
#include "marking/history_list.h"
#include "platform/settings_values.h"

#include <QRegularExpression>
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace marking {

namespace {
const QString kSection = settingvalues::medalSection();
using settingvalues::medalKey;
using settingvalues::medalNumber;

// The medal texts the store holds, in the order of their numbers. The count under
// "num" is not trusted: a hand-edited or half-written store may run it far ahead.
QStringList storedMedalTexts(const SettingsStore& store)
{
    std::vector<std::pair<qlonglong, QString>> medals;
    for (const QString& key : store.keys(kSection)) {
        const qlonglong n = medalNumber(key);
        if (n == 0) continue;
        QString text = store.setting(kSection, key);
        if (!text.isEmpty()) medals.emplace_back(n, std::move(text));
    }
    std::sort(medals.begin(), medals.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList texts;
    texts.reserve(qsizetype(medals.size()));
    for (auto& m : medals) texts.append(std::move(m.second));
    return texts;
}

// The numbers of the medal texts the store holds.
std::vector<qlonglong> storedMedalNumbers(const SettingsStore& store)
{
    std::vector<qlonglong> numbers;
    for (const QString& key : store.keys(kSection)) {
        const qlonglong n = medalNumber(key);
        if (n != 0 && !store.setting(kSection, key).isEmpty()) numbers.push_back(n);
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}
} // namespace

long StoredMedalCount(const SettingsStore& store)
{
    const QString num = settingvalues::Read(store, settingvalues::kMedalCount).trimmed();
    bool ok = false;
    const qlonglong n = num.toLongLong(&ok);
    const std::vector<qlonglong> numbers = storedMedalNumbers(store);
    const qlonglong highest = numbers.empty() ? 0 : numbers.back();
    // Never more than the texts that exist, never below 0, never past what a start reads back.
    const qlonglong count = std::clamp<qlonglong>(ok ? n : 0, 0, std::min<qlonglong>(highest, kMaxMedalNumber));
    return long(count);
}

long NextMedalNumber(const SettingsStore& store)
{
    const std::vector<qlonglong> numbers = storedMedalNumbers(store);
    const qlonglong highest = numbers.empty() ? 0 : numbers.back();
    if (highest < kMaxMedalNumber) return long(highest + 1);
    // A hand-edited store up at the top: the lowest free number.
    qlonglong candidate = 1;
    for (const qlonglong n : numbers) {
        if (n > candidate) break;
        if (n == candidate) ++candidate;
    }
    return candidate <= kMaxMedalNumber ? long(candidate) : 0;
}

QString AwardRecordText(const QString& parentText, const QString& nodeText, long seconds, const QString& date)
{
    return parentText + QStringLiteral("/") + nodeText + QStringLiteral("-->用时") + QString::number(seconds) + QStringLiteral("秒！")
        + QStringLiteral("-->") + date;
}

void StoreMedal(const MarkingWindow& f, const QString& recordText)
{
    // Numbered under the lock, from the file as it is then: another copy of the program may
    // have added medals since. The change may run on the store's saving thread.
    auto stored = std::make_shared<long>(0);
    f.settings.updateSoon(kSection, [stored, recordText](const SettingsStore& store) -> SettingsStore::Values {
        *stored = NextMedalNumber(store);
        if (*stored <= 0) return {};
        // The text before the count, in one save: a run killed half-way never leaves a
        // count that names a missing text.
        return {{medalKey(*stored), recordText}, {settingvalues::key(settingvalues::kMedalCount.key), QString::number(*stored)}};
    }, [&session = f.session, stored](safefile::Failure failure) {
        savenotice::tell(savenotice::Saved::Medal, *stored > 0 || !safefile::saved(failure) ? failure : safefile::Failure::Other);
        if (safefile::saved(failure) && *stored > 0) session.awardCount = *stored;
    });
}

QString MedalSentence()
{
    return QStringLiteral("<b>每当你得到一个100分的时候，就会得到一块奖牌。</b><br>");
}

QString AwardTable(const MarkingWindow& f)
{
    const QStringList medals = storedMedalTexts(f.settings);
    if (medals.isEmpty()) return QString();
    QString out = QStringLiteral("你现在已经得到了") + QString::number(medals.size()) + QStringLiteral("块奖牌<br><table>");
    for (qsizetype i = 0; i < medals.size(); ++i) {
        out += QStringLiteral("<tr><td valign=center>第") + QString::number(i + 1)
            + QStringLiteral("块： </td><td valign=center><img src=zimu\\jb.gif></td><td valign=center> ")
            + medals[i] + QStringLiteral("</td></tr>");
    }
    return out + QStringLiteral("</table>");
}

} // namespace marking
