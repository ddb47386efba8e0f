#include "i2c_idozites/ui/timing_page.h"
#include "i2c/picture/interface_font.h"

#include "i2c/bus/timing_texts.h"
#include "i2c/colour.h"
#include "i2c_idozites/export/label_words.h"
#include "i2c/ui/bit_table.h"
#include "i2c/ui/caption_keeper.h"
#include "i2c/export/chart_export.h"
#include "i2c/ui/chart_tool_row.h"
#include "i2c/ui/labels.h"
#include "i2c/picture/qt_colour.h"
#include "i2c/ui/radio_group.h"
#include "i2c/ui/reveal_page.h"
#include "i2c/ui/signal_chart.h"
#include "i2c/ui/spin_field.h"
#include "i2c/ui/timing_verdict_view.h"
#include "i2c_idozites/export/timing_chart_export.h"
#include "i2c_idozites/export/timing_scene_words.h"
#include "i2c_idozites/timing_vcd.h"
#include "i2c/export/installed_language.h"
#include "i2c/export/pull_up_words.h"
#include "i2c/export/timing_words.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QCheckBox>

#include <algorithm>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>

#include <cmath>
#include <cstdio>

namespace i2c::idozites {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// The lane captions, the tool row, the notes and the verdict below are placed from this rectangle,
// so moving or resizing it moves them too.
const QRect chartPlace(70, 22, 739, 330);
// Three levels (VDD, VIH, VIL) on two lanes, as addReferences makes them. A seventh line in the
// scene would have no series here and would not be drawn.
constexpr int referenceCount = 6;

// buildChart creates the series under this name and showChart finds it again by the same name.
QString referenceSeries(int i) { return QStringLiteral("lab_i2c_ido_ref%1").arg(i); }

QString ohms(const std::optional<double>& v) {
    if (!v) {
        // tr is called through TimingPage, because a free function has no translation context of
        // its own.
        return TimingPage::tr("nincs korlát");
    }
    return ui::numberLocale().toString(*v, 'f', 1) + QString::fromUtf8(" Ω");
}

QString nanoseconds(const std::optional<double>& v) {
    return v ? ui::timeText(*v) : QString::fromUtf8("—");
}

QString volts(double v) { return ui::numberLocale().toString(v, 'f', 2); }

// One row of the settings form, with the field's range and its value at the start. The order of
// the table below is tied to the list of member pointers in buildSettings: swapping two rows in
// one place alone would put a value into the wrong setting.
struct FieldSpec {
    const char* name;
    const char* caption;
    int minimum, maximum, value;
    const char* unit;
};

// The settings in the window's units: VDD in mV, Rp in Ω, Cb in pF, IOL in mA.
constexpr std::array<FieldSpec, 5> fieldSpecs = {{
    {"lab_i2c_ido_seb", QT_TRANSLATE_NOOP("i2c::idozites::TimingPage", "Adatátviteli sebesség:"), 10000, 400000, 400000, "bps"},
    {"lab_i2c_ido_vdd", QT_TRANSLATE_NOOP("i2c::idozites::TimingPage", "Tápfeszültség (VDD):"), 0, 5500, 3300, "mV"},
    {"lab_i2c_ido_rp", QT_TRANSLATE_NOOP("i2c::idozites::TimingPage", "Felhúzó ellenállás (Rp):"), 0, 100000, 1500, "Ω"},
    {"lab_i2c_ido_cb", QT_TRANSLATE_NOOP("i2c::idozites::TimingPage", "Buszkapacitás (Cb):"), 0, 2000, 200, "pF"},
    {"lab_i2c_ido_iol", QT_TRANSLATE_NOOP("i2c::idozites::TimingPage", "Nyelőáram (IOL):"), 0, 50, 3, "mA"},
}};

// A field for a computed value: the user can select and copy its text but not change it, and the
// background shows that. The parent owns it.
QLineEdit* resultText(const QString& name, QWidget* parent) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setReadOnly(true);
    QPalette p = field->palette();
    p.setColor(QPalette::Base, ui::toQColor(readOnlyFieldBackground));
    field->setPalette(p);
    return field;
}

} // namespace

