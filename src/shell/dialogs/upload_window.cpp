#include "shell/dialogs/upload_window.h"

#include "window/window_state.h"
#include "base/save_notice.h"
#include "marking/marking_clock.h"
#include "shell/dialogs/help_colour.h"
#include "shell/dialogs/installation_id.h"
#include "shell/dialogs/user_details_file.h"
#include "window/web_address.h"


namespace {
// An entry counts only if it equals one of the list's entries; a text holding a bar
// ("北京|上海") must not pass as a stretch of the list.
bool listed(const QStringList& items, const QString& entry)
{
    return !entry.isEmpty() && items.contains(entry);
}

// Why the site refused the upload, as its error page says it (<p id="reason">); empty when
// the page says nothing we can show.
QString SiteReason(const HttpAnswer& answer)
{
    if (answer.status < 400) return QString();
    const QByteArray start = "<p id=\"reason\">";
    const qsizetype from = answer.body.indexOf(start);
    const qsizetype to = from < 0 ? -1 : answer.body.indexOf("</p>", from);
    if (to < 0) return QString();
    QString reason = QString::fromUtf8(answer.body.mid(from + start.size(), to - from - start.size()));
    reason.replace(QStringLiteral("&lt;"), QStringLiteral("<")).replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    reason.replace(QStringLiteral("&quot;"), QStringLiteral("\"")).replace(QStringLiteral("&#39;"), QStringLiteral("'"));
    reason.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return reason.trimmed().left(200);
}

// A refusal without the site's reason, by its status: an address too long for the web
// server (only the name can make it so), or a server busy or stopping.
QString StatusReason(int status)
{
    if (status == 414 || status == 431) return QStringLiteral("成绩没有保存：姓名太长了，最多32个字。");
    if (status == 503) return QStringLiteral("成绩没有保存：网站正忙或者正在关闭，请过一会儿再点一次按钮。");
    return QStringLiteral("成绩没有上传成功，请检查网络以后再点一次按钮。");
}
} // namespace

const QStringList& UploadWindow::ProvinceList()
{
    static const QStringList list = QStringLiteral(
        "北京 上海 天津 重庆 海南 浙江 福建 广东 广西 江苏 安徽 江西 湖南 四川 贵州 云南 黑龙江 吉林 辽宁 河北 内蒙古 山西 河南 山东 "
        "陕西 宁夏 甘肃 新疆 青海 西藏 澳门 香港 台湾 日本 韩国 欧洲 北美洲 南美洲 大洋洲 非洲 亚洲其他国家").split(QLatin1Char(' '));
    return list;
}

const QStringList& UploadWindow::GradeList()
{
    static const QStringList list =
        QStringLiteral("幼儿园 学前班 一年级 二年级 三年级 四年级 五年级 六年级 初中以上 家长").split(QLatin1Char(' '));
    return list;
}

QString UploadWindow::DateText()
{
    // One fixed form whatever the system's language: year/month/day, as the medals write it.
    return marking::DateText(marking::Now().date());
}

UploadWindow::UploadWindow(WindowState& f) : f_(f)
{
    rankingDelay.onTick = [this] { onRankingDelayTick(); };
    request = [this](const QString& url) { return HttpGetAndWait(url, timeoutMs); };
}

void UploadWindow::load()
{
    // The count is that of the page that was marked, not the option set since.
    const QString count = QString::number(f_.upload.problemCount);
    queryStart_ = QStringLiteral("difsort=") + QueryValue(f_.upload.pageName + QStringLiteral("【") + count + QStringLiteral("题】"))
                  + QStringLiteral("&fenshutime=") + QueryValue(f_.upload.seconds);
    query_ = queryStart_;
    resultLine = f_.upload.pageName + QStringLiteral("(") + count + QStringLiteral("题)：") + f_.upload.seconds + QStringLiteral("秒；")
             + f_.upload.date;
    const QStringList fields = ReadUserDetails(UserDetailsPath(f_));
    if (fields.size() >= 1) nameField = fields[0];
    if (fields.size() >= 2) provinceField = fields[1];
    if (fields.size() >= 3) gradeField = fields[2];
    changed();
}

