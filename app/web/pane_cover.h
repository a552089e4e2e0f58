#pragma once
// While a pane loads a new document, the view is blank from the moment the old document
// goes until the new one has drawn (a page of another site starts a page process of its
// own): a picture of the page it showed stays over it until the new page's first frame.
#include <QObject>

class AfterNextFrame;
class QLabel;
class QWebEngineView;

class PaneCover : public QObject {
public:
    explicit PaneCover(QWebEngineView* view);
    // The view as it shows now stays on screen.
    void cover();
    // The new document has loaded: the picture goes once it has drawn.
    void loaded();
    bool covering() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void uncover();

    QWebEngineView* view_;
    QLabel* picture_ = nullptr;
    AfterNextFrame* frame_ = nullptr;
    int serial_ = 0;
};
