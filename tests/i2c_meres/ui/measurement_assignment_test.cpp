// The recording page held against a lab assignment, through the real widgets: the expected steps
// beside the transfers, found ones green and the first difference red and chosen on the chart,
// the points; a broken assignment refused with its place.
#include "i2c/ui/lab_check_view.h"
#include "i2c/ui/signal_chart.h"
#include "i2c_meres/ui/measurement_page.h"

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include "support/bus_writer.h"
#include "support/form_fixture.h"

namespace {

// Write 10h and a byte at 50h, then read two bytes after a repeated START, in Fast-mode at the
// hand-written bus's 133 kbit/s.
const char* const assignment = R"({"title": "Visszaolvasás", "mode": "fm", "rate": {"bps": 133333},
  "expect": [
    {"transfer": {"address": "0x50", "rw": "W", "bytes": ["0x10", "0x48"], "then": "sr"}},
    {"transfer": {"address": "0x50", "rw": "R", "count": 2}}]})";

// The student's bus: the write (its second byte `second`), a repeated START, the read; a comment
// naming the student.
std::string studentBus(int second, bool fullHigh = true) {
    i2c::test::BusWriter w;
    w.start();
    w.byte(0xA0, true);
    w.byte(0x10, true, fullHigh ? 5000 : 300); // 300 ns: SCL high shorter than Fast-mode's tHIGH
    w.byte(second, true);
    w.wait(250);
    w.repeatedStart();
    w.byte(0xA1, true);
    w.byte(0x48, true);
    w.byte(0x45, false);
    w.wait(250);
    w.stop();
    return "$comment student: Kiss Anna $end\n" + w.vcd();
}

unsigned rgbOf(const QBrush& b) {
    return b.style() == Qt::NoBrush ? 0 : b.color().rgb() & 0xFFFFFF;
}

struct Checked : FormFixture {
    QTemporaryDir dir;

    QString file(const QString& name, const std::string& text) {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.data(), static_cast<qint64>(text.size()));
        return path;
    }
    void open(const QString& recording) {
        form->openRecording(recording);
        QSignalSpy done(&form->measurementPage(), &i2c::meres::MeasurementPage::finished);
        ASSERT_TRUE(done.wait(30000));
    }
    // The assignment opened as the button's dialog opens it, and the check awaited.
    void check(const QString& path) {
        i2c::ui::LabCheckView* view = form->measurementPage().labCheck();
        QSignalSpy checked(view, &i2c::ui::LabCheckView::checked);
        form->measurementPage().checkAssignment(path);
        ASSERT_TRUE(checked.wait(30000));
    }
    QListWidget* steps() { return find<QListWidget>("lab_i2c_meres_feladat_lepesek"); }
    QListWidget* transfers() { return find<QListWidget>("lab_i2c_meres_lista"); }
    QString text(const char* name) { return find<QLabel>(QString::fromUtf8(name))->text(); }
    std::vector<unsigned> colours(QListWidget* list) {
        std::vector<unsigned> out;
        for (int i = 0; i < list->count(); ++i) {
            out.push_back(rgbOf(list->item(i)->background()));
        }
        return out;
    }
    QString points() {
        auto* table = find<QTableWidget>("lab_i2c_meres_feladat_pontok");
        QStringList out;
        for (int r = 0; r < table->rowCount(); ++r) {
            out << table->item(r, 0)->text() + "=" + table->item(r, 1)->text();
        }
        return out.join(", ");
    }
};

constexpr unsigned green = i2c::ui::foundRgb;
constexpr unsigned red = i2c::ui::differsRgb;

TEST(MeasurementAssignment, AMatchingRecordingIsGreenWithEveryPoint) {
    Checked p;
    p.open(p.file("anna.vcd", studentBus(0x48)));
    auto* button = p.find<QPushButton>("lab_i2c_meres_feladat");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(button->text(), QStringLiteral("Ellenőrzés feladat szerint…"));
    p.check(p.file("a.json", assignment));
    EXPECT_TRUE(p.find<QWidget>("lab_i2c_meres_feladat_panel")->isVisible());
    ASSERT_EQ(p.steps()->count(), 2);
    EXPECT_EQ(p.steps()->item(0)->text(), "1. 50h W 10 48");
    EXPECT_EQ(p.steps()->item(1)->text(), QStringLiteral("2. 50h R ×2"));
    EXPECT_EQ(p.colours(p.steps()), (std::vector<unsigned>{green, green}));
    EXPECT_EQ(p.colours(p.transfers()), (std::vector<unsigned>{green, green}));
    EXPECT_EQ(p.text("lab_i2c_meres_feladat_cim"), QStringLiteral("Visszaolvasás — Kiss Anna"));
    EXPECT_EQ(
        p.points(),
        QStringLiteral(
            "Sorrend=2 / 2, 1. lépés=1 / 1, 2. lépés=1 / 1, Időzítés=2 / 2, Bitsebesség=1 / 1"));
    EXPECT_EQ(p.text("lab_i2c_meres_feladat_osszesen"),
              QStringLiteral("Összesen: 7 / 7 pont — megfelelt"));
    EXPECT_EQ(p.text("lab_i2c_meres_feladat_elteres"), QStringLiteral("Nincs eltérés."));
    EXPECT_TRUE(p.messages.entries.empty());
    // In English, composed again from the grade; the student's and the title's words as given.
    p.form->setLanguage(foprogram::Language::English, false);
    EXPECT_EQ(button->text(), QStringLiteral("Check against assignment…"));
    EXPECT_EQ(
        p.points(),
        QStringLiteral("Sequence=2 / 2, Step 1=1 / 1, Step 2=1 / 1, Timing=2 / 2, Bit rate=1 / 1"));
    EXPECT_EQ(p.text("lab_i2c_meres_feladat_osszesen"),
              QStringLiteral("Total: 7 / 7 points — passed"));
    EXPECT_EQ(p.text("lab_i2c_meres_feladat_cim"), QStringLiteral("Visszaolvasás — Kiss Anna"));
    EXPECT_EQ(p.colours(p.steps()), (std::vector<unsigned>{green, green}));
    p.form->setLanguage(foprogram::Language::Hungarian, false);
    // Closed, the bits are seen again and the transfers lose their colours.
    p.find<QToolButton>("lab_i2c_meres_feladat_bezar")->click();
    EXPECT_FALSE(p.find<QWidget>("lab_i2c_meres_feladat_panel")->isVisible());
    EXPECT_EQ(p.colours(p.transfers()), (std::vector<unsigned>{0, 0}));
}

