#include "foprogram/tform1.h"

#include "foprogram/clock_text.h"
#include "foprogram/description_texts.h"
#include "foprogram/info_panel.h"
#include "foprogram/init_drawings.h"
#include "i2c/colour.h"
#include "i2c/picture/qt_colour.h"
#include "i2c/ui/file_dialogs.h"
#include "i2c/ui/pictures.h"
#include "i2c_acsszim/ui/composite_result_page.h"
#include "i2c_acsszim/ui/composite_settings_page.h"
#include "i2c_acsszim/ui/simplified_frame_tab.h"
#include "i2c_advetszim/ui/transaction_result_pages.h"
#include "i2c_advetszim/ui/transaction_settings_pages.h"
#include "i2c_buszesem/ui/bus_events_page.h"
#include "i2c_gyakorlas/export/lab_checker.h"
#include "i2c_gyakorlas/ui/practice_page.h"
#include "i2c_idozites/ui/timing_page.h"
#include "i2c_meres/ui/measurement_page.h"

#include <QPushButton>

#include "i2c/export/chart_export.h"
#include "i2c/ui/signal_chart.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>

#include <QStatusBar>
#include <QTimer>
#include <algorithm>

namespace foprogram {

TForm1::TForm1(Environment environment, QWidget* parent)
    : QMainWindow(parent), environment_(std::move(environment)) {
    // 1. Every control with its designed properties.
    setObjectName("Form1");
    setWindowTitle(QStringLiteral("ZELK LAB4T2-I2C"));
    setWindowIcon(i2c::ui::builtPictureIcon("i2csim"));
    QPalette p = palette();
    p.setColor(QPalette::Window, i2c::ui::toQColor(i2c::windowBackground));
    setPalette(p);
    // The pages keep their designed size; on a screen too small for them they scroll, so that
    // every control can be reached, while the menu and the status bar stay in view.
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName("Form1_scroll");
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setAlignment(Qt::AlignCenter);
    auto* central = new QWidget(scroll);
    central->setObjectName("Form1_client");
    central->setFixedSize(clientWidth, clientHeight - statusBarHeight);
    scroll->setWidget(central);
    setCentralWidget(scroll);
    pages_ = buildPageTree(central);
    infoPanel_ = new InfoPanel(environment_, central);
    connect(pages_.root, &QTabWidget::currentChanged, this, [this](int index) {
        buildSimulationPages();
        const QWidget* page = pages_.root->widget(index);
        if (page == pages_.timingPage) {
            timingPage();
        }
        if (page == pages_.busPage) {
            busEventsPage();
        }
        if (page == pages_.measurementPage) {
            measurementPage();
        }
        if (page == pages_.practicePage) {
            practicePage();
        }
    });
    buildMenu();
    buildStatusBar();
    clock_ = new QTimer(this);
    clock_->setObjectName("ido_kiir");
    clock_->setInterval(1000);
    connect(clock_, &QTimer::timeout, this, &TForm1::ido_kiirTimer);
    resize(designedSize());
    setAcceptDrops(true);

    // 2. Screen check.
    checkScreen();
    // 3. The info box shows its first entry; its change handler does not run.
    infoPanel_->selectQuietly(0);
    // 4. The three descriptions, as one guarded block.
    loadStartDescriptions();
    // 5. The first clock text.
    ido_kiirTimer();
    // 6. The first drawings come with the simulation pages, right after the first paint.
    clock_->start();
    // 7. The language: every page sets its captions in it, now and after each switch.
    setLanguage(languageOf(environment_.language).value_or(Language::Hungarian), false);
    // The window watches its own first paints: they let the simulation pages be built.
    installEventFilter(this);
}

void TForm1::setLanguage(Language language, bool remember) {
    language_.apply(language);
    // The pages set their captions and results again now, not after the next event loop turn:
    // the window never shows two languages at once, and what follows reads the new language.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    // The descriptions in the language, where it has its own: a window that has only ever
    // shown Hungarian has read them already.
    translated_ = translated_ || language != Language::Hungarian;
    if (translated_) {
        loadStartDescriptions();
    }
    ido_kiirTimer();
    if (!statusBar()->currentMessage().isEmpty()) {
        sayPagesScroll();
    }
    for (QAction* a : findChildren<QAction*>()) {
        if (a->isCheckable() && a->data().isValid()) {
            a->setChecked(a->data().toString() == codeOf(language));
        }
    }
    if (remember && environment_.saveLanguage) {
        environment_.saveLanguage(codeOf(language));
    }
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    const bool drawing = event->type() == QEvent::Paint || event->type() == QEvent::UpdateRequest;
    // The window manager's frame is known once the window is on the screen, not before: the
    // window is fitted again with it, once, unless the user has already made it another size.
    if (watched == this && drawing && placed_ && !framed_ && windowState() == Qt::WindowNoState &&
        frameGeometry() != geometry()) {
        framed_ = true;
        QTimer::singleShot(0, this, &TForm1::fitToScreen);
    }
    if (watched == this && drawing && !simulationPagesBuilt_) {
        // The pages are built once the window has stopped drawing for a moment: its first
        // picture, and the status bar's second one right after it, reach the screen first.
        if (pageBuildTimer_ == nullptr) {
            pageBuildTimer_ = new QTimer(this);
            pageBuildTimer_->setSingleShot(true);
            pageBuildTimer_->setInterval(pageBuildPauseMs);
            connect(pageBuildTimer_, &QTimer::timeout, this, &TForm1::buildSimulationPages);
        }
        pageBuildTimer_->start();
    }
    return QMainWindow::eventFilter(watched, event);
}

// Makes sure of the inner page controls, but not of the simulation pages; those come through their
// own accessors.
const PageTree& TForm1::pages() {
    buildPageControls();
    return pages_;
}

void TForm1::buildPageControls() {
    if (!buildInnerPages(pages_)) {
        return;
    }
    connect(pages_.simulateButton, &QPushButton::clicked, this, [this] {
        // The run shows on the simulation's tab, whichever of the transaction's tabs was open.
        pages_.transactionTabs->setCurrentWidget(pages_.resultTabs->parentWidget());
        lab_i2c_avsz_szimClick();
    });
    const auto topPages = {pages_.packetPage, pages_.transactionPage, pages_.timingPage,
                           pages_.busPage, pages_.measurementPage};
    // A page on screen shows its new page control now, not after a first picture without it.
    for (QWidget* page : topPages) {
        if (page->isVisible()) {
            showBuiltChildren({page});
        }
    }
}

void TForm1::buildSimulationPages() {
    if (simulationPagesBuilt_) {
        return;
    }
    simulationPagesBuilt_ = true;
    buildPageControls();
    for (std::size_t i = 0; i < simplifiedTabs_.size(); ++i) {
        simplifiedTabs_[i] = new i2c::acsszim::SimplifiedFrameTab(
            i2c::allPacketTypes[i], pages_.simplifiedTabs->widget(static_cast<int>(i)), *this);
    }
    compositeSettings_ = new i2c::acsszim::CompositeSettingsPage(pages_.compositeSettings);
    compositeResult_ =
        new i2c::acsszim::CompositeResultPage(pages_.compositeResult, *compositeSettings_, *this);
    transactionSettings_ = new i2c::advetszim::TransactionSettingsPages(
        pages_.masterPage1, pages_.masterPage2, pages_.slavePage1);
    transactionResult_ = new i2c::advetszim::TransactionResultPages(
        pages_.masterSlaveTab, pages_.summaryTab, pages_.outcomeTab, *transactionSettings_, *this);
    pages_.simulateButton->setIcon(i2c::ui::pictureIcon("simulate"));
    initDrawings(*this);
    if (pendingSimulationText_) {
        showDescription(*pages_.simulationViewer, *pendingSimulationText_);
        pendingSimulationText_.reset();
    }
    // Built on a page that is already on screen (reached for before the first paint was
    // over), the new controls are shown by hand.
    for (int i = 0; i < pages_.simplifiedTabs->count(); ++i) {
        if (pages_.simplifiedTabs->widget(i)->isVisible()) {
            showBuiltChildren({pages_.simplifiedTabs->widget(i)});
        }
    }
    for (QWidget* tab :
         {pages_.compositeSettings, pages_.compositeResult, pages_.masterPage1, pages_.masterPage2,
          pages_.slavePage1, pages_.masterSlaveTab, pages_.summaryTab, pages_.outcomeTab}) {
        if (tab->isVisible()) {
            showBuiltChildren({tab});
        }
    }
}

// Like the three accessors after it, builds the pages on demand, so the reference is valid even
// before the window has been painted.
i2c::acsszim::CompositeSettingsPage& TForm1::compositeSettings() {
    buildSimulationPages();
    return *compositeSettings_;
}

i2c::acsszim::CompositeResultPage& TForm1::compositeResult() {
    buildSimulationPages();
    return *compositeResult_;
}

i2c::advetszim::TransactionSettingsPages& TForm1::transactionSettings() {
    buildSimulationPages();
    return *transactionSettings_;
}

i2c::advetszim::TransactionResultPages& TForm1::transactionResult() {
    buildSimulationPages();
    return *transactionResult_;
}

TForm1::~TForm1() = default;

void TForm1::buildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName("StatusBar1");
    bar->setFixedHeight(statusBarHeight);
    bar->setSizeGripEnabled(false);
    const Qt::Alignment alignments[3] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    for (int i = 0; i < 3; ++i) {
        statusPanels_[i] = new QLabel(bar);
        statusPanels_[i]->setObjectName(QString("StatusBar1_panel%1").arg(i));
        statusPanels_[i]->setFixedWidth(380);
        statusPanels_[i]->setAlignment(alignments[i] | Qt::AlignVCenter);
        statusPanels_[i]->setFrameShape(QFrame::Panel);
        statusPanels_[i]->setFrameShadow(QFrame::Sunken);
        bar->addWidget(statusPanels_[i]);
    }
    connect(bar, &QStatusBar::messageChanged, this, [this](const QString& message) {
        if (message.isEmpty()) {
            for (QLabel* panel : statusPanels_) {
                panel->show();
            }
        }
    });
    statusPanels_[0]->setText(QStringLiteral("ZELK LAB4T2-I2C"));
    statusPanels_[1]->setText(QStringLiteral("V1.0"));
}

