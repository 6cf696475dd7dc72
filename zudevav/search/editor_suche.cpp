#include "zudevav/search/editor_suche.h"

#include <algorithm>

#include "common/utf8.h"
#include "zudevav/search/text_fold.h"

namespace zudevav::suche {

EditorSuchergebnis editorDurchsuchen(std::string_view text, std::string_view suchtext, EditorSuchzustand& zustand) {
    EditorSuchergebnis ergebnis;
    if (zustand.Suchpos == 0) {
        zustand.trefferNummer = 0;
    }

    const bool genau = suchtext.find('"') != std::string_view::npos;
    std::string phrase(suchtext);
    std::string heuhaufen;
    // A phrase without letters ("2025-05") matches the text where it matches the folded text:
    // the text is not folded (a million lines cost one pass over them).
    const bool ohneBuchstaben = std::all_of(phrase.begin(), phrase.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b < 0x80 && !((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z'));
    });
    if (genau) {
        phrase.erase(std::remove(phrase.begin(), phrase.end(), '"'), phrase.end());
    } else if (!ohneBuchstaben) {
        std::string folded;
        foldUtf8(phrase, folded);
        phrase = std::move(folded);
        foldUtf8(text, heuhaufen);
    }
    const std::string_view inhalt = genau || ohneBuchstaben ? text : std::string_view(heuhaufen);

    ergebnis.anzahl = countOccurrences(inhalt, phrase);

    // The next hit is the first occurrence at or after the character position Suchpos + 1.
    std::size_t gefundenBei = std::string_view::npos;
    if (!phrase.empty()) {
        const std::size_t ab = common::utf8::byteOffset(inhalt, zustand.Suchpos);
        gefundenBei = inhalt.find(phrase, ab);
    }
    if (gefundenBei == std::string_view::npos) {
        zustand.Suchpos = 0;
        zustand.trefferNummer = 0;
    } else {
        const std::size_t zeichen = common::utf8::charIndex(inhalt, gefundenBei);
        ergebnis.gefunden = true;
        ergebnis.selStart = zeichen;
        ergebnis.selLength = common::utf8::length(phrase);  // folding keeps the number of characters
        zustand.Suchpos = zeichen + 1;
        ++zustand.trefferNummer;
    }

    if (ergebnis.anzahl == 0) {
        ergebnis.pfad = "Nicht gefunden.     Beispiel oder Zitat ''Bei spiel'' ?";
        ergebnis.feldRot = true;
    } else {
        ergebnis.pfad =
            std::to_string(zustand.trefferNummer) + " von " + std::to_string(ergebnis.anzahl) + "x gefunden";
    }
    if (zustand.trefferNummer >= ergebnis.anzahl) {
        zustand.trefferNummer = 0;
        zustand.Suchpos = 0;
    }
    return ergebnis;
}

}  // namespace zudevav::suche
