#pragma once
// WAV (RIFF, PCM) files: writing 16-bit mono samples and reading the format of a file's header.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace common {

// The bytes of a 16-bit mono PCM WAV file.
std::string makeWav(std::span<const std::int16_t> samples, int sampleRate);

struct WavInfo {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    std::size_t dataBytes = 0;          // sound bytes present in the bytes read
    std::size_t dataOffset = 0;         // where the sound bytes begin
    std::size_t declaredDataBytes = 0;  // sound bytes the header promises (more than present when cut off)
    double seconds() const;
};

// The format of a PCM WAV file's bytes, or nothing when they are no PCM WAV.
std::optional<WavInfo> readWavInfo(std::string_view bytes);

}  // namespace common
