#pragma once
// The search in the text editor pane: each search selects the next occurrence of the search text
// and counts it as hit n of m; the last hit starts the next search at the top again.
//
//   Text "Arzt arzt ARZT", search text arzt: the first search selects "Arzt" and reads
//   "1 von 3x gefunden", the third "3 von 3x gefunden", the fourth is back at "Arzt".
//   Search text "arzt" in double quotes: only the exact lower-case word, "1 von 1x gefunden".
#include <cstddef>
#include <string>
#include <string_view>

namespace zudevav::suche {

// The state that carries from one search to the next until the search field changes.
struct EditorSuchzustand {
    // Suchpos: 1-based character position of the last hit; 0 = start at the top.
    std::size_t Suchpos = 0;
    // The number of the current hit (the tool tip of MSuchenB), "0" at the start.
    std::size_t trefferNummer = 0;
};

// A change of the search field: the next search starts at the top (the field turns light yellow).
inline void suchfeldGeaendert(EditorSuchzustand& zustand) {
    zustand.Suchpos = 0;
}

struct EditorSuchergebnis {
    // A next hit was found and is to be selected.
    bool gefunden = false;
    // Selection in characters: 0-based start and length (the search text without double quotes).
    std::size_t selStart = 0;
    std::size_t selLength = 0;
    // Number of non-overlapping occurrences in the whole text.
    std::size_t anzahl = 0;
    // The status line: "2 von 5x gefunden", or the hint when nothing occurs.
    std::string pfad;
    // Nothing occurs: the search field turns light red (&H8080FF).
    bool feldRot = false;
};

// Searches the pane's text. Without a double quote in the search text the comparison ignores
// case; with one anywhere the quotes are removed and the rest is compared exactly. The whole
// search text, blanks included, is one phrase. An empty phrase finds nothing.
EditorSuchergebnis editorDurchsuchen(std::string_view text, std::string_view suchtext, EditorSuchzustand& zustand);

}  // namespace zudevav::suche
