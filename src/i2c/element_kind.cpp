#include "i2c/element_kind.h"

namespace i2c {

Colour colourOf(ElementKind kind) {
    switch (kind) {
    case ElementKind::Start:
        return 0x00FF00;
    case ElementKind::Address:
    case ElementKind::AddressPrefix:
        return 0xD3C072;
    case ElementKind::Data:
        return 0xA3A381;
    case ElementKind::ReadWrite:
        return 0x70651B;
    case ElementKind::Ack:
        return 0x9F9B9F;
    case ElementKind::Idle:
    case ElementKind::Plain:
        return 0x000000;
    case ElementKind::Stop:
        // Blue is the high byte, so this is a red, not a blue.
        return 0x4848FF;
    }
    return 0x000000;
}

} // namespace i2c
