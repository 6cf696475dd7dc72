#include "zudevav/search/listen_suche.h"

#include "zudevav/search/listen_suche_zeilen.h"

#include <algorithm>
#include <future>
#include <iterator>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

#include "common/appointment_file.h"
#include "common/cp1252.h"
#include "common/line_stream.h"
#include "common/row_stream.h"
#include "common/sorted_runs.h"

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

namespace {

// The search over the rows of an appointment file, fed piece by piece: the lines of each piece
// first (for the search of the words over the raw text), then the lines one by one and the rows
// made of the lines it wants.
class Dateisuche {
  public:
    Dateisuche(std::string_view suchtext, common::SpillOptions speicher)
        : test_(suchtext), nurNotizen_(woerterNurInNotizen(suchtext)), treffer_(std::move(speicher)) {}

    // When every word can only be found in a note, the piece is searched for the words first: an
    // ordinary line that none of them falls into is no hit.
    void stueck(std::string_view text) {
        stueck_ = text.data();
        naechste_ = 0;
        fundstellen_.clear();
        if (!nurNotizen_) {
            return;
        }
        for (const auto& wort : *nurNotizen_) {
            eachCp1252NoCase(text, wort, 0, [this](std::size_t pos) {
                fundstellen_.push_back(pos);
                return true;
            });
        }
        std::sort(fundstellen_.begin(), fundstellen_.end());
    }

    // Whether the row of the raw line (a view into the last piece) is to be made.
    bool lesen(std::string_view zeile) {
        nurNotiz_ = nurNotizen_ && gewoehnlicheZeile(zeile);
        if (!nurNotiz_) {
            return true;
        }
        const auto anfang = static_cast<std::size_t>(zeile.data() - stueck_);
        while (naechste_ < fundstellen_.size() && fundstellen_[naechste_] < anfang) {
            ++naechste_;
        }
        return naechste_ < fundstellen_.size() && fundstellen_[naechste_] < anfang + zeile.size();
    }

    // The test of the row decides; a hit keeps its printed row (cells 0 to 5 joined by TAB) and its
    // sort key (cell 0 followed by cell 1, lower-cased).
    void zeile(const common::LineCells& zellen) {
        zeilentext_.clear();
        if (nurNotiz_) {
            // The cells around the note of an ordinary line hold only date characters, the one
            // before it ends with "w" or a digit, the one after it is digits: a word that can
            // only be found in a note is found in the row text when it is found in the note.
            appendFoldedUtf8(zellen[common::AppointmentRecord::kNote], zeilentext_);
        } else {
            for (std::size_t c = 0; c < common::AppointmentRecord::kRank; ++c) {
                appendFoldedUtf8(zellen[c], zeilentext_);
            }
        }
        const std::size_t woerter = test_.treffer(zeilentext_);
        if (woerter == 0) {
            return;
        }
        trefferzahl_ += woerter;
        gedruckt_.clear();
        for (std::size_t c = 0; c <= common::AppointmentRecord::kNote; ++c) {
            if (c > 0) {
                gedruckt_.push_back('\t');
            }
            gedruckt_.append(zellen[c]);
        }
        schluessel_.clear();
        appendFoldedUtf8(zellen[common::AppointmentRecord::kDate], schluessel_);
        appendFoldedUtf8(zellen[common::AppointmentRecord::kTime], schluessel_);
        // After a failed write to the temporary file the rest is only counted; the failure ends the search.
        (void)treffer_.add(schluessel_, gedruckt_);
    }

    // At the end of the stretch (so two stretches sort at once).
    void sortieren() { treffer_.finish(); }

    std::size_t trefferzahl() const { return trefferzahl_; }
    common::SortedRuns& treffer() { return treffer_; }

