/*
 * Reads a password from the controlling terminal, opened directly so that redirected standard
 * streams do not matter. Echo is turned off for the read, with the newline still echoed, and then
 * restored.
 */
#include "cli/password_prompt.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace cli {

std::optional<std::string> readPassword(const std::string& prompt) {
    const int tty = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (tty < 0) {
        return std::nullopt;
    }
    termios before{};
    const bool terminal = ::tcgetattr(tty, &before) == 0;
    if (terminal) {
        termios quiet = before;
        quiet.c_lflag &= static_cast<tcflag_t>(~ECHO);
        quiet.c_lflag |= ECHONL;
        ::tcsetattr(tty, TCSAFLUSH, &quiet);
    }
    (void)!::write(tty, prompt.data(), prompt.size());
    std::string line;
    bool ended = false;
    char c = 0;
    // The first CR or LF ends the line and is not kept; end of input or a read error also ends the
    // loop.
    while (::read(tty, &c, 1) == 1) {
        if (c == '\n' || c == '\r') {
            ended = true;
            break;
        }
        line.push_back(c);
    }
    if (terminal) {
        ::tcsetattr(tty, TCSAFLUSH, &before);
    }
    ::close(tty);
    // An empty line ended by Enter gives an empty password; nullopt comes only when input ends
    // before any character.
    if (!ended && line.empty()) {
        return std::nullopt;
    }
    return line;
}

}  // namespace cli
