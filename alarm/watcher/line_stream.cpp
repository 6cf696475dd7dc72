/*
 * Streams a file's lines through a growing buffer. Each read appends after the unfinished tail,
 * the lines up to each CR are handed out, and the tail is then moved to the front. A CR at the
 * very end of a read sets skipLf, so an LF that starts the next read is dropped instead of opening
 * an empty line. beforeRefill runs before the move, while the views already handed out still point
 * at live bytes.
 */
#include "alarm/watcher/line_stream.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <vector>

namespace pendix {

namespace {

constexpr std::size_t kPiece = std::size_t{1} << 20;

class Fd {
  public:
    explicit Fd(const std::filesystem::path& file) : fd_(::open(file.c_str(), O_RDONLY | O_CLOEXEC)) {}
    ~Fd() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

}  // namespace

bool forEachFileLine(const std::filesystem::path& file, const std::function<void(std::string_view)>& line,
                     const std::function<void()>& beforeRefill) {
    const Fd fd(file);
    if (fd.get() < 0) {
        return false;
    }
    std::vector<char> buffer(kPiece);
    std::size_t have = 0;  // bytes in the buffer not yet handed out
    bool skipLf = false;   // the last piece ended with CR: an LF that follows belongs to it
    for (;;) {
        // The whole buffer holds one unfinished line, so its size doubles to make room for more.
        if (have == buffer.size()) {
            buffer.resize(buffer.size() * 2);  // a line longer than the buffer
        }
        const ssize_t n = ::read(fd.get(), buffer.data() + have, buffer.size() - have);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        if (n == 0) {
            break;
        }
        std::size_t fresh = static_cast<std::size_t>(n);
        if (skipLf) {
            skipLf = false;
            // For example, one read ends with "a\r" and the next reads "\nb": the LF is dropped,
            // and "b" starts the next line.
            if (buffer[have] == '\n') {
                std::memmove(buffer.data() + have, buffer.data() + have + 1, fresh - 1);
                --fresh;
            }
        }
        std::size_t start = 0;
        const std::size_t end = have + fresh;
        const std::string_view data(buffer.data(), end);
        std::size_t cr = data.find('\r', start);
        while (cr != std::string_view::npos) {
            line(data.substr(start, cr - start));
            start = cr + 1;
            if (start < end && data[start] == '\n') {
                ++start;
            } else if (start == end) {
                skipLf = true;
            }
            cr = data.find('\r', start);
        }
        if (beforeRefill) {
            beforeRefill();
        }
        have = end - start;
        std::memmove(buffer.data(), buffer.data() + start, have);
    }
    // A last line without a CR is handed out once the file ends.
    if (have > 0) {
        line(std::string_view(buffer.data(), have));
    }
    return true;
}

}  // namespace pendix
