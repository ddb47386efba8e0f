#include "i2c_buszesem/ui/bus_events_page.h"
#include "i2c/picture/interface_font.h"

#include "i2c_buszesem/export/scenario_chart_export.h"

#include "i2c/colour.h"
#include "i2c_buszesem/export/label_words.h"
#include "i2c_buszesem/export/scenario_words.h"
#include "i2c/export/bit_row_words.h"
#include "i2c/export/element_words.h"
#include "i2c/export/timing_words.h"
#include "i2c/ui/bit_table.h"
#include "i2c/ui/caption_keeper.h"
#include "i2c/ui/chart_table_link.h"
#include "i2c/ui/chart_tool_row.h"
#include "i2c/ui/colour_swatch.h"
#include "i2c/ui/display_group.h"
#include "i2c/ui/labels.h"
#include "i2c/ui/messages.h"
#include "i2c/ui/reveal_page.h"
#include "i2c/ui/signal_chart.h"
#include "i2c/ui/spin_field.h"

#include <QBrush>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidgetItem>

#include <algorithm>
#include <cmath>

namespace i2c::buszesem {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// QRect counts its edges inclusively: right() is 70 + 739 - 1 = 808 and bottom() is 421, hence the
// + 1 where the chart tools need the outer edge. The 70 pixels on the left hold the lane captions.
const QRect chartPlace(70, 22, 739, 400);
constexpr int rowPitch = 28;
constexpr int fieldLeft = 170;

// What each scenario shows, in a few words under the list.
QString aboutText(ScenarioKind kind) {
    switch (kind) {
    case ScenarioKind::Stretch:
        return QObject::tr("Egy Slave a kiválasztott bájt nyugtázása után tovább tartja alacsonyan az "
                           "SCL-t, mert még nem kész a következőre. A Master elengedi az SCL-t, de vár, "
                           "amíg a vonal magas lesz.");
    case ScenarioKind::Arbitration:
        return QObject::tr("Két Master egyszerre kezd, saját címmel, adatokkal és sebességgel. Az SCL "
                           "közös (órajel-szinkronizáció), az SDA-n bitenként dől el, ki nyer: aki 1-et "
                           "küld és 0-t olvas, kiesik.");
    case ScenarioKind::GeneralCall:
        return QObject::tr("A 0-s cím írással minden eszközt megszólít. A második bájt mondja meg, mit "
                           "tegyenek: 06h alaphelyzet és cím betöltése, 04h csak a cím betöltése.");
    case ScenarioKind::StartByte:
        return QObject::tr("A 0000 0001 bájt lassú, szoftveres figyelésű eszközöknek jelzi az átvitel "
                           "kezdetét. Senki sem nyugtázza, ismételt START és a rendes átvitel követi.");
    case ScenarioKind::HsEntry:
        return QObject::tr("Gyors módban a 0000 1XXX mesterkód jelzi a Hs-módba lépést; nem nyugtázza "
                           "senki. Az ismételt START-tól az átvitel Hs-sebességgel folyik.");
    case ScenarioKind::BusClear:
        return QObject::tr("Egy Slave egy félbeszakadt átvitelből még alacsonyan tartja az SDA-t. A "
                           "Master legfeljebb kilenc SCL-impulzussal kilépteti, majd START és STOP "
                           "következik.");
    case ScenarioKind::Pec:
        return QObject::tr("SMBus írás, amelynek utolsó bájtja a csomaghiba-kód: CRC-8 a címbájton és "
                           "minden adatbájton. A vevő ugyanígy számol, és összeveti.");
    case ScenarioKind::Eeprom:
        return QObject::tr("Egy 24C02 EEPROM a Slave: a Master lapírással ír neki, a STOP után az írási "
                           "ciklusban a részegység a címét sem nyugtázza, a Master addig kérdezi, majd "
                           "véletlen olvasással visszaolvassa a bájtokat.");
    }
    return {};
}

// Element 0 is the count and elements 1 to 4 are the bytes. With a count of 2 and bytes 16, 32, 7,
// 9 the result is {16, 32}: what stands in the disabled fields is left out. The result has at
// least one byte.
std::vector<int> valuesOf(const std::array<ui::SpinField*, 5>& fields) {
    const int count = std::clamp(fields[0]->value(), 1, 4);
    std::vector<int> out;
    for (int i = 1; i <= count; ++i) {
        const ui::SpinField* f = fields[static_cast<std::size_t>(i)];
        out.push_back(std::clamp(f->value(), f->minimum(), f->maximum()));
    }
    return out;
}

// Keeps the result inside the field's present range, which for rate_ depends on the scenario
// shown.
int clamped(const ui::SpinField* f) { return std::clamp(f->value(), f->minimum(), f->maximum()); }

// The count, then as many bytes.
void setValues(const std::array<ui::SpinField*, 5>& fields, const std::vector<int>& values) {
    fields[0]->setValue(static_cast<int>(values.size()));
    for (std::size_t i = 0; i < values.size() && i < 4; ++i) {
        fields[i + 1]->setValue(values[i]);
    }
}

void setRounded(ui::SpinField* f, double value) { f->setValue(static_cast<int>(std::lround(value))); }

} // namespace

