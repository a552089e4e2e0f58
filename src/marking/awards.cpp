#include "marking/awards.h"

#include "common/main_window_state.h"
#include "common/save_notice.h"
#include "marking/history_list.h"
#include "platform/medal_settings.h"

#include <QRegularExpression>
#include <algorithm>
#include <utility>
#include <vector>

namespace marking {

namespace {
const QString kSection = medalsettings::section();
QString medalKey(long k) { return medalsettings::medalKey(k); }

// The medal texts the store holds, in the order of their numbers. The count under
// "num" is not trusted: a hand-edited or half-written store may run it far ahead.
QStringList storedMedalTexts(const SettingsStore& store)
{
    static const QRegularExpression medalKeyPattern(QStringLiteral("^第([1-9][0-9]{0,17})个$"));
    std::vector<std::pair<qlonglong, QString>> medals;
    for (const QString& key : store.keys(kSection)) {
        const QRegularExpressionMatch m = medalKeyPattern.match(key);
        if (!m.hasMatch()) continue;
        QString text = store.setting(kSection, key);
        if (!text.isEmpty()) medals.emplace_back(m.captured(1).toLongLong(), std::move(text));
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
    static const QRegularExpression medalKeyPattern(QStringLiteral("^第([1-9][0-9]{0,17})个$"));
    std::vector<qlonglong> numbers;
    for (const QString& key : store.keys(kSection)) {
        const QRegularExpressionMatch m = medalKeyPattern.match(key);
        if (m.hasMatch() && !store.setting(kSection, key).isEmpty()) numbers.push_back(m.captured(1).toLongLong());
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}
} // namespace

long StoredMedalCount(const SettingsStore& store)
{
    const QString num = store.setting(kSection, QStringLiteral("num")).trimmed();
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

void StoreMedal(MainWindowState& f, const QString& recordText)
{
    long stored = 0;
    // Read again under the lock: another copy of the program may have added medals since.
    const safefile::Failure failure = f.settings->update(kSection, [&](const SettingsStore& store) -> SettingsStore::Values {
        stored = NextMedalNumber(store);
        if (stored <= 0) return {};
        // The text before the count, in one save: a run killed half-way never leaves a
        // count that names a missing text.
        return {{medalKey(stored), recordText}, {medalsettings::countKey(), QString::number(stored)}};
    });
    if (failure != safefile::Failure::None) savenotice::tell(savenotice::Saved::Medal, failure);
    else if (stored > 0) f.session.awardCount = stored;
    else savenotice::tell(savenotice::Saved::Medal, safefile::Failure::Other);
}

QString MedalSentence()
{
    return QStringLiteral("<b>每当你得到一个100分的时候，就会得到一块奖牌。</b><br>");
}

QString AwardTable(MainWindowState& f)
{
    const QStringList medals = storedMedalTexts(*f.settings);
    if (medals.isEmpty()) return QString();
    QString out = QStringLiteral("你现在已经得到了") + QString::number(medals.size()) + QStringLiteral("块奖牌<br><table>");
    for (qsizetype i = 0; i < medals.size(); ++i) {
        out += QStringLiteral("<tr><td valign=center>第") + QString::number(i + 1)
            + QStringLiteral("块： </td><td valign=center><img src=zimu\\jb.gif></td><td valign=center> ")
            + medals[i] + QStringLiteral("</td></tr>");
    }
    return out + QStringLiteral("</table>");
}

QString AwardsPageHead(MainWindowState& f, const QString& coinText)
{
    QString page;
    if (coinText.size() < 20) {
        page = QStringLiteral("<font color=ff0000><b>得分规则：</b></font>新种类1个奖牌可兑换100金币，做过的种类只兑换10金币。"
                              "目前随机练习题种类有243种，如果全部做完做对，可以得到24300金币。10000个金币就可以找软件作者兑换100元真实的玩具哦。"
                              "<br><br><font color=ff0000 size=4><b>你现在的金币数量是")
            + (coinText.isEmpty() ? QStringLiteral("0") : coinText)
            + QStringLiteral("</b></font><br><br>") + MedalSentence();
    }
    return page + AwardTable(f);
}

} // namespace marking

void onAwardsPageLoaded(MainWindowState& f)
{
    QString coins;
    if (dom::Document* d = f.awardsPane.document())
        if (dom::Node* body = d->body()) coins = body->innerText();
    f.bind(f.bound.body, f.mainPane.document()->body());
    if (!f.bound.body.node) return;
    marking::ShowHistoryList(*f.bound.body.node, f, marking::AwardsPageHead(f, coins));
}