TEST(MeasurementAssignment, TheFirstDifferenceIsRedAndChosenOnTheChart) {
    Checked p;
    p.open(p.file("bela.vcd", studentBus(0x49)));
    const QString a = p.file("a.json", assignment);
    p.check(a);
    EXPECT_EQ(p.colours(p.steps()), (std::vector<unsigned>{red, green}));
    EXPECT_EQ(p.colours(p.transfers()), (std::vector<unsigned>{red, green}));
    EXPECT_EQ(p.transfers()->currentRow(), 0);
    EXPECT_TRUE(p.text("lab_i2c_meres_feladat_elteres")
                    .startsWith(QStringLiteral(
                        "1. átvitel: 50h W 10 48 várt, 50h W 10 49 látott — a 2. bájt más, 10 µs")))
        << p.text("lab_i2c_meres_feladat_elteres").toStdString();
    EXPECT_EQ(p.text("lab_i2c_meres_feladat_osszesen"),
              QStringLiteral("Összesen: 4 / 7 pont — nem felelt meg"));
    // The chart shows the transfer the recording differs at.
    const i2c::AxisRange view = p.form->measurementPage().chart()->model().bottomAxis();
    const auto& first = p.form->measurementPage().analysis()->transfers[0];
    EXPECT_LE(view.minimum, i2c::bus::toUs(first.start));
    EXPECT_GE(view.maximum, i2c::bus::toUs(first.end));
    EXPECT_LT(view.maximum, i2c::bus::toUs(p.form->measurementPage().analysis()->transfers[1].end));
    // Another recording opened is checked again against the same assignment.
    QSignalSpy checked(p.form->measurementPage().labCheck(), &i2c::ui::LabCheckView::checked);
    p.open(p.file("cili.vcd", studentBus(0x48)));
    ASSERT_TRUE(checked.wait(30000));
    EXPECT_EQ(p.colours(p.steps()), (std::vector<unsigned>{green, green}));
}

// The sequence right, its timing not: the fault is marked and told on the chart, as the timing
// tab's list marks it.
TEST(MeasurementAssignment, ATimingFaultIsMarkedOnTheChart) {
    Checked p;
    p.open(p.file("dani.vcd", studentBus(0x48, false)));
    p.check(p.file("a.json", assignment));
    EXPECT_EQ(p.colours(p.steps()), (std::vector<unsigned>{green, green}));
    EXPECT_EQ(p.colours(p.transfers()), (std::vector<unsigned>{green, green}));
    EXPECT_EQ(p.text("lab_i2c_meres_feladat_osszesen"),
              QStringLiteral("Összesen: 5 / 7 pont — nem felelt meg"));
    const auto& violations = p.form->measurementPage().analysis()->timing.violations;
    ASSERT_FALSE(violations.empty());
    const i2c::ui::SignalChart* chart = p.form->measurementPage().chart();
    bool labelled = false;
    for (const i2c::DimensionMarker& m : chart->model().markers()) {
        labelled = labelled || !m.text.empty();
    }
    EXPECT_TRUE(labelled);
    const i2c::AxisRange view = chart->model().bottomAxis();
    const auto& m = violations.front().measurement;
    EXPECT_NEAR((view.minimum + view.maximum) / 2,
                (i2c::bus::toUs(m.from) + i2c::bus::toUs(m.to)) / 2, 1e-6);
}

TEST(MeasurementAssignment, ABrokenAssignmentIsRefusedWithItsPlace) {
    Checked p;
    p.open(p.file("anna.vcd", studentBus(0x48)));
    p.check(p.file("broken.json",
                   R"({"title": "t", "expect": [{"transfer": {"address": "0x50", "rw": "X"}}]})"));
    EXPECT_EQ(p.steps()->count(), 0);
    EXPECT_TRUE(p.text("lab_i2c_meres_feladat_elteres").contains("expect[0].transfer.rw"))
        << p.text("lab_i2c_meres_feladat_elteres").toStdString();
    EXPECT_EQ(p.colours(p.transfers()), (std::vector<unsigned>{0, 0}));
}

} // namespace
