// A decode written as JSON or CSV while the recording is read.
#include "cli/scene_parts.h"
#include "cli/stream_writer.h"

#include "cli/device_decode.h"
#include "cli/json_number.h"
#include "i2c/export/annotation_words.h"
#include "i2c/export/bit_row_words.h"
#include "i2c/export/installed_language.h"
#include "i2c/export/timing_words.h"
#include "i2c/io/save_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonDocument>
#include <QTemporaryFile>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <optional>
#include <stdexcept>

namespace cli {

namespace {

using namespace i2c;
using i2c::ui::Column;

// Written for each of a recording's events (a dense one has hundreds of thousands): the literal
// pieces are appended with their lengths known.
void appendEvent(std::string& out, const bus::BusEvent& e) {
    using namespace std::string_view_literals;
    const bool byte = e.kind == bus::EventKind::Address || e.kind == bus::EventKind::Data;
    out += R"({"t": )"sv;
    appendMicroseconds(out, e.at);
    out += R"(, "kind": ")"sv;
    out += eventKindKey(e.kind);
    out += R"(", "value": )"sv;
    if (byte) {
        appendInteger(out, e.value);
        out += e.rw == Direction::Read ? R"(, "rw": "R")"sv : R"(, "rw": "W")"sv;
    } else {
        out += R"(null, "rw": null)"sv;
    }
    out += e.tenBit ? R"(, "tenBit": true})"sv : R"(, "tenBit": false})"sv;
}

void appendTransfer(std::string& out, const meres::Transfer& t) {
    out += "{\"start\": ";
    appendMicroseconds(out, t.start);
    out += ", \"end\": ";
    appendMicroseconds(out, t.end);
    out += ", \"address\": ";
    if (t.addressed) {
        appendInteger(out, t.address);
    } else {
        out += "null";
    }
    out += ", \"rw\": ";
    out += t.addressed ? (t.rw == Direction::Read ? "\"R\"" : "\"W\"") : "null";
    out += t.tenBit ? ", \"tenBit\": true, \"bytes\": [" : ", \"tenBit\": false, \"bytes\": [";
    for (std::size_t i = 0; i < t.bytes.size(); ++i) {
        out += i > 0 ? ", " : "";
        appendInteger(out, t.bytes[i]);
    }
    out += "], \"acks\": [";
    for (std::size_t i = 0; i < t.acks.size(); ++i) {
        out += (i > 0 ? ", " : "");
        out += t.acks[i] ? "\"ACK\"" : "\"NACK\"";
    }
    out += "], \"reserved\": ";
    if (const std::optional<bus::ReservedAddress> reserved = meres::reservedOf(t)) {
        out += '"';
        out += bus::reservedKey(*reserved);
        out += '"';
    } else {
        out += "null";
    }
    out += "}";
}

std::string sourceJson(const capture::Recording& r) {
    QJsonArray channels;
    for (const std::string& c : r.channels) {
        channels.append(q(c));
    }
    const QJsonObject source{
        {"format", capture::formatKey(r.format)},
        {"samplePeriodUs", r.samplePeriodUs > 0 ? QJsonValue(r.samplePeriodUs) : QJsonValue()},
        {"channels", channels},
        {"scl", q(r.sclName)},
        {"sda", q(r.sdaName)},
        {"analog", analogJson(r)}};
    return QJsonDocument(source).toJson(QJsonDocument::Compact).toStdString();
}

// One violation as violationJson has it, keys in the same order, written directly: a dense
// recording lists thousands, and a document object for each cost more than all its texts.
void appendViolation(std::string& out, const bus::Violation& v) {
    out += R"({"at":)";
    appendMicroseconds(out, v.measurement.from);
    out += v.bound == bus::Bound::Min ? R"(,"bound":"min","judgedAs":)" : R"(,"bound":"max","judgedAs":)";
    appendJsonString(out, bus::modeKey(v.judgedAs));
    out += R"(,"limit":)";
    appendNumber(out, v.limit);
    out += R"(,"measured":)";
    appendNumber(out, v.measurement.value);
    out += R"(,"parameter":)";
    appendJsonString(out, bus::parameterName(v.measurement.parameter));
    out += R"(,"part":)";
    appendJsonString(out, partKey(v.part));
    out += R"(,"text":)";
    appendJsonString(out, i2c::ui::violationText(v).toStdString());
    out += '}';
}

