#include "window/marking_window.h"
#include "base/number_helpers.h"
#include "marking/answer_compare.h"
#include "marking/marking_rules.h"
#include "pages/brain_gym.h"
#include "topics/worked_examples.h"

namespace marking {

namespace {

QString seconds(const Context& c) { return QString::number(c.exercise.seconds()); }

} // namespace

// The answer of a record follows its "答案=". A record without one, or an index that
// names no record, gives "".
QString RecordAnswer(const QStringList& records, double index)
{
    if (!(index >= 0 && index < static_cast<double>(records.size()))) return QString();
    const QString& record = records[static_cast<qsizetype>(index)];
    const qsizetype p = record.indexOf(QStringLiteral("答案="));
    return p >= 0 ? record.mid(p + 3) : QString();
}

void ShowAnswerNote(Context& c, QString answer)
{
    answer.replace(QStringLiteral(" "), QStringLiteral("&nbsp;"));
    answer.replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
    c.note(QStringLiteral("<h2>") + answer + QStringLiteral("</h2><br>思考用时") + seconds(c) + QStringLiteral("秒！"));
}

// The expected answer is shown whether or not the typed one is right; no points.
// A page without the field "answer" gets nothing.
void MarkMemoryAnswer(Context& c)
{
    dom::Node* answer = c.element(QStringLiteral("answer"));
    if (!answer) return;
    c.note(QStringLiteral("<br>正确答案:<br>") + answer->tag() + QStringLiteral("，用时") + seconds(c) + QStringLiteral("秒！"));
    c.mark(answer, JudgeField(answer, answer->tag(), answer->value(), c.forms) != Verdict::Right ? QStringLiteral("(×)") : QStringLiteral("(√)"));
}

// A worked example shows the answer of the record its page shows.
void ShowWorkedExampleAnswer(Context& c)
{
    ShowAnswerNote(c, RecordAnswer(c.f.texts.workedExamples, static_cast<double>(worked::EntryOf(c.code))));
}

// A brain-gym story shows the answer of the entry its page shows.
void ShowBrainGymAnswer(Context& c)
{
    ShowAnswerNote(c, RecordAnswer(c.f.texts.brainGymEntries, static_cast<double>(BrainGymIndex(c.code))));
}

} // namespace marking