TimingPage::TimingPage(QWidget* settingsTab, QWidget* chartTab, ui::ChartActions& actions)
    : QObject(settingsTab), captions_(new ui::CaptionKeeper(settingsTab, staticMetaObject.className())),
      chartCaptions_(new ui::CaptionKeeper(chartTab, staticMetaObject.className())) {
    buildSettings(settingsTab);
    buildPullUp(settingsTab);
    // Below the settings, however tall a wider font has made them.
    buildLimitsTable(settingsTab, std::max(312, weak_->geometry().bottom() + 10));
    buildChart(chartTab, actions);
    redraw();
    // What the page composed from its last scene, again in the new language.
    captions_->onChange([this] {
        showMeanings();
        showPullUp();
        markChosenMode();
    });
    chartCaptions_->onChange([this] { showChart(); });
}

void TimingPage::buildSettings(QWidget* tab) {
    captions_->keep(ui::makeLabel(QString(), tab, 8, 6, ui::LabelStyle::Bold), "text", QT_TR_NOOP("Busz beállításai"));
    // Each mode with its highest clock, "normál mód (Sm), legfeljebb 100 kHz".
    const auto modeItems = [] {
        QStringList out;
        for (bus::SpeedMode m : bus::allSpeedModes) {
            out << tr("%1, legfeljebb %2").arg(ui::modeName(m), ui::frequencyText(bus::limitsOf(m).fSclMax()));
        }
        return out;
    };
    mode_ = ui::makeRadioGroup(*captions_, QT_TR_NOOP("Üzemmód"), modeItems, 1, tab);
    mode_->setObjectName("lab_i2c_ido_mod");
    mode_->setItemIndex(1);
    mode_->move(8, 28);
    mode_->resize(300, mode_->sizeHint().height());
    connect(mode_, &ui::RadioGroup::clicked, this, &TimingPage::lab_i2c_ido_modClick);

    std::array<ui::SpinField**, 5> fields = {&rate_, &vdd_, &rp_, &cb_, &iol_};
    int y = 28 + mode_->height() + 10;
    for (std::size_t i = 0; i < fieldSpecs.size(); ++i) {
        const FieldSpec& spec = fieldSpecs[i];
        ui::makeLabel(*captions_, spec.caption, tab, 8, y + 3);
        auto* field = new ui::SpinField(spec.minimum, spec.maximum, spec.value, tab);
        field->setObjectName(spec.name);
        field->setFixedWidth(90);
        field->move(160, y);
        field->adjustSize();
        ui::makeLabel(QString::fromUtf8(spec.unit), tab, 256, y + 3);
        if (fields[i] == &iol_) {
            connect(field, &ui::SpinField::changed, this, [this] {
                iolTyped_ = true;
                redraw();
            });
        } else {
            connect(field, &ui::SpinField::changed, this, &TimingPage::redraw);
        }
        *fields[i] = field;
        y += 26;
    }
    sync_ = new QCheckBox(tab);
    captions_->keep(sync_, "text", QT_TR_NOOP("a Master megvárja az SCL felfutását (órajel-szinkron)"));
    sync_->setObjectName("lab_i2c_ido_szinkron");
    sync_->setChecked(true);
    sync_->move(8, y + 2);
    sync_->adjustSize();
    connect(sync_, &QCheckBox::toggled, this, &TimingPage::redraw);
    weak_ = new QCheckBox(tab);
    captions_->keep(weak_, "text", QT_TR_NOOP("gyenge meghajtó (VOL fölött sem nyel több áramot IOL-nál)"));
    weak_->setObjectName("lab_i2c_ido_gyenge");
    weak_->move(8, sync_->geometry().bottom() + 4);
    weak_->adjustSize();
    connect(weak_, &QCheckBox::toggled, this, &TimingPage::redraw);
    recommend_ = new QPushButton(tab);
    captions_->keep(recommend_, "text", QT_TR_NOOP("Javasolt Rp"));
    recommend_->setObjectName("lab_i2c_ido_rpjavasolt");
    recommend_->setGeometry(284, 28 + mode_->height() + 10 + 2 * 26 - 2, 90, 24);
    connect(recommend_, &QPushButton::clicked, this, &TimingPage::lab_i2c_ido_rpjavasoltClick);
}

