#pragma once
// What one click on the bound "finish" button hands to the marking rules.
#include "platform/dom/node.h"

#include <QString>
#include <optional>

class MainWindowState;

namespace marking {

struct Context {
    MainWindowState& f;
    dom::Document* doc = nullptr;  // the bound document (bound.document)
    QString K, P;                  // selected node's key and its parent's key ("" for a root)
    QString PT, NT;                // their display texts
    qint32 score = 0;              // page score of this click
    long count = 0;                // problems on the page, for the upload window
    // A page of full marks offers its upload once its record is written.
    struct UploadOffer {
        QString seconds;
        long problemCount = 0;
    };
    std::optional<UploadOffer> uploadOffer;

    dom::Node* element(const QString& name) const { return doc ? doc->first(name) : nullptr; }
    // Marks are plain text behind a field; notes are HTML behind "finish".
    void mark(dom::Node* field, const QString& text) const;
    void note(const QString& html) const;
};

} // namespace marking
