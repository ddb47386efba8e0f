#include "i2c_advetszim/ui/transaction_result_pages.h"

#include "i2c_advetszim/export/transaction_words.h"

#include "i2c/colour.h"
#include "i2c_advetszim/export/label_words.h"
#include "i2c/ui//bit_table.h"
#include "i2c/ui/chart_table_link.h"
#include "i2c/ui/breakdown_tabs.h"
#include "i2c/export/chart_export.h"
#include "i2c/ui/chart_tool_row.h"
#include "i2c/ui/labels.h"
#include "i2c/ui/pictures.h"
#include "i2c/ui/reveal_page.h"
#include "i2c/picture/qt_colour.h"
#include "i2c/ui/signal_chart.h"
#include "i2c/ui/spin_field.h"
#include "i2c_advetszim/table_rows.h"
#include "i2c_advetszim/ui/transaction_settings_pages.h"
#include "i2c_advetszim/real_timing.h"
#include "i2c_advetszim/waveform.h"
#include "i2c/ui/caption_keeper.h"
#include "i2c/ui/timing_verdict_view.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include <climits>

namespace i2c::advetszim {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// A caption marked for translation, kept by the page's keeper in the language of the moment.
QLabel* label(ui::CaptionKeeper& captions, const char* source, QWidget* parent, int x, int y, bool bold = false) {
    return ui::makeLabel(captions, source, parent, x, y, bold ? ui::LabelStyle::Bold : ui::LabelStyle::Plain);
}

// Both charts take this same place on their own tabs. QRect's right() and bottom() name the last
// pixel inside, here 808 and 515, hence the + 1 where the tool row needs the edge.
const QRect chartPlace(70, 20, 739, 496);

// The order is shared with the values array in writeOutcome and with counts_: 0 to 3 are Master to
// Slave, 4 to 7 Slave to Master, and 2 and 6 are the differences. Moving one entry means moving it
// in all of them.
const char* const countNames[8] = {
    "lab_i2c_avsz_eredmeny_mk", "lab_i2c_avsz_eredmeny_sv", "lab_i2c_avsz_eredmeny_mksv",
    "lab_i2c_avsz_eredmeny_msvalos", "lab_i2c_avsz_eredmeny_sk", "lab_i2c_avsz_eredmeny_mv",
    "lab_i2c_avsz_eredmeny_skmv", "lab_i2c_avsz_eredmeny_smvalos"};
// The macro only marks the text for the translation tools and leaves the Hungarian source in the
// array. Its context must equal the class name given to the caption keeper, or the lookup finds no
// translation.
const char* const countCaptions[4] = {
    QT_TRANSLATE_NOOP("i2c::advetszim::TransactionResultPages", "Master küldendő (cél):"), QT_TRANSLATE_NOOP("i2c::advetszim::TransactionResultPages", "Slave vételi (cél):"),
    QT_TRANSLATE_NOOP("i2c::advetszim::TransactionResultPages", "Eltérés (valós-cél):"), QT_TRANSLATE_NOOP("i2c::advetszim::TransactionResultPages", "Valós továbbított:")};
const char* const readCountCaptions[4] = {
    QT_TRANSLATE_NOOP("i2c::advetszim::TransactionResultPages", "Slave küldendő (cél):"), QT_TRANSLATE_NOOP("i2c::advetszim::TransactionResultPages", "Master vételi (cél):"),
    QT_TRANSLATE_NOOP("i2c::advetszim::TransactionResultPages", "Eltérés (valós-cél):"), QT_TRANSLATE_NOOP("i2c::advetszim::TransactionResultPages", "Valós továbbított:")};

// A difference other than 0 is shown in red.
void colourDifference(ui::SpinField* field) {
    // Colour numbers carry red in their lowest byte, so 0x0000FF is red and not blue. At 0 the
    // field goes back to the ordinary read-only background, which clears the red of an earlier
    // run.
    field->setFieldBackground(field->value() != 0 ? ui::toQColor(0x0000FF)
                                                  : ui::toQColor(readOnlyFieldBackground));
}

} // namespace

