/*
 * Builds and inspects little-endian RIFF/WAVE bytes. makeWav writes a fixed 44-byte header (RIFF
 * size, a 16-byte fmt chunk for 16-bit mono PCM, the data chunk header) and then each sample as
 * two bytes. readWavInfo walks the chunks after the 12-byte RIFF header, takes the format from a
 * fmt chunk and stops at the first data chunk, which must come after it. WavInfo::seconds turns
 * the data bytes that are present into a duration.
 */
#include "common/wav.h"

#include <cstring>

namespace common {

namespace {

// Least significant byte first, as RIFF stores numbers: 0x11223344 is written as 44 33 22 11.
void put32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    }
}

void put16(std::string& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}

// Reads from the highest byte down, so the byte at `at` ends up lowest; the caller must make sure
// that at + 4 <= b.size().
std::uint32_t get32(std::string_view b, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) {
        v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
    }
    return v;
}

std::uint16_t get16(std::string_view b, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) | (static_cast<unsigned char>(b[at + 1]) << 8));
}

}  // namespace

std::string makeWav(std::span<const std::int16_t> samples, int sampleRate) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // The RIFF size counts everything after its own 8 bytes, which is the 36 remaining header
    // bytes plus the data: 1000 samples give 2000 data bytes and 2036.
    put32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, static_cast<std::uint32_t>(sampleRate));
    // Byte rate is sampleRate times 2 bytes per mono frame; the block align of 2 and the 16 bits
    // per sample follow.
    put32(out, static_cast<std::uint32_t>(sampleRate) * 2);
    put16(out, 2);
    put16(out, 16);
    out += "data";
    put32(out, dataBytes);
    for (const std::int16_t s : samples) {
        // The unsigned cast keeps the two's-complement bits, so -1 is written as FF FF.
        put16(out, static_cast<std::uint16_t>(s));
    }
    return out;
}

double WavInfo::seconds() const {
    // A stereo 16-bit file has 4-byte frames, so 176400 bytes at 44100 Hz give 1.0 s; a missing
    // format gives 0 instead of a division by zero.
    const int frameBytes = channels * bitsPerSample / 8;
    return frameBytes > 0 && sampleRate > 0 ? static_cast<double>(dataBytes) / frameBytes / sampleRate : 0.0;
}

std::optional<WavInfo> readWavInfo(std::string_view b) {
    if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE") {
        return std::nullopt;
    }
    WavInfo info;
    bool haveFormat = false;
    std::size_t at = 12;
    while (at + 8 <= b.size()) {
        const std::string_view id = b.substr(at, 4);
        const std::uint32_t size = get32(b, at + 4);
        const std::size_t body = at + 8;
        // A fmt chunk counts only when its 16-byte core lies inside the bytes; shorter ones are
        // stepped over like unknown chunks. A format code other than 1 (PCM) rejects the file.
        if (id == "fmt " && size >= 16 && body + 16 <= b.size()) {
            if (get16(b, body) != 1) {
                return std::nullopt;
            }
            info.channels = get16(b, body + 2);
            info.sampleRate = static_cast<int>(get32(b, body + 4));
            info.bitsPerSample = get16(b, body + 14);
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) {
                return std::nullopt;
            }
            // A cut-off file keeps both sizes: declared 1000 with 600 bytes after the body gives
            // dataBytes 600.
            info.dataBytes = std::min<std::size_t>(size, b.size() - body);
            info.dataOffset = body;
            info.declaredDataBytes = size;
            return info;
        }
        // Chunk bodies are padded to an even length, so a 7-byte chunk takes 8 bytes.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

}  // namespace common
