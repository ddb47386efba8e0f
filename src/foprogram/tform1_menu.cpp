#include "foprogram/tform1.h"

#include "i2c/ui/caption_keeper.h"
#include "i2c/export/installed_language.h"

#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenuBar>
#include <QPrintDialog>
#include <QUrl>

// The main menu, its recent recordings and the handlers of its items.
namespace foprogram {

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

} // namespace foprogram
