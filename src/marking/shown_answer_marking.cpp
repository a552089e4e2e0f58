#include "common/main_window_state.h"
#include "common/number_helpers.h"
#include "marking/answer_compare.h"
#include "marking/marking_rules.h"
#include "pages/kind_codes.h"

namespace marking {

namespace {

QString seconds(const Context& c) { return QString::number(c.f.session.exerciseSeconds); }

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
// Pages of other "q62" keys (lecture pages) have no field "answer" and get nothing.
void MarkMemoryAnswer(Context& c)
{
    dom::Node* answer = c.element(QStringLiteral("answer"));
    if (!answer) return;
    c.note(QStringLiteral("<br>正确答案:<br>") + answer->tag() + QStringLiteral("，用时") + seconds(c) + QStringLiteral("秒！"));
    c.mark(answer, JudgeField(answer, answer->tag(), answer->value()) != Verdict::Right ? QStringLiteral("(×)") : QStringLiteral("(√)"));
}

// Child "q8888705" + NN shows record NN - 1 of the worked examples.
void ShowWorkedExampleAnswer(Context& c)
{
    ShowAnswerNote(c, RecordAnswer(c.f.texts.workedExamples, EntryOfKey(c.K, codes::kPrimeFactorWorkedExamples, 100)));
}

// Child "q59" + NNN shows entry NNN - 1 of the brain-gym texts.
void ShowBrainGymAnswer(Context& c)
{
    ShowAnswerNote(c, RecordAnswer(c.f.texts.brainGymEntries, EntryOfKey(c.K, codes::kBrainGymStories, 1000)));
}

} // namespace marking
