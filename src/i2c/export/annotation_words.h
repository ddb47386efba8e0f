// The decoded row's annotations in the user's language, whole ("50h W", "mesterkód 09h") or
// shortened for a narrow place ("50h", "A"). Shared by the window's charts and their pictures.
#pragma once

#include "i2c/bus/annotations.h"
#include "i2c/bus/reserved_address.h"

#include <QString>

namespace i2c::ui {

enum class AnnotationLength { Whole, Short };

QString annotationText(const bus::Annotation& annotation, AnnotationLength length);

// "foglalt cím: mesterkód", … : a reserved address named as a bit table's row names it.
QString reservedAddressText(bus::ReservedAddress reserved);

} // namespace i2c::ui
