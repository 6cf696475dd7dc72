/*
 * Decides whether the alarm melody named in the settings can be handed to the sound output.
 * playableWave reads at most the first kHeaderBytes of the file and lets common::readWavInfo parse
 * the header. It then checks the sample format and that the declared sound data fits inside the
 * file's real size. unplayableMelody returns the path only when the setting is non-empty, names an
 * existing file, and that file fails playableWave.
 */
#include "platform/melody_check.h"

#include <fstream>
#include <string>

#include "common/file_exists.h"
#include "common/wav.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// The header and the chunks before the sound data lie in the first bytes of any usual wave file.
constexpr std::size_t kHeaderBytes = 256 * 1024;

}  // namespace

bool playableWave(const fs::path& file) {
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    if (ec) {
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return false;
    }
    // The buffer is sized to the smaller of file size and kHeaderBytes; gcount then trims it to
    // what was actually read, so a file that shrank meanwhile leaves no trailing zeros for the
    // parser.
    std::string head(static_cast<std::size_t>(std::min<std::uintmax_t>(size, kHeaderBytes)), '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(in.gcount()));
    const auto info = common::readWavInfo(head);
    if (!info) {
        return false;
    }
    const int bits = info->bitsPerSample;
    // Bytes per frame: 2 channels of 16 bits give 4, so data shorter than one frame fails. The
    // last test catches a cut-off file: data at offset 44 with 2000 declared bytes in a 1000-byte
    // file is rejected.
    const int frameBytes = info->channels * bits / 8;
    return (bits == 8 || bits == 16 || bits == 32) && info->channels >= 1 && info->channels <= 8 &&
           info->sampleRate >= 8000 && info->sampleRate <= 192000 &&
           info->declaredDataBytes >= static_cast<std::size_t>(frameBytes) &&
           info->dataOffset + info->declaredDataBytes <= size;
}

std::optional<fs::path> unplayableMelody(const common::SettingsStore& settings) {
    const std::string melody = settings.get("Almarek", "Optionen", "Weckmusik");
    if (melody.empty() || !common::File_Exists(melody) || playableWave(melody)) {
        return std::nullopt;
    }
    return fs::path(melody);
}

}  // namespace platform
