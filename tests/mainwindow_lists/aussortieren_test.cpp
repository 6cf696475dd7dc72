// Sorting out: the label opens the full list and the dialog; a group row cuts every row of its
// icon (the holiday row: every "#" note), the marker shows the scissors, the save leaves the cut
// rows out of the file, "neu einlesen" brings them back, Esc stops a cut half way.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/atomic_file.h"
#include "tests/mainwindow_lists/fenster.h"
#include "zudevav/lists/row_marking.h"

namespace {

using listen_test::datei;
using listen_test::Fenster;
using platform::Answer;

// Today is Friday 2025-05-02, 09:05: three past appointments, holidays past and ahead (with an
// Advent Sunday), a birthday ahead, a medical appointment ahead and a line without a date.
const std::string kDatei = datei({
    "2025-04-28\t10:00\tMo\t2Q\t18KW\tFriseur",
    "2025-04-29\t11:00\tDi\t2Q\t18KW\tPost",
    "2025-05-20\t08:00\tDi\t2Q\t21KW\tMarkt",
    "2025-04-30\t12:00\tMi\t2Q\t18KW\tBank",
    "2025-01-01\t00:00\tMi\t1Q\t01KW\t#Neujahr",
    "2025-04-18\t00:00\tFr\t2Q\t16KW\t#Karfreitag",
    "2025-04-21\t00:00\tMo\t2Q\t17KW\t#Ostermontag",
    "2025-11-30\t00:00\tSo\t4Q\t49KW\t#1. Advent",
    "2025-12-25\t00:00\tDo\t4Q\t52KW\t#1. Weihnachtstag",
    "2025-08-01\t00:00\tFr\t3Q\t31KW\t*Geburtstag Anna",
    "2025-06-03\t09:00\tDi\t2Q\t23KW\tZahnarzt",
    "irgendwann\t\t\t\t\tOhne Datum",
});

std::string notiz(const ui::ListItem& z) {
    return std::string(z.cell(common::AppointmentRecord::kNote));
}

std::string dateiInhalt(Fenster& f) {
    auto bytes = common::readFileBytes(common::appointmentFile(f.fake.dataFolder()));
    return bytes && bytes->has_value() ? **bytes : std::string("<fehlt>");
}

// The notes of the full list, one row after the other.
std::vector<std::string> notizen(const Fenster& f) {
    std::vector<std::string> out;
    for (const ui::ListItem& z : f.w->ListView1.rows()) {
        out.push_back(notiz(z));
    }
    return out;
}

std::vector<std::string> geschnitteneNotizen(const Fenster& f, const std::vector<std::string>& vorher) {
    std::vector<std::string> out;
    const auto& l = f.w->ListView1;
    for (std::size_t i = 0; i < l.rowCount(); ++i) {
        if (l.row(i).icon == zudevav::kIconCut) {
            EXPECT_EQ(l.row(i).cell(0), "") << vorher[i];
            EXPECT_EQ(notiz(l.row(i)), "") << vorher[i];
            out.push_back(vorher[i]);
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

TEST(Aussortieren, TheLabelOpensTheFullListAndTheDialog) {
    Fenster f("2025-05-02T09:05", kDatei);
    auto& w = *f.w;
    w.MAussortieren.click();
    EXPECT_EQ(w.MAussortieren.foreColor, zudevav::kMenuGelb);
    EXPECT_TRUE(w.ListView1.visible);
    EXPECT_FALSE(w.brwWebZudevav.visible);
    EXPECT_EQ(w.ListView1.rowCount(), 12u);
    EXPECT_EQ(w.Pfad.caption, "Aussortieren?");
    EXPECT_EQ(w.Datum.caption, "");
    EXPECT_EQ(w.LogoDatum.picture, w.MSymbol1(6).picture);
    EXPECT_EQ(f.w->gespielteKlaenge.back(), 3);
    zudevav::DialogAussortieren* d = w.aussortierenDialog();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->loaded());
    EXPECT_TRUE(d->visible);
    EXPECT_EQ(d->caption, "Aussortieren");
    EXPECT_EQ(d->backColor, 0x800000u);
    EXPECT_FALSE(d->Label1.visible);
    EXPECT_FALSE(d->Label1b.visible);
    EXPECT_EQ(d->Aussortieren(6).toolTipText, "alte Termine");
    EXPECT_EQ(d->Aussortieren(18).toolTipText, "Vergangene Zeiträume mit Anfang{ und }Ende");
    // The rows top to bottom: row 15 lies between rows 11 and 13.
    EXPECT_LT(d->Aussortieren(11).top, d->Aussortieren(15).top);
    EXPECT_LT(d->Aussortieren(15).top, d->Aussortieren(13).top);
}

TEST(Aussortieren, AGroupRowCutsTheRowsOfItsIcon) {
    struct Fall {
        int zeile;
        std::vector<std::string> notizen;
    };
    const Fall faelle[] = {
        // Past holidays are past rows too.
        {6, {"#Karfreitag", "#Neujahr", "#Ostermontag", "Bank", "Friseur", "Post"}},
        // Every "#" note, past and ahead, the Advent Sunday too.
        {2, {"#1. Advent", "#1. Weihnachtstag", "#Karfreitag", "#Neujahr", "#Ostermontag"}},
        {9, {"#1. Advent"}},
        {3, {"*Geburtstag Anna"}},
        {11, {"Ohne Datum"}},
        {18, {"Zahnarzt"}},
    };
    for (const Fall& fall : faelle) {
        Fenster f("2025-05-02T09:05", kDatei);
        auto& w = *f.w;
        w.MAussortieren.click();
        const std::vector<std::string> vorher = notizen(f);
        zudevav::DialogAussortieren& d = *w.aussortierenDialog();
        d.Aussortieren(fall.zeile).click();
        EXPECT_EQ(geschnitteneNotizen(f, vorher), fall.notizen) << fall.zeile;
        const std::size_t n = fall.notizen.size();
        const std::string text = std::to_string(n) + (n == 1 ? " Zeile" : " Zeilen") + " ausgeschnitten. Speichern?";
        EXPECT_EQ(w.Pfad.caption, text);
        EXPECT_EQ(w.PfadB.caption, text);
        EXPECT_EQ(d.Label1.caption, text);
        EXPECT_TRUE(d.Label1.visible);
        EXPECT_TRUE(d.Label1b.visible);
        EXPECT_EQ(d.A01(fall.zeile).picture, "schere.svg");
        EXPECT_EQ(d.A01(fall.zeile).toolTipText, "Ausschneiden");
        EXPECT_TRUE(w.iconGefunden.visible);
        EXPECT_EQ(w.iconGefunden.picture, "zeile_schnitt.svg");
    }
}

TEST(Aussortieren, AGroupChosenTwiceFindsNothingTheSecondTime) {
    Fenster f("2025-05-02T09:05", kDatei);
    f.w->MAussortieren.click();
    auto& d = *f.w->aussortierenDialog();
    d.Aussortieren(6).click();
    EXPECT_EQ(f.w->Pfad.caption, "6 Zeilen ausgeschnitten. Speichern?");
    d.Aussortieren(6).click();
    EXPECT_EQ(f.w->Pfad.caption, "0 Zeilen ausgeschnitten. Speichern?");
    EXPECT_EQ(d.Label1.caption, "0 Zeilen ausgeschnitten. Speichern?");
}

TEST(Aussortieren, TheSaveLeavesTheCutRowsOutOfTheFile) {
    Fenster f("2025-05-02T09:05", kDatei);
    auto& w = *f.w;
    w.MAussortieren.click();
    w.aussortierenDialog()->Aussortieren(6).click();
    w.aussortierenDialog()->Aussortieren(2).click();
    EXPECT_TRUE(w.ImageLED.visible);
    f.fake.dialogs.answer(Answer::OK);  // cut rows
    f.fake.dialogs.answer(Answer::OK);  // the order of the list
    w.speichern1b.click();
    const auto texte = f.fake.dialogs.messageTexts();
    ASSERT_GE(texte.size(), 2u);
    EXPECT_EQ(texte[texte.size() - 2], "Termine ausgeschnitten (2x)\r\nSpeichern?");
    EXPECT_EQ(w.Pfad.caption, "gespeichert");
    EXPECT_FALSE(w.ImageLED.visible);
    EXPECT_EQ(dateiInhalt(f),
              datei({"2025-05-20\t08:00\tDi\t2Q\t21KW\tMarkt", "2025-08-01\t00:00\tFr\t3Q\t31KW\t*Geburtstag Anna",
                     "2025-06-03\t09:00\tDi\t2Q\t23KW\tZahnarzt", "irgendwann\t\tirgendwann\t-Q\t-KW\tOhne Datum"}));
}

TEST(Aussortieren, RefreshBringsTheRowsBackAndClosingDoesNot) {
    Fenster f("2025-05-02T09:05", kDatei);
    auto& w = *f.w;
    w.MAussortieren.click();
    auto& d = *w.aussortierenDialog();
    const std::vector<std::string> vorher = notizen(f);
    d.Aussortieren(6).click();
    d.Aussortieren(9).click();
    // Closing the dialog leaves the cut rows cut.
    d.FrameAusB.click();
    EXPECT_EQ(f.w->gespielteKlaenge.back(), 4);
    EXPECT_FALSE(d.loaded());
    EXPECT_EQ(geschnitteneNotizen(f, vorher).size(), 7u);

    // Opened again (the label is white after a second click on it) and read anew: all rows are
    // back, every marker blank.
    w.MAussortieren.click();
    EXPECT_EQ(w.brwWebZudevav.LocationURL(), w.Seitenadresse("hilfe.htm", "Aussortieren"));
    w.MAussortieren.click();
    d.Aussortieren(6).click();
    EXPECT_EQ(geschnitteneNotizen(f, vorher).size(), 6u);
    d.AussortierenRefresh.click();
    EXPECT_EQ(notizen(f), vorher);
    EXPECT_FALSE(d.Label1.visible);
    EXPECT_FALSE(w.ImageLED.visible);
    EXPECT_EQ(w.Ausschneidezaehler, 0);
    for (const auto& g : zudevav::kAussortierenGruppen) {
        EXPECT_EQ(d.A01(g.zeile).picture, d.A01(0).picture);
        EXPECT_EQ(d.A01(g.zeile).toolTipText, "");
    }
    // The text editor pane holds the file (read again with the list).
    EXPECT_EQ(w.Texteditor.text().find("2025-04-28\t10:00"), 0u);
    // A second click on the label closes the dialog and shows the help.
    w.MAussortieren.click();
    EXPECT_FALSE(d.loaded());
}

TEST(Aussortieren, EscStopsTheCutAndTheRowsCutSoFarStayCut) {
    std::string inhalt;
    for (int i = 0; i < 300; ++i) {
        inhalt += datei({"2025-04-28\t10:00\tMo\t2Q\t18KW\tAlt " + std::to_string(i)});
    }
    inhalt += kDatei;
    Fenster f("2025-05-02T09:05", inhalt);
    auto& w = *f.w;
    w.MAussortieren.click();
    // Esc arrives while the second hundred rows are cut.
    int runden = 0;
    f.fake.events.onProcessEvents = [&] {
        if (++runden == 2) {
            w.Abgebrochen = true;
        }
    };
    w.aussortierenDialog()->Aussortieren(6).click();
    f.fake.events.onProcessEvents = nullptr;
    std::size_t n = 0;
    for (const ui::ListItem& z : w.ListView1.rows()) {
        n += z.icon == zudevav::kIconCut ? 1 : 0;
    }
    EXPECT_EQ(n, 199u);
    EXPECT_EQ(w.Pfad.caption, "Abgebrochen...durch Tastatur.");
    EXPECT_FALSE(w.aussortierenDialog()->Label1.visible);
    EXPECT_TRUE(w.ImageLED.visible);
}

TEST(Aussortieren, NothingIsCutWhileTheFullListIsNotShown) {
    Fenster f("2025-05-02T09:05", kDatei);
    auto& w = *f.w;
    w.MAussortieren.click();
    f.taste(ui::key::F8);  // the calendar
    w.aussortierenDialog()->Aussortieren(6).click();
    for (const ui::ListItem& z : w.ListView1.rows()) {
        EXPECT_NE(z.icon, zudevav::kIconCut);
    }
    EXPECT_FALSE(w.aussortierenDialog()->Label1.visible);
}

}  // namespace
