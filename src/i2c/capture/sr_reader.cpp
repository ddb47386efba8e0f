#include "i2c/capture/sr_reader.h"

#include "i2c/capture/analog_channel.h"
#include "i2c/capture/sr_metadata.h"

#include <libdeflate.h>
#include <zip.h>

#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

namespace i2c::capture {

namespace {

// libzip is loaded when the first session is read, not when the program starts: it brings a
// cryptography library along that nothing else here needs, and start-up would pay for it.
struct ZipApi {
    decltype(&::zip_open) open = nullptr;
    decltype(&::zip_open_from_source) open_from_source = nullptr;
    decltype(&::zip_source_buffer_create) source_buffer_create = nullptr;
    decltype(&::zip_source_free) source_free = nullptr;
    decltype(&::zip_error_init) error_init = nullptr;
    decltype(&::zip_error_fini) error_fini = nullptr;
    decltype(&::zip_discard) discard = nullptr;
    decltype(&::zip_name_locate) name_locate = nullptr;
    decltype(&::zip_stat_init) stat_init = nullptr;
    decltype(&::zip_stat) stat = nullptr;
    decltype(&::zip_fopen) fopen = nullptr;
    decltype(&::zip_fread) fread = nullptr;
    decltype(&::zip_fclose) fclose = nullptr;
};

// The load runs once, inside the thread-safe initialisation of the static, and its outcome is
// kept: after a failure every later call throws too, naming the file it was given. Nothing closes
// the library after a success, so the pointers stay valid.
const ZipApi& zipApi(const std::string& file) {
    static const std::optional<ZipApi> api = []() -> std::optional<ZipApi> {
        void* library = dlopen("libzip.so.4", RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) {
            return std::nullopt;
        }
        ZipApi a;
        // One missing function makes the whole table unusable, so callers need not test single
        // pointers for null.
        bool found = true;
        const auto load = [&](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
            found = found && function != nullptr;
        };
        load(a.open, "zip_open");
        load(a.open_from_source, "zip_open_from_source");
        load(a.source_buffer_create, "zip_source_buffer_create");
        load(a.source_free, "zip_source_free");
        load(a.error_init, "zip_error_init");
        load(a.error_fini, "zip_error_fini");
        load(a.discard, "zip_discard");
        load(a.name_locate, "zip_name_locate");
        load(a.stat_init, "zip_stat_init");
        load(a.stat, "zip_stat");
        load(a.fopen, "zip_fopen");
        load(a.fread, "zip_fread");
        load(a.fclose, "zip_fclose");
        return found ? std::optional<ZipApi>(a) : std::nullopt;
    }();
    if (!api) {
        throw CaptureError({file, ReadSay::NoLibzip});
    }
    return *api;
}

// libdeflate, loaded likewise, inflates a chunk whole and checks its CRC several times faster
// than libzip's stream through zlib; without it chunks are read through libzip.
struct DeflateApi {
    decltype(&::libdeflate_alloc_decompressor) alloc = nullptr;
    decltype(&::libdeflate_free_decompressor) free = nullptr;
    decltype(&::libdeflate_deflate_decompress) decompress = nullptr;
    decltype(&::libdeflate_crc32) crc32 = nullptr;
};

const DeflateApi* deflateApi() {
    static const std::optional<DeflateApi> api = []() -> std::optional<DeflateApi> {
        void* library = dlopen("libdeflate.so.0", RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) {
            return std::nullopt;
        }
        DeflateApi a;
        bool found = true;
        const auto load = [&](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
            found = found && function != nullptr;
        };
        load(a.alloc, "libdeflate_alloc_decompressor");
        load(a.free, "libdeflate_free_decompressor");
        load(a.decompress, "libdeflate_deflate_decompress");
        load(a.crc32, "libdeflate_crc32");
        return found ? std::optional<DeflateApi>(a) : std::nullopt;
    }();
    return api ? &*api : nullptr;
}

// A handle exists only once the library has loaded, so zipApi cannot throw in here and the empty
// name is never reported. Discarding drops the archive without writing anything back, which suits
// a reader.
struct ZipCloser {
    void operator()(zip_t* z) const { zipApi({}).discard(z); }
};
struct ZipFileCloser {
    void operator()(zip_file_t* f) const { zipApi({}).fclose(f); }
};
using Zip = std::unique_ptr<zip_t, ZipCloser>;
using ZipFile = std::unique_ptr<zip_file_t, ZipFileCloser>;

// In bytes: 65536 are accepted, one more is refused.
constexpr zip_uint64_t maxMetadata = 1 << 16;

// A chunk's samples, inflated into memory kept from chunk to chunk and never cleared first.
class ChunkBytes {
public:
    void resize(std::size_t size) {
        if (size > capacity_) {
            bytes_ = std::make_unique_for_overwrite<unsigned char[]>(size);
            capacity_ = size;
        }
        size_ = size;
    }
    unsigned char* begin() const { return bytes_.get(); }
    unsigned char* end() const { return bytes_.get() + size_; }
    std::size_t size() const { return size_; }

private:
    std::unique_ptr<unsigned char[]> bytes_;
    std::size_t size_ = 0, capacity_ = 0;
};

class Session {
public:
    // The handle is owned before it is tested, and a null one is accepted here so that both entry
    // points share one error. path_ is already set when fail uses it.
    Session(const std::string& path, zip_t* zip) : path_(path), zip_(zip) {
        if (!zip_) {
            fail(ReadSay::NotZip);
        }
    }

