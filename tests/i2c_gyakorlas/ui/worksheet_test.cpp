// Worksheets on paper: every chart across the printable width with its whole run (each sampling
// instant and the planted fault inside its box), nothing in the right margin, the fault marked
// in the key; checked on the layout and on the pages as pdftoppm renders them.
#include "i2c_gyakorlas/picture/worksheet.h"

#include "i2c/bus/chart_reading.h"
#include "i2c/levels.h"
#include "i2c_gyakorlas/task_chart.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace i2c;
using namespace i2c::gyakorlas;

SheetLayout laidOut(const std::vector<Task>& tasks, bool withKey) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setResolution(600);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                  QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter));
    return paintWorksheet(pdf, tasks, withKey);
}

// Every instant the chart's bit table is read at (each bit's SCL rise, START, STOP).
std::vector<double> readingInstants(const ChartModel& m) {
    const ChartLevels levels = levelsOf(ChartFamily::Summary);
    const std::string stem = taskChartStem;
    const i2c::Series* sda = m.findSeries(stem + "sadatvonal");
    const i2c::Series* scl = m.findSeries(stem + "sorajel");
    std::vector<double> out;
    for (const bus::ChartMark& mark : bus::chartMarks({&scl->points, *levels.scl, scl->sloped},
                                                      {&sda->points, *levels.sda, sda->sloped})) {
        out.push_back(mark.at);
    }
    return out;
}

void expectInside(const PlacedChart& c, const QRectF& printable, const std::vector<double>& times) {
    const PixelRect& plot = c.plot.plot;
    EXPECT_TRUE(printable.contains(c.box)) << c.box.right() << " > " << printable.right();
    EXPECT_GE(plot.left, c.box.left());
    EXPECT_LE(plot.left + plot.width, c.box.right() + 0.5);
    for (double t : times) {
        EXPECT_GE(c.plot.x(t), plot.left) << t;
        EXPECT_LE(c.plot.x(t), plot.left + plot.width) << t;
    }
}

TEST(Worksheet, EveryChartHoldsItsWholeRunAndTheFault) {
    for (TaskKind kind : allTaskKinds) {
        for (Level level : allLevels) {
            std::vector<Task> tasks;
            for (std::uint32_t seed = 1; seed <= 25; ++seed) {
                tasks.push_back(makeTask(kind, seed, level));
            }
            SCOPED_TRACE(std::string(kindKey(kind)) + " " + std::string(levelKey(level)));
            const SheetLayout layout = laidOut(tasks, true);
            std::size_t next = 0;
            for (bool answered : {false, true}) {
                for (const Task& task : tasks) {
                    const std::optional<ChartModel> chart = taskChart(task, answered);
                    if (!chart) {
                        continue;
                    }
                    ASSERT_LT(next, layout.charts.size());
                    std::vector<double> times = readingInstants(*chart);
                    ASSERT_FALSE(times.empty());
                    if (const auto* t = std::get_if<TimingTask>(&task.given)) {
                        times.push_back(t->fromUs);
                        times.push_back(t->toUs);
                    }
                    SCOPED_TRACE(task.seed);
                    expectInside(layout.charts[next++], layout.printable, times);
                }
            }
            EXPECT_EQ(next, layout.charts.size());
        }
    }
}

bool inked(QRgb pixel) {
    return qGray(pixel) < 235;
}

// The teacher's example: a mixed task of every kind and their key. At 100 dpi no page has ink
// in its right margin, and each timing task's fault is shaded inside its chart in the key.
TEST(Worksheet, PrintedPagesKeepTheirMarginsAndShowTheFault) {
    std::vector<Task> tasks;
    for (std::uint32_t seed = 100; seed < 100 + std::size(allTaskKinds); ++seed) {
        tasks.push_back(makeTask(mixedKind(seed), seed, Level::Medium));
    }
    tasks.push_back(makeTask(TaskKind::TimingViolation, 7, Level::Hard));
    QTemporaryDir dir;
    const QString pdf = dir.filePath("key.pdf");
    const SheetLayout layout = saveWorksheet(pdf, tasks, true);
    // Charts drawn as lines and fonts subset: a few kilobytes a page, not pictures and whole fonts.
    EXPECT_LT(QFileInfo(pdf).size(), 20000 * layout.pages);
    QProcess render;
    render.start(QStringLiteral("pdftoppm"), {"-r", "100", "-png", pdf, dir.filePath("page")});
    ASSERT_TRUE(render.waitForFinished(60000));
    ASSERT_EQ(render.exitCode(), 0);
    std::vector<QImage> pages;
    for (const QString& name :
         QDir(dir.path()).entryList({"page-*.png"}, QDir::Files, QDir::Name)) {
        pages.emplace_back(dir.filePath(name));
    }
    ASSERT_EQ(static_cast<int>(pages.size()), layout.pages);
    const double toPng = 100.0 / 600.0;
    const double margin = 18 / 25.4 * 100; // the page margin, in the picture's pixels
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const QImage& page = pages[p];
        const int band = static_cast<int>(page.width() - margin + 2);
        bool anyInk = false;
        for (int y = 0; y < page.height(); ++y) {
            for (int x = 0; x < page.width(); ++x) {
                anyInk = anyInk || inked(page.pixel(x, y));
                if (x >= band) {
                    ASSERT_FALSE(inked(page.pixel(x, y)))
                        << "page " << p + 1 << " at " << x << ", " << y;
                }
            }
        }
        EXPECT_TRUE(anyInk) << p + 1;
    }
    // The key's charts come after the sheet's; a timing task's is shaded where its fault lies.
    int shaded = 0;
    const std::size_t sheetCharts = static_cast<std::size_t>(std::count_if(
        tasks.begin(), tasks.end(), [](const Task& t) { return taskChart(t, false).has_value(); }));
    std::size_t next = sheetCharts;
    for (const Task& task : tasks) {
        if (!taskChart(task, true)) {
            continue;
        }
        const PlacedChart& c = layout.charts[next++];
        if (const auto* t = std::get_if<TimingTask>(&task.given)) {
            const double x = c.plot.x((t->fromUs + t->toUs) / 2) * toPng + margin;
            // Under the SDA lane, above the decoded row: only the shading is there.
            const double y = (c.plot.plot.top + c.plot.plot.height * 0.97) * toPng + margin;
            const QImage& page = pages[static_cast<std::size_t>(c.page)];
            EXPECT_TRUE(inked(page.pixel(static_cast<int>(x), static_cast<int>(y))))
                << task.seed << " at " << x << ", " << y;
            EXPECT_LT(x, page.width() - margin) << task.seed;
            ++shaded;
        }
    }
    EXPECT_GE(shaded, 2);
}

} // namespace