TransactionResultPages::TransactionResultPages(QWidget* masterSlaveTab, QWidget* summaryTab,
                                               QWidget* outcomeTab,
                                               TransactionSettingsPages& settings,
                                               ui::ChartActions& actions)
    : QObject(outcomeTab), settings_(settings), actions_(actions),
      captions_(new ui::CaptionKeeper(outcomeTab, staticMetaObject.className())) {
    masterSlave_ = buildChart(masterSlaveTab, "lab_i2c_avsz_msv_chart", "lab_i2c_avsz_msv_", 5,
                              {QT_TR_NOOP("Master adatvonal meghajtása"), QT_TR_NOOP("Slave adatvonal meghajtása"),
                               QT_TR_NOOP("Adatvonal állapota (SDA)"), QT_TR_NOOP("Órajel (SCL)"), QT_TR_NOOP("Mintavétel")},
                              "lab_i2c_avsz_msv_");
    summary_ = buildChart(summaryTab, "lab_i2c_avsz_chart", "lab_i2c_avsz_", 3,
                          {QT_TR_NOOP("Adatvonal állapota (SDA)"), QT_TR_NOOP("Órajel (SCL)"), QT_TR_NOOP("Mintavétel")},
                          "lab_i2c_avsz_");
    buildOutcome(outcomeTab);
}

ui::SignalChart* TransactionResultPages::buildChart(QWidget* tab, const QString& name,
                                                    const QString& stem, int lanes,
                                                    const std::vector<const char*>& captions,
                                                    const QString& toolStem) {
    label(*captions_, captions.size() == 5 ? QT_TR_NOOP("Master/Slave viszony") : QT_TR_NOOP("Adatkommunikáció összefoglalása"),
          tab, chartPlace.left(), 2, true);
    auto* chart = new ui::SignalChart(ChartModel::Style::Signal, tab);
    chart->setObjectName(name);
    chart->setGeometry(chartPlace);
    chart->setBackground(0xFFFFFF);
    chart->setLeftRange(0, lanes);
    chart->setBottomRange(0, 1200);
    chart->setTimeLabelsVisible(true);
    chart->setPanningAllowed(true);
    if (lanes == 5) {
        chart->addSeries(stem + "smaster", true, 0x000000);
        chart->addSeries(stem + "sslave", true, 0x000000);
    }
    chart->addSeries(stem + "sadatvonal", true, 0x000000);
    chart->addSeries(stem + "sorajel", false, clockSeriesColour);
    chart->addSeries(stem + "sm", false, sampleSeriesColour);
    ui::addLaneCaptions(*captions_, captions, tab, 0, chartPlace.left() - 4, *chart);
    const ChartFamily family = lanes == 5 ? ChartFamily::MasterSlave : ChartFamily::Summary;
    ui::addChartTools(tab, chart, {toolStem, chartPlace.left(), chartPlace.right() + 1,
                                   chartPlace.bottom() + 6, true},
                      actions_, [this, stem, family] {
                          return ui::labelled(ui::transactionChartExport(stem, family,
                                                                         [this] { return table_->rows(); }),
                                              transactionLabel(settings_.settings()));
                      });
    return chart;
}

void TransactionResultPages::buildOutcome(QWidget* tab) {
    ui::CaptionKeeper& k = *captions_;
    label(k, QT_TR_NOOP("Adatkommunikáció eredménye"), tab, 8, 2, true);
    memo_ = new QPlainTextEdit(tab);
    memo_->setObjectName("lab_i2c_avsz_eredmeny");
    memo_->setReadOnly(true);
    memo_->setGeometry(8, 20, 548, 150);
    QPalette memoPalette = memo_->palette();
    memoPalette.setColor(QPalette::Base, ui::toQColor(readOnlyFieldBackground));
    memo_->setPalette(memoPalette);

    auto* amounts = new QGroupBox(tab);
    k.keep(amounts, "title", QT_TR_NOOP("Adatmennyiségek"));
    amounts->setObjectName("lab_i2c_avsz_adatmennyisegek");
    amounts->setGeometry(8, 176, 548, 128);
    ui::makeLabel(QStringLiteral("Master->Slave"), amounts, 10, 18, ui::LabelStyle::Bold);
    ui::makeLabel(QStringLiteral("Slave->Master"), amounts, 250, 18, ui::LabelStyle::Bold);
    for (int i = 0; i < 8; ++i) {
        const int column = i / 4;
        const int row = i % 4;
        const int x = 10 + column * 240;
        const int y = 38 + row * 22;
        label(k, column == 0 ? countCaptions[row] : readCountCaptions[row], amounts, x, y + 3);
        auto* field = new ui::SpinField(INT_MIN, INT_MAX, 0, amounts);
        field->setObjectName(countNames[i]);
        field->setResultField(true);
        field->setFixedWidth(50);
        field->move(x + 140, y);
        field->adjustSize();
        counts_[static_cast<std::size_t>(i)] = field;
    }
    for (ui::SpinField* difference : {counts_[2], counts_[6]}) {
        connect(difference, &ui::SpinField::changed, this, [difference] { colourDifference(difference); });
    }
    okPicture_ = ui::makePicture("lab_i2c_avsz_ok", "ok", {32, 28}, amounts);
    okPicture_->move(500, 20);
    errorPicture_ = ui::makePicture("lab_i2c_avsz_hiba", "error", {28, 30}, amounts);
    errorPicture_->move(502, 19);
    okPicture_->hide();
    errorPicture_->hide();

    label(k, QT_TR_NOOP("Adatvonalon átküldött adatok"), tab, 560, 2, true);
    // The type column holds a bit's count and name ("addr. (R) bit 10 (A9)") in either language.
    table_ = new ui::BitTable({28, 31, 130, 44}, tab);
    table_->setObjectName("lab_i2c_avsz_tabla");
    table_->setGeometry(560, 20, 257, 579);
    ui::linkChartAndTable(*masterSlave_, *table_, {2});
    ui::linkChartAndTable(*summary_, *table_, {2});

    label(k, QT_TR_NOOP("Adatvonal állapotok összefoglalása"), tab, 8, 308, true);
    buildBreakdown(tab, {8, 326, 548, 276});
}

