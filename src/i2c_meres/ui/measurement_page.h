// The "Mérés" page: a logic analyser's recording (VCD, sigrok session or CSV) read in a worker
// thread with a progress bar and a cancel button, drawn like the composite view (decimated to
// the chart's width so that panning stays smooth), its transfers listed, the chosen one's bit
// table and breakdown shown, and the timing check with every violation marked on the chart.
#pragma once

#include "i2c/export/chart_export.h"
#include "i2c/devices/device_layer.h"
#include "i2c_meres/capture_analysis.h"
#include "i2c_meres/transfer_filter.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QThread;
class QToolButton;
class QTimer;
class QWidget;

namespace i2c::ui {
class BitTable;
class CaptionKeeper;
class BreakdownTabSet;
class ChartActions;
class Messages;
class SignalChart;
class LabChecker;
class LabCheckView;
class TimingVerdictView;
} // namespace i2c::ui

namespace i2c::meres {

class DevicePanel;
class DeviceRow;
class EdgeTable;
class SupplyField;

class MeasurementPage : public QObject {
    Q_OBJECT

public:
    // `devicesTab`, where given, holds the choice of parts and their memory.
    MeasurementPage(QWidget* chartTab, QWidget* breakdownTab, QWidget* timingTab,
                    ui::ChartActions& actions, ui::Messages& messages, QWidget* devicesTab = nullptr);
    ~MeasurementPage() override;

    // Starts reading the file (or a time window of it) in the background; a reading under way
    // is given up. A recording longer than the window holds offers a time window of it.
    void open(const QString& path, const capture::TimeWindow& window = {});
    // Shows a recording read elsewhere (a capture, read as it was recorded) from the file at
    // `path`, which is read again for other channels.
    void show(capture::Recording recording, const QString& path);
    bool loading() const { return worker_ != nullptr; }
    // The most changes a line of a recording keeps in the window (smaller in tests).
    void setEdgeLimit(std::size_t limit) { edgeLimit_ = limit; }
    void cancel();
    const std::optional<CaptureAnalysis>& analysis() const { return analysis_; }
    ui::SignalChart* chart() const { return chart_; }

    // Shows the chosen transfer: the chart moves to it, its table and breakdown are filled.
    void lab_i2c_meres_listaChange();
    // The chosen speed mode (or the guess) checks the recording again.
    void lab_i2c_meres_modChange();
    // Marks the chosen violation on the chart and brings it into view.
    void showViolation(int index);
    // The chosen operation of the parts: the chart moves to its transfers.
    void lab_i2c_meres_muveletekChange();
    DevicePanel* devicePanel() const { return devicePanel_; }
    const std::vector<devices::Operation>& operations() const { return operations_; }

    // "Ellenőrzés feladat szerint…": the recording shown graded against a lab assignment by the
    // checker the window hands over (the practice module's), shown beside the transfers; the
    // transfers of the steps found green, the first difference red and chosen on the chart.
    void setLabChecker(std::shared_ptr<const ui::LabChecker> checker);
    void lab_i2c_meres_feladatClick();
    // Checks the recording shown (and each one shown after it) against the assignment at `path`.
    void checkAssignment(const QString& path);
    ui::LabCheckView* labCheck() const { return labCheck_; }

signals:
    // A reading has ended: read, refused or cancelled.
    void finished();

private:
    struct Load;