void TimingPage::buildPullUp(QWidget* tab) {
    auto* group = new QGroupBox(tab);
    captions_->keep(group, "title", QT_TR_NOOP("Felhúzó ellenállás méretezése"));
    group->setObjectName("lab_i2c_ido_felhuzo");
    // Down to the limits table, however tall a wider font has made the settings beside it.
    group->setGeometry(392, 28, 440, std::max(262, std::max(312, weak_->geometry().bottom() + 10) - 38));
    const std::array<std::pair<const char*, const char*>, 6> rows = {{
        {"lab_i2c_ido_rpmin", QT_TR_NOOP("Rp(min) = (VDD − VOL) / IOL:")},
        {"lab_i2c_ido_rpmax", QT_TR_NOOP("Rp(max) = tr(max) / (0,8473 · Cb):")},
        {"lab_i2c_ido_tr", QT_TR_NOOP("tr = 0,8473 · Rp · Cb:")},
        {"lab_i2c_ido_tf", QT_TR_NOOP("tf (a meghajtó a felhúzó ellenében):")},
        {"lab_i2c_ido_szintek", QT_TR_NOOP("VIL / VIH / VOL:")},
        {"lab_i2c_ido_also", QT_TR_NOOP("Lehúzva (a meghajtó és Rp osztója):")},
    }};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int y = 22 + static_cast<int>(i) * 24;
        ui::makeLabel(*captions_, rows[i].second, group, 10, y + 3);
        pullUpFields_[i] = resultText(rows[i].first, group);
        pullUpFields_[i]->setGeometry(230, y, 196, 21);
    }
    // The verdict fills what is left of the group, and scrolls where it says more.
    const int verdictTop = 22 + 6 * 24 + 2;
    auto* verdictArea = new QScrollArea(group);
    verdictArea->setObjectName("lab_i2c_ido_rpitelet_terulet");
    verdictArea->setFrameShape(QFrame::NoFrame);
    verdictArea->setWidgetResizable(true);
    verdictArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verdictArea->setGeometry(6, verdictTop, 430, group->height() - verdictTop - 6);
    pullUpVerdict_ = ui::makeLabel(QString(), verdictArea, 0, 0, ui::LabelStyle::Bold, 400, "lab_i2c_ido_rpitelet");
    pullUpVerdict_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    verdictArea->setWidget(pullUpVerdict_);
}

void TimingPage::buildLimitsTable(QWidget* tab, int top) {
    captions_->keep(ui::makeLabel(QString(), tab, 8, top, ui::LabelStyle::Bold), "text",
                    QT_TR_NOOP("Az üzemmódok időzítési határai (I2C-busz specifikáció, UM10204)"));
    limits_ = new ui::BitTable({70, 180, 110, 110, 110, 110, 110}, tab);
    limits_->setObjectName("lab_i2c_ido_hatarok");
    limits_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    captions_->keep(QT_TR_NOOP("Paraméter"), [this](const QString& t) { limits_->setCellText(0, 0, t); });
    captions_->keep(QT_TR_NOOP("Jelentése"), [this](const QString& t) { limits_->setCellText(0, 1, t); });
    // The modes' columns are headed by their short names; High-speed mode's also names the
    // bus's capacitance (markChosenMode), so the table does not make this row again itself.
    for (std::size_t m = 0; m < bus::allSpeedModes.size(); ++m) {
        limits_->setCellText(0, static_cast<int>(m) + 2, ui::modeAbbreviation(bus::allSpeedModes[m]));
    }
    const int rows = static_cast<int>(bus::parameterCount) + 2;
    limits_->setRowCount(rows);
    int row = 1;
    for (bus::Parameter p : bus::allParameters) {
        limits_->setCellText(row, 0, q(std::string(bus::parameterName(p))));
        ++row;
    }
    showMeanings();
    limits_->setCellText(row, 0, "Cb");
    captions_->keep(QT_TR_NOOP("legnagyobb buszkapacitás"), [this, row](const QString& t) { limits_->setCellText(row, 1, t); });
    for (std::size_t m = 0; m < bus::allSpeedModes.size(); ++m) {
        limits_->setCellText(row, static_cast<int>(m) + 2,
                             QString::fromUtf8("≤ %1 pF").arg(bus::limitsOf(bus::allSpeedModes[m]).cbMaxPf));
    }
    limits_->setGeometry(8, top + 20, 816, ui::BitTable::rowHeight * rows + 8);
    limits_->keepRowsInView(rows);
}

