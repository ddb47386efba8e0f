// The practice page hands a student a lab assignment, through the real widgets: its steps in
// words, then recordings graded at once against it.
#include "i2c_gyakorlas/ui/practice_page.h"

#include "i2c/ui/lab_check_view.h"
#include "i2c_gyakorlas/task_assignment.h"
#include "i2c_meres/capture_analysis.h"
#include "i2c_meres/ui/measurement_page.h"

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "support/form_fixture.h"

namespace {

using namespace i2c::gyakorlas;

struct HandOut : FormFixture {
    HandOut() { form->practicePage(); } // built when first needed
    QTemporaryDir dir;

    QString write(const QString& name, const std::string& text) {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.data(), static_cast<qint64>(text.size()));
        return path;
    }
    // The task's own bus as its simulation drives it, as a recording's file.
    QString recordingOf(const Task& task, const QString& name) {
        i2c::capture::Recording r;
        r.capture = *taskBus(task);
        r.channels = {"SCL", "SDA"};
        r.sclName = "SCL";
        r.sdaName = "SDA";
        return write(name,
                     i2c::meres::recordingVcd(i2c::meres::analyse(std::move(r), std::nullopt)));
    }
    i2c::ui::LabCheckView* view() { return form->practicePage().labCheck(); }
    template <class Act> void checked(Act act) {
        QSignalSpy done(view(), &i2c::ui::LabCheckView::checked);
        act();
        ASSERT_TRUE(done.wait(30000));
    }
    QListWidget* steps() { return find<QListWidget>("lab_i2c_gyak_labor_lepesek"); }
    QString text(const char* name) { return find<QLabel>(QString::fromUtf8(name))->text(); }
    std::vector<unsigned> colours() {
        std::vector<unsigned> out;
        for (int i = 0; i < steps()->count(); ++i) {
            const QBrush b = steps()->item(i)->background();
            out.push_back(b.style() == Qt::NoBrush ? 0 : b.color().rgb() & 0xFFFFFF);
        }
        return out;
    }
};

TEST(PracticeAssignment, AHandedOutAssignmentIsShownInWordsAndARecordingGradedAtOnce) {
    HandOut p;
    // A transaction whose Slave does not answer the Master's address.
    const Task task = makeTask(TaskKind::TransactionVerdict, 2, Level::Easy);
    std::optional<Assignment> a = taskAssignment(task);
    ASSERT_TRUE(a);
    a->title = "Labor 1";
    const QString path = p.write("labor.json", assignmentText(*a));
    EXPECT_FALSE(p.find<QPushButton>("lab_i2c_gyak_labor_felvetel")->isEnabled());
    p.checked([&] { p.form->practicePage().openLabAssignment(path); });
    ASSERT_EQ(p.steps()->count(), static_cast<int>(a->expect.size()));
    EXPECT_EQ(p.steps()->item(0)->text(),
              QStringLiteral("1. 68h W NACK — a(z) 68h cím megszólítása, amelyre NACK a válasz"));
    EXPECT_EQ(p.text("lab_i2c_gyak_labor_osszesen"),
              QStringLiteral("Ezt kell felvenni: a lépések sorban; normál mód (Sm), 100 000 bit/s "
                             "± 5 %, pontosan ebben a sorrendben."));
    EXPECT_EQ(p.colours(), std::vector<unsigned>(a->expect.size(), 0));
    EXPECT_TRUE(p.find<QPushButton>("lab_i2c_gyak_labor_felvetel")->isEnabled());
    EXPECT_TRUE(p.find<QPushButton>("lab_i2c_gyak_labor_rogzites")->isEnabled());

    // The task's own bus: every step found, every point.
    const QString good = p.recordingOf(task, "anna.vcd");
    p.checked([&] { p.form->practicePage().gradeLabRecording(good); });
    EXPECT_EQ(p.colours(), std::vector<unsigned>(a->expect.size(), i2c::ui::foundRgb));
    EXPECT_EQ(p.text("lab_i2c_gyak_labor_cim"), QStringLiteral("Labor 1 — anna"));
    const i2c::ui::LabCheck& shown = p.view()->shown();
    EXPECT_EQ(shown.points, shown.maxPoints);
    EXPECT_TRUE(p.text("lab_i2c_gyak_labor_osszesen").endsWith(QStringLiteral("pont — megfelelt")));
    EXPECT_EQ(p.text("lab_i2c_gyak_labor_elteres"), QStringLiteral("Nincs eltérés."));
    // Another task's bus: the first step differs, and is said where.
    const QString other = p.recordingOf(makeTask(TaskKind::ReadFrame, 9, Level::Easy), "bela.vcd");
    p.checked([&] { p.form->practicePage().gradeLabRecording(other); });
    EXPECT_EQ(p.colours().front(), i2c::ui::differsRgb);
    EXPECT_LT(p.view()->shown().points, p.view()->shown().maxPoints);
    EXPECT_TRUE(p.text("lab_i2c_gyak_labor_elteres").startsWith(QStringLiteral("1. átvitel: ")))
        << p.text("lab_i2c_gyak_labor_elteres").toStdString();
    EXPECT_TRUE(
        p.text("lab_i2c_gyak_labor_osszesen").endsWith(QStringLiteral("pont — nem felelt meg")));
    // Graded here, not opened on the recording page.
    EXPECT_FALSE(p.form->measurementPage().analysis().has_value());
    // A recording that cannot be read is said so with its file.
    p.checked([&] { p.form->practicePage().gradeLabRecording(p.dir.filePath("missing.vcd")); });
    EXPECT_TRUE(p.text("lab_i2c_gyak_labor_elteres").contains("missing.vcd"));
    EXPECT_TRUE(p.messages.entries.empty());
}

} // namespace
