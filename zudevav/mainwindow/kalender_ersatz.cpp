/*
 * Helps replace the year calendar page with a month page. dateiDerAdresse turns a file: URL into a
 * normalised local path, and istSeiteImOrdner compares that path with a page in the data folder
 * after resolving both. ankerDerAdresse returns the text after '#'. The two notice functions build
 * the German text shown above the month page, naming the month and year shown and how to keep
 * month pages.
 */
#include "zudevav/mainwindow/kalender_ersatz.h"

#include <system_error>

#include "common/date_format.h"
#include "common/date_math.h"
#include "common/percent_escape.h"

namespace zudevav {

namespace {

std::string monatUndJahr(const common::Date& monat) {
    return common::formatMmmm(monat) + " " + std::to_string(common::yearOf(monat));
}

constexpr std::string_view kAufDauer = " Monatsseiten auf Dauer: Kalender » Monat.";

}  // namespace

std::optional<std::filesystem::path> dateiDerAdresse(std::string_view adresse) {
    constexpr std::string_view kSchema = "file://";
    // substr clamps to the length, so an address shorter than the scheme just compares unequal.
    if (adresse.substr(0, kSchema.size()) != kSchema) {
        return std::nullopt;
    }
    std::string_view pfad = adresse.substr(kSchema.size());
    // find_first_of gives npos when neither '#' nor '?' occurs, and substr(0, npos) then keeps the
    // whole rest.
    pfad = pfad.substr(0, pfad.find_first_of("#?"));
    if (pfad.empty() || pfad.front() != '/') {
        return std::nullopt;  // file://host/... names no file of this machine
    }
    return std::filesystem::path(common::percentDecodeBytes(pfad)).lexically_normal();
}

bool istSeiteImOrdner(std::string_view adresse, const std::filesystem::path& datenordner, std::string_view seite) {
    const auto datei = dateiDerAdresse(adresse);
    if (!datei) {
        return false;
    }
    std::error_code ec;
    // weakly_canonical resolves the existing leading part of a path, so the page need not exist
    // yet. Both sides go through it so that they compare in the same form; any filesystem error
    // counts as no match.
    const std::filesystem::path gemeint = std::filesystem::weakly_canonical(*datei, ec);
    if (ec) {
        return false;
    }
    const std::filesystem::path erwartet = std::filesystem::weakly_canonical(datenordner / seite, ec);
    return !ec && gemeint == erwartet;
}

std::string ankerDerAdresse(std::string_view adresse) {
    const std::size_t raute = adresse.find('#');
    return raute == std::string_view::npos ? std::string() : std::string(adresse.substr(raute + 1));
}

std::string hinweisZuGross(std::uintmax_t bytes, const common::Date& monat) {
    // Rounds to the nearest megabyte by adding half a mebibyte (2^19) before shifting by 20:
    // 4718592 bytes plus 524288 gives 5242880, which shifts to 5.
    const std::uintmax_t mb = (bytes + (std::uintmax_t{1} << 19)) >> 20;
    return "Der Jahreskalender ist mit " + std::to_string(mb) +
           " MB zu groß, um ihn zügig anzuzeigen (viele Wochen-Timer stehen an jedem passenden Tag). Gezeigt wird " +
           monatUndJahr(monat) + "; die Pfeile blättern weiter." + std::string(kAufDauer);
}

std::string hinweisAnzeigeAbgebrochen(const common::Date& monat) {
    return "Die Anzeige des Jahreskalenders ist abgebrochen (zu wenig Speicher?). Gezeigt wird " + monatUndJahr(monat) +
           "; die Pfeile blättern weiter." + std::string(kAufDauer);
}

}  // namespace zudevav
