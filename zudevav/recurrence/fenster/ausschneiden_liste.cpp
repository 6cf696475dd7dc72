/*
 * Builds the listing in two passes: the first keeps the lines to show and puts the dot row in
 * place, the second joins the pieces.
 */
#include "zudevav/recurrence/fenster/ausschneiden_liste.h"

#include "common/utf8.h"

namespace zudevav::recurrence {

std::string ausschneidenListe(const std::vector<std::string>& zeilen) {
    if (zeilen.empty()) {
        return "Leer";
    }
    const std::size_t n = zeilen.size();
    std::vector<std::string> teile;
    for (std::size_t i = 1; i <= n; ++i) {
        const bool gezeigt = i <= 5 || i + 5 > n;
        if (gezeigt) {
            std::string z = std::to_string(i) + ". ";
            // Length and cut are counted in UTF-8 characters, not bytes.
            if (common::utf8::length(zeilen[i - 1]) > 50) {
                z += common::utf8::left(zeilen[i - 1], 50);
                z += "...";
            } else {
                z += zeilen[i - 1];
            }
            teile.push_back(std::move(z));
        }
        // Tested for every i, shown or not; with 12 lines position 6 is hidden, so the dots fall
        // between 5 and 8.
        if (i == 6) {
            teile.emplace_back(50, '.');
        }
    }
    std::string text;
    for (std::size_t i = 0; i < teile.size(); ++i) {
        if (i > 0) {
            text += "\r\n";
        }
        text += teile[i];
    }
    return text;
}

}  // namespace zudevav::recurrence
