// The measurement page's loading worker: a file read and analysed (or a recording checked again)
// in a thread of its own, its progress and end; the channels chosen; a time window offered.
#include "i2c_meres/ui/measurement_page_shared.h"

#include "i2c/export/read_error_words.h"
#include "i2c/export/timing_words.h"
#include "i2c/ui/labels.h"
#include "i2c/ui/messages.h"
#include "i2c/ui/signal_chart.h"
#include "i2c_meres/ui/supply_field.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace i2c::meres {

using namespace measurement;

void MeasurementPage::startLoad(const QString& path, const capture::TimeWindow& window,
                                std::optional<capture::Recording> given) {
    if (worker_ != nullptr) {
        cancel();
        worker_->wait();
    }
    auto load = std::make_shared<Load>();
    load->given = std::move(given);
    load->path = path.toStdString();
    load->window = window;
    load->edgeLimit = edgeLimit_;
    if (path != path_) {
        channels_ = {};
    }
    load->channels = channels_;
    load->vdd = supply_->vdd();
    const int chosen = mode_->currentIndex();
    if (chosen > 0) {
        load->mode = bus::allSpeedModes[static_cast<std::size_t>(chosen - 1)];
    }
    load_ = load;
    progress_->setValue(0);
    progress_->show();
    cancel_->show();
    // A capture was read as it was recorded: it is only decoded here.
    setFileLine([name = QFileInfo(path).fileName(), decoding = load->given.has_value()] {
        return decoding ? tr("Dekódolás: %1").arg(name) : tr("Beolvasás: %1").arg(name);
    });
    startWorker(load);
}

void MeasurementPage::startWorker(const std::shared_ptr<Load>& load) {
    worker_ = QThread::create([load] {
        const auto keepGoing = [&load] { return !load->cancelled.load(); };
        try {
            if (load->again) {
                checkAgain(*load->again, load->mode);
                load->result = std::move(load->again);
                return;
            }
            capture::ReadOptions options([&](double f) {
                load->fraction = f;
                return keepGoing();
            });
            options.window = load->window;
            options.edgeLimit = load->edgeLimit;
            options.vdd = load->vdd;
            options.voltageValues = bus::VoltageRecord::defaultValues; // drawn on the chart
            capture::Recording recording = load->given ? std::move(*load->given)
                                                       : capture::readRecordingFile(load->path, load->channels, options);
            load->result = analyse(std::move(recording), load->mode, true, keepGoing);
        } catch (const capture::CaptureCancelled&) {
        } catch (const capture::TooManyEdges& e) {
            load->tooLongAt = e.reached;
            load->readError = e.error();
        } catch (const capture::CaptureError& e) {
            load->readError = e.error();
        } catch (const std::bad_alloc&) {
            load->error = tr("%1: a felvétel nem fér el a memóriában").arg(q(load->path)).toStdString();
        } catch (const std::exception& e) {
            load->error = load->path + ": " + e.what();
        }
    });
    worker_->setParent(this);
    QThread* thread = worker_;
    connect(worker_, &QThread::finished, this, [this, load, thread] { loadEnded(load, thread); });
    sclChoice_->setEnabled(false);
    sdaChoice_->setEnabled(false);
    swap_->setEnabled(false);
    progressTimer_->start();
    worker_->start();
}

void MeasurementPage::cancel() {
    if (load_) {
        load_->cancelled = true;
    }
}

void MeasurementPage::loadEnded(const std::shared_ptr<Load>& load, QThread* thread) {
    // Every worker's thread ends here, also one given up for a newer reading.
    thread->deleteLater();
    if (load != load_) {
        return;
    }
    worker_ = nullptr;
    progressTimer_->stop();
    progress_->hide();
    progress_->setRange(0, 1000);
    cancel_->hide();
    if (load->tooLongAt) {
        offerWindow(q(load->path), load->window, *load->tooLongAt);
    } else if (load->readError) {
        messages_.error(ui::readErrorText(*load->readError));
    } else if (!load->error.empty()) {
        messages_.error(q(load->error));
    }
    if (load->result && load->spikesBefore && *load->spikesBefore == load->result->spikeCount &&
        !load->result->filtered) {
        // Checked again with the same transfers: the chart keeps its view, the timing is new.
        analysis_ = std::move(load->result);
        showTiming();
        chart_->setMarkers(violationMarkers(-1));
        fillChannelChoices();
    } else if (load->result) {
        analysis_ = std::move(load->result);
        path_ = QString::fromStdString(load->path);
        window_ = load->window;
        showAnalysis();
        fillChannelChoices();
    } else if (analysis_) {
        setFileLine([] { return tr("A beolvasás megszakadt; a korábbi mérés látható."); });
    } else {
        setFileLine([] { return tr("Nincs megnyitott mérés."); });
    }
    load_.reset();
    emit finished();
}

