// Checked writes through a buffer, for documents written as they are made.
#pragma once

#include <QIODevice>

#include <functional>
#include <string>
#include <string_view>

namespace cli {

// Checked writes through a buffer: a write that fails stops the reading at once, with the error
// number of the failing write (which may be on the pass's thread, not the writer's).
class StreamWriter {
public:
    struct Failed {
        int error = 0;
    };
    explicit StreamWriter(QIODevice& device) : device_(device) {}
    // A failing write throws what `failed` throws (given the error number) instead.
    StreamWriter(QIODevice& device, std::function<void(int)> failed)
        : device_(device), failed_(std::move(failed)) {}
    void put(std::string_view text) {
        buffer_ += text;
        written();
    }
    // Text composed straight into the buffer: `compose` appends to the string it is given.
    template <class Compose> void compose(Compose&& compose) {
        compose(buffer_);
        written();
    }
    void flush() {
        const auto size = static_cast<qint64>(buffer_.size());
        errno = 0;
        if (size > 0 && device_.write(buffer_.data(), size) != size) {
            const int error = errno;
            if (failed_) {
                failed_(error);
            }
            throw Failed{error};
        }
        buffer_.clear();
    }

private:
    void written() {
        if (buffer_.size() >= (std::size_t{1} << 16)) {
            flush();
        }
    }

    QIODevice& device_;
    std::function<void(int)> failed_;
    std::string buffer_;
};

// One line of a JSON array: the first opens it, the others follow a comma.
void appendItem(std::string& out, std::size_t& count);
// A JSON string: quotes, backslashes and control characters escaped, the rest as its UTF-8.
void appendJsonString(std::string& out, std::string_view text);

} // namespace cli
