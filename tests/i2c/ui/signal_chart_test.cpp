#include "i2c/chart/chart_geometry.h"
#include "i2c/element_kind.h"
#include "i2c/picture/chart_painter.h"
#include "i2c/ui/signal_chart.h"

#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include "support/qt_printers.h"

#include <stdexcept>

namespace i2c::ui {
namespace {

// Splits the packed colour into its channels, since its byte order is the reverse of the one
// QColor takes for a plain number.
QColor qColour(Colour c) { return QColor(redOf(c), greenOf(c), blueOf(c)); }

// Level axis 0..4 on a 400 x 200 image: the plot runs from x = 4 to 396, y = 4 to 196.
struct PaintFixture {
    PaintFixture() : model(ChartModel::Style::Signal) {
        model.setBackground(0xFFFFFF);
        model.setBottomRange(0, 10);
        model.setLeftRange(0, 4);
        Series& s = model.addSeries("t_sadatvonal", true, 0);
        addPointAt(s.points, 0, 1.9, colourOf(ElementKind::Plain));
        addPointAt(s.points, 4, 1.9, colourOf(ElementKind::Plain));
        addPointAt(s.points, 8, 1.1, colourOf(ElementKind::Start)); // edge at x(4)
        // Each point's level and colour hold from the previous point's time up to its own. This
        // one therefore runs from 8 to 14 and has to be cut at 10, while the edge down to 1.1
        // stands at time 4.
        addPointAt(s.points, 14, 1.9, colourOf(ElementKind::Stop));  // runs past the range
    }
    QImage paint() const {
        QImage image(400, 200, QImage::Format_RGB32);
        QPainter painter(&image);
        paintChart(painter, model, image.rect());
        return image;
    }
    ChartModel model;
};

TEST(ChartPainting, VerticalStrokeTakesTheNewPointsColour) {
    const PaintFixture f;
    const QImage image = f.paint();
    // The same rectangle and ranges as in the fixture. Time 4 lies at 4 + 392 * 4 / 10 = 160.8, so
    // column 160 is read; the two levels lie at y 104.8 and 143.2, so their middle is row 124.
    const PlotMapping map{{4, 4, 392, 192}, {0, 10}, {0, 4}};
    const int edgeX = static_cast<int>(map.x(4));
    const int midY = static_cast<int>((map.y(1.9) + map.y(1.1)) / 2);
    EXPECT_EQ(image.pixelColor(edgeX, midY), qColour(colourOf(ElementKind::Start)));
    // The horizontal stroke at the low level up to x(8) is green as well.
    EXPECT_EQ(image.pixelColor(static_cast<int>(map.x(6)), static_cast<int>(map.y(1.1))),
              qColour(colourOf(ElementKind::Start)));
    // The stop stroke reaches the right edge of the plot and no further.
    const int stopY = static_cast<int>(map.y(1.9));
    EXPECT_EQ(image.pixelColor(static_cast<int>(map.x(9.5)), stopY),
              qColour(colourOf(ElementKind::Stop)));
    // The plot ends at x = 396, so these last two columns must keep the background.
    for (int x = 398; x < 400; ++x) {
        EXPECT_EQ(image.pixelColor(x, stopY), QColor(Qt::white)) << x;
    }
}

TEST(ChartPainting, SeriesColourStandsForTheMarker) {
    ChartModel model;
    model.setBackground(0xFFFFFF);
    model.setBottomRange(0, 2);
    model.setLeftRange(0, 1);
    Series& s = model.addSeries("t_sorajel", false, 0x935620);
    // The points get times 0, 1 and 2 on an axis of 0 to 2, so the middle one lies at the image
    // centre, the pixel read below.
    appendPoint(s.points, 0.5, useSeriesColour);
    appendPoint(s.points, 0.5, useSeriesColour);
    appendPoint(s.points, 0.5, useSeriesColour);
    QImage image(100, 50, QImage::Format_RGB32);
    QPainter painter(&image);
    paintChart(painter, model, image.rect());
    painter.end();
    EXPECT_EQ(image.pixelColor(50, 25), qColour(0x935620));
}

// A marker whose interval lies off the visible axis is not drawn at all (no bracket piled up at
// the edge); one inside is, with its extension line down to the crossing it measures.
TEST(ChartPainting, MarkersOffTheAxisAreLeftOut) {
    // Paints one marker on an otherwise empty chart and counts the pixels of exactly its colour,
    // so a count of zero means nothing of it was drawn.
    const auto paintWith = [](const DimensionMarker& m) {
        ChartModel model;
        model.setBackground(0xFFFFFF);
        model.setBottomRange(0, 10);
        model.setLeftRange(0, 4);
        model.setMarkers({m});
        QImage image(400, 200, QImage::Format_RGB32);
        QPainter painter(&image);
        paintChart(painter, model, image.rect());
        painter.end();
        int marked = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                marked += image.pixelColor(x, y) == qColour(0x0000C0) ? 1 : 0;
            }
        }
        return std::pair(image, marked);
    };
    const DimensionMarker inside{2, 4, 3, "tLOW", 0x0000C0, 1.0, 1.0};
    const auto [image, marked] = paintWith(inside);
    EXPECT_GT(marked, 0);
    // The extension line runs from the bracket (level 3) down to level 1 at x(2).
    const PlotMapping map{{4, 4, 392, 192}, {0, 10}, {0, 4}};
    int dots = 0;
    // Levels grow upwards and rows downwards, so the scan goes from the higher level to the lower.
    // It starts below the bracket at 3, so the bracket's own line is not counted, and more than
    // five hits are enough because the line may have gaps.
    for (int y = static_cast<int>(map.y(2.8)); y <= static_cast<int>(map.y(1.1)); ++y) {
        dots += image.pixelColor(static_cast<int>(map.x(2)), y) == qColour(0x0000C0) ? 1 : 0;
    }
    EXPECT_GT(dots, 5);
    // Lying partly off the axis is enough to be left out: -5 to 1 and 9 to 11 each have one end
    // within 0 to 10.
    for (const DimensionMarker& off : {DimensionMarker{12, 14, 3, "tLOW", 0x0000C0}, DimensionMarker{-5, 1, 3, "tLOW", 0x0000C0},
                                       DimensionMarker{9, 11, 3, "tHIGH", 0x0000C0}}) {
        EXPECT_EQ(paintWith(off).second, 0) << off.from << " … " << off.to;
    }
}

