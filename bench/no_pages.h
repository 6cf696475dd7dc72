#pragma once
// A page builder that writes nothing: the window benchmarks measure the window, not the page
// generators (they have benchmarks of their own).
#include <filesystem>

#include "zudevav/mainwindow/page_builder.h"

namespace bench {

class NoPages final : public zudevav::PageBuilder {
  public:
    zudevav::KalenderErgebnis calendar(const zudevav::KalenderEingaben&, common::SettingsStore&,
                                       zudevav::KalenderUmgebung&) override {
        return {};
    }
    void help(const std::filesystem::path&, const std::filesystem::path&, const common::Clock&) override {}
};

}  // namespace bench
