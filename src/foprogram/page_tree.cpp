#include "foprogram/page_tree.h"

#include "i2c/colour.h"
#include "i2c/ui/swatches.h"
#include "i2c/export/element_words.h"
#include "i2c/ui/caption_keeper.h"
#include "i2c/ui/colour_swatch.h"
#include "i2c_acsszim/export/label_words.h"
#include "i2c/ui/labels.h"
#include "i2c/ui/pictures.h"
#include "i2c/picture/qt_colour.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTextEdit>
#include <QVBoxLayout>

namespace foprogram {

namespace {

// Captions of the page tree, kept in the language of the moment.
constexpr char context[] = "PageTree";

i2c::ui::CaptionKeeper& captionsOf(QWidget* root) { return i2c::ui::captionsOf(root, context); }

// Makes the content fill the page, following its size.
void fillPage(QWidget* page, QWidget* content) {
    // The layout belongs to the page, and a widget can have just one, so call this once for a
    // page.
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
}

// A description viewer; until its description is read it shows the designed text, in the
// language of the moment.
QTextEdit* makeViewer(const QString& name, const char* designedText, i2c::Colour background, QWidget* parent) {
    auto* viewer = new QTextEdit(parent);
    viewer->setObjectName(name);
    viewer->setReadOnly(true);
    // The text is translated once, here, and not handed to the caption keeper, so a later change
    // of language does not renew it from this place.
    viewer->setPlainText(QCoreApplication::translate(context, designedText));
    viewer->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette p = viewer->palette();
    p.setColor(QPalette::Base, i2c::ui::toQColor(background));
    viewer->setPalette(p);
    return viewer;
}

// For captions that are not translated, such as "Master". Passing a QString picks this overload; a
// plain literal would pick the one below and be registered for translation.
QLabel* boldLabel(const QString& caption, QWidget* parent) {
    return i2c::ui::makeLabel(caption, parent, 0, 0, i2c::ui::LabelStyle::Bold);
}

QLabel* boldLabel(const char* source, QWidget* parent) {
    return i2c::ui::makeLabel(captionsOf(parent), source, parent, 0, 0, i2c::ui::LabelStyle::Bold);
}

void buildTopologyPage(PageTree& tree, QWidget* page) {
    auto* picture = i2c::ui::makePicture("Image23", "topology", {618, 247}, page);
    // Centred on the 870 pixels of the root control: (870 - 618) / 2 = 126 on either side.
    picture->move((870 - 618) / 2, 40);
    tree.topologyViewer =
        makeViewer("lab_i2c_top_re", QT_TRANSLATE_NOOP("PageTree", "I2C topológiai leírás"), i2c::windowBackground, page);
    tree.topologyViewer->setGeometry(17, 320, 824, 409);
}

void buildPacketPages(PageTree& tree, QWidget* page) {
    tree.packetViews = makePageControl("PageControl12", QTabWidget::West, page);
    fillPage(page, tree.packetViews);
    QWidget* simplified = addPage(tree.packetViews, "TabSheet4", QT_TRANSLATE_NOOP("PageTree", "Egyszerűsített nézet"));
    QWidget* composite = addPage(tree.packetViews, "TabSheet68", QT_TRANSLATE_NOOP("PageTree", "Összetett nézet"));

    tree.simplifiedTabs = makePageControl("PageControl26", QTabWidget::North, simplified);
    fillPage(simplified, tree.simplifiedTabs);
    // Six captions share the width of the page: narrow padding keeps every one whole.
    tree.simplifiedTabs->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 3px 4px; }"));
    using i2c::PacketType;
    const std::pair<const char*, PacketType> frameTabs[] = {
        {"TabSheet82", PacketType::MasterTx7},   {"TabSheet84", PacketType::MasterRx7},
        {"TabSheet69", PacketType::MasterTxRx7}, {"TabSheet83", PacketType::MasterTx10},
        {"TabSheet85", PacketType::MasterRx10},  {"TabSheet79", PacketType::MasterTxRx10},
    };
    for (const auto& [name, type] : frameTabs) {
        addPage(tree.simplifiedTabs, name, i2c::packetTypeName(type));
    }
    QTabWidget* frames = tree.simplifiedTabs;
    captionsOf(frames).onChange([frames, frameTabs] {
        for (const auto& [name, type] : frameTabs) {
            frames->setTabText(pageIndex(frames, QString::fromLatin1(name)), i2c::packetTypeName(type));
        }
        i2c::ui::keepTabsWhole(frames);
    });
    i2c::ui::keepTabsWhole(frames);

