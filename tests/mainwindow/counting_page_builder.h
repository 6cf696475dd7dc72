#pragma once
// A page builder for the main window's tests: writes no page and counts what it was asked for.
#include "zudevav/mainwindow/page_builder.h"

namespace fenster_test {

class CountingPageBuilder final : public zudevav::PageBuilder {
  public:
    zudevav::KalenderErgebnis calendar(const zudevav::KalenderEingaben& eingaben, common::SettingsStore&,
                                       zudevav::KalenderUmgebung&) override {
        ++calendarsBuilt;
        lastEntriesFile = eingaben.termindatei;
        lastPage = eingaben.ersatzseite;
        lastNotice = eingaben.hinweis;
        return {};
    }
    void help(const std::filesystem::path&, const std::filesystem::path&, const common::Clock&) override {
        ++helpPagesWritten;
    }

    int calendarsBuilt = 0;
    std::filesystem::path lastEntriesFile;  // the file the last calendar was built from (empty: zindor.txt)
    std::string lastPage;    // the page in place of kalender.htm the last build wrote ("" for kalender.htm)
    std::string lastNotice;  // and its notice
    int helpPagesWritten = 0;
};

}  // namespace fenster_test
