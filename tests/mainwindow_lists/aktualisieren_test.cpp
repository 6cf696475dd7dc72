// The reload of the browser bar (F4) in the situations of the window: the list read again when it
// is not in front, the refresh command when the entry bar is shown (an open menu function runs
// again, or the page and the list are made anew), otherwise the page that the address names.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "platform/fake/scripted_dialogs.h"
#include "tests/mainwindow_lists/fenster.h"

namespace {

using listen_test::datei;
using listen_test::Fenster;
using testing_support::readBytes;
using testing_support::writeBytes;

const std::string kFeiertage2025 =
    datei({"2025-01-01\t00:00\tMi\t1Q\t01KW\t#Neujahr", "2025-04-18\t00:00\tFr\t2Q\t16KW\t#Karfreitag",
           "2025-04-21\t00:00\tMo\t2Q\t17KW\t#Ostermontag", "2025-05-01\t00:00\tDo\t2Q\t18KW\t#Tag der Arbeit",
           "2025-12-25\t00:00\tDo\t4Q\t52KW\t#1. Weihnachtstag"});
// The line that the file gains after the window read it.
const std::string kNeu = datei({"2025-05-02\t18:00\tFr\t2Q\t18KW\tKino"});

std::string adresse(const Fenster& f, const std::string& seite) {
    return "file://" + f.fake.dataFolder().string() + "/" + seite;
}

bool listeHatKino(const Fenster& f) {
    const auto& l = f.w->ListView1;
    for (std::size_t i = 0; i < l.rowCount(); ++i) {
        if (l.row(i).cell(5) == "Kino") {
            return true;
        }
    }
    return false;
}

long klaenge8(const Fenster& f) {
    return std::count(f.w->gespielteKlaenge.begin(), f.w->gespielteKlaenge.end(), 8);
}

struct Fall {
    const char* name;
    std::function<void(Fenster&)> vorher;  // brings the window into the situation
    bool listeGelesen;                     // ListView1 holds the new line afterwards
    int kalender;                          // calendars built by the reload
    bool klang8;                           // the refresh command ran (its sound)
    int hilfe;                             // help pages written by the reload
    std::string seite;                     // the viewer's address afterwards ("" = no page of the folder shown)
    std::function<void(Fenster&)> danach;  // what else the situation shows
};

TEST(Aktualisieren, F4DoesWhatTheSituationOfTheWindowAsksFor) {
    const std::vector<Fall> faelle = {
        {"calendar view: page and list made anew", [](Fenster& f) { f.taste(ui::key::F8); }, true, 1, true, 0,
         "kalender.htm#119", nullptr},
        {"all appointments: the list is read again, no page", [](Fenster& f) { f.taste(ui::key::F9); }, true, 0, true,
         0, "",
         [](Fenster& f) {
             EXPECT_TRUE(f.w->ListView1.visible);
             EXPECT_EQ(f.w->Pfad.caption, "neu eingelesen");
         }},
        {"today's period: the period shows the new line", [](Fenster& f) { f.taste(ui::key::F10); }, true, 0, true, 0,
         "",
         [](Fenster& f) {
             ASSERT_EQ(f.w->ListView2.rowCount(), 1u);
             EXPECT_EQ(f.zelle(f.w->ListView2, 0, 5), "Kino");
         }},
        {"link page (entry bar hidden): the page from the list, and the list",
         [](Fenster& f) {
             f.taste(ui::key::F5);
             std::filesystem::remove(f.fake.dataFolder() / "meinehomepage.htm");
         },
         true, 0, false, 0, "meinehomepage.htm",
         [](Fenster& f) {
             EXPECT_NE(readBytes(f.fake.dataFolder() / "meinehomepage.htm").find("www.neu.de"), std::string::npos);
             EXPECT_EQ(f.w->brwWebZudevav.operations().back(), "Refresh");
         }},
        {"help page: written anew", [](Fenster& f) { f.w->Label10.click(); }, true, 0, true, 1, "hilfe.htm", nullptr},
        {"link list in the editor: the function runs again with the list from the file",
         [](Fenster& f) { f.w->MInternet.click(); }, true, 0, true, 0, "",
         [](Fenster& f) {
             EXPECT_TRUE(f.w->linklistenModus());
             EXPECT_EQ(f.w->Texteditor.text(), "www.neu.de\n");
             EXPECT_EQ(f.w->speichern1b.toolTipText.get(), (f.fake.dataFolder() / "meinehomepage.txt").string());
         }},
        {"web page (lock open, entry bar hidden): loaded again as it is",
         [](Fenster& f) {
             f.taste(ui::key::F5);
             f.fake.dialogs.answer(platform::Answer::Yes);
             f.w->SchlossUmschalten();
             f.w->brwWebZudevav.Navigate("http://www.neu.de/");
         },
         true, 0, false, 0, "",
         [](Fenster& f) {
             EXPECT_EQ(f.w->brwWebZudevav.LocationURL(), "http://www.neu.de/");
             EXPECT_EQ(f.w->brwWebZudevav.operations().back(), "Refresh");
         }},
        {"all appointments with the entry bar hidden: the page the address names (the calendar)",
         [](Fenster& f) {
             f.taste(ui::key::F9);
             f.w->Frame3AusB.click();
         },
         false, 1, false, 0, "kalender.htm#119", nullptr},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Fenster f("2025-05-02T09:05", kFeiertage2025);
        writeBytes(f.fake.dataFolder() / "meinehomepage.txt", "www.alt.de\r\n");
        fall.vorher(f);
        writeBytes(common::appointmentFile(f.fake.dataFolder()), kFeiertage2025 + kNeu);
        writeBytes(f.fake.dataFolder() / "meinehomepage.txt", "www.neu.de\r\n");
        const int kalenderVorher = f.seiten.calendarsBuilt;
        const long klangVorher = klaenge8(f);
        const int hilfeVorher = f.seiten.helpPagesWritten;
        f.taste(ui::key::F4);
        EXPECT_EQ(f.seiten.helpPagesWritten - hilfeVorher, fall.hilfe);
        EXPECT_EQ(listeHatKino(f), fall.listeGelesen);
        EXPECT_EQ(f.seiten.calendarsBuilt - kalenderVorher, fall.kalender);
        EXPECT_EQ(klaenge8(f) - klangVorher, fall.klang8 ? 1 : 0);
        if (fall.seite.empty()) {
            EXPECT_FALSE(f.w->brwWebZudevav.visible && f.w->brwWebZudevav.LocationURL().rfind("file:", 0) == 0);
        } else {
            EXPECT_TRUE(f.w->brwWebZudevav.visible);
            EXPECT_EQ(f.w->brwWebZudevav.LocationURL(), adresse(f, fall.seite));
        }
        if (fall.danach) {
            fall.danach(f);
        }
    }
}

TEST(Aktualisieren, TheRefreshCommandInTheCalendarMakesThePageOnceAndPlaysItsSoundOnce) {
    Fenster f("2025-05-02T09:05", kFeiertage2025);
    f.taste(ui::key::F8);
    const int kalenderVorher = f.seiten.calendarsBuilt;
    const long klangVorher = klaenge8(f);
    f.taste('E', ui::kAltMask);
    EXPECT_EQ(f.seiten.calendarsBuilt, kalenderVorher + 1);
    EXPECT_EQ(klaenge8(f), klangVorher + 1);
    EXPECT_EQ(f.w->brwWebZudevav.LocationURL(), adresse(f, "kalender.htm#119"));
}

TEST(Aktualisieren, AFunctionThatTheRefreshDoesNotRunAgainLeavesTheCalendarToTheReload) {
    // With the colour dialog open ("Kalender" green) the period arrow's change of year writes the
    // calendar of the new year; the dialog is not opened again, it stays.
    Fenster f("2025-05-02T09:05", kFeiertage2025);
    f.w->MKalender.click();
    ASSERT_EQ(f.w->MKalender.foreColor, zudevav::kMenuGruen);
    ASSERT_TRUE(f.w->brwWebZudevav.visible);
    f.w->PJahr_Click();
    const int kalenderVorher = f.seiten.calendarsBuilt;
    f.w->PfeilrunterB_Click();
    EXPECT_EQ(f.w->Text1.text(), "2026-05-02");
    EXPECT_EQ(f.seiten.calendarsBuilt, kalenderVorher + 1);
    ASSERT_NE(f.w->farbeDialog(), nullptr);
    EXPECT_TRUE(f.w->farbeDialog()->loaded());
}

}  // namespace
