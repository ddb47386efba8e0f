// One tab of the simplified view: the frame's inputs (address, one or two bytes, acknowledge
// and R/W choices), its chart with the trace captions, the frame-format strip and the view
// buttons. Every change of an input redraws this tab's chart, and only it.
#pragma once

#include "i2c_acsszim/packet_type.h"
#include "i2c/value_format.h"
#include "i2c_acsszim/simplified_frames.h"

#include <QObject>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace i2c::ui {
class CaptionKeeper;
class ChartActions;
class DisplayGroup;
class FrameStrip;
class RadioGroup;
class SignalChart;
} // namespace i2c::ui

namespace i2c::acsszim {

class SimplifiedFrameTab : public QObject {
    Q_OBJECT

public:
    // Builds the controls onto the page; the name prefix follows from the frame type.
    SimplifiedFrameTab(PacketType type, QWidget* page, ui::ChartActions& actions);

    PacketType type() const { return type_; }
    static QString prefixOf(PacketType type);
    ui::SignalChart* chart() const { return chart_; }

    // Reads the BIN texts and the choices, clears the four series and draws the frame again.
    void drawSimplifiedFrame();

signals:
    void redrawn();

private:
    void buildInputs(QWidget* page);
    void buildChart(QWidget* page);
    void buildStrips(QWidget* page);
    void buildButtons(QWidget* page);
    ui::DisplayGroup* addValue(QWidget* page, const QString& name, ValueKind kind,
                               const char* caption, int x, QLabel** captionLabel = nullptr);
    ui::RadioGroup* addRadio(QWidget* page, const QString& name, const QString& caption,
                             const QStringList& items, int item, const QPoint& place);
    SimplifiedInputs readInputs() const;
    // The R/W coupling of the 7-bit transmitter/receiver tab.
    void applyDirection(bool readFirst);

    PacketType type_;
    QString prefix_;
    ui::ChartActions& actions_;
    ui::CaptionKeeper* captions_;
    ui::DisplayGroup* address_ = nullptr;
    ui::DisplayGroup* firstData_ = nullptr;
    ui::DisplayGroup* secondData_ = nullptr;
    QLabel* firstCaption_ = nullptr;
    QLabel* secondCaption_ = nullptr;
    ui::RadioGroup* ack_ = nullptr;
    ui::RadioGroup* ack2_ = nullptr;
    ui::RadioGroup* rw1_ = nullptr;
    ui::RadioGroup* rw2_ = nullptr;
    ui::FrameStrip* strip_ = nullptr;
    ui::FrameStrip* strip2_ = nullptr;
    ui::SignalChart* chart_ = nullptr;
};

} // namespace i2c::acsszim
