#pragma once
// The upload window: sends a full-marks result with the child's details to the score page, saves the
// details for next time and opens the ranking page.
#include "platform/controls.h"
#include "platform/modal_window.h"
#include "shell/dialogs/http_get.h"

#include <functional>

class WindowState;

class UploadWindow : public ModalWindow {
public:
    explicit UploadWindow(WindowState& f);
    WindowKind kind() const override { return WindowKind::Upload; }
    void load() override;

    enum class Sex { Boy, Girl };
    void setName(const QString& text);
    // The province and grade boxes take typed text or an entry of their list (false outside it).
    void setProvince(const QString& text);
    bool chooseProvince(int index);
    void setGrade(const QString& text);
    bool chooseGrade(int index);
    void setSex(Sex sex);
    // Checks the details, sends them and, once through, starts the ranking delay.
    void send();

    static const QStringList& ProvinceList();
    static const QStringList& GradeList();
    // Today's date as the upload writes it (the system's short date format).
    static QString DateText();

    QString resultLine;
    QString nameField;
    QString provinceField, gradeField; // the combo boxes' texts
    bool boyChosen = true, girlChosen = false;
    bool submitEnabled = true;
    // Counts down to opening the ranking page after a result got through.
    Timer rankingDelay{1000, false};

    // The query as it stands: its start after the load, the whole after a submit.
    QString query() const { return query_; }

    // Sends one address and waits for the answer; tests replace the time-out.
    int timeoutMs = 15000;
    std::function<HttpAnswer(const QString& url)> request;

private:
    void onSent();
    void onRankingDelayTick();
    WindowState& f_;
    QString queryStart_;
    QString query_;
};
