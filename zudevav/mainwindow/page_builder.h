#pragma once
// The pages the main window writes into the data folder when it needs them: the calendar
// (start-up, a year step, the month box, the refresh) and the help page. The window takes them
// from this service, so a test can put in one that writes nothing and counts.
#include <filesystem>

#include "common/clock.h"
#include "common/settings_store.h"
#include "zudevav/calendar/kalender.h"

namespace zudevav {

class PageBuilder {
  public:
    virtual ~PageBuilder() = default;
    // kalender.htm, loading the appointment file as the list loader does.
    virtual KalenderErgebnis calendar(const KalenderEingaben& eingaben, common::SettingsStore& settings,
                                      KalenderUmgebung& umgebung) = 0;
    // hilfe.htm.
    virtual void help(const std::filesystem::path& dataFolder, const std::filesystem::path& programFolder,
                      const common::Clock& clock) = 0;
};

// The pages from the appointment file and the help text.
class FilePageBuilder final : public PageBuilder {
  public:
    KalenderErgebnis calendar(const KalenderEingaben& eingaben, common::SettingsStore& settings,
                              KalenderUmgebung& umgebung) override;
    void help(const std::filesystem::path& dataFolder, const std::filesystem::path& programFolder,
              const common::Clock& clock) override;

  private:
    Kalenderzeilenvorrat vorrat_;  // the rows of the last load, for the next page of the same year
};

// The pages the calendar's footer links to, so that they exist: feiertage.htm (and feiertage.txt)
// for the calendar's year, and the frame pages of kalenderreihe.htm when it is missing.
void KalenderFussseitenSchreiben(const KalenderEingaben& eingaben);

}  // namespace zudevav
