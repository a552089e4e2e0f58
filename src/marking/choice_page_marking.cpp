#include "common/main_window_state.h"
#include "marking/marking_rules.h"

#include <utility>
#include <vector>

namespace marking {

namespace {

enum class ChoiceKind { Geometry, Grade, Olympiad };

ChoiceKind choiceKindOf(MarkingKind kind)
{
    if (kind == MarkingKind::GeometryChoice) return ChoiceKind::Geometry;
    if (kind == MarkingKind::GradeChoice) return ChoiceKind::Grade;
    return ChoiceKind::Olympiad;
}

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

const QString kRight = QStringLiteral("<br><br>（√）<br><br>答案解释：<br><br>");
const QString kWrong = QStringLiteral("<br><br>（×）<br><br>正确答案及解释：<br><br>");
const QString kAlone = QStringLiteral("<br><br>正确答案及解释：<br><br>");

} // namespace

// A choice question is judged by the radio released last, a fill-in question by the
// field "answer"; the verdict and the explanation go behind "finish".
void MarkChoicePage(Context& c, MarkingKind markingKind)
{
    MainWindowState& f = c.f;
    const ChoiceKind kind = choiceKindOf(markingKind);
    const bool scored = kind != ChoiceKind::Olympiad;
    const dom::Node* finish = c.element(QStringLiteral("finish"));
    const QString text = explanation(kind, finish ? finish->tag() : QString());

    if (f.session.choiceMode) {
        if (f.session.choiceRight) {
            c.note(kRight + text);
            f.session.choiceRight = false;
            if (scored) c.score = 5;
        } else {
            c.note(kWrong + text);
            if (scored) c.score = 0;
        }
        f.session.choiceMode = false;
        return;
    }

    // Fill-in question. Geometry pages get the same judgement as the grade pages, so
    // their fill-in questions are not handed in without a word.
    const dom::Node* answer = c.element(QStringLiteral("answer"));
    if (f.session.answerEmpty || !answer) {
        c.note(kAlone + text);
        f.session.answerEmpty = false;
        return;
    }
    const bool right = answer->value() == answer->tag();
    c.note((right ? kRight : kWrong) + text);
    if (scored) c.score = right ? 5 : 0;
}

} // namespace marking
