#pragma once
// The text of the program information box ("Info"), line by line.
#include <filesystem>
#include <string>

#include "common/date_types.h"

namespace zudevav {

struct ProgrammInfoEingaben {
    std::string produkt;  // "Almarek"
    std::string version;  // "1.2.3": major, minor, revision
    common::DateTime jetzt{};
    std::filesystem::path programmdatei;
    std::filesystem::path termindatei;
    long long laufzeitSekunden = 0;
};

std::string programmInfoText(const ProgrammInfoEingaben& e);

}  // namespace zudevav
