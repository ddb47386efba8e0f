// Sigrok sessions written by the tests, as sigrok writes them: a zip archive of the metadata
// and the sample entries.
#pragma once

#include <gtest/gtest.h>

#include <zip.h>

#include <map>
#include <string>
#include <vector>

#include <unistd.h>

namespace i2c::capture::test {

// A session written as sigrok writes one, with the given metadata and sample bytes.
inline std::string session(const std::string& metadata,
                           const std::map<std::string, std::string>& entries) {
    // Named by the process and a count: ctest runs the tests of this file side by side, each in its
    // own process, so a name from rand() (the same sequence in every process) made them share one
    // file.
    static int made = 0;
    const std::string path = testing::TempDir() + "/t" + std::to_string(::getpid()) + "-" +
                             std::to_string(++made) + ".sr";
    int error = 0;
    zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    std::vector<std::string> keep{metadata};
    for (const auto& [name, bytes] : entries) {
        keep.push_back(bytes);
    }
    auto add = [&](const std::string& name, const std::string& bytes) {
        zip_source_t* s = zip_source_buffer(z, bytes.data(), bytes.size(), 0);
        zip_file_add(z, name.c_str(), s, ZIP_FL_OVERWRITE);
    };
    if (!metadata.empty()) {
        add("metadata", keep[0]);
    }
    std::size_t i = 1;
    for (const auto& [name, bytes] : entries) {
        add(name, keep[i++]);
    }
    zip_close(z);
    return path;
}

} // namespace i2c::capture::test
