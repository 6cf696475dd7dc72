#include "common/line_stream.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include "common/atomic_file.h"
#include "common/input_file.h"

namespace common {

Status forEachFileLine(const std::filesystem::path& file, const std::function<void(std::string_view)>& line,
                       const std::function<void()>& beforeRefill, const std::function<void(std::string_view)>& piece,
                       bool* missing) {
    auto opened = openRegularFile(file);
    if (!opened) {
        return opened.status();
    }
    if (!opened->isOpen()) {
        if (missing != nullptr) {
            *missing = true;
            return {};
        }
        return Status::failure(cannotReadMessage(file, systemErrorText(ENOENT)));
    }
    std::size_t lineNumber = 1;
    std::vector<char> buffer(kLinePiece);
    std::size_t have = 0;  // bytes in the buffer not yet handed out
    bool skipLf = false;   // the last piece ended with CR: an LF that follows belongs to it
    for (;;) {
        if (have > kMaxLineBytes) {
            return Status::failure(lineTooLongMessage(file, lineNumber));
        }
        if (have == buffer.size()) {
            buffer.resize(buffer.size() * 2);  // a line longer than the buffer
        }
        const auto n = opened->read(buffer.data() + have, buffer.size() - have);
        if (!n) {
            return n.status();
        }
        if (*n == 0) {
            break;
        }
        std::size_t fresh = *n;
        if (skipLf) {
            skipLf = false;
            if (buffer[have] == '\n') {
                std::memmove(buffer.data() + have, buffer.data() + have + 1, fresh - 1);
                --fresh;
            }
        }
        std::size_t start = 0;
        const std::size_t end = have + fresh;
        const std::string_view data(buffer.data(), end);
        std::size_t cr = data.find('\r', start);
        if (piece && cr != std::string_view::npos) {
            std::size_t last = data.rfind('\r');
            last += last + 1 < end && data[last + 1] == '\n' ? 2 : 1;
            piece(data.substr(0, last));
        }
        while (cr != std::string_view::npos) {
            if (cr - start > kMaxLineBytes) {
                return Status::failure(lineTooLongMessage(file, lineNumber));
            }
            line(data.substr(start, cr - start));
            ++lineNumber;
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
    if (have > kMaxLineBytes) {
        return Status::failure(lineTooLongMessage(file, lineNumber));
    }
    if (have > 0) {
        if (piece) {
            piece(std::string_view(buffer.data(), have));
        }
        line(std::string_view(buffer.data(), have));
    }
    return {};
}

}  // namespace common