TEST(SignalChart, AxisWritesInTheWrongOrderAreRefused) {
    SignalChart chart;
    chart.setBottomRange(0, 54);
    // A minimum of 60 above the maximum of 54 would turn the axis round. The call throws and
    // leaves the old range whole, so moving an axis upwards needs the maximum written first or
    // both ends at once.
    EXPECT_THROW(chart.setBottomMinimum(60), std::invalid_argument);
    EXPECT_EQ(chart.model().bottomAxis(), (AxisRange{0, 54}));
}

TEST(SignalChart, DraggingPansBothEndsWhereAllowed) {
    SignalChart chart;
    chart.resize(739, 496);
    chart.setBottomRange(0, 1200);
    chart.setLeftRange(0, 5);
    chart.setTimeLabelsVisible(true);
    chart.show();
    // The same drag is made twice. The first, before panning is allowed, must leave the axis
    // alone, which shows that the flag makes the difference.
    QTest::mousePress(&chart, Qt::LeftButton, {}, QPoint(400, 200));
    QTest::mouseMove(&chart, QPoint(300, 200));
    QTest::mouseRelease(&chart, Qt::LeftButton, {}, QPoint(300, 200));
    EXPECT_EQ(chart.model().bottomAxis(), (AxisRange{0, 1200})); // panning not allowed

    chart.setPanningAllowed(true);
    QTest::mousePress(&chart, Qt::LeftButton, {}, QPoint(400, 200));
    QTest::mouseMove(&chart, QPoint(300, 200));
    QTest::mouseRelease(&chart, Qt::LeftButton, {}, QPoint(300, 200));
    const AxisRange moved = chart.model().bottomAxis();
    EXPECT_GT(moved.minimum, 0);
    // Dragging to the left brings in later times, and both ends move by the same amount, so the
    // span stays 1200.
    EXPECT_DOUBLE_EQ(moved.span(), 1200);
}

