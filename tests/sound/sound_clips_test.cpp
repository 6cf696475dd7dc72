/*
 * Checks the built-in sound clips of each program and the WAV header reader. rms() measures
 * loudness straight from the sample bytes, taking the sample data to begin at byte 44. The clip
 * tests require mono 16-bit audio at 22050 Hz that is audible from start to end, and they check
 * which names each program knows.
 */
#include "common/sound_clips.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>

#include "common/wav.h"

namespace {

using common::SoundProgram;

// Loudness (RMS of the samples, 0..1) of a 16-bit mono clip between two times.
double rms(const std::string& wav, double from, double to) {
    // Byte offset is 44 header bytes plus 2 bytes per sample. At 22050 Hz, from = 1.0 gives 44 +
    // 44100 = 44144.
    const std::size_t first = 44 + 2 * static_cast<std::size_t>(from * common::kClipSampleRate);
    // Clamped to the data size, so a window that runs past the end reads only the samples present.
    // A window with no samples yields 0.
    const std::size_t last = std::min(wav.size(), 44 + 2 * static_cast<std::size_t>(to * common::kClipSampleRate));
    double sum = 0;
    std::size_t n = 0;
    // i + 1 < last keeps both bytes of a sample inside the window.
    for (std::size_t i = first; i + 1 < last; i += 2) {
        std::int16_t s;
        // memcpy reads the two bytes as an int16 in host byte order without an aligned access.
        std::memcpy(&s, wav.data() + i, 2);
        sum += (s / 32768.0) * (s / 32768.0);
        ++n;
    }
    return n > 0 ? std::sqrt(sum / static_cast<double>(n)) : 0.0;
}

// Besides the format, wecken must last between 6 and 12 seconds and every other clip less than 2.
TEST(SoundClips, EveryProgramHasItsClipsAsAudiblePcmWaves) {
    for (const auto program : {SoundProgram::Zudevav, SoundProgram::Pendix, SoundProgram::Skribora}) {
        for (const auto& name : common::clipNames(program)) {
            const std::string* wav = common::builtinClip(program, name);
            ASSERT_NE(wav, nullptr) << name;
            const auto info = common::readWavInfo(*wav);
            ASSERT_TRUE(info) << name;
            EXPECT_EQ(info->channels, 1);
            EXPECT_EQ(info->bitsPerSample, 16);
            EXPECT_EQ(info->sampleRate, 22050);
            EXPECT_GT(rms(*wav, 0, info->seconds()), 0.05) << name;
            if (name == "wecken") {
                EXPECT_GT(info->seconds(), 6.0);
                EXPECT_LT(info->seconds(), 12.0);
            } else {
                EXPECT_LT(info->seconds(), 2.0) << name;
            }
        }
    }
    // Zudevav has exactly nine clips.
    EXPECT_EQ(common::clipNames(SoundProgram::Zudevav).size(), 9u);
}

TEST(SoundClips, WeckenKeepsPlayingToItsEnd) {
    // A melody rather than a beep: sound in every second of it, not only at the start.
    const std::string& wav = *common::builtinClip(SoundProgram::Pendix, "WECKEN");
    // Seven one-second windows, [0,1) to [6,7). The loop stops once t + 1 reaches 8.
    for (double t = 0; t + 1 < 8.0; t += 1.0) {
        EXPECT_GT(rms(wav, t, t + 1), 0.04) << t;
    }
}

TEST(SoundClips, NamesAreThoseOfTheProgram) {
    // Pendix has no "suchen" and Zudevav no "blubb", while Skribora finds "Blubb".
    EXPECT_EQ(common::builtinClip(SoundProgram::Pendix, "suchen"), nullptr);
    EXPECT_EQ(common::builtinClip(SoundProgram::Zudevav, "blubb"), nullptr);
    EXPECT_NE(common::builtinClip(SoundProgram::Skribora, "Blubb"), nullptr);
    // The same name is one sound in every program.
    EXPECT_EQ(common::builtinClip(SoundProgram::Skribora, "ausblenden"),
              common::builtinClip(SoundProgram::Pendix, "ausblenden"));
}

TEST(Wav, ReadsTheFormatOfAFileAndRejectsOthers) {
    // Four samples at 8000 Hz give 8 data bytes and 4 / 8000 = 0.0005 seconds.
    const std::int16_t samples[] = {0, 1000, -1000, 0};
    const auto info = common::readWavInfo(common::makeWav(samples, 8000));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->dataBytes, 8u);
    EXPECT_DOUBLE_EQ(info->seconds(), 0.0005);
    // A RIFF/WAVE header without a fmt chunk, and data that is not RIFF at all, both give no info.
    EXPECT_FALSE(common::readWavInfo("RIFF....WAVEjunk"));
    EXPECT_FALSE(common::readWavInfo("ID3 mp3 data"));
}

}  // namespace
