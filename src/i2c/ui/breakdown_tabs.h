// The contents of the per-element breakdown tabs that both simulations show after a run:
// a condition (start, repeated start, stop) with its text, swatch and fixed check box; an
// address with its width selector, R/W and acknowledge texts; and the data bytes with their
// acknowledge texts.
#pragma once

#include <QObject>
#include <QString>
#include <QTabWidget>

#include <array>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace i2c::ui {

class CaptionKeeper;
class DisplayGroup;
class RadioGroup;
class SpinField;

// A panel coloured and captioned by the swatch table, under its name.
QWidget* makeSwatch(const QString& name, QWidget* parent);

// A read-only text field of a result, e.g. "0/ACK".
QLineEdit* makeResultText(const QString& name, const QString& text, QWidget* parent);

class ConditionBreakdown : public QObject {
    Q_OBJECT

public:
    // The text and the check box's caption are marked for translation in the keeper's context.
    ConditionBreakdown(CaptionKeeper& captions, QWidget* page, const char* text, const QString& swatchName,
                       const QString& checkName, const char* checkCaption);
    QCheckBox* check() const { return check_; }

private:
    QCheckBox* check_;
};

struct AddressBreakdownNames {
    QString address7;   // the 7-bit spin; its displays add "h" and "b"
    QString address10;  // the 10-bit spin
    QString typeRadio;  // "7 bit" / "10 bit"
    QString readWrite;  // the R/W text
    QString readWriteText; // "0/W" or "1/R"
    QString ack;        // the acknowledge text
    QString swatchAddress, swatchReadWrite, swatchAck;
};

class AddressBreakdown : public QObject {
    Q_OBJECT

public:
    AddressBreakdown(CaptionKeeper& captions, QWidget* page, const AddressBreakdownNames& names);

    // Records the width (false: 7 bit, true: 10 bit), selects it and shows that address.
    void showAddress(bool tenBit, int address);
    void setAck(const QString& text);
    bool recordedTenBit() const { return tenBit_; }
    RadioGroup* typeRadio() const { return type_; }
    DisplayGroup* address7() const { return address7_; }
    DisplayGroup* address10() const { return address10_; }

private:
    // The radio always returns to the recorded width, with the matching fields shown.
    void applyRecordedWidth();

    RadioGroup* type_;
    DisplayGroup* address7_;
    DisplayGroup* address10_;
    QWidget* heads7_;
    QWidget* heads10_;
    QLineEdit* ack_;
    bool tenBit_ = false;
};

struct DataBreakdownNames {
    QString bytePattern;      // "%1" stands for the byte's number, e.g. "lab_can_acssz_adatw_d%1"
    QString ackPattern;       // e.g. "lab_can_acssz_adatw_d%1_nyugta"
    QString ackCaptionPattern; // may be empty
    std::vector<QString> ackTexts; // the acknowledge texts at start, one per byte
    QString swatchData, swatchAck;
    QString lengthName; // a data-length field that shows that many rows; may be empty
};

class DataBreakdown : public QObject {
    Q_OBJECT

public:
    DataBreakdown(CaptionKeeper& captions, QWidget* page, const DataBreakdownNames& names, int top = 8);

    int byteCount() const { return static_cast<int>(bytes_.size()); }
    void setByte(int index, int value);
    void setAck(int index, const QString& text);
    // Shows the first n byte rows and hides the rest (n limited to 1 … the byte count).
    void showBytes(int n);
    // Writes the data-length field, whose change shows that many rows.
    void setLength(int n);
    DisplayGroup* byteGroup(int index) const { return bytes_[static_cast<std::size_t>(index)]; }
    // The y just below the rows, for the page's further controls.
    int bottom() const { return bottom_; }

private:
    struct RowWidgets {
        std::vector<QWidget*> widgets;
    };
    std::vector<DisplayGroup*> bytes_;
    std::vector<QLineEdit*> acks_;
    std::vector<RowWidgets> rows_;
    SpinField* length_ = nullptr;
    int bottom_ = 0;
};

// The names one result view gives its seven breakdown pages and their controls.
struct BreakdownNames {
    QString pageControl;
    std::array<QString, 7> pages; // start, cím (W), adat (W), ismételt start, cím (R), adat (R), stop
    QString startSwatch, startCheck;
    QString repeatedStartSwatch, repeatedStartCheck;
    QString stopSwatch, stopCheck;
    AddressBreakdownNames writeAddress, readAddress;
    DataBreakdownNames writeData, readData;
};

// The seven breakdown tabs of a result view; the middle five follow each run.
class BreakdownTabSet : public QTabWidget {
    Q_OBJECT

public:
    BreakdownTabSet(const BreakdownNames& names, const QRect& place, QWidget* parent);

    AddressBreakdown& writeAddress() const { return *writeAddress_; }
    AddressBreakdown& readAddress() const { return *readAddress_; }
    DataBreakdown& writeData() const { return *writeData_; }
    DataBreakdown& readData() const { return *readData_; }
    QWidget* page(int formIndex) const { return pages_[static_cast<std::size_t>(formIndex)]; }

    // Puts the pages in the form's order, or with the read pages first; then shows the middle
    // five pages by the run's flags (cím (W), adat (W), ismételt start, cím (R), adat (R)). A page
    // moves or changes visibility only when it must; a hidden displayed page gives way to the
    // start page.
    void applyRun(const std::array<bool, 5>& shown, bool readFirst = false);

private:
    std::array<QWidget*, 7> pages_{};
    AddressBreakdown* writeAddress_ = nullptr;
    AddressBreakdown* readAddress_ = nullptr;
    DataBreakdown* writeData_ = nullptr;
    DataBreakdown* readData_ = nullptr;
};

} // namespace i2c::ui
