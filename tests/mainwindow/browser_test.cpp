// The browser pane of the main window: start page and online search, the visited pages, the lock
// while loading, the browser menu and its one-shot timer, the start page's registration, the link
// list's save and the update check against the fake downloader's answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "common/version.h"
#include "platform/fake/fake_network.h"
#include "platform/fake/fake_services.h"
#include "tests/mainwindow/counting_page_builder.h"
#include "tests/support/temp_dir.h"
#include "zudevav/mainwindow/zudevav.h"

namespace {

using platform::Answer;
using testing_support::readBytes;
using testing_support::writeBytes;

// Each test builds a main window on fake services rooted in a temporary folder, with the clock at
// 09:05:07 on 2 May 2025. It also uses a fake network state, a fake downloader, and a page builder
// that only counts.
struct Browser : ::testing::Test {
    testing_support::TempDir tmp;
    platform::fake::FakeServices fake{tmp.path(), "2025-05-02T09:05:07"};
    platform::fake::FakeNetworkState netz;
    platform::fake::FakeDownloader laden;
    fenster_test::CountingPageBuilder seiten;
    std::unique_ptr<zudevav::Zudevav> fenster;
    zudevav::Zudevav& w() { return *fenster; }

    void SetUp() override {
        // The network and downloader fakes are hooked into the services before the window is made,
        // so the window sees them from construction on.
        fake.services.network = &netz;
        fake.services.downloader = &laden;
        // The middle argument is the picture tool; the colour-dialog tests pass one, and these
        // tests need none.
        fenster = std::make_unique<zudevav::Zudevav>(fake.services, nullptr, &seiten);
        w().Show();
    }
    std::string seite(const std::string& name) const { return "file://" + fake.dataFolder().string() + "/" + name; }
    // A key release sent to the window with no source control.
    void taste(int key, int shift = 0) { w().keyUpFrom(nullptr, key, shift); }
    // Answers Yes to the lock question and then toggles the internet lock. The assert stops the
    // test if the lock did not open.
    void schlossOeffnen() {
        fake.dialogs.answer(Answer::Yes);
        w().SchlossUmschalten();
        ASSERT_TRUE(w().InternetsperreOffen);
    }
};

TEST_F(Browser, F5ShowsTheLinkPageAndF6SearchesWithTheListsEngineOnceTheLockIsOpen) {
    writeBytes(fake.dataFolder() / "meinehomepage.txt", "suche.example? ...suchmaschine\r\nwww.a.de\r\n");
    taste(ui::key::F5);
    EXPECT_NE(readBytes(fake.dataFolder() / "meinehomepage.htm").find("http://www.a.de"), std::string::npos);
    EXPECT_EQ(w().brwWebZudevav.LocationURL(), seite("meinehomepage.htm"));
    EXPECT_FALSE(w().Frame3.visible);
    EXPECT_FALSE(w().FrameMenu.visible);
    EXPECT_TRUE(w().timTimer.enabled);

    // While the lock is closed, F6 only puts the search entry into the tooltip and stays on the
    // link page, and the address box takes the locked colour.
    taste(ui::key::F6);
    EXPECT_EQ(w().Image6.toolTipText.get(), "suche.example? ...suchmaschine");
    EXPECT_EQ(w().brwWebZudevav.LocationURL(), seite("meinehomepage.htm"));
    EXPECT_EQ(w().cboAddress.backColor, zudevav::kAdresseGesperrt);
    schlossOeffnen();
    taste(ui::key::F6);
    EXPECT_EQ(w().brwWebZudevav.LocationURL(), "http://www.suche.example? ...suchmaschine");
    EXPECT_EQ(w().cboAddress.backColor, ui::kWhite);
}

TEST_F(Browser, WithoutASearchEngineInTheListTheDefaultOneIsUsed) {
    writeBytes(fake.dataFolder() / "meinehomepage.txt", "www.a.de\r\n");
    // A list with no "...suchmaschine" entry falls back to the built-in duckduckgo.com search
    // entry.
    EXPECT_EQ(w().Suchadresse(), "duckduckgo.com?   Suchmaschine");
}

TEST_F(Browser, VisitedPagesAreListedNewestFirstOnceEachWithBlanksForPercent20) {
    // Start-up has already listed pages, so the count is checked relative to this.
    const int vorher = w().cboAddress.ListCount();  // the pages of the start-up
    w().brwWebZudevav.Navigate(seite("Mein%20Plan.htm"));
    w().brwWebZudevav.Navigate(seite("hilfe.htm"));
    w().brwWebZudevav.Navigate(seite("Mein%20Plan.htm"));
    // Visiting Mein%20Plan.htm again moves it to the top instead of listing it twice, so only two
    // entries are added, and %20 is shown as a blank.
    ASSERT_EQ(w().cboAddress.ListCount(), vorher + 2);
    EXPECT_EQ(w().cboAddress.List(0), seite("Mein Plan.htm"));
    EXPECT_EQ(w().cboAddress.List(1), seite("hilfe.htm"));
    EXPECT_EQ(w().cboAddress.text(), seite("Mein Plan.htm"));
    EXPECT_FALSE(w().adresslisteGesperrt);

    // Choosing an entry goes there.
    w().cboAddress.setListIndex(1);
    // Choosing index 1 in the box navigates to hilfe.htm.
    EXPECT_EQ(w().brwWebZudevav.LocationURL(), seite("hilfe.htm"));
}

TEST_F(Browser, AWebPageStillLoadingWhenTheLockClosesIsStopped) {
    schlossOeffnen();
    w().brwWebZudevav.Navigate("http://example.org/");
    fake.dialogs.answer(Answer::No);
    w().SchlossUmschalten();
    ASSERT_FALSE(w().InternetsperreOffen);
    // A progress report from the page that was still loading when the lock closed leaves Stop as
    // the browser's last operation, and the address box shows the locked colour again.
    w().brwWebZudevav.engineProgress(50, 100);
    EXPECT_EQ(w().brwWebZudevav.operations().back(), "Stop");
    EXPECT_EQ(w().cboAddress.backColor, zudevav::kAdresseGesperrt);
}

TEST_F(Browser, TheBrowserMenuOpensTheProgramMenuAboutASecondAfterHauptMenue) {
    // A left click on the browser frame's background opens the browser menu: eight items, with
    // item 7 as the default.
    w().Frame1Hintergrund.onMouseUp(ui::MouseArgs{ui::kLeftButton});
    ASSERT_EQ(w().lastPopupMenu(), &w().mnuZudevav);
    const auto& items = w().mnuZudevav.items;
    ASSERT_EQ(items.size(), 8u);
    EXPECT_EQ(w().mnuZudevav.defaultItem, 7);
    EXPECT_EQ(items[4].caption, "Haupt-Menü");
    EXPECT_EQ(items[3].tag, "mInternetOptionen");
    // Choosing Haupt-Menü only arms the one-shot timer. Ticks before a second has passed on the
    // fake clock leave the browser menu as the last popup.
    w().mnuZudevav.choose(4);
    EXPECT_TRUE(w().TimerEinmal.enabled);
    w().TimerEinmal.tick();
    w().TimerEinmal.tick();
    EXPECT_EQ(w().lastPopupMenu(), &w().mnuZudevav);
    fake.clock.advance(std::chrono::seconds(1));
    // After one second on the fake clock, the next tick opens the program menu and switches the
    // timer off.
    w().TimerEinmal.tick();
    EXPECT_EQ(w().lastPopupMenu(), &w().mnuMenuProgramm);
    EXPECT_FALSE(w().TimerEinmal.enabled);

    // The right button opens the program menu at once.
    w().Frame1Hintergrund.onMouseUp(ui::MouseArgs{ui::kRightButton});
    // The right button skips the timer.
    EXPECT_EQ(w().lastPopupMenu(), &w().mnuMenuProgramm);
}

TEST_F(Browser, TheViewersOptionsClearItsDataOrTakeANewStartPage) {
    // Yes to the first question clears the browsing data. With No, the dialog asks for a start
    // page, which is stored and set as the viewer's home page.
    fake.dialogs.answer(Answer::Yes);
    w().InternetOptionen();
    EXPECT_EQ(w().brwWebZudevav.operations().back(), "ClearBrowsingData");
    fake.dialogs.answer(Answer::No);
    fake.dialogs.answerInput("https://start.example/");
    w().InternetOptionen();
    EXPECT_EQ(w().Startseitenadresse(), "https://start.example/");
    EXPECT_EQ(w().brwWebZudevav.homePage, "https://start.example/");
}

TEST_F(Browser, TheFooterLinkRegistersTheLinkPageAsStartPageAndShowsIt) {
    fake.dialogs.answer(Answer::Yes);
    // A navigation to the link page with the #registrierealsstartseite fragment is caught. The
    // first message asks about registering, the second confirms it, and the browser then goes home
    // to the link page.
    w().brwWebZudevav.Navigate(seite("meinehomepage.htm") + "#registrierealsstartseite");
    ASSERT_GE(fake.dialogs.shown.size(), 2u);
    EXPECT_EQ(
        fake.dialogs.shown[0].text,
        seite("meinehomepage.htm") +
            "\r\nTipp: Eintrag ändern unter Internet-Optionen\r\n\r\nAls Startseite im Zudevav (IE) registrieren?\r\n");
    EXPECT_EQ(fake.dialogs.shown[1].text,
              "Startseite:\r\n" + seite("meinehomepage.htm") + "\r\n\r\nDer Eintrag wurde erfolgreich geändert.");
    EXPECT_EQ(w().Startseitenadresse(), seite("meinehomepage.htm"));
    EXPECT_EQ(w().brwWebZudevav.operations().back(), "GoHome");
    EXPECT_EQ(w().brwWebZudevav.LocationURL(), seite("meinehomepage.htm"));
}

TEST_F(Browser, SavingTheLinkListWritesItsPageWithTheEntriesAsText) {
    // Menu label 1 switches to link-list editing, and the save button's tooltip names
    // meinehomepage.txt.
    w().MenuLabel_Click(1);
    ASSERT_TRUE(w().linklistenModus());
    EXPECT_EQ(w().speichern1b.toolTipText.get(), (fake.dataFolder() / "meinehomepage.txt").string());
    // An empty list got the three default entries at once.
    EXPECT_NE(readBytes(fake.dataFolder() / "meinehomepage.txt").find("suchmaschine"), std::string::npos);
    w().Texteditor.setText("www.a.de\n\"><script>alert(1)</script>\n");
    fake.dialogs.answer(Answer::No);  // not as start page
    w().Speichern();
    // The text file gets CRLF line ends and the markup exactly as typed. The HTML page shows the
    // angle brackets escaped as entities, not as a live tag.
    EXPECT_EQ(readBytes(fake.dataFolder() / "meinehomepage.txt"), "www.a.de\r\n\"><script>alert(1)</script>\r\n");
    const std::string page = readBytes(fake.dataFolder() / "meinehomepage.htm");
    EXPECT_NE(page.find("<a href=\"http://www.a.de\""), std::string::npos);
    EXPECT_EQ(page.find("<script>"), std::string::npos);
    EXPECT_NE(page.find("&lt;script&gt;"), std::string::npos);
    EXPECT_NE(fake.dialogs.messageTexts().back().find("Als Startseite im Zudevav (IE) registrieren?"),
              std::string::npos);

    // Registered from the save, the start page is shown at once; the next page is not taken over.
    fake.dialogs.answer(Answer::Yes);
    // Yes registers the page and OK confirms. After GoHome, a later navigation to hilfe.htm is
    // shown as asked, so registering does not take over the following pages.
    fake.dialogs.answer(Answer::OK);
    w().Speichern();
    EXPECT_EQ(w().brwWebZudevav.operations().back(), "GoHome");
    w().brwWebZudevav.Navigate(seite("hilfe.htm#Symbol"));
    EXPECT_EQ(w().brwWebZudevav.LocationURL(), seite("hilfe.htm#Symbol"));
}

TEST_F(Browser, WhileTheLinkListIsEditedItsPageIsShownFromTheWindowViewTheHideButtonAndTheInternetPicture) {
    struct Knopf {
        const char* name;
        // A member pointer to the image, so one loop body clicks each of the three controls in
        // turn.
        ui::Image zudevav::Zudevav::*bild;
    };
    for (const Knopf& k : {Knopf{"window view", &zudevav::Zudevav::EVorschau},
                           Knopf{"hide the entry bar", &zudevav::Zudevav::Frame3AusB},
                           Knopf{"Internet picture", &zudevav::Zudevav::LogoDatum}}) {
        SCOPED_TRACE(k.name);
        writeBytes(fake.dataFolder() / "meinehomepage.txt", "www.alt.de\r\n");
        // Each round starts from the reset view with the old list on disk and opens link-list
        // editing through MInternet.
        w().AnsichtZuruecksetzen();
        w().MInternet.click();
        ASSERT_TRUE(w().linklistenModus());
        ui::Image& bild = w().*k.bild;
        EXPECT_TRUE(w().EVorschau.visible);
        EXPECT_TRUE(w().Frame3.visible);
        // A change not saved yet is written first: the page is made from the file.
        w().Texteditor.setText("www.neu.de\n");
        ASSERT_TRUE(w().ImageLED.visible);
        const std::size_t klaenge = w().gespielteKlaenge.size();
        // The click writes the file, rebuilds the page from it, shows it with the browser bar,
        // hides the entry bar, the editor and the LED, plays sound 4 and turns the save tooltip
        // back to zindor.txt.
        bild.click();
        EXPECT_EQ(readBytes(fake.dataFolder() / "meinehomepage.txt"), "www.neu.de\r\n");
        const std::string page = readBytes(fake.dataFolder() / "meinehomepage.htm");
        EXPECT_NE(page.find("http://www.neu.de"), std::string::npos);
        EXPECT_EQ(page.find("www.alt.de"), std::string::npos);
        EXPECT_EQ(w().brwWebZudevav.LocationURL(), seite("meinehomepage.htm"));
        EXPECT_TRUE(w().brwWebZudevav.visible);
        EXPECT_TRUE(w().BLeiste.visible);
        EXPECT_FALSE(w().Frame3.visible);
        EXPECT_FALSE(w().Texteditor.visible);
        EXPECT_FALSE(w().ImageLED.visible);
        EXPECT_EQ(w().MInternet.foreColor, zudevav::kMenuWeiss);
        ASSERT_GT(w().gespielteKlaenge.size(), klaenge);
        EXPECT_EQ(w().gespielteKlaenge.back(), 4);
        EXPECT_EQ(w().speichern1b.toolTipText.get(), (fake.dataFolder() / "zindor.txt").string());
    }

    // Outside the link list the hide button only hides the entry bar.
    w().AnsichtKalender();
    std::filesystem::remove(fake.dataFolder() / "meinehomepage.htm");
    // Outside the link list, the page deleted above is not written again and the browser does not
    // go to it.
    w().Frame3AusB.click();
    EXPECT_FALSE(w().Frame3.visible);
    EXPECT_FALSE(std::filesystem::exists(fake.dataFolder() / "meinehomepage.htm"));
    EXPECT_EQ(w().brwWebZudevav.LocationURL().find("meinehomepage"), std::string::npos);
}

TEST_F(Browser, KalenderOhneTermineShowsTheEmptyYearInTheCalendarView) {
    w().keyUpFrom(nullptr, ui::key::F9, 0);
    ASSERT_FALSE(w().brwWebZudevav.visible);
    const int vorher = seiten.calendarsBuilt;
    // F9 first hides the browser. Program menu item 15 then blanks the browser and builds one
    // calendar from zindor_ohne_termine.txt, which does not exist on disk.
    w().mnuMenuProgramm_Click(15);
    EXPECT_EQ(seiten.calendarsBuilt, vorher + 1);
    EXPECT_EQ(seiten.lastEntriesFile.filename(), "zindor_ohne_termine.txt");
    EXPECT_FALSE(std::filesystem::exists(seiten.lastEntriesFile));
    const auto& ops = w().brwWebZudevav.operations();
    ASSERT_FALSE(ops.empty());
    EXPECT_NE(std::find(ops.begin(), ops.end(), "Navigate about:blank"), ops.end());
    // The calendar view: the page near today (2 May = day 122, minus 3), the browser bar, no list.
    EXPECT_EQ(w().brwWebZudevav.LocationURL(), seite("kalender.htm#119"));
    EXPECT_TRUE(w().brwWebZudevav.visible);
    EXPECT_TRUE(w().BLeiste.visible);
    EXPECT_FALSE(w().ListView1.visible);
    EXPECT_FALSE(w().Pfad.visible);
    // The picture beside the date switches to the calendar logo.
    EXPECT_EQ(w().LogoDatum.picture.get(), "logo_kalender.svg");
}

// The information page of the maker, with the running program one revision step behind.
std::string infoSeite() {
    // The page the fake downloader returns for the update address: program entries after "==", "@"
    // lines and an "@@@" placeholder.
    return "<html>almarek<br>==Almarek=zudevav=1.0.5<br>=@Almarek<br>==Pendix=pendix=1.0.0<br>=@Pendix<p>@@@</html>";
}

TEST_F(Browser, TheUpdateCheckFetchesNothingUntilAnAddressIsGivenAndThenShowsTheResult) {
    // The expected page text assumes the build's version is 1.0.0.
    ASSERT_EQ(std::string(common::kVersion), "1.0.0");
    std::filesystem::create_directories(tmp.path() / "bin");
    writeBytes(tmp.path() / "bin" / "zudevav", "");
    fake.dialogs.answerInput(std::nullopt);
    // A cancelled address prompt gives 0 and sends no request.
    EXPECT_EQ(w().UpdatePruefen(true), 0);
    EXPECT_TRUE(laden.requested.empty());

    // The lock is open (the update question opens it first): the page lies outside the data folder.
    schlossOeffnen();
    const std::string adresse = "http://127.0.0.1:1/update_info.htm";
    laden.answers[adresse] = platform::Download{true, infoSeite(), {}};
    fake.dialogs.answerInput(adresse);
    // One request and a result of 5. The rewritten page in Temp/Almarek marks the new version,
    // says an update is possible, shows "-" for the missing pendix beside the program, drops the
    // "@@@" placeholder, and is shown in the browser.
    EXPECT_EQ(w().UpdatePruefen(true), 5);
    EXPECT_EQ(laden.requested, std::vector<std::string>{adresse});
    const auto datei = tmp.path() / "home" / "Temp" / "Almarek" / "update_info.htm";
    const std::string seite = readBytes(datei);
    EXPECT_NE(seite.find("<font color=green>Neue Version</font>=1.0.0"), std::string::npos);
    EXPECT_NE(seite.find("Ein Update auf eine neuere Version ist möglich."), std::string::npos);
    EXPECT_NE(seite.find("<br>-<p>"), std::string::npos);  // no pendix beside the program
    EXPECT_EQ(seite.find("@@@"), std::string::npos);
    EXPECT_EQ(w().brwWebZudevav.LocationURL(), "file://" + datei.string());

    // Offline nothing is fetched; a page that does not name the program changes nothing.
    netz.isOnline = false;
    // Offline, the check returns 0 and the downloader sees no second request.
    EXPECT_EQ(w().UpdatePruefen(true), 0);
    EXPECT_EQ(laden.requested.size(), 1u);
    netz.isOnline = true;
    laden.answers[adresse] = platform::Download{true, "<html>==Anderes=x=9.9.9</html>", {}};
    // A page that does not name the program returns 0 and leaves the written page byte for byte as
    // it was.
    EXPECT_EQ(w().UpdatePruefen(true), 0);
    EXPECT_EQ(readBytes(datei), seite);
}

}  // namespace