void TransactionResultPages::buildBreakdown(QWidget* tab, const QRect& place) {
    const QString e = "lab_i2c_avsz_eredmeny_";
    // The initialiser is positional, so the order of these names is what ties each one to its part
    // of the breakdown. In the data entries %1 stands for the byte's number, which keeps four
    // bytes on one pattern.
    const ui::BreakdownNames names{
        e + "pc",
        {"lab_i2c_start_ts", "lab_i2c_cimw_ts", "lab_i2c_adatw_ts", "lab_i2c_istart_ts",
         "lab_i2c_cimr_ts", "lab_i2c_adatr_ts", "lab_i2c_stop_ts"},
        e + "startszin", "lab_i2c_avsz_startfelt",
        e + "istartszin", "lab_i2c_avsz_ismstartfelt",
        e + "stopszin", "lab_i2c_avsz_stopfelt",
        {e + "cimw7", e + "cimw10", e + "cimwtip", e + "rw_w", "0/W", e + "cimw_nyugta",
         e + "cimwszin", e + "cimw_rwszin", e + "cimw_nyugtaszin"},
        {e + "cimr7", e + "cimr10", e + "cimrtip", e + "rw_r", "1/R", e + "cimr_nyugta",
         e + "cimrszin", e + "cimr_rwszin", e + "cimr_nyugtaszin"},
        {e + "adatw_d%1", e + "adatw_d%1ny", e + "adatw_d%1nyl", {"0/ACK", "0/ACK", "0/ACK", "0/ACK"},
         e + "adatwszin", e + "adatw_nyugtaszin", e + "adatw_adathossz"},
        {e + "adatr_d%1", e + "adatr_d%1ny", e + "adatr_d%1nyl", {"0/ACK", "0/ACK", "0/ACK", "0/ACK"},
         e + "adatrszin", e + "adatr_nyugtaszin", e + "adatr_adathossz"}};
    breakdown_ = new ui::BreakdownTabSet(names, place, tab);
    // The timing check of the drawn waveform, beside the element tabs and always shown.
    auto* timingPage = new QWidget(breakdown_);
    timingPage->setObjectName("lab_i2c_idozites_ts");
    // The title is left empty here because keepTab sets it and renews it when the language
    // changes.
    breakdown_->addTab(timingPage, QString());
    captions_->keepTab(breakdown_, timingPage, QT_TR_NOOP("Időzítés"));
    timing_ = new ui::TimingVerdictView("lab_i2c_avsz_idozites_", false, timingPage);
    // The memo of the last run, told again in the new language.
    captions_->onChange([this] {
        if (!memoShown_.empty()) {
            writeMemo();
        }
    });
    timing_->setGeometry(6, 4, place.width() - 16, place.height() - 34);
}

QTabWidget* TransactionResultPages::breakdown() const { return breakdown_; }

void TransactionResultPages::show(const TransactionSettings& settings) {
    settings_.show(settings);
    lab_i2c_avsz_szimClick();
    ui::revealPage(masterSlave_);
}

