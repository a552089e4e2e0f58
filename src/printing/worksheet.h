#pragma once
// The printed form of what the main pane shows: a worksheet for A4 paper with the
// page's title, a line for the child's name and the date, and the page's content with
// every button left out and every answer field turned into an empty box.
#include <QString>

namespace dom { class Node; }

namespace printing {

struct WorksheetTitle {
    QString kind;  // the exercise kind, e.g. 10以内加法
    QString group; // the group it belongs to
};

// A whole HTML document. handedIn: the page has been marked, so the boxes show what was
// typed (and the page's marks stand beside them); otherwise a box shows only the text the
// page itself gave the field. Answers held as tags are never written.
QString WorksheetHtml(const dom::Node* body, const WorksheetTitle& title, bool handedIn);

} // namespace printing
