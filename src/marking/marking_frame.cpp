#include "window/window_state.h"
#include "base/save_notice.h"
#include "marking/history_record.h"
#include "marking/marking_rules.h"
#include "marking/page_handlers.h"

void marking::OnFinishClicked(WindowState& f)
{
    if (!f.session.exerciseOpen) return;
    const exercise::Kind* kind = f.session.drawnKind;
    const exercise::Marking rule = kind ? kind->marking : exercise::Marking::None;
    if (f.account.storedPassword != f.account.loginPassword) {
        // 标准智力测试题 only shows answers: the student gets the refusal of the fun-problem answers.
        if (rule == exercise::Marking::StandardTestAnswer) f.showMessage(QStringLiteral("你的密码不对，不能查看答案！请向高级用户咨询密码！"));
        else f.showMessage(QStringLiteral("你的密码不对，不能查看答案！初始密码947，点击登录按钮选择高级，输入密码947！"));
        return;
    }
    const TreeNode* node = f.tree.selectedItem();
    const TreeNode* parent = node ? node->parent : nullptr;
    marking::Context c{f, f.bound.document.doc ? f.bound.document.doc.get() : f.mainPane.document(), f.session.drawnCode,
                       parent ? parent->text : QString(), node ? node->text : QString(), kind ? kind->answers : answer::Forms()};
    // A medal and a record that cannot be saved, for one cause, are told in one message; the
    // record is written before anything is asked.
    savenotice::Batch saves;
    if (marking::MarkByKind(rule, c)) marking::WriteHistoryRecord(f, c.PT, c.NT, c.score);
    saves.flush();
    marking::OfferUpload(c);
}
