// The information panel on the right: a picture, the info box that picks a description and
// the viewer that shows it.
#pragma once

#include "foprogram/environment.h"

#include <QFrame>

class QComboBox;
class QTextEdit;

namespace foprogram {

class InfoPanel : public QFrame {
    Q_OBJECT

public:
    static const char* const adatcsomagFile;     // "i2c_adatcsomag.rtf"
    static const char* const adatatvitelFile;    // "i2c_adatatvitelbeall.rtf"
    static const char* const idozitesFile;       // "i2c_idozites.rtf"
    static const char* const buszesemenyFile;    // "i2c_buszesemenyek.rtf"

    InfoPanel(const Environment& environment, QWidget* parent);

    QComboBox* infoBox() const { return infoBox_; }
    QTextEdit* viewer() const { return viewer_; }

    // The description file of the selected entry.
    const char* selectedFile() const;

    // Selects an entry without running the change handler.
    void selectQuietly(int index);

    // Empties the viewer, then loads the selected entry's description; a missing or unreadable
    // file leaves it empty and shows one warning.
    void lab_i2c_infoboxChange();

private:
    const Environment& environment_;
    QComboBox* infoBox_;
    QTextEdit* viewer_;
};

} // namespace foprogram
