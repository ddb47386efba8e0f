// "Adatcsomag beállításai": the packet type, the target address (7 or 10 bit, sharing one
// place and one pattern chart) and the two bytes to send and to receive.
#pragma once

#include "i2c_acsszim/composite_frame.h"

#include <QObject>

#include <array>

class QWidget;

namespace i2c::ui {
class CaptionKeeper;
class DisplayGroup;
class RadioGroup;
class SignalChart;
} // namespace i2c::ui

namespace i2c::acsszim {

class CompositeSettingsPage : public QObject {
    Q_OBJECT

public:
    explicit CompositeSettingsPage(QWidget* page);

    // The current values, with the BIN texts the frame builder reads its bits from.
    PacketSettings settings() const;
    ui::RadioGroup* typeGroup() const { return type_; }

    // Shows the address set of the selected type's width and redraws its pattern.
    void lab_i2c_acssz_csom_tipClick();

private:
    void buildBytes(QWidget* page, const char* heading, const QString& stem, int top,
                    const char* note, std::array<ui::DisplayGroup*, 2>& groups);

    ui::CaptionKeeper* captions_;
    ui::RadioGroup* type_ = nullptr;
    ui::DisplayGroup* address7_ = nullptr;
    ui::DisplayGroup* address10_ = nullptr;
    QWidget* heads7_ = nullptr;
    QWidget* heads10_ = nullptr;
    ui::SignalChart* addressChart_ = nullptr;
    std::array<ui::DisplayGroup*, 2> send_{};
    std::array<ui::DisplayGroup*, 2> receive_{};
};

} // namespace i2c::acsszim
