#include "zudevav/mainwindow/eigene_seite.h"

#include <algorithm>

#include "common/case_fold.h"

namespace zudevav {

std::string prozentDekodiert(std::string_view adresse) {
    auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') {
            return c - '0';
        }
        if (c >= 'a' && c <= 'f') {
            return c - 'a' + 10;
        }
        if (c >= 'A' && c <= 'F') {
            return c - 'A' + 10;
        }
        return -1;
    };
    std::string out;
    out.reserve(adresse.size());
    for (std::size_t i = 0; i < adresse.size(); ++i) {
        if (adresse[i] == '%' && i + 2 < adresse.size() && hex(adresse[i + 1]) >= 0 && hex(adresse[i + 2]) >= 0) {
            out += static_cast<char>(hex(adresse[i + 1]) * 16 + hex(adresse[i + 2]));
            i += 2;
        } else {
            out += adresse[i];
        }
    }
    return out;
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
