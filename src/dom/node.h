#pragma once
// The mirror of a page's DOM. Every element has a stable id shared with the real
// web view; writes are reported as operations so the view can replay them.
#include <QHash>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace dom {

class Document;
class Fragment;
class Node;
using NodePtr = std::shared_ptr<Node>;

// Attribute that carries element ids inside HTML sent between the core and the view.
inline const QString kIdAttribute = QStringLiteral("data-tvid");

// One change of a document, addressed by element id, in the order it was made.
struct DomOp {
    enum class Kind { SetInnerHTML, InsertHTMLAfter, InsertTextAfter, SetValue, SetChecked, SetAttribute, RemoveAttribute };
    Kind kind;
    int target = 0;   // element id
    QString name;     // attribute name for Set/RemoveAttribute
    QString text;     // HTML (with id stamps), text, value or attribute value
    bool flag = false; // checked
    // SetInnerHTML: offsets in text where the content may be cut, so a long list can
    // show its first lines before the rest is in.
    std::vector<qsizetype> partEnds;
};

struct SerializeOptions {
    bool stampIds = false;      // write data-tvid on every element (for the view)
    bool currentValues = false; // write the current value/checked of inputs and the picked option as attributes (saved records)
};

class Node : public std::enable_shared_from_this<Node> {
public:
    enum class Kind : unsigned char { Element, Text, Comment };

    Node();
    ~Node();
    // Nodes alive in the whole program: what a long session leaves behind shows here.
    static long liveCount();

    Kind kind() const { return kind_; }
    bool isElement() const { return kind_ == Kind::Element; }
    int id() const { return id_; }

    // Elements: lower-case local name ("input"); tagName() gives it upper-case ("INPUT").
    const QString& localName() const { return name_; }
    QString tagName() const { return name_.toUpper(); }

    // Attributes in source order; names are lower-case. The page-defined "tag" is one.
    bool hasAttribute(const QString& name) const;
    QString attribute(const QString& name) const; // "" when absent
    void setAttribute(const QString& name, const QString& value);
    void removeAttribute(const QString& name);
    const std::vector<std::pair<QString, QString>>& attributes() const { return attrs_; }

    // Shortcuts for the attributes the handlers read.
    QString nameAttr() const { return attribute(QStringLiteral("name")); }
    QString tag() const { return attribute(QStringLiteral("tag")); }

    // Form properties: start from the attributes, then live on their own.
    QString value() const;
    void setValue(const QString& v);
    bool checked() const;
    void setChecked(bool c);
    // An option of a list: whether it is the one picked.
    bool optionSelected() const;
    // Changes coming from the view (typing): no operation is reported back.
    void setValueFromView(const QString& v);
    void setCheckedFromView(bool c);

    // Text nodes and comments.
    const QString& data() const { return data_; }

    QString innerHTML(const SerializeOptions& o = {}) const;
    QString outerHTML(const SerializeOptions& o = {}) const;
    // Markup that may come from a file is bounded in size; the program's own record list,
    // which grows with every page handed in, is written whole.
    enum class MarkupSize { Bounded, Whole };
    void setInnerHTML(const QString& html, MarkupSize size = MarkupSize::Bounded);
    // The same for content the program built itself.
    void replaceChildren(Fragment&& fragment);
    // innerText as a browser renders it: <br> and block ends give CR LF.
    QString innerText() const;
    // Only "AfterEnd" is supported (other positions do nothing and return false).
    // Of two inserts behind one element the later stands first.
    bool insertAdjacentHTML(const QString& where, const QString& html);
    bool insertAdjacentText(const QString& where, const QString& text);

    Node* parent() const { return parent_; }
    const std::vector<NodePtr>& children() const { return children_; }
    // The document this node belongs to, or null once a write has removed it.
    Document* document() const;
    bool inDocument() const { return document() != nullptr; }

private:
    friend class Document;
    friend struct Builder;
    friend class Fragment;
    int depth() const;
    void replaceChildren(std::vector<NodePtr> fresh, const std::vector<std::size_t>& partEnds);
    void writeOuter(QString& out, const SerializeOptions& o) const;
    void writeInner(QString& out, const SerializeOptions& o) const;
    void report(const DomOp& op) const;

    // What few nodes need lives apart, so the many that do not stay small.
    struct Rare {
        QString value; // typed into a field
        // Children replaced by setInnerHTML while this node stood outside any document:
        // raw pointers to them may still be about, and such writes are rare.
        std::vector<NodePtr> retired;
    };
    Rare& rare();

    Kind kind_ = Kind::Element;
    bool valueDirty_ = false;
    bool checkedDirty_ = false;
    bool checked_ = false;
    int id_ = 0;
    QString name_;
    QString data_;
    std::vector<std::pair<QString, QString>> attrs_;
    std::vector<NodePtr> children_;
    Node* parent_ = nullptr;
    Document* owner_ = nullptr; // set while attached to a document
    std::unique_ptr<Rare> rare_;
};

class Document {
public:
    // Parses a whole page as a browser does (html/head/body are always present).
    // Elements carrying data-tvid take that id (the attribute is removed); the rest get fresh ids.
    static std::unique_ptr<Document> parse(const QString& html);
    ~Document();

    Node* documentElement() const { return root_.get(); }
    Node* body() const;
    // Elements whose name or id attribute equals name, in document order.
    std::vector<Node*> all(const QString& name) const;
    Node* first(const QString& name) const;
    Node* byId(int id) const;
    // The element that has focus: the last one the view reported, else the body.
    Node* activeElement() const;
    void setActiveElement(int id) { active_ = id; }

    QString serialize(const SerializeOptions& o = {}) const;

    // Frees the content that writes have replaced since the last call, unless something
    // holds it. Until then raw pointers into it stay valid; call this only where the
    // program holds none (before a new user action is handled).
    void dropReplaced() { replaced_.clear(); }

    // Receives every core write, in order.
    std::function<void(const DomOp&)> observer;

private:
    friend class Node;
    friend struct Builder;
    Document() = default;
    int nextId() { return ++lastId_; }
    void adopt(Node* n);    // give ids and owner to a subtree
    void release(Node* n);  // a subtree leaves the document
    void report(const DomOp& op) { if (observer) observer(op); }

    NodePtr root_;
    std::vector<NodePtr> replaced_;
    QHash<int, Node*> index_; // attached elements by id (open addressing: no allocation per element)
    int lastId_ = 0;
    int active_ = 0;
};

} // namespace dom
