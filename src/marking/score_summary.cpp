#include "window/marking_window.h"
#include "marking/awards.h"
#include "marking/marking_clock.h"
#include "marking/marking_rules.h"

#include <utility>

namespace marking {

void ScoreSummary(Context& c)
{
    const MarkingWindow& f = c.f;
    ExerciseOnScreen& onScreen = c.exercise;
    const QString seconds = QString::number(onScreen.seconds());
    if (c.score != 100) {
        c.note(QStringLiteral("<br>你的得分是") + QString::number(c.score) + QStringLiteral("分，用时") + seconds + QStringLiteral("秒！"));
        // The marks show the right answers; a page that stays open could copy them.
        onScreen.showAnswers();
        return;
    }
    if (onScreen.answersShown()) {
        c.note(QStringLiteral("<br>你的得分是100分，用时") + seconds + QStringLiteral("秒！<br>答案已经显示过了，这次不能得奖牌。"));
        return;
    }
    c.note(QStringLiteral("<br>非常不错！你的得分是100分，用时") + seconds + QStringLiteral("秒！<br><img src=zimu\\jb.gif>"));
    // A page that stays open is marked again on every click; it earns one medal only.
    if (onScreen.medalEarned()) return;
    onScreen.earnMedal();
    c.medal = AwardRecordText(c.PT, c.NT, onScreen.seconds(), DateText(Now().date()));
    // Asked once the page's record is written (OfferUpload): a child may sit at the
    // question or the upload window until the power goes.
    c.uploadOffer = Context::UploadOffer{seconds, c.count > 0 ? c.count : f.options.problemCount};
}

void StoreEarnedMedal(Context& c)
{
    if (c.medal) StoreMedal(c.f, *std::exchange(c.medal, std::nullopt));
}

void OfferUpload(Context& c)
{
    if (!c.uploadOffer) return;
    const Context::UploadOffer offer = *std::exchange(c.uploadOffer, std::nullopt);
    const MarkingWindow& f = c.f;
    // The marked page's time stands while the upload question and window are open, in the
    // status bar as on the page; a page that stays open for more marking goes on after.
    struct Pause {
        Timer& t;
        bool was = t.enabled();
        ~Pause() { t.setEnabled(was); }
    } pause{f.stopwatch};
    f.stopwatch.setEnabled(false);
    const MsgResult answer = f.showMessage(QStringLiteral("你是否想把你的100分成绩提交到网站和其他同学比比看看谁的速度更快？"), MsgButtons::YesNo);
    if (answer != MsgResult::Yes) return;
    // The time the note shows, not counting the question.
    f.upload.pageName = c.PT + QStringLiteral("/") + c.NT;
    f.upload.seconds = offer.seconds;
    f.upload.date = DateText(Now().date());
    f.upload.problemCount = offer.problemCount;
    f.showUploadWindow();
}

} // namespace marking
