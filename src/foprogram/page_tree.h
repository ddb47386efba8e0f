// The tree of tabbed pages inside the main window, with the description pages, the colour
// legend and the start group of the transaction simulation. The simulation pages fill the
// containers this tree creates.
#pragma once

#include <QTabWidget>

class QPushButton;
class QTextEdit;
class QWidget;

namespace foprogram {

struct PageTree {
    QTabWidget* root = nullptr; // lab_i2c_pc
    // The top-level pages; the ones the window does not show at start are filled later.
    QWidget* packetPage = nullptr;      // lab_i2c_pc_szim
    QWidget* transactionPage = nullptr; // TabSheet30
    QWidget* timingPage = nullptr;      // lab_i2c_pc_ido
    QWidget* busPage = nullptr;         // lab_i2c_pc_busz
    QWidget* measurementPage = nullptr; // lab_i2c_pc_meres
    QWidget* practicePage = nullptr;    // lab_i2c_pc_gyak

    // "Topológiai leírás"
    QTextEdit* topologyViewer = nullptr; // lab_i2c_top_re

    // "Adatcsomag szimuláció"
    QTabWidget* packetViews = nullptr;     // PageControl12
    QTabWidget* simplifiedTabs = nullptr;  // PageControl26: the six frame tabs
    QTabWidget* compositeTabs = nullptr;   // PageControl33
    QWidget* compositeSettings = nullptr;  // TabSheet106 "Adatcsomag beállításai"
    QWidget* compositeResult = nullptr;    // TabSheet108 "Összeállított adatcsomag"

    // "Adásvétel szimuláció"
    QTabWidget* transactionTabs = nullptr; // PageControl15
    QTextEdit* simulationViewer = nullptr; // lab_i2c_avsz_szimleir
    QTabWidget* masterTabs = nullptr;      // PageControl27
    QWidget* masterPage1 = nullptr;        // TabSheet86
    QWidget* masterPage2 = nullptr;        // TabSheet88
    QTabWidget* slaveTabs = nullptr;       // PageControl28
    QWidget* slavePage1 = nullptr;         // TabSheet75
    QTabWidget* resultTabs = nullptr;      // PageControl25
    QWidget* masterSlaveTab = nullptr;     // TabSheet107
    QWidget* summaryTab = nullptr;         // TabSheet109
    QWidget* outcomeTab = nullptr;         // TabSheet110
    QPushButton* simulateButton = nullptr; // lab_i2c_avsz_szim

    // "Időzítés"
    QTabWidget* timingTabs = nullptr;      // lab_i2c_ido_pc
    QWidget* timingSettings = nullptr;     // lab_i2c_ido_beall "Beállítások"
    QWidget* timingChart = nullptr;        // lab_i2c_ido_jelalak "Jelalak és ellenőrzés"
    QTabWidget* busTabs = nullptr;         // lab_i2c_busz_pc
    QWidget* busSettings = nullptr;        // lab_i2c_busz_beall "Esemény és beállítások"
    QWidget* busChart = nullptr;           // lab_i2c_busz_jelalak "Jelalak és bittáblázat"
    QTabWidget* measurementTabs = nullptr; // lab_i2c_meres_pc
    QWidget* measurementChart = nullptr;   // lab_i2c_meres_jelalak "Jelalak és átvitelek"
    QWidget* measurementElements = nullptr; // lab_i2c_meres_elemek "Elemek"
    QWidget* measurementTiming = nullptr;  // lab_i2c_meres_ido "Időzítés"
    QWidget* measurementDevices = nullptr; // lab_i2c_meres_eszkozok "Részegységek"
};

// The top-level page control with the topology page, which the window shows at start; the
// other top-level pages are empty.
PageTree buildPageTree(QWidget* parent);
// The page controls and pages inside the other top-level pages. Filling them twice does
// nothing; true when this call filled them.
bool buildInnerPages(PageTree& tree);

// A page control with its tabs at the top, or down the left side.
QTabWidget* makePageControl(const QString& name, QTabWidget::TabPosition position,
                            QWidget* parent);
// A new tab page, named and captioned.
QWidget* addPage(QTabWidget* pageControl, const QString& name, const QString& caption);
// The same with a caption marked for translation (context "PageTree"), kept in the language
// of the moment.
QWidget* addPage(QTabWidget* pageControl, const QString& name, const char* caption);

// Finds a tab page by its name; -1 when the page control has none of that name.
int pageIndex(const QTabWidget* pageControl, const QString& name);

} // namespace foprogram
