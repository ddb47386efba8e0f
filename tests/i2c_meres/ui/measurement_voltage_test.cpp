#include "foprogram/tform1.h"
#include "i2c/ui/bit_table.h"
#include "i2c/ui/signal_chart.h"
#include "i2c_meres/capture_chart.h"
#include "i2c_meres/ui/measurement_page.h"
#include "i2c_meres/ui/voltage_lanes.h"

#include "../../i2c/capture/scope_csv.h"
#include "support/form_fixture.h"

#include <QDoubleSpinBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace i2c;
using capture::test::scopeVdd;

struct VoltagePage : FormFixture {
    VoltagePage() {
        capture::test::ScopeLines lines = capture::test::fastTransferVolts(200);
        capture::test::addPulse(lines.scl, lines.samplesPerUs, 11.3, 40, 10, 0.2, scopeVdd);
        capture::test::addExcursion(lines.scl, lines.samplesPerUs, 2.0, 3.9, 30);
        const QString path = dir.filePath("scope.csv");
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::fromStdString(capture::test::scopeCsv(lines)));
        f.close();
        form->openRecording(path);
        QSignalSpy done(&form->measurementPage(), &meres::MeasurementPage::finished);
        EXPECT_TRUE(done.wait(30000));
    }
    ui::SignalChart* chart() { return find<ui::SignalChart>("lab_i2c_meres_chart"); }
    ui::BitTable* edges() { return find<ui::BitTable>("lab_i2c_meres_idozites_elek"); }
    QString fileLine() {
        return find<QLabel>("lab_i2c_meres_fajl")
            ->text()
            .replace(QChar(0x00A0), QLatin1Char(' '))
            .remove(QChar(0x2060));
    }
    // The rows of the edge table whose second cell begins so.
    std::vector<int> rowsOf(const QString& what) {
        std::vector<int> out;
        for (int r = 1; r < edges()->rowCount(); ++r) {
            if (edges()->cellText(r, 1).startsWith(what)) {
                out.push_back(r);
            }
        }
        return out;
    }
    QTemporaryDir dir;
};

// The voltage of each line in its lane, with the lane's VDD, VIH and VIL dashed at 100 %, 70 %
// and 30 % of its height; the levels as read beneath, thin and grey.
TEST(MeasurementVoltage, TheChartDrawsTheVoltageWithItsThreeDashedLines) {
    VoltagePage p;
    ASSERT_TRUE(p.messages.entries.empty());
    const ChartModel& m = p.chart()->model();
    const Series* scl = m.findSeries(meres::sclVoltageSeries);
    ASSERT_NE(scl, nullptr);
    EXPECT_TRUE(scl->sloped);
    ASSERT_GT(scl->points.size(), 100U);
    const auto [low, high] = std::minmax_element(
        scl->points.begin(), scl->points.end(),
        [](const TracePoint& a, const TracePoint& b) { return a.level < b.level; });
    const double vdd = p.form->measurementPage().analysis()->recording.sclAnalog->thresholds.vdd;
    const double height = meres::sclLane.high - meres::sclLane.low;
    EXPECT_NEAR(low->level, meres::sclLane.low + 0.2 / vdd * height, 0.02);
    EXPECT_NEAR(high->level, meres::sclLane.low + 3.9 / vdd * height, 0.05); // the overshoot
    EXPECT_GT(m.findSeries(meres::sdaVoltageSeries)->points.size(), 100U);
    // SCL's three, then SDA's.
    const double fractions[] = {1.0, 0.7, 0.3};
    for (int i = 0; i < 6; ++i) {
        const Series* ref =
            m.findSeries(QStringLiteral("lab_i2c_meres_ref%1").arg(i).toStdString());
        ASSERT_NE(ref, nullptr);
        EXPECT_TRUE(ref->dashed);
        ASSERT_EQ(ref->points.size(), 2U);
        const LevelPair& lane = i < 3 ? meres::sclLane : meres::sdaLane;
        EXPECT_NEAR(ref->points[0].level, lane.low + fractions[i % 3] * (lane.high - lane.low),
                    1e-9);
    }
    EXPECT_EQ(m.findSeries(meres::sclSeries)->penWidth, 1);
    // VIH of SCL is drawn on screen, dashed in grey as the timing page draws it.
    const QImage image = p.chart()->renderImage();
    const int y = p.chart()->yOfLevel(meres::sclLane.low + 0.7 * height);
    int dashes = 0;
    for (int x = 0; x < image.width(); ++x) {
        for (int dy = -1; dy <= 1; ++dy) {
            dashes += image.pixelColor(x, y + dy) == QColor(0x80, 0x80, 0x80) ? 1 : 0;
        }
    }
    EXPECT_GT(dashes, image.width() / 5);
}