void TransactionResultPages::lab_i2c_avsz_szimClick() {
    table_->prepare();
    memo_->clear();
    for (ui::SpinField* field : counts_) {
        field->setValue(0);
    }
    const TransactionSettings settings = settings_.settings();
    const Transaction run = runTransaction(settings);
    settings_.keepPartState(run.partState);
    TransactionCharts charts = drawTransaction(run, settings.realTiming);
    timing_->showReport(checkDrawnTiming(charts, run.bitRate, settings.realTiming));
    for (const char* name : {"lab_i2c_avsz_msv_sadatvonal", "lab_i2c_avsz_msv_sorajel"}) {
        masterSlave_->setSloped(name, settings.realTiming);
    }
    for (const char* name : {"lab_i2c_avsz_sadatvonal", "lab_i2c_avsz_sorajel"}) {
        summary_->setSloped(name, settings.realTiming);
    }
    masterSlave_->setPoints("lab_i2c_avsz_msv_smaster", std::move(charts.master));
    masterSlave_->setPoints("lab_i2c_avsz_msv_sslave", std::move(charts.slave));
    masterSlave_->setPoints("lab_i2c_avsz_msv_sadatvonal", std::move(charts.sda));
    masterSlave_->setPoints("lab_i2c_avsz_msv_sorajel", std::move(charts.scl));
    masterSlave_->setPoints("lab_i2c_avsz_msv_sm", std::move(charts.sample));
    summary_->setPoints("lab_i2c_avsz_sadatvonal", std::move(charts.summarySda));
    summary_->setPoints("lab_i2c_avsz_sorajel", std::move(charts.summaryScl));
    summary_->setPoints("lab_i2c_avsz_sm", std::move(charts.summarySample));
    writeOutcome(run);
    writeTable(run);
    for (ui::SignalChart* chart : {masterSlave_, summary_}) {
        if (chart->model().bottomAxis().maximum < 0) {
            chart->setBottomMaximum(0);
        }
        chart->setBottomRange(charts.axis.minimum, charts.axis.maximum);
    }
    breakdown_->applyRun(run.tabShown, run.readFirstTabOrder);
    errorPicture_->setVisible(!run.ok);
    okPicture_->setVisible(run.ok);
}

// Called after a run and after a change of language. It words memoShown_ afresh and replaces the
// whole text, so calling it twice does not double the lines.
void TransactionResultPages::writeMemo() {
    memo_->setPlainText(transactionMemo(memoShown_).join(QLatin1Char('\n')));
    // The verdict stands in the first line.
    memo_->moveCursor(QTextCursor::Start);
    memo_->ensureCursorVisible();
}

void TransactionResultPages::writeOutcome(const Transaction& run) {
    // Stored before the call, because writeMemo takes its lines from the member and not from the
    // run.
    memoShown_ = run.memo;
    writeMemo();
    const ByteCounts& c = run.counts;
    const std::array<int, 8> values = {c.mk, c.sv, c.mksv, c.msvalos, c.sk, c.mv, c.skmv, c.smvalos};
    for (std::size_t i = 0; i < values.size(); ++i) {
        counts_[i]->setValue(values[i]);
    }
    // An address that did not occur in the run is an empty optional, and then nothing is written
    // to its tab.
    const auto fillAddress = [](ui::AddressBreakdown* tab, const std::optional<AddressTabValues>& v) {
        if (v) {
            tab->showAddress(v->tenBit, v->address);
            tab->setAck(q(v->ackText));
        }
    };
    fillAddress(&breakdown_->writeAddress(), run.writeAddress);
    fillAddress(&breakdown_->readAddress(), run.readAddress);
    const auto fillData = [](ui::DataBreakdown* tab, const std::optional<DataTabValues>& v) {
        if (!v) {
            return;
        }
        // A length of 0 is not passed on, while the bytes below are still written if there are
        // some.
        if (v->length > 0) {
            tab->setLength(v->length);
        }
        // ackTexts is read with the index of values, so the engine must supply at least one
        // acknowledge text for each byte. The index passed on counts from 0.
        for (std::size_t k = 0; k < v->values.size(); ++k) {
            tab->setByte(static_cast<int>(k), v->values[k]);
            tab->setAck(static_cast<int>(k), q(v->ackTexts[k]));
        }
    };
    fillData(&breakdown_->writeData(), run.writeData);
    fillData(&breakdown_->readData(), run.readData);
}

// Data rows start at 1 and row 0 is left alone. The final count includes it: 20 rendered rows give
// a row count of 21, and none gives 1.
void TransactionResultPages::writeTable(const Transaction& run) {
    int row = 0;
    for (const TransactionRow& r : renderTable(run.steps)) {
        ++row;
        table_->setCellText(row, 1, q(r.sender));
        table_->setRowName(row, 2, r.row);
        table_->setCellText(row, 3, q(r.row.value));
    }
    for (int r = 1; r <= row; ++r) {
        table_->setCellText(r, 0, q(rowNumberText(r)));
    }
    table_->setRowCount(row + 1);
}

} // namespace i2c::advetszim
