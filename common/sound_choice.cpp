/*
 * Turns a program and a requested sound name into a SoundRequest, using the "Almarek" settings for
 * the sound switches and the alarm melody. chooseSound applies each program's switch and naming
 * rule, then passes Zudevav and Pendix requests to clipOrMelody, which replaces the built-in
 * "wecken" with the configured melody file when that file exists. Skribora requests skip both
 * steps.
 */
#include "common/sound_choice.h"

#include <array>

#include "common/case_fold.h"
#include "common/file_exists.h"

namespace common {

namespace {

constexpr std::array<std::string_view, 9> kCalendarClips{
    "suchen", "speichern", "einblenden", "ausblenden", "beenden", "geburtstag", "hoch", "tief", "wecken"};
constexpr std::array<std::string_view, 9> kCalendarHints{
    "Suchen", "Speichern", "Einblenden", "Ausblenden", "Beenden", "Geburtstag", "Hoch", "Tief", "Wecken"};

// Steps shared by the calendar and the alarm program: the alarm melody from "Weckmusik" when it
// names an existing file, else the built-in clip. A melody file that has gone plays the built-in
// "wecken": an alarm must not fall silent because a file was moved.
SoundRequest clipOrMelody(SoundProgram program, std::string clip, const SettingsStore& settings) {
    SoundRequest request;
    request.program = program;
    if (clip == "wecken") {
        const std::string melody = settings.get("Almarek", "Optionen", "Weckmusik");
        // An empty setting and a path with no file behind it both fall through to the built-in
        // clip.
        if (!melody.empty() && File_Exists(melody)) {
            request.kind = SoundRequest::Kind::File;
            request.file = melody;
            request.clip = clip;
            return request;
        }
    }
    request.kind = SoundRequest::Kind::Clip;
    request.clip = std::move(clip);
    return request;
}

}  // namespace

std::string calendarClipName(std::string_view numberOrName) {
    const std::string lower = toLower(numberOrName);
    // This plural is the only alias, and it is compared after lowercasing, so "Geburtstage"
    // matches too.
    if (lower == "geburtstage") {
        return "geburtstag";
    }
    for (const auto name : kCalendarClips) {
        if (lower == name) {
            return lower;
        }
    }
    // A lone digit indexes the table from 1: "3" gives kCalendarClips[2], "einblenden", while "0",
    // "12" or "-1" reach the "tief" default.
    if (lower.size() == 1 && lower[0] >= '1' && lower[0] <= '9') {
        return std::string(kCalendarClips[static_cast<std::size_t>(lower[0] - '1')]);
    }
    return "tief";
}

std::string calendarClipHint(int number) {
    if (number < 1 || number > 9) {
        return {};
    }
    return "Musik-Ton " + std::string(kCalendarHints[static_cast<std::size_t>(number - 1)]);
}

SoundRequest chooseSound(SoundProgram program, std::string_view sound, const SettingsStore& settings) {
    switch (program) {
        case SoundProgram::Zudevav:
            // Zudevav plays only when the switch is exactly 1, but Pendix below is silenced only
            // by 0, so a stored 2 mutes Zudevav and not Pendix.
            if (settings.getInt("Almarek", "Optionen", "Schaltertöne", 1) != 1) {
                return {};
            }
            return clipOrMelody(program, calendarClipName(sound), settings);
        case SoundProgram::Pendix:
            if (settings.getInt("Almarek", "Zindor", "Schaltertöne", 1) == 0) {
                return {};
            }
            return clipOrMelody(program, toLower(sound), settings);
        case SoundProgram::Skribora:
            break;
    }
    // Skribora, and any program value not handled above, gets its lowercased name as a clip with
    // no switch or melody lookup.
    SoundRequest request;
    request.kind = SoundRequest::Kind::Clip;
    request.program = program;
    request.clip = toLower(sound);
    return request;
}

}  // namespace common
