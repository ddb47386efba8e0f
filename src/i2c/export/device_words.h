// The device layer in the user's language: an operation's line ("Lapírás (cím 00h, 16 bájt): …"),
// its warnings, and why a part's description was refused. Names of parts, registers and fields
// are the description's and pass as they are.
#pragma once

#include "i2c/devices/device_layer.h"
#include "i2c/devices/part_reader.h"

#include "i2c/export/timing_words.h"

#include <QString>
#include <QStringList>

namespace i2c::ui {

QString operationKindText(devices::OperationKind kind);
QString operationText(const devices::Operation& op);
QString warningText(const devices::Warning& w);
QString descriptionErrorText(const devices::DescriptionError& e);
// What a part holds, as rich text: an EEPROM's rows that hold a known byte ("0008h: 33 11 ··"),
// a register part's registers it knows, the bytes written in the run in bold.
QString partMemoryHtml(const devices::PartState& s);
// Where the shipped descriptions are: beside the program (a build), or in its data folder.
QStringList deviceFolders();
// The user's own descriptions: $XDG_DATA_HOME/i2csim/devices (~/.local/share/i2csim/devices).
QString userDeviceFolder();
// The parts of the first of those folders that exists, and the user's.
devices::PartCatalogue installedParts();

} // namespace i2c::ui
