// i2csim-screenshots: the pictures of every page that the README, the manual and the desktop's
// software centres show, made from the real window so that they always show what it shows.
//
//   i2csim-screenshots OUTDIR [--lang hu|en] [--recording FILE] [--screen WIDTHxHEIGHT]
//
// Each picture is the window (or a chart's own window) drawn by the widgets themselves after the
// clicks a user would make; in English the names start with "en-". With --screen the window is
// fitted to a screen of that size (what shows without scrolling) and the names end with the size.
// Run under the offscreen platform it needs no display.
#include "foprogram/application.h"
#include "foprogram/environment.h"
#include "foprogram/language.h"
#include "foprogram/tform1.h"
#include "i2c/io/save_file.h"
#include "i2c/ui/chart_window.h"
#include "i2c/ui/lab_check_view.h"
#include "i2c/ui/reveal_page.h"
#include "i2c/ui/messages.h"
#include "i2c/ui/signal_chart.h"
#include "i2c/ui/spin_field.h"
#include "i2c_advetszim/ui/transaction_result_pages.h"
#include "i2c_buszesem/scenario.h"
#include "i2c_buszesem/ui/bus_events_page.h"
#include "i2c_gyakorlas/ui/practice_page.h"
#include "i2c_meres/ui/capture_dialog.h"
#include "i2c_meres/ui/measurement_page.h"

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using foprogram::TForm1;

// A message box would stop the run: what one says is printed instead.
class PrintedMessages : public i2c::ui::Messages {
public:
    void show(i2c::ui::MessageKind /*kind*/, const QString& text) override {
        std::fprintf(stderr, "i2csim-screenshots: %s\n", qPrintable(text));
    }
};

void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
}

// Shows the page a widget is on, choosing every tab above it as a user's clicks would.
void reveal(QWidget* widget) {
    i2c::ui::revealPage(widget);
    settle();
}

void click(TForm1& form, const char* name) {
    if (auto* button = form.findChild<QPushButton*>(name)) {
        button->click();
    }
    settle();
}

struct Shot {
    const char* name;
    std::function<QWidget*(TForm1&)> show; // returns what is drawn
};

// The window showing a page.
QWidget* shown(TForm1& f, QWidget* page) {
    reveal(page);
    return &f;
}

void runTransaction(TForm1& f) {
    reveal(f.pages().transactionPage);
    f.transactionResult().lab_i2c_avsz_szimClick();
}

// The arbitration of two masters, the scenario that shows most of the shared bus.
void chooseArbitration(TForm1& f) {
    reveal(f.pages().busPage);
    f.busEventsPage().choose(i2c::buszesem::ScenarioKind::Arbitration);
    settle();
}

void readRecording(TForm1& f, const QString& path) {
    QEventLoop reading;
    QObject::connect(&f.measurementPage(), &i2c::meres::MeasurementPage::finished, &reading,
                     &QEventLoop::quit);
    QTimer::singleShot(30000, &reading, &QEventLoop::quit);
    f.openRecording(path);
    reading.exec();
    settle();
}

// The arbitration recording's message expected, then a read that it does not hold: a step found,
// one missing.
QString labAssignment() {
    static QTemporaryDir dir;
    const QString path = dir.filePath("labor.json");
    i2c::io::saveFile(path, R"({"title": "Írás 50h-ra, visszaolvasás", "mode": "sm", "rate": {"bps": 100000},
  "expect": [{"transfer": {"address": "0x50", "rw": "W", "bytes": ["0x12", "0x34"], "then": "stop"}},
             {"transfer": {"address": "0x50", "rw": "R", "count": 2}}]})");
    return path;
}

void awaitCheck(i2c::ui::LabCheckView& view, const std::function<void()>& start) {
    QEventLoop checking;
    QObject::connect(&view, &i2c::ui::LabCheckView::checked, &checking, &QEventLoop::quit);
    QTimer::singleShot(30000, &checking, &QEventLoop::quit);
    start();
    checking.exec();
    settle();
}

