#pragma once
// The appointment watcher of the alarm program: the state behind its two lists and the timer tick
// as a function of "now". The window calls tick() from its timer; a test calls it with a fixed
// clock and runs a whole day of minutes in milliseconds.
//
// Once a second the clock text changes; once a minute the watcher looks at the appointment file's
// modification time (reading the file only when it changed), notices a new day, rebuilds the
// lists when needed and tells which warnings are due (alarm/watcher/warnings.h): every warning of
// every appointment in the lists rings once, also when minutes were missed.
#include <filesystem>
#include <optional>
#include <string>

#include "alarm/watcher/day_lists.h"
#include "alarm/watcher/next_appointment.h"
#include "alarm/watcher/warnings.h"
#include "common/date_types.h"
#include "common/settings_store.h"

namespace pendix {

class Watcher {
  public:
    // dataFolder: the shared data folder; programFolder: the folder of the program's own file, used
    // when the data folder (or its appointment file) does not exist.
    Watcher(common::SettingsStore& settings, std::filesystem::path dataFolder, std::filesystem::path programFolder);
    // The warning schedule refers to the watcher's own lists.
    Watcher(const Watcher&) = delete;
    Watcher& operator=(const Watcher&) = delete;

    struct Tick {
        bool newSecond = false;    // the clock text changed (the rest of a tick runs once a second)
        bool minuteStep = false;   // the once-a-minute work ran
        bool fileChanged = false;  // the file was read anew after its time changed (check shortcuts)
        bool fileMissing = false;  // the appointment file is missing; the "Datei fehlt. " row is shown
        bool newDay = false;       // the date text changed
        bool rebuilt = false;      // the lists were built anew (show the today view)
        // The warnings due since the last minute step, in the order of their minutes; empty: no alarm.
        std::vector<Warning> alarms;
    };

    // One timer tick at now. tomorrowShown: the tomorrow view is on screen (it is rebuilt, which
    // returns the window to the today view).
    Tick tick(const common::DateTime& now, bool tomorrowShown = false);
    // The program runs from start on: the first minute step also gives the warnings between start
    // and the step (without it, only those of the step's own minute).
    void watchFrom(const common::DateTime& start);

    // Termine: builds both lists from the file, then finds the next appointment.
    void Termine(const common::DateTime& now);
    // Aktueller_Termin: sorts, sets check marks, finds the next appointment; returns the upcoming text.
    const std::string& Aktueller_Termin(const common::DateTime& now);

    // Folder_Zindor: the data folder when it exists, else the program folder.
    std::filesystem::path Folder_Zindor() const;
    // Buch: the appointment file the watcher checks once a minute.
    std::filesystem::path Buch() const { return Folder_Zindor() / "zindor.txt"; }

    const DayList& today() const { return lists_.today; }
    const DayList& tomorrow() const { return lists_.tomorrow; }
    const NextAppointment& next() const { return next_; }
    const std::string& upcoming() const { return next_.upcoming; }
    bool listsBuilt() const { return listsBuilt_; }
    // Counts the evaluations of Aktueller_Termin (the window shows the lists again when it changed).
    unsigned long evaluations() const { return evaluations_; }

    // Label1: the clock "Ddd hh:nn:ss" and its tooltip "Heute ist ...".
    const std::string& clockText() const { return clockText_; }
    const std::string& clockTooltip() const { return clockTooltip_; }
    // Label2: the date "dd mmm".
    const std::string& dayText() const { return dayText_; }
    // ListView1's tooltip: when the lists were last read and how long it took.
    const std::string& listTooltip() const { return listTooltip_; }
    std::optional<common::DateTime> lastEvaluation() const { return lastEvaluation_; }
    // Why the last reading of the file failed ("… ist keine Datei", "Zeile zu lang: …"); empty when
    // it was read.
    const std::string& readError() const { return readError_; }

  private:
    bool feiertageMelden() const;
    void showFileMissing();

    common::SettingsStore& settings_;
    std::filesystem::path dataFolder_;
    std::filesystem::path programFolder_;

    std::string clockText_;
    std::string minuteTag_;
    std::string dayText_;
    std::string clockTooltip_;
    std::string listTooltip_;
    std::string readError_;
    std::optional<std::filesystem::file_time_type> fileTime_;
    std::optional<common::DateTime> lastEvaluation_;
    DayLists lists_;
    // The warnings of both lists (it refers to them), made at the first minute step after they were
    // built (a one-shot reader of the lists never needs them).
    WarningSchedule schedule_;
    bool scheduleMade_ = false;
    bool listsBuilt_ = false;
    NextAppointment next_;
    unsigned long evaluations_ = 0;
    std::optional<long long> warnedUpTo_;  // the last minute whose warnings were given
};

// "Ddd dd.mm.yyyy hh:nn" (the form of "Programm_gestartet") and "Ddd dd.mm.yyyy hh:nn:ss".
std::string formatDddDate(const common::DateTime& t, bool withSeconds);

}  // namespace pendix
