#pragma once
// The computer's connection state and fetching a file from the web, in place of the system's
// connection query and its download-to-file call.
#include <string>

namespace platform {

class NetworkState {
  public:
    virtual ~NetworkState() = default;
    // False when the platform reports no connection beyond this computer (or the local network);
    // true when it reports one or cannot tell.
    virtual bool online() = 0;
};

struct Download {
    bool ok = false;
    std::string bytes;  // the body when ok
    std::string error;  // why not, in German, when not ok
};

class Downloader {
  public:
    virtual ~Downloader() = default;
    // Fetches the address (http or https) and returns its body; the window's input goes on while
    // it waits.
    virtual Download get(const std::string& url) = 0;
};

}  // namespace platform
