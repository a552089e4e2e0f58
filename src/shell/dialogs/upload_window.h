#pragma once
// The upload window ("Form5" to the driver): sends a full-marks result with the child's details to the score page, saves the
// details for next time and opens the ranking page.
#include "platform/controls.h"
#include "platform/modal_window.h"
#include "shell/dialogs/http_get.h"

#include <functional>

class MainWindowState;

class UploadWindow : public ModalWindow {
public:
    explicit UploadWindow(MainWindowState& f);
    QString name() const override { return QStringLiteral("Form5"); }
    void load() override;
    bool setText(const QString& control, const QString& text) override;
    bool select(const QString& control, int index) override;
    bool check(const QString& control) override;
    bool click(const QString& control) override;
    QString text(const QString& control) const override;

    void onSubmit();
    void onSubmitAnswered();
    void onRankingDelayTick();

    static const QStringList& ProvinceList();
    static const QStringList& GradeList();
    // Today's date as the upload writes it (the system's short date format).
    static QString DateText();

    QString resultLine;
    QString nameField;
    QString provinceField, gradeField; // the combo boxes' texts
    bool boyChosen = true, girlChosen = false;
    bool submitEnabled = true;
    Timer rankingDelay{1000, false};

    // The query as it stands: its start after the load, the whole after a submit.
    QString query() const { return query_; }

    // Sends one address and waits for the answer; tests replace the time-out.
    int timeoutMs = 15000;
    std::function<HttpAnswer(const QString& url)> send;

private:
    void changed() { if (onChanged) onChanged(); }
    MainWindowState& f_;
    QString queryStart_;
    QString query_;
};