void TimingPage::buildChart(QWidget* tab, ui::ChartActions& actions) {
    chartTitle_ = ui::makeLabel(QString(), tab, chartPlace.left(), 2, ui::LabelStyle::Bold);
    chartTitle_->setObjectName("lab_i2c_ido_diagramcim");
    chartCaptions_->keep(chartTitle_, "text",
                         QT_TR_NOOP("Egy rövid átvitel valós időzítéssel: START, cím (55h, W), ACK, adat (A5h), ACK, "
                                    "STOP, majd a következő START"),
                         [this](const QString&) { return chartTitle(); });
    chart_ = new ui::SignalChart(ChartModel::Style::Signal, tab);
    chart_->setObjectName("lab_i2c_ido_chart");
    chart_->setGeometry(chartPlace);
    chart_->setBackground(0xFFFFFF);
    chart_->setTimeLabelsVisible(true);
    chart_->setPanningAllowed(true);
    for (int i = 0; i < referenceCount; ++i) {
        Series& s = chart_->addSeries(referenceSeries(i), false, 0x808080);
        s.dashed = true;
    }
    chart_->addSeries("lab_i2c_ido_sda", true, 0x000000).sloped = true;
    chart_->addSeries("lab_i2c_ido_scl", false, clockSeriesColour).sloped = true;
    // Lane captions face their lanes, on the level axis every scene has.
    chart_->setLeftRange(0, 5.2);
    const std::pair<const char*, double> lanes[] = {{"SDA\n(V)", sdaLaneBase}, {"SCL\n(V)", sclLaneBase}};
    for (const auto& [text, base] : lanes) {
        auto* caption = new QLabel(QString::fromUtf8(text), tab);
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        const double middle = base + laneHeight / 2;
        const int y = chartPlace.top() + chart_->yOfLevel(middle);
        caption->setGeometry(0, y - 16, chartPlace.left() - 4, 32);
    }
    ui::addChartTools(tab, chart_, {"lab_i2c_ido_", chartPlace.left(), chartPlace.right() + 1,
                                    chartPlace.bottom() + 6, true},
                      actions, [this] {
                          ui::ChartExport what = ui::labelled(
                              timingChartExport([this] { return verdict_->table()->rows(); }),
                              timingLabel(settings()));
                          // The voltages keep their edges: the levels' note on them is not theirs.
                          ui::ChartExport voltages = what;
                          voltages.vcdComment.clear();
                          what.voltageVcdText = [scene = scene_, comment = ui::vcdComment(voltages)] {
                              return timingVoltageVcd(scene, comment);
                          };
                          return what;
                      });
    notes_ = ui::makeLabel(QString(), tab, 8, chartPlace.bottom() + 64, ui::LabelStyle::Plain, 816,
                           "lab_i2c_ido_megjegyzes");
    verdict_ = new ui::TimingVerdictView("lab_i2c_ido_", true, tab);
    verdict_->setGeometry(8, chartPlace.bottom() + 100, 816, 290);
    connect(verdict_, &ui::TimingVerdictView::violationChosen, this, &TimingPage::showViolation);
}