void TForm1::loadStartDescriptions() {
    const std::pair<QTextEdit*, const char*> loads[] = {
        {infoPanel_->viewer(), infoPanel_->selectedFile()},
        {pages_.topologyViewer, "i2c_topologia.rtf"},
        {pages_.simulationViewer, "i2c_szimulacio.rtf"},
    };
    for (const auto& [viewer, file] : loads) {
        const DescriptionLoad load = readDescription(
            findDescription(environment_.descriptionFolders, QString::fromLatin1(file)));
        if (load.outcome != LoadOutcome::Failed) {
            if (viewer == pages_.simulationViewer && !simulationPagesBuilt_) {
                // On a page not yet shown: laid out with the simulation pages, after the first
                // picture.
                pendingSimulationText_ = load.document;
            } else {
                showDescription(*viewer, load.document);
            }
        }
        if (load.outcome != LoadOutcome::Loaded) {
            environment_.messages->warning(fileNotFoundText());
            return;
        }
    }
}

// A number outside 0 to 2 gives an empty string.
QString TForm1::statusText(int panel) const {
    return panel >= 0 && panel < 3 ? statusPanels_[panel]->text() : QString();
}

QPrinter& TForm1::printer() {
    // Made at first use and then kept, so what is chosen in the printer settings dialog still
    // holds when a chart is printed.
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    }
    return *printer_;
}

