#include "window/marking_window.h"
#include "base/save_notice.h"
#include "marking/history_record.h"
#include "marking/marking_rules.h"
#include "marking/page_handlers.h"

namespace {
void collectTags(const dom::Node* n, QStringList& tags)
{
    if (n->isElement()) {
        const QString tag = n->tag();
        if (!tag.isEmpty()) tags.append(n->nameAttr() + QLatin1Char('=') + tag);
    }
    for (const dom::NodePtr& c : n->children()) collectTags(c.get(), tags);
}

// The first hand-in reads the page's questions and expected answers, before any mark is
// written; questions that showed their answers earlier in this run show them on this page too.
void readQuestions(const MarkingWindow& f, ExerciseOnScreen& onScreen, dom::Document* doc)
{
    if (onScreen.questionsRead()) return;
    const dom::Node* body = doc ? doc->body() : nullptr;
    if (!body) return;
    QStringList expected;
    collectTags(body, expected);
    onScreen.readQuestions(body->innerText(), expected);
    if (f.session.questionsShown.contains(onScreen.questionsKey())) onScreen.showAnswers();
}
} // namespace

void marking::OnFinishClicked(const MarkingWindow& f)
{
    ExerciseOnScreen& onScreen = f.exercise;
    if (!onScreen.open()) return;
    const exercise::Kind* kind = onScreen.kind();
    const exercise::Marking rule = kind ? kind->marking : exercise::Marking::None;
    if (f.account.storedPassword != f.account.loginPassword) {
        f.showMessage(QStringLiteral("你的密码不对，不能查看答案！初始密码947，点击登录按钮选择高级，输入密码947！"));
        return;
    }
    dom::Document* doc = f.document();
    readQuestions(f, onScreen, doc);
    marking::Context c{f, onScreen, doc, onScreen.code(), onScreen.parentText(), onScreen.nodeText(), kind ? kind->answers : answer::Forms()};
    // A medal and a record that cannot be saved, for one cause, are told in one message; the
    // record is written before anything is asked.
    savenotice::Batch saves;
    if (marking::MarkByKind(rule, c)) marking::WriteHistoryRecord(f, c.PT, c.NT, c.score);
    marking::StoreEarnedMedal(c);
    if (onScreen.answersShown() && onScreen.questionsRead()) f.session.questionsShown.insert(onScreen.questionsKey());
    saves.flush();
    marking::OfferUpload(c);
}
