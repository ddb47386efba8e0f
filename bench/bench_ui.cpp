// Painting and widget paths, on the offscreen platform.
#include "foprogram/tform1.h"
#include "i2c/element_kind.h"
#include "i2c/ui/signal_chart.h"
#include "i2c/ui/spin_field.h"
#include "i2c/ui/radio_group.h"
#include "i2c_acsszim/ui/composite_result_page.h"
#include "i2c_acsszim/ui/simplified_frame_tab.h"
#include "i2c_advetszim/ui/transaction_result_pages.h"
#include "i2c_buszesem/ui/bus_events_page.h"
#include "i2c/bus/clock_plan.h"
#include "i2c_meres/capture_chart.h"
#include <QListWidget>
#include "i2c/picture/chart_painter.h"
#include "i2c/bus/chart_reading.h"
#include "i2c/levels.h"
#include <QPushButton>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

// A 739 x 496 chart of five series with 1 000 points each.
void BM_PaintFiveSeries(benchmark::State& state) {
    i2c::ChartModel model;
    model.setBottomRange(0, 1000);
    model.setLeftRange(0, 5);
    model.setTimeLabelsVisible(true);
    const i2c::ElementKind kinds[] = {i2c::ElementKind::Address, i2c::ElementKind::Data,
                                      i2c::ElementKind::Ack, i2c::ElementKind::Start};
    for (int s = 0; s < 5; ++s) {
        i2c::Series& series = model.addSeries("s" + std::to_string(s), s < 3, 0x935620);
        for (int i = 0; i < 1000; ++i) {
            const double level = s + ((i * 7 + s) % 3 == 0 ? 0.9 : 0.1);
            const i2c::Colour colour =
                s < 3 ? i2c::colourOf(kinds[(i / 9) % 4]) : i2c::useSeriesColour;
            i2c::addPointAt(series.points, i, level, colour);
        }
    }
    QImage image(739, 496, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        i2c::ui::paintChart(painter, model, image.rect());
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PaintFiveSeries)->Unit(benchmark::kMillisecond);

foprogram::Environment benchEnvironment(i2c::ui::RecordedMessages& messages) {
    foprogram::Environment env;
    env.messages = &messages;
    env.screenSize = [] { return QSize(1600, 1200); };
    env.now = [] { return QDateTime(QDate(2024, 5, 17), QTime(9, 5, 3)); };
    env.descriptionFolders = {QStringLiteral(I2CSIM_SOURCE_DIR "/inf")};
    return env;
}

// One press of "Szimuláció" on the composite view, type 5, to every output written and the
// chart repainted.
void BM_CompositeRun(benchmark::State& state) {
    i2c::ui::RecordedMessages messages;
    foprogram::TForm1 form(benchEnvironment(messages));
    form.show();
    form.buildSimulationPages();
    form.findChild<i2c::ui::RadioGroup*>("lab_i2c_acssz_csom_tip")->setItemIndex(5);
    form.Adatcsomagszimulci5Click();
    form.pages().packetViews->setCurrentIndex(1);
    form.pages().compositeTabs->setCurrentIndex(1);
    QApplication::processEvents();
    for (auto _ : state) {
        form.compositeResult().lab_i2c_acssz_szimClick();
        form.compositeResult().chart()->repaint();
    }
}
BENCHMARK(BM_CompositeRun)->Unit(benchmark::kMillisecond);

// One press of the transaction's "Szimuláció" to every output written and the chart repainted,
// with the window in the given language.
void pressTransaction(benchmark::State& state, foprogram::Language language) {
    i2c::ui::RecordedMessages messages;
    foprogram::TForm1 form(benchEnvironment(messages));
    form.show();
    form.buildSimulationPages();
    form.setLanguage(language, false);
    form.Adsvtelszimulci4Click();
    form.pages().transactionTabs->setCurrentIndex(3);
    QApplication::processEvents();
    for (auto _ : state) {
        form.lab_i2c_avsz_szimClick();
        form.transactionResult().masterSlaveChart()->repaint();
    }
}

void BM_TransactionPress(benchmark::State& state) { pressTransaction(state, foprogram::Language::Hungarian); }
BENCHMARK(BM_TransactionPress)->Unit(benchmark::kMillisecond);

// The same press in English: the run's texts are composed in the language as they are written,
// with no lookup of the window's captions afterwards, so it costs what the Hungarian press does.
void BM_TransactionPressInEnglish(benchmark::State& state) { pressTransaction(state, foprogram::Language::English); }
BENCHMARK(BM_TransactionPressInEnglish)->Unit(benchmark::kMillisecond);

// A language switch of the whole window, every page built and run once: Hungarian to English
// and back, so each iteration is two switches.
void BM_LanguageSwitchTwice(benchmark::State& state) {
    i2c::ui::RecordedMessages messages;
    foprogram::TForm1 form(benchEnvironment(messages));
    form.show();
    form.buildSimulationPages();
    form.timingPage();
    form.busEventsPage();
    form.measurementPage();
    form.findChild<QPushButton*>("lab_i2c_avsz_szim")->click();
    form.findChild<QPushButton*>("lab_i2c_busz_szim")->click();
    for (auto _ : state) {
        form.setLanguage(foprogram::Language::English, false);
        form.setLanguage(foprogram::Language::Hungarian, false);
    }
}
BENCHMARK(BM_LanguageSwitchTwice)->Unit(benchmark::kMillisecond);

// Reading a transaction chart back as a bus: what the first hover over it costs.
void BM_TransactionChartMarks(benchmark::State& state) {
    i2c::ui::RecordedMessages messages;
    foprogram::TForm1 form(benchEnvironment(messages));
    form.buildSimulationPages();
    form.findChild<QPushButton*>("lab_i2c_avsz_szim")->click();
    auto* chart = form.findChild<i2c::ui::SignalChart*>("lab_i2c_avsz_msv_chart");
    const i2c::ChartLevels levels = i2c::levelsOf(i2c::ChartFamily::MasterSlave);
    for (auto _ : state) {
        std::vector<i2c::bus::ChartMark> marks = i2c::bus::chartMarks(
            {&chart->points("lab_i2c_avsz_msv_sorajel"), *levels.scl, false},
            {&chart->points("lab_i2c_avsz_msv_sadatvonal"), *levels.sda, false});
        benchmark::DoNotOptimize(marks);
    }
}
BENCHMARK(BM_TransactionChartMarks)->Unit(benchmark::kMicrosecond);

// The whole window: construction with its start-up sequence, then one paint of it.
void BM_MainWindowConstructAndPaint(benchmark::State& state) {
    i2c::ui::RecordedMessages messages;
    const foprogram::Environment env = benchEnvironment(messages);
    for (auto _ : state) {
        foprogram::TForm1 form(env);
        benchmark::DoNotOptimize(form.grab());
    }
}
BENCHMARK(BM_MainWindowConstructAndPaint)->Unit(benchmark::kMillisecond);

struct NoPrinting : i2c::ui::ChartActions {
    void printChart(const i2c::ui::SignalChart&) override {}
    void saveChart(const i2c::ui::SignalChart&, const i2c::ui::ChartExport&) override {}
};

// One press of "Szimuláció" on the shared-bus page, the arbitration of four devices, to the
// memo, the table and the repainted chart.
void BM_BusEventsPress(benchmark::State& state) {
    i2c::ui::RecordedMessages messages;
    foprogram::TForm1 form(benchEnvironment(messages));
    form.show();
    form.buildSimulationPages();
    form.pages().root->setCurrentIndex(4);
    form.pages().busTabs->setCurrentIndex(1);
    form.findChild<QListWidget*>("lab_i2c_busz_lista")->setCurrentRow(1);
    QApplication::processEvents();
    for (auto _ : state) {
        form.busEventsPage().lab_i2c_busz_szimClick();
        form.busEventsPage().chart()->repaint();
    }
}
BENCHMARK(BM_BusEventsPress)->Unit(benchmark::kMillisecond);

// One frame of a ten-million-edge recording while panning: the decimated traces of the view
// (a tenth of the recording, moved by a tenth of the view each frame) and the painting of the
// 739 x 300 chart.
void BM_RecordingFrame10MEdges(benchmark::State& state) {
    std::vector<bool> bits;
    unsigned value = 0x5A;
    while (bits.size() < 3900000) {
        value = value * 1103515245u + 12345u;
        i2c::bus::appendFrame(bits, static_cast<int>((value >> 16) & 0xFF), false);
    }
    i2c::capture::Recording recording;
    recording.capture = i2c::bus::synthesiseTransfer(
        bits, i2c::bus::planClock(i2c::bus::SpeedMode::Fm, 400000, i2c::bus::fromNs(150), i2c::bus::fromNs(80)), false);
    const i2c::meres::CaptureAnalysis analysis = i2c::meres::analyse(std::move(recording), std::nullopt, true);
    const i2c::AxisRange whole = i2c::meres::wholeRecording(analysis);
    i2c::ChartModel model;
    model.addSeries(i2c::meres::sdaSeries, true, 0);
    model.addSeries(i2c::meres::sclSeries, false, i2c::clockSeriesColour);
    model.setLeftRange(0, i2c::meres::levelTop);
    model.setTimeLabelsVisible(true);
    QImage image(739, 300, QImage::Format_RGB32);
    double from = whole.minimum;
    const double span = whole.span() / 10;
    for (auto _ : state) {
        from = from + span / 10 > whole.maximum - span ? whole.minimum : from + span / 10;
        model.setBottomRange(from, from + span);
        i2c::meres::CaptureTraces t = i2c::meres::captureTraces(analysis, model.bottomAxis(), image.width());
        model.findSeries(i2c::meres::sdaSeries)->points = std::move(t.sda);
        model.findSeries(i2c::meres::sclSeries)->points = std::move(t.scl);
        QPainter painter(&image);
        i2c::ui::paintChart(painter, model, image.rect());
    }
    state.counters["edges"] = static_cast<double>(analysis.recording.capture.scl.edges.size() +
                                                  analysis.recording.capture.sda.edges.size());
}
BENCHMARK(BM_RecordingFrame10MEdges)->Unit(benchmark::kMillisecond);

// One change of an address field through its handler to the repainted chart.
void BM_SimplifiedInputToRepaint(benchmark::State& state) {
    NoPrinting printing;
    QWidget page;
    page.resize(900, 740);
    i2c::acsszim::SimplifiedFrameTab tab(i2c::PacketType::MasterTxRx7, &page, printing);
    page.show();
    QApplication::processEvents();
    auto* field = page.findChild<i2c::ui::SpinField*>("lab_i2c_acssz_mav7_cim");
    int value = 8;
    for (auto _ : state) {
        value = value == 119 ? 8 : value + 1;
        field->setValue(value);
        tab.chart()->repaint();
    }
}
BENCHMARK(BM_SimplifiedInputToRepaint)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
