#pragma once
// A page builder that writes nothing: the window benchmarks measure the window, not the page
// generators (they have benchmarks of their own).
#include <filesystem>

#include "zudevav/mainwindow/seitenbau.h"

namespace bench {

class OhneSeiten final : public zudevav::Seitenbau {
  public:
    zudevav::KalenderErgebnis kalender(const zudevav::KalenderEingaben&, common::SettingsStore&,
                                       zudevav::KalenderUmgebung&) override {
        return {};
    }
    void hilfe(const std::filesystem::path&, const std::filesystem::path&, const common::Clock&) override {}
};

}  // namespace bench
