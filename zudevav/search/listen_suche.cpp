#include "zudevav/search/listen_suche.h"

#include "zudevav/search/listen_suche_zeilen.h"

#include <optional>

#include "common/appointment_file.h"
#include "common/cp1252.h"

namespace zudevav::suche {

std::vector<std::string> suchwoerter(std::string_view suchtext) {
    std::vector<std::string> woerter;
    std::size_t start = 0;
    while (true) {
        const std::size_t blank = suchtext.find(' ', start);
        if (blank == std::string_view::npos) {
            woerter.emplace_back(suchtext.substr(start));
            break;
        }
        woerter.emplace_back(suchtext.substr(start, blank - start));
        start = blank + 1;
    }
    return woerter;
}

ListenSuchergebnis listeDurchsuchen(std::vector<common::AppointmentRecord>& zeilen, std::string_view suchtext,
                                    platform::EventPump& pump) {
    ListenSuchergebnis ergebnis = zeilenDurchsuchen(std::span<common::AppointmentRecord>(zeilen), suchtext, pump);
    if (!ergebnis.abgebrochen && !unveraendert(ergebnis)) {
        zeilen = inReihenfolge(std::span<common::AppointmentRecord>(zeilen), ergebnis);
    }
    return ergebnis;
}

namespace {

// What the cells before the note of an ordinary dated line are made of ("2025-05-02", "10:00",
// "fr", "2q", "18kw"), lower-cased.
constexpr std::string_view kDatumszeichen = "0123456789-:modifrsaqkw";

// Whether a lower-cased word, found in the row text of an ordinary dated line, can only have been
// found in its note: it holds no digit and no "w" (the cells before the note end with the week
// "18kw", the years of a birthday after it are digits) and a character that the cells before the
// note never hold (so it is no part of them either).
bool nurInDerNotiz(std::string_view wort) {
    bool fremd = false;
    for (const char c : wort) {
        if ((c >= '0' && c <= '9') || c == 'w') {
            return false;
        }
        fremd = fremd || kDatumszeichen.find(c) == std::string_view::npos;
    }
    return fremd;
}

// A line whose date field is "yyyy-mm-dd" and whose time field is "hh:nn" (digits in both).
bool gewoehnlicheZeile(std::string_view zeile) {
    constexpr std::string_view kMuster = "dddd-dd-dd\tdd:dd\t";
    if (zeile.size() < kMuster.size()) {
        return false;
    }
    for (std::size_t i = 0; i < kMuster.size(); ++i) {
        const char c = zeile[i];
        if (kMuster[i] == 'd' ? (c < '0' || c > '9') : c != kMuster[i]) {
            return false;
        }
    }
    return true;
}

// The words in the file's own code (Windows-1252, lower-cased) when every one of them can only be
// found in a note: then an ordinary line none of them occurs in is no hit and need not be read.
std::optional<std::vector<std::string>> woerterNurInNotizen(std::string_view suchtext) {
    std::vector<std::string> bytes;
    for (const auto& wort : suchwoerter(suchtext)) {
        std::string gefaltet;
        foldUtf8(wort, gefaltet);
        std::string kodiert = common::cp1252::encode(gefaltet);
        if (gefaltet.empty() || !nurInDerNotiz(gefaltet) || common::cp1252::decode(kodiert) != gefaltet) {
            return std::nullopt;
        }
        bytes.push_back(std::move(kodiert));
    }
    return bytes;
}

}  // namespace

DateiSuchergebnis dateiDurchsuchen(std::string_view cp1252Bytes, std::string_view suchtext, int entryYear) {
    DateiSuchergebnis ergebnis;
    const Zeilentest test(suchtext);
    // The rows are made for the lines that may hold a hit; the test of the row decides. When every
    // word can only be found in a note, the file is searched for the words first: an ordinary line
    // that none of them falls into is no hit.
    const auto nurNotizen = woerterNurInNotizen(suchtext);
    std::vector<std::size_t> fundstellen;
    if (nurNotizen) {
        for (const auto& wort : *nurNotizen) {
            eachCp1252NoCase(cp1252Bytes, wort, 0, [&fundstellen](std::size_t pos) {
                fundstellen.push_back(pos);
                return true;
            });
        }
        std::sort(fundstellen.begin(), fundstellen.end());
    }
    std::size_t naechste = 0;
    const auto lesen = [&](std::string_view zeile) {
        if (!nurNotizen || !gewoehnlicheZeile(zeile)) {
            return true;
        }
        const auto anfang = static_cast<std::size_t>(zeile.data() - cp1252Bytes.data());
        while (naechste < fundstellen.size() && fundstellen[naechste] < anfang) {
            ++naechste;
        }
        return naechste < fundstellen.size() && fundstellen[naechste] < anfang + zeile.size();
    };
    std::string zeilentext;
    std::vector<common::AppointmentRecord> treffer;
    std::vector<std::string> schluessel;  // cell 7 of each hit, lower-cased
    common::forEachRowCells(
        cp1252Bytes, entryYear,
        [&](const common::LineCells& zellen) {
            zeilentext.clear();
            for (std::size_t c = 0; c < common::AppointmentRecord::kRank; ++c) {
                appendFoldedUtf8(zellen[c], zeilentext);
            }
            const std::size_t woerter = test.treffer(zeilentext);
            if (woerter > 0) {
                ergebnis.trefferzahl += woerter;
                std::string rang(zellen[common::AppointmentRecord::kDate]);
                rang.append(zellen[common::AppointmentRecord::kTime]);
                common::LineCells mitRang = zellen;
                mitRang[common::AppointmentRecord::kRank] = rang;
                treffer.emplace_back().assign(mitRang);
                foldUtf8(rang, schluessel.emplace_back());
            }
            return true;
        },
        lesen);
    // Descending by the sort key, equal keys in file order (as the list sorts them).
    std::vector<std::size_t> reihenfolge(treffer.size());
    std::iota(reihenfolge.begin(), reihenfolge.end(), std::size_t{0});
    std::stable_sort(reihenfolge.begin(), reihenfolge.end(),
                     [&](std::size_t x, std::size_t y) { return schluessel[x] > schluessel[y]; });
    ergebnis.treffer.reserve(treffer.size());
    for (const std::size_t k : reihenfolge) {
        ergebnis.treffer.push_back(std::move(treffer[k]));
    }
    ergebnis.pfad = std::to_string(ergebnis.trefferzahl) + " gefunden";
    return ergebnis;
}

}  // namespace zudevav::suche