    [[noreturn]] void fail(ReadSay say, std::vector<std::string> values = {}) const {
        throw CaptureError({path_, say, std::move(values)});
    }

    bool has(const std::string& entry) const { return zipApi(path_).name_locate(zip_.get(), entry.c_str(), 0) >= 0; }

    // libzip marks which fields of the stat it filled in; without the size flag st.size would be
    // meaningless, so that counts as unreadable.
    zip_uint64_t sizeOf(const std::string& entry) const {
        zip_stat_t st;
        zipApi(path_).stat_init(&st);
        if (zipApi(path_).stat(zip_.get(), entry.c_str(), 0, &st) != 0 || (st.valid & ZIP_STAT_SIZE) == 0) {
            fail(ReadSay::EntryUnreadable, {entry});
        }
        return st.size;
    }

    // The returned handle has to be closed before the Session goes away, since it reads from the
    // Session's archive.
    ZipFile open(const std::string& entry) const {
        ZipFile f(zipApi(path_).fopen(zip_.get(), entry.c_str(), 0));
        if (!f) {
            fail(ReadSay::EntryCannotOpen, {entry});
        }
        return f;
    }

    // An entry's bytes inflated whole into `out` and checked against its CRC: false where it is
    // not deflated or stored, or larger than `most`, or libdeflate is missing (then it is to be
    // read through fread). A corrupt entry fails.
    bool inflated(const std::string& entry, std::size_t most, ChunkBytes& out) const {
        const DeflateApi* deflate = deflateApi();
        zip_stat_t st;
        zipApi(path_).stat_init(&st);
        constexpr auto needed = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_CRC;
        if (deflate == nullptr || zipApi(path_).stat(zip_.get(), entry.c_str(), 0, &st) != 0 ||
            (st.valid & needed) != needed || st.comp_method != ZIP_CM_DEFLATE || st.size > most ||
            st.comp_size > most) {
            return false;
        }
        std::vector<unsigned char> packed(static_cast<std::size_t>(st.comp_size));
        ZipFile f(zipApi(path_).fopen(zip_.get(), entry.c_str(), ZIP_FL_COMPRESSED));
        if (!f) {
            fail(ReadSay::EntryCannotOpen, {entry});
        }
        if (zipApi(path_).fread(f.get(), packed.data(), packed.size()) != static_cast<zip_int64_t>(packed.size())) {
            fail(ReadSay::ChunkCorrupt, {entry});
        }
        out.resize(static_cast<std::size_t>(st.size));
        std::unique_ptr<libdeflate_decompressor, decltype(deflate->free)> d(deflate->alloc(), deflate->free);
        std::size_t made = 0;
        if (!d || deflate->decompress(d.get(), packed.data(), packed.size(), out.begin(), out.size(), &made) !=
                      LIBDEFLATE_SUCCESS ||
            made != out.size() || deflate->crc32(0, out.begin(), out.size()) != st.crc) {
            fail(ReadSay::ChunkCorrupt, {entry});
        }
        return true;
    }

