// The holiday insertion of the main window: "Feiertage" shows the computed lines of the entry
// bar's year in the text editor, the period arrows and a year typed into the search field step
// the year, the save appends the lines to the appointment file once.
#include <gtest/gtest.h>

#include "common/atomic_file.h"
#include "tests/mainwindow_lists/fenster.h"
#include "zudevav/calendar/feiertage.h"
#include "zudevav/calendar/feiertage_seite.h"
#include "zudevav/store/termindatei.h"

namespace {

using listen_test::datei;
using listen_test::Fenster;
using platform::Answer;

const std::string kDatei = datei({"2025-05-20\t08:00\tDi\t2Q\t21KW\tMarkt"});

// The lines of the year as the editor shows them (LF line ends).
std::string zeilen(int jahr) {
    return zudevav::store::withLf(zudevav::FeiertageText(zudevav::FeiertageBerechnen(jahr)));
}

std::string lesen(const std::filesystem::path& p) {
    auto bytes = common::readFileBytes(p);
    return bytes && bytes->has_value() ? **bytes : std::string("<fehlt>");
}

TEST(FeiertageModus, TheLabelShowsTheLinesOfTheYearInTheEditor) {
    Fenster f("2025-05-02T09:05", kDatei);
    auto& w = *f.w;
    w.Text1.setText("");
    w.MFeiertage.click();
    EXPECT_EQ(w.MFeiertage.foreColor, zudevav::kMenuGelb);
    EXPECT_EQ(w.Text1.text(), "2025-05-02");
    EXPECT_TRUE(w.Texteditor.visible);
    EXPECT_FALSE(w.brwWebZudevav.visible);
    EXPECT_EQ(w.Texteditor.text(), zeilen(2025));
    EXPECT_EQ(lesen(f.fake.dataFolder() / "feiertage.txt"),
              common::cp1252::encode(zudevav::FeiertageText(zudevav::FeiertageBerechnen(2025))));
    EXPECT_EQ(w.PJahr.foreColor, zudevav::kMenuGelb);
    EXPECT_TRUE(w.FrameSuchen.visible);
    EXPECT_EQ(w.MTextSuchen.text(), "2025-05-");
    EXPECT_EQ(w.Texteditor.selText(), "2025-05-");
    EXPECT_EQ(w.Pfad.caption, "Feiertage einfügen?");
    EXPECT_FALSE(w.ImageLED.visible);
    EXPECT_EQ(w.speichern1b.toolTipText, w.Folder_Zindor() + "zindor.txt");

    // The second click shows the help at its section.
    w.MFeiertage.click();
    EXPECT_FALSE(w.Texteditor.visible);
    EXPECT_EQ(w.brwWebZudevav.LocationURL(), w.Seitenadresse("hilfe.htm", "Feiertage"));
}

TEST(FeiertageModus, TheArrowsAndATypedYearStepTheYear) {
    Fenster f("2025-05-02T09:05", kDatei);
    auto& w = *f.w;
    w.MFeiertage.click();
    w.PfeilrunterB.click();
    EXPECT_EQ(w.Text1.text(), "2026-05-02");
    EXPECT_EQ(w.Texteditor.text(), zeilen(2026));
    EXPECT_EQ(w.Pfad.caption, "Feiertage, einfügen?");
    EXPECT_EQ(w.MTextSuchen.text(), "2026-05-");
    w.PfeilraufB.click();
    w.PfeilraufB.click();
    EXPECT_EQ(w.Text1.text(), "2024-05-02");
    EXPECT_EQ(w.Texteditor.text(), zeilen(2024));
    EXPECT_EQ(lesen(f.fake.dataFolder() / "feiertage.txt"),
              common::cp1252::encode(zudevav::FeiertageText(zudevav::FeiertageBerechnen(2024))));

    // Four digits in the search field are a year; other text is a search.
    f.tippen(w.MTextSuchen, "2030");
    EXPECT_EQ(w.Text1.text(), "2030-01-01");
    EXPECT_EQ(w.Texteditor.text(), zeilen(2030));
    EXPECT_EQ(w.Pfad.caption, "Feiertage einfügen?");
    f.tippen(w.MTextSuchen, "20x1");
    EXPECT_EQ(w.Text1.text(), "2030-01-01");
    EXPECT_EQ(w.Texteditor.text(), zeilen(2030));
}

TEST(FeiertageModus, TheSaveAppendsTheLinesOnceAndTheCalendarIsBuilt) {
    Fenster f("2025-05-02T09:05", kDatei);
    auto& w = *f.w;
    w.MFeiertage.click();
    w.PfeilrunterB.click();  // 2026
    const int gebaut = f.seiten.calendarsBuilt;
    w.speichern1b.click();
    const std::string nachher =
        kDatei + common::cp1252::encode(zudevav::FeiertageText(zudevav::FeiertageBerechnen(2026)));
    EXPECT_EQ(lesen(common::appointmentFile(f.fake.dataFolder())), nachher);
    // The undo copy and the dated backup hold the file as it was.
    EXPECT_EQ(lesen(f.fake.dataFolder() / "zindor.txt_UNDO.txt"), kDatei);
    EXPECT_TRUE(std::filesystem::exists(f.fake.dataFolder() / "Sicherungskopie"));
    EXPECT_EQ(w.Pfad.caption, "gespeichert");
    EXPECT_EQ(w.gespielteKlaenge.back(), 2);
    EXPECT_TRUE(w.UndoE.visible);
    EXPECT_GT(f.seiten.calendarsBuilt, gebaut);
    // The list holds the appended lines; the editor shows the appointment file.
    EXPECT_EQ(w.ListView1.rowCount(), 39u);
    EXPECT_EQ(w.Texteditor.text(), zudevav::store::withLf(common::cp1252::decode(nachher)));

    // Saving again writes the file as the editor shows it: nothing is appended twice.
    w.speichern1b.click();
    EXPECT_EQ(lesen(common::appointmentFile(f.fake.dataFolder())), nachher);
}

TEST(FeiertageModus, AListThatCannotBeWrittenStillShowsThisYearsLines) {
    Fenster f("2025-05-02T09:05", kDatei);
    auto& w = *f.w;
    // feiertage.txt holds another year; then it cannot be replaced (a folder of that name).
    std::filesystem::remove(f.fake.dataFolder() / "feiertage.txt");
    std::filesystem::create_directory(f.fake.dataFolder() / "feiertage.txt");
    w.MFeiertage.click();
    EXPECT_EQ(w.Texteditor.text(), zeilen(2025));
    EXPECT_NE(w.Datum.caption.get().find("feiertage.txt nicht geschrieben"), std::string::npos);
    w.speichern1b.click();
    EXPECT_EQ(lesen(common::appointmentFile(f.fake.dataFolder())),
              kDatei + common::cp1252::encode(zudevav::FeiertageText(zudevav::FeiertageBerechnen(2025))));
}

}  // namespace
