#include "common/main_window_state.h"
#include "common/save_notice.h"
#include "marking/history_record.h"
#include "marking/marking_rules.h"

void MainWindowState::onFinishClicked()
{
    if (!session.exerciseOpen) return;
    const TreeNode* node = tree.selectedItem();
    if (account.storedPassword != account.loginPassword) {
        // 标准智力测试题 only shows answers: the student gets the refusal of the fun-problem answers.
        if (node && marking::IsStandardTestKey(node->key)) showMessage(QStringLiteral("你的密码不对，不能查看答案！请向高级用户咨询密码！"));
        else showMessage(QStringLiteral("你的密码不对，不能查看答案！初始密码947，点击登录按钮选择高级，输入密码947！"));
        return;
    }
    const TreeNode* parent = node ? node->parent : nullptr;
    marking::Context c{*this, bound.document.doc ? bound.document.doc.get() : mainPane.document(),
                       node ? node->key : QString(), parent ? parent->key : QString(),
                       parent ? parent->text : QString(), node ? node->text : QString()};

    using namespace marking;
    // A medal and a record that cannot be saved, for one cause, are told in one message.
    savenotice::Batch saves;
    for (const MarkingKind kind : kMarkingKinds) {
        if (!IsOfKind(kind, c.K, c.P)) continue;
        switch (kind) {
        // The time questions' fields are the field-per-problem kind's; their own page only shows answers.
        case MarkingKind::TimeQuestions:
            if (IsTimeQuestionsKey(c.K)) ShowTimeQuestionAnswers(c);
            else MarkPageFields(c);
            break;
        case MarkingKind::TwentyFour:
            if (IsTwentyFourPageKey(c.K)) MarkTwentyFour(c);
            break;
        case MarkingKind::MemoryGame: MarkMemoryAnswer(c); break;
        // These two leave the page open: no later kind and no record.
        case MarkingKind::SecondsToMinutes: MarkSecondsToMinutes(c); saves.flush(); OfferUpload(c); return;
        case MarkingKind::MinutesToHours: MarkMinutesToHours(c); saves.flush(); OfferUpload(c); return;
        case MarkingKind::ReverseMultiplication: MarkReverseMultiplication(c); break;
        case MarkingKind::Fractions: MarkPageFields(c); break;
        case MarkingKind::WordProblems: MarkWordProblems(c); break;
        case MarkingKind::FieldPerProblem: MarkFieldPerProblem(c); break;
        case MarkingKind::PictureComparison: MarkPictureComparison(c); break;
        case MarkingKind::GeometryChoice:
        case MarkingKind::GradeChoice:
        case MarkingKind::OlympiadChoice: MarkChoicePage(c, kind); break;
        case MarkingKind::WorkedExample: ShowWorkedExampleAnswer(c); break;
        case MarkingKind::LcmWorkedExample: ShowLcmWorkedExampleAnswer(c); break;
        case MarkingKind::BrainGymStory: ShowBrainGymAnswer(c); break;
        case MarkingKind::Puzzle:
            if (!MarkPageFields(c)) ShowPuzzleAnswer(c);
            break;
        case MarkingKind::OtherAnswerFields: MarkPageFields(c); break;
        }
    }
    // The record is written before anything is asked.
    marking::WriteHistoryRecord(*this, c.PT, c.NT, c.score);
    saves.flush();
    OfferUpload(c);
}