BusEventsPage::BusEventsPage(QWidget* settingsTab, QWidget* chartTab, ui::ChartActions& actions,
                             ui::Messages& messages)
    : QObject(settingsTab), messages_(messages),
      captions_(new ui::CaptionKeeper(settingsTab, staticMetaObject.className())),
      chartCaptions_(new ui::CaptionKeeper(chartTab, staticMetaObject.className())) {
    buildSettings(settingsTab);
    buildChart(chartTab, actions);
    lab_i2c_busz_listaChange();
    lab_i2c_busz_szimClick();
    // What the page composed itself, again in the new language.
    captions_->onChange([this] {
        about_->setText(aboutText(settings().kind));
        about_->adjustSize();
        if (otherChosen_) {
            memo_->setPlainText(tr("Egy másik esemény van kiválasztva: a „Szimuláció” gomb futtatja."));
        } else if (refused_) {
            memo_->setPlainText(contradictionWords(refused_->first, refused_->second));
        } else if (!run_.memo.empty()) {
            chart_->setMarkers(ui::labelledMarkers(picture_.markers));
            memo_->setPlainText(memoLines(run_).join('\n'));
            memo_->moveCursor(QTextCursor::Start);
            // The table's times take the language's decimal sign, its rows their names.
            const std::vector<std::vector<std::string>> rows = tableText(run_, ui::tableTimeCell, ui::bitRowCell);
            for (std::size_t r = 1; r < rows.size() && static_cast<int>(r) < table_->rowCount(); ++r) {
                for (std::size_t c = 1; c < rows[r].size(); ++c) {
                    table_->setCellText(static_cast<int>(r), static_cast<int>(c), q(rows[r][c]));
                }
            }
        }
    });
}

ui::SpinField* BusEventsPage::spin(QWidget* parent, const QString& name, int minimum, int maximum,
                                   int value, int width) {
    auto* field = new ui::SpinField(minimum, maximum, value, parent);
    field->setObjectName(name);
    // A fixed width also withstands the adjustSize() call made on the fields at each change of
    // scenario.
    field->setFixedWidth(width);
    return field;
}

// Fills the array in the layout that valuesOf() reads, and returns the same fields as a list for
// addRow(). The number of start values becomes the start count: two values give a count of 2, two
// enabled bytes, and two disabled ones at 0.
std::vector<QWidget*> BusEventsPage::byteFields(QWidget* parent, const QString& stem,
                                                std::array<ui::SpinField*, 5>& fields,
                                                const std::vector<int>& values) {
    fields[0] = spin(parent, stem + "hossz", 1, 4, static_cast<int>(values.size()), 44);
    captions_->keep(fields[0], "toolTip", QT_TR_NOOP("Az adatbájtok száma"));
    std::vector<QWidget*> out{fields[0]};
    for (std::size_t i = 1; i <= 4; ++i) {
        fields[i] = spin(parent, stem + QString("adat%1").arg(i), 0, 255, i <= values.size() ? values[i - 1] : 0, 56);
        // The lambda outlives this call, so it copies the field pointer and the index instead of
        // referring to the loop's variables.
        captions_->keep(QT_TR_NOOP("%1. adatbájt (decimális)"),
                        [f = fields[i], i](const QString& t) { f->setToolTip(t.arg(i)); });
        out.push_back(fields[i]);
        // The byte field is the context object, so Qt drops the connection when that field is
        // destroyed.
        connect(fields[0], &ui::SpinField::changed, fields[i], [count = fields[0], f = fields[i], i] {
            f->setEnabled(static_cast<int>(i) <= std::clamp(count->value(), 1, 4));
        });
        // The start count was set before the connection existed, so the first enabled state has to
        // be set by hand.
        fields[i]->setEnabled(i <= values.size());
    }
    return out;
}

