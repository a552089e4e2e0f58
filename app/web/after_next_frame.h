#pragma once
// Runs a callback once the document in a web page has drawn its next frame (for a page
// just loaded, its first), or after a time limit at the latest: for work that should not
// hold up the first frame a child sees of a page.
#include <QObject>
#include <functional>

class QWebEnginePage;

class AfterNextFrame : public QObject {
public:
    explicit AfterNextFrame(QWebEnginePage* page);
    // A newer wait replaces one still waiting.
    void wait(int limitMs, std::function<void()> then);

private:
    void ask(int serial);
    void finish(int serial);

    QWebEnginePage* page_;
    std::function<void()> then_;
    int serial_ = 0;
};
