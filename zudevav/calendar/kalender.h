#pragma once
// The year calendar page kalender.htm: one table per month, one row per day with its weekday,
// week labels, the day's appointments and holidays, timer bells, waste-collection markers,
// period bars, and for today the sun times. Painted with the colours of farben.txt and,
// optionally, the prepared background picture.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/appointment_record.h"
#include "common/date_types.h"
#include "common/file_state.h"
#include "common/result.h"
#include "common/settings_store.h"
#include "common/version.h"
#include "platform/event_pump.h"

namespace zudevav {

inline constexpr std::string_view kAbbruchZeile = "Abgebrochen...durch Tastatur. Neu einlesen mit [F4]</table>";
inline constexpr std::string_view kKalenderTitel = "Aktualisiere Kalender. Bitte warten ...";
// Lead-in of the error when the date of the build could not be saved under Geändert.
inline constexpr std::string_view kGeaendertNichtGespeichert = "Datum des Kalenders (Geändert) nicht gespeichert: ";

struct KalenderEingaben {
    std::filesystem::path datenordner;
    common::Date auswahl{};  // the entry bar's date: the year (or month) shown and the selected day
    common::Date heute{};
    bool mitTerminen = true;  // false: "Kalender ohne Termine", no entries, nothing marked
    // The file the entries come from; empty: the data folder's zindor.txt (undo shows the undo copy).
    std::filesystem::path termindatei;
    std::string version = common::kVersion;  // "major.minor.revision" of the footer
    // A page in place of kalender.htm (a file name in the data folder): the month of auswahl only,
    // with the notice above it. Shown when the year page is too large to show; kalender.htm and
    // the record of its last build (Geändert) stay as they are.
    // Its days show at most kTeileJeTagImErsatz entries each, then how many more there are.
    std::string ersatzseite;
    std::string hinweis;
};

inline constexpr std::size_t kTeileJeTagImErsatz = 40;

// What the window provides while the page is written; every member may be left empty.
struct KalenderUmgebung {
    // The window caption: replaced, or text appended (a dot for every second row).
    std::function<void(std::string_view)> titelSetzen;
    std::function<void(std::string_view)> titelAnhaengen;
    // Every 100 rows pending window events run, then the cancel flag (Esc) is read. The flag is
    // cleared when a run starts.
    platform::EventPump* ereignisse = nullptr;
    bool* abgebrochen = nullptr;
    // The birthday sound (clip 6) when today's entries hold a yearly entry ("*").
    std::function<void()> geburtstagsklang;
    // Prepares ~Bildhintergrund.bmp and returns its path (HintergrundVorbereiten); when empty the
    // picture entry of farben.txt is used as it stands.
    std::function<std::string()> hintergrundVorbereiten;
};

struct KalenderErgebnis {
    std::filesystem::path seite;  // kalender.htm
    bool geschrieben = false;     // the complete page was written
    bool abgebrochen = false;     // Esc: the page ends with the abort line, Geändert is not saved
    bool zeitraumOffen = false;   // periods still open after 31 December
    common::Status status;        // a failed write (the old page stays)
};

// Writes kalender.htm from the list rows (as the list loader holds them, holidays inserted) and
// saves the selected date under Geändert. The rows are ignored when mitTerminen is false.
KalenderErgebnis KalenderErstellen(const std::vector<common::AppointmentRecord>& rows, const KalenderEingaben& eingaben,
                                   common::SettingsStore& settings, KalenderUmgebung& umgebung);

// The rows of the last page loaded from a file and what they were loaded from. A page of the same
// year from the same, unchanged file (the month page shown in place of a year page too large to
// show, the page for another day of the year) takes them instead of reading the file again.
class Kalenderzeilenvorrat {
  public:
    // The rows, when they were loaded from this file in this state for this year.
    const std::vector<common::AppointmentRecord>* finden(const std::filesystem::path& datei,
                                                         const common::FileState& stand, int jahr) const;
    void merken(const std::filesystem::path& datei, const common::FileState& stand, int jahr,
                std::vector<common::AppointmentRecord> zeilen);

  private:
    bool gefuellt_ = false;
    std::filesystem::path datei_;
    common::FileState stand_;
    int jahr_ = 0;
    std::vector<common::AppointmentRecord> zeilen_;
};

// The same after loading the data folder's appointment file as the list loader does (yearly
// entries moved into the selected year, holidays inserted when the year has fewer than five),
// keeping only the rows the year's page can show or count (JahreszeilenLaden). Loading lets input
// through and honours the cancel flag at each megabyte of the file. With a store, rows it holds
// for the file as it is now are taken, and rows loaded are kept there.
KalenderErgebnis KalenderAusDateiErstellen(const KalenderEingaben& eingaben, common::SettingsStore& settings,
                                           KalenderUmgebung& umgebung, Kalenderzeilenvorrat* vorrat = nullptr);

}  // namespace zudevav
