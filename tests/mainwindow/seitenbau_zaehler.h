#pragma once
// A page builder for the main window's tests: writes no page and counts what it was asked for.
#include "zudevav/mainwindow/seitenbau.h"

namespace fenster_test {

class SeitenbauZaehler final : public zudevav::Seitenbau {
  public:
    zudevav::KalenderErgebnis kalender(const zudevav::KalenderEingaben&, common::SettingsStore&,
                                       zudevav::KalenderUmgebung&) override {
        ++kalenderGebaut;
        return {};
    }
    void hilfe(const std::filesystem::path&, const std::filesystem::path&, const common::Clock&) override {
        ++hilfeGeschrieben;
    }

    int kalenderGebaut = 0;
    int hilfeGeschrieben = 0;
};

}  // namespace fenster_test
