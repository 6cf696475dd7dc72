#pragma once
// A short, complete wave file (a tenth of a second of 16-bit mono sound) for melody tests.
#include <cstdint>
#include <string>
#include <vector>

#include "common/wav.h"

namespace testing_support {

inline std::string shortWave() {
    const std::vector<std::int16_t> samples(2205, 1000);
    return common::makeWav(samples, 22050);
}

}  // namespace testing_support