void TimingPage::showViolation(int index) {
    // The index counts in the violations of the scene now shown; one outside them, such as −1,
    // changes nothing.
    if (index < 0 || index >= static_cast<int>(scene_.report.violations.size())) {
        return;
    }
    const bus::Measurement& m = scene_.report.violations[static_cast<std::size_t>(index)].measurement;
    // The chosen place takes its parameter's marker, and the chart turns to it.
    std::vector<DimensionMarker> markers = scene_.markers;
    // Works on a copy: scene_.markers keeps the places the picture chose itself, and the next
    // showChart brings them back. Markers of other parameters stay where they are.
    for (DimensionMarker& marker : markers) {
        if (marker.measured && marker.measured->parameter == m.parameter) {
            marker = violationMarker(scene_, m);
        }
    }
    chart_->setMarkers(ui::labelledMarkers(std::move(markers)));
    // About three bit periods around it, or the whole interval where it is longer.
    const double middle = (bus::toUs(m.from) + bus::toUs(m.to)) / 2;
    // With a period of 2,5 µs the view is 7,5 µs wide, and an interval longer than 6,25 µs widens
    // it to 1,2 times its own length. The absolute value keeps the width positive where an
    // interval ends before it begins.
    const double span = std::max(3 * bus::toUs(scene_.plan.period()), 1.2 * std::abs(bus::toUs(m.to - m.from)));
    chart_->setBottomRange(middle - span / 2, middle + span / 2);
}

TimingSettings TimingPage::settings() const {
    TimingSettings s;
    s.mode = bus::allSpeedModes[static_cast<std::size_t>(std::clamp(mode_->itemIndex(), 0, 4))];
    s.bitRate = std::clamp(rate_->value(), rate_->minimum(), rate_->maximum());
    s.vdd = std::clamp(vdd_->value(), vdd_->minimum(), vdd_->maximum()) / 1000.0;
    s.rpOhm = std::clamp(rp_->value(), rp_->minimum(), rp_->maximum());
    s.cbPf = std::clamp(cb_->value(), cb_->minimum(), cb_->maximum());
    if (iolTyped_) {
        s.iolMa = std::clamp(iol_->value(), iol_->minimum(), iol_->maximum());
    }
    s.clockSync = sync_->isChecked();
    s.driver = weak_->isChecked() ? bus::Driver::RatedCurrentOnly : bus::Driver::Compliant;
    return s;
}

void TimingPage::show(const TimingSettings& s) {
    const auto mode = std::find(bus::allSpeedModes.begin(), bus::allSpeedModes.end(), s.mode);
    {
        const QSignalBlocker quiet(mode_);
        mode_->setItemIndex(static_cast<int>(mode - bus::allSpeedModes.begin()));
    }
    lab_i2c_ido_modClick();
    {
        const std::array<QSignalBlocker, 6> quiet{QSignalBlocker(rate_), QSignalBlocker(vdd_), QSignalBlocker(rp_),
                                                  QSignalBlocker(cb_),   QSignalBlocker(sync_), QSignalBlocker(weak_)};
        const QSignalBlocker iolQuiet(iol_);
        if (s.bitRate > 0) {
            rate_->setValue(static_cast<int>(std::lround(s.bitRate)));
        }
        vdd_->setValue(static_cast<int>(std::lround(s.vdd * 1000)));
        cb_->setValue(static_cast<int>(std::lround(s.cbPf)));
        if (s.rpOhm) {
            rp_->setValue(static_cast<int>(std::lround(*s.rpOhm)));
        }
        iolTyped_ = s.iolMa.has_value();
        if (s.iolMa) {
            iol_->setValue(static_cast<int>(std::lround(*s.iolMa)));
        }
        sync_->setChecked(s.clockSync);
        weak_->setChecked(s.driver == bus::Driver::RatedCurrentOnly);
    }
    redraw();
    if (!s.rpOhm) {
        lab_i2c_ido_rpjavasoltClick();
    }
    ui::revealPage(mode_);
}

void TimingPage::lab_i2c_ido_modClick() {
    const TimingSettings s = settings();
    const bus::ModeLimits& limits = bus::limitsOf(s.mode);
    const int fastest = static_cast<int>(limits.fSclMax());
    {
        // One redraw for the whole change, not one per field.
        const QSignalBlocker rateQuiet(rate_);
        const QSignalBlocker iolQuiet(iol_);
        const QSignalBlocker cbQuiet(cb_);
        rate_->setRange(10000, fastest);
        rate_->setValue(fastest);
        iolTyped_ = false;
        cb_->setValue(static_cast<int>(defaultCapacitancePf(s.mode)));
    }
    const bool resistor = !limits.pushPull;
    // A push-pull bus has no pull-up to size, no open-drain driver and no wired AND a master
    // could wait on.
    for (QWidget* w : {static_cast<QWidget*>(rp_), static_cast<QWidget*>(iol_), static_cast<QWidget*>(recommend_),
                       static_cast<QWidget*>(weak_), static_cast<QWidget*>(sync_)}) {
        w->setEnabled(resistor);
    }
    redraw();
}

