#include "i2c/capture/byte_feed.h"

#include <algorithm>

namespace i2c::capture {

void ByteFeed::push(std::string_view bytes) {
    {
        const std::lock_guard lock(mutex_);
        if (abandoned_ || closed_) {
            return;
        }
        const auto newline = bytes.rfind('\n');
        if (newline == std::string_view::npos) {
            partial_.append(bytes);
            if (partial_.size() <= maxHeldLine) {
                return;
            }
            // A line without end is handed on as it is, for the reader to refuse, rather than
            // held until the memory runs out.
            lines_.append(partial_);
            partial_.clear();
        } else {
            lines_.append(partial_);
            lines_.append(bytes.substr(0, newline + 1));
            partial_.assign(bytes.substr(newline + 1));
        }
    }
    ready_.notify_one();
}

void ByteFeed::close(bool whole) {
    {
        const std::lock_guard lock(mutex_);
        if (whole && !abandoned_) {
            lines_.append(partial_);
        }
        partial_.clear();
        closed_ = true;
    }
    ready_.notify_one();
}

void ByteFeed::abandon() {
    {
        const std::lock_guard lock(mutex_);
        abandoned_ = true;
        closed_ = true;
        lines_.clear();
        partial_.clear();
    }
    ready_.notify_one();
}

std::size_t ByteFeed::waiting() const {
    const std::lock_guard lock(mutex_);
    return lines_.size() + partial_.size();
}

ByteFeed::int_type ByteFeed::underflow() {
    std::unique_lock lock(mutex_);
    ready_.wait(lock, [this] { return !lines_.empty() || closed_; });
    if (lines_.empty()) {
        return traits_type::eof();
    }
    // The reader's last block is handed back as the storage of the next bytes.
    reading_.swap(lines_);
    lines_.clear();
    setg(reading_.data(), reading_.data(), reading_.data() + reading_.size());
    return traits_type::to_int_type(*gptr());
}

std::streamsize ByteFeed::xsgetn(char_type* s, std::streamsize n) {
    if (n <= 0 ||
        (gptr() == egptr() && traits_type::eq_int_type(underflow(), traits_type::eof()))) {
        return 0;
    }
    const std::streamsize taken = std::min<std::streamsize>(n, egptr() - gptr());
    std::copy(gptr(), gptr() + taken, s);
    gbump(static_cast<int>(taken));
    return taken;
}

} // namespace i2c::capture
