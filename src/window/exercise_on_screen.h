#pragma once
// The exercise on screen: what a draw put in the main pane (or a record reopened from the
// list) and what it keeps until the next draw. 提交答案 marks this object; a click that
// leaves the page on screen leaves it as it is.
#include <QString>
#include <QStringList>

namespace exercise {
struct Kind;
}

class ExerciseOnScreen {
public:
    // Nothing drawn yet: closed, no kind.
    ExerciseOnScreen() = default;
    // The page a node click drew, open from now on; `kind` is null when no kind drew it.
    static ExerciseOnScreen Drawn(const exercise::Kind* kind, long code, const QString& parentText, const QString& nodeText);
    // A record opened from the list: closed, no kind.
    static ExerciseOnScreen Reopened(const QString& recordName);

    // The kind that drew the page and the topic code it drew: the page is marked by its rule.
    const exercise::Kind* kind() const { return kind_; }
    long code() const { return code_; }
    // The texts of the node the page was drawn from and of its parent (records and medals are named after them).
    const QString& parentText() const { return parentText_; }
    const QString& nodeText() const { return nodeText_; }
    // The page is a record reopened from the record list (the back button returns to the list).
    bool reopenedRecord() const { return reopened_; }
    // A tab click takes the page away; its marking rule goes with it.
    void forgetKind() { kind_ = nullptr; }

    // 提交答案 marks the page only while it is open: from its draw until its record is written.
    bool open() const { return open_; }
    // The stopwatch's count since the draw.
    long seconds() const { return seconds_; }
    void tick() { ++seconds_; }

    // The page has shown its right answers; copied from the screen they earn no medal.
    bool answersShown() const { return answersShown_; }
    void showAnswers() { answersShown_ = true; }
    // The page has earned its medal and upload offer (a page earns one at most).
    bool medalEarned() const { return medalEarned_; }
    void earnMedal() { medalEarned_ = true; }

    // The questions' text and the answers the page expects, read when it is first handed in
    // (before any mark is written); empty until then.
    bool questionsRead() const { return questionsRead_; }
    const QString& questionText() const { return questionText_; }
    const QStringList& expectedAnswers() const { return expectedAnswers_; }
    void readQuestions(const QString& text, const QStringList& expected);
    // What identifies the exact questions, for pages drawn the same way again.
    QString questionsKey() const;

    // The record written for the page ("" when none was, or it could not be saved); writing it closes the page.
    const QString& record() const { return record_; }
    void close(const QString& recordName);

private:
    const exercise::Kind* kind_ = nullptr;
    long code_ = 0;
    QString parentText_, nodeText_;
    bool open_ = false;
    long seconds_ = 0;
    bool answersShown_ = false;
    bool medalEarned_ = false;
    bool questionsRead_ = false;
    QString questionText_;
    QStringList expectedAnswers_;
    QString record_;
    bool reopened_ = false;
};
