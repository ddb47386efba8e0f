#include "i2c_acsszim/ui/simplified_frame_tab.h"

#include "i2c/ui/caption_keeper.h"

#include "i2c/colour.h"
#include "i2c/levels.h"
#include "i2c_acsszim/export/label_words.h"
#include "i2c/export/chart_export.h"
#include "i2c/ui/chart_tool_row.h"
#include "i2c/ui/labels.h"
#include "i2c/ui/display_group.h"
#include "i2c/ui/frame_strip.h"
#include "i2c/ui/pictures.h"
#include "i2c/ui/radio_group.h"
#include "i2c/ui/signal_chart.h"
#include "i2c_acsszim/ui/frame_strip_cells.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace i2c::acsszim {

namespace {

bool isTenBit(PacketType type) {
    return type == PacketType::MasterTx10 || type == PacketType::MasterRx10 ||
           type == PacketType::MasterTxRx10;
}

bool isCombined(PacketType type) {
    return type == PacketType::MasterTxRx7 || type == PacketType::MasterTxRx10;
}

// The receive-only frames offer no acknowledge choice, because their data byte is followed by a
// fixed NACK.
bool hasAck(PacketType type) {
    return type != PacketType::MasterRx7 && type != PacketType::MasterRx10;
}

QString stripName(PacketType type) {
    switch (type) {
    case PacketType::MasterTx7:
        return "Image27";
    case PacketType::MasterRx7:
        return "Image69";
    case PacketType::MasterTxRx7:
        return "lab_i2c_acssz_mav7_image1";
    case PacketType::MasterTx10:
        return "Image28";
    case PacketType::MasterRx10:
        return "Image77";
    case PacketType::MasterTxRx10:
        return "Image29";
    }
    return {};
}

// Chart geometry on the page, and where each trace's caption faces its lane.
const QRect chartPlace(77, 114, 725, 412);
// Starts just below the chart, whose last pixel row is 114 + 412 - 1 = 525. Both strips of the
// 7-bit combined tab use this place.
const QRect stripPlace(82, 532, 716, 103);

} // namespace

QString SimplifiedFrameTab::prefixOf(PacketType type) {
    return QString::fromLatin1(simplifiedTabPrefix(type));
}

SimplifiedFrameTab::SimplifiedFrameTab(PacketType type, QWidget* page,
                                       ui::ChartActions& actions)
    : QObject(page), type_(type), prefix_(prefixOf(type)), actions_(actions),
      captions_(new ui::CaptionKeeper(page, staticMetaObject.className())) {
    // The inputs are connected before the chart and strips exist. Their handlers use those
    // pointers, so no input signal may fire until the build steps are done. Nothing is drawn here
    // either; the traces appear with the first call of drawSimplifiedFrame.
    buildInputs(page);
    buildChart(page);
    buildStrips(page);
    buildButtons(page);
}

// Creates a captioned editor column at x and wires it to redraw the frame. captionLabel is an
// optional output for callers that need to change the caption later; pass null otherwise.
ui::DisplayGroup* SimplifiedFrameTab::addValue(QWidget* page, const QString& name, ValueKind kind,
                                               const char* caption, int x,
                                               QLabel** captionLabel) {
    const bool address = kind != ValueKind::Byte;
    auto* label = ui::makeLabel(*captions_, caption, page, 0, 0, ui::LabelStyle::Bold);
    label->setObjectName(name + "l");
    label->move(x, 6);
    label->adjustSize();
    if (captionLabel != nullptr) {
        *captionLabel = label;
    }
    QWidget* heads = ui::DisplayGroup::makeHeadings(kind, page);
    heads->move(x, 26);
    heads->adjustSize();
    // A 7-bit address is limited to 8 to 119, outside the ranges I2C reserves. A 10-bit address
    // runs from 0 to 1023 and a byte from 0 to 255.
    const int minimum = kind == ValueKind::Address7 ? 8 : 0;
    const int maximum = kind == ValueKind::Address7 ? 119 : (kind == ValueKind::Address10 ? 1023 : 255);
    auto* group = new ui::DisplayGroup({name, kind, minimum, maximum, address && kind == ValueKind::Address7 ? 8 : 0, false}, page);
    group->move(x, 44);
    group->adjustSize();
    connect(group, &ui::DisplayGroup::changed, this, &SimplifiedFrameTab::drawSimplifiedFrame);
    return group;
}

// The item is selected before the caller connects to the group, so building it triggers no redraw.
// The caption is not registered with the keeper and stays the same in each language.
ui::RadioGroup* SimplifiedFrameTab::addRadio(QWidget* page, const QString& name,
                                             const QString& caption, const QStringList& items,
                                             int item, const QPoint& place) {
    auto* group = new ui::RadioGroup(caption, items, 2, page);
    group->setObjectName(name);
    group->setItemIndex(item);
    group->move(place);
    group->resize(group->sizeHint());
    return group;
}