  private:
    const Zeilentest test_;
    const std::optional<std::vector<std::string>> nurNotizen_;
    const char* stueck_ = nullptr;
    std::vector<std::size_t> fundstellen_;
    std::size_t naechste_ = 0;
    bool nurNotiz_ = false;  // the line read last is ordinary and every word can only be in its note
    std::string zeilentext_;
    std::string gedruckt_;        // the printed row of the hit
    std::string schluessel_;      // its sort key
    common::SortedRuns treffer_;  // the hits, in file order, to be put out sorted
    std::size_t trefferzahl_ = 0;
};

}  // namespace

namespace {

// Searches the stretch of the file (the whole file without one); the line before the stretch, when
// given, counts for a first line that repeats it.
common::Status dateistueckDurchsuchen(const std::filesystem::path& datei, int entryYear, Dateisuche& suche,
                                      common::FileStretch stretch, const std::string* zeileDavor, bool* fehlt) {
    common::RowStream zeilen(entryYear);
    if (zeileDavor != nullptr) {
        zeilen.lineBefore(*zeileDavor);
    }
    // Each piece is searched for the words first; then its lines are walked, and only those the
    // search wants become rows.
    const common::Status gelesen = common::forEachFilePiece(
        datei,
        [&](std::string_view text) {
            suche.stueck(text);
            zeilen.rowsOfPiece(
                text, [&](std::string_view zeile) { return suche.lesen(zeile); },
                [&](const common::LineCells& zellen) { suche.zeile(zellen); });
        },
        fehlt, stretch);
    if (gelesen) {
        suche.sortieren();
    }
    return gelesen;
}

}  // namespace

common::Result<DateiSuchergebnis> terminedateiDurchsuchen(const std::filesystem::path& datei, std::string_view suchtext,
                                                          int entryYear,
                                                          const std::function<void(std::string_view)>& trefferzeile,
                                                          const Dateisuchgrenzen& grenzen) {
    Dateisuche suche(suchtext, grenzen.speicher);
    bool fehlt = false;
    std::error_code ec;
    const std::uint64_t groesse = std::filesystem::file_size(datei, ec);
    std::optional<common::LineCut> schnitt;
    if (!ec && groesse >= grenzen.zweiTeileAb && std::thread::hardware_concurrency() >= 2) {
        schnitt = common::cutAtLineStart(datei, groesse / 2);
    }
    DateiSuchergebnis ergebnis;
    if (!schnitt) {
        if (const auto gelesen = dateistueckDurchsuchen(datei, entryYear, suche, {}, nullptr, &fehlt); !gelesen) {
            return gelesen;
        }
        common::SortedRuns* teile[] = {&suche.treffer()};
        if (const auto ausgegeben = common::SortedRuns::merge(teile, trefferzeile); !ausgegeben) {
            return ausgegeben;
        }
        ergebnis.trefferzahl = suche.trefferzahl();
    } else {
        // A large file is searched in two stretches at once, the second on another thread; its
        // hits follow those of the first, as in the file (a hit of the first stretch comes first
        // where the keys are equal).
        Dateisuche zweite(suchtext, grenzen.speicher);
        auto zweiteGelesen = std::async(std::launch::async, [&] {
            return dateistueckDurchsuchen(datei, entryYear, zweite, {schnitt->at}, &schnitt->lineBefore, nullptr);
        });
        const common::Status ersteGelesen =
            dateistueckDurchsuchen(datei, entryYear, suche, {0, schnitt->at}, nullptr, &fehlt);
        const common::Status danach = zweiteGelesen.get();
        if (!ersteGelesen) {
            return ersteGelesen;
        }
        if (!danach) {
            return danach;
        }
        common::SortedRuns* teile[] = {&suche.treffer(), &zweite.treffer()};
        if (const auto ausgegeben = common::SortedRuns::merge(teile, trefferzeile); !ausgegeben) {
            return ausgegeben;
        }
        ergebnis.trefferzahl = suche.trefferzahl() + zweite.trefferzahl();
    }
    ergebnis.pfad = std::to_string(ergebnis.trefferzahl) + " gefunden";
    ergebnis.dateiFehlt = fehlt;
    return ergebnis;
}

}  // namespace zudevav::suche
