#include "window/exercise_on_screen.h"

ExerciseOnScreen ExerciseOnScreen::Drawn(const exercise::Kind* kind, long code, const QString& parentText, const QString& nodeText)
{
    ExerciseOnScreen e;
    e.kind_ = kind;
    e.code_ = code;
    e.parentText_ = parentText;
    e.nodeText_ = nodeText;
    e.open_ = true;
    return e;
}

ExerciseOnScreen ExerciseOnScreen::Reopened(const QString& recordName)
{
    ExerciseOnScreen e;
    e.record_ = recordName;
    e.reopened_ = true;
    return e;
}

void ExerciseOnScreen::readQuestions(const QString& text, const QStringList& expected)
{
    questionsRead_ = true;
    questionText_ = text;
    expectedAnswers_ = expected;
}

QString ExerciseOnScreen::questionsKey() const
{
    // A unit separator cannot be typed into a page's text or tags.
    return questionText_ + QChar(0x1F) + expectedAnswers_.join(QChar(0x1F));
}

void ExerciseOnScreen::close(const QString& recordName)
{
    open_ = false;
    record_ = recordName;
}
