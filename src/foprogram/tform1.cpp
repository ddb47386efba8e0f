#include "foprogram/tform1.h"

#include "i2c/ui/caption_keeper.h"

#include "foprogram/clock_text.h"
#include "foprogram/description_texts.h"
#include "foprogram/info_panel.h"
#include "foprogram/init_drawings.h"
#include "foprogram/window_fit.h"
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
#include "i2c_meres/ui/capture_dialog.h"
#include "i2c_meres/ui/measurement_page.h"

#include <QPushButton>

#include "i2c/export/chart_export.h"
#include "i2c/export/installed_language.h"
#include "i2c/ui/signal_chart.h"

#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QUrl>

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

void TForm1::buildMenu() {
    QMenuBar* bar = menuBar();
    bar->setObjectName("MainMenu1");
    // The menus' captions are kept in the language of the moment.
    i2c::ui::CaptionKeeper& captions = i2c::ui::captionsOf(this, staticMetaObject.className());
    auto addMenu = [bar, &captions](const char* name, const char* caption) {
        QMenu* menu = bar->addMenu(QString());
        menu->setObjectName(name);
        captions.keep(menu, "title", caption);
        return menu;
    };
    auto addItem = [this, &captions](QMenu* menu, const char* name, const char* caption,
                                     auto handler) {
        QAction* action = menu->addAction(QString());
        captions.keep(action, "text", caption);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    // Every menu and item has its mnemonic (Alt+P, then M...), in each language its own.
    QMenu* program = addMenu("Programkezels1", QT_TR_NOOP("&Program kezelés"));
    addItem(program, "Mrsmegnyitsa1", QT_TR_NOOP("&Mérés megnyitása…"), &TForm1::Mrsmegnyitsa1Click)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    addItem(program, "Rgzitseszkozrol1", QT_TR_NOOP("&Rögzítés eszközről…"),
            &TForm1::Rgzitseszkozrol1Click)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    QMenu* recent = program->addMenu(QString());
    recent->setObjectName("Legutobbifelvetelek1");
    captions.keep(recent, "title", QT_TR_NOOP("&Legutóbbi felvételek"));
    addItem(program, "Nyomtatbelltsai1", QT_TR_NOOP("&Nyomtató beállításai"),
            &TForm1::Nyomtatbelltsai1Click);
    addItem(program, "Kilps1", QT_TR_NOOP("&Kilépés"), &TForm1::Kilps1Click)
        ->setShortcuts({QKeySequence(Qt::ALT | Qt::Key_F4), QKeySequence(Qt::CTRL | Qt::Key_Q)});
    QMenu* module = addMenu("SPImodul1", QT_TR_NOOP("&I2C modul"));
    addItem(module, "Adatcsomagszimulci5", QT_TR_NOOP("&Adatcsomag szimuláció"),
            &TForm1::Adatcsomagszimulci5Click);
    addItem(module, "Adsvtelszimulci4", QT_TR_NOOP("Adás&vétel szimuláció"),
            &TForm1::Adsvtelszimulci4Click);
    // The menu reaches every page, the later ones after the two it was made with.
    const std::tuple<const char*, const char*, int> morePages[] = {
        {"Topologia1", QT_TR_NOOP("&Topológiai leírás"), 0}, {"Idozites1", QT_TR_NOOP("&Időzítés"), 3},
        {"Buszesemenyek1", QT_TR_NOOP("&Busz események"), 4}, {"Meres1", QT_TR_NOOP("&Mérés"), 5},
        {"Gyakorlas1", QT_TR_NOOP("&Gyakorlás"), 6}};
    for (const auto& [name, caption, index] : morePages) {
        addItem(module, name, caption, [this, index = index] { pages_.root->setCurrentIndex(index); });
    }
    QMenu* help = addMenu("Sg1", QT_TR_NOOP("&Súgó"));
    addItem(help, "Sgmegnyitsa1", QT_TR_NOOP("Súgó &megnyitása"), &TForm1::Sgmegnyitsa1Click)
        ->setShortcut(QKeySequence(Qt::Key_F1));
    addItem(help, "Nvjegy1", QT_TR_NOOP("&Névjegy"), &TForm1::Nvjegy1Click);
    fillRecentMenu();
    // Each language is named in its own words, so that either can be found from the other.
    QMenu* languages = bar->addMenu(QStringLiteral("&Nyelv / Language"));
    languages->setObjectName("Nyelv1");
    auto* group = new QActionGroup(languages);
    for (const auto& [name, caption, language] :
         {std::tuple{"Magyar1", "&Magyar", Language::Hungarian},
          std::tuple{"English1", "&English", Language::English}}) {
        QAction* action = languages->addAction(QString::fromUtf8(caption));
        action->setObjectName(name);
        action->setCheckable(true);
        action->setData(codeOf(language));
        group->addAction(action);
        connect(action, &QAction::triggered, this,
                [this, language = language] { setLanguage(language, true); });
    }
}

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

void TForm1::checkScreen() {
    // On a smaller area the fitted window scrolls and works; below this it cannot be used.
    const QSize usable(1024, 600);
    const QSize area = environment_.availableArea ? environment_.availableArea().size()
                       : environment_.screenSize  ? environment_.screenSize()
                                                  : QSize();
    if (area.width() < usable.width() || area.height() < usable.height()) {
        environment_.messages->error(
            tr("A képernyő felbontás nem megfelelő! A program működéséhez minimálisan "
               "szükséges: 1280x1024 vagy 1440x900 (16 bit) képernyőfelbontás."));
    }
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

QString TForm1::statusText(int panel) const {
    return panel >= 0 && panel < 3 ? statusPanels_[panel]->text() : QString();
}

QPrinter& TForm1::printer() {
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

void TForm1::fillRecentMenu() {
    auto* recent = findChild<QMenu*>("Legutobbifelvetelek1");
    recent->clear();
    int n = 0;
    for (const QString& path : environment_.recentRecordings) {
        // The file's own name, never translated; a "&" in it is shown, not taken for a mnemonic.
        const QString name =
            QFileInfo(path).fileName().replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* item = recent->addAction(QStringLiteral("&%1 %2").arg(++n).arg(name));
        item->setObjectName(QStringLiteral("Legutobbifelvetel%1").arg(n));
        item->setToolTip(QDir::toNativeSeparators(path));
        item->setStatusTip(QDir::toNativeSeparators(path));
        connect(item, &QAction::triggered, this, [this, path] { openRecording(path); });
    }
    recent->setToolTipsVisible(true);
    recent->setEnabled(n > 0);
}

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

void TForm1::Nyomtatbelltsai1Click() {
    QPrintDialog dialog(&printer(), this);
    dialog.setObjectName("PrinterSetupDialog1");
    dialog.setWindowTitle(tr("Nyomtató beállításai"));
    dialog.exec();
}

void TForm1::Kilps1Click() {
    showMinimized();
    close();
    QApplication::quit();
}

void TForm1::Adatcsomagszimulci5Click() {
    buildSimulationPages();
    pages_.root->setCurrentIndex(1);
}

void TForm1::Adsvtelszimulci4Click() {
    pages_.root->setCurrentIndex(2);
}

void TForm1::Sgmegnyitsa1Click() {
    // The manual is the PDF shipped with the program, opened in the desktop's viewer: its
    // version in the interface's language where there is one.
    QStringList candidates;
    for (const QString& file : environment_.manualFiles) {
        candidates << i2c::ui::localisedFileName(file) << file;
    }
    for (const QString& file : candidates) {
        if (QFileInfo(file).isFile()) {
            if (!environment_.openUrl ||
                !environment_.openUrl(QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()))) {
                environment_.messages->error(
                    tr("A súgó nem nyitható meg, mert nincs PDF-megjelenítő beállítva. A súgó "
                       "fájlja: %1")
                        .arg(QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath())));
            }
            return;
        }
    }
    environment_.messages->error(
        tr("A súgót a programhoz mellékelt pdf fájl (%1) tartalmazza, de nem található.")
            .arg(manualFileName()));
}

void TForm1::Nvjegy1Click() {
    environment_.messages->information(tr("ZELK LAB4T2-I2C V1.00 I2C kommunikációs szimulátor"));
}

QSize TForm1::designedSize() const {
    return {clientWidth, menuBar()->sizeHint().height() + clientHeight};
}

bool TForm1::contentScrolls() const {
    const auto* scroll = findChild<QScrollArea*>("Form1_scroll");
    return scroll->horizontalScrollBar()->maximum() > 0 ||
           scroll->verticalScrollBar()->maximum() > 0;
}

QRect TForm1::availableArea() const {
    QRect area = environment_.availableArea ? environment_.availableArea() : QRect();
    if (area.isEmpty() && screen() != nullptr) {
        area = screen()->availableGeometry();
    }
    return area;
}

void TForm1::fitToScreen() {
    const QRect area = availableArea();
    if (area.isEmpty()) {
        return;
    }
    const QMargins frame(geometry().left() - frameGeometry().left(),
                         geometry().top() - frameGeometry().top(),
                         frameGeometry().right() - geometry().right(),
                         frameGeometry().bottom() - geometry().bottom());
    framed_ = !frame.isNull();
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const WindowFit fit = fitWindow(area, frame, designedSize(), scrollBar);
    resize(fit.geometry.size());
    // A window's position is its frame's: the window manager puts the frame, title bar
    // included, at this corner inside the area, whatever it learns of its own frame later.
    move(fit.geometry.topLeft() - QPoint(frame.left(), frame.top()));
    if (!settled_) {
        QTimer::singleShot(settleCheckMs, this, &TForm1::settlePlacement);
    }
    if (fit.scrolls && !scrollingSaid_) {
        scrollingSaid_ = true;
        // Once the status line's panels are on the screen: the message then takes their place.
        QTimer::singleShot(0, this, &TForm1::sayPagesScroll);
    }
}

void TForm1::settlePlacement() {
    // A window manager may place the frame after the window's last word on it (from a request
    // it read with the frame not yet known, or by its own rule): at start the window is fitted
    // again, a few times at most, until its frame has been seen inside the area.
    if (settled_ || windowState() != Qt::WindowNoState || !isVisible()) {
        return;
    }
    if (frameGeometry() != geometry() && availableArea().contains(frameGeometry())) {
        settled_ = true;
    } else if (corrections_ < maxCorrections) {
        ++corrections_;
        fitToScreen();
    }
}

QString TForm1::pagesScrollText() { return tr("Az ablak nagyobb a képernyőnél: az oldalak görgethetők."); }

void TForm1::sayPagesScroll() {
    constexpr int shownMs = 15000;
    statusBar()->showMessage(pagesScrollText(), shownMs);
    // The panels make room for the message until it ends; hidden by hand, they stay hidden when
    // the window shows its children again (the status bar's own hiding would not).
    for (QLabel* panel : statusPanels_) {
        panel->hide();
    }
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!placed_) {
        placed_ = true;
        fitToScreen();
        // Showing the window asks its layouts to settle. Settled now, before the first picture:
        // the status bar answers with a repaint, which would otherwise come as a second
        // picture, after the X server has taken the first.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
}

} // namespace foprogram