i2c::idozites::TimingPage& TForm1::timingPage() {
    buildPageControls();
    if (timingPage_ == nullptr) {
        timingPage_ =
            new i2c::idozites::TimingPage(pages_.timingSettings, pages_.timingChart, *this);
        showBuiltChildren({pages_.timingSettings, pages_.timingChart});
    }
    return *timingPage_;
}

i2c::buszesem::BusEventsPage& TForm1::busEventsPage() {
    buildPageControls();
    if (busEventsPage_ == nullptr) {
        busEventsPage_ = new i2c::buszesem::BusEventsPage(pages_.busSettings, pages_.busChart,
                                                          *this, *environment_.messages);
        showBuiltChildren({pages_.busSettings, pages_.busChart});
    }
    return *busEventsPage_;
}

i2c::meres::MeasurementPage& TForm1::measurementPage() {
    buildPageControls();
    if (measurementPage_ == nullptr) {
        measurementPage_ = new i2c::meres::MeasurementPage(
            pages_.measurementChart, pages_.measurementElements, pages_.measurementTiming, *this,
            *environment_.messages, pages_.measurementDevices);
        // Assignments are practice's: the page grades through its checker, not by including it.
        measurementPage_->setLabChecker(std::make_shared<i2c::gyakorlas::AssignmentChecker>());
        showBuiltChildren({pages_.measurementChart, pages_.measurementElements,
                           pages_.measurementTiming, pages_.measurementDevices});
    }
    return *measurementPage_;
}

