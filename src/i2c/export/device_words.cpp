#include "i2c/export/device_words.h"

#include "i2c/export/timing_words.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace i2c::ui {

namespace {

class DeviceWords {
    Q_DECLARE_TR_FUNCTIONS(DeviceWords)
};

QString hex(long long v, int digits = 2) { return hexText(v, digits); }

QString bytesText(const std::vector<int>& bytes) {
    QStringList out;
    for (const int b : bytes) {
        out << QString::number(b, 16).toUpper().rightJustified(2, QLatin1Char('0'));
    }
    return out.join(QLatin1Char(' '));
}

QString fieldValueText(const devices::FieldValue& v) {
    if (const auto* i = std::get_if<long long>(&v)) {
        return QString::number(*i);
    }
    if (const auto* d = std::get_if<double>(&v)) {
        return numberText(*d, 4);
    }
    return QString::fromStdString(std::get<std::string>(v));
}

long long value(const devices::Warning& w, std::size_t i) { return i < w.values.size() ? w.values[i] : 0; }

// What a key's value must be, as the reader names it.
QString typeText(const std::string& type) {
    if (type == "number") {
        return DeviceWords::tr("szám");
    }
    if (type == "text") {
        return DeviceWords::tr("szöveg");
    }
    if (type == "list") {
        return DeviceWords::tr("lista");
    }
    if (type == "object") {
        return DeviceWords::tr("objektum");
    }
    if (type == "[number, number]") {
        return DeviceWords::tr("két szám listája");
    }
    return QString::fromStdString(type); // true/false
}

} // namespace

QString operationKindText(devices::OperationKind kind) {
    using K = devices::OperationKind;
    switch (kind) {
    case K::ByteWrite: return DeviceWords::tr("Bájtírás");
    case K::PageWrite: return DeviceWords::tr("Lapírás");
    case K::CurrentAddressRead: return DeviceWords::tr("Olvasás az aktuális címről");
    case K::RandomRead: return DeviceWords::tr("Véletlen olvasás");
    case K::SequentialRandomRead: return DeviceWords::tr("Sorozatos véletlen olvasás");
    case K::SequentialCurrentAddressRead: return DeviceWords::tr("Sorozatos olvasás az aktuális címről");
    case K::AckPolling: return DeviceWords::tr("Nyugtázás-lekérdezés (írási ciklus alatt)");
    case K::RegisterWrite: return DeviceWords::tr("Regiszterírás");
    case K::RegisterRead: return DeviceWords::tr("Regiszterolvasás");
    case K::PortWrite: return DeviceWords::tr("Port írása");
    case K::PortRead: return DeviceWords::tr("Port olvasása");
    case K::Command: return DeviceWords::tr("Parancs");
    case K::Edid: return DeviceWords::tr("EDID-blokk");
    case K::QuickCommand: return DeviceWords::tr("Quick Command");
    case K::SendByte: return DeviceWords::tr("Send Byte");
    case K::ReceiveByte: return DeviceWords::tr("Receive Byte");
    case K::WriteByte: return DeviceWords::tr("Write Byte");
    case K::ReadByte: return DeviceWords::tr("Read Byte");
    case K::WriteWord: return DeviceWords::tr("Write Word");
    case K::ReadWord: return DeviceWords::tr("Read Word");
    case K::BlockWrite: return DeviceWords::tr("Block Write");
    case K::BlockRead: return DeviceWords::tr("Block Read");
    case K::ProcessCall: return DeviceWords::tr("Process Call");
    case K::BlockProcessCall: return DeviceWords::tr("Block Write-Block Read Process Call");
    case K::Unfit: return DeviceWords::tr("Nem illik a részegység egyetlen műveletéhez sem");
    }
    return {};
}

