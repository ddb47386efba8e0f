#include "cli/device_decode.h"

#include "i2c/bus/bus_time.h"
#include "i2c/export/device_words.h"
#include "i2c/export/timing_words.h"
#include "i2c_meres/device_transfer.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <array>
#include <charconv>
#include <stdexcept>

namespace cli {

namespace {

using namespace i2c;

class DeviceDecodeWords {
    Q_DECLARE_TR_FUNCTIONS(DeviceDecodeWords)
};

QJsonValue fieldJson(const devices::FieldValue& v) {
    if (const auto* i = std::get_if<long long>(&v)) {
        return QJsonValue(static_cast<qint64>(*i));
    }
    if (const auto* d = std::get_if<double>(&v)) {
        return *d;
    }
    return QString::fromStdString(std::get<std::string>(v));
}

QJsonValue optionalInt(const std::optional<int>& v) { return v ? QJsonValue(*v) : QJsonValue(); }

QJsonObject operationJson(const devices::Operation& op) {
    QJsonArray bytes;
    for (const int b : op.bytes) {
        bytes.append(b);
    }
    QJsonObject fields;
    for (const auto& [name, v] : op.fields) {
        fields[QString::fromStdString(name)] = fieldJson(v);
    }
    QJsonArray warnings;
    for (const devices::Warning& w : op.warnings) {
        warnings.append(ui::warningText(w));
    }
    const char* kind = devices::operationKey(op.kind);
    return {{"t", bus::toUs(op.t)},
            {"end", bus::toUs(op.end)},
            {"device", QString::fromStdString(op.device)},
            {"address", op.address},
            {"kind", kind != nullptr ? QJsonValue(QString::fromLatin1(kind)) : QJsonValue()},
            {"wordAddress", optionalInt(op.wordAddress)},
            {"register", op.registerName ? QJsonValue(QString::fromStdString(*op.registerName)) : QJsonValue()},
            {"registerAddress", optionalInt(op.registerAddress)},
            {"bytes", bytes},
            {"fields", fields},
            {"text", ui::operationText(op)},
            {"warnings", warnings}};
}

const devices::PartCatalogue& catalogue() {
    static const devices::PartCatalogue parts = ui::installedParts();
    return parts;
}

[[noreturn]] void refuse(const QString& text) { throw std::runtime_error(text.toStdString()); }

std::vector<devices::ChosenPart> namedParts(const ExportRequest& r) {
    std::vector<devices::ChosenPart> out;
    for (const std::string& text : r.devices) {
        const DeviceChoice c = *deviceChoiceOf(text);
        const devices::Part* p = devices::findPart(catalogue().parts, c.name);
        if (p == nullptr) {
            QString why;
            for (const devices::DescriptionError& e : catalogue().errors) {
                why += QStringLiteral("; ") + ui::descriptionErrorText(e);
            }
            refuse(DeviceDecodeWords::tr("nincs ilyen részegység: \"%1\" (a listát az i2csim-export devices írja)%2")
                       .arg(QString::fromStdString(c.name), why));
        }
        const std::vector<int> possible = p->possibleAddresses();
        int address = c.address.value_or(possible.empty() ? -1 : possible.front());
        if (address < 0) {
            refuse(DeviceDecodeWords::tr("a(z) %1 címét meg kell adni: --device %1@CÍM").arg(QString::fromStdString(p->name)));
        }
        if (!p->anyAddress && std::find(possible.begin(), possible.end(), address) == possible.end()) {
            QStringList can;
            for (const int a : possible) {
                can << ui::hexText(a);
            }
            refuse(DeviceDecodeWords::tr("a(z) %1 címe nem lehet %2h; lehet: %3")
                       .arg(QString::fromStdString(p->name), QString::number(address, 16).toUpper(), can.join(QStringLiteral(", "))));
        }
        out.push_back({*p, address});
    }
    return out;
}

// The traffic --devices auto judges by: each address's first transfers.
std::vector<devices::BusTransfer> trafficSample(const ExportRequest& r) {
    devices::TrafficSample sample;
    meres::RecordingPass::Sinks sinks;
    sinks.transfer = [&sample](const meres::Transfer& t, const std::vector<bus::BusEvent>& events, const bus::TwoWireCapture&) {
        sample.add(meres::busTransfer(t, events));
    };
    meres::streamRecording(r.input, r.channels, r.decodeMode, sinks, r.window);
    return sample.transfers();
}

std::string csvField(const QString& text) {
    QString t = text;
    if (t.contains(QLatin1Char(',')) || t.contains(QLatin1Char('"')) || t.contains(QLatin1Char('\n'))) {
        t.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        t = QLatin1Char('"') + t + QLatin1Char('"');
    }
    return t.toStdString();
}

} // namespace

std::optional<DeviceChoice> deviceChoiceOf(const std::string& text) {
    const std::size_t at = text.find('@');
    DeviceChoice c{text.substr(0, at), std::nullopt};
    if (c.name.empty()) {
        return std::nullopt;
    }
    if (at == std::string::npos) {
        return c;
    }
    const std::string a = text.substr(at + 1);
    const bool hex = a.size() > 2 && a[0] == '0' && (a[1] == 'x' || a[1] == 'X');
    int value = 0;
    const char* first = a.data() + (hex ? 2 : 0);
    const auto [end, error] = std::from_chars(first, a.data() + a.size(), value, hex ? 16 : 10);
    if (a.empty() || error != std::errc() || end != a.data() + a.size() || value < 0 || value > 0x7F) {
        return std::nullopt;
    }
    c.address = value;
    return c;
}

DeviceDecoding::DeviceDecoding(const ExportRequest& request) : request_(request) {
    std::vector<devices::ChosenPart> parts;
    if (request.autoDevices) {
        choice_ = devices::chooseParts(trafficSample(request), catalogue().parts);
        parts = choice_.parts;
    } else {
        parts = namedParts(request);
    }
    smbus_ = std::any_of(parts.begin(), parts.end(), [](const devices::ChosenPart& c) { return c.part.protocol != devices::Protocol::I2c; });
    layer_ = std::make_unique<devices::DeviceLayer>(std::move(parts));
    if (!spill_.open()) {
        refuse(DeviceDecodeWords::tr("Nem hozható létre ideiglenes fájl: %1").arg(spill_.errorString()));
    }
}

DeviceDecoding::~DeviceDecoding() = default;

void DeviceDecoding::transfer(const meres::Transfer& t, const std::vector<bus::BusEvent>& events, const bus::TwoWireCapture& lines) {
    add(layer_->feed(meres::busTransfer(t, events, smbus_ ? &lines : nullptr)));
    ++transfers_;
}

// "50h", or as the part's two bytes on the bus, "A0h/A1h", as its datasheet writes them.
QString DeviceDecoding::addressCell(int address) const {
    return request_.addressBytes ? ui::hexText(address << 1) + QLatin1Char('/') + ui::hexText((address << 1) | 1)
                                 : ui::hexText(address);
}

void DeviceDecoding::add(std::vector<devices::Operation> ops) {
    const bool csv = request_.format == Format::Csv;
    for (const devices::Operation& op : ops) {
        if (csv) {
            buffer_ += csvField(ui::numberText(bus::toUs(op.t), 3)) + "," + csvField(ui::numberText(bus::toUs(op.end), 3)) + "," +
                       csvField(QString::fromStdString(op.device)) + "," +
                       csvField(addressCell(op.address)) + "," +
                       csvField(QString::fromLatin1(devices::operationKey(op.kind))) + "," + csvField(ui::operationText(op)) + "\r\n";
            ++count_;
            continue;
        }
        buffer_ += count_++ > 0 ? ",\n    " : "\n    ";
        buffer_ += QJsonDocument(operationJson(op)).toJson(QJsonDocument::Compact).toStdString();
    }
    if (buffer_.size() >= (std::size_t{1} << 16)) {
        if (spill_.write(buffer_.data(), static_cast<qint64>(buffer_.size())) != static_cast<qint64>(buffer_.size())) {
            refuse(DeviceDecodeWords::tr("Az ideiglenes fájl nem írható: %1").arg(spill_.errorString()));
        }
        buffer_.clear();
    }
}

void DeviceDecoding::writeJson(const std::function<void(std::string_view)>& put) {
    add(layer_->finish());
    QJsonArray reasons;
    for (const devices::AutoReason& a : choice_.reasons) {
        QJsonArray candidates;
        for (const std::string& c : a.candidates) {
            candidates.append(QString::fromStdString(c));
        }
        QJsonArray fitting;
        for (const std::string& c : a.fitting) {
            fitting.append(QString::fromStdString(c));
        }
        reasons.append(QJsonObject{{"address", a.address},
                                   {"candidates", candidates},
                                   {"fitting", fitting},
                                   {"chosen", a.chosen ? QJsonValue(QString::fromStdString(*a.chosen)) : QJsonValue()}});
    }
    QJsonArray chosen;
    for (const devices::PartState& s : layer_->states()) {
        chosen.append(QJsonObject{{"device", QString::fromStdString(s.chosen.part.name)}, {"address", s.chosen.address}});
    }
    const QJsonObject head{{"auto", request_.autoDevices}, {"chosen", chosen}, {"reasons", reasons}};
    put("\"deviceChoice\": " + QJsonDocument(head).toJson(QJsonDocument::Compact).toStdString() + ",\n  \"operations\": [");
    putAll(put);
    put(count_ > 0 ? "\n  ]" : "]");
}

void DeviceDecoding::putAll(const std::function<void(std::string_view)>& put) {
    spill_.seek(0);
    std::array<char, 1 << 16> block{};
    qint64 n = 0;
    while ((n = spill_.read(block.data(), block.size())) > 0) {
        put(std::string_view(block.data(), static_cast<std::size_t>(n)));
    }
    put(buffer_);
}

void DeviceDecoding::writeCsv(const std::function<void(std::string_view)>& put) {
    std::string text = "\r\n" + csvField(DeviceDecodeWords::tr("Idő (µs)")) + "," + csvField(DeviceDecodeWords::tr("Vége (µs)")) + "," +
                       csvField(DeviceDecodeWords::tr("Részegység")) + "," + csvField(DeviceDecodeWords::tr("Cím")) + "," +
                       csvField(DeviceDecodeWords::tr("Művelet")) + "," + csvField(DeviceDecodeWords::tr("Leírás")) + "\r\n";
    put(text);
    add(layer_->finish());
    putAll(put);
}

QByteArray devicesListJson() {
    QJsonArray parts;
    for (const devices::Part& p : catalogue().parts) {
        QJsonArray aliases, addresses, operations;
        for (const std::string& a : p.aliases) {
            aliases.append(QString::fromStdString(a));
        }
        for (const int a : p.possibleAddresses()) {
            addresses.append(a);
        }
        for (const std::string& o : p.operations) {
            operations.append(QString::fromStdString(o));
        }
        parts.append(QJsonObject{{"name", QString::fromStdString(p.name)},
                                 {"aliases", aliases},
                                 {"family", QString::fromStdString(p.family)},
                                 {"addresses", addresses},
                                 {"anyAddress", p.anyAddress},
                                 {"operations", operations}});
    }
    QJsonArray errors;
    for (const devices::DescriptionError& e : catalogue().errors) {
        errors.append(ui::descriptionErrorText(e));
    }
    return QJsonDocument(QJsonObject{{"parts", parts}, {"errors", errors}}).toJson(QJsonDocument::Indented);
}

} // namespace cli
