// A lab assignment recorded on the bench from the practice page: "Rögzítés eszközről…" opens the
// window's capture dialog, and its capture (libsigrok's demo device here) is graded at once on
// the practice page instead of being opened on the recording page.
#include "foprogram/tform1.h"
#include "i2c/ui/lab_check_view.h"
#include "i2c_gyakorlas/ui/practice_page.h"
#include "i2c_meres/ui/capture_dialog.h"
#include "i2c_meres/ui/measurement_page.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "support/form_fixture.h"

namespace {

TEST(PracticeCapture, ABenchCaptureOfAnAssignmentIsGradedOnThePracticePage) {
    FormFixture f;
    i2c::gyakorlas::PracticePage& practice = f.form->practicePage();
    QTemporaryDir dir;
    QFile a(dir.filePath("labor.json"));
    ASSERT_TRUE(a.open(QIODevice::WriteOnly));
    a.write(
        R"({"title": "Labor", "mode": "sm", "expect": [{"transfer": {"address": "0x50", "rw": "W", "count": 1}}]})");
    a.close();
    i2c::ui::LabCheckView* view = practice.labCheck();
    QSignalSpy checked(view, &i2c::ui::LabCheckView::checked);
    practice.openLabAssignment(a.fileName());
    ASSERT_TRUE(checked.wait(30000));
    f.find<QPushButton>("lab_i2c_gyak_labor_rogzites")->click();
    auto* dialog = f.find<i2c::meres::CaptureDialog>("Rogzites");
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    auto* device = f.find<QComboBox>("Rogzites_eszkoz");
    ASSERT_TRUE(QTest::qWaitFor([&] { return device->count() > 0 && !dialog->busy(); }, 60000));
    const int demo = device->findText("(demo)", Qt::MatchContains);
    ASSERT_GE(demo, 0);
    device->setCurrentIndex(demo);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog->busy(); }, 60000));
    f.find<QComboBox>("Rogzites_scl")->setCurrentText("D2");
    f.find<QComboBox>("Rogzites_sda")->setCurrentText("D3");
    auto* rate = f.find<QComboBox>("Rogzites_frekvencia");
    rate->setCurrentIndex(rate->findText("1 MHz"));
    f.find<QComboBox>("Rogzites_egyseg")->setCurrentIndex(1);
    f.find<QSpinBox>("Rogzites_hossz")->setValue(20000);
    QSignalSpy captured(dialog, &i2c::meres::CaptureDialog::captured);
    checked.clear();
    f.find<QPushButton>("Rogzites_inditas")->click();
    ASSERT_TRUE(captured.wait(60000));
    ASSERT_TRUE(checked.count() > 0 || checked.wait(30000));
    // Graded: the capture's file named as the student, its points told.
    EXPECT_TRUE(view->shown().graded) << view->shown().refusal.toStdString();
    EXPECT_FALSE(view->shown().criteria.empty());
    EXPECT_TRUE(f.find<QLabel>("lab_i2c_gyak_labor_osszesen")
                    ->text()
                    .startsWith(QStringLiteral("Összesen: ")));
    // Not opened on the recording page.
    EXPECT_FALSE(f.form->measurementPage().analysis().has_value());
    EXPECT_FALSE(f.form->measurementPage().loading());
}

} // namespace
