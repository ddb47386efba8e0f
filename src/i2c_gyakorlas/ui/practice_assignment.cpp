// The practice page hands a student a lab assignment: its steps in words, then a recording of
// them (a file, or a capture on the bench through the window's capture dialog) graded at once by
// the same checker as the recording page and `grade`.
#include "i2c_gyakorlas/ui/practice_page.h"

#include "i2c/ui/caption_keeper.h"
#include "i2c/ui/file_dialogs.h"
#include "i2c/ui/lab_check_view.h"
#include "i2c_gyakorlas/export/lab_checker.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace i2c::gyakorlas {

namespace {

const QString labStem = QStringLiteral("lab_i2c_gyak_labor");

QPushButton* labButton(const QString& name, QWidget* parent) {
    auto* b = new QPushButton(parent);
    b->setObjectName(name);
    return b;
}

} // namespace

QWidget* PracticePage::buildLab(QWidget* tab) {
    auto* group = new QGroupBox(tab);
    group->setObjectName(labStem + "_doboz");
    captions_->keep(group, "title", QT_TR_NOOP("Laborfeladat"));
    auto* l = new QHBoxLayout(group);
    l->setContentsMargins(6, 4, 6, 4);
    auto* buttons = new QVBoxLayout;
    auto* open = labButton(labStem, group);
    captions_->keep(open, "text", QT_TR_NOOP("Laborfeladat megnyitása…"));
    labRecording_ = labButton(labStem + "_felvetel", group);
    captions_->keep(labRecording_, "text", QT_TR_NOOP("Felvétel értékelése…"));
    labCapture_ = labButton(labStem + "_rogzites", group);
    captions_->keep(labCapture_, "text", QT_TR_NOOP("Rögzítés eszközről…"));
    captions_->keep(
        labCapture_, "toolTip",
        QT_TR_NOOP("A feladat felvétele logikai analizátorral; a felvétel rögtön értékelődik"));
    for (QPushButton* b : {open, labRecording_, labCapture_}) {
        buttons->addWidget(b);
    }
    labRecording_->setEnabled(false);
    labCapture_->setEnabled(false);
    buttons->addStretch();
    l->addLayout(buttons);
    labCheck_ = new ui::LabCheckView(labStem + "_", group, Qt::Horizontal);
    labCheck_->setStepWords(true);
    l->addWidget(labCheck_, 1);
    connect(open, &QPushButton::clicked, this, &PracticePage::lab_i2c_gyak_laborClick);
    connect(labRecording_, &QPushButton::clicked, this,
            &PracticePage::lab_i2c_gyak_labor_felvetelClick);
    connect(labCapture_, &QPushButton::clicked, this, &PracticePage::captureRequested);
    return group;
}

void PracticePage::lab_i2c_gyak_laborClick() {
    const QString path = ui::LabCheckView::askForAssignment(labCheck_->window());
    if (!path.isEmpty()) {
        openLabAssignment(path);
    }
}

void PracticePage::lab_i2c_gyak_labor_felvetelClick() {
    const QString path = ui::openFileName(labCheck_->window(), tr("Felvétel értékelése"),
                                          ui::recordingFilters());
    if (!path.isEmpty()) {
        gradeLabRecording(path);
    }
}

void PracticePage::openLabAssignment(const QString& path) {
    labAssignment_ = path;
    labCheck_->run(
        [path = path.toStdString()] { return AssignmentChecker().check(path, std::nullopt); });
    labRecording_->setEnabled(true);
    labCapture_->setEnabled(true);
}

void PracticePage::gradeLabRecording(const QString& path) {
    if (labAssignment_.isEmpty()) {
        return;
    }
    labCheck_->run([assignment = labAssignment_.toStdString(), path = path.toStdString()] {
        return AssignmentChecker().check(assignment, ui::LabRecording{path, {}, {}});
    });
}

} // namespace i2c::gyakorlas