void SimplifiedFrameTab::buildInputs(QWidget* page) {
    const ValueKind addressKind = isTenBit(type_) ? ValueKind::Address10 : ValueKind::Address7;
    // Value columns: the address, then one or two bytes, then the choices.
    const int step = isTenBit(type_) ? 214 : 184;
    // On a 7-bit combined tab the columns land at 8, 8 + 184 = 192 and 192 + 218 = 410, with the
    // choices at 628. With a 10-bit address the step of 214 moves them to 222, 440 and 658.
    const int byteStep = 218;
    address_ = addValue(page, prefix_ + "cim", addressKind, QT_TR_NOOP("Célcím:"), 8);
    const bool receiveOnly = !hasAck(type_);
    if (isCombined(type_)) {
        firstData_ = addValue(page, prefix_ + "kadat", ValueKind::Byte, QT_TR_NOOP("Küldendő adat:"),
                              8 + step, &firstCaption_);
        secondData_ = addValue(page, prefix_ + "vadat", ValueKind::Byte, QT_TR_NOOP("Vételi adat:"),
                               8 + step + byteStep, &secondCaption_);
    } else {
        firstData_ = addValue(page, prefix_ + "adat", ValueKind::Byte,
                              receiveOnly ? QT_TR_NOOP("Vételi adat:") : QT_TR_NOOP("Küldendő adat:"), 8 + step);
    }
    const QStringList ackItems = {"ACK", "NACK"};
    // Only this type lets the user swap the order of the transfers. The 10-bit combined frame
    // takes the branch with a single acknowledge group.
    if (type_ == PacketType::MasterTxRx7) {
        const QStringList rwItems = {"R", "W"};
        const int x = 8 + step + 2 * byteStep;
        rw1_ = addRadio(page, prefix_ + "rw1", "R/W", rwItems, 1, {x, 0});
        rw2_ = addRadio(page, prefix_ + "rw2", "R/W", rwItems, 0, {x, 48});
        ack_ = addRadio(page, prefix_ + "ack1", "ACK", ackItems, 1, {x + rw1_->width() + 6, 0});
        ack2_ = addRadio(page, prefix_ + "ack2", "ACK", ackItems, 1, {x + rw1_->width() + 6, 48});
        // The tab starts with write first, where the choice belongs to the first transfer, so the
        // second group stays hidden until the direction is reversed.
        ack2_->hide();
        // The two transfers always go in opposite directions. Choosing R (item 0) in the first
        // group sets the second to W (item 1) and switches to read first.
        connect(rw1_, &ui::RadioGroup::clicked, this, [this](int item) {
            rw2_->setItemIndex(item == 0 ? 1 : 0);
            applyDirection(item == 0);
        });
        // The mirror case: here W (item 1) in the second group is what means read first.
        connect(rw2_, &ui::RadioGroup::clicked, this, [this](int item) {
            rw1_->setItemIndex(item == 0 ? 1 : 0);
            applyDirection(item == 1);
        });
        connect(ack2_, &ui::RadioGroup::clicked, this, &SimplifiedFrameTab::drawSimplifiedFrame);
        // The data captions follow the direction, in the language of the moment.
        captions_->onChange([this] {
            // The captions were registered with their write-first wording, so after a language
            // change the current direction has to be applied again. This also redraws the frame
            // and emits redrawn.
            applyDirection(rw1_->itemIndex() == 0);
        });
    } else if (hasAck(type_)) {
        const int x = isCombined(type_) ? 8 + step + 2 * byteStep : 8 + step + byteStep;
        ack_ = addRadio(page, prefix_ + "ack", "ACK", ackItems, 1, {x, 0});
    }
    // Stays null on the receive-only tabs.
    if (ack_ != nullptr) {
        connect(ack_, &ui::RadioGroup::clicked, this, &SimplifiedFrameTab::drawSimplifiedFrame);
    }
}