void MeasurementPage::fillChannelChoices() {
    const capture::Recording& r = analysis_->recording;
    for (QComboBox* box : {sclChoice_, sdaChoice_}) {
        box->clear();
        for (const std::string& name : r.channels) {
            // The file's own names, never translated.
            box->addItem(q(name));
        }
    }
    sclChoice_->setCurrentText(q(r.sclName));
    sdaChoice_->setCurrentText(q(r.sdaName));
    for (QWidget* w : std::initializer_list<QWidget*>{sclChoice_, sdaChoice_, swap_}) {
        w->setEnabled(r.channels.size() >= 2);
    }
}

void MeasurementPage::chooseChannels(ChannelChange changed) {
    if (!analysis_ || worker_ != nullptr) {
        return;
    }
    const capture::Recording& r = analysis_->recording;
    QString scl = sclChoice_->currentText();
    QString sda = sdaChoice_->currentText();
    if (changed == ChannelChange::Swap) {
        scl = q(r.sdaName);
        sda = q(r.sclName);
    } else if (scl == sda) {
        // One line set to the other's channel: the other takes its place.
        (changed == ChannelChange::Scl ? sda : scl) = q(changed == ChannelChange::Scl ? r.sclName : r.sdaName);
    }
    if (scl.toStdString() == r.sclName && sda.toStdString() == r.sdaName) {
        fillChannelChoices();
        return;
    }
    channels_ = {scl.toStdString(), sda.toStdString()};
    open(path_, window_);
}

void MeasurementPage::offerWindow(const QString& path, const capture::TimeWindow& tried, bus::Tick reached) {
    auto* dialog = new QDialog(chart_->window());
    dialog->setObjectName(stem + "ablak");
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(tr("Időablak megnyitása"));
    dialog->setMinimumWidth(520);
    auto* layout = new QVBoxLayout(dialog);
    const QString question =
        tr("A(z) %1 túl hosszú ahhoz, hogy egészben megnyíljon: vonalanként legfeljebb %2 millió "
           "jelváltás fér el, és ez %3 µs-nál betelt. Megnyitható egy időablaka, a felvétel saját "
           "idejében mikroszekundumban. A teljes felvételt a parancssor dolgozza fel "
           "(i2csim-export decode FÁJL).")
            .arg(QFileInfo(path).fileName())
            .arg(capture::maxEdges / 1'000'000)
            .arg(ui::numberText(bus::toUs(reached), 3));
    // Composed in the interface's language here, and set as rich text only for its line spacing:
    // wrapped lines of the interface font otherwise touch.
    auto* text = new QLabel(QStringLiteral("<p style=\"line-height:125%\">%1</p>").arg(question.toHtmlEscaped()), dialog);
    text->setTextFormat(Qt::RichText);
    text->setWordWrap(true);
    layout->addWidget(text);
    auto* form = new QFormLayout;
    const auto field = [&](const char* name, double value) {
        auto* box = new QDoubleSpinBox(dialog);
        box->setObjectName(stem + name);
        // Decimal comma, as every time on the page.
        QLocale hungarian(QLocale::Hungarian, QLocale::Hungary);
        hungarian.setNumberOptions(QLocale::OmitGroupSeparator);
        box->setLocale(hungarian);
        box->setDecimals(3);
        box->setRange(0, 9e12);
        box->setSuffix(QStringLiteral(" µs"));
        box->setValue(value);
        return box;
    };
    // In whole nanoseconds, as the fields show them.
    const double from = tried.from > 0 ? static_cast<double>(tried.from / 1000) / 1000 : 0;
    // The first part that fits: up to the last nanosecond before the change that did not.
    auto* fromBox = field("tol", from);
    auto* toBox = field("ig", std::max(from, static_cast<double>((reached - 1) / 1000) / 1000));
    form->addRow(tr("Kezdete:"), fromBox);
    form->addRow(tr("Vége:"), toBox);
    layout->addLayout(form);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Open | QDialogButtonBox::Cancel, dialog);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    connect(dialog, &QDialog::accepted, this, [this, path, fromBox, toBox] {
        capture::TimeWindow window;
        window.from = std::llround(fromBox->value() * 1e6);
        window.to = std::max(window.from, static_cast<bus::Tick>(std::llround(toBox->value() * 1e6)));
        open(path, window);
    });
    dialog->open();
}

void MeasurementPage::lab_i2c_meres_modChange() {
    if (!analysis_) {
        return;
    }
    if (worker_ != nullptr) {
        return;
    }
    // Checked again in the worker, as a reading is (another mode may filter other spikes, and
    // so decode again): the analysis is handed over and comes back.
    const int chosen = mode_->currentIndex();
    auto load = std::make_shared<Load>();
    load->path = path_.toStdString();
    if (chosen > 0) {
        load->mode = bus::allSpeedModes[static_cast<std::size_t>(chosen - 1)];
    }
    load->window = window_;
    load->spikesBefore = analysis_->spikeCount;
    load->again = std::move(analysis_);
    analysis_.reset();
    load_ = load;
    progress_->setRange(0, 0);
    progress_->show();
    startWorker(load);
    chart_->setMarkers(violationMarkers(-1));
}

} // namespace i2c::meres