std::vector<Shot> shots(const QString& recording) {
    return {
        {"topology", [](TForm1& f) { return shown(f, f.pages().root->widget(0)); }},
        {"simplified", [](TForm1& f) { return shown(f, f.pages().simplifiedTabs->widget(2)); }},
        {"composite",
         [](TForm1& f) {
             reveal(f.pages().compositeSettings);
             click(f, "lab_i2c_acssz_szim");
             return shown(f, f.pages().compositeResult);
         }},
        {"master-settings", [](TForm1& f) { return shown(f, f.pages().masterPage1); }},
        {"transaction-chart",
         [](TForm1& f) {
             runTransaction(f);
             return shown(f, f.pages().masterSlaveTab);
         }},
        {"transaction-result",
         [](TForm1& f) {
             runTransaction(f);
             return shown(f, f.pages().outcomeTab);
         }},
        {"timing-settings", [](TForm1& f) { return shown(f, f.pages().timingSettings); }},
        {"timing-chart", [](TForm1& f) { return shown(f, f.pages().timingChart); }},
        {"bus-events-settings",
         [](TForm1& f) {
             chooseArbitration(f);
             return shown(f, f.pages().busSettings);
         }},
        {"bus-events-chart",
         [](TForm1& f) {
             chooseArbitration(f);
             f.busEventsPage().lab_i2c_busz_szimClick();
             return shown(f, f.pages().busChart);
         }},
        {"measurement",
         [recording](TForm1& f) {
             readRecording(f, recording);
             return &f;
         }},
        {"measurement-timing",
         [recording](TForm1& f) {
             readRecording(f, recording);
             return shown(f, f.pages().measurementTiming);
         }},
        {"measurement-assignment",
         [recording](TForm1& f) {
             readRecording(f, recording);
             i2c::meres::MeasurementPage& page = f.measurementPage();
             awaitCheck(*page.labCheck(), [&page] { page.checkAssignment(labAssignment()); });
             return &f;
         }},
        {"practice-assignment",
         [recording](TForm1& f) {
             reveal(f.pages().practicePage);
             i2c::gyakorlas::PracticePage& page = f.practicePage();
             page.showTask(i2c::gyakorlas::makeTask(i2c::gyakorlas::TaskKind::FrameBits, 7,
                                                    i2c::gyakorlas::Level::Medium));
             awaitCheck(*page.labCheck(), [&page] { page.openLabAssignment(labAssignment()); });
             awaitCheck(*page.labCheck(), [&page, recording] { page.gradeLabRecording(recording); });
             return &f;
         }},
        {"practice",
         [](TForm1& f) {
             reveal(f.pages().practicePage);
             f.practicePage().showTask(i2c::gyakorlas::makeTask(i2c::gyakorlas::TaskKind::FrameBits,
                                                                7, i2c::gyakorlas::Level::Medium));
             return &f;
         }},
        {"practice-feedback",
         [](TForm1& f) {
             reveal(f.pages().practicePage);
             f.practicePage().showTask(i2c::gyakorlas::makeTask(i2c::gyakorlas::TaskKind::ReadFrame,
                                                                11, i2c::gyakorlas::Level::Medium));
             click(f, "lab_i2c_gyak_ellenoriz");
             return &f;
         }},
        {"practice-series",
         [](TForm1& f) {
             reveal(f.pages().practicePage);
             i2c::gyakorlas::PracticePage& page = f.practicePage();
             f.findChild<QComboBox*>("lab_i2c_gyak_fajta")->setCurrentIndex(4); // timing-violation
             f.findChild<i2c::ui::SpinField*>("lab_i2c_gyak_mag")->setValue(40);
             page.lab_i2c_gyak_sorozatClick();
             const auto& t = std::get<i2c::gyakorlas::TimingTask>(page.task().given);
             f.findChild<QComboBox*>("lab_i2c_gyak_v_parameter")->setCurrentIndex(1);
             f.findChild<i2c::ui::SignalChart*>("lab_i2c_gyak_chart")
                 ->setMeasureCursor(0, (t.fromUs + t.toUs) / 2);
             page.lab_i2c_gyak_ellenorizClick();
             settle();
             return &f;
         }},
        {"capture",
         [](TForm1& f) -> QWidget* {
             // A capture of libsigrok's demo device: the dialog as it stands when it is done.
             i2c::meres::CaptureDialog& dialog = f.captureDialog();
             dialog.show();
             auto* devices = f.findChild<QComboBox*>("Rogzites_eszkoz");
             dialog.rescan();
             while (dialog.busy()) {
                 QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
             }
             const int demo = devices->findText("(demo)", Qt::MatchContains);
             if (demo < 0) {
                 return nullptr;
             }
             devices->setCurrentIndex(demo);
             auto* rate = f.findChild<QComboBox*>("Rogzites_frekvencia");
             rate->setCurrentIndex(rate->findText("1 MHz"));
             f.findChild<QComboBox*>("Rogzites_egyseg")->setCurrentIndex(0);
             dialog.start();
             QEventLoop reading;
             QObject::connect(&f.measurementPage(), &i2c::meres::MeasurementPage::finished,
                              &reading, &QEventLoop::quit);
             QTimer::singleShot(60000, &reading, &QEventLoop::quit);
             reading.exec();
             settle();
             return &dialog;
         }},
        {"chart-window",
         [](TForm1& f) -> QWidget* {
             runTransaction(f);
             reveal(f.pages().masterSlaveTab);
             click(f, "lab_i2c_avsz_msv_ablak");
             auto* window = f.findChild<i2c::ui::ChartWindow*>("lab_i2c_avsz_msv_chart_ablak");
             if (window != nullptr) {
                 window->resize(1366, 700);
                 settle();
             }
             return window;
         }},
    };
}

