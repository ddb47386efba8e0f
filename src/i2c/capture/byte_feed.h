// Bytes handed from the thread that receives them (a capture process's output as it arrives) to
// a reader on another thread, as an input stream: the reader waits until bytes come or the
// source ends. Only whole lines are handed on until the source ends, so that a source cut off
// in the middle of a line leaves no half of it to be misread.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <streambuf>
#include <string>
#include <string_view>

namespace i2c::capture {

// The longest line held back until its newline comes: a longer one is handed on as it is.
inline constexpr std::size_t maxHeldLine = std::size_t{4} << 20;

class ByteFeed : public std::streambuf {
public:
    // From the source's thread. Dropped once the reader has given up.
    void push(std::string_view bytes);
    // The source has ended: the reader gets what there is, then the end. `whole`: it ended as it
    // should, and a last line without its newline is read too; otherwise that line is dropped.
    void close(bool whole);
    // The reader wants no more (it has what it can keep): what comes from now on is dropped.
    void abandon();
    // Bytes received and not yet taken by the reader.
    std::size_t waiting() const;

protected:
    int_type underflow() override;
    // What has come, up to `n` bytes, without waiting for all `n`: a reader a block at a time
    // reads each piece as it arrives. 0 only at the end.
    std::streamsize xsgetn(char_type* s, std::streamsize n) override;

private:
    mutable std::mutex mutex_;
    std::condition_variable ready_;
    std::string lines_;   // whole lines, for the reader
    std::string partial_; // after the last newline received
    std::string reading_; // the block the reader is in
    bool closed_ = false;
    bool abandoned_ = false;
};

} // namespace i2c::capture
