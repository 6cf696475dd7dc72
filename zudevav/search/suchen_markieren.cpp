/*
 * Resolves the address to a file, reads its bytes, chooses UTF-8 when they look like UTF-8 and
 * Windows-1252 otherwise, passes each line to a SeitenMarkierer and writes the marked copy to
 * datenordner/suche.htm. Every 100 lines, or after about a megabyte, it runs the progress callback
 * and asks for pending input. Waiting input stops the copy before anything is written. A page that
 * is missing or unreadable still writes an empty suche.htm.
 */
#include "zudevav/search/suchen_markieren.h"

#include "common/atomic_file.h"
#include "common/date_format.h"
#include "common/html_page.h"
#include "common/text_file.h"
#include "common/utf8_check.h"
#include "common/version.h"
#include "zudevav/search/adresspfad.h"
#include "zudevav/search/seiten_markierer.h"

namespace zudevav::suche {

namespace {

// A check happens when either limit is reached, so a file of few long lines is checked as often as
// one of many short lines.
constexpr std::size_t kZeilenJePruefung = 100;
constexpr std::size_t kBytesJePruefung = std::size_t{1} << 20;
// The marks may add this much plus four times the page's size.
constexpr std::size_t kZugabeGrundbetrag = std::size_t{256} << 20;

// Gives the "Ddd dd.mm.yyyy hh:nn" form that Kopfangaben::erstellt expects.
std::string erstellzeit(const common::Clock& uhr) {
    const common::DateTime jetzt = uhr.now();
    return common::formatDdd(jetzt.date) + " " + common::formatDdMmYyyy(jetzt.date) + " " +
           common::formatHhNn(jetzt.time);
}

}  // namespace

SuchenMarkierenErgebnis SuchenMarkieren(std::string_view adresse, std::string_view suchtext,
                                        const std::filesystem::path& datenordner, const common::Clock& uhr,
                                        platform::EventPump& pump, const std::function<void()>& fortschritt) {
    SuchenMarkierenErgebnis ergebnis;
    ergebnis.quelle = std::filesystem::path(Adresspfadkorrektur(adresse));
    ergebnis.ziel = datenordner / "suche.htm";

    // Input from before the search (the key or click that started it) is not waiting input.
    pump.inputPending();

    std::string seite;
    std::error_code ec;
    // The error_code overload keeps a missing or unreachable path from throwing, and an empty path
    // is never tested.
    if (!ergebnis.quelle.empty() && std::filesystem::is_regular_file(ergebnis.quelle, ec)) {
        auto gelesen = common::readFileBytes(ergebnis.quelle);
        // Both the read and its content must be present; otherwise quelleGefunden stays false and
        // an empty copy is written.
        if (gelesen.ok() && gelesen->has_value()) {
            seite = std::move(**gelesen);
            ergebnis.quelleGefunden = true;
        }
    }

    std::string kopie;
    if (ergebnis.quelleGefunden) {
        const auto kodierung = common::utf8::looksLikeUtf8(seite) ? Seitenkodierung::Utf8 : Seitenkodierung::Cp1252;
        Kopfangaben kopf;
        kopf.suchtextHtml = common::htmlEscape(suchtext);
        kopf.ziel = ergebnis.ziel.string();
        kopf.quelle = ergebnis.quelle.string();
        kopf.erstellt = erstellzeit(uhr);
        kopf.produkt = common::kProductName;
        SeitenMarkierer markierer(suchtext, kodierung, kopf, kZugabeGrundbetrag + 4 * seite.size());

        std::size_t zeilen = 0;
        std::size_t bytesSeitPruefung = 0;
        bool abgebrochen = false;
        common::forEachLine(seite, [&](std::string_view zeile) {
            markierer.zeile(zeile);
            ++zeilen;
            // The lines come without their line end, so each is counted as if it ended in CR LF.
            bytesSeitPruefung += zeile.size() + 2;
            // Only the byte count is reset, so the line checks stay at multiples of 100 lines.
            if (zeilen % kZeilenJePruefung == 0 || bytesSeitPruefung >= kBytesJePruefung) {
                bytesSeitPruefung = 0;
                if (fortschritt) {
                    fortschritt();
                }
                if (pump.inputPending()) {
                    abgebrochen = true;
                    return false;
                }
            }
            return true;
        });
        // Returns before ende() and before writing, so the previous suche.htm stays in place and
        // trefferGesamt stays 0.
        if (abgebrochen) {
            ergebnis.ausgang = SuchenMarkierenErgebnis::Ausgang::Abgebrochen;
            ergebnis.pfad = "Abgebrochen...durch Tastatur.";
            return ergebnis;
        }
        // Must follow the last line, because it may still mark the rest of the body tag's line;
        // text() is valid only afterwards.
        markierer.ende();
        ergebnis.trefferGesamt = markierer.treffer();
        ergebnis.gekuerzt = markierer.gekuerzt();
        kopie = std::move(markierer.text());
    }

    const common::Status geschrieben = common::writeFileAtomic(ergebnis.ziel, kopie);
    if (!geschrieben) {
        ergebnis.ausgang = SuchenMarkierenErgebnis::Ausgang::Schreibfehler;
        ergebnis.fehler = geschrieben.error();
    }
    // The status text is set even after a write error.
    ergebnis.pfad = ergebnis.trefferGesamt == 0 ? std::string("Nicht gefunden")
                                                : std::to_string(ergebnis.trefferGesamt) + "x gefunden";
    return ergebnis;
}

}  // namespace zudevav::suche
