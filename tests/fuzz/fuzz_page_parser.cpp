// Pages as they come from disk (GBK): parsed whole, serialised, read as text, and
// parsed again as a fragment written into a page.
#include "fuzz_program.h"
#include "dom/node.h"

#include <QStringDecoder>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString html = QStringDecoder("GBK").decode(FuzzBytes(data, size));
    std::unique_ptr<dom::Document> doc = dom::Document::parse(html);
    dom::Node* body = doc->body();
    if (!body) return 0;
    (void)doc->serialize({true, true});
    (void)body->innerText();
    (void)doc->all(QStringLiteral("answer1"));
    body->setInnerHTML(html);
    if (!body->children().empty()) body->children().front()->insertAdjacentHTML(QStringLiteral("AfterEnd"), html);
    (void)dom::Document::parse(doc->serialize());
    return 0;
}
