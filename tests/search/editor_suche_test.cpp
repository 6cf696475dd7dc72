/*
 * editorDurchsuchen finds the search text in the editor text regardless of case, one hit per call,
 * and carries its place in EditorSuchzustand between calls. Each result gives the selection start
 * and length in characters, the hit count and a status text. After the last hit or a miss, the
 * state goes back to the top.
 */
#include "zudevav/search/editor_suche.h"

#include <gtest/gtest.h>

namespace {

using zudevav::suche::editorDurchsuchen;
using zudevav::suche::EditorSuchzustand;

TEST(EditorSuche, StepsThroughEveryHitAndStartsAgainAtTheTop) {
    const std::string text = "Arzt arzt ARZT";
    EditorSuchzustand z;
    struct Schritt {
        std::size_t selStart;
        const char* pfad;
    };
    // The fourth call finds no later hit and wraps back to offset 0.
    for (const Schritt s : {Schritt{0, "1 von 3x gefunden"}, Schritt{5, "2 von 3x gefunden"},
                            Schritt{10, "3 von 3x gefunden"}, Schritt{0, "1 von 3x gefunden"}}) {
        const auto r = editorDurchsuchen(text, "arzt", z);
        EXPECT_TRUE(r.gefunden);
        EXPECT_EQ(r.selStart, s.selStart);
        EXPECT_EQ(r.selLength, 4u);
        EXPECT_EQ(r.anzahl, 3u);
        EXPECT_EQ(r.pfad, s.pfad);
    }
}

TEST(EditorSuche, DoubleQuotesCompareExactly) {
    EditorSuchzustand z;
    const auto r = editorDurchsuchen("Arzt arzt ARZT", "\"arzt\"", z);
    EXPECT_EQ(r.anzahl, 1u);
    EXPECT_EQ(r.selStart, 5u);
    EXPECT_EQ(r.selLength, 4u);
    EXPECT_EQ(r.pfad, "1 von 1x gefunden");
    EXPECT_EQ(z.Suchpos, 0u);  // the last hit: the next search starts at the top
}

TEST(EditorSuche, PositionsCountCharactersAndTheWholeTextIsOnePhrase) {
    EditorSuchzustand z;
    // "Grüße an " counts as nine characters even though some letters take more than one byte. The
    // search words match as one phrase, so only "Müller und" counts and the lone "müller" does
    // not.
    const auto r = editorDurchsuchen("Grüße an Müller und müller", "MÜLLER und", z);
    EXPECT_EQ(r.anzahl, 1u);
    EXPECT_EQ(r.selStart, 9u);
    EXPECT_EQ(r.selLength, 10u);
    EXPECT_EQ(z.Suchpos, 0u);
}

TEST(EditorSuche, NothingFoundShowsTheHintAndResets) {
    for (const char* suchtext : {"Urlaub", "\"ARZT arzt\"", "\"\"", ""}) {
        // Starting from a used state {7, 2} shows that a miss resets both fields.
        EditorSuchzustand z{7, 2};
        const auto r = editorDurchsuchen("Arzt arzt ARZT", suchtext, z);
        EXPECT_FALSE(r.gefunden) << suchtext;
        EXPECT_EQ(r.anzahl, 0u) << suchtext;
        EXPECT_TRUE(r.feldRot) << suchtext;
        EXPECT_EQ(r.pfad, "Nicht gefunden.     Beispiel oder Zitat ''Bei spiel'' ?") << suchtext;
        EXPECT_EQ(z.Suchpos, 0u);
        EXPECT_EQ(z.trefferNummer, 0u);
    }
}

TEST(EditorSuche, AChangedSearchFieldStartsAtTheTop) {
    EditorSuchzustand z;
    editorDurchsuchen("Arzt arzt ARZT", "arzt", z);
    editorDurchsuchen("Arzt arzt ARZT", "arzt", z);
    zudevav::suche::suchfeldGeaendert(z);
    const auto r = editorDurchsuchen("Arzt arzt ARZT", "arzt", z);
    EXPECT_EQ(r.selStart, 0u);
    EXPECT_EQ(r.pfad, "1 von 3x gefunden");
}

}  // namespace