// The timing check as one compact JSON object, its violations (up to a hundred thousand) written
// one by one rather than built as one document: the same text in a fraction of the memory. The
// object's keys are in order, "violations" last.
void putTimingJson(StreamWriter& out, const meres::StreamedRecording& done) {
    const bus::TimingReport& report = done.timing;
    QJsonObject timing = timingSummaryJson(report);
    timing["modeGuessed"] = done.modeGuessed;
    const QJsonArray voltageViolations = addVoltageChecks(timing, done.recording, done.mode);
    std::string head = QJsonDocument(timing).toJson(QJsonDocument::Compact).toStdString();
    head.pop_back();
    out.put(head + ",\"violations\":[");
    for (qsizetype i = 0; i < voltageViolations.size(); ++i) {
        out.put((i > 0 ? "," : "") +
                QJsonDocument(voltageViolations[i].toObject()).toJson(QJsonDocument::Compact).toStdString());
    }
    for (std::size_t i = 0; i < report.violations.size(); ++i) {
        out.compose([&](std::string& text) {
            text += i > 0 || !voltageViolations.isEmpty() ? "," : "";
            appendViolation(text, report.violations[i]);
        });
    }
    out.put("]}");
}

// How long a capture came out against what was asked, as a member of its own line; nothing
// for a recording read from a file.
std::string capturedJson(const ExportRequest& r) {
    if (!r.captured) {
        return {};
    }
    const QJsonObject captured{{"samples", static_cast<qint64>(r.captured->samples)},
                               {"seconds", r.captured->seconds},
                               {"asked", static_cast<qint64>(r.captured->asked)}};
    return "  \"captured\": " + QJsonDocument(captured).toJson(QJsonDocument::Compact).toStdString() +
           ",\n";
}

// Why a streamed reading stopped, as the JSON's last member: {"message", "line"}.
std::string errorJson(const ExportRequest& r, const capture::ReadError& e) {
    const QJsonObject error{
        {"message", QString::fromStdString(readFailureText(r, e))},
        {"line", e.line > 0 ? QJsonValue(static_cast<qint64>(e.line)) : QJsonValue()}};
    return QJsonDocument(error).toJson(QJsonDocument::Compact).toStdString();
}

// The type cell of the row that ends a table whose reading stopped.
QString errorWord() {
    return QCoreApplication::translate("ExportScene", "hiba");
}

// The temporary folder filling up is not the output's failure.
[[noreturn]] void spillFailed(int error) {
    const i2c::io::WriteFailure failure = i2c::io::failureOfError(error);
    throw i2c::io::WriteError(failure, QDir::toNativeSeparators(QDir::tempPath()),
                              failure == i2c::io::WriteFailure::Other
                                  ? QString::fromLocal8Bit(std::strerror(error))
                                  : QString());
}

// The transfers kept in the temporary file, written whole to the output.
void copySpill(StreamWriter& out, StreamWriter& transfers, QTemporaryFile& spill) {
    transfers.flush();
    errno = 0;
    if (!spill.flush() || !spill.seek(0)) {
        spillFailed(errno);
    }
    std::array<char, 1 << 16> block{};
    qint64 n = 0;
    while ((n = spill.read(block.data(), block.size())) > 0) {
        out.put(std::string_view(block.data(), static_cast<std::size_t>(n)));
    }
    if (n < 0) {
        spillFailed(errno);
    }
}

// What follows the transfers once the whole recording is read: the parts' operations, the
// rate, the spikes and the timing check.
void putDecodeEnd(StreamWriter& out, const meres::StreamedRecording& done,
                  std::optional<DeviceDecoding>& parts, std::size_t transferCount) {
    out.put(transferCount > 0 ? "\n  ]" : "]");
    if (parts) {
        out.put(",\n  ");
        parts->writeJson([&out](std::string_view text) { out.put(text); });
    }
    std::string line = ",\n  \"bitRate\": ";
    if (done.bitRate) {
        appendNumber(line, *done.bitRate);
    } else {
        line += "null";
    }
    line += ",\n  \"spikes\": " +
            QJsonDocument(spikesJson(done.spikes)).toJson(QJsonDocument::Compact).toStdString() +
            ",\n  \"spikeCount\": " + std::to_string(done.spikeCount);
    out.put(line + ",\n  \"timing\": ");
    putTimingJson(out, done);
    out.put("\n}\n");
}