void TimingPage::lab_i2c_ido_rpjavasoltClick() {
    if (const std::optional<double> r = bus::recommendedResistor(scene_.pullUp)) {
        // No redraw is called here: the field's changed signal does it. The value is rounded
        // because the field holds whole ohms.
        rp_->setValue(static_cast<int>(std::lround(*r)));
    }
}

void TimingPage::redraw() {
    scene_ = buildTimingScene(settings());
    if (!iolTyped_) {
        const QSignalBlocker quiet(iol_);
        iol_->setValue(static_cast<int>(std::lround(scene_.pullUp.iolMa)));
    }
    showPullUp();
    showChart();
    markChosenMode();
}

// What each parameter means, in the limits table's second column.
void TimingPage::showMeanings() {
    int row = 1;
    for (bus::Parameter p : bus::allParameters) {
        limits_->setCellText(row++, 1, ui::parameterMeaning(p));
    }
    // The meanings column is as wide as its longest text in this language and font; the five
    // modes share what is left.
    const QFontMetrics metrics(limits_->font());
    int widest = 0;
    for (int r = 1; r < limits_->rowCount(); ++r) {
        widest = std::max(widest, metrics.horizontalAdvance(limits_->cellText(r, 1)) + 8);
    }
    const int meaning = std::clamp(widest, 180, 280);
    limits_->setColumnWidth(1, meaning);
    const int modes = static_cast<int>(bus::allSpeedModes.size());
    for (int m = 0; m < modes; ++m) {
        limits_->setColumnWidth(m + 2, (800 - 70 - meaning) / modes);
    }
}

void TimingPage::showPullUp() {
    const bus::PullUpResult& r = scene_.pullUp;
    const bool pushPull = bus::limitsOf(scene_.settings.mode).pushPull;
    pullUpFields_[0]->setText(pushPull ? QString::fromUtf8("—") : (r.rpMin ? ohms(r.rpMin) : QString::fromUtf8("—")));
    pullUpFields_[1]->setText(pushPull ? QString::fromUtf8("—") : ohms(r.rpMax));
    pullUpFields_[2]->setText(nanoseconds(r.trNs));
    pullUpFields_[3]->setText(nanoseconds(r.tfNs));
    pullUpFields_[4]->setText(volts(r.vil) + " V / " + volts(r.vih) + " V / " + volts(r.vol) + " V");
    pullUpFields_[5]->setText(pushPull || !r.lowV ? QString::fromUtf8("—") : volts(*r.lowV) + " V");
    pullUpVerdict_->setText(ui::pullUpVerdict(r).join('\n'));
    const bool good = r.linesCanGoLow && r.chosenFits && r.feasible && r.low == bus::LowLevel::Good;
    pullUpVerdict_->setStyleSheet(good ? QStringLiteral("color: #007000;") : QStringLiteral("color: #c00000;"));
    // A disabled button says why: nothing fits, or there is nothing to size.
    const std::optional<bus::PullUpLine> why = bus::noRecommendationReason(r, scene_.settings.mode);
    recommend_->setEnabled(!why);
    recommend_->setToolTip(!why ? tr("Az E12 sor legnagyobb ellenállása, amely ±5 %-os tűréssel is Rp(min) és "
                                     "Rp(max) közé esik")
                                : ui::pullUpText(*why));
}

QString TimingPage::chartTitle() const {
    if (scene_.settings.mode == bus::SpeedMode::Hs) {
        return tr("Hs mód: START, mesterkód (09h) és NACK Fm-ben, ismételt START, majd Hs-ben cím (55h, W), ACK, "
                  "adat (A5h), ACK, STOP");
    }
    return tr("Egy rövid átvitel valós időzítéssel: START, cím (55h, W), ACK, adat (A5h), ACK, STOP, majd a következő "
              "START");
}

