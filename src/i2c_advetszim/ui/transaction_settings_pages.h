// "Master beállításai" and "Slave beállításai": the inputs of the transaction simulation and
// the rules that keep their displays and visibility in step (mode, address type, byte rows,
// NACK boxes, bit rate).
#pragma once

#include "i2c/devices/part_reader.h"
#include "i2c_advetszim/transaction.h"

#include <optional>

#include <QObject>

#include <array>

class QCheckBox;
class QComboBox;
class QTextEdit;
class QLabel;
class QWidget;

namespace i2c::ui {
class CaptionKeeper;
class DisplayGroup;
class RadioGroup;
class SignalChart;
class SpinField;
} // namespace i2c::ui

namespace i2c::advetszim {

// The address and send-data controls that the Master and the Slave tab share.
struct PartyControls {
    ui::RadioGroup* addressType = nullptr;
    ui::DisplayGroup* address7 = nullptr;
    ui::DisplayGroup* address10 = nullptr;
    QWidget* heads7 = nullptr;
    QWidget* heads10 = nullptr;
    ui::SignalChart* addressChart = nullptr;
    QWidget* sendGroup = nullptr; // the 34 controls of the send group
    ui::SpinField* length = nullptr;
    std::array<ui::DisplayGroup*, 4> bytes{};
    std::array<std::array<QWidget*, 3>, 4> byteRows{}; // label, value group, mini chart
    QLabel* sendForbidden = nullptr;    // "Adatküldés tiltott!"
    QLabel* receiveForbidden = nullptr; // "Adatvétel tiltott!"
    QWidget* receiveGroup = nullptr;    // the 6 controls of the receive group
    QCheckBox* nack = nullptr;
    ui::SpinField* nackCount = nullptr;
};

class TransactionSettingsPages : public QObject {
    Q_OBJECT

public:
    TransactionSettingsPages(QWidget* masterPage1, QWidget* masterPage2, QWidget* slavePage1);

    TransactionSettings settings() const;
    // Sets every control to these settings, as a user would in turn (an address type before its
    // address); a described part as the Slave is chosen where it is one of the installed parts.
    void show(const TransactionSettings& settings);
    const PartyControls& master() const { return master_; }
    const PartyControls& slave() const { return slave_; }
    ui::RadioGroup* mode() const { return mode_; }
    ui::RadioGroup* order() const { return order_; }
    ui::SpinField* rate() const { return rate_; }
    ui::RadioGroup* rateList() const { return rateList_; }
    QCheckBox* realTiming() const { return realTiming_; }

    // The part chosen as the Slave, at its address, or none (the generic Slave).
    std::optional<devices::ChosenPart> chosenPart() const;
    // Where the last run left the part: the next run goes on from there, and its memory is shown.
    void keepPartState(const std::optional<devices::PartState>& state);

    void lab_i2c_avsz_m_adatkuldeClick();
    void lab_i2c_avsz_m_sebChange();
    void lab_i2c_avsz_m_sebrgClick();

private:
    void buildParty(QWidget* page, PartyControls& party, const QString& prefix,
                    const char* heading, const char* addressCaption, int top);
    std::array<QWidget*, 4> buildReceive(QWidget* page, PartyControls& party, const QString& prefix,
                                         int top, const char* countNote);
    void buildMasterReceive(QWidget* page, int top);
    void buildSlaveReceive(QWidget* page, int top);
    void buildRatePage(QWidget* page);
    void buildSlavePart(QWidget* page, int top);
    void addressTypeRule(PartyControls& party, bool isMaster);
    static void showParty(PartyControls& party, bool tenBit, int address7, int address10, int length,
                          const std::array<int, 4>& data);
    void showPart(const std::optional<devices::PartState>& state);
    static void byteRowRule(PartyControls& party);

    ui::CaptionKeeper* captions_;
    devices::PartCatalogue parts_;
    std::optional<devices::PartState> partState_;
    QComboBox* slavePart_ = nullptr;
    QTextEdit* partMemory_ = nullptr;
    PartyControls master_;
    PartyControls slave_;
    ui::RadioGroup* mode_ = nullptr;
    ui::RadioGroup* order_ = nullptr;
    ui::SpinField* rate_ = nullptr;
    ui::RadioGroup* rateList_ = nullptr;
    QCheckBox* realTiming_ = nullptr;
    QWidget* slaveNackDetails_[4] = {};
};

} // namespace i2c::advetszim
