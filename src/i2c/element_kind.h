// The protocol elements a stroke can belong to, and the one table of their colours.
#pragma once

#include "i2c/colour.h"

#include <array>

namespace i2c {

enum class ElementKind { Start, Address, Data, AddressPrefix, ReadWrite, Ack, Idle, Stop, Plain };

inline constexpr std::array allElementKinds{
    ElementKind::Start, ElementKind::Address, ElementKind::Data,
    ElementKind::AddressPrefix, ElementKind::ReadWrite, ElementKind::Ack,
    ElementKind::Idle, ElementKind::Stop, ElementKind::Plain};

Colour colourOf(ElementKind kind);

} // namespace i2c
