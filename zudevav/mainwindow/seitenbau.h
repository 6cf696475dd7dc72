#pragma once
// The pages the main window writes into the data folder when it needs them: the calendar
// (start-up, a year step, the month box, the refresh) and the help page. The window takes them
// from this service, so a test can put in one that writes nothing and counts.
#include <filesystem>

#include "common/clock.h"
#include "common/settings_store.h"
#include "zudevav/calendar/kalender.h"

namespace zudevav {

class Seitenbau {
  public:
    virtual ~Seitenbau() = default;
    // kalender.htm, loading the appointment file as the list loader does.
    virtual KalenderErgebnis kalender(const KalenderEingaben& eingaben, common::SettingsStore& settings,
                                      KalenderUmgebung& umgebung) = 0;
    // hilfe.htm.
    virtual void hilfe(const std::filesystem::path& datenordner, const std::filesystem::path& programmordner,
                       const common::Clock& uhr) = 0;
};

// The pages from the appointment file and the help text.
class DateiSeitenbau final : public Seitenbau {
  public:
    KalenderErgebnis kalender(const KalenderEingaben& eingaben, common::SettingsStore& settings,
                              KalenderUmgebung& umgebung) override;
    void hilfe(const std::filesystem::path& datenordner, const std::filesystem::path& programmordner,
               const common::Clock& uhr) override;
};

}  // namespace zudevav