    void buildChartTab(QWidget* tab, ui::ChartActions& actions);
    void buildBreakdown(QWidget* tab);
    void buildTiming(QWidget* tab);
    void startLoad(const QString& path, const capture::TimeWindow& window,
                   std::optional<capture::Recording> given);
    void loadEnded(const std::shared_ptr<Load>& load, QThread* thread);
    // Starts the worker on a load: reading and analysing, or checking a recording again.
    void startWorker(const std::shared_ptr<Load>& load);
    // The channels the user chose (or swapped): the recording is read again with them.
    enum class ChannelChange { Scl, Sda, Swap };
    void chooseChannels(ChannelChange changed);
    void fillChannelChoices();
    // The recording does not fit whole: a dialog proposes the part before `reached`.
    void offerWindow(const QString& path, const capture::TimeWindow& tried, bus::Tick reached);
    void showAnalysis();
    void fillTransferTable(std::size_t transfer);
    // The line above the chart, composed now and again after a language change.
    void setFileLine(std::function<QString()> compose);
    QString analysisLine() const;
    static QString moreTransfersText(std::size_t more);
    // The recording as the chart's view of it, at its width; its decoded row what the decoder
    // read there. The page's chart and its own window's follow their views this way.
    void followView(ui::SignalChart& chart);
    void redrawView(ui::SignalChart& chart);
    void showTiming();
    void showBreakdown(const Transfer& t);
    std::vector<DimensionMarker> violationMarkers(int chosen) const;
    // The chosen parts read the recording again: the operations, the device row, the memory.
    void readParts();
    void buildTransferFilter(QWidget* tab, int top);
    void fillOperationFilter();
    TransferFilter currentFilter() const;
    // The transfers the filter passes, listed again; their lines told again.
    void refillTransfers();
    void retellTransfers();
    void fillTransferTableOfRow();
    // The lab check (measurement_assignment.cpp).
    void buildLabCheck(QWidget* tab, const QRect& panel, const QRect& button);
    void recheckAssignment();
    void labChecked();
    void colourCheckedTransfers();
    // A transfer's time: that transfer chosen (the chart moves to it); a timing fault's: marked;
    // any other time brought into the chart's middle.
    void showCheckedAt(bus::Tick at, bool transfer);

    ui::Messages& messages_;
    ui::CaptionKeeper* captions_;          // the chart tab's
    ui::CaptionKeeper* breakdownCaptions_; // the breakdown tab's
    ui::CaptionKeeper* timingCaptions_;    // the timing tab's
    std::function<QString()> fileLine_;
    std::optional<CaptureAnalysis> analysis_;
    QThread* worker_ = nullptr;
    std::shared_ptr<Load> load_;
    QTimer* progressTimer_ = nullptr;
    QLabel* file_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QComboBox* sclChoice_ = nullptr;
    QComboBox* sdaChoice_ = nullptr;
    QToolButton* swap_ = nullptr;
    ui::SignalChart* chart_ = nullptr;
    QListWidget* list_ = nullptr;
    ui::BitTable* table_ = nullptr;
    ui::BreakdownTabSet* breakdown_ = nullptr;
    QComboBox* mode_ = nullptr;
    ui::TimingVerdictView* verdict_ = nullptr;
    EdgeTable* edges_ = nullptr;
    SupplyField* supply_ = nullptr;
    QListWidget* operationList_ = nullptr;
    DeviceRow* deviceRow_ = nullptr;
    DevicePanel* devicePanel_ = nullptr;
    std::vector<devices::Operation> operations_;
    std::vector<std::size_t> shown_; // the transfers listed, by their index
    QComboBox* addressForm_ = nullptr;
    QLineEdit* filterAddress_ = nullptr;
    QComboBox* filterDirection_ = nullptr;
    QCheckBox* filterNack_ = nullptr;
    QCheckBox* filterViolation_ = nullptr;
    QComboBox* filterOperation_ = nullptr;
    bool redrawing_ = false;
    QString path_;
    capture::TimeWindow window_;      // the part of path_ shown
    capture::ChannelChoice channels_; // chosen for path_; empty: by name or activity
    std::size_t edgeLimit_ = capture::maxEdges;
    std::shared_ptr<const ui::LabChecker> labChecker_;
    QString assignment_;
    ui::LabCheckView* labCheck_ = nullptr;
    QWidget* labPanel_ = nullptr;
    QPushButton* labButton_ = nullptr;
};

// What the recording chart's save button writes besides the picture: SCL and SDA as read.
ui::ChartExport measurementChartExport(std::function<std::vector<QStringList>()> table = {});
// The two lines of a recording as a VCD, every change kept.
std::string recordingVcd(const CaptureAnalysis& a);

} // namespace i2c::meres