bool save(QWidget& widget, const QString& path) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!widget.grab().save(&buffer, "PNG")) {
        return false;
    }
    try {
        i2c::io::saveFile(path, bytes);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "i2csim-screenshots: %s\n", error.what());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    foprogram::Application app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 2) {
        std::fputs("usage: i2csim-screenshots OUTDIR [--lang hu|en] [--recording FILE] "
                   "[--screen WIDTHxHEIGHT]\n",
                   stderr);
        return 2;
    }
    const QDir out(args[1]);
    const bool english = args.contains(QStringLiteral("--lang")) &&
                         args.value(args.indexOf(QStringLiteral("--lang")) + 1) == "en";
    const qsizetype r = args.indexOf(QStringLiteral("--recording"));
    const QString recording = r > 0 ? args.value(r + 1) : QString();
    const qsizetype sc = args.indexOf(QStringLiteral("--screen"));
    const QString screenName = sc > 0 ? args.value(sc + 1) : QString();
    const QStringList wh = screenName.split(QLatin1Char('x'));
    const QSize screen = wh.size() == 2 ? QSize(wh[0].toInt(), wh[1].toInt()) : QSize(1920, 1080);
    if (screen.isEmpty()) {
        std::fputs("i2csim-screenshots: --screen takes WIDTHxHEIGHT\n", stderr);
        return 2;
    }
    int failed = 0;
    for (const Shot& shot : shots(recording)) {
        if (recording.isEmpty() && (QLatin1String(shot.name).startsWith(QLatin1String("measurement")) ||
                                    QLatin1String(shot.name) == QLatin1String("practice-assignment"))) {
            continue;
        }
        PrintedMessages messages;
        foprogram::Environment env = foprogram::systemEnvironment(messages);
        env.screenSize = [screen] { return screen; };
        env.availableArea = [screen] { return QRect(QPoint(0, 0), screen); };
        env.now = [] { return QDateTime(QDate(2027, 1, 4), QTime(10, 0, 0)); };
        env.language = english ? QStringLiteral("en") : QStringLiteral("hu");
        env.saveLanguage = nullptr;
        env.recentRecordings = {};
        env.saveRecentRecordings = nullptr;
        env.practiceSeries = nullptr;
        env.savePracticeSeries = nullptr;
        TForm1 form(env);
        form.show();
        form.buildSimulationPages();
        settle();
        QWidget* drawn = shot.show(form);
        const QString name =
            (english ? QStringLiteral("en-") : QString()) + QLatin1String(shot.name) +
            (screenName.isEmpty() ? QString() : QLatin1Char('-') + screenName) + ".png";
        if (drawn == nullptr || !save(*drawn, out.filePath(name))) {
            std::fprintf(stderr, "i2csim-screenshots: %s was not drawn\n", qPrintable(name));
            ++failed;
        }
    }
    return failed == 0 ? 0 : 1;
}
