// The colour dialog opened by the "Kalender" label: roles, sliders, presets, brightness, the
// standard, year or month, the picture menu and "Kalender aktualisieren".
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/fake/fake_services.h"
#include "tests/mainwindow/counting_page_builder.h"
#include "tests/support/temp_dir.h"
#include "zudevav/calendar/dialog_farbe.h"
#include "zudevav/mainwindow/zudevav.h"

namespace {

using platform::Answer;
using testing_support::readBytes;
using testing_support::writeBytes;
namespace fs = std::filesystem;

// "Saves" a picture by writing a marker file.
class MarkerBildWerkzeug final : public zudevav::BildWerkzeug {
  public:
    bool gestrecktSpeichern(const fs::path&, int, int, const fs::path& ziel) override {
        // Both overrides report success and write a different marker, so a test can tell a
        // stretched save from a plain bitmap save by the file's bytes.
        writeBytes(ziel, "BM gestreckt");
        return true;
    }
    bool alsBitmapSpeichern(const fs::path&, const fs::path& ziel) override {
        writeBytes(ziel, "BM");
        return true;
    }
};

// Seven CRLF lines: six colour codes, each three channels padded to three characters with x
// (x31x11143 is 31,11,143 below), then an empty picture line. The second code is the red that
// Swatch 2 and kMonatTitelHintergrund show.
const std::string kEigeneFarben = "xx0xx0255\r\n255xx0xx0\r\nxx0xx0xx0\r\n255255255\r\nxx0xx0255\r\nx31x11143\r\n\r\n";

struct Farbdialog : ::testing::Test {
    testing_support::TempDir tmp;
    platform::fake::FakeServices fake{tmp.path(), "2025-05-02T09:05:07"};
    fenster_test::CountingPageBuilder seiten;
    MarkerBildWerkzeug werkzeug;
    // The window gets the marker picture tool and the counting page builder, so picture saves and
    // calendar builds can be seen without real pages.
    zudevav::Zudevav w{fake.services, &werkzeug, &seiten};