// Only records the row; lab_i2c_busz_listaChange() places it and shows or hides it. The order of
// the calls is therefore the order of the rows from top to bottom, and a row missing from rows_
// would never be laid out.
void BusEventsPage::addRow(QWidget* parent, const char* caption, std::vector<QWidget*> fields,
                           std::vector<ScenarioKind> kinds) {
    SettingRow row;
    row.label = new QLabel(parent);
    captions_->keep(row.label, "text", caption);
    row.fields = std::move(fields);
    row.kinds = std::move(kinds);
    rows_.push_back(std::move(row));
}

void BusEventsPage::buildSettings(QWidget* tab) {
    const ScenarioSettings d;
    captions_->keep(ui::makeLabel(QString(), tab, 8, 6, ui::LabelStyle::Bold), "text", QT_TR_NOOP("Esemény"));
    list_ = new QListWidget(tab);
    list_->setObjectName("lab_i2c_busz_lista");
    for (ScenarioKind kind : allScenarioKinds) {
        list_->addItem(scenarioName(kind));
    }
    captions_->onChange([this] {
        for (std::size_t i = 0; i < allScenarioKinds.size(); ++i) {
            list_->item(static_cast<int>(i))->setText(scenarioName(allScenarioKinds[i]));
        }
    });
    list_->setGeometry(8, 26, 300, list_->sizeHintForRow(0) * list_->count() + 2 * list_->frameWidth() + 4);
    list_->setCurrentRow(0);
    connect(list_, &QListWidget::currentRowChanged, this, &BusEventsPage::lab_i2c_busz_listaChange);
    // The run button under the list, beside the settings that grow with the scenario: in one
    // place, in view without scrolling.
    const int buttonTop = 26 + list_->height() + 8;
    simulate_ = new QPushButton(tab);
    simulate_->setGeometry(8, buttonTop, 150, 30);
    about_ = ui::makeLabel(QString(), tab, 8, buttonTop + 30 + 8, ui::LabelStyle::Plain, 300,
                           "lab_i2c_busz_leiras");

    auto* group = new QGroupBox(tab);
    captions_->keep(group, "title", QT_TR_NOOP("Beállítások"));
    group->setObjectName("lab_i2c_busz_beall_csoport");
    settingsGroup_ = group;
    using K = ScenarioKind;
    const std::vector<K> all(allScenarioKinds.begin(), allScenarioKinds.end());
    const std::vector<K> withData = {K::Stretch, K::Arbitration, K::StartByte, K::HsEntry, K::Pec};

    address_ = new ui::DisplayGroup({"lab_i2c_busz_cim", ValueKind::Address7, 8, 119, d.address}, group);
    // The general call reaches every slave, and a bus clear frees one by clock pulses, whatever
    // their addresses: those scenarios show no address to set.
    addRow(group, QT_TR_NOOP("Cím (S1):"), {address_}, withData);
    std::vector<K> dataKinds = withData;
    dataKinds.push_back(K::Eeprom); // written at the word address, and read back
    addRow(group, QT_TR_NOOP("Adatbájtok (db, értékek):"), byteFields(group, "lab_i2c_busz_", data_, d.data), dataKinds);
    rate_ = spin(group, "lab_i2c_busz_seb", 10000, 1000000, static_cast<int>(d.rate), 90);
    addRow(group, QT_TR_NOOP("Sebesség (bit/s):"), {rate_}, all);
    stretchUs_ = spin(group, "lab_i2c_busz_nyujtas", 0, 10000, static_cast<int>(d.stretchUs));
    addRow(group, QT_TR_NOOP("Nyújtás hossza (µs):"), {stretchUs_}, {K::Stretch});
    stretchAfter_ = spin(group, "lab_i2c_busz_nyujtas_utan", 0, 4, d.stretchAfter, 44);
    captions_->keep(stretchAfter_, "toolTip", QT_TR_NOOP("0: a cím nyugtázása után; 1–4: az adott adatbájt után"));
    addRow(group, QT_TR_NOOP("Nyújtás a bájt után (0 = cím):"), {stretchAfter_}, {K::Stretch});
    address2_ = new ui::DisplayGroup({"lab_i2c_busz_cim2", ValueKind::Address7, 8, 119, d.address2}, group);
    addRow(group, QT_TR_NOOP("Cím (S2):"), {address2_}, {K::Arbitration});
    addRow(group, QT_TR_NOOP("M2 adatbájtjai (db, értékek):"), byteFields(group, "lab_i2c_busz_m2_", data2_, d.data2),
           {K::Arbitration});
    rate2_ = spin(group, "lab_i2c_busz_seb2", 10000, 1000000, static_cast<int>(d.rate2), 90);
    addRow(group, QT_TR_NOOP("M2 sebessége (bit/s):"), {rate2_}, {K::Arbitration});
    secondByte_ = new ui::DisplayGroup({"lab_i2c_busz_masodik", ValueKind::Byte, 0, 255, d.secondByte}, group);
    addRow(group, QT_TR_NOOP("Második bájt:"), {secondByte_}, {K::GeneralCall});
    masterCode_ = spin(group, "lab_i2c_busz_mesterkod", 0, 7, d.masterCode, 44);
    captions_->keep(masterCode_, "toolTip", QT_TR_NOOP("A 0000 1XXX mesterkód XXX része"));
    addRow(group, QT_TR_NOOP("Mesterkód (XXX, 0–7):"), {masterCode_}, {K::HsEntry});
    hsRate_ = spin(group, "lab_i2c_busz_hsseb", 100000, 3400000, static_cast<int>(d.hsRate), 90);
    addRow(group, QT_TR_NOOP("Hs-sebesség (bit/s):"), {hsRate_}, {K::HsEntry});
    stuckBits_ = spin(group, "lab_i2c_busz_ragadt", 1, 9, d.stuckBits, 44);
    addRow(group, QT_TR_NOOP("Beragadt bitek száma:"), {stuckBits_}, {K::BusClear});
    wordAddress_ = new ui::DisplayGroup({"lab_i2c_busz_szocim", ValueKind::Byte, 0, 255, d.wordAddress}, group);
    addRow(group, QT_TR_NOOP("Szócím (24C02):"), {wordAddress_}, {K::Eeprom});

    captions_->keep(simulate_, "text", QT_TR_NOOP("Szimuláció"));
    simulate_->setObjectName("lab_i2c_busz_szim");
    connect(simulate_, &QPushButton::clicked, this, &BusEventsPage::lab_i2c_busz_szimClick);

    captions_->keep(ui::makeLabel(QString(), tab, 8, 340, ui::LabelStyle::Bold), "text", QT_TR_NOOP("Az események leírása"));
    memo_ = new QPlainTextEdit(tab);
    memo_->setObjectName("lab_i2c_busz_memo");
    memo_->setReadOnly(true);
    memo_->setGeometry(8, 360, 824, 360);
}

