/*
 * Synthesises the built-in sound clips as WAV data on first request and caches them. makeClip
 * mixes notes into a Mix buffer through tone, glide and melody, sometimes adds echo, and converts
 * the result with wav. builtinClip checks the name against the program's list from clipNames, then
 * returns a pointer into a process-wide cache guarded by a mutex, so each clip is synthesised at
 * most once.
 */
#include "common/sound_clips.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <mutex>
#include <numbers>

#include "common/case_fold.h"
#include "common/wav.h"

namespace common {

namespace {

constexpr double kRate = kClipSampleRate;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Frequency of a note by its MIDI number (69 = A 440 Hz).
double note(int midi) {
    // Each semitone multiplies the frequency by the twelfth root of two: 81 is 12 above 69 and
    // gives 880 Hz, and 57 gives 220 Hz.
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// Note numbers used by the tunes below.
enum : int {
    G3 = 55,
    A3 = 57,
    C4 = 60,
    E4 = 64,
    F4 = 65,
    G4 = 67,
    A4 = 69,
    C5 = 72,
    D5 = 74,
    E5 = 76,
    F5 = 77,
    G5 = 79,
    A5 = 81,
    B5 = 83,
    C6 = 84,
    D6 = 86,
    E6 = 88,
    G6 = 91,
    F3 = 53,
    C3 = 48
};

enum class Voice {
    Bell,     // struck chime: inharmonic partials, long ring
    Marimba,  // wooden bar: strong fundamental, short ring
    Soft,     // round tone with a gentle attack and release
};

// A mono mix buffer of floating-point samples.
class Mix {
  public:
    explicit Mix(double seconds) : samples_(static_cast<std::size_t>(seconds * kRate), 0.0f) {}

    void tone(double start, double length, double freq, Voice voice, double gain) {
        struct Partial {
            double ratio, amp, decay;  // decay: 1/seconds
        };
        // Each partial sounds at ratio times the note's frequency, with amplitude amp, and dies
        // away as exp(-decay*t). The zero decays of the soft voice keep its partials steady. The
        // tables are function statics, so they are built once.
        static const std::vector<Partial> bell{
            {1.0, 1.0, 1.6}, {2.0, 0.5, 2.4}, {2.76, 0.35, 3.2}, {5.4, 0.18, 5.0}, {8.93, 0.08, 8.0}};
        static const std::vector<Partial> marimba{{1.0, 1.0, 5.0}, {3.93, 0.3, 14.0}, {9.2, 0.08, 30.0}};
        static const std::vector<Partial> soft{{1.0, 1.0, 0.0}, {2.0, 0.2, 0.0}, {3.0, 0.06, 0.0}};
        const auto& partials = voice == Voice::Bell ? bell : voice == Voice::Marimba ? marimba : soft;
        const double attack = voice == Voice::Soft ? 0.03 : 0.004;
        const double release = voice == Voice::Soft ? 0.08 : 0.03;
        const std::size_t first = static_cast<std::size_t>(start * kRate);
        const std::size_t count = static_cast<std::size_t>(length * kRate);
        // Samples past the end of the buffer are dropped, cutting the tone short. Each sample is
        // added to what is already there, which lets notes overlap.
        for (std::size_t i = 0; i < count && first + i < samples_.size(); ++i) {
            const double t = static_cast<double>(i) / kRate;
            // The envelope rises linearly over the attack and falls to zero over the release
            // before the tone ends. For a marimba tone at t = 0.002 it is 0.002/0.004 = 0.5.
            double env = std::min(1.0, t / attack) * std::min(1.0, (length - t) / release);
            double value = 0.0;
            for (const auto& p : partials) {
                // Partials at or above half the sample rate are left out, because they cannot be
                // represented and would fold back as false pitches.
                if (freq * p.ratio < kRate / 2) {
                    value += p.amp * std::exp(-p.decay * t) * std::sin(kTwoPi * freq * p.ratio * t);
                }
            }
            samples_[first + i] += static_cast<float>(gain * env * value);
        }
    }

    // A tone whose pitch slides from one frequency to another (exponentially), with a rise or fall
    // of loudness over its length.
    void glide(double start, double length, double from, double to, bool fadeIn, double gain) {
        const std::size_t first = static_cast<std::size_t>(start * kRate);
        const std::size_t count = static_cast<std::size_t>(length * kRate);
        // The phase is accumulated step by step rather than computed from t, so the changing
        // frequency never makes the waveform jump.
        double phase = 0.0;
        for (std::size_t i = 0; i < count && first + i < samples_.size(); ++i) {
            const double x = static_cast<double>(i) / static_cast<double>(count);
            const double freq = from * std::pow(to / from, x);
            phase += kTwoPi * freq / kRate;
            // The main ramp rises or falls linearly with x. The two min factors add a quick onset
            // over the first 2.5% and a taper over the last 5%, so neither end clicks.
            const double env = (fadeIn ? x : 1.0 - x) * std::min(1.0, (1.0 - x) * 20.0) * std::min(1.0, x * 40.0);
            samples_[first + i] += static_cast<float>(gain * env * (std::sin(phase) + 0.25 * std::sin(2 * phase)));
        }
    }

    // A short room echo that makes the chimes sound less dry.
    void echo() {
        const std::size_t d1 = static_cast<std::size_t>(0.061 * kRate);
        const std::size_t d2 = static_cast<std::size_t>(0.097 * kRate);
        // Walking backwards means samples_[i - d1] and samples_[i - d2] still hold the dry signal
        // when read. Each sound therefore gets exactly two reflections and no feedback, and the
        // first d2 samples stay as they are.
        for (std::size_t i = samples_.size(); i-- > d2;) {
            samples_[i] += 0.22f * samples_[i - d1] + 0.14f * samples_[i - d2];
        }
    }

    // Peak-normalised 16-bit samples with a few milliseconds of fade at both ends (no clicks).
    std::string wav(double peak = 0.8) const {
        float max = 0.0f;
        for (const float s : samples_) {
            max = std::max(max, std::abs(s));
        }
        // A silent buffer gets scale 0 and yields all zeros. Otherwise the loudest sample maps to
        // peak*32767: peak 0.8 with a maximum of 2.0 gives a scale of 13106.8.
        const double scale = max > 0.0f ? peak * 32767.0 / max : 0.0;
        std::vector<std::int16_t> out(samples_.size());
        const std::size_t fade = static_cast<std::size_t>(0.004 * kRate);
        for (std::size_t i = 0; i < samples_.size(); ++i) {
            double edge = 1.0;
            // The first and last fade samples are scaled linearly towards zero, so the very first
            // sample becomes 0 and the last is scaled by 1/fade.
            if (i < fade) {
                edge = static_cast<double>(i) / fade;
            } else if (samples_.size() - i < fade) {
                edge = static_cast<double>(samples_.size() - i) / fade;
            }
            out[i] = static_cast<std::int16_t>(std::lround(samples_[i] * scale * edge));
        }
        return makeWav(out, kClipSampleRate);
    }

  private:
    std::vector<float> samples_;
};

struct Step {
    int midi;
    double beats;
};

// Plays a melody of steps on a voice from start, beat seconds long each; returns the end time.
double melody(Mix& mix, double start, double beat, const std::vector<Step>& steps, Voice voice, double gain,
              double ring = 1.6) {
    // Steps with midi 0 or below are rests that only advance the time. ring stretches each
    // sounding note past its step so neighbours overlap: a 2-beat step at beat 0.28 with ring 1.6
    // sounds for 0.896 s, while the next note starts 0.56 s later.
    double t = start;
    for (const auto& s : steps) {
        if (s.midi > 0) {
            mix.tone(t, s.beats * beat * ring, note(s.midi), voice, gain);
        }
        t += s.beats * beat;
    }
    return t;
}

// The alarm melody: a bright chime tune in C major over a soft bass, rising to a held high G.
std::string wecken() {
    const double beat = 0.28;
    // All three voices span 32 beats from 0.05 s and end at 9.01 s, so the tails of the last notes
    // are cut off where the 8.6-second buffer ends.
    Mix mix(8.6);
    const std::vector<Step> tune{
        {E5, 1}, {G5, 1}, {C6, 1}, {G5, 1}, {A5, 1}, {C6, 1}, {E6, 2},  // bar 1
        {D6, 1}, {C6, 1}, {A5, 1}, {F5, 1}, {G5, 1}, {B5, 1}, {D6, 2},  // bar 2
        {E6, 1}, {D6, 1}, {C6, 1}, {G5, 1}, {A5, 1}, {B5, 1}, {C6, 2},  // bar 3
        {E5, 1}, {G5, 1}, {C6, 1}, {E6, 1}, {G6, 4},                    // rising close
    };
    melody(mix, 0.05, beat, tune, Voice::Bell, 0.55);
    const std::vector<Step> bass{{C3, 4}, {A3 - 12, 4}, {F3, 4}, {G3, 4}, {A3 - 12, 4}, {F3, 2}, {G3, 2}, {C3, 8}};
    melody(mix, 0.05, beat, bass, Voice::Soft, 0.22, 0.95);
    const std::vector<Step> chords{{C4, 8}, {F4, 8}, {E4, 4}, {F4, 2}, {G4, 2}, {E4, 8}};
    melody(mix, 0.05, beat, chords, Voice::Soft, 0.10, 0.95);
    mix.echo();
    return mix.wav(0.85);
}

std::string makeClip(std::string_view name) {
    if (name == "wecken") {
        return wecken();
    }
    if (name == "suchen") {  // quick questioning upward pair
        Mix mix(0.42);
        melody(mix, 0.0, 0.09, {{E5, 1}, {A5, 1}}, Voice::Marimba, 0.6, 2.5);
        return mix.wav();
    }
    if (name == "speichern") {  // confirming major arpeggio
        Mix mix(0.75);
        melody(mix, 0.0, 0.085, {{C5, 1}, {E5, 1}, {G5, 1}, {C6, 2}}, Voice::Marimba, 0.6, 3.0);
        mix.echo();
        return mix.wav();
    }
    if (name == "einblenden") {
        Mix mix(0.38);
        mix.glide(0.0, 0.36, 380.0, 900.0, true, 0.6);
        return mix.wav(0.6);
    }
    if (name == "ausblenden") {
        Mix mix(0.38);
        mix.glide(0.0, 0.36, 900.0, 380.0, false, 0.6);
        return mix.wav(0.6);
    }
    if (name == "beenden") {  // falling farewell chime
        Mix mix(1.3);
        melody(mix, 0.0, 0.16, {{G5, 1}, {E5, 1}, {C5, 3}}, Voice::Bell, 0.6, 2.0);
        mix.echo();
        return mix.wav();
    }
    if (name == "geburtstag") {  // festive fanfare
        Mix mix(1.9);
        melody(mix, 0.0, 0.12, {{G4, 1}, {C5, 1}, {E5, 1}, {G5, 2}, {E5, 1}, {G5, 1}, {C6, 5}}, Voice::Bell, 0.5, 1.8);
        melody(mix, 0.0, 0.12, {{C4, 6}, {E4, 6}}, Voice::Soft, 0.15, 0.95);
        mix.echo();
        return mix.wav();
    }
    if (name == "hoch") {
        Mix mix(0.3);
        melody(mix, 0.0, 0.07, {{C5, 1}, {F5, 1}}, Voice::Marimba, 0.6, 2.5);
        return mix.wav();
    }
    if (name == "tief") {
        Mix mix(0.3);
        mix.tone(0.0, 0.28, note(A3), Voice::Marimba, 0.7);
        return mix.wav(0.7);
    }
    if (name == "blubb") {  // two bubbles
        Mix mix(0.32);
        mix.glide(0.0, 0.12, 300.0, 900.0, false, 0.6);
        mix.glide(0.15, 0.14, 380.0, 1100.0, false, 0.6);
        return mix.wav(0.6);
    }
    if (name == "standard") {  // plain notification ding
        Mix mix(0.9);
        mix.tone(0.0, 0.88, note(A5), Voice::Bell, 0.6);
        return mix.wav(0.7);
    }
    if (name == "abgebrochen") {  // two falling low notes
        Mix mix(0.55);
        melody(mix, 0.0, 0.14, {{D5, 1}, {A4 - 1, 2}}, Voice::Marimba, 0.6, 1.4);
        return mix.wav();
    }
    // Unknown names give an empty string. Every name in the lists of clipNames has a branch above,
    // and builtinClip asks only for those names.
    return {};
}

}  // namespace

const std::vector<std::string>& clipNames(SoundProgram program) {
    static const std::vector<std::string> zudevav{"suchen",     "speichern", "einblenden", "ausblenden", "beenden",
                                                  "geburtstag", "hoch",      "tief",       "wecken"};
    static const std::vector<std::string> pendix{"wecken", "ausblenden"};
    static const std::vector<std::string> skribora{"blubb",       "standard",   "speichern",
                                                   "abgebrochen", "ausblenden", "einblenden"};
    switch (program) {
        case SoundProgram::Pendix:
            return pendix;
        case SoundProgram::Skribora:
            return skribora;
        case SoundProgram::Zudevav:
            break;
    }
    return zudevav;
}

const std::string* builtinClip(SoundProgram program, std::string_view name) {
    const std::string lower = toLower(name);
    const auto& names = clipNames(program);
    // A name outside the program's list is refused even when makeClip could build it: "blubb" for
    // Zudevav gives nullptr.
    if (std::find(names.begin(), names.end(), lower) == names.end()) {
        return nullptr;
    }
    // Made on first use; the map's nodes never move, so the returned pointer stays valid.
    static std::mutex mutex;
    // Clips are keyed by lowercase name only, so a clip shared by several programs, such as
    // "speichern", is synthesised once for all of them. The lock stays held during makeClip, so a
    // second caller waits rather than building the same clip again.
    static std::map<std::string, std::string, std::less<>> made;
    std::lock_guard lock(mutex);
    auto it = made.find(lower);
    if (it == made.end()) {
        it = made.emplace(lower, makeClip(lower)).first;
    }
    return &it->second;
}

}  // namespace common
