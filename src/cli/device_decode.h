// The parts of a decode: chosen on the command line (--device NAME[@ADDR], --devices auto), the
// operations the device layer reads off the transfers as JSON and CSV, and the list of the
// shipped parts (`i2csim-export devices`).
#pragma once

#include "cli/export_request.h"
#include "i2c/devices/device_layer.h"
#include "i2c_meres/capture_analysis.h"

#include <QByteArray>
#include <QTemporaryFile>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

// NAME[@ADDR] as typed: the address, where given, 7-bit (0x50 or 80).
struct DeviceChoice {
    std::string name;
    std::optional<int> address;
};
// Refuses (with the text the usage gives) what is not NAME or NAME@ADDR.
std::optional<DeviceChoice> deviceChoiceOf(const std::string& text);

// Operations of a decode, written as the transfers come: each as one JSON line (kept in a file
// of their own, for a recording of any length) and, for CSV, as one row.
class DeviceDecoding {
public:
    // The parts of the request; for --devices auto the recording is read once first for the
    // addresses it holds. Throws std::runtime_error (in the language) for a part not shipped.
    explicit DeviceDecoding(const ExportRequest& request);
    ~DeviceDecoding();

    // `lines` hold the transfer's edges where bitsNeeded() asked for them.
    void transfer(const i2c::meres::Transfer& t, const std::vector<i2c::bus::BusEvent>& events,
                  const i2c::bus::TwoWireCapture& lines);
    // An SMBus part's transfers are measured for a clock held low: the pass keeps their edges.
    bool bitsNeeded() const { return smbus_; }
    // `"deviceChoice": {...}, "operations": [ ... ]` (without a leading comma), through `put`.
    void writeJson(const std::function<void(std::string_view)>& put);
    // The operations table: heading and rows, RFC 4180.
    void writeCsv(const std::function<void(std::string_view)>& put);

private:
    // What was written so far: the part spilled to the temporary file, then what is held.
    void putAll(const std::function<void(std::string_view)>& put);
    void add(std::vector<i2c::devices::Operation> ops);
    QString addressCell(int address) const;

    ExportRequest request_;
    i2c::devices::AutoChoice choice_;
    std::unique_ptr<i2c::devices::DeviceLayer> layer_;
    QTemporaryFile spill_;
    std::string buffer_;
    std::size_t count_ = 0;
    std::size_t transfers_ = 0;
    bool smbus_ = false;
};

// `i2csim-export devices --format json`.
QByteArray devicesListJson();

} // namespace cli