void BusEventsPage::buildChart(QWidget* tab, ui::ChartActions& actions) {
    chartCaptions_->keep(ui::makeLabel(QString(), tab, chartPlace.left(), 2, ui::LabelStyle::Bold), "text",
                         QT_TR_NOOP("Az eszközök meghajtása (SDA, SCL) és a busz vonalai; az idő µs-ban"));
    chart_ = new ui::SignalChart(ChartModel::Style::Signal, tab);
    chart_->setObjectName("lab_i2c_busz_chart");
    chart_->setGeometry(chartPlace);
    chart_->setBackground(0xFFFFFF);
    chart_->setTimeLabelsVisible(true);
    chart_->setPanningAllowed(true);
    std::vector<std::string> devices(deviceSlots.begin(), deviceSlots.end());
    devices.emplace_back();
    for (const std::string& device : devices) {
        for (bool scl : {false, true}) {
            const Series s = laneSeriesOf(device, scl);
            chart_->addSeries(q(s.name), s.colourEachPoint, s.seriesColour);
        }
    }
    for (int i = 0; i < 2 * maxDevices + 2; ++i) {
        auto* caption = new QLabel(tab);
        caption->setObjectName(QString("lab_i2c_busz_sav%1").arg(i));
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        laneCaptions_.push_back(caption);
    }
    ui::addChartTools(tab, chart_, {"lab_i2c_busz_", chartPlace.left(), chartPlace.right() + 1,
                                    chartPlace.bottom() + 6, true},
                      actions, [this] {
                          return ui::labelled(scenarioChartExport(picture_, [this] { return table_->rows(); }),
                                              scenarioLabel(run_.settings));
                      });
    table_ = new ui::BitTable({40, 80, 70, 190, 70}, tab);
    table_->setObjectName("lab_i2c_busz_tabla");
    ui::linkChartAndTable(*chart_, *table_, {3});
    table_->setHeadings([] {
        using ui::Column;
        return ui::columnHeadings({Column::Number, Column::Time, Column::Sender, Column::Type, Column::Value});
    });
    table_->setGeometry(chartPlace.left(), chartPlace.bottom() + 64, 470 + 20, 250);
    buildLegend(tab, {chartPlace.left() + 520, chartPlace.bottom() + 64});
}

