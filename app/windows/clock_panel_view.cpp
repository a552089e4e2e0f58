#include "app/windows/window_views.h"

#include "shell/main_window_state.h"
#include "shell/clock_panel.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QToolButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QtMath>

namespace {
constexpr double kTwipsPerPixel = 15.0;
constexpr int kDesignFacePixels = 344;

// The clock face (Picture1) with the three hands (secondHand to hourHand) drawn over it.
class ClockFace : public QWidget {
public:
    ClockFace(MainWindowState& state, QWidget* parent) : QWidget(parent), state_(state)
    {
        setObjectName(QStringLiteral("Picture1"));
        syncSize();
    }

    // The picture keeps the size the layout measured it by (the design size before that).
    void syncSize()
    {
        const int w = state_.clock.centerX > 0 ? qRound(2 * state_.clock.centerX / kTwipsPerPixel) : kDesignFacePixels;
        const int h = state_.clock.centerY > 0 ? qRound(2 * state_.clock.centerY / kTwipsPerPixel) : kDesignFacePixels;
        if (size() != QSize(w, h)) setFixedSize(w, h);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(rect(), Qt::white);
        drawFace(p);
        if (const ClockPanel* panel = ClockPanelOf(state_)) {
            drawHand(p, panel->hourHand, QColor(0, 255, 0), 6);
            drawHand(p, panel->minuteHand, QColor(0, 0, 192), 4);
            drawHand(p, panel->secondHand, QColor(255, 0, 0), 2);
        }
    }

private:
    // The face follows the centre the layout computed; before that, the design size.
    QPointF centre() const
    {
        if (state_.clock.centerX > 0) return {state_.clock.centerX / kTwipsPerPixel, state_.clock.centerY / kTwipsPerPixel};
        return {width() / 2.0, height() / 2.0};
    }

