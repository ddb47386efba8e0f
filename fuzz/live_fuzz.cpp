// Any bytes as a capture's output, arriving in pieces and cut off or not: the live reading keeps
// what it can, never more changes a line than it is allowed, in time order, within its end.
#include "fuzz/live_check.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!fuzzcheck::liveReadingHolds(data, size)) {
        __builtin_trap();
    }
    return 0;
}
