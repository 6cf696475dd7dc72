#include "zudevav/web/lesezeichen.h"

#include <fstream>

#include "common/case_fold.h"
#include "common/cp1252.h"
#include "common/input_file.h"
#include "common/utf8_check.h"

namespace zudevav::web {

namespace {

constexpr int kHoechstensZeilen = 21;

// One line of the stream up to CR, LF or CR LF; false at the end of the file.
bool naechsteZeile(std::istream& in, std::string& zeile) {
    zeile.clear();
    bool etwas = false;
    for (int c = in.get(); c != std::char_traits<char>::eof(); c = in.get()) {
        etwas = true;
        if (c == '\n') {
            return true;
        }
        if (c == '\r') {
            if (in.peek() == '\n') {
                in.get();
            }
            return true;
        }
        zeile.push_back(static_cast<char>(c));
    }
    return etwas;
}

}  // namespace

std::string ersteUrl(const std::vector<std::string>& zeilen) {
    for (const auto& zeile : zeilen) {
        // Folding keeps every character's length, so the position holds in the original line.
        const std::size_t pos = common::toLower(zeile).find("url=");
        if (pos != std::string::npos) {
            return zeile.substr(pos + 4);
        }
    }
    return {};
}

LesezeichenErgebnis lesezeichenLesen(const std::filesystem::path& datei, platform::EventPump& pump) {
    LesezeichenErgebnis ergebnis;
    // Only a regular file is opened: a FIFO would make the stream wait for a writer.
    std::error_code ec;
    if (common::whyNotReadable(datei) || !std::filesystem::exists(datei, ec)) {
        ergebnis.dateiFehlt = true;
        return ergebnis;
    }
    std::ifstream in(datei, std::ios::binary);
    if (!in) {
        ergebnis.dateiFehlt = true;
        return ergebnis;
    }
    pump.inputPending();  // the click that chose the file is not waiting input
    std::vector<std::string> zeilen;
    std::string zeile;
    for (int i = 0; i < kHoechstensZeilen; ++i) {
        if (pump.inputPending()) {
            ergebnis.unterbrochen = true;
            break;
        }
        if (!naechsteZeile(in, zeile)) {
            break;
        }
        zeilen.push_back(common::utf8::looksLikeUtf8(zeile) ? zeile : common::cp1252::decode(zeile));
    }
    ergebnis.adresse = ersteUrl(zeilen);
    return ergebnis;
}

}  // namespace zudevav::web