    void SetUp() override { w.Show(); }
    zudevav::DialogFarbe& oeffnen() {
        // A click on the Kalender label opens the dialog, and the window's farbeDialog pointer
        // gives access to it.
        w.MKalender.click();
        EXPECT_NE(w.farbeDialog(), nullptr);
        return *w.farbeDialog();
    }
    std::string seite(const std::string& name) const { return "file://" + fake.dataFolder().string() + "/" + name; }
    // The three channel fields as "r,g,b".
    std::string kanaele(const zudevav::DialogFarbe& d) const {
        return d.Text1.text() + "," + d.Text2.text() + "," + d.Text3.text();
    }
};

TEST_F(Farbdialog, TheLabelOpensTheDialogBesideTheCalendarAndASecondClickShowsItsHelp) {
    zudevav::DialogFarbe& d = oeffnen();
    EXPECT_EQ(w.MKalender.foreColor, zudevav::kMenuGruen);
    EXPECT_TRUE(d.visible);
    EXPECT_EQ(d.caption, "Kalender Eintellungen");
    EXPECT_EQ(w.brwWebZudevav.LocationURL(), seite("kalender.htm#121"));  // the day before today
    EXPECT_TRUE(w.FrameMonate.visible);
    EXPECT_EQ(d.FText(1).foreColor, ui::kYellow);
    EXPECT_EQ(d.L(1).caption, "»");
    EXPECT_EQ(kanaele(d), "255,255,0");  // the standard's month titles
    // With no saved setting, the caption shows year mode as the current one.
    EXPECT_EQ(d.LabelJahrMonat.caption, "Jahr?");

    // A second click closes the dialog, turns the label white and shows the calendar help.
    w.MKalender.click();
    EXPECT_FALSE(d.loaded());
    EXPECT_EQ(w.MKalender.foreColor, zudevav::kMenuWeiss);
    EXPECT_EQ(w.brwWebZudevav.LocationURL(), seite("hilfe.htm#Kalender"));
}

TEST_F(Farbdialog, ARoleShowsItsColourAndTheSlidersGiveFarbcodeAndHexCode) {
    zudevav::DialogFarbe& d = oeffnen();
    // FText(2) picks a role and moves the » marker to L(2). The role's channels 31,11,143 show in
    // hex as 1F, 0B, 8F.
    d.FText(2).click();
    EXPECT_EQ(d.caption, "Hintergrund Monate");
    EXPECT_EQ(d.FText(1).foreColor, ui::kWhite);
    EXPECT_EQ(d.L(1).caption, "");
    EXPECT_EQ(d.L(2).caption, "»");
    EXPECT_EQ(kanaele(d), "31,11,143");
    EXPECT_EQ(d.Text4.text(), "1F0B8F");

    // L(1) makes the month titles the target. The three sliders then write its farbcode,
    // "x31x11143", and colour both the swatch and the sample.
    d.L(1).click();
    d.HScroll1.setValue(31);
    d.HScroll2.setValue(11);
    d.HScroll3.setValue(143);
    EXPECT_EQ(d.farben.farbcode[zudevav::kMonatTitel], "x31x11143");
    EXPECT_EQ(d.Text4.text(), "1F0B8F");
    EXPECT_EQ(kanaele(d), "31,11,143");
    EXPECT_EQ(d.Swatch(1).backColor, ui::rgb(31, 11, 143));
    EXPECT_EQ(d.Farbprobe.backColor, ui::rgb(31, 11, 143));
    EXPECT_EQ(d.caption, "Monate");
    // Choosing the page background shows the picture field.
    EXPECT_FALSE(d.BildSeite.visible);
    // Only the page-background role shows the picture field.
    d.L(6).click();
    EXPECT_TRUE(d.BildSeite.visible);
    EXPECT_EQ(d.caption, "Hintergrund Seite");
}

TEST_F(Farbdialog, BrightnessMovesAllChannelsAndStopsThemAtTheEnds) {
    zudevav::DialogFarbe& d = oeffnen();
    d.Text1.setText("10");
    d.Text2.setText("200");
    d.Text3.setText("100");
    EXPECT_EQ(d.HScroll4.value(), 100);
    // The brightness slider moves every channel by the same step. Going from 100 to 150 adds 50,
    // so 10,200,100 becomes 60,250,150.
    d.HScroll4.setValue(150);
    EXPECT_EQ(kanaele(d), "60,250,150");
    EXPECT_EQ(d.HScroll4.value(), 150);
    EXPECT_EQ(d.farben.farbcode[zudevav::kMonatTitel], "x60250150");
    // Up and down past the ends: channels stop at 255 and 0 (never negative).
    d.HScroll4.setValue(255);
    // Going to 255 would add 105, but green and blue stop at 255, and the slider then reads 165.
    EXPECT_EQ(kanaele(d), "165,255,255");
    EXPECT_EQ(d.HScroll4.value(), 165);
    d.HScroll4.setValue(0);
    // Going from 165 to 0 takes 165 off each channel: 165,255,255 becomes 0,90,90, which is
    // 005A5A.
    EXPECT_EQ(kanaele(d), "0,90,90");
    EXPECT_EQ(d.Text4.text(), "005A5A");
}

TEST_F(Farbdialog, PresetsAndTypedNumbersSetTheColour) {
    zudevav::DialogFarbe& d = oeffnen();
    // Preset 3 is 0,175,175, which is 00AFAF in hex, and the sliders follow it.
    d.F(3).click();
    EXPECT_EQ(d.F(3).toolTipText, "Grünblau");
    EXPECT_EQ(kanaele(d), "0,175,175");
    EXPECT_EQ(d.Text4.text(), "00AFAF");
    EXPECT_EQ(d.HScroll2.value(), 175);
    struct Fall {
        const char* getippt;
        const char* feld;
        const char* kanaele;
    };
    // Each case types into the red field. "12" sets red. An empty field or "x" stays as typed
    // while red keeps 12. "300" is shown and stored as 255. Green and blue never change.
    for (const Fall& f : {Fall{"12", "12", "12,175,175"}, Fall{"", "", "12,175,175"}, Fall{"x", "x", "12,175,175"},
                          Fall{"300", "255", "255,175,175"}}) {
        d.Text1.setText(f.getippt);
        EXPECT_EQ(d.Text1.text(), f.feld) << f.getippt;
        EXPECT_EQ(d.Text2.text() + "," + d.Text3.text(), "175,175") << f.getippt;
        EXPECT_EQ(std::to_string(d.rgb.r) + "," + std::to_string(d.rgb.g) + "," + std::to_string(d.rgb.b), f.kanaele)
            << f.getippt;
    }
    // The hex field only shows the code.
    d.Text4.setText("FFFFFF");
    // Typing FFFFFF into the hex field leaves the channels unchanged.
    EXPECT_EQ(d.rgb.r, 255);
    EXPECT_EQ(d.rgb.g, 175);
}

TEST_F(Farbdialog, StandardWithoutKalenderAktualisierenKeepsTheOldColours) {
    fs::create_directories(fake.dataFolder());
    writeBytes(fake.dataFolder() / "farben.txt", kEigeneFarben);
    // Month mode is saved before the dialog opens, so it starts with "Monat?" and the file's
    // colours.
    ASSERT_TRUE(fake.settings.save("Almarek", "Optionen", "KalenderJahr1_Monat2", "2"));
    zudevav::DialogFarbe& d = oeffnen();
    EXPECT_EQ(d.LabelJahrMonat.caption, "Monat?");
    EXPECT_EQ(d.Swatch(2).backColor, ui::rgb(255, 0, 0));
    // Standard resets the swatches and the picture, and it writes year mode to the settings at
    // once, before any OK.
    d.MStandard.click();
    EXPECT_EQ(d.MStandard.foreColor, ui::kYellow);
    EXPECT_EQ(d.Swatch(2).backColor, ui::rgb(31, 11, 143));
    EXPECT_EQ(d.farben.bild, "kein Bildhintergrund");
    EXPECT_EQ(d.LabelJahrMonat.caption, "Jahr?");
    EXPECT_EQ(fake.settings.get("Almarek", "Optionen", "KalenderJahr1_Monat2"), "1");
    // Closing without OK plays sound 4 and leaves farben.txt as it was.
    d.FrameAusB.click();
    EXPECT_FALSE(d.loaded());
    EXPECT_EQ(w.gespielteKlaenge.back(), 4);
    EXPECT_EQ(readBytes(fake.dataFolder() / "farben.txt"), kEigeneFarben);
    EXPECT_EQ(zudevav::FarbenLaden(fake.dataFolder()).hex(zudevav::kMonatTitelHintergrund), "FF0000");
    // Opened again, the dialog shows the file's colours.
    w.MKalender.click();
    w.MKalender.click();
    EXPECT_EQ(w.farbeDialog()->Swatch(2).backColor, ui::rgb(255, 0, 0));
}

TEST_F(Farbdialog, KalenderAktualisierenWritesTheColoursAndShowsTheRebuiltCalendar) {
    fs::create_directories(fake.dataFolder());
    zudevav::DialogFarbe& d = oeffnen();
    d.F(2).click();
    const int vorher = seiten.calendarsBuilt;
    // OK builds the calendar once and writes seven lines: the six codes, the first now the
    // preset's, and then the picture entry.
    d.OKB.click();
    EXPECT_EQ(seiten.calendarsBuilt, vorher + 1);
    EXPECT_EQ(readBytes(fake.dataFolder() / "farben.txt"),
              "255xx0xx0\r\nx31x11143\r\nxx0xx0xx0\r\n255255255\r\nxx0xx0255\r\nx31x11143\r\nkein Bildhintergrund\r\n");
    // The month box not at "Jahr": the current month; at "Jahr": today.
    EXPECT_EQ(w.brwWebZudevav.LocationURL(), seite("kalender.htm#mai"));
    EXPECT_EQ(w.Datum.caption, fake.dataFolder().string() + "/kalender.htm");
    EXPECT_TRUE(d.loaded());
    // With the month box at Jahr, the same rebuild goes to today's day anchor: 2 May is day 31 +
    // 28 + 31 + 30 + 2 = 122.
    w.Combo4.setListIndex(0);
    ASSERT_EQ(w.Combo4.text(), "Jahr");
    w.MKalender.click();
    w.MKalender.click();
    w.farbeDialog()->OKB.click();
    EXPECT_EQ(w.brwWebZudevav.LocationURL(), seite("kalender.htm#122"));
}

TEST_F(Farbdialog, YearOrMonthAsksAndHidesTheMonthBox) {
    zudevav::DialogFarbe& d = oeffnen();
    fake.dialogs.answer(Answer::No);
    // No makes month the default: the setting becomes 2, the caption becomes "Monat?" and the
    // month box is hidden. The question has Yes/No/Cancel buttons with button 3 as the default.
    d.LabelJahrMonat.click();
    ASSERT_EQ(fake.dialogs.shown.size(), 1u);
    EXPECT_EQ(fake.dialogs.shown[0].text,
              "Kalender-Jahr ist eingeschaltet\r\n\r\nJa = Kalender-Jahr als Standard[x]\r\n\r\nNein = "
              "Kalender-Monat als Standard ");
    EXPECT_EQ(fake.dialogs.shown[0].buttons, platform::Buttons::YesNoCancel);
    EXPECT_EQ(fake.dialogs.shown[0].defaultButton, 3);
    EXPECT_EQ(fake.settings.get("Almarek", "Optionen", "KalenderJahr1_Monat2"), "2");
    EXPECT_EQ(d.LabelJahrMonat.caption, "Monat?");
    EXPECT_FALSE(w.FrameMonate.visible);
    // Cancel changes nothing.
    w.FrameMonate.visible = true;
    fake.dialogs.answer(Answer::Cancel);
    // The second question starts with month mode, and Cancel leaves both the setting and the box
    // as they were.
    d.LabelJahrMonat.click();
    EXPECT_EQ(fake.dialogs.shown[1].text.substr(0, 32), "Kalender-Monat ist eingeschaltet");
    EXPECT_EQ(fake.settings.get("Almarek", "Optionen", "KalenderJahr1_Monat2"), "2");
    EXPECT_TRUE(w.FrameMonate.visible);
}

TEST_F(Farbdialog, ThePictureMenuChoosesAResourcePictureOrAFileAndTheButtonSwitchesItOff) {
    fs::create_directories(fake.dataFolder());
    const fs::path bin = fake.services.programFolder();
    // HERBST.png in the program's hintergruende folder appears as "Herbst", item 5 of the 16 menu
    // items.
    writeBytes(bin / "hintergruende" / "HERBST.png", "PNG");
    zudevav::DialogFarbe& d = oeffnen();
    d.L(6).click();
    d.BildSeite.click();
    ASSERT_EQ(d.lastPopupMenu(), &d.mnuBild);
    ASSERT_EQ(d.mnuBild.items.size(), 16u);
    EXPECT_EQ(d.mnuBild.items[5].caption, "Herbst");
    EXPECT_EQ(d.mnuBild.items[14].caption, "anderes Bild...    (Auswahl)");
    // The chosen picture goes through alsBitmapSpeichern into Bildhintergrundkopie.bmp. The
    // colours then point at ~Bildhintergrund.bmp, and the switch-off button appears.
    d.mnuBild.choose(5);
    const std::string vorbereitet = (fake.dataFolder() / "~Bildhintergrund.bmp").string();
    EXPECT_EQ(d.farben.bild, vorbereitet);
    EXPECT_EQ(readBytes(fake.dataFolder() / "Bildhintergrundkopie.bmp"), "BM");
    EXPECT_TRUE(d.Bildaus.visible);
    EXPECT_EQ(d.BildSeite.picture, (bin / "hintergruende" / "HERBST.png").string());

    // The switch-off button clears the picture entry and puts back the menu picture.
    d.Bildaus.click();
    EXPECT_EQ(d.farben.bild, "");
    EXPECT_FALSE(d.Bildaus.visible);
    EXPECT_EQ(d.BildSeite.picture, "menu_hintergrund.svg");

    // A file: the file dialog with the pictures' filter in the data folder; Cancel changes nothing.
    fake.dialogs.answerFile(std::nullopt);
    // The file dialog opens in the data folder with the pictures filter. A cancelled choice leaves
    // the switch-off button hidden.
    d.mnuBild.choose(14);
    EXPECT_EQ(fake.dialogs.shown.back().text, "Bilder (*.jpg;*.bmp;*wmf)|*.jpg;*bmp;*.wmf|Alle Dateien (*.*)|*.*|");
    EXPECT_EQ(fake.dialogs.shown.back().folder, fake.dataFolder().string());
    EXPECT_FALSE(d.Bildaus.visible);
    writeBytes(tmp / "foto.jpg", "JPEG");
    fake.dialogs.answerFile((tmp / "foto.jpg").string());
    d.mnuBild.choose(14);
    // A chosen file is copied as is into Bildhintergrundkopie.bmp, keeping its JPEG bytes rather
    // than a bitmap marker.
    EXPECT_EQ(readBytes(fake.dataFolder() / "Bildhintergrundkopie.bmp"), "JPEG");
    EXPECT_EQ(d.farben.bild, vorbereitet);
    EXPECT_EQ(d.BildSeite.picture, (tmp / "foto.jpg").string());
    EXPECT_TRUE(d.Bildaus.visible);
    // Written with "Kalender aktualisieren", the picture entry is line 7.
    d.OKB.click();
    EXPECT_NE(readBytes(fake.dataFolder() / "farben.txt").find("\r\n" + vorbereitet + "\r\n"), std::string::npos);
}

TEST_F(Farbdialog, EscClosesTheDialog) {
    zudevav::DialogFarbe& d = oeffnen();
    // Esc closes the dialog, and the Kalender label stays green.
    d.keyUpFrom(nullptr, ui::key::Escape, 0);
    EXPECT_FALSE(d.loaded());
    EXPECT_EQ(w.MKalender.foreColor, zudevav::kMenuGruen);
}

}  // namespace
