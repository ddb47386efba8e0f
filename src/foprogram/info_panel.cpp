/*
 * Lays out the panel's widgets at fixed positions and ties the info box to the viewer. A choice by
 * the user runs the change handler, which maps the box's index to a file name, loads that
 * description into the viewer and warns when the load reports false. The index is the only link
 * between the entries and the files, so both lists must keep the same order.
 */
#include "foprogram/info_panel.h"

#include "foprogram/description_texts.h"
#include "i2c/ui/caption_keeper.h"
#include "i2c/ui/pictures.h"
#include "i2c/picture/qt_colour.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QTextEdit>

namespace foprogram {

namespace {

constexpr i2c::Colour infoBackground = 0xEFEADC;

} // namespace

// The environment is held by reference and read at each change, so it must outlive the panel.
InfoPanel::InfoPanel(const Environment& environment, QWidget* parent)
    : QFrame(parent), environment_(environment) {
    setObjectName("Panel10");
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Raised);
    setGeometry(879, 3, 291, 772);

    i2c::ui::makePicture("Image10", "info", {69, 73}, this)->move(111, 10);
    i2c::ui::CaptionKeeper& captions = i2c::ui::captionsOf(this, staticMetaObject.className());
    auto* choose = new QLabel(this);
    captions.keep(choose, "text", QT_TR_NOOP("Kérem válasszon egyet az alábbiak közül:"));
    choose->setGeometry(9, 96, 273, 16);

    infoBox_ = new QComboBox(this);
    infoBox_->setObjectName("lab_i2c_infobox");
    infoBox_->setEditable(false);
    const char* const topics[] = {QT_TR_NOOP("I2C adatcsomag felépítése"), QT_TR_NOOP("I2C adatátvitel beállítása"),
                                  QT_TR_NOOP("I2C időzítés, felhúzó ellenállás"),
                                  QT_TR_NOOP("I2C megosztott busz, események")};
    for (int i = 0; i < 4; ++i) {
        // The entry is added empty, since setItemText works only on an index that exists; its
        // words come through the caption keeper.
        infoBox_->addItem(QString());
        captions.keep(topics[i], [box = infoBox_, i](const QString& t) { box->setItemText(i, t); });
    }
    infoBox_->setGeometry(9, 116, 209, 19);
    QPalette boxPalette = infoBox_->palette();
    boxPalette.setColor(QPalette::Base, i2c::ui::toQColor(infoBackground));
    boxPalette.setColor(QPalette::Button, i2c::ui::toQColor(infoBackground));
    infoBox_->setPalette(boxPalette);

    auto* described = new QLabel(this);
    captions.keep(described, "text", QT_TR_NOOP("A kiválasztott elem leírása"));
    described->setGeometry(9, 150, 273, 16);

    viewer_ = new QTextEdit(this);
    viewer_->setObjectName("lab_i2c_inf_re");
    viewer_->setReadOnly(true);
    viewer_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    viewer_->setGeometry(9, 170, 273, 565);
    QPalette viewerPalette = viewer_->palette();
    viewerPalette.setColor(QPalette::Base, i2c::ui::toQColor(infoBackground));
    viewer_->setPalette(viewerPalette);

    // The activated signal comes from a user's choice, also of the entry already shown, and not
    // from setCurrentIndex in code.
    connect(infoBox_, &QComboBox::activated, this, [this] { lab_i2c_infoboxChange(); });
}

void InfoPanel::selectQuietly(int index) {
    const QSignalBlocker block(infoBox_);
    infoBox_->setCurrentIndex(index);
}

const char* InfoPanel::selectedFile() const {
    const int index = infoBox_->currentIndex();
    const char* const files[] = {adatcsomagFile, adatatvitelFile, idozitesFile, buszesemenyFile};
    // With nothing selected the index is -1 and the first file is taken.
    return files[index >= 0 && index < 4 ? index : 0];
}

void InfoPanel::lab_i2c_infoboxChange() {
    // A failed load leaves the viewer as it was, so without this the previous topic's text would
    // stand under the new choice.
    viewer_->clear();
    // False covers a malformed file too: its readable part is then shown and the warning still
    // appears.
    if (!loadDescription(*viewer_, environment_.descriptionFolders, QString::fromLatin1(selectedFile()))) {
        environment_.messages->warning(fileNotFoundText());
    }
}

const char* const InfoPanel::adatcsomagFile = "i2c_adatcsomag.rtf";
const char* const InfoPanel::adatatvitelFile = "i2c_adatatvitelbeall.rtf";
const char* const InfoPanel::idozitesFile = "i2c_idozites.rtf";
const char* const InfoPanel::buszesemenyFile = "i2c_buszesemenyek.rtf";

} // namespace foprogram
