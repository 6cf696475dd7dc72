#pragma once
// The week rows of the week-rhythm page: one row per week of the cycle with its switch, note and
// colour, the chosen weekday and the hidden template row whose switch new rows take over.
//
// While the window is open every row's note is kept in the settings store (application "Almarek",
// section "Recent_WochenNotizen", key "Recent" + row number in seven digits, "Recent0000001" for row
// 1), so a change of the cycle length keeps the notes of the weeks that existed before; closing the
// window deletes the section.
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "common/settings_store.h"
#include "zudevav/recurrence/question.h"
#include "zudevav/recurrence/wochen_rhythmus.h"

namespace zudevav::recurrence {

class WochenZeilen {
  public:
    static constexpr const char* kAbschnitt = "Recent_WochenNotizen";
    // A cycle of 1000 weeks spans 19 years, beyond any usable rhythm; a larger count is cut to it
    // rather than exhausting memory (and the settings section that keeps the notes).
    static constexpr std::size_t kMaxWochen = 1000;

    // farbSaat seeds the random colours of the rows.
    WochenZeilen(common::SettingsStore& settings, std::uint32_t farbSaat);

    // A change of the cycle length field WochenR (its text, e.g. "4"; "0" removes all rows).
    // fensterNotiz is the window's note field. Above 100 weeks the count is asked first ("Nicht
    // zuviele Wochen?"); Cancel keeps the old rows and returns false. Each row's note is the window's
    // note ("Notizen" when empty), replaced by the note remembered under the row's key; a note that
    // is then exactly "Notizen" becomes "Notizen" + row number. New rows take the template's switch.
    bool neuAufbauen(std::string_view wochenR, std::string_view fensterNotiz, platform::Dialogs* dialogs);

    const std::vector<WochenZeile>& zeilen() const { return zeilen_; }
    // Check1(i) click and Text1(i) change, rows numbered from 1; other numbers are ignored.
    void schalten(std::size_t zeile, bool an);
    void setNotiz(std::size_t zeile, std::string notiz);
    // Label3: every row on (left button) or off (any other button), the template included.
    void alleSchalten(bool an);
    bool vorlageAn() const { return vorlageAn_; }

    // LabelWTag1(i) click: 0 = "So" .. 6 = "Sa"; Sunday at the start.
    void waehleWochentag(int wochentag);
    int wochentag() const { return wochentag_; }

    // The lines of the rows for the window's start, end and time fields.
    std::string Wochen_Rhythmus(std::string_view FAnfangstag, std::string_view FEndetag, std::string_view FUhrzeit,
                                const Interruption& unterbrechung) const;

    // The window closes: the remembered notes are forgotten.
    void fensterSchliessen();

    // "Recent0000001" for row 1.
    static std::string recentKey(std::size_t zeile);

  private:
    std::uint32_t zufallsFarbe();

    common::SettingsStore& settings_;
    std::mt19937 zufall_;
    std::vector<WochenZeile> zeilen_;
    bool vorlageAn_ = false;
    int wochentag_ = 0;
};

}  // namespace zudevav::recurrence
