#pragma once
// The list search over any rows that keep their cells TAB-joined the way
// common::AppointmentRecord does (joined(), cell(), setCell()): the appointment records of the
// command line and the list rows of the window alike. The rows are searched where they are; the
// result says in which order they go.
#include <algorithm>
#include <cstddef>
#include <numeric>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/appointment_record.h"
#include "platform/event_pump.h"
#include "zudevav/search/listen_suche.h"
#include "zudevav/search/text_fold.h"

namespace zudevav::suche {

// The words of a list search, lower-cased, and the test of one row against them.
class Zeilentest {
  public:
    explicit Zeilentest(std::string_view suchtext) : woerter_(suchwoerter(suchtext)) {
        for (auto& wort : woerter_) {
            std::string folded;
            foldUtf8(wort, folded);
            wort = std::move(folded);
        }
    }
    // How many words the row text (cells 0 to 6 lower-cased, without separator) contains. An
    // empty word is found in any text that is not empty (as the text comparison of the system
    // does), so it marks every row but an empty one.
    std::size_t treffer(std::string_view zeilentext) const {
        std::size_t n = 0;
        for (const auto& wort : woerter_) {
            if (wort.empty() ? !zeilentext.empty() : contains(zeilentext, wort)) {
                ++n;
            }
        }
        return n;
    }

  private:
    std::vector<std::string> woerter_;
};

// The positions of the hit rows (given in list order) sorted descending by their sort key (cell
// 7); the list control compares without regard to case, and equal keys keep their order.
template <class Row>
std::vector<std::size_t> absteigendNachRang(std::span<Row> zeilen, const std::vector<std::size_t>& hits) {
    std::vector<std::string> keys(hits.size());
    for (std::size_t k = 0; k < hits.size(); ++k) {
        foldUtf8(zeilen[hits[k]].cell(common::AppointmentRecord::kRank), keys[k]);
    }
    std::vector<std::size_t> byKey(hits.size());
    std::iota(byKey.begin(), byKey.end(), std::size_t{0});
    std::stable_sort(byKey.begin(), byKey.end(), [&](std::size_t a, std::size_t b) { return keys[a] > keys[b]; });
    for (auto& k : byKey) {
        k = hits[k];
    }
    return byKey;
}

// Searches the rows in place (cell 7 set or emptied) and fills the result, its order included;
// the rows themselves are not moved. Waiting input (asked every 100 rows) stops the search.
template <class Row>
ListenSuchergebnis zeilenDurchsuchen(std::span<Row> zeilen, std::string_view suchtext, platform::EventPump& pump) {
    constexpr std::size_t kZeilenJePruefung = 100;
    constexpr std::size_t kRang = common::AppointmentRecord::kRank;
    ListenSuchergebnis ergebnis;
    const Zeilentest test(suchtext);

    // Input that arrived before the search (the key or click that started it) is not waiting input.
    pump.inputPending();

    const std::size_t n = zeilen.size();
    std::vector<std::size_t> hits;
    std::vector<std::size_t> rest;
    rest.reserve(n);
    std::string zeilentext;
    std::string schluessel;
    for (std::size_t i = 0; i < n; ++i) {
        if (i % kZeilenJePruefung == kZeilenJePruefung - 1 && pump.inputPending()) {
            ergebnis.abgebrochen = true;
            ergebnis.trefferzahl = 0;
            return ergebnis;
        }
        Row& zeile = zeilen[i];
        // The row text is cells 0 to 6 without separator; cell 7 follows the seventh TAB.
        const std::string_view alle = zeile.joined();
        zeilentext.clear();
        const std::size_t ende = appendFoldedCells(alle, kRang, zeilentext);
        const bool schluesselLeer = ende + 1 >= alle.size() || alle[ende + 1] == '\t';
        const std::size_t woerter = test.treffer(zeilentext);
        ergebnis.trefferzahl += woerter;
        if (woerter > 0) {
            schluessel.assign(zeile.cell(common::AppointmentRecord::kDate));
            schluessel.append(zeile.cell(common::AppointmentRecord::kTime));
            if (zeile.cell(kRang) != schluessel) {
                zeile.setCell(kRang, schluessel);
            }
            hits.push_back(i);
        } else {
            if (!schluesselLeer) {
                zeile.setCell(kRang, "");
            }
            rest.push_back(i);
        }
    }

    // Descending by the sort key; the list control compares without regard to case. Non-hits have
    // an empty key and stay below in their order; hits with equal keys keep theirs as well.
    ergebnis.reihenfolge.reserve(n);
    const std::vector<std::size_t> oben = absteigendNachRang(zeilen, hits);
    ergebnis.reihenfolge.insert(ergebnis.reihenfolge.end(), oben.begin(), oben.end());
    ergebnis.reihenfolge.insert(ergebnis.reihenfolge.end(), rest.begin(), rest.end());
    ergebnis.treffer.assign(n, false);
    std::fill_n(ergebnis.treffer.begin(), static_cast<std::ptrdiff_t>(hits.size()), true);

    ergebnis.pfad = std::to_string(ergebnis.trefferzahl) + " gefunden";
    ergebnis.feldRot = ergebnis.trefferzahl == 0;
    ergebnis.sichtbareZeile = ergebnis.trefferzahl;
    return ergebnis;
}

// The rows in the order of the result, moved out of zeilen (which keeps moved-from rows).
template <class Row>
std::vector<Row> inReihenfolge(std::span<Row> zeilen, const ListenSuchergebnis& ergebnis) {
    std::vector<Row> sortiert;
    sortiert.reserve(zeilen.size());
    for (const std::size_t from : ergebnis.reihenfolge) {
        sortiert.push_back(std::move(zeilen[from]));
    }
    return sortiert;
}

// Whether the order of the result leaves every row where it is.
inline bool unveraendert(const ListenSuchergebnis& ergebnis) {
    for (std::size_t i = 0; i < ergebnis.reihenfolge.size(); ++i) {
        if (ergebnis.reihenfolge[i] != i) {
            return false;
        }
    }
    return true;
}

}  // namespace zudevav::suche
