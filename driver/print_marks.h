#pragma once
// "print marks": the answer fields of the main pane and what the marking wrote behind them.
#include <QString>

namespace dom {
class Document;
}

// One line per element named "answer…" or "finish", in page order: the name, the value,
// and the text behind it (for an answer field the text right after it; for "finish" the
// text of everything after it in its parent), separated by tabs.
QString MarksReport(const dom::Document& doc);
