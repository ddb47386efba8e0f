// The colour swatch panels of the window (their widgets' names, captions and colours), in the
// order they are coloured at start-up.
#pragma once

#include "i2c/element_kind.h"

#include <array>
#include <string_view>

namespace i2c::ui {

struct SwatchSpec {
    std::string_view name;
    std::string_view caption; // empty for the legend's swatches: their element's legendCaption
    ElementKind kind; // its colour; the caption black or white, whichever reads better
};

inline constexpr std::array<SwatchSpec, 33> allSwatches = {{
    {"lab_i2c_avsz_szmagy_start", {}, ElementKind::Start},
    {"lab_i2c_avsz_szmagy_stop", {}, ElementKind::Stop},
    {"lab_i2c_avsz_szmagy_cim", {}, ElementKind::Address},
    {"lab_i2c_avsz_szmagy_adat", {}, ElementKind::Data},
    {"lab_i2c_avsz_szmagy_rw", {}, ElementKind::ReadWrite},
    {"lab_i2c_avsz_szmagy_ack", {}, ElementKind::Ack},
    {"lab_i2c_avsz_szmagy_var", {}, ElementKind::Idle},
    {"lab_i2c_avsz_eredmeny_startszin", "start színminta", ElementKind::Start},
    {"lab_i2c_avsz_eredmeny_cimwszin", "cím (W) színminta", ElementKind::Address},
    {"lab_i2c_avsz_eredmeny_cimw_rwszin", "R/W színminta", ElementKind::ReadWrite},
    {"lab_i2c_avsz_eredmeny_cimw_nyugtaszin", "nyugta színminta", ElementKind::Ack},
    {"lab_i2c_avsz_eredmeny_adatwszin", "adat színminta", ElementKind::Data},
    {"lab_i2c_avsz_eredmeny_adatw_nyugtaszin", "nyugta színminta", ElementKind::Ack},
    {"lab_i2c_avsz_eredmeny_istartszin", "ismételt start színminta", ElementKind::Start},
    {"lab_i2c_avsz_eredmeny_cimrszin", "cím (R) színminta", ElementKind::Address},
    {"lab_i2c_avsz_eredmeny_cimr_rwszin", "R/W színminta", ElementKind::ReadWrite},
    {"lab_i2c_avsz_eredmeny_cimr_nyugtaszin", "nyugta színminta", ElementKind::Ack},
    {"lab_i2c_avsz_eredmeny_adatrszin", "adat színminta", ElementKind::Data},
    {"lab_i2c_avsz_eredmeny_adatr_nyugtaszin", "nyugta színminta", ElementKind::Ack},
    {"lab_i2c_avsz_eredmeny_stopszin", "stop színminta", ElementKind::Stop},
    {"lab_can_acssz_start_szm", "start színminta", ElementKind::Start},
    {"lab_can_acssz_cimw_szm", "cím (W) színminta", ElementKind::Address},
    {"lab_can_acssz_cimw_rw_szm", "R/W színminta", ElementKind::ReadWrite},
    {"lab_can_acssz_cimw_nyugta_szm", "nyugta színminta", ElementKind::Ack},
    {"lab_can_acssz_adatw_adat_szm", "adat színminta", ElementKind::Data},
    {"lab_can_acssz_adatw_nyugta_szm", "nyugta színminta", ElementKind::Ack},
    {"lab_can_acssz_istart_szm", "ismételt start színminta", ElementKind::Start},
    {"lab_can_acssz_cimr_szm", "cím (R) színminta", ElementKind::Address},
    {"lab_can_acssz_cimr_rw_szm", "R/W színminta", ElementKind::ReadWrite},
    {"lab_can_acssz_cimr_nyugta_szm", "nyugta színminta", ElementKind::Ack},
    {"lab_can_acssz_adatr_adat_szm", "adat színminta", ElementKind::Data},
    {"lab_can_acssz_adatr_nyugta_szm", "nyugta színminta", ElementKind::Ack},
    {"lab_can_acssz_stop_szm", "stop színminta", ElementKind::Stop},
}};

// The swatch of a panel name; nullptr for an unknown name.
constexpr const SwatchSpec* findSwatch(std::string_view name) {
    for (const SwatchSpec& s : allSwatches) {
        if (s.name == name) {
            return &s;
        }
    }
    return nullptr;
}

} // namespace i2c::ui