void SimplifiedFrameTab::buildChart(QWidget* page) {
    auto* heading = ui::makeLabel(*captions_, QT_TR_NOOP("Grafikon"), page, 0, 0, ui::LabelStyle::Bold);
    heading->move(chartPlace.left(), chartPlace.top() - 18);
    chart_ = new ui::SignalChart(ChartModel::Style::Signal, page);
    chart_->setObjectName(prefix_ + "chart");
    chart_->setGeometry(chartPlace);
    chart_->setBackground(windowBackground);
    chart_->setLeftRange(0, 4);
    chart_->setBottomRange(0, simplifiedFrameEnd(type_));
    chart_->setTimeLabelsVisible(false);
    chart_->setPanningAllowed(false);
    chart_->addSeries(prefix_ + "smaster", true, 0x000000);
    chart_->addSeries(prefix_ + "sslave", true, 0x000000);
    chart_->addSeries(prefix_ + "sadatvonal", true, 0x000000);
    chart_->addSeries(prefix_ + "sorajel", false, clockSeriesColour);

    // Each caption sits left of the chart, level with the middle of its trace's lane.
    ui::addLaneCaptions(*captions_,
                        {QT_TR_NOOP("Master adatvonal meghajtása"), QT_TR_NOOP("Slave adatvonal meghajtása"),
                         QT_TR_NOOP("Adatvonal állapota (SDA)"), QT_TR_NOOP("Órajel (SCL)")},
                        page, 2, chartPlace.left() - 6, *chart_);
}

void SimplifiedFrameTab::buildStrips(QWidget* page) {
    strip_ = new ui::FrameStrip(stripCells(type_, false), page);
    strip_->setObjectName(stripName(type_));
    strip_->setGeometry(stripPlace);
    if (type_ == PacketType::MasterTxRx7) {
        // The read-first strip lies exactly over the other one, and applyDirection shows one of
        // the two at a time.
        strip2_ = new ui::FrameStrip(stripCells(type_, true), page);
        strip2_->setObjectName("lab_i2c_acssz_mav7_image2");
        strip2_->setGeometry(stripPlace);
        strip2_->hide();
    }
}

void SimplifiedFrameTab::buildButtons(QWidget* page) {
    // Leaves room for three widths of 178 plus 12 pixels of spacing, flush with the strip's right
    // edge: 82 + 716 - 534 - 12 = 252.
    const ui::ChartToolRow row{prefix_, stripPlace.left() + stripPlace.width() - 3 * 178 - 12, 0,
                               stripPlace.bottom() + 8, false};
    ui::addChartTools(page, chart_, row, actions_, [this] {
        return ui::labelled(ui::packetChartExport(prefix_, ChartFamily::Simplified), simplifiedLabel(type_, readInputs()));
    });
}

// Groups that this type lacks are null and yield fixed values: NACK for acknowledges, W for the
// first direction and R for the second. Without a second editor secondDataBin stays empty.
SimplifiedInputs SimplifiedFrameTab::readInputs() const {
    SimplifiedInputs in;
    in.addressBin = address_->bin()->text().toStdString();
    in.firstDataBin = firstData_->bin()->text().toStdString();
    if (secondData_ != nullptr) {
        in.secondDataBin = secondData_->bin()->text().toStdString();
    }
    in.ackItem = ack_ != nullptr ? ack_->itemIndex() : 1;
    in.ack2Item = ack2_ != nullptr ? ack2_->itemIndex() : 1;
    in.rw1Item = rw1_ != nullptr ? rw1_->itemIndex() : 1;
    in.rw2Item = rw2_ != nullptr ? rw2_->itemIndex() : 0;
    return in;
}

// The signal goes out after the four traces are replaced, so a listener finds the chart complete.
void SimplifiedFrameTab::drawSimplifiedFrame() {
    FrameTraces traces = buildSimplifiedFrame(type_, readInputs());
    chart_->setPoints(prefix_ + "smaster", std::move(traces.master));
    chart_->setPoints(prefix_ + "sslave", std::move(traces.slave));
    chart_->setPoints(prefix_ + "sadatvonal", std::move(traces.sda));
    chart_->setPoints(prefix_ + "sorajel", std::move(traces.clock));
    emit redrawn();
}

// Must be called for MasterTxRx7 only, as it dereferences the second acknowledge group and the
// second strip, which other types leave null.
void SimplifiedFrameTab::applyDirection(bool readFirst) {
    // The editors keep their order and values: the first one holds the first transfer's byte in
    // either direction, and only its caption changes. tr() uses this class's context, the same one
    // the keeper was given.
    firstCaption_->setText(readFirst ? tr("Vételi adat:") : tr("Küldendő adat:"));
    secondCaption_->setText(readFirst ? tr("Küldendő adat:") : tr("Vételi adat:"));
    firstCaption_->adjustSize();
    secondCaption_->adjustSize();
    // The choice shown is the one for the written byte, since the read byte always ends in NACK.
    // It belongs to the first transfer when writing first and to the second when reading first.
    ack_->setVisible(!readFirst);
    ack2_->setVisible(readFirst);
    strip_->setVisible(!readFirst);
    strip2_->setVisible(readFirst);
    drawSimplifiedFrame();
}

} // namespace i2c::acsszim