void UploadWindow::send()
{
    if (!submitEnabled) return;
    if (TrimBlanks(nameField).isEmpty()) {
        f_.showMessage(QStringLiteral("请填写姓名栏！"));
        return;
    }
    const QString p = TrimBlanks(provinceField);
    if (!listed(ProvinceList(), p)) {
        f_.showMessage(QStringLiteral("请在下拉框里选择你在哪来！"));
        return;
    }
    const QString g = TrimBlanks(gradeField);
    if (!listed(GradeList(), g)) {
        f_.showMessage(QStringLiteral("请在下拉框里选择你上到几年级了！"));
        return;
    }
    // Built afresh from the start, so a second try after a failure sends the same query.
    query_ = queryStart_ + QStringLiteral("&name=") + QueryValue(nameField) + QStringLiteral("&location=") + QueryValue(provinceField)
             + QStringLiteral("&age=") + QueryValue(gradeField);
    if (boyChosen) query_ += QStringLiteral("&xingbie=") + QueryValue(QStringLiteral("【男】"));
    if (girlChosen) query_ += QStringLiteral("&xingbie=") + QueryValue(QStringLiteral("【女】"));
    {
        // The identifier and the details that cannot be saved, for one cause, in one message.
        savenotice::Batch saves;
        query_ += QStringLiteral("&date=") + QueryValue(DateText()) + QStringLiteral("&code=") + QueryValue(InstallationId(f_.folder));
        submitEnabled = false;
        changed();
        // The details are kept whether or not the result gets through; a file that cannot be
        // written only costs the child typing them again.
        WriteUserDetails(UserDetailsPath(f_), nameField, provinceField, gradeField);
    }
    const QString address = ServerAddress(f_, QStringLiteral("/bao/tavrn.asp?") + query_);
    QString failure;
    if (address.isEmpty() && !f_.ownSiteError.isEmpty()) {
        // A results file that is there but holds no database is damaged; the disk is fine.
        const bool damaged = f_.ownSiteError.contains(QLatin1String("not a database"), Qt::CaseInsensitive)
            || f_.ownSiteError.contains(QLatin1String("malformed"), Qt::CaseInsensitive);
        failure = damaged ? QStringLiteral("程序自带的成绩网站的成绩文件 results.sqlite 坏了，成绩没有上传。")
                          : QStringLiteral("程序自带的成绩网站没能打开成绩文件（磁盘可能满了，或者文件夹不能写入），成绩没有上传。");
    } else if (address.isEmpty()) {
        failure = QStringLiteral("还没有设置网站地址，成绩没有上传。");
    } else if (const HttpAnswer answer = request(address); !answer.ok) {
        // The site's own reason when it gave one; else what its status says; otherwise the
        // answer never came.
        failure = SiteReason(answer);
        if (failure.isEmpty()) failure = StatusReason(answer.status);
    }
    if (!failure.isEmpty()) {
        submitEnabled = true;
        changed();
        f_.showMessage(failure);
        return;
    }
    onSent();
}

void UploadWindow::onSent()
{
    if (!submitEnabled) rankingDelay.setEnabled(true);
}

void UploadWindow::onRankingDelayTick()
{
    rankingDelay.setEnabled(false);
    const QString ranking = ServerAddress(f_, QStringLiteral("/tavrnall.asp"));
    if (!ranking.isEmpty()) f_.ui.shellOpen(ranking);
    unload();
}

void UploadWindow::setName(const QString& text)
{
    nameField = text;
    changed();
}

void UploadWindow::setProvince(const QString& text)
{
    provinceField = text;
    changed();
}

bool UploadWindow::chooseProvince(int index)
{
    if (index < 0 || index >= ProvinceList().size()) return false;
    setProvince(ProvinceList().at(index));
    return true;
}

void UploadWindow::setGrade(const QString& text)
{
    gradeField = text;
    changed();
}

bool UploadWindow::chooseGrade(int index)
{
    if (index < 0 || index >= GradeList().size()) return false;
    setGrade(GradeList().at(index));
    return true;
}

void UploadWindow::setSex(Sex sex)
{
    boyChosen = sex == Sex::Boy;
    girlChosen = sex == Sex::Girl;
    changed();
}