void BusEventsPage::buildLegend(QWidget* tab, QPoint at) {
    chartCaptions_->keep(ui::makeLabel(QString(), tab, at.x(), at.y(), ui::LabelStyle::Bold), "text",
                         QT_TR_NOOP("Színmagyarázat (SDA)"));
    int y = at.y() + 22;
    for (ElementKind kind : allElementKinds) {
        if (ui::legendCaption(kind).isEmpty()) {
            continue;
        }
        auto* swatch = ui::ColourSwatch::captioned([kind] { return ui::legendCaption(kind); }, tab);
        swatch->setObjectName(QString("lab_i2c_busz_szin_%1").arg(static_cast<int>(kind)));
        const Colour c = colourOf(kind);
        swatch->setColour(c);
        // Dark colours take a white caption.
        swatch->setCaptionColour(redOf(c) * 299 + greenOf(c) * 587 + blueOf(c) * 114 < 128000 ? 0xFFFFFF : 0x000000);
        swatch->setGeometry(at.x(), y, 130, 18);
        y += 22;
    }
    chartCaptions_->keep(ui::makeLabel(QString(), tab, at.x(), y + 4, ui::LabelStyle::Plain, 200), "text",
                         QT_TR_NOOP("Az SCL az órajel színével rajzolódik."));
}

ScenarioSettings BusEventsPage::settings() const {
    ScenarioSettings s;
    s.kind = allScenarioKinds[static_cast<std::size_t>(
        std::clamp(list_->currentRow(), 0, static_cast<int>(allScenarioKinds.size()) - 1))];
    s.address = std::clamp(address_->value(), 8, 119);
    s.data = valuesOf(data_);
    s.rate = clamped(rate_);
    s.stretchUs = clamped(stretchUs_);
    s.stretchAfter = clamped(stretchAfter_);
    s.address2 = std::clamp(address2_->value(), 8, 119);
    s.data2 = valuesOf(data2_);
    s.rate2 = clamped(rate2_);
    s.secondByte = std::clamp(secondByte_->value(), 0, 255);
    s.masterCode = clamped(masterCode_);
    s.hsRate = clamped(hsRate_);
    s.stuckBits = clamped(stuckBits_);
    s.wordAddress = std::clamp(wordAddress_->value(), 0, 255);
    return withScenarioPart(s);
}

void BusEventsPage::choose(ScenarioKind scenario) {
    const auto row = std::find(allScenarioKinds.begin(), allScenarioKinds.end(), scenario);
    list_->setCurrentRow(static_cast<int>(row - allScenarioKinds.begin()));
}

void BusEventsPage::show(ScenarioKind scenario, const ScenarioSettings& s) {
    ui::revealPage(list_);
    choose(scenario);
    address_->setValue(s.address);
    setValues(data_, s.data);
    setRounded(rate_, s.rate);
    setRounded(stretchUs_, s.stretchUs);
    stretchAfter_->setValue(s.stretchAfter);
    address2_->setValue(s.address2);
    setValues(data2_, s.data2);
    setRounded(rate2_, s.rate2);
    secondByte_->setValue(s.secondByte);
    masterCode_->setValue(s.masterCode);
    setRounded(hsRate_, s.hsRate);
    stuckBits_->setValue(s.stuckBits);
    wordAddress_->setValue(s.wordAddress);
    lab_i2c_busz_szimClick();
    ui::revealPage(chart_);
}

void BusEventsPage::lab_i2c_busz_listaChange() {
    const ScenarioKind kind = settings().kind;
    about_->setText(aboutText(kind));
    about_->adjustSize();
    // Hs-mode is entered from Standard- or Fast-mode: the first part runs at 400 kbit/s at most.
    // Every scenario keeps its own rate: choosing one never changes another's.
    if (shownKind_) {
        rates_[*shownKind_] = rate_->value();
    }
    {
        const QSignalBlocker quiet(rate_);
        rate_->setRange(10000, kind == ScenarioKind::HsEntry ? 400000 : 1000000);
        const auto kept = rates_.find(kind);
        rate_->setValue(kept != rates_.end() ? kept->second
                                            : (kind == ScenarioKind::HsEntry ? 400000 : static_cast<int>(ScenarioSettings{}.rate)));
    }
    if (shownKind_ && *shownKind_ != kind) {
        clearRun(tr("Egy másik esemény van kiválasztva: a „Szimuláció” gomb futtatja."));
        otherChosen_ = true;
        refused_.reset();
    }
    shownKind_ = kind;
    int y = 22;
    for (SettingRow& row : rows_) {
        const bool shown = std::find(row.kinds.begin(), row.kinds.end(), kind) != row.kinds.end();
        row.label->setVisible(shown);
        int x = fieldLeft;
        for (QWidget* field : row.fields) {
            field->setVisible(shown);
            field->adjustSize();
            field->move(x, y);
            x += field->width() + 4;
        }
        if (shown) {
            row.label->move(10, y + 3);
            row.label->adjustSize();
            y += rowPitch;
        }
    }
    settingsGroup_->setGeometry(320, 26, 512, y + 6);
}