i2c::gyakorlas::PracticePage& TForm1::practicePage() {
    buildPageControls();
    if (practicePage_ == nullptr) {
        practicePage_ = new i2c::gyakorlas::PracticePage(
            pages_.practicePage, *environment_.messages,
            {environment_.practiceSeries, environment_.savePracticeSeries});
        showBuiltChildren({pages_.practicePage});
        connect(practicePage_, &i2c::gyakorlas::PracticePage::recordingShown, this,
                &TForm1::openRecording);
        connect(practicePage_, &i2c::gyakorlas::PracticePage::transactionShown, this,
                [this](const i2c::TransactionSettings& s) { transactionResult().show(s); });
        connect(practicePage_, &i2c::gyakorlas::PracticePage::timingShown, this,
                [this](const i2c::idozites::TimingSettings& s) { timingPage().show(s); });
        connect(practicePage_, &i2c::gyakorlas::PracticePage::busEventsShown, this,
                [this](i2c::buszesem::ScenarioKind kind, const i2c::buszesem::ScenarioSettings& s) {
                    busEventsPage().show(kind, s);
                });
        // A lab assignment recorded on the bench: the capture comes back to be graded there.
        connect(practicePage_, &i2c::gyakorlas::PracticePage::captureRequested, this, [this] {
            Rgzitseszkozrol1Click();
            labCapture_ = true;
        });
    }
    return *practicePage_;
}

// Direct children are enough: showing a widget also shows its descendants, except those hidden
// explicitly.
void TForm1::showBuiltChildren(std::initializer_list<QWidget*> tabs) {
    for (QWidget* tab : tabs) {
        for (QWidget* child : tab->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // What a page hid on purpose (a progress bar before any reading) stays hidden.
            if (!child->testAttribute(Qt::WA_WState_ExplicitShowHide)) {
                child->show();
            }
        }
    }
}

i2c::acsszim::SimplifiedFrameTab& TForm1::simplifiedTab(i2c::PacketType type) {
    buildSimulationPages();
    return *simplifiedTabs_[static_cast<std::size_t>(type)];
}

void TForm1::printChart(const i2c::ui::SignalChart& chart) {
    QPrintDialog dialog(&printer(), this);
    dialog.setObjectName("PrintDialog1");
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    // Caught here because an exception must not travel out through Qt's event handling; the user
    // gets its text as a message.
    try {
        i2c::ui::printChartLandscape(chart, printer());
    } catch (const std::exception& error) {
        environment_.messages->error(QString::fromUtf8(error.what()));
    }
}

void TForm1::lab_i2c_avsz_szimClick() {
    transactionResult().lab_i2c_avsz_szimClick();
}

void TForm1::saveChart(const i2c::ui::SignalChart& chart, const i2c::ui::ChartExport& what) {
    QFileDialog dialog(this, tr("Nézet mentése"));
    dialog.setObjectName("SaveDialog1");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The filters are shown in the interface's language and read back by their place.
    const QStringList filters = i2c::ui::exportFilters(what);
    QStringList shownFilters;
    for (const QString& filter : filters) {
        shownFilters << i2c::ui::shownFilter(filter);
    }
    dialog.setNameFilters(shownFilters);
    dialog.selectFile(what.fileStem.isEmpty() ? chart.objectName() : what.fileStem);
    i2c::ui::fitFileDialog(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    const i2c::ui::ExportTarget target = i2c::ui::exportTarget(
        dialog.selectedFiles().front(),
        filters.value(shownFilters.indexOf(dialog.selectedNameFilter())), what);
    try {
        i2c::ui::exportChart(chart, what, target.format, target.path);
    } catch (const std::exception& error) {
        environment_.messages->error(QString::fromUtf8(error.what()));
    }
}

void TForm1::ido_kiirTimer() {
    statusPanels_[2]->setText(
        clockText(environment_.now ? environment_.now() : QDateTime::currentDateTime()));
}

} // namespace foprogram
