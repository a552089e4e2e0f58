#include "marking/awards.h"

#include "common/main_window_state.h"
#include "marking/history_list.h"

namespace marking {

namespace {
const QString kSection = QStringLiteral("jb");
QString medalKey(long k) { return QStringLiteral("第") + QString::number(k) + QStringLiteral("个"); }
} // namespace

QString AwardRecordText(const QString& parentText, const QString& nodeText, long seconds, const QString& date)
{
    return parentText + QStringLiteral("/") + nodeText + QStringLiteral("-->用时") + QString::number(seconds) + QStringLiteral("秒！")
        + QStringLiteral("-->") + date;
}

void StoreMedal(MainWindowState& f, const QString& recordText)
{
    f.session.awardCount += 1;
    f.settings->SaveSetting(kSection, QStringLiteral("num"), QString::number(f.session.awardCount));
    f.settings->SaveSetting(kSection, medalKey(f.session.awardCount), recordText);
}

QString MedalSentence()
{
    return QStringLiteral("<b>每当你得到一个100分的时候，就会得到一块奖牌。</b><br>");
}

QString AwardTable(MainWindowState& f)
{
    const long n = f.session.awardCount;
    if (n <= 0) return QString();
    QString out = QStringLiteral("你现在已经得到了") + QString::number(n) + QStringLiteral("块奖牌<br><table>");
    for (long i = 1; i <= n; ++i) {
        out += QStringLiteral("<tr><td valign=center>第") + QString::number(i)
            + QStringLiteral("块： </td><td valign=center><img src=zimu\\jb.gif></td><td valign=center> ")
            + f.settings->GetSetting(kSection, medalKey(i)) + QStringLiteral("</td></tr>");
    }
    return out + QStringLiteral("</table>");
}

QString AwardsPage(MainWindowState& f, const QString& coinText)
{
    QString page;
    if (coinText.size() < 20) {
        page = QStringLiteral("<font color=ff0000><b>得分规则：</b></font>新种类1个奖牌可兑换100金币，做过的种类只兑换10金币。"
                              "目前随机练习题种类有243种，如果全部做完做对，可以得到24300金币。10000个金币就可以找软件作者兑换100元真实的玩具哦。"
                              "<br><br><font color=ff0000 size=4><b>你现在的金币数量是")
            + (coinText.isEmpty() ? QStringLiteral("0") : coinText)
            + QStringLiteral("</b></font><br><br>") + MedalSentence();
    }
    return page + AwardTable(f) + BuildHistoryList(f);
}

} // namespace marking

void onAwardsPageLoaded(MainWindowState& f)
{
    QString coins;
    if (dom::Document* d = f.awardsPane.Document())
        if (dom::Node* body = d->body()) coins = body->innerText();
    f.bind(f.bound.body, f.mainPane.Document()->body());
    if (f.bound.body.node) f.bound.body.node->setInnerHTML(marking::AwardsPage(f, coins));
}
