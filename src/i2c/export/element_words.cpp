#include "i2c/export/element_words.h"

#include <QCoreApplication>

namespace i2c::ui {

namespace {

// The legend's words share the colour swatches' translation context: the same words on both.
const char* legendSource(ElementKind kind) {
    switch (kind) {
    case ElementKind::Start:
        return QT_TRANSLATE_NOOP("ColourSwatch", "start");
    case ElementKind::Address:
        return QT_TRANSLATE_NOOP("ColourSwatch", "cím");
    case ElementKind::Data:
        return QT_TRANSLATE_NOOP("ColourSwatch", "adat");
    case ElementKind::ReadWrite:
        return QT_TRANSLATE_NOOP("ColourSwatch", "R/W");
    case ElementKind::Ack:
        return QT_TRANSLATE_NOOP("ColourSwatch", "ACK/NACK");
    case ElementKind::Idle:
        return QT_TRANSLATE_NOOP("ColourSwatch", "busz tétlen/vár");
    case ElementKind::Stop:
        return QT_TRANSLATE_NOOP("ColourSwatch", "stop");
    case ElementKind::AddressPrefix:
    case ElementKind::Plain:
        return nullptr;
    }
    return nullptr;
}

} // namespace

QString legendCaption(ElementKind kind) {
    const char* source = legendSource(kind);
    return source != nullptr ? QCoreApplication::translate("ColourSwatch", source) : QString();
}

} // namespace i2c::ui
