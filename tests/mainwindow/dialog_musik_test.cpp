// The music window opened by the "Musik" label: the sample labels, the switch buttons, the flag
// file and the alarm melody chosen through "9. Weckermusik...".
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/fake/fake_services.h"
#include "tests/mainwindow/counting_page_builder.h"
#include "tests/support/temp_dir.h"
#include "tests/support/wave.h"
#include "zudevav/mainwindow/zudevav.h"
#include "zudevav/settings/dialog_musik.h"

namespace {

using platform::Answer;
using testing_support::readBytes;
using testing_support::writeBytes;

// Each test builds a fresh fixture: a temporary folder, fake services whose clock starts at the
// fixed moment given here, a page builder that counts what it writes, and the main window built on
// them. Members are constructed in declaration order, so tmp must come before fake, and fake
// before w, because each is built from the ones declared above it.
struct Musikdialog : ::testing::Test {
    testing_support::TempDir tmp;
    platform::fake::FakeServices fake{tmp.path(), "2025-05-02T09:05:07"};
    fenster_test::CountingPageBuilder seiten;
    zudevav::Zudevav w{fake.services, nullptr, &seiten};

    // The played list is cleared after Show, so later checks see only the sounds the dialog itself
    // plays.
    void SetUp() override {
        w.Show();
        fake.sound.played.clear();
    }
    // The dialog is opened by clicking the main window's Musik label, and the function returns the
    // dialog the window then holds.
    zudevav::DialogMusik& oeffnen() {
        w.MMusik.click();
        EXPECT_NE(w.musikDialog(), nullptr);
        return *w.musikDialog();
    }
    std::string seite(const std::string& name) const { return "file://" + fake.dataFolder().string() + "/" + name; }
    // Reads the stored switch, with "1" as the default when it was never saved.
    std::string schalter() const { return fake.settings.get("Almarek", "Optionen", "Schaltertöne", "1"); }
};

// The first click turns the label green and opens the dialog. The second click, on the green
// label, unloads the dialog and opens the help page at its anchor.
TEST_F(Musikdialog, TheLabelOpensTheWindowAndASecondClickShowsItsHelp) {
    zudevav::DialogMusik& d = oeffnen();
    EXPECT_EQ(w.MMusik.foreColor, zudevav::kMenuGruen);
    EXPECT_EQ(w.LogoDatum.picture, w.MSymbol1(1).picture);
    EXPECT_TRUE(d.visible);
    // Without zindor_musik.txt the music shows as off and nothing plays.
    EXPECT_EQ(d.Musiknoten.foreColor, ui::kWhite);
    EXPECT_EQ(d.Musiknoten.toolTipText, "Ausgeschaltet");
    EXPECT_EQ(d.Musikpfad.caption, "Musik ausgeschaltet");
    EXPECT_EQ(d.MusikpfadB.caption, d.Musikpfad.caption);
    EXPECT_TRUE(fake.sound.played.empty());
    // The frame inset by 4 %, the sample labels two widths apart in colours of 1..255 each.
    EXPECT_EQ(d.Musikframe.left, d.width * 4 / 100);
    EXPECT_EQ(d.Musikframe.backColor, ui::rgb(31, 11, 143));
    // Labels 0 to 8 carry the captions "1" to "9". Each label's left edge is the previous label's
    // left plus twice that label's width; for example, left 10 and width 20 put the next label at
    // 50.
    for (int i = 0; i <= 8; ++i) {
        EXPECT_EQ(d.Label1(i).caption, std::to_string(i + 1));
        const ui::Color c = d.Label1(i).foreColor;
        for (const int kanal : {common::redOf(c), common::greenOf(c), common::blueOf(c)}) {
            EXPECT_GE(kanal, 1);
            EXPECT_LE(kanal, 255);
        }
        if (i > 0) {
            EXPECT_EQ(d.Label1(i).left, d.Label1(i - 1).left + 2 * d.Label1(i - 1).width);
        }
    }
    w.MMusik.click();
    EXPECT_FALSE(d.loaded());
    EXPECT_EQ(w.brwWebZudevav.LocationURL(), seite("hilfe.htm#Musik"));
}

// Hovering only renames the sample in Label2 and plays nothing. The four sounds come in order from
// the two clicks and the two PlayClip calls; "blubb" and "12" both fall back to "tief".
TEST_F(Musikdialog, SampleLabelsPlayTheirClipsAndNameThemAndAnyOtherSoundIsTief) {
    zudevav::DialogMusik& d = oeffnen();
    d.Label1(0).click();
    d.Label1(7).click();
    d.Label1(5).mouseMove({});
    EXPECT_EQ(d.Label2.caption, "Musik-Ton Geburtstag");
    d.Label3.mouseMove({});
    EXPECT_EQ(d.Label2.caption, "Musik-Ton Wecken");
    d.PlayClip("blubb");
    d.PlayClip("12");
    EXPECT_EQ(fake.sound.names(), (std::vector<std::string>{"suchen", "tief", "tief", "tief"}));
    // The switch at 2 (anything but 1) silences the calendar.
    ASSERT_TRUE(fake.settings.save("Almarek", "Optionen", "Schaltertöne", "2"));
    d.Label1(0).click();
    EXPECT_EQ(fake.sound.played.size(), 4u);
}

// The data folder is created first so that MusikStandardB can write its flag file there. The
// switch starts at "0" to show that MusikAnB raises it to "1".
TEST_F(Musikdialog, TheSwitchButtonsAndTheNoteSymbol) {
    std::filesystem::create_directories(fake.dataFolder());
    ASSERT_TRUE(fake.settings.save("Almarek", "Optionen", "Schaltertöne", "0"));
    zudevav::DialogMusik& d = oeffnen();
    // With no flag file, opening played nothing, so "suchen" here comes from the on-button alone.
    d.MusikAnB.click();
    EXPECT_EQ(schalter(), "1");
    EXPECT_EQ(fake.sound.names(), std::vector<std::string>{"suchen"});
    EXPECT_EQ(d.Musiknoten.foreColor, ui::kGreen);
    EXPECT_EQ(d.Musiknoten.toolTipText, "Eingeschaltet");
    EXPECT_EQ(d.Musikpfad.caption, "Eingeschaltet");
    EXPECT_EQ(d.Musikpfad.toolTipText, "Ein");

    d.MusikAusB.click();
    EXPECT_EQ(schalter(), "0");
    EXPECT_EQ(d.Musiknoten.foreColor, ui::kWhite);
    EXPECT_EQ(d.Musikpfad.caption, "Musik ausgeschaltet");

    // The note: white -> switched on; green -> only white.
    d.Musiknoten.click();
    EXPECT_EQ(schalter(), "1");
    EXPECT_EQ(d.Musiknoten.foreColor, ui::kGreen);
    d.Musiknoten.click();
    EXPECT_EQ(d.Musiknoten.foreColor, ui::kWhite);
    EXPECT_EQ(schalter(), "1");

    // The flag file holds the full path of zindor_musik.mid followed by CRLF.
    d.MusikStandardB.click();
    EXPECT_EQ(readBytes(fake.dataFolder() / "zindor_musik.txt"),
              (fake.dataFolder() / "zindor_musik.mid").string() + "\r\n");
    EXPECT_EQ(d.Musiknoten.foreColor, ui::kGreen);

    // Opened again with the flag file: shown as on, clip 1 played.
    d.MusikframeAusB.click();
    EXPECT_FALSE(d.loaded());
    EXPECT_EQ(fake.sound.names().back(), "ausblenden");
    fake.sound.played.clear();
    w.MMusik.click();  // green: the help
    w.MMusik.click();  // white: the window again
    // The flag file now exists, so the reopened dialog shows the music as on and plays clip 1,
    // "suchen".
    EXPECT_EQ(w.musikDialog()->Musikpfad.caption, "Musik eingeschaltet");
    EXPECT_EQ(w.musikDialog()->Musiknoten.foreColor, ui::kGreen);
    EXPECT_EQ(fake.sound.names(), std::vector<std::string>{"suchen"});
}

TEST_F(Musikdialog, HoverShowsOneTwinAndEscCloses) {
    zudevav::DialogMusik& d = oeffnen();
    d.MusikAus.mouseMove({});
    EXPECT_TRUE(d.MusikAusB.visible);
    EXPECT_EQ(d.MusikAusB.toolTipText, "Musikwecker ausschalten");
    d.MusikStandard.mouseMove({});
    EXPECT_FALSE(d.MusikAusB.visible);
    EXPECT_TRUE(d.MusikStandardB.visible);
    d.Musikframe.mouseMove({});
    EXPECT_FALSE(d.MusikStandardB.visible);
    d.keyUpFrom(nullptr, ui::key::Escape, 0);
    EXPECT_FALSE(d.loaded());
}

// The fake dialogs answer in the order the answers are queued: first No to the question, then the
// wave file to the file picker. One click therefore stops the current sound, shows both dialogs,
// stores the path under Weckmusik and plays that file.
TEST_F(Musikdialog, WeckermusikChoosesTheMelodyAndPlaysItAsASample) {
    zudevav::DialogMusik& d = oeffnen();
    const std::filesystem::path hahn = tmp / "hahn.wav";
    writeBytes(hahn, testing_support::shortWave());
    // No: the file dialog; the chosen file becomes the melody and is played.
    fake.dialogs.answer(Answer::No);
    fake.dialogs.answerFile(hahn.string());
    d.Label3.click();
    EXPECT_EQ(fake.sound.stops, 1);
    ASSERT_EQ(fake.dialogs.shown.size(), 2u);
    EXPECT_EQ(fake.dialogs.shown[0].title, "Almarek - Zindormusik");
    EXPECT_EQ(fake.dialogs.shown[0].text, "Ja = Standard-Datei wählen?\n\nNein = Datei auswählen...\n");
    EXPECT_EQ(fake.dialogs.shown[1].title, "Eine Musikdatei auswählen");
    EXPECT_EQ(fake.dialogs.shown[1].text, "Musik (*.wav)|*.wav|Alle Dateien (*.*)|*.*|");
    EXPECT_EQ(fake.settings.get("Almarek", "Optionen", "Weckmusik"), hahn.string());
    EXPECT_EQ(fake.sound.names().back(), hahn.string());
    // Cancel changes nothing; Yes: the built-in melody.
    fake.dialogs.answer(Answer::Cancel);
    d.Label3.click();
    EXPECT_EQ(fake.settings.get("Almarek", "Optionen", "Weckmusik"), hahn.string());
    fake.dialogs.answer(Answer::Yes);
    d.Label3.click();
    EXPECT_EQ(fake.settings.get("Almarek", "Optionen", "Weckmusik"), "");
    EXPECT_EQ(fake.sound.names().back(), "wecken");
}

}  // namespace
