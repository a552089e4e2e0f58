#include "base/save_notice.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace savenotice {

namespace {
std::function<void(const QString&)>& currentSink()
{
    static std::function<void(const QString&)> sink;
    return sink;
}

const void*& currentOwner()
{
    static const void* owner = nullptr;
    return owner;
}

// What the current owner has been told, and what waits for the end of a batch.
struct Told {
    bool unreadable = false; // the settings cannot be read: said once, not at every medal
    bool nowhere = false;    // neither folder can be written: records and medals go unsaid
    int batches = 0;
    std::vector<std::pair<Saved, safefile::Failure>> waiting;
};
Told& told()
{
    static Told t;
    return t;
}

// What was being saved, as the sentence names it.
QString whatWasSaved(Saved what)
{
    switch (what) {
    case Saved::Record: return QStringLiteral("这次的做题记录");
    case Saved::Medal: return QStringLiteral("这次得到的奖牌");
    case Saved::Password: return QStringLiteral("新密码");
    case Saved::HelpColour: return QStringLiteral("首页的背景颜色");
    case Saved::UserDetails: return QStringLiteral("姓名、省份和年级");
    case Saved::InstallId: return QStringLiteral("本机的编号");
    }
    return QString();
}

QString whatWasLost(Saved what) { return whatWasSaved(what) + QStringLiteral("没有保存。"); }

// Sentences that stand whole, never joined with others of their cause.
bool standsAlone(safefile::Failure why) { return why == safefile::Failure::Unreadable || why == safefile::Failure::Unsynced; }

// Why a file could not be written, as the sentence opens.
QString reason(safefile::Failure why)
{
    switch (why) {
    case safefile::Failure::DiskFull: return QStringLiteral("磁盘已满，");
    case safefile::Failure::NoPermission: return QStringLiteral("没有写入权限，");
    case safefile::Failure::Busy: return QStringLiteral("另一个同时打开的程序一直占着设置文件，");
    case safefile::Failure::Unencodable: return QStringLiteral("有的字符（比如表情符号）不能保存，");
    default: return QStringLiteral("写入文件出错，");
    }
}
} // namespace

QString text(Saved what, safefile::Failure why)
{
    if (why == safefile::Failure::None) return QString();
    if (why == safefile::Failure::Unreadable) return kUnreadableSettings;
    // Saved: only the folder's sync failed.
    if (why == safefile::Failure::Unsynced)
        return QStringLiteral("磁盘报告了一个错误：") + whatWasSaved(what) + QStringLiteral("已经保存了，但是马上断电的话可能会丢失。");
    return reason(why) + whatWasLost(what);
}

QString notCarriedOver(safefile::Failure why)
{
    return reason(why) + QStringLiteral("没能把密码、奖牌和做题记录复制到用户数据文件夹。程序会接着使用程序文件夹里原有的，但是改动不会保存。");
}

void setSink(const void* owner, std::function<void(const QString&)> sink)
{
    currentOwner() = owner;
    currentSink() = std::move(sink);
    told() = Told{};
}

void forgetSink(const void* owner)
{
    if (currentOwner() != owner) return;
    currentOwner() = nullptr;
    currentSink() = nullptr;
}

void tell(Saved what, safefile::Failure why)
{
    Told& t = told();
    if (why == safefile::Failure::None) return;
    if (t.nowhere && (what == Saved::Record || what == Saved::Medal)) return;
    if (why == safefile::Failure::Unreadable) {
        if (t.unreadable) return;
        t.unreadable = true;
    }
    if (t.batches > 0) t.waiting.emplace_back(what, why);
    else tellText(text(what, why));
}

void tellNowhereToSave()
{
    told().nowhere = true;
    tellText(kNowhereToSave);
}

Batch::Batch() { ++told().batches; }

Batch::~Batch()
{
    flush();
    --told().batches;
}

void Batch::flush()
{
    // One sentence per cause, in the order the causes came: "磁盘已满，这次的做题记录没有
    // 保存，这次得到的奖牌也没有保存。"
    const auto waiting = std::exchange(told().waiting, {});
    std::vector<std::pair<QString, QString>> sentences; // opening, what was lost
    for (const auto& [what, why] : waiting) {
        const QString opening = standsAlone(why) ? text(what, why) : reason(why);
        QString lost = standsAlone(why) ? QString() : whatWasLost(what);
        lost.chop(1); // the full stop
        auto same = std::find_if(sentences.begin(), sentences.end(), [&](const auto& p) { return p.first == opening; });
        if (same == sentences.end()) {
            sentences.emplace_back(opening, lost);
        } else if (!lost.isEmpty() && !same->second.contains(lost)) {
            lost.replace(QStringLiteral("没有保存"), QStringLiteral("也没有保存"));
            same->second += QStringLiteral("，") + lost;
        }
    }
    for (const auto& [opening, lost] : sentences) tellText(lost.isEmpty() ? opening : opening + lost + QStringLiteral("。"));
}

void tellText(const QString& text)
{
    if (!text.isEmpty() && currentSink()) currentSink()(text);
}

} // namespace savenotice
