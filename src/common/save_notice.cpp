#include "common/save_notice.h"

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

// The settings that cannot be read are mentioned once to each owner, not at every medal.
bool& unreadableSaid()
{
    static bool said = false;
    return said;
}

QString whatWasLost(Saved what)
{
    switch (what) {
    case Saved::Record: return QStringLiteral("这次的做题记录没有保存。");
    case Saved::Medal: return QStringLiteral("这次得到的奖牌没有保存。");
    case Saved::Password: return QStringLiteral("新密码没有保存。");
    case Saved::HelpColour: return QStringLiteral("首页的背景颜色没有保存。");
    case Saved::UserDetails: return QStringLiteral("姓名、省份和年级没有保存。");
    case Saved::InstallId: return QStringLiteral("本机的编号没有保存。");
    }
    return QString();
}

// Why a file could not be written, as the sentence opens.
QString reason(safefile::Failure why)
{
    switch (why) {
    case safefile::Failure::DiskFull: return QStringLiteral("磁盘已满，");
    case safefile::Failure::NoPermission: return QStringLiteral("没有写入权限，");
    case safefile::Failure::Busy: return QStringLiteral("另一个同时打开的程序一直占着设置文件，");
    default: return QStringLiteral("写入文件出错，");
    }
}
} // namespace

QString text(Saved what, safefile::Failure why)
{
    if (why == safefile::Failure::None) return QString();
    if (why == safefile::Failure::Unreadable) return kUnreadableSettings;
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
    unreadableSaid() = false;
}

void forgetSink(const void* owner)
{
    if (currentOwner() != owner) return;
    currentOwner() = nullptr;
    currentSink() = nullptr;
}

void tell(Saved what, safefile::Failure why)
{
    if (why == safefile::Failure::Unreadable) {
        if (unreadableSaid()) return;
        unreadableSaid() = true;
    }
    tellText(text(what, why));
}

void tellText(const QString& text)
{
    if (!text.isEmpty() && currentSink()) currentSink()(text);
}

} // namespace savenotice
