#pragma once
// The list search over any rows that keep their cells TAB-joined the way
// common::AppointmentRecord does (joined(), cell(), setCell()): the appointment records of the
// command line and the list rows of the window alike. The rows are searched where they are; the
// result says in which order they go.
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <future>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "common/appointment_record.h"
#include "common/packed_key.h"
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

// The places 0..n-1 of keys sorted descending by key (byte by byte, as the text comparison of
// the list does), equal keys keeping their order (common/packed_key.h).
inline std::vector<std::size_t> absteigendeReihenfolge(const std::vector<std::string>& keys) {
    std::vector<common::PackedKey<std::size_t>> gepackt(keys.size());
    for (std::size_t k = 0; k < keys.size(); ++k) {
        gepackt[k] = common::packKey(keys[k], k);
    }
    // Equal keys are ordered by their place, so an unstable sort gives the stable order.
    std::sort(gepackt.begin(), gepackt.end(), [&](const auto& x, const auto& y) {
        return common::largerKeyFirst(x, y, [&](std::size_t k) -> const std::string& { return keys[k]; });
    });
    std::vector<std::size_t> reihenfolge(keys.size());
    for (std::size_t k = 0; k < keys.size(); ++k) {
        reihenfolge[k] = gepackt[k].place;
    }
    return reihenfolge;
}

// The positions of the hit rows (given in list order) sorted descending by their sort keys
// (cell 7, lower-cased: the list control compares without regard to case); equal keys keep
// their order.
inline std::vector<std::size_t> absteigendNachRang(const std::vector<std::size_t>& hits,
                                                   const std::vector<std::string>& keys) {
    std::vector<std::size_t> byKey = absteigendeReihenfolge(keys);
    for (auto& k : byKey) {
        k = hits[k];
    }
    return byKey;
}

// The rows of one stretch of the list that contain a word and those that do not (positions in
// list order), and the word count of the stretch.
struct Teilergebnis {
    std::vector<std::size_t> hits;
    std::vector<std::string> keys;  // the hits' new sort keys, lower-cased
    std::vector<std::size_t> rest;
    std::size_t trefferzahl = 0;
    bool abgebrochen = false;
};

// Searches the rows von..bis in place: cell 7 of a hit becomes cell 0 followed by cell 1, of any
// other row empty. With a pump, waiting input (asked every 100 rows) stops this stretch and sets
// stop for the other one; without, the stretch only watches stop.
template <class Row>
Teilergebnis streckeDurchsuchen(std::span<Row> zeilen, std::size_t von, std::size_t bis, const Zeilentest& test,
                                platform::EventPump* pump, std::atomic<bool>& stop) {
    constexpr std::size_t kZeilenJePruefung = 100;
    constexpr std::size_t kRang = common::AppointmentRecord::kRank;
    Teilergebnis teil;
    teil.rest.reserve(bis - von);
    std::string zeilentext;
    std::string schluessel;
    for (std::size_t i = von; i < bis; ++i) {
        if ((i - von) % kZeilenJePruefung == kZeilenJePruefung - 1) {
            if (pump != nullptr && pump->inputPending()) {
                stop = true;
            }
            if (stop) {
                teil.abgebrochen = true;
                return teil;
            }
        }
        // The rows' texts lie apart in memory: the text a few rows ahead is fetched while this
        // one is searched, so the search does not wait for memory row by row.
        constexpr std::size_t kVoraus = 8;
        if (i + kVoraus < bis) {
            const std::string_view spaeter = zeilen[i + kVoraus].joined();
            __builtin_prefetch(spaeter.data());
            __builtin_prefetch(spaeter.data() + 63);
        }
        Row& zeile = zeilen[i];
        // The row text is cells 0 to 6 without separator; cell 7 follows the seventh TAB.
        const std::string_view alle = zeile.joined();
        zeilentext.clear();
        const std::size_t ende = appendFoldedCells(alle, kRang, zeilentext);
        // Cell 7 follows the TAB where the row text ended; cells 0 and 1 are the first two.
        const std::string_view rang =
            ende < alle.size() ? alle.substr(ende + 1, alle.find('\t', ende + 1) - (ende + 1)) : std::string_view();
        const std::size_t woerter = test.treffer(zeilentext);
        teil.trefferzahl += woerter;
        if (woerter > 0) {
            const std::size_t nachDatum = alle.find('\t');
            schluessel.assign(alle.substr(0, nachDatum));
            if (nachDatum != std::string_view::npos) {
                schluessel.append(alle.substr(nachDatum + 1, alle.find('\t', nachDatum + 1) - (nachDatum + 1)));
            }
            teil.keys.emplace_back();
            foldUtf8(schluessel, teil.keys.back());
            if (rang != schluessel) {
                zeile.setCell(kRang, schluessel);
            }
            teil.hits.push_back(i);
        } else {
            if (!rang.empty()) {
                zeile.setCell(kRang, "");
            }
            teil.rest.push_back(i);
        }
    }
    return teil;
}

// Searches the rows in place (cell 7 set or emptied) and fills the result, its order included;
// the rows themselves are not moved. Waiting input (asked every 100 rows) stops the search. A
// long list is searched in two halves at once: the second on another thread, the first (which
// watches the input) on this one.
template <class Row>
ListenSuchergebnis zeilenDurchsuchen(std::span<Row> zeilen, std::string_view suchtext, platform::EventPump& pump) {
    ListenSuchergebnis ergebnis;
    const Zeilentest test(suchtext);

    // Input that arrived before the search (the key or click that started it) is not waiting input.
    pump.inputPending();

    const std::size_t n = zeilen.size();
    constexpr std::size_t kZweiHaelftenAb = 50'000;
    const std::size_t mitte = n >= kZweiHaelftenAb && std::thread::hardware_concurrency() >= 2 ? n / 2 : n;
    std::atomic<bool> stop{false};
    std::future<Teilergebnis> zweite;
    if (mitte < n) {
        zweite =
            std::async(std::launch::async, [&] { return streckeDurchsuchen(zeilen, mitte, n, test, nullptr, stop); });
    }
    Teilergebnis erste = streckeDurchsuchen(zeilen, 0, mitte, test, &pump, stop);
    if (zweite.valid()) {
        Teilergebnis rest = zweite.get();
        erste.trefferzahl += rest.trefferzahl;
        erste.abgebrochen = erste.abgebrochen || rest.abgebrochen;
        erste.hits.insert(erste.hits.end(), rest.hits.begin(), rest.hits.end());
        erste.keys.insert(erste.keys.end(), std::make_move_iterator(rest.keys.begin()),
                          std::make_move_iterator(rest.keys.end()));
        erste.rest.insert(erste.rest.end(), rest.rest.begin(), rest.rest.end());
    }
    if (erste.abgebrochen) {
        ergebnis.abgebrochen = true;
        return ergebnis;
    }
    ergebnis.trefferzahl = erste.trefferzahl;

    // Descending by the sort key; the list control compares without regard to case. Non-hits have
    // an empty key and stay below in their order; hits with equal keys keep theirs as well.
    ergebnis.reihenfolge.reserve(n);
    const std::vector<std::size_t> oben = absteigendNachRang(erste.hits, erste.keys);
    ergebnis.reihenfolge.insert(ergebnis.reihenfolge.end(), oben.begin(), oben.end());
    ergebnis.reihenfolge.insert(ergebnis.reihenfolge.end(), erste.rest.begin(), erste.rest.end());
    ergebnis.treffer.assign(n, false);
    std::fill_n(ergebnis.treffer.begin(), static_cast<std::ptrdiff_t>(erste.hits.size()), true);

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
