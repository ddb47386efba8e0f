// Any bytes as the two channels of a binary export (see binexport_check.h), in a folder of the
// process's own.
#include "fuzz/binexport_check.h"

#include <cstdlib>
#include <string>

#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string folder = [] {
        std::string name = std::filesystem::temp_directory_path().string() + "/binexport-fuzz-XXXXXX";
        if (mkdtemp(name.data()) == nullptr) {
            std::abort();
        }
        return name;
    }();
    fuzzcheck::binaryExportTransfers(data, size, folder);
    return 0;
}
