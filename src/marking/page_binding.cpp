#include "window/marking_window.h"
#include "marking/choice_keyboard.h"
#include "marking/marking_rules.h"
#include "marking/page_handlers.h"

namespace {
const TreeNode* selectedNode(const MarkingWindow& f) { return f.selectedNode(); }
// The radios the drawn page's kind binds.
exercise::PageRadios drawnRadios(const MarkingWindow& f)
{
    return f.exercise.kind() ? f.exercise.kind()->radios : exercise::PageRadios::None;
}
} // namespace

bool marking::OnDocumentClick(const MarkingWindow& f)
{
    // 标准智力测试题 binds nothing: it is never marked.
    if (f.exercise.kind() && f.exercise.kind()->marking == exercise::Marking::Unmarked) {
        f.bound.finishButton.clear();
        return false;
    }
    dom::Document* doc = f.document();
    f.bind(f.bound.finishButton, doc ? doc->first(QStringLiteral("finish")) : nullptr);
    // False cancels the browser's own action for every click in the page.
    return false;
}

// Every step runs whatever the others found; a test that cannot be read counts as passed.
void marking::OnDocumentMouseDown(const MarkingWindow& f)
{
    dom::Document* doc = f.document();
    if (!doc) return;
    auto element = [doc](const QString& name) { return doc->first(name); };
    const TreeNode* sel = selectedNode(f);
    using exercise::PageRadios;
    const PageRadios radios = drawnRadios(f);

    if (f.session.historyListShown) f.bind(f.bound.body, doc->body());

    if (!sel || radios == PageRadios::LevelAnswers)
        for (int i = 0; i < 4; ++i) f.bind(f.bound.levelAnswerRadios[static_cast<size_t>(i)], element(QStringLiteral("R%1").arg(i + 1)));

    if (!sel || radios == PageRadios::LevelAnswers || radios == PageRadios::LevelSpeeds)
        for (int i = 0; i < 3; ++i) f.bind(f.bound.levelSpeedRadios[static_cast<size_t>(i)], element(QStringLiteral("n%1").arg(i + 1)));

    // Steps 4 to 6 share one block; with no node or no parent all three run it alike.
    const bool parentUnknown = !sel || !sel->parent;
    if (parentUnknown || radios == PageRadios::Choice) {
        for (int i = 0; i < 4; ++i) f.bind(f.bound.choiceRadios[static_cast<size_t>(i)], element(QStringLiteral("R%1").arg(i + 1)));
        const dom::Node* answer = element(QStringLiteral("answer"));
        const dom::Node* r4 = f.bound.choiceRadios[3].node;
        if (!r4 || r4->value().isEmpty()) {
            f.choice.byRadio = false;
            f.choice.fieldEmpty = !answer || answer->value().isEmpty();
        } else {
            f.choice.byRadio = true;
        }
    }
}

// A choice radio ticks itself (the browser's own tick was cancelled); the last one released decides.
void marking::OnChoiceReleased(const MarkingWindow& f, int index)
{
    if (index < 0 || index > 3) return;
    dom::Node* released = f.bound.choiceRadios[static_cast<size_t>(index)].node;
    if (!released) return;
    f.choice.right = released->tag() == QStringLiteral("good");
    released->setChecked(true);
    for (int i = 0; i < 4; ++i)
        if (i != index)
            if (dom::Node* other = f.bound.choiceRadios[static_cast<size_t>(i)].node) other->setChecked(false);
    f.choice.byRadio = true;
}

// The level game's radios are handled with the game.

void TickChoiceRadioClicked(const MarkingWindow& f, const dom::Node* control)
{
    const TreeNode* sel = selectedNode(f);
    dom::Document* doc = control ? control->document() : nullptr;
    if (!doc || !sel || !sel->parent || drawnRadios(f) != exercise::PageRadios::Choice) return;
    if (control->attribute(QStringLiteral("type")).toLower() != QLatin1String("radio")) return;
    int index = -1;
    for (int i = 0; i < 4; ++i) {
        dom::Node* radio = doc->first(QStringLiteral("R%1").arg(i + 1));
        f.bind(f.bound.choiceRadios[static_cast<size_t>(i)], radio);
        if (radio == control) index = i;
    }
    if (index >= 0) marking::OnChoiceReleased(f, index);
}
