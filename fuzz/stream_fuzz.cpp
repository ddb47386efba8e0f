// Any bytes, read whole and streamed in parts of a size the last byte chooses: the same
// recording, or the same failure.
#include "fuzz/stream_check.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) {
        return 0;
    }
    const std::size_t chunkEdges = 1 + data[size - 1] % 64;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size - 1);
    if (!fuzzcheck::streamedDiffersFromWhole(bytes, chunkEdges).empty()) {
        __builtin_trap();
    }
    return 0;
}