TEST(SignalChart, RenderedImageHasTheOnScreenSize) {
    SignalChart chart;
    chart.resize(725, 412);
    EXPECT_EQ(chart.renderImage().size(), QSize(725, 412));
}

} // namespace
} // namespace i2c::ui

#include "i2c/ui/chart_tools.h"

#include <cmath>

#include <QPageLayout>
#include <QPrinter>
#include <QTemporaryDir>
#include <QFile>
#include <QRegularExpression>

namespace i2c::ui {
namespace {

TEST(ChartTools, PrintingToAPdfGivesOneLandscapePageAndRestoresTheOrientation) {
    SignalChart chart;
    chart.setObjectName("lab_i2c_acssz_masv7_chart");
    chart.resize(725, 412);
    chart.setBottomRange(0, 54);
    chart.setLeftRange(0, 4);
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("chart.pdf"));
    // Starts from the orientation that printing has to change, so the check after the call shows
    // it was put back.
    printer.setPageOrientation(QPageLayout::Portrait);
    printChartLandscape(chart, printer);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);
    EXPECT_EQ(printer.docName(), "lab_i2c_acssz_masv7_chart");
    QFile pdf(dir.filePath("chart.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // The character after the name matters: without it the "/Type /Pages" tree node would be
    // counted as a page.
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") +
                  bytes.count("/Type /Page "),
              1);
    // A landscape A4 or Letter page is wider than high.
    const QRegularExpression box("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]");
    const QRegularExpressionMatch m = box.match(QString::fromLatin1(bytes));
    ASSERT_TRUE(m.hasMatch());
    EXPECT_GT(m.captured(1).toDouble(), m.captured(2).toDouble());

    // Printing into a file that cannot be written names the file, not the printer, and leaves
    // what was there.
    printer.setOutputFileName(dir.filePath("missing/chart.pdf"));
    // ADD_FAILURE does not throw, so it cannot end up in the handler; it records that the call
    // returned without an error. The text expected names the missing folder.
    try {
        printChartLandscape(chart, printer);
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), "A mappa nem létezik: " + dir.filePath("missing"));
    }
}

TEST(ChartTools, ZoomStaysWithinAMillionthAndAMillionTimesTheRunsSpan) {
    SignalChart chart;
    chart.setBottomRange(-10, 1137.5);
    // About twenty halvings reach a millionth of 1147.5, and the rest must change nothing. The
    // minimum stays at -10, since zooming moves the maximum.
    for (int i = 0; i < 200; ++i) {
        scaleTimeSpan(chart, 0.5);
    }
    EXPECT_NEAR(chart.model().bottomAxis().span(), 1147.5e-6, 1e-12);
    EXPECT_EQ(chart.model().bottomAxis().minimum, -10);
    // Without an upper limit, 3000 doublings would overflow a double to infinity.
    for (int i = 0; i < 3000; ++i) {
        scaleTimeSpan(chart, 2.0);
    }
    EXPECT_NEAR(chart.model().bottomAxis().span(), 1147.5e6, 1);
    // From either end the run's span comes back by the opposite presses.
    chart.setBottomRange(0, 100);
    // The halvings past the lower limit are lost, so sixty doublings go well beyond the starting
    // span of 100 and stop at the upper limit. The checks therefore ask for a larger, finite span
    // and not for 100 itself.
    for (int i = 0; i < 60; ++i) {
        scaleTimeSpan(chart, 0.5);
    }
    for (int i = 0; i < 60; ++i) {
        scaleTimeSpan(chart, 2.0);
    }
    EXPECT_GT(chart.model().bottomAxis().span(), 100);
    EXPECT_TRUE(std::isfinite(chart.model().bottomAxis().maximum));
}

} // namespace
} // namespace i2c::ui
