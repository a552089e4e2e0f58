#pragma once
// What one click on the bound "finish" button hands to the marking rules.
#include "base/answer_forms.h"
#include "dom/node.h"
#include "window/exercise_on_screen.h"

#include <QString>
#include <optional>

#include "window/marking_window.h"

namespace marking {

struct Context {
    const MarkingWindow& f;
    ExerciseOnScreen& exercise;    // the page being marked
    dom::Document* doc = nullptr;  // the bound document (bound.document)
    long code = 0;                 // the topic code the page's kind drew
    QString PT, NT;                // the display texts of the node the page was drawn from and of its parent
    answer::Forms forms;           // the forms the kind's typed answers may take
    qint32 score = 0;              // page score of this click
    long count = 0;                // problems on the page, for the upload window
    // A page of full marks offers its upload once its record is written.
    struct UploadOffer {
        QString seconds;
        long problemCount = 0;
    };
    std::optional<UploadOffer> uploadOffer;
    // The text of the medal a page of full marks earned, stored once its record is written:
    // the medal's save may wait for another copy of the program, the record never.
    std::optional<QString> medal;

    dom::Node* element(const QString& name) const { return doc ? doc->first(name) : nullptr; }
    // Marks are plain text behind a field; notes are HTML behind "finish".
    void mark(dom::Node* field, const QString& text) const;
    void note(const QString& html) const;
};

} // namespace marking