    void drawFace(QPainter& p) const
    {
        const QPointF c = centre();
        const double r = std::min(c.x(), c.y()) - 4;
        p.setPen(QPen(QColor(220, 0, 0), 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, r, r);
        for (int minute = 0; minute < 60; ++minute) {
            const double a = qDegreesToRadians(minute * 6.0 - 90);
            const QPointF dir(std::cos(a), std::sin(a));
            if (minute % 5 == 0) {
                const bool quarter = minute % 15 == 0;
                p.setPen(QPen(quarter ? QColor(220, 0, 0) : Qt::black, 4, Qt::SolidLine, Qt::FlatCap));
                p.drawLine(c + dir * (r - 4), c + dir * (r - 18));
            } else {
                p.setPen(Qt::NoPen);
                p.setBrush(Qt::black);
                p.drawEllipse(c + dir * (r - 8), 1.5, 1.5);
                p.setBrush(Qt::NoBrush);
            }
        }
        QFont font = p.font();
        font.setPixelSize(static_cast<int>(r / 6));
        font.setBold(true);
        p.setFont(font);
        p.setPen(Qt::black);
        for (int hour = 1; hour <= 12; ++hour) {
            const double a = qDegreesToRadians(hour * 30.0 - 90);
            const QPointF at = c + QPointF(std::cos(a), std::sin(a)) * (r - 36);
            p.drawText(QRectF(at.x() - 20, at.y() - 14, 40, 28), Qt::AlignCenter, QString::number(hour));
        }
    }

    void drawHand(QPainter& p, const ClockLine& line, const QColor& colour, int width) const
    {
        // Before the clock's first tick a hand has no free end yet: draw nothing rather than a stray line.
        if (line.X2 == 0 && line.Y2 == 0) return;
        p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(centre(), QPointF(line.X2 / kTwipsPerPixel, line.Y2 / kTwipsPerPixel));
    }

    MainWindowState& state_;
};

// A spinner: only its up and down clicks are used.
QWidget* spinner(const QString& name, QWidget* parent, const std::function<void()>& up, const std::function<void()>& down)
{
    auto* box = new QWidget(parent);
    box->setObjectName(name);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (bool isUp : {true, false}) {
        auto* b = new QToolButton(box);
        b->setArrowType(isUp ? Qt::UpArrow : Qt::DownArrow);
        b->setFixedSize(18, 12);
        b->setAutoRepeat(true);
        QObject::connect(b, &QToolButton::clicked, box, isUp ? up : down);
        column->addWidget(b);
    }
    return box;
}

class ClockPanelView : public QWidget {
public:
    ClockPanelView(MainWindowState& state, QWidget* parent) : QWidget(parent), state_(state)
    {
        setAutoFillBackground(true);
        // The face and, beside it, the time controls: at the design size all of it shows
        // without scrolling (the pane is wider than it is high).
        auto* layout = new QHBoxLayout(this);
        face_ = new ClockFace(state_, this);
        layout->addWidget(face_, 0, Qt::AlignTop);
        auto* frame = new QGroupBox(QStringLiteral("设置时间"), this);
        frame->setObjectName(QStringLiteral("Frame3"));
        auto* column = new QVBoxLayout(frame);
        freezeBox_ = new QCheckBox(QStringLiteral("设置时间"), frame);
        freezeBox_->setObjectName(QStringLiteral("Check1"));
        column->addWidget(freezeBox_);
        connect(freezeBox_, &QCheckBox::clicked, this, [this](bool on) { onFreezeClicked(state_, on); });
        const auto row = [&] {
            auto* r = new QHBoxLayout;
            column->addLayout(r);
            return r;
        };
        QHBoxLayout* hours = row();
        hoursEdit_ = field(QStringLiteral("Text8"), frame, hours, [](ClockPanel& c) -> QString& { return c.hoursText; });
        hours->addWidget(spinner(QStringLiteral("UpDown1"), frame, [this] { onHoursUp(state_); }, [this] { onHoursDown(state_); }));
        hours->addWidget(new QLabel(QStringLiteral("点"), frame));
        hours->addStretch();
        QHBoxLayout* minutes = row();
        minutesEdit_ = field(QStringLiteral("Text7"), frame, minutes, [](ClockPanel& c) -> QString& { return c.minutesText; });
        minutes->addWidget(spinner(QStringLiteral("UpDown2"), frame, [this] { onMinutesUp(state_); }, [this] { onMinutesDown(state_); }));
        minutes->addWidget(new QLabel(QStringLiteral("分"), frame));
        minutes->addStretch();
        QHBoxLayout* seconds = row();
        secondsEdit_ = field(QStringLiteral("Text6"), frame, seconds, [](ClockPanel& c) -> QString& { return c.secondsText; });
        seconds->addWidget(spinner(QStringLiteral("UpDown3"), frame, [this] { onSecondsUp(state_); }, [this] { onSecondsDown(state_); }));
        seconds->addWidget(new QLabel(QStringLiteral("秒"), frame));
        seconds->addStretch();
        column->addStretch();
        layout->addWidget(frame, 0, Qt::AlignTop);
        layout->addStretch();
        if (ClockPanel* panel = ClockPanelOf(state_)) panel->onChanged = [this] { refresh(); };
        refresh();
    }
    ~ClockPanelView() override
    {
        if (ClockPanel* panel = ClockPanelOf(state_)) panel->onChanged = nullptr;
    }

private:
    QLineEdit* field(const QString& name, QWidget* parent, QHBoxLayout* row, QString& (*text)(ClockPanel&))
    {
        auto* edit = new QLineEdit(parent);
        edit->setObjectName(name);
        edit->setFixedWidth(36);
        row->addWidget(edit);
        // The hands follow what is typed.
        connect(edit, &QLineEdit::textEdited, this, [this, text](const QString& t) {
            if (ClockPanel* panel = ClockPanelOf(state_)) {
                text(*panel) = t;
                onClockTextsChanged(state_);
            }
        });
        return edit;
    }

    void refresh()
    {
        const ClockPanel* panel = ClockPanelOf(state_);
        if (!panel) return;
        const QSignalBlocker b1(freezeBox_), b2(secondsEdit_), b3(minutesEdit_), b4(hoursEdit_);
        freezeBox_->setChecked(panel->frozen);
        for (auto [edit, text] : {std::pair{secondsEdit_, &panel->secondsText}, std::pair{minutesEdit_, &panel->minutesText}, std::pair{hoursEdit_, &panel->hoursText}})
            if (edit->text() != *text) edit->setText(*text);
        face_->syncSize();
        face_->update();
    }

    MainWindowState& state_;
    ClockFace* face_;
    QCheckBox* freezeBox_;
    QLineEdit* secondsEdit_;
    QLineEdit* minutesEdit_;
    QLineEdit* hoursEdit_;
};
} // namespace

QWidget* CreateClockPanelView(MainWindowState& state, QWidget* parent)
{
    // The face keeps its size: in a small pane the panel scrolls instead of overlapping itself.
    auto* scroll = new QScrollArea(parent);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(new ClockPanelView(state, scroll));
    return scroll;
}