QString operationText(const devices::Operation& op) {
    QStringList where;
    if (op.wordAddress) {
        where << DeviceWords::tr("cím %1").arg(hex(*op.wordAddress));
    }
    if (op.registerName) {
        where << QString::fromStdString(*op.registerName);
    } else if (op.registerAddress) {
        where << hex(*op.registerAddress);
    }
    if (!op.bytes.empty()) {
        where << DeviceWords::tr("%n bájt", nullptr, pluralCount(static_cast<long long>(op.bytes.size())));
    }
    QString out = QString::fromStdString(op.device) + QStringLiteral(": ") + operationKindText(op.kind);
    if (!where.isEmpty()) {
        out += QStringLiteral(" (") + where.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    if (!op.bytes.empty()) {
        out += QStringLiteral(": ") + bytesText(op.bytes);
    }
    QStringList fields;
    for (const auto& [name, v] : op.fields) {
        fields << QString::fromStdString(name) + QLatin1Char('=') + fieldValueText(v);
    }
    if (!fields.isEmpty()) {
        out += QStringLiteral("; ") + fields.join(QStringLiteral(", "));
    }
    if (op.kind == devices::OperationKind::Unfit && !op.warnings.empty()) {
        out += QStringLiteral(" — ") + warningText(op.warnings.front());
    }
    return out;
}

QString warningText(const devices::Warning& w) {
    using S = devices::WarningSay;
    switch (w.say) {
    case S::PageWrapped:
        return DeviceWords::tr("a lap végén az írás a lap elejére fordult (%1–%2 lap)").arg(hex(value(w, 0)), hex(value(w, 1)));
    case S::PageOverrun:
        return DeviceWords::tr("%1 bájt egy %2 bájtos lapra: az elsők felülíródtak").arg(value(w, 0)).arg(value(w, 1));
    case S::ReadWrapped:
        return DeviceWords::tr("az olvasás a memória végén (%1) a 0000h címre fordult").arg(hex(value(w, 0)));
    case S::WriteProtected:
        return DeviceWords::tr("írásvédett terület (%1–%2): ott nem íródott semmi").arg(hex(value(w, 0)), hex(value(w, 1)));
    case S::WordAddressLength:
        return DeviceWords::tr("a részegység %1 bájtos szócímet vár, nem %2 bájtosat").arg(value(w, 0)).arg(value(w, 1));
    case S::WordAddressOnly:
        return DeviceWords::tr("csak a szócímet állítja be (%1), olvasás nem követi").arg(hex(value(w, 0)));
    case S::NoAnswer:
        return DeviceWords::tr("a részegység nem nyugtázta a címét");
    case S::StopBeforeRead:
        return DeviceWords::tr("STOP a címírás és az olvasás között, nem ismételt START");
    case S::DataNacked:
        return DeviceWords::tr("a %1. adatbájtot a részegység nem nyugtázta").arg(value(w, 0));
    case S::ReadOnlyRegister:
        return DeviceWords::tr("csak olvasható regiszter: %1").arg(QString::fromStdString(w.name));
    case S::UnknownRegister:
        return DeviceWords::tr("ismeretlen regisztercím: %1").arg(hex(value(w, 0)));
    case S::UnknownCommand:
        return DeviceWords::tr("ismeretlen parancs: %1").arg(hex(value(w, 0)));
    case S::PecWrong:
        return DeviceWords::tr("hibás PEC: %1 járna, %2 érkezett").arg(hex(value(w, 0)), hex(value(w, 1)));
    case S::PecMissing:
        return DeviceWords::tr("hiányzik a PEC");
    case S::ChecksumWrong:
        return DeviceWords::tr("hibás ellenőrzőösszeg: %1 járna, %2 áll ott").arg(hex(value(w, 0)), hex(value(w, 1)));
    case S::EdidHeaderWrong:
        return DeviceWords::tr("az EDID fejléce nem 00 FF FF FF FF FF FF 00");
    case S::BlockCountWrong:
        return DeviceWords::tr("a bájtszám %1, de %2 bájt következett").arg(value(w, 0)).arg(value(w, 1));
    case S::NoVoutMode:
        return DeviceWords::tr("a LINEAR16 érték a VOUT_MODE nélkül nem számolható");
    case S::AddressOnly:
        return DeviceWords::tr("csak a cím, adat nélkül");
    case S::ClockLowTimeout:
        return DeviceWords::tr("az SCL %1 ms-ig alacsony: túl a tTIMEOUT-on (25–35 ms), az SMBus eszköz elengedheti az átvitelt")
            .arg(numberText(static_cast<double>(value(w, 0)) / 1000.0, 1));
    }
    return {};
}

QString descriptionErrorText(const devices::DescriptionError& e) {
    using S = devices::DescriptionSay;
    const QString file = QString::fromStdString(e.file);
    const QString key = QString::fromStdString(e.key);
    const QString detail = QString::fromStdString(e.detail);
    switch (e.say) {
    case S::CannotOpen:
        return DeviceWords::tr("%1: nem nyitható meg (%2)").arg(file, detail);
    case S::TooLarge:
        return DeviceWords::tr("%1: túl nagy (legfeljebb %2 bájt)").arg(file, detail);
    case S::NotJson:
        return DeviceWords::tr("%1: nem JSON (%2)").arg(file, detail);
    case S::Missing:
        return DeviceWords::tr("%1: hiányzik a(z) \"%2\" kulcs").arg(file, key);
    case S::WrongType:
        return DeviceWords::tr("%1: a(z) \"%2\" értéke %3 legyen").arg(file, key, typeText(e.detail));
    case S::OutOfRange:
        return DeviceWords::tr("%1: a(z) \"%2\" értéke (%3) a megengedetten kívül esik").arg(file, key, detail);
    case S::UnknownValue:
        return DeviceWords::tr("%1: a(z) \"%2\" értéke ismeretlen: \"%3\"").arg(file, key, detail);
    case S::Duplicate:
        return DeviceWords::tr("%1: a(z) \"%2\" kétszer szerepel: %3").arg(file, key, detail);
    case S::UnknownKey:
        return DeviceWords::tr("%1: ismeretlen kulcs: \"%2\"").arg(file, key);
    case S::NoParts:
        return DeviceWords::tr("%1: nincs benne részegység leírása").arg(file);
    }
    return {};
}

QString partMemoryHtml(const devices::PartState& s) {
    const devices::Part& p = s.chosen.part;
    const auto cell = [&s](std::size_t i) {
        const QString text = s.memory[i] < 0 ? QStringLiteral("··") : hexText(s.memory[i]).chopped(1);
        return s.changed[i] ? QStringLiteral("<b>%1</b>").arg(text) : text;
    };
    QStringList rows;
    if (p.addressing == devices::Addressing::Word) {
        for (std::size_t row = 0; row < s.memory.size(); row += 16) {
            const std::size_t end = std::min(s.memory.size(), row + 16);
            if (std::all_of(s.memory.begin() + static_cast<std::ptrdiff_t>(row), s.memory.begin() + static_cast<std::ptrdiff_t>(end),
                            [](int v) { return v < 0; })) {
                continue;
            }
            QStringList bytes;
            for (std::size_t i = row; i < end; ++i) {
                bytes << cell(i);
            }
            rows << hexText(static_cast<long long>(row), 4) + QStringLiteral(": ") + bytes.join(QLatin1Char(' '));
        }
    } else if (p.addressing == devices::Addressing::Port) {
        if (s.memory[0] >= 0) {
            rows << DeviceWords::tr("port: %1").arg(cell(0));
        }
    } else {
        for (const devices::Register& r : p.registers) {
            QStringList bytes;
            bool known = false;
            for (int b = 0; b < r.bytes; ++b) {
                const auto i = static_cast<std::size_t>(p.cellOf(r.address, b));
                known = known || s.memory[i] >= 0;
                bytes << cell(i);
            }
            if (known) {
                rows << QString::fromStdString(r.name).toHtmlEscaped() + QStringLiteral(" (") + hexText(r.address) +
                            QStringLiteral("): ") + bytes.join(QLatin1Char(' '));
            }
        }
    }
    return QStringLiteral("<tt>") + rows.join(QStringLiteral("<br>")) + QStringLiteral("</tt>");
}

QStringList deviceFolders() {
    // i2csim-export makes no application object for Hungarian: the program's own path then.
    const QDir exe(QCoreApplication::instance() != nullptr
                       ? QCoreApplication::applicationDirPath()
                       : QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(QLatin1Char('/'), 0, -2));
    return {exe.filePath(QStringLiteral("devices")), exe.filePath(QStringLiteral("../share/i2csim/devices")),
            exe.filePath(QStringLiteral("../devices")), exe.filePath(QStringLiteral("../resources/devices"))};
}

QString userDeviceFolder() {
    const QString data = qEnvironmentVariable("XDG_DATA_HOME");
    return (data.isEmpty() ? QDir::homePath() + QStringLiteral("/.local/share") : data) + QStringLiteral("/i2csim/devices");
}

devices::PartCatalogue installedParts() {
    std::vector<std::string> folders;
    for (const QString& f : deviceFolders()) {
        folders.push_back(QDir::cleanPath(f).toStdString());
    }
    return devices::loadCatalogue(folders, {userDeviceFolder().toStdString()});
}

} // namespace i2c::ui
