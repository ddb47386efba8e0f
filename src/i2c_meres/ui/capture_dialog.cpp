#include "i2c_meres/ui/capture_dialog.h"

#include "i2c_meres/export/sigrok_run.h"

#include "i2c/export/read_error_words.h"
#include "i2c/export/timing_words.h"
#include "i2c/io/save_file.h"
#include "i2c/ui/caption_keeper.h"
#include "i2c/ui/file_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace i2c::meres {

namespace {

// The rates offered where a device tells only a span of them (the demo device) or nothing.
constexpr long long usualRates[] = {100000,  200000,  500000,   1000000,  2000000,
                                    4000000, 8000000, 12000000, 16000000, 24000000};
constexpr long long defaultRate = 4000000;
// The most samples asked of one capture: its changes must fit in the recording page's memory.
constexpr int sampleLimit = 100000000;

QString rateText(long long hz) {
    return hz >= 1000000 ? QStringLiteral("%1 MHz").arg(hz / 1000000)
                         : QStringLiteral("%1 kHz").arg(hz / 1000);
}

} // namespace

CaptureDialog::CaptureDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Rogzites"));
    build();
    ticker_ = new QTimer(this);
    ticker_->setInterval(100);
    connect(ticker_, &QTimer::timeout, this, &CaptureDialog::showProgress);
    enableControls();
}

CaptureDialog::~CaptureDialog() {
    delete capture_;
    if (process_ != nullptr) {
        process_->disconnect(this);
        delete process_;
    }
}