void TimingPage::showChart() {
    chartTitle_->setText(chartTitle());
    chartTitle_->adjustSize();
    for (int i = 0; i < referenceCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        chart_->setPoints(referenceSeries(i), at < scene_.references.size() ? scene_.references[at].points : Trace{});
    }
    chart_->setPoints("lab_i2c_ido_sda", scene_.sdaVolts);
    chart_->setPoints("lab_i2c_ido_scl", scene_.sclVolts);
    chart_->setLeftRange(scene_.left.minimum, scene_.left.maximum);
    chart_->setBottomRange(scene_.bottom.minimum, scene_.bottom.maximum);
    chart_->setMarkers(ui::labelledMarkers(scene_.markers));
    ui::TimingVerdictView::Extras extras;
    for (const LineFault& f : scene_.lineFaults) {
        extras.lineFaults << lineFaultText(f);
    }
    extras.verdict = sceneVerdictText(scene_);
    extras.note = scene_.slowedClock ? slowedClockText(*scene_.slowedClock) : QString();
    extras.setRate = scene_.settings.bitRate;
    verdict_->showReport(scene_.report, extras);
    QStringList notes{tr("Szaggatott vonalak sávonként felülről: VDD, VIH = 0,7 · VDD, VIL = 0,3 · VDD. "
                         "A méretvonalak a paraméterek egy-egy előfordulását mutatják, a hibásakat "
                         "pirossal; a hibák teljes listája a táblázat alatt áll.")};
    for (const SceneNote& note : scene_.notes) {
        notes << sceneNoteText(note);
    }
    notes_->setText(notes.join(' '));
    notes_->adjustSize();
}

namespace {

// A limit as the table shows it: where a mode judges the edges by tr and tf, its per-edge rows
// point to them; where it judges each edge by its own, its tr and tf rows say so.
QString limitCell(bus::Parameter p, const bus::ModeLimits& limits) {
    if (bus::judgedIn(p, limits)) {
        return ui::limitText(p, limits[p]);
    }
    if (p == bus::Parameter::TR || p == bus::Parameter::TF) {
        return TimingPage::tr("élenként");
    }
    if (p == bus::Parameter::TVdAck) {
        return TimingPage::tr("nincs nyugtázás");
    }
    const bool rise = p == bus::Parameter::TrCl || p == bus::Parameter::TrCl1 || p == bus::Parameter::TrDa;
    return rise ? TimingPage::tr("lásd tr") : TimingPage::tr("lásd tf");
}

} // namespace

void TimingPage::markChosenMode() {
    // tf's shortest in the fast modes follows the supply, High-speed mode's limits the bus's
    // capacitance: the columns show them for this bus.
    for (std::size_t m = 0; m < bus::allSpeedModes.size(); ++m) {
        const bus::ModeLimits limits =
            bus::limitsAt(bus::allSpeedModes[m], scene_.settings.vdd, scene_.settings.cbPf);
        if (bus::allSpeedModes[m] == bus::SpeedMode::Hs) {
            // Its column holds the limits at this bus's capacitance, and says so above 100 pF.
            const double cb = std::max(scene_.settings.cbPf, 0.0);
            limits_->setCellText(0, static_cast<int>(m) + 2,
                                 cb > 100 ? QString::fromUtf8("Hs (%1 pF)").arg(std::min(cb, 400.0)) : QStringLiteral("Hs"));
        }
        int row = 1;
        for (bus::Parameter p : bus::allParameters) {
            limits_->setCellText(row++, static_cast<int>(m) + 2, limitCell(p, limits));
        }
    }
    const int chosen = static_cast<int>(scene_.settings.mode) + 2;
    const QFont plain = limits_->font();
    const QFont bold = ui::boldOf(plain);
    for (int row = 1; row < limits_->rowCount(); ++row) {
        for (int column = 2; column < 7; ++column) {
            if (QTableWidgetItem* item = limits_->item(row - 1, column)) {
                item->setFont(column == chosen ? bold : plain);
            }
        }
    }
}

} // namespace i2c::idozites