// The JSON of a decode, written as the recording is read: the events as they come, the
// transfers (which follow them) through a temporary file, then the rate and the timing.
void streamDecodeJson(const ExportRequest& r, StreamWriter& out) {
    QTemporaryFile spill;
    if (!spill.open()) {
        throw std::runtime_error(
            QCoreApplication::translate("ExportScene", "Nem hozható létre ideiglenes fájl: %1")
                .arg(spill.errorString())
                .toStdString());
    }
    StreamWriter transfers(spill, spillFailed);
    // Only where parts are chosen: a plain decode costs what it did.
    std::optional<DeviceDecoding> parts;
    if (!r.devices.empty() || r.autoDevices) {
        parts.emplace(r);
    }
    std::size_t events = 0;
    std::size_t transferCount = 0;
    std::string line;
    meres::RecordingPass::Sinks sinks;
    sinks.event = [&](const bus::BusEvent& e) {
        out.compose([&](std::string& text) {
            appendItem(text, events);
            appendEvent(text, e);
        });
    };
    sinks.bits = parts && parts->bitsNeeded();
    sinks.transfer = [&](const meres::Transfer& t, const std::vector<bus::BusEvent>& own,
                         const bus::TwoWireCapture& lines) {
        transfers.compose([&](std::string& text) {
            appendItem(text, transferCount);
            appendTransfer(text, t);
        });
        if (parts) {
            parts->transfer(t, own, lines);
        }
    };
    bool begun = false;
    sinks.started = [&](const capture::Recording& recording) {
        begun = true;
        out.put("{\n  \"source\": " + sourceJson(recording) + ",\n" + capturedJson(r) +
                "  \"events\": [");
    };
    // The events' array closed, the transfers' written whole.
    const auto putTransfers = [&] {
        out.put(events > 0 ? "\n  ],\n  \"transactions\": [" : "],\n  \"transactions\": [");
        copySpill(out, transfers, spill);
    };
    std::optional<meres::StreamedRecording> read;
    try {
        read = meres::streamRecording(r.input, r.channels, r.decodeMode, sinks, r.window,
                                      meres::defaultChunkEdges, r.recordedCbPf, r.recordedVdd);
    } catch (const capture::CaptureError& e) {
        // A document begun ends whole: what was read, then why the reading stopped.
        if (begun) {
            putTransfers();
            line = transferCount > 0 ? "\n  ],\n  \"error\": " : "],\n  \"error\": ";
            line += errorJson(r, e.error());
            out.put(line + "\n}\n");
            out.flush();
        }
        throw;
    }
    putTransfers();
    putDecodeEnd(out, *read, parts, transferCount);
}

// The bit table of every transfer, one after the other, numbered through, written as each
// transfer ends, in the installed language.
void streamDecodeCsv(const ExportRequest& r, StreamWriter& out) {
    int n = 0;
    const bool translating = i2c::ui::translating();
    std::optional<DeviceDecoding> parts;
    if (!r.devices.empty() || r.autoDevices) {
        parts.emplace(r);
    }
    meres::RecordingPass::Sinks sinks;
    sinks.bits = true;
    bool begun = false;
    sinks.started = [&](const capture::Recording&) {
        begun = true;
        const QStringList heading =
            i2c::ui::columnHeadings({Column::Number, Column::Time, Column::Type, Column::Value});
        out.put(i2c::ui::csvText({heading}).toStdString());
    };
    sinks.transfer = [&](const meres::Transfer& t, const std::vector<bus::BusEvent>& events,
                         const bus::TwoWireCapture& part) {
        std::vector<std::vector<std::string>> rows =
            meres::transferRows(events, part, {}, i2c::ui::bitRowCell);
        // A reserved address is named on a row of its own after the START: its name, its key.
        if (const std::optional<bus::ReservedAddress> reserved = meres::reservedOf(t); reserved && rows.size() > 1) {
            rows.insert(rows.begin() + 2, {std::string(), rows[1][1],
                                           i2c::ui::reservedAddressText(*reserved).toStdString(),
                                           std::string(bus::reservedKey(*reserved))});
        }
        std::string text;
        for (std::size_t i = 1; i < rows.size(); ++i) {
            // A time with a decimal comma is quoted, as RFC 4180 asks; in English it has a point.
            std::string time = rows[i][1];
            if (translating) {
                std::replace(time.begin(), time.end(), ',', '.');
            }
            text +=
                rowNumberText(++n) +
                (time.find(',') != std::string::npos ? ",\"" + time + "\"," : "," + time + ",") +
                rows[i][2] + "," + rows[i][3] + "\r\n";
        }
        out.put(text);
        if (parts) {
            parts->transfer(t, events, part);
        }
    };
    try {
        meres::streamRecording(r.input, r.channels, r.decodeMode, sinks, r.window,
                               meres::defaultChunkEdges, r.recordedCbPf, r.recordedVdd);
    } catch (const capture::CaptureError& e) {
        // A table begun ends with a row that says why the reading stopped.
        if (n > 0 || begun) {
            out.put(i2c::ui::csvText({{QString(), QString(), errorWord(),
                                       QString::fromStdString(readFailureText(r, e.error()))}})
                        .toStdString());
            out.flush();
        }
        throw;
    }
    if (parts) { // the operations' table follows the bits' after an empty line
        parts->writeCsv([&out](std::string_view text) { out.put(text); });
    }
}

} // namespace

bool streamsToOutput(const ExportRequest& request) {
    return request.kind == Kind::Decode &&
           (request.format == Format::Json || request.format == Format::Csv);
}

bool writeStreamed(const ExportRequest& request, QIODevice& device) {
    StreamWriter out(device);
    try {
        if (request.format == Format::Csv) {
            streamDecodeCsv(request, out);
        } else {
            streamDecodeJson(request, out);
        }
        out.flush();
    } catch (const StreamWriter::Failed& failed) {
        errno = failed.error;
        return false;
    }
    return true;
}

} // namespace cli
