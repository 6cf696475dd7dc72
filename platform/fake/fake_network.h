#pragma once
// The connection state and downloads for tests: a switch, and answers by address that record
// every request.
#include <map>
#include <string>
#include <vector>

#include "platform/network.h"

namespace platform::fake {

class FakeNetworkState final : public NetworkState {
  public:
    bool isOnline = true;
    bool online() override { return isOnline; }
};

class FakeDownloader final : public Downloader {
  public:
    std::map<std::string, Download> answers;  // an address not listed fails
    std::vector<std::string> requested;
    Download get(const std::string& url) override {
        requested.push_back(url);
        const auto it = answers.find(url);
        if (it == answers.end()) {
            return Download{false, {}, "nicht erreichbar"};
        }
        return it->second;
    }
};

}  // namespace platform::fake
