#include "zudevav/mainwindow/eigene_seite.h"

#include <algorithm>

#include "common/case_fold.h"
#include "common/percent_escape.h"

namespace zudevav {

std::string prozentDekodiert(std::string_view adresse) {
    return common::percentDecodeBytes(adresse);
}

namespace {

// "*" + folder + "*.htm*" on lower-cased texts.
bool passt(const std::string& adresse, const std::string& ordner) {
    if (ordner.empty()) {
        return false;
    }
    const std::size_t pos = adresse.find(ordner);
    return pos != std::string::npos && adresse.find(".htm", pos + ordner.size()) != std::string::npos;
}

}  // namespace

bool istEigeneSeite(std::string_view adresse, std::string_view datenordner) {
    const std::string url = common::toLower(prozentDekodiert(adresse));
    if (url.rfind("file:", 0) != 0) {
        return false;
    }
    const std::string ordner = common::toLower(datenordner);
    std::string mitSchraegstrich = ordner;
    std::replace(mitSchraegstrich.begin(), mitSchraegstrich.end(), '\\', '/');
    return passt(url, ordner) || passt(url, mitSchraegstrich);
}

}  // namespace zudevav
