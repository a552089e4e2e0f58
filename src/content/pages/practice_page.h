#pragma once
// Authored practice pages (lessons, topic pages, question-bank sets, word-problem kinds,
// papers): an HTML fragment whose answer blanks become the program's answer fields.
#include "window/page_context.h"

#include <QString>
#include <QStringList>

namespace practice {

// One answer blank of a fragment: "{{ANSWER=EXPR}}" or "{{ANSWER}}".
struct Blank {
    qsizetype start = 0;   // position of "{{"
    qsizetype length = 0;  // through "}}"
    QString answer;        // what the child must type
    QString expression;    // "" for a blank without one
};

// The blanks in page order. A "{{" without its "}}" ends the search; one holding no
// answer, a blank or a brace is not a blank and stays as written.
QList<Blank> FindBlanks(const QString& fragment);

// The page the main pane shows: a short style for the method, example and solution
// boxes, the fragment with blank i turned into the answer field "answer" i whose tag is
// its answer, and the submit button.
QString RenderPage(const QString& fragment, const AnswerFieldStyle& style);

} // namespace practice
