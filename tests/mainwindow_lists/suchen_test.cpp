// The side menu's functions in the main window: the search over lists, pages and the text editor,
// the export view, the refresh of the page shown, the daily sentence and the labels still to come.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/mainwindow_lists/fenster.h"
#include "zudevav/mainwindow/bilder.h"

namespace {

using listen_test::datei;
using listen_test::Fenster;
using testing_support::readBytes;
using testing_support::writeBytes;

// The search field's background colours: kHellgelb after a search with hits and kHellrot when
// nothing is found. The tests compare both against MTextSuchen.backColor.
constexpr ui::Color kHellgelb = 0x80FFFF;
constexpr ui::Color kHellrot = 0x8080FF;

// Five holiday lines of 2025, so that the load inserts no computed holidays.
const std::string kFeiertage2025 =
    datei({"2025-01-01\t00:00\tMi\t1Q\t01KW\t#Neujahr", "2025-04-18\t00:00\tFr\t2Q\t16KW\t#Karfreitag",
           "2025-04-21\t00:00\tMo\t2Q\t17KW\t#Ostermontag", "2025-05-01\t00:00\tDo\t2Q\t18KW\t#Tag der Arbeit",
           "2025-12-25\t00:00\tDo\t4Q\t52KW\t#1. Weihnachtstag"});

// The user types the text into the search field and presses Enter.
void suchen(Fenster& f, std::string_view text) {
    // The text is typed into MTextSuchen before the Return key is sent, so the key handler reads
    // the new text from the field when it starts the search.
    f.tippen(f.w->MTextSuchen, text);
    f.w->keyPressFrom(&f.w->MTextSuchen, ui::key::Return, 0);
}

// Looks up the given string in the operations the fake browser has logged, so a test can check
// which command reached the viewer without a real browser.
bool hatOperation(const Fenster& f, const std::string& op) {
    const auto& ops = f.w->brwWebZudevav.operations();
    return std::find(ops.begin(), ops.end(), op) != ops.end();
}

std::string adresse(const Fenster& f, const std::string& seite) {
    return "file://" + f.fake.dataFolder().string() + "/" + seite;
}

// "Arzt Termin" is searched as two words. The caption reports 3 while only the top two rows carry
// the hit symbol, so the count shown is not the number of marked rows.
TEST(Suchen, TheListSearchMarksCountsAndSortsTheHitsToTheTop) {
    const std::string inhalt =
        datei({"2025-03-01\t10:00\tSa\t1Q\t09KW\tZahnarzt", "2025-04-01\t09:00\tDi\t2Q\t14KW\tBäcker",
               "2025-06-01\t08:00\tSo\t2Q\t23KW\tArzttermin"}) +
        kFeiertage2025;
    Fenster f("2025-05-02T09:05", inhalt);
    // F9 opens the appointment list with the search frame. The assertion stops the test early if
    // that frame is missing, since every later step types into it.
    f.taste(ui::key::F9);
    ASSERT_TRUE(f.w->FrameSuchen.visible);
    suchen(f, "Arzt Termin");
    const auto& l = f.w->ListView1;
    EXPECT_EQ(f.w->Pfad.caption, "3 gefunden");
    EXPECT_EQ(f.w->PfadB.caption, "3 gefunden");
    EXPECT_EQ(f.zelle(l, 0, 5), "Arzttermin");  // latest date first
    EXPECT_EQ(f.zelle(l, 1, 5), "Zahnarzt");
    // Column 7 holds the hit's sort key, date and time joined without a separator ("2025-06-01" +
    // "08:00"). Rows without a hit keep it empty, so the later Arzttermin comes before Zahnarzt
    // and the unmarked rows follow.
    EXPECT_EQ(f.zelle(l, 0, 7), "2025-06-0108:00");
    for (std::size_t i = 0; i < l.rowCount(); ++i) {
        EXPECT_EQ(l.row(i).icon == zudevav::bilder::kTrefferSymbol, i < 2) << "row " << i;
        if (i >= 2) {
            EXPECT_EQ(f.zelle(l, i, 7), "") << "row " << i;
        }
    }
    EXPECT_TRUE(l.visible);
    EXPECT_TRUE(f.w->iconGefunden.visible);
    EXPECT_EQ(l.ensureVisibleRow(), 2);  // row number 3, the hit count
    EXPECT_EQ(f.w->MTextSuchen.backColor, kHellgelb);
    // The last played sound is number 1 after a search that found something.
    EXPECT_EQ(f.w->gespielteKlaenge.back(), 1);

    // Nothing found: the field turns light red and every sort key is empty.
    suchen(f, "Friseur");
    // The second search over the same list clears the keys the first search wrote, so no row from
    // the earlier hits keeps a sort key.
    EXPECT_EQ(f.w->Pfad.caption, "0 gefunden");
    EXPECT_EQ(f.w->MTextSuchen.backColor, kHellrot);
    for (std::size_t i = 0; i < l.rowCount(); ++i) {
        EXPECT_EQ(f.zelle(l, i, 7), "");
    }
}

TEST(Suchen, InputDuringTheListSearchStopsItWithTheAbortMessage) {
    std::string inhalt = kFeiertage2025;
    // Builds 250 appointments spread over the days 10 to 27 (10 + i % 18), with empty weekday,
    // quarter and week columns, so the search has enough rows to reach the input check.
    for (int i = 0; i < 250; ++i) {
        inhalt += datei({"2025-02-" + std::to_string(10 + i % 18) + "\t10:00\t\t\t\tTermin " + std::to_string(i)});
    }
    Fenster f("2025-05-02T09:05", inhalt);
    f.taste(ui::key::F9);
    const std::string ersteVorher = f.zelle(f.w->ListView1, 0, 5);
    f.tippen(f.w->MTextSuchen, "Termin 249");
    // The fake reports pending input on the second input check after the current count. This makes
    // the search stop partway, before it sorts.
    f.fake.events.pendingOnCalls({f.fake.events.inputPendingCalls + 2});
    // Suchen is called directly rather than through Return, so the only input the search sees is
    // the one the fake injects.
    f.w->Suchen();
    EXPECT_EQ(f.w->Pfad.caption, "Abgebrochen...durch Tastatur.");
    EXPECT_EQ(f.w->caption, "Abgebrochen...durch Tastatur.");
    EXPECT_TRUE(f.w->ListView1.visible);
    EXPECT_EQ(f.zelle(f.w->ListView1, 0, 5), ersteVorher);  // nothing sorted
}

// F10 shows the period list in ListView2, which holds both entries of the current day. The
// lowercase "zahn" still marks "Zahnarzt", so the list search ignores case.
TEST(Suchen, ThePeriodListIsSearchedAfterItsMarking) {
    const std::string inhalt =
        datei({"2025-05-02\t08:00\tFr\t2Q\t18KW\tFrühstück", "2025-05-02\t10:00\tFr\t2Q\t18KW\tZahnarzt"}) +
        kFeiertage2025;
    Fenster f("2025-05-02T09:05", inhalt);
    f.taste(ui::key::F10);
    suchen(f, "zahn");
    const auto& l = f.w->ListView2;
    EXPECT_EQ(f.w->Pfad.caption, "1 gefunden");
    EXPECT_EQ(f.zelle(l, 0, 5), "Zahnarzt");
    EXPECT_EQ(l.row(0).icon, zudevav::bilder::kTrefferSymbol);
    EXPECT_NE(l.row(1).icon, zudevav::bilder::kTrefferSymbol);
}

// On a page the search writes suche.htm, a copy of the shown page with each hit wrapped in a link.
// "arzt" matches in both "Zahnarzt" and "Arzt", hence "2x gefunden".
TEST(Suchen, ThePageSearchWritesAndShowsTheHighlightedCopy) {
    Fenster f("2025-05-02T09:05", kFeiertage2025);
    writeBytes(f.fake.dataFolder() / "kalender.htm",
               "<html><head><title>K</title></head>\r\n<body>\r\nZahnarzt um 10\r\nArzt\r\n</body></html>\r\n");
    f.taste(ui::key::F8);
    const std::string kalender = f.w->brwWebZudevav.LocationURL();
    ASSERT_NE(kalender.find("kalender.htm#"), std::string::npos);
    suchen(f, "arzt");
    EXPECT_EQ(f.w->Pfad.caption, "2x gefunden");
    EXPECT_TRUE(f.w->Pfad.visible);  // the calendar view had hidden it
    EXPECT_TRUE(f.w->iconGefunden.visible);
    EXPECT_EQ(f.w->brwWebZudevav.LocationURL(), adresse(f, "suche.htm"));
    // SucheRefresh keeps the address of the searched page, anchor included, so F4 can later leave
    // the copy.
    EXPECT_EQ(f.w->SucheRefresh, kalender);
    const std::string kopie = readBytes(f.fake.dataFolder() / "suche.htm");
    EXPECT_NE(kopie.find(">Arzt</a>"), std::string::npos);
    EXPECT_NE(kopie.find("Kopie von: " + f.fake.dataFolder().string() + "/kalender.htm"), std::string::npos);

    // Searching the copy keeps the page searched before; the refresh of the copy returns to it.
    suchen(f, "Zahn");
    // A search while the copy is shown leaves SucheRefresh on the original page rather than on
    // suche.htm.
    EXPECT_EQ(f.w->SucheRefresh, kalender);
    f.taste(ui::key::F4);
    EXPECT_EQ(f.w->brwWebZudevav.LocationURL(), kalender);

    // A page without a file gives an empty copy: not found, the field light red.
    std::filesystem::remove(f.fake.dataFolder() / "kalender.htm");
    // The browser is back on kalender.htm after F4, but the file is gone, so the copy written is
    // empty and the search reports "Nicht gefunden".
    suchen(f, "arzt");
    EXPECT_EQ(f.w->Pfad.caption, "Nicht gefunden");
    EXPECT_EQ(f.w->MTextSuchen.backColor, kHellrot);
    EXPECT_EQ(readBytes(f.fake.dataFolder() / "suche.htm"), "");
}

// With InternetsperreOffen set and a web address loaded, the button writes no copy. It passes
// "ExecWB 32 0" to the viewer instead.
TEST(Suchen, TheButtonHandsAWebPageToTheViewersFindDialog) {
    Fenster f("2025-05-02T09:05", kFeiertage2025);
    f.taste(ui::key::F8);
    f.w->InternetsperreOffen = true;
    f.w->brwWebZudevav.Navigate("https://beispiel.de/seite");
    f.w->SuchenOKB.click();
    EXPECT_TRUE(hatOperation(f, "ExecWB 32 0"));
    EXPECT_FALSE(std::filesystem::exists(f.fake.dataFolder() / "suche.htm"));
}

// Each MSuchen click selects the next case-insensitive match of "arzt" (starts 0, 5, 10). The
// fourth click wraps back to 0 and counts "1 von 3x" again.
TEST(Suchen, TheTextEditorSelectsTheNextHitAndCountsIt) {
    Fenster f("2025-05-02T09:05", kFeiertage2025);
    f.w->AnsichtZuruecksetzen();
    f.w->Texteditor.visible = true;
    f.w->Texteditor.setText("Arzt arzt ARZT");
    f.tippen(f.w->MTextSuchen, "arzt");
    const struct {
        int start;
        const char* pfad;
    } schritte[] = {
        {0, "1 von 3x gefunden"}, {5, "2 von 3x gefunden"}, {10, "3 von 3x gefunden"}, {0, "1 von 3x gefunden"}};
    for (const auto& s : schritte) {
        f.w->MSuchen.click();
        EXPECT_EQ(f.w->Texteditor.selStart, s.start);
        EXPECT_EQ(f.w->Texteditor.selLength, 4);
        EXPECT_EQ(f.w->Pfad.caption, s.pfad);
        EXPECT_EQ(f.w->Texteditor.tag, "");
    }
    EXPECT_EQ(f.w->MSuchenB.toolTipText, "1");
    // A change of the field starts at the top again; quotes compare exactly.
    f.tippen(f.w->MTextSuchen, "\"arzt\"");
    // Typing into the field resets Suchpos to 0. The quoted "arzt" then matches only the lowercase
    // word at 5.
    EXPECT_EQ(f.w->Suchzustand.Suchpos, 0u);
    f.w->MSuchen.click();
    EXPECT_EQ(f.w->Texteditor.selStart, 5);
    EXPECT_EQ(f.w->Pfad.caption, "1 von 1x gefunden");
    f.tippen(f.w->MTextSuchen, "Zahn");
    f.w->MSuchen.click();
    // When nothing is found, the message suggests quoting the search text.
    EXPECT_EQ(f.w->Pfad.caption, "Nicht gefunden.     Beispiel oder Zitat ''Bei spiel'' ?");
    EXPECT_EQ(f.w->MTextSuchen.backColor, kHellrot);
}

// MKorrigieren opens the appointment's text in the editor once the dialog is answered OK. Enter in
// the field then searches that editor instead of the list, and "zahnARZT" still selects the 8
// characters of "Zahnarzt".
TEST(Suchen, EnterInTheCorrectingModeSelectsTheHitInTheText) {
    Fenster f("2025-05-02T09:05", datei({"2025-05-02\t10:00\tFr\t2Q\t18KW\tZahnarzt"}) + kFeiertage2025);
    f.fake.dialogs.answer(platform::Answer::OK);
    f.w->MKorrigieren.click();
    ASSERT_TRUE(f.w->Texteditor.visible);
    suchen(f, "zahnARZT");
    EXPECT_EQ(f.w->Pfad.caption, "1 von 1x gefunden");
    EXPECT_EQ(f.w->Texteditor.selLength, 8);
    EXPECT_EQ(f.w->Texteditor.text().substr(static_cast<std::size_t>(f.w->Texteditor.selStart.get()), 8), "Zahnarzt");
}

// The file name has spaces, '=' and parentheses. The link's address percent-encodes them (%20,
// %3D, %28, %29) while the link text shows the name unchanged, and the anchor is "#" plus the name
// without ".txt".
TEST(Exportieren, TheLabelWritesAndShowsTheExportPageAndTheSecondClickTheHelp) {
    Fenster f("2025-05-02T09:05", kFeiertage2025);
    writeBytes(f.fake.dataFolder() / "x onmouseover=alert(1) .txt", "x");
    f.w->MExportieren.click();
    const std::string seite = readBytes(f.fake.dataFolder() / "exportieren.htm");
    EXPECT_NE(seite.find("<a href=\"file://" + f.fake.dataFolder().string() +
                         "/x%20onmouseover%3Dalert%281%29%20.txt\" >x onmouseover=alert(1) .txt</a>"),
              std::string::npos);
    EXPECT_NE(seite.find("<a name=\"#x onmouseover=alert(1) \"></a>"), std::string::npos);
    EXPECT_EQ(f.w->brwWebZudevav.LocationURL(), adresse(f, "exportieren.htm"));
    EXPECT_TRUE(f.w->brwWebZudevav.visible);
    EXPECT_FALSE(f.w->Frame3.visible);
    EXPECT_EQ(f.w->MExportieren.foreColor, zudevav::kMenuGelb);
    EXPECT_EQ(f.w->LogoDatum.picture, "menu_exportieren.svg");

    // The refresh writes the page again and stays in the view.
    std::filesystem::remove(f.fake.dataFolder() / "exportieren.htm");
    // ImageRefresh in the export view writes the page again; the label staying yellow shows the
    // view is kept.
    f.w->ImageRefresh.click();
    EXPECT_TRUE(std::filesystem::exists(f.fake.dataFolder() / "exportieren.htm"));
    EXPECT_EQ(f.w->MExportieren.foreColor, zudevav::kMenuGelb);

    // A second click on the yellow label shows the help anchor and turns the label white.
    f.w->MExportieren.click();
    EXPECT_EQ(f.w->brwWebZudevav.LocationURL(), adresse(f, "hilfe.htm#Exportieren"));
    EXPECT_EQ(f.w->MExportieren.foreColor, zudevav::kMenuWeiss);
}

TEST(Exportieren, APageThatCannotBeWrittenIsReported) {
    Fenster f("2025-05-02T09:05", kFeiertage2025);
    // A folder at the page's path makes the write fail. The rfind(..., 0) check below tests that
    // the message starts with the expected text.
    std::filesystem::create_directory(f.fake.dataFolder() / "exportieren.htm");  // not replaceable by a file
    f.w->MExportieren.click();
    ASSERT_FALSE(f.fake.dialogs.messageTexts().empty());
    EXPECT_EQ(
        f.fake.dialogs.messageTexts().back().rfind("Die Seite exportieren.htm konnte nicht geschrieben werden:", 0),
        0u);
}

// On the calendar, F4 builds the calendar once, which writes feiertage.htm again. Only then does
// it send "Refresh", so the reload shows the new files.
TEST(Auffrischen, F4WritesThePageTheAddressNamesBeforeTheReload) {
    Fenster f("2025-05-02T09:05", kFeiertage2025);
    const auto ordner = f.fake.dataFolder();
    f.taste(ui::key::F8);
    const int kalenderVorher = f.seiten.calendarsBuilt;
    std::filesystem::remove(ordner / "feiertage.htm");
    f.taste(ui::key::F4);
    EXPECT_EQ(f.seiten.calendarsBuilt, kalenderVorher + 1);
    EXPECT_TRUE(std::filesystem::exists(ordner / "feiertage.htm"));
    EXPECT_EQ(f.w->brwWebZudevav.LocationURL(), adresse(f, "kalender.htm#119"));  // 29 April: day 122 - 3
    EXPECT_EQ(f.w->brwWebZudevav.operations().back(), "Refresh");

    // The holiday page: the holidays of the entry bar's year and the frame pages of the rows.
    std::filesystem::remove(ordner / "feiertage.htm");
    f.w->brwWebZudevav.Navigate(adresse(f, "feiertage.htm"));
    // On the holiday page, F4 writes it again with the entry bar's year and also writes
    // kalenderreihe.htm.
    f.taste(ui::key::F4);
    EXPECT_NE(readBytes(ordner / "feiertage.htm").find("2025"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(ordner / "kalenderreihe.htm"));

    // The help page and the export page are written again.
    f.w->brwWebZudevav.Navigate(adresse(f, "hilfe.htm#Uhr"));
    const int hilfeVorher = f.seiten.helpPagesWritten;
    f.taste(ui::key::F4);
    // The help page is written exactly once per F4, whatever its anchor.
    EXPECT_EQ(f.seiten.helpPagesWritten, hilfeVorher + 1);
    f.w->brwWebZudevav.Navigate(adresse(f, "exportieren.htm"));
    f.taste(ui::key::F4);
    EXPECT_TRUE(std::filesystem::exists(ordner / "exportieren.htm"));

    // The calendar rows: three year pages, then the year calendar again.
    f.w->brwWebZudevav.Navigate(adresse(f, "kalenderreihe.htm"));
    const int vorReihe = f.seiten.calendarsBuilt;
    f.taste(ui::key::F4);
    // The calendar rows cost four calendar builds, and the browser stays on kalenderreihe.htm.
    EXPECT_EQ(f.seiten.calendarsBuilt, vorReihe + 4);
    EXPECT_EQ(f.w->brwWebZudevav.LocationURL(), adresse(f, "kalenderreihe.htm"));
}

// Builds the calendar through FilePageBuilder without a window. A successful write (geschrieben)
// must leave both footer pages in the data folder.
TEST(Auffrischen, TheCalendarsFooterPagesAreWrittenWithTheCalendar) {
    // The file holds the year's holidays already, so the load writes no holiday page itself.
    testing_support::TempDir tmp;
    platform::fake::FakeServices fake(tmp.path(), "2025-05-02T09:05");
    std::filesystem::create_directories(fake.dataFolder());
    writeBytes(common::appointmentFile(fake.dataFolder()), kFeiertage2025);
    zudevav::FilePageBuilder seiten;
    zudevav::KalenderEingaben e;
    e.datenordner = fake.dataFolder();
    e.heute = fake.clock.today();
    e.auswahl = e.heute;
    zudevav::KalenderUmgebung u;
    ASSERT_TRUE(seiten.calendar(e, fake.settings, u).geschrieben);
    EXPECT_TRUE(std::filesystem::exists(fake.dataFolder() / "feiertage.htm"));
    EXPECT_TRUE(std::filesystem::exists(fake.dataFolder() / "kalenderreihe.htm"));
}

TEST(Tagessatz, TheButtonShowsTheSentenceAsText) {
    Fenster f("2025-05-02T09:05", kFeiertage2025);
    writeBytes(f.fake.dataFolder() / "tagessaetze.txt", "<b>Mut</b> & Geduld\r\n");
    // Image7 writes menu.htm with the sentence from tagessaetze.txt, escaping <, > and & as
    // entities so the markup shows as text.
    f.w->Image7.click();
    EXPECT_EQ(f.w->brwWebZudevav.LocationURL(), adresse(f, "menu.htm"));
    EXPECT_TRUE(f.w->brwWebZudevav.visible);
    EXPECT_TRUE(f.w->Listenfenster.visible);
    const std::string seite = readBytes(f.fake.dataFolder() / "menu.htm");
    EXPECT_NE(seite.find("\r\n&lt;b&gt;Mut&lt;/b&gt; &amp; Geduld\r\n"), std::string::npos);
    // The page links to the calendar anchor with target _top, so the link replaces the whole
    // window rather than a frame.
    EXPECT_NE(seite.find("<a target=_top href=\"file://" + f.fake.dataFolder().string() + "/kalender.htm#119\">"),
              std::string::npos);
}

}  // namespace
