#pragma once
// The connection state from Qt's network information, and downloads through Qt Network.
#include "platform/network.h"

namespace platform::qt {

class QtNetworkState final : public NetworkState {
  public:
    bool online() override;
};

class QtDownloader final : public Downloader {
  public:
    // timeoutMs: a transfer that stalls this long is given up.
    explicit QtDownloader(int timeoutMs = 20000) : timeoutMs_(timeoutMs) {}
    Download get(const std::string& url) override;

  private:
    int timeoutMs_;
};

}  // namespace platform::qt
