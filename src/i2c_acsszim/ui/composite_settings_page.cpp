#include "i2c_acsszim/ui/composite_settings_page.h"

#include "i2c/ui/caption_keeper.h"
#include "i2c/ui/display_group.h"
#include "i2c_acsszim/export/label_words.h"
#include "i2c/ui/labels.h"
#include "i2c/ui/radio_group.h"
#include "i2c/ui/signal_chart.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>

namespace i2c::acsszim {

namespace {

// A caption marked for translation, kept by the page's keeper in the language of the moment.
QLabel* label(ui::CaptionKeeper& captions, const char* source, QWidget* parent, int x, int y, bool bold = false) {
    return ui::makeLabel(captions, source, parent, x, y, bold ? ui::LabelStyle::Bold : ui::LabelStyle::Plain);
}

void rule(QWidget* parent, int y) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(8, y, 820, 2);
}

// "MSB" over the left end of a pattern chart and "LSB" over its right end.
void patternHeads(QWidget* parent, int x, int width, int y) {
    ui::makeLabel(QStringLiteral("MSB"), parent, x, y);
    QLabel* lsb = ui::makeLabel(QStringLiteral("LSB"), parent, 0, y);
    // The label is created at x = 0 and moved once its width is known, so that its right edge
    // meets the chart's: 330 + 374 = 704 for the address chart.
    lsb->move(x + width - lsb->width(), y);
}

constexpr int valueX = 90;
constexpr int addressChartX = 330;
constexpr int byteChartX = 330;

} // namespace

CompositeSettingsPage::CompositeSettingsPage(QWidget* page)
    : QObject(page), captions_(new ui::CaptionKeeper(page, staticMetaObject.className())) {
    ui::CaptionKeeper& k = *captions_;
    label(k, QT_TR_NOOP("Adatcsomag beállításai"), page, 8, 6, true);

    label(k, QT_TR_NOOP("Kommunikáció általános beállításai:"), page, 8, 40);
    type_ = ui::makeRadioGroup(
        k, QT_TR_NOOP("Adatcsomag típusa"),
        [] {
            QStringList items;
            for (PacketType type : allPacketTypes) {
                items << packetTypeName(type);
            }
            return items;
        },
        2, page);
    type_->setObjectName("lab_i2c_acssz_csom_tip");
    type_->setItemIndex(2);
    type_->move(230, 26);
    type_->resize(type_->sizeHint().width() + 20, type_->sizeHint().height());
    connect(type_, &ui::RadioGroup::clicked, this, &CompositeSettingsPage::lab_i2c_acssz_csom_tipClick);
    rule(page, 116);

    label(k, QT_TR_NOOP("Címbeállítások:"), page, 8, 124, true);
    label(k, QT_TR_NOOP("Célcím:"), page, 8, 160);
    heads7_ = ui::DisplayGroup::makeHeadings(ValueKind::Address7, page);
    heads7_->move(valueX, 140);
    heads7_->adjustSize();
    heads10_ = ui::DisplayGroup::makeHeadings(ValueKind::Address10, page);
    heads10_->move(valueX, 140);
    heads10_->adjustSize();
    heads10_->hide();
    patternHeads(page, addressChartX, 374, 140);
    address7_ = new ui::DisplayGroup({"lab_i2c_acssz_csom_cim7", ValueKind::Address7, 8, 119, 8, false}, page);
    address7_->move(valueX, 158);
    address7_->adjustSize();
    address10_ = new ui::DisplayGroup({"lab_i2c_acssz_csom_cim10", ValueKind::Address10, 0, 1023, 0, false}, page);
    address10_->move(valueX, 158);
    address10_->adjustSize();
    address10_->hide();
    addressChart_ = ui::makePatternChart("lab_i2c_acssz_csom_cimc", "lab_i2c_acssz_csom_cims", 7, page);
    addressChart_->setGeometry(addressChartX, 156, 374, 33);
    address7_->attachPattern(addressChart_, "lab_i2c_acssz_csom_cims");
    address10_->attachPattern(addressChart_, "lab_i2c_acssz_csom_cims");
    rule(page, 200);

    buildBytes(page, QT_TR_NOOP("Küldendő adatok:"), "lab_i2c_acssz_csom_d", 208,
               QT_TR_NOOP("Az I2C protokoll felépítése miatt egy keretben akármennyi adatbájt átküldhető. "
                 "Ebben az adatcsomagban fixen 2 adatbájt kerül átküldésre."),
               send_);
    rule(page, 356);
    buildBytes(page, QT_TR_NOOP("Vételi adatok:"), "lab_i2c_acssz_csom_vd", 364,
               QT_TR_NOOP("Az I2C protokoll felépítése miatt egy keretben akármennyi adatbájtot küldhet a "
                 "Slave egység. Ebben az adatcsomagban fixen 2 adatbájt kerül átküldésre."),
               receive_);
}

