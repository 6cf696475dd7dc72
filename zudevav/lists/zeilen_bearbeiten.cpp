/*
 * Builds clipboard, preview and label texts from rows held as TAB-joined cells, either splitting
 * them with zellen or taking prefixes without copying. Schnittmenge is filled by hinzufuegen from
 * the period list's cut rows, then asked by nehmen once per full-list row, and each hit uses up
 * one count.
 */
#include "zudevav/lists/zeilen_bearbeiten.h"

#include <array>

#include "common/utf8.h"

namespace zudevav {

namespace {
constexpr std::size_t kDateizellen = 6;
constexpr std::size_t kLangeVorschau = 600;
constexpr std::size_t kAnfang = 400;
constexpr std::size_t kEnde = 200;

// The cells of a row, as many as it has up to n (missing ones empty).
template <std::size_t N>
std::array<std::string_view, N> zellen(std::string_view joined) {
    std::array<std::string_view, N> out{};
    std::size_t start = 0;
    // After a trailing TAB, start equals the size and yields one empty cell; with N = 6, "a\tb"
    // gives "a", "b" and four empty cells, and any cells past N are dropped.
    for (std::size_t i = 0; i < N && start <= joined.size(); ++i) {
        const std::size_t tab = joined.find('\t', start);
        out[i] = joined.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start);
        if (tab == std::string_view::npos) {
            break;
        }
        start = tab + 1;
    }
    return out;
}
}  // namespace

std::string_view dateizellen(std::string_view joined) {
    std::size_t pos = 0;
    for (std::size_t i = 0; i < kDateizellen; ++i) {
        pos = joined.find('\t', pos);
        // Fewer than six TABs means the row has no hidden cells, so the whole row counts as file
        // cells.
        if (pos == std::string_view::npos) {
            return joined;
        }
        ++pos;
    }
    return joined.substr(0, pos - 1);
}

std::string geleerteZeile(std::string_view joined) {
    const std::string_view datei = dateizellen(joined);
    std::string out(kDateizellen - 1, '\t');
    // The kept rest starts with the TAB that ended cell 5, so six empty cells come before the
    // hidden ones.
    out += joined.substr(datei.size());
    return out;
}

std::string zeileMitTabs(std::string_view joined) {
    std::string out;
    for (std::string_view z : zellen<kDateizellen>(joined)) {
        out += z;
        out += '\t';
    }
    out += "\r\n";
    return out;
}

std::string vorschauzeile(std::size_t position, std::string_view joined) {
    return std::to_string(position) + ". " + zeileMitTabs(joined);
}

std::string vorschauKuerzen(std::string_view text) {
    const std::size_t laenge = common::utf8::length(text);
    if (laenge <= kLangeVorschau) {
        return std::string(text);
    }
    std::string out(common::utf8::left(text, kAnfang));
    out += "\r\n.......\r\n";
    out += common::utf8::right(text, kEnde);
    return out;
}

std::string zeilenzeile(std::string_view joined) {
    const auto z = zellen<10>(joined);
    // Cell 9 leads and cell 0 is left out.
    std::string out(z[9]);
    for (std::size_t i : {1, 2, 3, 4, 5}) {
        out += "    ";
        out += z[i];
    }
    return out;
}

namespace {
std::string_view datumszelle(std::string_view joined) {
    return joined.substr(0, joined.find('\t'));
}
}  // namespace

void Schnittmenge::hinzufuegen(std::string_view joined) {
    ++anzahl_[std::string(dateizellen(joined))];
    daten_.emplace(datumszelle(joined));
}

bool Schnittmenge::nehmen(std::string_view joined) {
    // The date set sorts out most rows before the whole-row lookup. It still holds dates whose
    // counts are used up, so the lookup below can still miss.
    if (anzahl_.empty() || !daten_.contains(datumszelle(joined))) {
        return false;
    }
    const auto it = anzahl_.find(dateizellen(joined));
    if (it == anzahl_.end()) {
        return false;
    }
    if (--it->second == 0) {
        anzahl_.erase(it);
    }
    return true;
}

}  // namespace zudevav