void CaptureDialog::build() {
    captions_ = &ui::captionsOf(this, staticMetaObject.className());
    captions_->keep(this, "windowTitle", QT_TR_NOOP("Rögzítés eszközről"));
    auto* form = new QFormLayout;
    auto label = [this](const char* caption) {
        auto* l = new QLabel(this);
        captions_->keep(l, "text", caption);
        return l;
    };

    device_ = new QComboBox(this);
    device_->setObjectName(QStringLiteral("Rogzites_eszkoz"));
    device_->setMinimumContentsLength(28);
    rescan_ = new QPushButton(this);
    rescan_->setObjectName(QStringLiteral("Rogzites_kereses"));
    captions_->keep(rescan_, "text", QT_TR_NOOP("Keresés"));
    auto* deviceRow = new QHBoxLayout;
    deviceRow->addWidget(device_, 1);
    deviceRow->addWidget(rescan_);
    form->addRow(label(QT_TR_NOOP("Eszköz:")), deviceRow);

    rate_ = new QComboBox(this);
    rate_->setObjectName(QStringLiteral("Rogzites_frekvencia"));
    fillRates({std::begin(usualRates), std::end(usualRates)});
    // What one sample at that rate can show, under it: a student picks the rate knowing it.
    resolution_ = new QLabel(this);
    resolution_->setObjectName(QStringLiteral("Rogzites_minta"));
    resolution_->setWordWrap(true);
    resolution_->setTextFormat(Qt::RichText);
    auto* rateColumn = new QVBoxLayout;
    rateColumn->addWidget(rate_);
    rateColumn->addWidget(resolution_);
    form->addRow(label(QT_TR_NOOP("Mintavételi frekvencia:")), rateColumn);
    connect(rate_, &QComboBox::currentIndexChanged, this, &CaptureDialog::showResolution);

    length_ = new QSpinBox(this);
    length_->setObjectName(QStringLiteral("Rogzites_hossz"));
    length_->setRange(1, sampleLimit);
    length_->setValue(100);
    unit_ = new QComboBox(this);
    unit_->setObjectName(QStringLiteral("Rogzites_egyseg"));
    unit_->addItems({QString(), QString()});
    captions_->keep(QT_TR_NOOP("ms"), [this](const QString& t) { unit_->setItemText(0, t); });
    captions_->keep(QT_TR_NOOP("minta"), [this](const QString& t) { unit_->setItemText(1, t); });
    auto* lengthRow = new QHBoxLayout;
    lengthRow->addWidget(length_, 1);
    lengthRow->addWidget(unit_);
    form->addRow(label(QT_TR_NOOP("Hossz:")), lengthRow);

    scl_ = new QComboBox(this);
    scl_->setObjectName(QStringLiteral("Rogzites_scl"));
    sda_ = new QComboBox(this);
    sda_->setObjectName(QStringLiteral("Rogzites_sda"));
    form->addRow(label(QT_TR_NOOP("SCL csatorna:")), scl_);
    form->addRow(label(QT_TR_NOOP("SDA csatorna:")), sda_);

    trigger_ = new QCheckBox(this);
    trigger_->setObjectName(QStringLiteral("Rogzites_trigger"));
    captions_->keep(trigger_, "text",
                    QT_TR_NOOP("Indítás az első START feltételnél (SDA lefut, SCL magas)"));
    form->addRow(QString(), trigger_);
    // What a device that keeps only so many samples after its trigger will give, once known.
    triggerNote_ = new QLabel(this);
    triggerNote_->setObjectName(QStringLiteral("Rogzites_trigger_hossz"));
    triggerNote_->setWordWrap(true);
    form->addRow(QString(), triggerNote_);
    preTrigger_ = new QSpinBox(this);
    preTrigger_->setObjectName(QStringLiteral("Rogzites_elotte"));
    preTrigger_->setRange(0, 90);
    preTrigger_->setValue(10);
    preTrigger_->setSuffix(QStringLiteral(" %"));
    form->addRow(label(QT_TR_NOOP("A START előtti rész:")), preTrigger_);

    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("Rogzites_folyamat"));
    progress_->setRange(0, 100);
    progress_->setValue(0);
    state_ = new QLabel(this);
    state_->setObjectName(QStringLiteral("Rogzites_allapot"));
    state_->setWordWrap(true);
    state_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    state_->setMinimumWidth(420);

    start_ = new QPushButton(this);
    start_->setObjectName(QStringLiteral("Rogzites_inditas"));
    captions_->keep(start_, "text", QT_TR_NOOP("Rögzítés"));
    start_->setDefault(true);
    cancel_ = new QPushButton(this);
    cancel_->setObjectName(QStringLiteral("Rogzites_megszakitas"));
    captions_->keep(cancel_, "text", QT_TR_NOOP("Megszakítás"));
    save_ = new QPushButton(this);
    save_->setObjectName(QStringLiteral("Rogzites_mentes"));
    captions_->keep(save_, "text", QT_TR_NOOP("Mentés…"));
    close_ = new QPushButton(this);
    close_->setObjectName(QStringLiteral("Rogzites_bezaras"));
    captions_->keep(close_, "text", QT_TR_NOOP("Bezárás"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(start_);
    buttons->addWidget(cancel_);
    buttons->addStretch(1);
    buttons->addWidget(save_);
    buttons->addWidget(close_);

    auto* column = new QVBoxLayout(this);
    column->addLayout(form);
    column->addWidget(progress_);
    column->addWidget(state_);
    column->addLayout(buttons);

    connect(rescan_, &QPushButton::clicked, this, &CaptureDialog::rescan);
    connect(start_, &QPushButton::clicked, this, &CaptureDialog::start);
    connect(cancel_, &QPushButton::clicked, this, &CaptureDialog::cancel);
    connect(save_, &QPushButton::clicked, this, &CaptureDialog::save);
    connect(close_, &QPushButton::clicked, this, &QDialog::close);
    connect(device_, &QComboBox::currentIndexChanged, this, &CaptureDialog::showDevice);
    connect(trigger_, &QCheckBox::toggled, this, &CaptureDialog::enableControls);
    connect(trigger_, &QCheckBox::toggled, this, &CaptureDialog::showTriggerNote);
    connect(rate_, &QComboBox::currentIndexChanged, this, &CaptureDialog::showTriggerNote);
    connect(device_, &QComboBox::currentIndexChanged, this, &CaptureDialog::showTriggerNote);
    captions_->onChange([this] {
        if (stateText_) {
            state_->setText(stateText_());
        }
        showResolution();
        showTriggerNote();
    });
    showResolution();
    showTriggerNote();
}

void CaptureDialog::showTriggerNote() {
    const int i = device_->currentIndex();
    const auto known = i >= 0 && i < static_cast<int>(devices_.size())
                           ? afterTrigger_.find(devices_[static_cast<std::size_t>(i)].driver)
                           : afterTrigger_.end();
    const long long hz = rate_->currentData().toLongLong();
    if (!trigger_->isChecked() || known == afterTrigger_.end() || hz <= 0) {
        triggerNote_->clear();
        triggerNote_->hide();
        return;
    }
    QLocale locale = ui::numberLocale();
    locale.setNumberOptions(QLocale::DefaultNumberOptions);
    triggerNote_->setText(
        tr("Ez az eszköz az indítás után csak %1 mintát ad: ennél a frekvenciánál %2 ms.")
            .arg(locale.toString(known->second))
            .arg(ui::numberText(static_cast<double>(known->second) * 1000 / static_cast<double>(hz), 3)));
    triggerNote_->show();
}

void CaptureDialog::showResolution() {
    const long long hz = rate_->currentData().toLongLong();
    if (hz <= 0) {
        resolution_->clear();
        return;
    }
    // The checker reports only what lies more than a sample beyond a limit.
    const QString text = tr("Egy minta %1 ns: ennél rövidebb tüskét és ennél kisebb időzítési "
                            "eltérést a felvétel nem mutat ki.")
                             .arg(ui::numberText(1e9 / static_cast<double>(hz), 1));
    // Rich text only for its line spacing: wrapped lines of the interface font otherwise touch.
    resolution_->setText(
        QStringLiteral("<p style=\"line-height:125%; margin:0\">%1</p>").arg(text.toHtmlEscaped()));
}

void CaptureDialog::showState(std::function<QString()> compose) {
    stateText_ = std::move(compose);
    state_->setText(stateText_ ? stateText_() : QString());
}

void CaptureDialog::enableControls() {
    const bool idle = !busy();
    for (QWidget* w : std::initializer_list<QWidget*>{device_, rescan_, rate_, length_, unit_, scl_,
                                                      sda_, close_}) {
        w->setEnabled(idle);
    }
    trigger_->setEnabled(idle && triggers_);
    preTrigger_->setEnabled(idle && preTriggers_ && trigger_->isChecked());
    start_->setEnabled(idle && device_->currentIndex() >= 0 && scl_->currentIndex() >= 0 &&
                       sda_->currentIndex() >= 0 && rate_->count() > 0);
    cancel_->setEnabled(capture_ != nullptr);
    save_->setEnabled(idle && !captured_.isEmpty());
}

CaptureSettings CaptureDialog::settings() const {
    CaptureSettings s;
    const int i = device_->currentIndex();
    if (i >= 0 && i < static_cast<int>(devices_.size())) {
        s.driver = devices_[static_cast<std::size_t>(i)].driver;
        s.connection = devices_[static_cast<std::size_t>(i)].connection;
    }
    s.samplerate = rate_->currentData().toLongLong();
    if (unit_->currentIndex() == 1) {
        s.samples = length_->value();
    } else {
        s.seconds = length_->value() / 1000.0;
    }
    s.scl = scl_->currentText();
    s.sda = sda_->currentText();
    for (int c = 0; c < scl_->count(); ++c) {
        s.channels << scl_->itemText(c);
    }
    s.triggerOnStart = trigger_->isChecked();
    if (s.triggerOnStart && preTriggers_) {
        s.preTrigger = preTrigger_->value();
    }
    return s;
}

void CaptureDialog::rescan() {
    showState([] { return tr("Eszközök keresése…"); });
    runSigrok(Run::Scan, {QStringLiteral("--scan")}, 60,
              [this](const QByteArray& out) { fillDevices(out); });
}

void CaptureDialog::fillDevices(const QByteArray& scan) {
    const QString chosen = device_->currentText();
    devices_ = parseScan(QString::fromLocal8Bit(scan));
    device_->blockSignals(true);
    device_->clear();
    for (const CaptureDevice& d : devices_) {
        // The device's own description and connection, as sigrok-cli names them.
        device_->addItem(
            d.connection.isEmpty()
                ? QStringLiteral("%1 (%2)").arg(d.description, d.driver)
                : QStringLiteral("%1 (%2, %3)").arg(d.description, d.driver, d.connection));
    }
    device_->setCurrentIndex(std::max(0, device_->findText(chosen)));
    device_->blockSignals(false);
    const auto found = static_cast<int>(devices_.size());
    if (found == 0) {
        showState([] {
            return tr("Nem található logikai analizátor. Csatlakoztassa, majd nyomja meg a "
                      "Keresés gombot.");
        });
    } else {
        showState([found] { return tr("%n eszköz található.", nullptr, found); });
    }
    showDevice();
}

void CaptureDialog::showDevice() {
    const int i = device_->currentIndex();
    if (i < 0 || i >= static_cast<int>(devices_.size())) {
        fillChannels({});
        enableControls();
        return;
    }
    const CaptureDevice& d = devices_[static_cast<std::size_t>(i)];
    // Until the device tells more: the channels the scan named, every usual rate.
    applyDetails({});
    runSigrok(Run::Show, showArguments(d.driver, d.connection), 60, [this](const QByteArray& out) {
        applyDetails(parseShow(QString::fromLocal8Bit(out)));
    });
}

void CaptureDialog::applyDetails(const DeviceDetails& details) {
    const int i = device_->currentIndex();
    const QStringList scanned = i >= 0 && i < static_cast<int>(devices_.size())
                                    ? devices_[static_cast<std::size_t>(i)].channels
                                    : QStringList{};
    fillChannels(details.logicChannels.isEmpty() ? scanned : details.logicChannels);
    fillRates(offeredRates(details, {std::begin(usualRates), std::end(usualRates)}));
    // A device that names no trigger kinds is asked for none.
    triggers_ = details.logicChannels.isEmpty() || details.triggers;
    preTriggers_ = details.preTrigger;
    if (!triggers_) {
        trigger_->setChecked(false);
    }
    enableControls();
}

void CaptureDialog::fillRates(const std::vector<long long>& rates) {
    const QVariant kept = rate_->currentData();
    rate_->clear();
    for (long long hz : rates) {
        rate_->addItem(rateText(hz), hz);
    }
    // The rate chosen before, else the usual one, else the fastest below it, else the slowest.
    int chosen = kept.isValid() ? rate_->findData(kept) : -1;
    if (chosen < 0) {
        chosen = rate_->findData(defaultRate);
    }
    for (int r = 0; chosen < 0 && r < rate_->count(); ++r) {
        if (rate_->itemData(r).toLongLong() > defaultRate) {
            chosen = std::max(0, r - 1);
        }
    }
    rate_->setCurrentIndex(chosen >= 0 ? chosen : rate_->count() - 1);
}

void CaptureDialog::fillChannels(const QStringList& channels) {
    for (auto [box, fallback] : {std::pair{scl_, 0}, std::pair{sda_, 1}}) {
        const QString kept = box->currentText();
        box->clear();
        box->addItems(channels);
        const int again = box->findText(kept);
        box->setCurrentIndex(again >= 0 ? again : std::min(fallback, int(channels.size()) - 1));
    }
}

void CaptureDialog::start() {
    const CaptureSettings s = settings();
    if (s.driver.isEmpty() || busy()) {
        return;
    }
    if (s.scl == s.sda) {
        showState([] { return tr("Az SCL és az SDA csatorna nem lehet ugyanaz."); });
        return;
    }
    if (!folder_.isValid()) {
        showState([] { return tr("Nem hozható létre ideiglenes mappa a felvételnek."); });
        return;
    }
    const QString path = folder_.filePath(QStringLiteral("rogzites-%1.vcd").arg(++serial_));
    expectedSeconds_ = captureSeconds(s);
    asked_ = s;
    capture_ = new LiveCapture(s, path, this);
    capture_->setEdgeLimit(edgeLimit_);
    connect(capture_, &LiveCapture::finished, this, [this, path] { captureEnded(path); });
    progress_->setRange(0, 0);
    progress_->setValue(0);
    showProgress();
    ticker_->start();
    enableControls();
    capture_->start();
}

void CaptureDialog::cancel() {
    if (capture_ != nullptr) {
        capture_->stop();
    }
}

void CaptureDialog::done(int result) {
    cancel();
    QDialog::done(result);
}

void CaptureDialog::captureEnded(const QString& path) {
    LiveCapture::Result r = capture_->takeResult();
    capture_->deleteLater();
    capture_ = nullptr;
    ticker_->stop();
    progress_->setRange(0, 100);
    // Only a whole capture's bar stays full.
    progress_->setValue(r.end == LiveCapture::End::Whole ? 100 : 0);
    const bool shown = r.recorded();
    QString kept;
    if (shown && r.fileError.isEmpty()) {
        captured_ = path;
    } else if (shown) {
        kept = r.fileError;
    }
    const bool whole = r.end == LiveCapture::End::Whole;
    // Shorter than asked: said how long and why, and remembered of a device that keeps only so
    // many samples after its trigger, so that the dialog offers what it gives.
    const CapturedLength got = capturedLength(
        asked_, shown ? r.recording->capture.end - r.recording->capture.begin : 0);
    const bool shorter = whole && shown && got.shorter();
    if (shorter && asked_.triggerOnStart) {
        afterTrigger_[asked_.driver] = samplesSent(r.errors).value_or(got.samples);
        showTriggerNote();
    }
    showState([why = endText(r), shown, whole, kept, shorter, got, asked = asked_,
               errors = r.errors] {
        QString text = whole ? tr("A felvétel elkészült; a Mérés lapon látható.") : why;
        if (shorter) {
            text += QLatin1Char(' ') + shortCaptureText(asked, got, errors);
        }
        if (shown && !whole) {
            text += QLatin1Char(' ') + tr("Az addig rögzített rész a Mérés lapon látható.");
        }
        if (!kept.isEmpty()) {
            text += QLatin1Char(' ') +
                    tr("Menteni nem lehet: az ideiglenes másolata nem írható (%1).").arg(kept);
        }
        return text;
    });
    enableControls();
    if (shown) {
        recording_ = std::move(r.recording);
        emit captured(path);
    }
}

QString CaptureDialog::endText(const LiveCapture::Result& r) {
    using End = LiveCapture::End;
    switch (r.end) {
    case End::Whole:
        return {};
    case End::NotStarted:
        return notInstalledText();
    case End::TimedOut:
        return timeoutText(r.timeoutSeconds);
    case End::Stopped:
        return tr("Rögzítés megszakítva.");
    case End::Refused:
        return refusalText(r.errors);
    case End::Full:
        return tr("A felvétel %1 ms-nál megtelt (vonalanként legfeljebb %2 millió jelváltás fér "
                  "el a memóriában), ezért a rögzítés ott leállt.")
            .arg(ui::numberText(bus::toUs(r.fullAt.value_or(0)) / 1000, 3))
            .arg(capture::maxEdges / 1'000'000);
    case End::Unreadable:
        return tr("A sigrok-cli kimenete nem olvasható tovább: %1")
            .arg(r.readError ? ui::readErrorText(*r.readError) : QStringLiteral("?"));
    case End::Nothing:
        return nothingRecordedText();
    case End::Flooded:
        return floodText();
    }
    return {};
}

void CaptureDialog::runSigrok(Run run, const QStringList& arguments, int seconds,
                              std::function<void(const QByteArray&)> done) {
    if (process_ != nullptr) {
        return;
    }
    if (!folder_.isValid()) {
        showState([] { return tr("Nem hozható létre ideiglenes mappa a felvételnek."); });
        return;
    }
    run_ = run;
    done_ = std::move(done);
    process_ = new SigrokRun(arguments, seconds, this);
    connect(process_, &SigrokRun::finished, this, &CaptureDialog::ended);
    progress_->setRange(0, 0);
    progress_->setValue(0);
    ticker_->start();
    enableControls();
    process_->start();
}

void CaptureDialog::ended() {
    if (process_ == nullptr) {
        return;
    }
    SigrokRun* p = process_;
    process_ = nullptr;
    ticker_->stop();
    progress_->setRange(0, 100);
    const SigrokRun::Result r = p->result();
    p->deleteLater();
    auto done = std::move(done_);
    done_ = nullptr;
    if (r.end != SigrokRun::End::Done) {
        showState([r] { return r.failureText(); });
    }
    progress_->setValue(0);
    if (r.end == SigrokRun::End::Done) {
        done(r.output);
    }
    enableControls();
}

void CaptureDialog::showProgress() {
    if (capture_ == nullptr) {
        return;
    }
    const std::optional<bus::Tick> reached = capture_->reached();
    if (!reached) {
        // Nothing has come yet: the device is being opened, or waits for its trigger.
        showState([trigger = trigger_->isChecked()] {
            return trigger ? tr("Várakozás az első START feltételre…") : tr("Rögzítés…");
        });
        return;
    }
    // The time recorded so far, as the recording has come in.
    const double ms = bus::toUs(*reached) / 1000;
    const double total = expectedSeconds_ * 1000;
    progress_->setRange(0, 100);
    progress_->setValue(std::clamp(static_cast<int>(ms / total * 100), 0, 99));
    showState([ms, total] {
        return tr("Rögzítés… %1 / %2 ms").arg(ui::numberText(ms, 1), ui::numberText(total, 1));
    });
}

void CaptureDialog::save() {
    if (captured_.isEmpty()) {
        return;
    }
    QString filter;
    const QString vcd = tr("VCD felvétel (*.vcd)");
    const QString session = tr("sigrok munkamenet (*.sr)");
    const QString path =
        ui::saveFileName(this, tr("Felvétel mentése"), QString(), vcd + QStringLiteral(";;") + session, &filter);
    if (!path.isEmpty()) {
        saveAs(path, filter == session || path.endsWith(QLatin1String(".sr")));
    }
}

void CaptureDialog::saveAs(const QString& path, bool sessionFile) {
    auto write = [this, path](const QByteArray& bytes) {
        try {
            io::saveFile(path, bytes);
            showState([path] { return tr("Mentve: %1").arg(path); });
        } catch (const io::WriteError& e) {
            showState([text = QString::fromUtf8(e.what())] { return text; });
        }
    };
    auto read = [](const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? std::optional<QByteArray>(f.readAll()) : std::nullopt;
    };
    if (!sessionFile) {
        if (const auto bytes = read(captured_)) {
            write(*bytes);
        } else {
            showState([] { return tr("A felvétel már nem olvasható."); });
        }
        return;
    }
    // A session is made by sigrok-cli from the VCD, beside it, then written through the one writer.
    const QString made = folder_.filePath(QStringLiteral("mentes-%1.sr").arg(++serial_));
    showState([] { return tr("Munkamenet készítése…"); });
    runSigrok(Run::Convert,
              {QStringLiteral("--input-file"), captured_, QStringLiteral("--input-format"),
               QStringLiteral("vcd"), QStringLiteral("--output-format"), QStringLiteral("srzip"),
               QStringLiteral("--output-file"), made},
              60, [this, write, read, made](const QByteArray&) {
                  if (const auto bytes = read(made)) {
                      write(*bytes);
                  } else {
                      showState([] { return nothingRecordedText(); });
                  }
              });
}

} // namespace i2c::meres