    tree.compositeTabs = makePageControl("PageControl33", QTabWidget::North, composite);
    fillPage(composite, tree.compositeTabs);
    tree.compositeSettings =
        addPage(tree.compositeTabs, "TabSheet106", QT_TRANSLATE_NOOP("PageTree", "Adatcsomag beállításai"));
    tree.compositeResult =
        addPage(tree.compositeTabs, "TabSheet108", QT_TRANSLATE_NOOP("PageTree", "Összeállított adatcsomag"));
}

// Both headings share the x and width of the chip below them, so their centred text stands over
// the middle of the picture. The row is symmetrical: the chips span 150 to 253 and 592 to 695,
// whose midpoint 422.5 is also the middle of the arrows, 343 + 159 / 2.
void buildSimulationDescription(PageTree& tree, QWidget* page) {
    auto* master = boldLabel(QStringLiteral("Master"), page);
    master->setGeometry(150, 8, 103, 16);
    master->setAlignment(Qt::AlignCenter);
    i2c::ui::makePicture("Image18", "chip", {103, 79}, page)->move(150, 28);
    i2c::ui::makePicture("Image26", "arrows", {159, 61}, page)->move(343, 37);
    auto* slave = boldLabel(QStringLiteral("Slave"), page);
    slave->setGeometry(592, 8, 103, 16);
    slave->setAlignment(Qt::AlignCenter);
    i2c::ui::makePicture("Image25", "chip", {103, 79}, page)->move(592, 28);
    tree.simulationViewer = makeViewer("lab_i2c_avsz_szimleir", QT_TRANSLATE_NOOP("PageTree", "I2C szimuláció leírás"),
                                       i2c::windowBackground, page);
    tree.simulationViewer->setGeometry(3, 160, 842, 537);
}

// The group gets no title of its own; the callers put a bold label inside it, which can be kept
// translated.
QGroupBox* makeFramedGroup(const QString& name, const QRect& geometry, QWidget* parent) {
    auto* group = new QGroupBox(parent);
    group->setObjectName(name);
    group->setGeometry(geometry);
    return group;
}

void buildLegend(QWidget* page) {
    QGroupBox* legend = makeFramedGroup("Panel40", {3, 639, 406, 70}, page);
    auto* heading = boldLabel(QT_TRANSLATE_NOOP("PageTree", "Színmagyarázat"), legend);
    heading->setGeometry(8, 4, 200, 16);
    // Upper row: start, cím, R/W; lower row: stop, adat, ACK/NACK, busz tétlen/vár.
    const std::pair<std::string_view, QPoint> places[] = {
        {"lab_i2c_avsz_szmagy_start", {8, 24}},  {"lab_i2c_avsz_szmagy_cim", {90, 24}},
        {"lab_i2c_avsz_szmagy_rw", {172, 24}},   {"lab_i2c_avsz_szmagy_stop", {8, 46}},
        {"lab_i2c_avsz_szmagy_adat", {90, 46}},  {"lab_i2c_avsz_szmagy_ack", {172, 46}},
        {"lab_i2c_avsz_szmagy_var", {254, 46}},
    };
    for (const auto& [name, at] : places) {
        const i2c::ui::SwatchSpec* spec = i2c::ui::findSwatch(name);
        auto* swatch = i2c::ui::ColourSwatch::captioned([kind = spec->kind] { return i2c::ui::legendCaption(kind); }, legend);
        swatch->setObjectName(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
        swatch->setGeometry(at.x(), at.y(), 77, 17);
        swatch->fitCaption();
    }
}

// The run button stands in the tab row, beside the pages and above what they show: in view on
// any screen without scrolling, whichever of the transaction's tabs is open.
void buildStartGroup(PageTree& tree) {
    auto* group = new QWidget(tree.transactionTabs);
    group->setObjectName("Panel96");
    auto* row = new QHBoxLayout(group);
    row->setContentsMargins(0, 1, 2, 1);
    tree.simulateButton = new QPushButton(group);
    captionsOf(group).keep(tree.simulateButton, "text", QT_TRANSLATE_NOOP("PageTree", "     Szimuláció            "));
    captionsOf(group).keep(tree.simulateButton, "toolTip",
                           QT_TRANSLATE_NOOP("PageTree", "Szimulációs folyamat elindítása"));
    tree.simulateButton->setObjectName("lab_i2c_avsz_szim");
    // Its icon comes with the simulation pages: an SVG icon loads Qt's SVG icon engine.
    tree.simulateButton->setIconSize({16, 16});
    row->addWidget(tree.simulateButton);
    tree.transactionTabs->setCornerWidget(group, Qt::TopRightCorner);
}

void buildTransactionPages(PageTree& tree, QWidget* page) {
    tree.transactionTabs = makePageControl("PageControl15", QTabWidget::North, page);
    fillPage(page, tree.transactionTabs);
    QWidget* description = addPage(tree.transactionTabs, "TabSheet73", QT_TRANSLATE_NOOP("PageTree", "Szimuláció leírása"));
    QWidget* master = addPage(tree.transactionTabs, "TabSheet74", QT_TRANSLATE_NOOP("PageTree", "Master beállításai"));
    QWidget* slave = addPage(tree.transactionTabs, "TabSheet76", QT_TRANSLATE_NOOP("PageTree", "Slave beállításai"));
    QWidget* simulation = addPage(tree.transactionTabs, "TabSheet78", QT_TRANSLATE_NOOP("PageTree", "Szimuláció"));
    buildSimulationDescription(tree, description);

    tree.masterTabs = makePageControl("PageControl27", QTabWidget::West, master);
    fillPage(master, tree.masterTabs);
    tree.masterPage1 = addPage(tree.masterTabs, "TabSheet86", QT_TRANSLATE_NOOP("PageTree", "1. lap"));
    tree.masterPage2 = addPage(tree.masterTabs, "TabSheet88", QT_TRANSLATE_NOOP("PageTree", "2. lap"));
    tree.slaveTabs = makePageControl("PageControl28", QTabWidget::West, slave);
    fillPage(slave, tree.slaveTabs);
    tree.slavePage1 = addPage(tree.slaveTabs, "TabSheet75", QT_TRANSLATE_NOOP("PageTree", "1. lap"));

    tree.resultTabs = makePageControl("PageControl25", QTabWidget::West, simulation);
    tree.resultTabs->setGeometry(0, 0, 842, 630);
    tree.masterSlaveTab = addPage(tree.resultTabs, "TabSheet107", QT_TRANSLATE_NOOP("PageTree", "Master/Slave viszony"));
    tree.summaryTab =
        addPage(tree.resultTabs, "TabSheet109", QT_TRANSLATE_NOOP("PageTree", "Adatkommunikáció összefoglalása"));
    tree.outcomeTab = addPage(tree.resultTabs, "TabSheet110", QT_TRANSLATE_NOOP("PageTree", "Adatkommunikáció eredménye"));
    buildLegend(simulation);
    buildStartGroup(tree);
}

// This builder and the two below create pages without content and leave their pointers in the tree
// for the code that fills them.
void buildTimingPages(PageTree& tree, QWidget* page) {
    tree.timingTabs = makePageControl("lab_i2c_ido_pc", QTabWidget::West, page);
    fillPage(page, tree.timingTabs);
    tree.timingSettings = addPage(tree.timingTabs, "lab_i2c_ido_beall", QT_TRANSLATE_NOOP("PageTree", "Beállítások"));
    tree.timingChart = addPage(tree.timingTabs, "lab_i2c_ido_jelalak", QT_TRANSLATE_NOOP("PageTree", "Jelalak és ellenőrzés"));
}

void buildBusPages(PageTree& tree, QWidget* page) {
    tree.busTabs = makePageControl("lab_i2c_busz_pc", QTabWidget::West, page);
    fillPage(page, tree.busTabs);
    tree.busSettings = addPage(tree.busTabs, "lab_i2c_busz_beall", QT_TRANSLATE_NOOP("PageTree", "Esemény és beállítások"));
    tree.busChart = addPage(tree.busTabs, "lab_i2c_busz_jelalak", QT_TRANSLATE_NOOP("PageTree", "Jelalak és bittáblázat"));
}

void buildMeasurementPages(PageTree& tree, QWidget* page) {
    tree.measurementTabs = makePageControl("lab_i2c_meres_pc", QTabWidget::West, page);
    fillPage(page, tree.measurementTabs);
    tree.measurementChart = addPage(tree.measurementTabs, "lab_i2c_meres_jelalak", QT_TRANSLATE_NOOP("PageTree", "Jelalak és átvitelek"));
    tree.measurementElements = addPage(tree.measurementTabs, "lab_i2c_meres_elemek", QT_TRANSLATE_NOOP("PageTree", "Elemek"));
    tree.measurementTiming = addPage(tree.measurementTabs, "lab_i2c_meres_ido", QT_TRANSLATE_NOOP("PageTree", "Időzítés"));
    tree.measurementDevices = addPage(tree.measurementTabs, "lab_i2c_meres_eszkozok", QT_TRANSLATE_NOOP("PageTree", "Részegységek"));
}

} // namespace

QTabWidget* makePageControl(const QString& name, QTabWidget::TabPosition position,
                            QWidget* parent) {
    auto* pc = new QTabWidget(parent);
    pc->setObjectName(name);
    pc->setTabPosition(position);
    // Without scroll buttons or shortened captions the tab bar grows to hold its texts in full, so
    // a longer caption or a further tab needs room in the window.
    pc->setUsesScrollButtons(false);
    pc->setElideMode(Qt::ElideNone);
    return pc;
}

QWidget* addPage(QTabWidget* pageControl, const QString& name, const char* caption) {
    // QString() selects the overload below, which makes the page with an empty tab. The tab has to
    // exist before keepTab is given the control and the page.
    QWidget* page = addPage(pageControl, name, QString());
    captionsOf(pageControl).keepTab(pageControl, page, caption);
    return page;
}

// The size is taken from the control as it stands now, so set its geometry before adding pages:
// the root's 870 by 781 gives pages of 862 by 753. The object name is what pageIndex searches for.
QWidget* addPage(QTabWidget* pageControl, const QString& name, const QString& caption) {
    auto* page = new QWidget(pageControl);
    page->setObjectName(name);
    pageControl->addTab(page, caption);
    // Pages are laid out in pixels: give each the page control's client size up front.
    page->resize(pageControl->width() - 8, pageControl->height() - 28);
    return page;
}

// Looks at the control's direct pages, not at nested controls, and returns the first match. Qt
// ignores setTabText with index -1, so a name missing from the frame tabs would change nothing
// there.
int pageIndex(const QTabWidget* pageControl, const QString& name) {
    for (int i = 0; i < pageControl->count(); ++i) {
        if (pageControl->widget(i)->objectName() == name) {
            return i;
        }
    }
    return -1;
}

PageTree buildPageTree(QWidget* parent) {
    PageTree tree;
    tree.root = new QTabWidget(parent);
    tree.root->setObjectName("lab_i2c_pc");
    tree.root->setGeometry(3, 3, 870, 781);
    tree.root->setDocumentMode(false);
    tree.root->tabBar()->setObjectName("lab_i2c_pc_buttons");
    // The top-level tabs look like push buttons, the chosen one pressed in. The sheet sits on
    // the tab bar alone: on the tab widget it would make Qt style every control of every page
    // through it, which doubled the time to start.
    tree.root->tabBar()->setStyleSheet(
        "QTabBar#lab_i2c_pc_buttons::tab { border: 1px solid #808080; border-radius: 2px;"
        " padding: 3px 12px; margin: 1px 2px; background: #d4d0c8; }"
        "QTabBar#lab_i2c_pc_buttons::tab:selected { background: #b8b4ac; border-style: inset; }");
    QWidget* topology = addPage(tree.root, "TabSheet53", QT_TRANSLATE_NOOP("PageTree", "Topológiai leírás"));
    tree.packetPage = addPage(tree.root, "lab_i2c_pc_szim", QT_TRANSLATE_NOOP("PageTree", "Adatcsomag szimuláció"));
    tree.transactionPage = addPage(tree.root, "TabSheet30", QT_TRANSLATE_NOOP("PageTree", "Adásvétel szimuláció"));
    tree.timingPage = addPage(tree.root, "lab_i2c_pc_ido", QT_TRANSLATE_NOOP("PageTree", "Időzítés"));
    tree.busPage = addPage(tree.root, "lab_i2c_pc_busz", QT_TRANSLATE_NOOP("PageTree", "Busz események"));
    tree.measurementPage = addPage(tree.root, "lab_i2c_pc_meres", QT_TRANSLATE_NOOP("PageTree", "Mérés"));
    tree.practicePage = addPage(tree.root, "lab_i2c_pc_gyak", QT_TRANSLATE_NOOP("PageTree", "Gyakorlás"));
    buildTopologyPage(tree, topology);
    return tree;
}

bool buildInnerPages(PageTree& tree) {
    // packetViews doubles as the mark that the inner pages exist, since buildPacketPages sets it
    // before anything else. Pass the tree itself: a copy taken before the first call would still
    // hold null here and fill the same pages again.
    if (tree.packetViews != nullptr) {
        return false;
    }
    buildPacketPages(tree, tree.packetPage);
    buildTransactionPages(tree, tree.transactionPage);
    buildTimingPages(tree, tree.timingPage);
    buildBusPages(tree, tree.busPage);
    buildMeasurementPages(tree, tree.measurementPage);
    return true;
}

} // namespace foprogram
