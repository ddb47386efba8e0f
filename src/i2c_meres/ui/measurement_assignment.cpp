// The recording page's lab check: "Ellenőrzés feladat szerint…" opens an assignment, the
// recording shown is graded against it by the checker the window handed over, and the grade is
// shown over the bit table, beside the transfers.
#include "i2c_meres/ui/measurement_page.h"

#include "i2c/ui/caption_keeper.h"
#include "i2c/ui/lab_check_view.h"
#include "i2c/ui/signal_chart.h"

#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>

namespace i2c::meres {

namespace {

const QString labStem = QStringLiteral("lab_i2c_meres_feladat");

bool within(bus::Tick at, bus::Tick from, bus::Tick to) {
    return from <= at && at <= to;
}

} // namespace

void MeasurementPage::buildLabCheck(QWidget* tab, const QRect& panel, const QRect& button) {
    labButton_ = new QPushButton(tab);
    labButton_->setObjectName(labStem);
    captions_->keep(labButton_, "text", QT_TR_NOOP("Ellenőrzés feladat szerint…"));
    captions_->keep(
        labButton_, "toolTip",
        QT_TR_NOOP("A megnyitott mérés összevetése egy laborfeladattal (JSON): a várt lépések, a "
                   "pontok és az első eltérés"));
    labButton_->setGeometry(button);
    labButton_->setEnabled(false); // until the window hands a checker over
    connect(labButton_, &QPushButton::clicked, this, &MeasurementPage::lab_i2c_meres_feladatClick);
    // Over the bit table while an assignment is open; closed, the bits are seen again.
    labPanel_ = new QWidget(tab);
    labPanel_->setObjectName(labStem + "_panel");
    labPanel_->setGeometry(panel);
    labPanel_->setAutoFillBackground(true);
    auto* close = new QToolButton(labPanel_);
    close->setObjectName(labStem + "_bezar");
    close->setText(QString::fromUtf8("×"));
    captions_->keep(close, "toolTip",
                    QT_TR_NOOP("A feladat bezárása: újra a kiválasztott átvitel bitjei"));
    close->setGeometry(panel.width() - 24, 0, 24, 22);
    labCheck_ = new ui::LabCheckView(labStem + "_", labPanel_);
    labCheck_->setGeometry(0, 0, panel.width() - 28, panel.height());
    labPanel_->hide();
    connect(close, &QToolButton::clicked, this, [this] {
        labPanel_->hide();
        assignment_.clear();
        labCheck_->clear();
        colourCheckedTransfers();
    });
    connect(labCheck_, &ui::LabCheckView::checked, this, &MeasurementPage::labChecked);
    connect(labCheck_, &ui::LabCheckView::stepChosen, this,
            [this](bus::Tick at) { showCheckedAt(at, true); });
}

void MeasurementPage::setLabChecker(std::shared_ptr<const ui::LabChecker> checker) {
    labChecker_ = std::move(checker);
    labButton_->setEnabled(labChecker_ != nullptr);
}

void MeasurementPage::lab_i2c_meres_feladatClick() {
    const QString path = ui::LabCheckView::askForAssignment(chart_->window());
    if (!path.isEmpty()) {
        checkAssignment(path);
    }
}

void MeasurementPage::checkAssignment(const QString& path) {
    assignment_ = path;
    labPanel_->show();
    labPanel_->raise();
    recheckAssignment();
}

void MeasurementPage::recheckAssignment() {
    if (assignment_.isEmpty() || !labChecker_) {
        return;
    }
    std::optional<ui::LabRecording> recording;
    if (analysis_) {
        recording = ui::LabRecording{path_.toStdString(), channels_, window_};
    }
    // Read again from its file, in the assignment's mode, as `grade` reads it.
    labCheck_->run([checker = labChecker_, assignment = assignment_.toStdString(), recording] {
        return checker->check(assignment, recording);
    });
    colourCheckedTransfers();
}

void MeasurementPage::labChecked() {
    colourCheckedTransfers();
    if (assignment_.isEmpty()) { // closed while it was checked
        return;
    }
    const ui::LabCheck& c = labCheck_->shown();
    if (c.graded && c.differenceAt && analysis_) {
        showCheckedAt(*c.differenceAt, c.differenceIsTransfer);
    }
}

// The transfers of the steps found green, the one the recording first differs at red; none
// while no recording is graded.
void MeasurementPage::colourCheckedTransfers() {
    if (!analysis_ || labCheck_ == nullptr) {
        return;
    }
    const ui::LabCheck& c = labCheck_->shown();
    const bool graded = c.graded && !labCheck_->running() && !assignment_.isEmpty();
    const std::size_t rows =
        std::min<std::size_t>(shown_.size(), static_cast<std::size_t>(list_->count()));
    for (std::size_t i = 0; i < rows; ++i) {
        const Transfer& t = analysis_->transfers[shown_[i]];
        QBrush brush;
        if (graded && c.differenceIsTransfer && c.differenceAt &&
            within(*c.differenceAt, t.start, t.end)) {
            brush = ui::rowColour(ui::differsRgb);
        } else if (graded &&
                   std::any_of(c.steps.begin(), c.steps.end(), [&t](const ui::LabCheckStep& s) {
                       return s.from && s.to && within(t.start, *s.from, *s.to);
                   })) {
            brush = ui::rowColour(ui::foundRgb);
        }
        list_->item(static_cast<int>(i))->setBackground(brush);
    }
}

void MeasurementPage::showCheckedAt(bus::Tick at, bool transfer) {
    if (!analysis_) {
        return;
    }
    if (transfer) {
        for (std::size_t i = 0; i < shown_.size() && static_cast<int>(i) < list_->count(); ++i) {
            const Transfer& t = analysis_->transfers[shown_[i]];
            if (within(at, t.start, t.end)) {
                list_->setCurrentRow(static_cast<int>(i));
                lab_i2c_meres_listaChange();
                return;
            }
        }
    }
    // A timing fault the page's check found too: marked and told on the chart.
    const std::vector<bus::Violation>& violations = analysis_->timing.violations;
    for (std::size_t i = 0; i < violations.size(); ++i) {
        if (violations[i].measurement.from == at) {
            showViolation(static_cast<int>(i));
            return;
        }
    }
    const double span = analysis_->bitRate ? 8e6 / *analysis_->bitRate : 100.0;
    chart_->setBottomRange(bus::toUs(at) - span / 2, bus::toUs(at) + span / 2);
}

} // namespace i2c::meres