// Lays out one block of two byte editors downwards from top and stores them in the caller's array.
// With top = 208 the editors' rows start at 244 and 282 and the note spans 320 to 350, just above
// the divider at 356.
void CompositeSettingsPage::buildBytes(QWidget* page, const char* heading, const QString& stem,
                                       int top, const char* note,
                                       std::array<ui::DisplayGroup*, 2>& groups) {
    ui::CaptionKeeper& k = *captions_;
    label(k, heading, page, 8, top, true);
    QWidget* heads = ui::DisplayGroup::makeHeadings(ValueKind::Byte, page);
    heads->move(valueX, top + 18);
    heads->adjustSize();
    patternHeads(page, byteChartX, 290, top + 18);
    for (int i = 0; i < 2; ++i) {
        const int y = top + 36 + i * 38;
        // The number is one-based and the other names derive from it: the stem
        // lab_i2c_acssz_csom_d gives lab_i2c_acssz_csom_d1 for the editor, with c added for its
        // chart and s for its series.
        const QString name = stem + QString::number(i + 1);
        // The keeper holds the text with its %1 placeholder and the formatter fills in the number.
        // The index is captured by value because the formatter outlives the loop.
        k.keep(ui::makeLabel(QString(), page, 8, y + 4), "text", QT_TR_NOOP("%1. adat:"),
               [i](const QString& t) { return t.arg(i + 1); });
        groups[static_cast<std::size_t>(i)] =
            new ui::DisplayGroup({name, ValueKind::Byte, 0, 255, 0, false}, page);
        groups[static_cast<std::size_t>(i)]->move(valueX, y + 2);
        groups[static_cast<std::size_t>(i)]->adjustSize();
        ui::SignalChart* chart = ui::makePatternChart(name + "c", name + "s", 8, page);
        chart->setGeometry(byteChartX, y, 290, 33);
        groups[static_cast<std::size_t>(i)]->attachPattern(chart, name + "s");
    }
    auto* text = new QLabel(page);
    text->setWordWrap(true);
    k.keep(text, "text", note);
    text->setGeometry(8, top + 112, 760, 30);
}

void CompositeSettingsPage::lab_i2c_acssz_csom_tipClick() {
    // Relies on allPacketTypes listing the three 7-bit types before the 10-bit ones.
    const bool tenBit = type_->itemIndex() >= 3;
    address7_->setVisible(!tenBit);
    heads7_->setVisible(!tenBit);
    address10_->setVisible(tenBit);
    heads10_->setVisible(tenBit);
    // The axis must match the number of bits before the visible editor redraws, as the chart still
    // shows the other width's pattern at this point.
    addressChart_->setBottomMaximum(tenBit ? 10 : 7);
    (tenBit ? address10_ : address7_)->refresh();
}

// Both addresses and both byte pairs are filled in whatever the type is; it is left to the reader
// of the settings to pick those that apply.
PacketSettings CompositeSettingsPage::settings() const {
    PacketSettings s;
    const int item = type_->itemIndex();
    // An index outside 0 to 5, such as -1 for no selection, falls back to MasterTxRx7 instead of
    // reading past the array.
    s.type = item >= 0 && item < 6 ? allPacketTypes[static_cast<std::size_t>(item)]
                                   : PacketType::MasterTxRx7;
    s.address7 = address7_->value();
    s.address10 = address10_->value();
    s.address7Bin = address7_->bin()->text().toStdString();
    s.address10Bin = address10_->bin()->text().toStdString();
    for (std::size_t i = 0; i < 2; ++i) {
        s.send[i] = send_[i]->value();
        s.receive[i] = receive_[i]->value();
        s.sendBin[i] = send_[i]->bin()->text().toStdString();
        s.receiveBin[i] = receive_[i]->bin()->text().toStdString();
    }
    return s;
}

} // namespace i2c::acsszim