    std::string text(const std::string& entry) const {
        if (!has(entry)) {
            fail(ReadSay::EntryMissing, {entry});
        }
        // The size the archive states is checked first, to refuse a large entry before unpacking
        // it. It may be false, so the loop below also checks what really comes out.
        if (sizeOf(entry) > maxMetadata) {
            fail(ReadSay::EntryTooLarge, {entry});
        }
        ZipFile f = open(entry);
        std::string out;
        std::array<char, 4096> buffer{};
        zip_int64_t n = 0;
        while ((n = zipApi(path_).fread(f.get(), buffer.data(), buffer.size())) > 0) {
            out.append(buffer.data(), static_cast<std::size_t>(n));
            if (out.size() > maxMetadata) {
                fail(ReadSay::EntryTooLarge, {entry});
            }
        }
        if (n < 0) {
            fail(ReadSay::EntryCorrupt, {entry});
        }
        return out;
    }

private:
    std::string path_;
    Zip zip_;
};

std::vector<std::string> chunksOf(const SessionMetadata& m, const Session& session) {
    std::vector<std::string> out;
    if (session.has(m.capturefile)) {
        out.push_back(m.capturefile);
    }
    for (int i = 1; session.has(m.capturefile + "-" + std::to_string(i)); ++i) {
        out.push_back(m.capturefile + "-" + std::to_string(i));
    }
    if (out.empty()) {
        session.fail(ReadSay::NoLogicData, {m.capturefile + "-1"});
    }
    return out;
}

// The first sample at or after `from` (of one byte each) whose chosen bits (`mask`) differ from
// those of `last`: eight samples at a time, so that a run where only other channels change is
// passed over without a look at each of its samples.
const unsigned char* firstChange(const unsigned char* from, const unsigned char* end,
                                 unsigned char last, unsigned char mask) {
    constexpr std::uint64_t lanes = 0x0101010101010101ULL;
    const std::uint64_t keep = lanes * mask;
    const std::uint64_t want = lanes * (last & mask);
    while (end - from >= 8) {
        std::uint64_t eight = 0;
        std::memcpy(&eight, from, sizeof eight);
        const std::uint64_t differ = (eight & keep) ^ want;
        if (differ != 0) {
            if constexpr (std::endian::native == std::endian::little) {
                // The first sample that differs is the lowest byte that does.
                return from + std::countr_zero(differ) / 8;
            }
            break;
        }
        from += 8;
    }
    while (from < end && ((*from ^ last) & mask) == 0) {
        ++from;
    }
    return from;
}

// The samples of an analog channel, its entries one after another.
SampleSource analogSource(const Session& session, const std::string& path, unsigned number, PassProgress& progress) {
    return [&session, &path, number, &progress](const SampleBlock& sink) {
        const std::string stem = "analog-1-" + std::to_string(number) + "-";
        zip_uint64_t total = 0;
        for (int k = 1; session.has(stem + std::to_string(k)); ++k) {
            total += session.sizeOf(stem + std::to_string(k));
        }
        zip_uint64_t done = 0;
        Float32Samples floats;
        std::uint64_t samples = 0;
        const SampleBlock counted = [&](std::span<const float> block) {
            samples += block.size();
            if (samples > maxSessionSamples) {
                session.fail(ReadSay::TooManySamples, {std::to_string(maxSessionSamples / 1'000'000'000)});
            }
            sink(block);
        };
        std::array<unsigned char, 1 << 16> buffer{};
        std::string entry = stem + "1";
        if (!session.has(entry)) {
            session.fail(ReadSay::EntryMissing, {entry});
        }
        for (int k = 1; session.has(entry); entry = stem + std::to_string(++k)) {
            ZipFile f = session.open(entry);
            zip_int64_t n = 0;
            while ((n = zipApi(path).fread(f.get(), buffer.data(), buffer.size())) > 0) {
                done += static_cast<zip_uint64_t>(n);
                progress(total > 0 ? static_cast<double>(done) / static_cast<double>(total) : 0);
                floats.bytes(buffer.data(), static_cast<std::size_t>(n), counted);
            }
            if (n < 0 || floats.partial()) {
                session.fail(ReadSay::ChunkCorrupt, {entry});
            }
        }
        progress.passDone();
    };
}

// The chosen channels that are voltages, read through the receivers' hysteresis.
struct AnalogLines {
    std::optional<AnalogChannel> scl, sda;
    bus::Tick end = 0;
};

AnalogLines readAnalogLines(const Session& session, const std::string& path, const SessionMetadata& m,
                            const ChannelPair& pair, Recording& r, const ReadOptions& options,
                            PassProgress& progress) {
    AnalogLines out;
    const bus::SampleTimes times{0, 1e12L / static_cast<long double>(m.samplerate)};
    const auto read = [&](std::size_t channel, const std::string& name, bus::Line& line,
                          std::optional<AnalogLineRead>& info) -> std::optional<AnalogChannel> {
        if (channel < m.probes.size()) {
            return std::nullopt;
        }
        AnalogChannel c =
            readAnalogChannel(analogSource(session, path, m.analog[channel - m.probes.size()].first, progress), times,
                              options.vdd, name, path, options.edgeLimit, options.voltageValues);
        line.initial = c.line.initial;
        info = c.read;
        out.end = std::max(out.end, c.end);
        return c;
    };
    out.scl = read(pair.scl, r.sclName, r.capture.scl, r.sclAnalog);
    out.sda = read(pair.sda, r.sdaName, r.capture.sda, r.sdaAnalog);
    return out;
}

Recording readSession(const Session& session, const std::string& path, const ChannelChoice& choice,
                      const ReadOptions& options) {
    const SessionMetadata m = parseSessionMetadata(session.text("metadata"), path);
    Recording r;
    r.format = RecordingFormat::Sr;
    r.student = m.student;
    std::vector<std::string> names = m.probes;
    for (const auto& [number, name] : m.analog) {
        names.push_back(name);
        r.analogChannels.push_back(name);
    }
    const ChannelPair pair = chooseChannels(names, choice, path);
    r.channels = names;
    r.namedChannels = pair.named;
    r.sclName = names[pair.scl];
    r.sdaName = names[pair.sda];
    const SampleClock clock(m.samplerate, path);
    r.samplePeriodUs = clock.periodUs();
    // A pass over each voltage (two where VDD is taken from it), and one over the logic data.
    const auto analogPasses = [&](std::size_t channel) { return channel < m.probes.size() ? 0 : (options.vdd ? 1 : 2); };
    const bool logicPass = pair.scl < m.probes.size() || pair.sda < m.probes.size();
    PassProgress progress(options.progress, analogPasses(pair.scl) + analogPasses(pair.sda) + (logicPass ? 1 : 0));
    AnalogLines analog = readAnalogLines(session, path, m, pair, r, options, progress);
    EdgeFlow flow(r, path, options);
    LineWriter scl(r.capture.scl, flow);
    LineWriter sda(r.capture.sda, flow);
    std::optional<AnalogReplay> sclReplay, sdaReplay;
    if (analog.scl) {
        sclReplay.emplace(analog.scl->line, scl);
    }
    if (analog.sda) {
        sdaReplay.emplace(analog.sda->line, sda);
    }
    if (sclReplay && sdaReplay) {
        replayBoth(*sclReplay, *sdaReplay, flow);
        flow.finish(0, analog.end);
        return r;
    }
    AnalogReplay* replay = sclReplay ? &*sclReplay : (sdaReplay ? &*sdaReplay : nullptr);
    // A line read as a voltage has no bit in the logic samples: it never changes there.
    const bool sclLogic = !sclReplay;
    const bool sdaLogic = !sdaReplay;
    const unsigned sclBit = sclLogic ? m.bits[pair.scl] : 0;
    const unsigned sdaBit = sdaLogic ? m.bits[pair.sda] : 0;
    const std::vector<std::string> chunks = chunksOf(m, session);
    zip_uint64_t total = 0;
    for (const std::string& c : chunks) {
        total += session.sizeOf(c);
    }
    const unsigned unit = m.unitsize;
    // With one byte a sample, the two channels' bits: a sample where neither changes is no edge.
    const auto chosen = static_cast<unsigned char>(unit == 1 ? (1U << sclBit) | (1U << sdaBit) : 0xFFU);
    auto tickOf = [&](std::uint64_t n) {
        const std::optional<bus::Tick> at = clock.at(n);
        if (!at) {
            session.fail(ReadSay::TooLongForSampleRate);
        }
        return *at;
    };
    scl.reserve(static_cast<std::size_t>(std::min<zip_uint64_t>(total / unit, maxSessionSamples)));
    sda.reserve(static_cast<std::size_t>(std::min<zip_uint64_t>(total / unit, maxSessionSamples)));
    std::uint64_t samples = 0;
    zip_uint64_t done = 0;
    int lastLevels = -1;
    unsigned char last = 0;
    std::array<unsigned char, 1 << 16> buffer{};
    std::array<unsigned char, 8> partial{};
    unsigned partialBytes = 0;
    const auto count = [&](std::uint64_t more) {
        samples += more;
        if (samples > maxSessionSamples) {
            session.fail(ReadSay::TooManySamples, {std::to_string(maxSessionSamples / 1'000'000'000)});
        }
    };
    // One sample: its two channels' levels, an edge where they change.
    const auto take = [&](const unsigned char* sample) {
        const auto bit = [&](std::size_t channel) { return ((sample[channel / 8] >> (channel % 8)) & 1) != 0; };
        const int levels = (sclLogic && bit(sclBit) ? 1 : 0) | (sdaLogic && bit(sdaBit) ? 2 : 0);
        if (levels != lastLevels) {
            const bus::Tick at = tickOf(samples);
            if (flow.pastWindow(at) || (replay != nullptr && !replay->upTo(at, flow))) {
                return;
            }
            // Only the line that changed is told (both at the first sample).
            const int changed = levels ^ lastLevels;
            if (sclLogic && (changed & 1) != 0) {
                scl.set((levels & 1) != 0, at, samples == 0);
            }
            if (sdaLogic && (changed & 2) != 0) {
                sda.set((levels & 2) != 0, at, samples == 0);
            }
            lastLevels = levels;
        }
        last = sample[0];
        count(1);
    };
    // A block of a chunk's samples, the first perhaps ending one begun in the last block.
    const auto block = [&](const unsigned char* at, const unsigned char* end) {
        done += static_cast<zip_uint64_t>(end - at);
        if (total > 0) {
            progress(static_cast<double>(done) / static_cast<double>(total));
        }
        while (partialBytes > 0 && at < end) {
            partial[partialBytes++] = *at++;
            if (partialBytes == unit) {
                take(partial.data());
                partialBytes = 0;
            }
        }
        while (end - at >= static_cast<std::ptrdiff_t>(unit) && !flow.pastWindow(INT64_MIN)) {
            if (unit == 1 && samples > 0 && ((*at ^ last) & chosen) == 0) {
                // A run where SCL and SDA keep their levels changes nothing: counted, not
                // looked at one by one.
                const unsigned char* run = firstChange(at, end, last, chosen);
                count(static_cast<std::uint64_t>(run - at));
                at = run;
                continue;
            }
            take(at);
            at += unit;
        }
        while (at < end) {
            partial[partialBytes++] = *at++;
        }
    };
    // sigrok writes chunks of 4 MiB: each is inflated whole, the larger ones a block at a time.
    constexpr std::size_t wholeChunk = std::size_t{64} << 20;
    ChunkBytes whole;
    for (const std::string& chunk : chunks) {
        if (flow.pastWindow(INT64_MIN)) {
            break;
        }
        if (session.inflated(chunk, wholeChunk, whole)) {
            block(whole.begin(), whole.end());
            continue;
        }
        ZipFile f = session.open(chunk);
        zip_int64_t n = 0;
        while (!flow.pastWindow(INT64_MIN) && (n = zipApi(path).fread(f.get(), buffer.data(), buffer.size())) > 0) {
            block(buffer.data(), buffer.data() + n);
        }
        if (n < 0) {
            session.fail(ReadSay::ChunkCorrupt, {chunk});
        }
    }
    if (samples == 0) {
        session.fail(ReadSay::LogicDataEmpty);
    }
    if (replay != nullptr && !flow.pastWindow(INT64_MIN)) {
        replay->upTo(INT64_MAX, flow);
    }
    flow.finish(0, std::max(tickOf(samples), analog.end));
    return r;
}

} // namespace

Recording readSrFile(const std::string& path, const ChannelChoice& choice, const ReadOptions& options) {
    int error = 0;
    // The error code is not looked at: a null handle, whatever the cause, becomes NotZip in the
    // constructor.
    const Session session(path, zipApi(path).open(path.c_str(), ZIP_RDONLY, &error));
    return readSession(session, path, choice, options);
}

Recording readSr(const void* data, std::size_t size, const std::string& name, const ChannelChoice& choice,
                 const ReadOptions& options) {
    zip_error_t error;
    const ZipApi& api = zipApi(name);
    api.error_init(&error);
    // The 0 tells libzip not to free data: it stays the caller's and must remain valid until this
    // function returns.
    zip_source_t* source = api.source_buffer_create(data, size, 0, &error);
    zip_t* zip = source != nullptr ? api.open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    // A successful open takes over the source; after a failed one it still belongs to this
    // function. Cleaning up comes before the Session is built, because that throws on a null
    // archive.
    if (zip == nullptr && source != nullptr) {
        api.source_free(source);
    }
    api.error_fini(&error);
    const Session session(name, zip);
    return readSession(session, name, choice, options);
}

} // namespace i2c::capture