// The timing tab lists each rise and fall with its time and the mode's limit, each low level
// against the noise margin, the overshoot with its peak; choosing one moves the chart to it.
TEST(MeasurementVoltage, TheEdgeTableListsTheEdgesAndChoosingOneMovesTheChart) {
    VoltagePage p;
    ASSERT_NE(p.edges(), nullptr);
    EXPECT_FALSE(p.edges()->parentWidget()->isHidden());
    const std::vector<int> rises = p.rowsOf("tr (");
    const std::vector<int> falls = p.rowsOf("tf (");
    // SCL rises 18 times, SDA a few.
    ASSERT_GE(rises.size(), 18U);
    ASSERT_GE(falls.size(), 18U);
    EXPECT_EQ(p.edges()->cellText(rises[0], 4), QString::fromUtf8("20 ns … 300 ns"));
    EXPECT_EQ(p.edges()->cellText(rises[0], 5), "ok");
    const std::vector<int> lows = p.rowsOf("alacsony szint");
    ASSERT_FALSE(lows.empty());
    EXPECT_EQ(p.edges()->cellText(lows[0], 3), "0,2 V");
    EXPECT_TRUE(p.edges()->cellText(lows[0], 4).contains("VOL(max) 0,4 V"));
    const std::vector<int> peaks = p.rowsOf(QString::fromUtf8("túllövés"));
    ASSERT_EQ(peaks.size(), 1U);
    EXPECT_EQ(p.edges()->cellText(peaks[0], 3), "3,9 V");
    EXPECT_EQ(p.edges()->cellText(peaks[0], 2), "2");
    // Choosing a fall: the chart's view is centred on it.
    const int row = falls[3];
    const double at = p.edges()->cellText(row, 2).replace(',', '.').toDouble();
    p.edges()->setCurrentCell(row - 1, 1);
    const AxisRange view = p.chart()->model().bottomAxis();
    EXPECT_NEAR((view.minimum + view.maximum) / 2, at, 0.05);
    EXPECT_LT(view.maximum - view.minimum, 5);
    // In English the rows are told again.
    p.form->setLanguage(foprogram::Language::English, false);
    EXPECT_EQ(p.edges()->cellText(lows[0], 1), "low level");
    EXPECT_EQ(p.edges()->cellText(lows[0], 3), "0.2 V");
}

// The status line says which lines were read as voltages, at which VDD (taken from the
// recording) and thresholds, and the spike their voltage showed, in either language.
TEST(MeasurementVoltage, TheStatusLineSaysHowTheVoltagesWereRead) {
    VoltagePage p;
    EXPECT_TRUE(p.fileLine().contains(QString::fromUtf8("1 tüske"))) << p.fileLine().toStdString();
    EXPECT_TRUE(p.fileLine().contains(
        QString::fromUtf8("SCL és SDA: feszültség, VDD 3,29 V (mért), VIL 0,99 V, VIH 2,3 V")))
        << p.fileLine().toStdString();
    p.form->setLanguage(foprogram::Language::English, false);
    EXPECT_TRUE(
        p.fileLine().contains("SCL and SDA: voltage, VDD 3.29 V (measured), VIL 0.99 V, VIH 2.3 V"))
        << p.fileLine().toStdString();
}

// A supply given on the timing tab reads the voltages again at its thresholds, and the status line
// says it was given; back at 0 it is taken from the recording again.
TEST(MeasurementVoltage, AGivenSupplyReadsTheVoltagesAgain) {
    VoltagePage p;
    auto* vdd = p.find<QDoubleSpinBox>("lab_i2c_meres_vdd");
    ASSERT_NE(vdd, nullptr);
    EXPECT_EQ(vdd->text(), QString::fromUtf8("a felvételből"));
    const auto setTo = [&](double v) {
        QSignalSpy done(&p.form->measurementPage(), &meres::MeasurementPage::finished);
        vdd->setValue(v);
        emit vdd->editingFinished();
        ASSERT_TRUE(done.wait(30000));
    };
    setTo(3.0);
    EXPECT_TRUE(p.fileLine().contains(QString::fromUtf8("SCL és SDA: feszültség, VDD 3 V (megadva), VIL 0,9 V, VIH 2,1 V")))
        << p.fileLine().toStdString();
    const std::vector<int> lows = p.rowsOf("alacsony szint");
    ASSERT_FALSE(lows.empty());
    EXPECT_TRUE(p.edges()->cellText(lows[0], 4).startsWith(QString::fromUtf8("≤ 0,6 V")));
    setTo(0);
    EXPECT_TRUE(p.fileLine().contains(QString::fromUtf8("VDD 3,29 V (mért)"))) << p.fileLine().toStdString();
}

} // namespace
