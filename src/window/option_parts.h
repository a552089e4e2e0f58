#pragma once
// Parts of the window's state that the marking reads or writes besides the exercise: the
// options, the log-in, the upload details and the choice page's answer.
#include <QString>

// The options window's settings: problem count, memory time, decimal places and the
// text and answer-field sizes of the generated pages.
struct ExerciseOptions {
    QString pageFontSize = QStringLiteral("3");
    QString answerFieldHeight = QStringLiteral("21");
    QString answerFieldFontSize = QStringLiteral("12");
    long problemCount = 10;
    long memoryGameSeconds = 5;
    long decimalPlaces = 1;
    // 两列: pages of problems drawn in two columns (until clicked again; never saved).
    bool twoColumns = false;
};

// The password the user logged in with and the one kept in the password file.
struct Account {
    QString loginPassword;
    QString storedPassword;
};

// The last full-marks result, handed to the upload window.
struct UploadDetails {
    QString pageName, seconds, date;
    long problemCount = 10;
};

// What a choice page's answer is, as the page's events leave it for the marking.
struct ChoiceAnswer {
    bool right = false;      // the radio released last is the right one
    bool byRadio = false;    // the question is answered by its radios
    bool fieldEmpty = false; // its answer field was empty
};
