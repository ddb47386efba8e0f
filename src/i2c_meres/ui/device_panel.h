// The "Részegységek" tab of a recording: which parts are on the bus (chosen by hand, or found
// from the addresses), and each part's memory or registers as the recording leaves them.
#pragma once

#include "i2c/devices/device_layer.h"
#include "i2c/devices/part_reader.h"

#include <QObject>

#include <vector>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;
class QWidget;

namespace i2c::ui {
class CaptionKeeper;
}

namespace i2c::meres {

class DevicePanel : public QObject {
    Q_OBJECT

public:
    DevicePanel(QWidget* tab, devices::PartCatalogue catalogue);

    const std::vector<devices::ChosenPart>& chosen() const { return chosen_; }
    void choose(std::vector<devices::ChosenPart> parts);
    // The parts that alone fit the addresses that acknowledged and their traffic; where
    // several fit, they are listed.
    void chooseFrom(const std::vector<devices::BusTransfer>& sample);
    // What each chosen part holds now.
    void showStates(std::vector<devices::PartState> states);

    // The search from the addresses is offered once a recording is there.
    void setSearchable(bool searchable);

signals:
    void partsChanged();
    // "Keresés a címekből": the page answers with chooseFrom().
    void autoRequested();

private:
    void fillAddresses();
    void add();
    void removeChosen();
    void fillChosen();
    void showMemory();
    void showEeprom(const devices::PartState& s);
    void showRegisters(const devices::PartState& s);

    ui::CaptionKeeper* captions_;
    devices::PartCatalogue catalogue_;
    std::vector<devices::ChosenPart> chosen_;
    std::vector<devices::PartState> states_;
    std::vector<devices::AutoReason> reasons_;
    QComboBox* part_ = nullptr;
    QComboBox* address_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* remove_ = nullptr;
    QPushButton* auto_ = nullptr;
    QListWidget* list_ = nullptr;
    QLabel* note_ = nullptr;
    QComboBox* shown_ = nullptr;
    QTableWidget* memory_ = nullptr;
};

} // namespace i2c::meres
