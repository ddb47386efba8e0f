// A sigrok session made from the fuzzer's bytes: the text up to the first NUL byte is its
// metadata, the rest its samples (logic, and the float32 samples of each analog channel the
// metadata names, in two entries), zipped here with valid checksums, so that every input reaches
// the session's own parser (raw bytes mostly stop at the zip's checksums). The decoder and the
// timing checker take whatever was read.
#include "i2c/bus/decoder.h"
#include "i2c/bus/timing_checker.h"
#include "i2c/capture/sr_reader.h"

#include <zip.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// The data entry the metadata names (capturefile), so that the samples are found.
std::string captureFileOf(const std::string& metadata) {
    const std::size_t key = metadata.find("capturefile");
    const std::size_t eq = key == std::string::npos ? key : metadata.find('=', key);
    if (eq == std::string::npos) {
        return "logic-1";
    }
    std::string name = metadata.substr(eq + 1, metadata.find('\n', eq) - eq - 1);
    name.erase(0, name.find_first_not_of(" \t"));
    name.erase(name.find_last_not_of(" \t\r") + 1);
    return name.empty() || name.size() > 200 ? "logic-1" : name;
}

// The numbers of the analog channels the metadata names ("analog3=SCL"), the first four.
std::vector<std::string> analogNumbers(const std::string& metadata) {
    std::vector<std::string> out;
    for (std::size_t at = metadata.find("\nanalog"); at != std::string::npos && out.size() < 4;
         at = metadata.find("\nanalog", at + 1)) {
        const std::size_t digits = metadata.find_first_not_of("0123456789", at + 7);
        if (digits != std::string::npos && digits > at + 7 && digits - at < 12) {
            out.push_back(metadata.substr(at + 7, digits - at - 7));
        }
    }
    return out;
}

std::vector<std::uint8_t> zipped(const std::string& metadata, const std::string& samples) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* archive = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* zip = archive != nullptr ? zip_open_from_source(archive, ZIP_TRUNCATE, &error) : nullptr;
    std::vector<std::uint8_t> out;
    if (zip == nullptr) {
        zip_source_free(archive);
        zip_error_fini(&error);
        return out;
    }
    zip_source_keep(archive);
    const std::string name = captureFileOf(metadata);
    zip_file_add(zip, "metadata", zip_source_buffer(zip, metadata.data(), metadata.size(), 0),
                 ZIP_FL_OVERWRITE);
    zip_file_add(zip, (name + "-1").c_str(),
                 zip_source_buffer(zip, samples.data(), samples.size(), 0), ZIP_FL_OVERWRITE);
    const std::size_t half = samples.size() / 2 / 4 * 4;
    for (const std::string& number : analogNumbers(metadata)) {
        const std::string stem = "analog-1-" + number + "-";
        zip_file_add(zip, (stem + "1").c_str(), zip_source_buffer(zip, samples.data(), half, 0),
                     ZIP_FL_OVERWRITE);
        zip_file_add(zip, (stem + "2").c_str(),
                     zip_source_buffer(zip, samples.data() + half, samples.size() - half, 0),
                     ZIP_FL_OVERWRITE);
    }
    if (zip_close(zip) == 0 && zip_source_open(archive) == 0) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_source_stat(archive, &st) == 0 && (st.valid & ZIP_STAT_SIZE) != 0) {
            out.resize(st.size);
            if (zip_source_read(archive, out.data(), st.size) !=
                static_cast<zip_int64_t>(st.size)) {
                out.clear();
            }
        }
        zip_source_close(archive);
    } else {
        zip_discard(zip);
    }
    zip_source_free(archive);
    zip_error_fini(&error);
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\0');
    const std::string metadata = input.substr(0, split);
    const std::string samples =
        split == std::string::npos ? std::string() : input.substr(split + 1);
    const std::vector<std::uint8_t> session = zipped(metadata, samples);
    try {
        const i2c::capture::Recording r =
            i2c::capture::readSr(session.data(), session.size(), "fuzz.sr", {});
        i2c::bus::decode(r.capture);
        i2c::bus::checkTiming(r.capture, i2c::bus::SpeedMode::Fm, {true, 1000});
    } catch (const i2c::capture::CaptureError&) {
    }
    return 0;
}
