// "Rögzítés eszközről": a recording made by a logic analyser through sigrok-cli, run as a separate
// process so that the window never waits for it (a hung or unplugged device only ends a
// capture). The devices are listed by a scan; the capture is read into the edge model as it is
// recorded (its progress the time recorded), copied into a VCD kept while the window lives,
// handed to the recording page, and saved on request as VCD or sigrok session.
#pragma once

#include "i2c/capture/recording.h"
#include "i2c_meres/export/live_capture.h"
#include "i2c_meres/export/sigrok_cli.h"

#include <QDialog>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTimer;

namespace i2c::ui {
class CaptionKeeper;
}

namespace i2c::meres {

class SigrokRun;

class CaptureDialog : public QDialog {
    Q_OBJECT

public:
    explicit CaptureDialog(QWidget* parent);
    ~CaptureDialog() override;

    // Lists the devices sigrok-cli finds ("Keresés").
    void rescan();
    // Starts recording with the settings shown ("Rögzítés").
    void start();
    // Ends the capture under way; what it recorded until then is shown.
    void cancel();
    bool busy() const { return process_ != nullptr || capture_ != nullptr; }
    // The settings as the controls give them (the chosen device's driver and connection).
    CaptureSettings settings() const;
    // The last capture's VCD, while the dialog lives; empty before one succeeded.
    const QString& capturedPath() const { return captured_; }
    // The last capture as read, once: the recording page takes it.
    std::optional<capture::Recording> takeRecording() {
        return std::exchange(recording_, std::nullopt);
    }
    // The most changes a line of a capture keeps (smaller in tests).
    void setEdgeLimit(std::size_t limit) { edgeLimit_ = limit; }
    // Keeps the last capture at `path` ("Mentés…"): as the VCD it is, or as a sigrok session
    // made from it by sigrok-cli.
    void saveAs(const QString& path, bool session);

protected:
    // Closed (or Esc) while it records: the capture is stopped, and what it recorded is shown.
    void done(int result) override;

signals:
    // A capture ended with something recorded (whole, or up to where it ended): its VCD is at
    // `path`, the recording waits in takeRecording().
    void captured(const QString& path);

private:
    enum class Run { Scan, Show, Convert };
    void build();
    // Runs sigrok-cli; `done` gets its standard output when it ended well, else the complaint
    // is shown in the dialog.
    void runSigrok(Run run, const QStringList& arguments, int seconds,
                   std::function<void(const QByteArray&)> done);
    void ended();
    void captureEnded(const QString& path);
    static QString endText(const LiveCapture::Result& r);
    void fillDevices(const QByteArray& scan);
    // Asks sigrok-cli what the chosen device takes: its rates, logic channels and triggers.
    void showDevice();
    void applyDetails(const DeviceDetails& details);
    void fillChannels(const QStringList& channels);
    void fillRates(const std::vector<long long>& rates);
    // The line under the progress bar, composed now and again after a language change.
    void showState(std::function<QString()> compose);
    void showProgress();
    // The line under the rate: how long one sample is, and what that cannot show.
    void showResolution();
    void showTriggerNote();
    void enableControls();
    void save();

    ui::CaptionKeeper* captions_ = nullptr;
    QComboBox* device_ = nullptr;
    QPushButton* rescan_ = nullptr;
    QComboBox* rate_ = nullptr;
    QLabel* resolution_ = nullptr;
    QSpinBox* length_ = nullptr;
    QComboBox* unit_ = nullptr;
    QComboBox* scl_ = nullptr;
    QComboBox* sda_ = nullptr;
    QCheckBox* trigger_ = nullptr;
    QLabel* triggerNote_ = nullptr;
    QSpinBox* preTrigger_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* state_ = nullptr;
    QPushButton* start_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* close_ = nullptr;
    QTimer* ticker_ = nullptr;

    std::vector<CaptureDevice> devices_;
    QTemporaryDir folder_;
    SigrokRun* process_ = nullptr;
    Run run_ = Run::Scan;
    LiveCapture* capture_ = nullptr;
    std::optional<capture::Recording> recording_;
    std::size_t edgeLimit_ = capture::maxEdges;
    bool triggers_ = true;     // the chosen device takes a trigger
    bool preTriggers_ = false; // and keeps a share from before it
    std::function<void(const QByteArray&)> done_;
    double expectedSeconds_ = 0;
    CaptureSettings asked_; // the capture under way, as it was asked
    // The samples a device (by its driver) gives after its trigger, where it gave fewer than asked.
    std::map<QString, long long> afterTrigger_;
    QString captured_;
    std::function<QString()> stateText_;
    int serial_ = 0;
};

} // namespace i2c::meres