void BusEventsPage::lab_i2c_busz_szimClick() {
    // Reset before the check, because a refusal also replaces the notice about another scenario.
    otherChosen_ = false;
    const ScenarioSettings s = settings();
    const Contradiction c = contradictionOf(s);
    if (c != Contradiction::None) {
        messages_.error(contradictionWords(c, s));
        // The old results go even though nothing new was computed, so the chart and table never
        // stand beside settings they do not belong to. refused_ is then set for a later change of
        // language.
        clearRun(contradictionWords(c, s));
        refused_ = std::pair(c, s);
        return;
    }
    refused_.reset();
    run_ = runScenario(s);
    showRun();
}

void BusEventsPage::showRun() {
    picture_ = chartOf(run_);
    for (const Series& s : chart_->model().series()) {
        chart_->clearPoints(q(s.name));
    }
    for (const ScenarioLane& lane : picture_.lanes) {
        chart_->setPoints(q(lane.series), lane.points);
    }
    chart_->setLeftRange(picture_.left.minimum, picture_.left.maximum);
    chart_->setBottomRange(picture_.bottom.minimum, picture_.bottom.maximum);
    chart_->setMarkers(ui::labelledMarkers(picture_.markers));
    for (std::size_t i = 0; i < laneCaptions_.size(); ++i) {
        QLabel* caption = laneCaptions_[i];
        if (i >= picture_.lanes.size()) {
            caption->clear();
            continue;
        }
        const ScenarioLane& lane = picture_.lanes[i];
        caption->setText(q(lane.caption));
        const int y = chartPlace.top() + chart_->yOfLevel((lane.lane.low + lane.lane.high) / 2);
        caption->setGeometry(0, y - 9, chartPlace.left() - 4, 18);
    }
    memo_->setPlainText(memoLines(run_).join('\n'));
    memo_->moveCursor(QTextCursor::Start);
    const std::vector<std::vector<std::string>> rows = tableText(run_, ui::tableTimeCell, ui::bitRowCell);
    // The cells of the last run are rewritten, not made anew.
    table_->setRowCount(static_cast<int>(rows.size()));
    // The bit that decided an arbitration stands out; every other row as usual.
    // Row 0 is the heading, so 0 marks none.
    const std::size_t decidingRow = run_.arbitration && run_.arbitration->row ? *run_.arbitration->row + 1 : 0;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const bool marked = r == decidingRow;
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            table_->setCellText(static_cast<int>(r), static_cast<int>(c), q(rows[r][c]));
            if (QTableWidgetItem* item = table_->item(static_cast<int>(r) - 1, static_cast<int>(c))) {
                item->setBackground(marked ? QBrush(QColor(0xFF, 0xD8, 0xD8)) : QBrush());
                item->setFont(marked ? ui::boldOf(table_->font()) : table_->font());
            }
        }
        const ScenarioRow& row = run_.rows[r - 1];
        table_->setRowElement(static_cast<int>(r), row.row, bus::toUs(row.at));
    }
    table_->scrollToTop();
}

// Leaves otherChosen_ and refused_ to the callers, which know the reason.
void BusEventsPage::clearRun(const QString& why) {
    // With an empty run the memo lines are gone too, so a change of language cannot bring the old
    // description back.
    run_ = ScenarioRun{};
    picture_ = ScenarioChart{};
    chart_->setMarkers({});
    for (const Series& s : chart_->model().series()) {
        chart_->clearPoints(q(s.name));
    }
    for (QLabel* caption : laneCaptions_) {
        caption->clear();
    }
    memo_->setPlainText(why);
    // The one row left is the heading.
    table_->setRowCount(1);
}

} // namespace i2c::buszesem
