#include "foprogram/init_drawings.h"

#include "foprogram/tform1.h"
#include "i2c/element_kind.h"
#include "i2c/levels.h"
#include "i2c/ui/swatches.h"
#include "i2c/export/bit_row_words.h"
#include "i2c/ui/bit_table.h"
#include "i2c/ui/colour_swatch.h"
#include "i2c/ui/signal_chart.h"
#include "i2c_acsszim/ui/simplified_frame_tab.h"

#include <array>

namespace foprogram {

namespace {

// The length is passed on, as a string_view need not end in a null character.
QString qName(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Placeholder patterns: the 7-bit address 8 on the address charts, 0 on the data charts.
void drawPatternPlaceholders(TForm1& form) {
    const i2c::LevelPair level = *i2c::levelsOf(i2c::ChartFamily::MiniPattern).pattern;
    const std::array<const char*, 3> addressCharts = {"lab_i2c_avsz_m_cim", "lab_i2c_avsz_s_cim",
                                                      "lab_i2c_acssz_csom_cim"};
    // Highest bit first: 00001000 is 8.
    const std::array<bool, 8> address8 = {false, false, false, false, true, false, false, false};
    for (const char* stem : addressCharts) {
        // A stem names both the chart and its series: "lab_i2c_avsz_m_cim" gives the chart
        // "lab_i2c_avsz_m_cimc" and the series "lab_i2c_avsz_m_cims".
        if (auto* chart = form.findChild<i2c::ui::SignalChart*>(QString(stem) + "c")) {
            for (bool bit : address8) {
                chart->appendPoint(QString(stem) + "s", level.of(bit), i2c::useSeriesColour);
            }
        }
    }
    const std::array<const char*, 12> dataCharts = {
        "lab_i2c_avsz_m_d1",   "lab_i2c_avsz_m_d2",    "lab_i2c_avsz_m_d3",
        "lab_i2c_avsz_m_d4",   "lab_i2c_avsz_s_d1",    "lab_i2c_avsz_s_d2",
        "lab_i2c_avsz_s_d3",   "lab_i2c_avsz_s_d4",    "lab_i2c_acssz_csom_d1",
        "lab_i2c_acssz_csom_d2", "lab_i2c_acssz_csom_vd1", "lab_i2c_acssz_csom_vd2"};
    for (const char* stem : dataCharts) {
        if (auto* chart = form.findChild<i2c::ui::SignalChart*>(QString(stem) + "c")) {
            // Nine points, all low, where an address chart gets eight.
            for (int i = 0; i < 9; ++i) {
                chart->appendPoint(QString(stem) + "s", level.low, i2c::useSeriesColour);
            }
        }
    }
}

void drawSimplifiedFrames(TForm1& form) {
    using i2c::PacketType;
    for (PacketType type : {PacketType::MasterTx7, PacketType::MasterTx10, PacketType::MasterRx7,
                            PacketType::MasterRx10, PacketType::MasterTxRx7,
                            PacketType::MasterTxRx10}) {
        form.simplifiedTab(type).drawSimplifiedFrame();
    }
}

void colourSwatches(TForm1& form) {
    for (const i2c::ui::SwatchSpec& spec : i2c::ui::allSwatches) {
        if (auto* swatch = form.findChild<i2c::ui::ColourSwatch*>(qName(spec.name))) {
            swatch->setColour(i2c::colourOf(spec.kind));
            swatch->setCaptionColour(i2c::readableOn(i2c::colourOf(spec.kind)));
        }
    }
}

void writeTableHeadings(TForm1& form) {
    using i2c::ui::Column;
    if (auto* table = form.findChild<i2c::ui::BitTable*>("lab_i2c_avsz_tabla")) {
        // Handed over as a function, so the words are made when the table calls it and not fixed
        // here.
        table->setHeadings([] { return i2c::ui::columnHeadings({Column::Number, Column::Sender, Column::Type, Column::Value}); });
    }
    if (auto* table = form.findChild<i2c::ui::BitTable*>("lab_i2c_acssz_tabla")) {
        // No sender column here, unlike the table above.
        table->setHeadings([] { return i2c::ui::columnHeadings({Column::Number, Column::Type, Column::Value}); });
    }
}

} // namespace

void initDrawings(TForm1& form) {
    drawPatternPlaceholders(form);
    drawSimplifiedFrames(form);
    colourSwatches(form);
    writeTableHeadings(form);
}

} // namespace foprogram
