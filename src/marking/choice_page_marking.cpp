#include "window/marking_window.h"
#include "marking/answer_compare.h"
#include "marking/marking_rules.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace marking {

namespace {

// The explanation travels in the finish button's tag, written with the escapes of its
// page kind; each kind's replacements run in their own order. An HTML parser hands an
// attribute's line breaks over as LF, so a lone LF counts as the CR LF the pages hold.
QString explanation(ChoiceKind kind, QString text)
{
    using Escapes = std::vector<std::pair<QString, QString>>;
    static const Escapes geometry{{QStringLiteral("\r\n"), QStringLiteral("<br><br>")},
                                  {QStringLiteral("\n"), QStringLiteral("<br><br>")},
                                  {QStringLiteral("[br][br]"), QStringLiteral("<br><br>")},
                                  {QStringLiteral("[img"), QStringLiteral("<img")},
                                  {QStringLiteral("]]]]]]"), QStringLiteral(">")}};
    static const Escapes grade{{QStringLiteral("\r\n"), QStringLiteral("<br><br>")},
                               {QStringLiteral("\n"), QStringLiteral("<br><br>")},
                               {QStringLiteral(" "), QStringLiteral("&nbsp;")},
                               {QStringLiteral("yyt"), QStringLiteral("<img src=yyt")},
                               {QStringLiteral("gif"), QStringLiteral("gif>")}};
    static const Escapes olympiad{{QStringLiteral("[br]"), QStringLiteral("<br>")},
                                  {QStringLiteral("[img"), QStringLiteral("<img")},
                                  {QStringLiteral("]]]]]]"), QStringLiteral(">")}};
    const Escapes& escapes = kind == ChoiceKind::Geometry ? geometry : kind == ChoiceKind::Grade ? grade : olympiad;
    for (const auto& [from, to] : escapes) text.replace(from, to);
    return text;
}

// The fill-in fields of a question: every "answer", then "answer1", "answer2", ... for a
// question of several parts (a first part named "answer" is followed by "answer2").
std::vector<dom::Node*> answerFields(const Context& c)
{
    std::vector<dom::Node*> fields = c.doc ? c.doc->all(QStringLiteral("answer")) : std::vector<dom::Node*>();
    for (long i = 1;; ++i) {
        dom::Node* part = c.element(QStringLiteral("answer") + QString::number(i));
        if (!part && i > 1) break;
        if (part) fields.push_back(part);
    }
    return fields;
}

const QString kRight = QStringLiteral("<br><br>（√）<br><br>答案解释：<br><br>");
const QString kWrong = QStringLiteral("<br><br>（×）<br><br>正确答案及解释：<br><br>");
const QString kAlone = QStringLiteral("<br><br>正确答案及解释：<br><br>");

} // namespace

// A choice question is judged by the radio released last, a fill-in question by its
// fields ("answer", or one per part); the verdict and the explanation go behind "finish".
void MarkChoicePage(Context& c, ChoiceKind kind)
{
    const MarkingWindow& f = c.f;
    const bool scored = kind != ChoiceKind::Olympiad;
    const dom::Node* finish = c.element(QStringLiteral("finish"));
    const QString text = explanation(kind, finish ? finish->tag() : QString());

    if (f.choice.byRadio) {
        if (f.choice.right) {
            c.note(kRight + text);
            f.choice.right = false;
            if (scored) c.score = 5;
        } else {
            c.note(kWrong + text);
            if (scored) c.score = 0;
        }
        f.choice.byRadio = false;
        return;
    }

    // Fill-in question. Geometry pages get the same judgement as the grade pages, so
    // their fill-in questions are not handed in without a word. The fields as they are
    // now decide, not the last press into the page: typing alone is judged too.
    const std::vector<dom::Node*> fields = answerFields(c);
    const bool empty = std::all_of(fields.begin(), fields.end(), [](const dom::Node* a) { return NormaliseAnswer(a->value()).isEmpty(); });
    f.choice.fieldEmpty = false;
    if (empty) {
        c.note(kAlone + text);
        return;
    }
    bool right = true;
    for (dom::Node* a : fields) {
        const Verdict v = JudgeField(a, a->tag(), a->value(), c.forms);
        right = right && v == Verdict::Right;
        // A question of several parts shows which part is right.
        if (fields.size() > 1) c.mark(a, v == Verdict::Right ? QStringLiteral("(√)") : WrongMarkOfField(a, v, a->tag(), a->value(), c.forms));
    }
    c.note((right ? kRight : kWrong) + text);
    if (scored) c.score = right ? 5 : 0;
}

} // namespace marking
