#include "window/main_window_state.h"
#include "marking/choice_keyboard.h"
#include "marking/marking_rules.h"

namespace {
const TreeNode* selectedNode(const MainWindowState& f) { return f.tree.selectedItem(); }
// The radios the drawn page's kind binds.
exercise::PageRadios drawnRadios(const MainWindowState& f)
{
    return f.session.drawnKind ? f.session.drawnKind->radios : exercise::PageRadios::None;
}
} // namespace

bool MainWindowState::onDocumentClick()
{
    dom::Document* doc = bound.document.doc ? bound.document.doc.get() : mainPane.document();
    bind(bound.finishButton, doc ? doc->first(QStringLiteral("finish")) : nullptr);
    // False cancels the browser's own action for every click in the page.
    return false;
}

// Every step runs whatever the others found; a test that cannot be read counts as passed.
void MainWindowState::onDocumentMouseDown()
{
    dom::Document* doc = bound.document.doc ? bound.document.doc.get() : mainPane.document();
    if (!doc) return;
    auto element = [doc](const QString& name) { return doc->first(name); };
    const TreeNode* sel = selectedNode(*this);
    using exercise::PageRadios;
    const PageRadios radios = drawnRadios(*this);

    if (session.historyListShown) bind(bound.body, doc->body());

    if (!sel || radios == PageRadios::LevelAnswers)
        for (int i = 0; i < 4; ++i) bind(bound.levelAnswerRadios[static_cast<size_t>(i)], element(QStringLiteral("R%1").arg(i + 1)));

    if (!sel || radios == PageRadios::LevelAnswers || radios == PageRadios::LevelSpeeds)
        for (int i = 0; i < 3; ++i) bind(bound.levelSpeedRadios[static_cast<size_t>(i)], element(QStringLiteral("n%1").arg(i + 1)));

    // Steps 4 to 6 share one block; with no node or no parent all three run it alike.
    const bool parentUnknown = !sel || !sel->parent;
    if (parentUnknown || radios == PageRadios::Choice) {
        for (int i = 0; i < 4; ++i) bind(bound.choiceRadios[static_cast<size_t>(i)], element(QStringLiteral("R%1").arg(i + 1)));
        const dom::Node* answer = element(QStringLiteral("answer"));
        const dom::Node* r4 = bound.choiceRadios[3].node;
        if (!r4 || r4->value().isEmpty()) {
            choice.byRadio = false;
            choice.fieldEmpty = !answer || answer->value().isEmpty();
        } else {
            choice.byRadio = true;
        }
    }
}

// A choice radio ticks itself (the browser's own tick was cancelled); the last one released decides.
void MainWindowState::onChoiceReleased(int index)
{
    if (index < 0 || index > 3) return;
    dom::Node* released = bound.choiceRadios[static_cast<size_t>(index)].node;
    if (!released) return;
    choice.right = released->tag() == QStringLiteral("good");
    released->setChecked(true);
    for (int i = 0; i < 4; ++i)
        if (i != index)
            if (dom::Node* other = bound.choiceRadios[static_cast<size_t>(i)].node) other->setChecked(false);
    choice.byRadio = true;
}

// The level game's radios are handled with the game.

void TickChoiceRadioClicked(MainWindowState& f, const dom::Node* control)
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
    if (index >= 0) f.onChoiceReleased(index);
}
