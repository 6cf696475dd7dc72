#pragma once
// A sound output for tests: records what was played and how often it was stopped.
#include <vector>

#include "platform/sound_out.h"

namespace platform {

class FakeSoundOut final : public SoundOut {
  public:
    void play(const common::SoundRequest& request) override { played.push_back(request); }
    void stop() override { ++stops; }

    // The clip names played, a file played as its path.
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& r : played) {
            out.push_back(r.kind == common::SoundRequest::Kind::File ? r.file.string() : r.clip);
        }
        return out;
    }

    std::vector<common::SoundRequest> played;
    int stops = 0;
};

}  // namespace platform
