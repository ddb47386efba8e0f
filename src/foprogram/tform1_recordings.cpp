#include "foprogram/tform1.h"

#include "i2c/ui/file_dialogs.h"
#include "i2c_gyakorlas/ui/practice_page.h"
#include "i2c_meres/ui/capture_dialog.h"
#include "i2c_meres/ui/measurement_page.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

// Recordings reach the measurement page from here: opened, dropped or captured.
namespace foprogram {

void TForm1::openRecording(const QString& path) {
    QStringList& recent = environment_.recentRecordings;
    const QString absolute = QFileInfo(path).absoluteFilePath();
    recent.removeAll(absolute);
    recent.prepend(absolute);
    while (recent.size() > recentLimit) {
        recent.removeLast();
    }
    if (environment_.saveRecentRecordings) {
        environment_.saveRecentRecordings(recent);
    }
    fillRecentMenu();
    showRecording(path);
}

void TForm1::showRecording(const QString& path) {
    revealMeasurementPage().open(path);
}

i2c::meres::MeasurementPage& TForm1::revealMeasurementPage() {
    buildPageControls();
    pages_.root->setCurrentWidget(pages_.measurementPage);
    pages_.measurementTabs->setCurrentIndex(0);
    return measurementPage();
}

i2c::meres::CaptureDialog& TForm1::captureDialog() {
    if (captureDialog_ == nullptr) {
        captureDialog_ = new i2c::meres::CaptureDialog(this);
        connect(captureDialog_, &i2c::meres::CaptureDialog::captured, this, [this](const QString& path) {
            if (labCapture_) {
                labCapture_ = false;
                practicePage().gradeLabRecording(path);
                return;
            }
            std::optional<i2c::capture::Recording> recording = captureDialog_->takeRecording();
            if (!recording) {
                showRecording(path);
                return;
            }
            revealMeasurementPage().show(std::move(*recording), path);
        });
    }
    return *captureDialog_;
}

void TForm1::Rgzitseszkozrol1Click() {
    labCapture_ = false; // a capture of the menu's goes to the recording page
    i2c::meres::CaptureDialog& dialog = captureDialog();
    const bool first = !dialog.isVisible() && dialog.capturedPath().isEmpty();
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
    if (first && !dialog.busy()) {
        dialog.rescan();
    }
}

void TForm1::Mrsmegnyitsa1Click() {
    const QString path = i2c::ui::openFileName(
        this, tr("Mérés megnyitása"), i2c::ui::recordingFilters());
    if (!path.isEmpty()) {
        openRecording(path);
    }
}

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    if (!urls.isEmpty() && urls.front().isLocalFile()) {
        event->acceptProposedAction();
    }
}

void TForm1::dropEvent(QDropEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    if (!urls.isEmpty() && urls.front().isLocalFile()) {
        event->acceptProposedAction();
        openRecording(urls.front().toLocalFile());
    }
}

} // namespace foprogram
