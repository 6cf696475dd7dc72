#include "zudevav/search/listen_suche.h"

#include <algorithm>
#include <numeric>

#include "zudevav/search/text_fold.h"

namespace zudevav::suche {

namespace {

constexpr std::size_t kZeilenJePruefung = 100;

}  // namespace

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
    ListenSuchergebnis ergebnis;
    std::vector<std::string> woerter = suchwoerter(suchtext);
    for (auto& wort : woerter) {
        std::string folded;
        foldUtf8(wort, folded);
        wort = std::move(folded);
    }

    // Input that arrived before the search (the key or click that started it) is not waiting input.
    pump.inputPending();

    const std::size_t n = zeilen.size();
    std::vector<bool> treffer(n, false);
    std::string zeilentext;
    std::string schluessel;
    for (std::size_t i = 0; i < n; ++i) {
        if (i % kZeilenJePruefung == kZeilenJePruefung - 1 && pump.inputPending()) {
            ergebnis.abgebrochen = true;
            ergebnis.trefferzahl = 0;
            return ergebnis;
        }
        common::AppointmentRecord& zeile = zeilen[i];
        // The row text is cells 0 to 6 without separator; cell 7 follows the seventh TAB.
        const std::string_view alle = zeile.joined();
        zeilentext.clear();
        const std::size_t ende = appendFoldedCells(alle, common::AppointmentRecord::kRank, zeilentext);
        const bool schluesselLeer = ende + 1 >= alle.size() || alle[ende + 1] == '\t';
        bool getroffen = false;
        for (const auto& wort : woerter) {
            // An empty word is found in any text that is not empty (as the text comparison of the
            // system does), so it marks every row but an empty one.
            const bool enthalten = wort.empty() ? !zeilentext.empty() : contains(zeilentext, wort);
            if (enthalten) {
                getroffen = true;
                ++ergebnis.trefferzahl;
            }
        }
        if (getroffen) {
            schluessel.assign(zeile.cell(common::AppointmentRecord::kDate));
            schluessel.append(zeile.cell(common::AppointmentRecord::kTime));
            if (zeile.cell(common::AppointmentRecord::kRank) != schluessel) {
                zeile.setCell(common::AppointmentRecord::kRank, schluessel);
            }
            treffer[i] = true;
        } else if (!schluesselLeer) {
            zeile.setCell(common::AppointmentRecord::kRank, "");
        }
    }

    // Descending by the sort key; the list control compares without regard to case. Non-hits have
    // an empty key and stay below in their order; hits with equal keys keep theirs as well.
    std::vector<std::size_t> hits;
    std::vector<std::size_t> rest;
    hits.reserve(ergebnis.trefferzahl < n ? ergebnis.trefferzahl : n);
    rest.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        (treffer[i] ? hits : rest).push_back(i);
    }
    std::vector<std::string> keys(hits.size());
    for (std::size_t k = 0; k < hits.size(); ++k) {
        foldUtf8(zeilen[hits[k]].cell(common::AppointmentRecord::kRank), keys[k]);
    }
    std::vector<std::size_t> byKey(hits.size());
    std::iota(byKey.begin(), byKey.end(), std::size_t{0});
    std::stable_sort(byKey.begin(), byKey.end(), [&](std::size_t a, std::size_t b) { return keys[a] > keys[b]; });

    ergebnis.reihenfolge.reserve(n);
    for (const std::size_t k : byKey) {
        ergebnis.reihenfolge.push_back(hits[k]);
    }
    ergebnis.reihenfolge.insert(ergebnis.reihenfolge.end(), rest.begin(), rest.end());

    ergebnis.treffer.reserve(n);
    bool unveraendert = true;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t from = ergebnis.reihenfolge[i];
        ergebnis.treffer.push_back(treffer[from]);
        unveraendert = unveraendert && from == i;
    }
    if (!unveraendert) {
        std::vector<common::AppointmentRecord> sortiert;
        sortiert.reserve(n);
        for (const std::size_t from : ergebnis.reihenfolge) {
            sortiert.push_back(std::move(zeilen[from]));
        }
        zeilen = std::move(sortiert);
    }

    ergebnis.pfad = std::to_string(ergebnis.trefferzahl) + " gefunden";
    ergebnis.feldRot = ergebnis.trefferzahl == 0;
    ergebnis.sichtbareZeile = ergebnis.trefferzahl;
    return ergebnis;
}

}  // namespace zudevav::suche
