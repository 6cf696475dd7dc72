/*
 * Turns lines of the scratch file into preview rows of appointments and builds the editor text of
 * an import. Each line is split at TABs into at most seven fields, and the date and time are
 * normalised when they can be parsed. Reading runs pending events every 100 lines, and the
 * caller's flag can stop it there. The import helpers join the base text and the imported text,
 * and they replace separators only in the imported part.
 */
#include "zudevav/search/vorschau_einlesen.h"

#include <array>

#include "common/date_format.h"
#include "common/date_math.h"
#include "common/date_parse.h"
#include "common/text_file.h"
#include "zudevav/search/text_fold.h"

namespace zudevav::suche {

namespace {

constexpr std::size_t kZeilenJePruefung = 100;

// Pads to two digits: 7 becomes "07", and 18 stays "18".
std::string zweistellig(int n) {
    std::string s = std::to_string(n);
    return s.size() < 2 ? "0" + s : s;
}

}  // namespace

// Widths are in twips; a list 9000 wide gives the note column 4500.
std::vector<Vorschauspalte> vorschauSpalten(int listenbreite) {
    return {{"Datum", 2000}, {"Uhrzeit", 800}, {"Tag", 500},
            {"Q", 0},        {"KW", 0},        {"Notiz (Vorschaufenster)", listenbreite / 2},
            {"", 0},         {"", 0}};
}

bool vorschauZeile(std::string_view zeile, common::AppointmentRecord& row) {
    if (zeile.empty()) {
        return false;
    }
    // Fields beyond the seventh are dropped, because the seventh field ends at its own TAB; "a TAB
    // b" gives two fields.
    std::array<std::string_view, 7> felder{};
    std::size_t anzahl = 0;
    std::size_t start = 0;
    while (anzahl < felder.size()) {
        const std::size_t tab = zeile.find('\t', start);
        felder[anzahl++] = zeile.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start);
        if (tab == std::string_view::npos) {
            break;
        }
        start = tab + 1;
    }
    // The test for "keine" matches anywhere in the first field and is case-sensitive; lines with
    // fewer than six fields are skipped as well.
    if (felder[0].find("keine") != std::string_view::npos || anzahl < 6 || felder[5].empty()) {
        return false;
    }
    const std::string_view datum = felder[0];
    const std::string_view uhr = felder[1];
    const auto zeit = common::parseTime(uhr);
    // A time that cannot be parsed is kept as typed.
    const std::string uhrzeit = zeit ? common::formatHhNn(*zeit) : std::string(uhr);
    std::array<std::string_view, common::AppointmentRecord::kCells> zellen{};
    // These strings are declared before the branch because zellen only views them, so they must
    // live until row.assign.
    std::string ymd;
    std::string ddd;
    std::string q;
    std::string kw;
    if (const auto d = common::parseDate(datum)) {
        ymd = common::formatYmd(*d);
        ddd = common::formatDdd(*d);
        // 2024-05-01 gives "2Q" and "18KW".
        q = std::to_string(common::quarterOf(*d)) + "Q";
        kw = zweistellig(common::weekOfYear(*d)) + "KW";
        zellen[0] = ymd;
        zellen[2] = ddd;
    } else {
        zellen[0] = datum;
        zellen[2] = datum;
        q = "-Q";
        kw = "-KW";
    }
    zellen[1] = uhrzeit;
    zellen[3] = q;
    zellen[4] = kw;
    zellen[5] = felder[5];
    // The cell stays empty when the line has only six fields.
    zellen[6] = anzahl > 6 ? felder[6] : std::string_view{};
    row.assign(zellen);
    return true;
}

VorschauErgebnis VorschauEinlesen(const std::filesystem::path& datenordner, platform::EventPump& pump,
                                  const bool& abgebrochen) {
    VorschauErgebnis ergebnis;
    const auto gelesen = common::readTextFile(datenordner / "zindor_temp.txt");
    if (!gelesen.ok() || !gelesen->has_value()) {
        ergebnis.dateiFehlt = true;
        return ergebnis;
    }
    std::size_t gezaehlt = 0;
    common::forEachLine(**gelesen, [&](std::string_view zeile) {
        // The check comes before the line is parsed, so the line being read when the flag was
        // found is not added.
        if (++gezaehlt % kZeilenJePruefung == 0) {
            pump.processEvents();
            // The flag is read after processEvents, so an Esc handler that ran during it takes
            // effect here.
            if (abgebrochen) {
                ergebnis.abgebrochen = true;
                return false;
            }
        }
        common::AppointmentRecord row;
        if (vorschauZeile(zeile, row)) {
            ergebnis.zeilen.push_back(std::move(row));
        }
        return true;
    });
    return ergebnis;
}

Importtext importZusammenfuegen(std::string_view basistext, std::string_view importiert) {
    Importtext t;
    t.text.reserve(basistext.size() + 2 + importiert.size());
    t.text.append(basistext);
    t.text += "\r\n";
    // blauAb is the base text's size plus 2; for the base "abc" it is 5.
    t.blauAb = t.text.size();
    t.text.append(importiert);
    return t;
}

std::string trennzeichenErsetzen(std::string_view text, std::size_t ab, std::string_view trennzeichen) {
    // An offset past the end is clamped, so nothing is replaced.
    if (ab > text.size()) {
        ab = text.size();
    }
    std::string out(text.substr(0, ab));
    out += replaceAll(text.substr(ab), trennzeichen, "\t");
    return out;
}

// The lines are separated by CR LF, with blank lines in between.
std::string trennzeichenFrage() {
    return "Welche Trennzeichen sollen mit Tab-Zeichen ersetzt werden?\r\n\r\nSemikolon (Standard) = ;\r\nKomma = ,\r\n"
           "Leerzeichen\r\n\r\n\r\nVorhandenes Trennzeichen eingeben:";
}

}  // namespace zudevav::suche
