// The main window: menu, status bar with its clock, the page tree, the information panel,
// and the start-up sequence that fills them.
#pragma once

#include "foprogram/environment.h"
#include "foprogram/language.h"
#include "foprogram/page_tree.h"
#include "foprogram/rtf_parser.h"
#include "i2c/ui/chart_tools.h"
#include "i2c_acsszim/packet_type.h"

#include <QMainWindow>

#include <array>
#include <memory>
#include <optional>

class QLabel;
class QPrinter;
class QTimer;

namespace i2c::acsszim {
class CompositeResultPage;
class CompositeSettingsPage;
class SimplifiedFrameTab;
} // namespace i2c::acsszim

namespace i2c::advetszim {
class TransactionResultPages;
class TransactionSettingsPages;
} // namespace i2c::advetszim

namespace i2c::idozites {
class TimingPage;
} // namespace i2c::idozites
namespace i2c::buszesem {
class BusEventsPage;
} // namespace i2c::buszesem
namespace i2c::meres {
class CaptureDialog;
class MeasurementPage;
} // namespace i2c::meres
namespace i2c::gyakorlas {
class PracticePage;
} // namespace i2c::gyakorlas

namespace foprogram {

class InfoPanel;

class TForm1 : public QMainWindow, public i2c::ui::ChartActions {
    Q_OBJECT

public:
    static constexpr int clientWidth = 1177;
    static constexpr int clientHeight = 806;
    static constexpr int statusBarHeight = 19;

    explicit TForm1(Environment environment, QWidget* parent = nullptr);
    ~TForm1() override;

    const Environment& environment() const { return environment_; }
    Environment& environment() { return environment_; }
    // The page tree, with the pages the window does not show at start filled in.
    const PageTree& pages();
    InfoPanel& infoPanel() const { return *infoPanel_; }
    QString statusText(int panel) const;
    // The window's designed size: the menu bar above the client area and its status bar.
    QSize designedSize() const;
    // The pages are larger than the window shows: they scroll.
    bool contentScrolls() const;
    // What the status line says once where the window is smaller than its pages.
    static QString pagesScrollText();
    // The one printer of the window; "Nyomtató beállításai" sets it up for every printout.
    QPrinter& printer();
    // The packet and transaction pages are built once the window has finished its first
    // drawing (or when something reaches for them earlier), with their first drawings: the
    // window appears with only what it shows. Building them twice does nothing.
    void buildSimulationPages();
    i2c::acsszim::SimplifiedFrameTab& simplifiedTab(i2c::PacketType type);
    i2c::acsszim::CompositeSettingsPage& compositeSettings();
    i2c::acsszim::CompositeResultPage& compositeResult();
    i2c::advetszim::TransactionSettingsPages& transactionSettings();
    i2c::advetszim::TransactionResultPages& transactionResult();
    // Built when its tab is first shown, so that it costs nothing at start-up.
    i2c::idozites::TimingPage& timingPage();
    i2c::buszesem::BusEventsPage& busEventsPage();
    i2c::meres::MeasurementPage& measurementPage();
    i2c::gyakorlas::PracticePage& practicePage();
    // Switches every caption to the language at once, keeping what was set and run; `remember`
    // keeps the choice in the user's settings for the next start.
    void setLanguage(Language language, bool remember);
    Language language() const { return language_.current(); }
    // Shows the "Mérés" page and starts reading the recording there; the recording heads the
    // "Legutóbbi felvételek" menu.
    void openRecording(const QString& path);
    // "Rögzítés eszközről": the capture dialog (made when first asked for); its recording is
    // shown on the "Mérés" page without entering the recent menu (it lives in a temporary folder).
    i2c::meres::CaptureDialog& captureDialog();
    // Shows the "Mérés" page reading the recording.
    void showRecording(const QString& path);
    // The recording page, brought to the front on its chart.
    i2c::meres::MeasurementPage& revealMeasurementPage();
    // The recordings that menu offers, newest first (at most recentLimit).
    const QStringList& recentRecordings() const { return environment_.recentRecordings; }
    static constexpr int recentLimit = 8;

    // The print dialog, then the chart on one landscape page of the window's printer.
    void printChart(const i2c::ui::SignalChart& chart) override;
    // The save dialog, then the file in the chosen format.
    void saveChart(const i2c::ui::SignalChart& chart, const i2c::ui::ChartExport& what) override;

    void lab_i2c_avsz_szimClick();
    void ido_kiirTimer();
    void Nyomtatbelltsai1Click();
    void Kilps1Click();
    void Mrsmegnyitsa1Click();
    void Rgzitseszkozrol1Click();
    void Adatcsomagszimulci5Click();
    void Adsvtelszimulci4Click();
    void Sgmegnyitsa1Click();
    void Nvjegy1Click();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A recording dropped on the window is opened on the "Mérés" page.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void buildMenu();
    // The "Legutóbbi felvételek" menu's items, one a recording, named by the file's own name.
    void fillRecentMenu();
    void buildStatusBar();
    void checkScreen();
    // The designed size where the screen's available area holds it, else the area's size
    // with the pages scrolling.
    void fitToScreen();
    // The screen's area the window may take: the environment's, else its screen's.
    QRect availableArea() const;
    // At start, fits the window again where its frame has not come to lie inside the area.
    void settlePlacement();
    // The status line tells, for a while, that the pages scroll (in the language shown).
    void sayPagesScroll();
    void loadStartDescriptions();
    // The page controls inside the top-level pages the window does not show at start: built
    // with the simulation pages, or when a page is reached for before them.
    void buildPageControls();
    // Pages added to a tab that is already on screen show their children by hand.
    static void showBuiltChildren(std::initializer_list<QWidget*> tabs);

    Environment environment_;
    PageTree pages_;
    InfoPanel* infoPanel_ = nullptr;
    std::array<i2c::acsszim::SimplifiedFrameTab*, 6> simplifiedTabs_{};
    i2c::acsszim::CompositeSettingsPage* compositeSettings_ = nullptr;
    i2c::acsszim::CompositeResultPage* compositeResult_ = nullptr;
    i2c::advetszim::TransactionSettingsPages* transactionSettings_ = nullptr;
    i2c::advetszim::TransactionResultPages* transactionResult_ = nullptr;
    i2c::idozites::TimingPage* timingPage_ = nullptr;
    i2c::buszesem::BusEventsPage* busEventsPage_ = nullptr;
    i2c::meres::MeasurementPage* measurementPage_ = nullptr;
    i2c::gyakorlas::PracticePage* practicePage_ = nullptr;
    i2c::meres::CaptureDialog* captureDialog_ = nullptr;
    bool labCapture_ = false; // the capture under way is the practice page's lab assignment
    QLabel* statusPanels_[3] = {};
    QTimer* clock_ = nullptr;
    std::unique_ptr<QPrinter> printer_;
    bool placed_ = false;
    bool framed_ = false; // fitted knowing the window manager's frame
    bool scrollingSaid_ = false;
    bool settled_ = false; // the frame has been seen inside the available area
    int corrections_ = 0;
    static constexpr int maxCorrections = 5;
    static constexpr int settleCheckMs = 200;
    bool simulationPagesBuilt_ = false;
    QTimer* pageBuildTimer_ = nullptr;
    std::optional<RtfDocument> pendingSimulationText_;
    LanguageSwitch language_;
    bool translated_ =
        false; // another language than Hungarian has been shown: descriptions are read again
    static constexpr int pageBuildPauseMs = 40;
};

} // namespace foprogram
