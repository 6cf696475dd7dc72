// The import of the main window: the question, the appointment file in the text editor, the file
// dialog with its filters, the chosen file appended in blue (separators, iCalendar, the link page
// file as the base), the web page shown instead, and the save of the editor.
#include <gtest/gtest.h>

#include "common/cp1252.h"
#include "common/utf8.h"
#include "tests/mainwindow_lists/fenster.h"
#include "zudevav/search/importieren.h"

namespace {

using listen_test::datei;
using listen_test::Fenster;
using platform::Answer;
using testing_support::readBytes;
using testing_support::writeBytes;

// The colour that marks imported text in the editor; blau() keeps only runs of this colour, so a
// test can tell the appended part from the file above it.
constexpr ui::Color kBlau = 0xFF0000;

// Two lines of the appointment file as the bytes on disk (CR LF, Windows-1252), one with a
// non-ASCII letter so decoding is checked as well.
const std::string kDatei =
    datei({"2025-05-02\t10:00\tFr\t2Q\t18KW\tZahnarzt; Praxis Süd", "2025-01-01\t00:00\tMi\t1Q\t01KW\t#Neujahr"});
// The same two lines as the editor shows them, decoded and with LF; the tests expect the imported
// part after one empty line below this text.
const std::string kDateiText =
    "2025-05-02\t10:00\tFr\t2Q\t18KW\tZahnarzt; Praxis Süd\n"
    "2025-01-01\t00:00\tMi\t1Q\t01KW\t#Neujahr\n";

// The import opened with OK in the question and the file dialog answered with path (nullopt:
// Cancel) under the filter.
void importieren(Fenster& f, std::optional<std::string> pfad, int filter = 5) {
    // One clock tick runs before the click, as in the correcting tests, so the window has passed
    // its first timer step.
    f.w->Timer1.tick();
    // Both answers are queued before the click: OK for the question, then the path (or Cancel)
    // together with the filter for the open dialog, which decides how the file is read.
    f.fake.dialogs.answer(Answer::OK);
    f.fake.dialogs.answerFile(std::move(pfad), filter);
    f.w->MImportieren.click();
}

// Writes the bytes below the fake data folder, creating subfolders such as Sicherungskopie first,
// and returns the full path to hand to the file dialog.
std::string imOrdner(Fenster& f, const std::string& name, const std::string& bytes) {
    const auto p = f.fake.dataFolder() / name;
    std::filesystem::create_directories(p.parent_path());
    writeBytes(p, bytes);
    return p.string();
}

// The text of the editor's blue runs, joined.
std::string blau(const Fenster& f) {
    std::string out;
    const auto& ed = f.w->Texteditor;
    // Runs are joined in the editor's order; runs of any other colour are skipped, so an import
    // with no blue run yields an empty string.
    for (const ui::TextRun& r : ed.runs()) {
        if (r.color == kBlau) {
            out +=
                common::utf8::mid(ed.text(), static_cast<std::size_t>(r.start) + 1, static_cast<std::size_t>(r.length));
        }
    }
    return out;
}

TEST(Importieren, ABackupIsAppendedInBlueBelowTheFileAndSavedWithTheEditor) {
    Fenster f("2025-05-02T09:05", kDatei);
    const std::string backup =
        imOrdner(f, "Sicherungskopie/zindor2025-05-01 Do  08.00 Uhr.txt",
                 datei({"2025-04-01\t09:00\tDi\t2Q\t14KW\tAlt", "2025-04-02\t09:00\tMi\t2Q\t14KW\tÄlter"}));
    importieren(f, backup);

    // The fake keeps every shown dialog in order: index 0 is the question, index 1 the open-file
    // dialog.
    const auto& frage = f.fake.dialogs.shown.at(0);
    EXPECT_EQ(frage.text,
              "Hinweis:\r\nDie Termindatei wird neu eingelesen. Der Import wird angehängt und blau markiert. Danach "
              "speichern.\r\n\r\nWeiter?");
    EXPECT_EQ(frage.buttons, platform::Buttons::OKCancel);
    EXPECT_EQ(frage.defaultButton, 2);
    const auto& dialog = f.fake.dialogs.shown.at(1);
    EXPECT_EQ(dialog.kind, "OpenFile");
    EXPECT_EQ(dialog.title, "Datei öffnen (importieren)");
    EXPECT_EQ(dialog.preset, "Dateityp beachten >");
    // The open dialog starts in the appointment folder with the start filter 5, the one
    // importStartfilter(false) returns.
    EXPECT_EQ(dialog.folder, f.w->Folder_Zindor());
    EXPECT_EQ(dialog.filterIndex, 5);

    const auto& ed = f.w->Texteditor;
    EXPECT_TRUE(ed.visible);
    EXPECT_TRUE(f.w->Frame5.visible);
    EXPECT_EQ(f.w->MImportieren.foreColor, zudevav::kMenuGelb);
    const std::string angehaengt = "2025-04-01\t09:00\tDi\t2Q\t14KW\tAlt\n2025-04-02\t09:00\tMi\t2Q\t14KW\tÄlter\n";
    // The editor holds the freshly read file, an empty line, then the import; the single blue run
    // covers exactly the import.
    EXPECT_EQ(ed.text(), kDateiText + "\n" + angehaengt);
    ASSERT_EQ(ed.runs().size(), 1u);
    EXPECT_EQ(ed.runs()[0].color, kBlau);
    EXPECT_EQ(blau(f), angehaengt);
    EXPECT_EQ(f.w->Pfad.caption, "Einfügen?");
    EXPECT_EQ(f.w->Datum.toolTipText, backup);
    // The caption keeps only the last 33 characters of the backup path plus "...", while the
    // tooltip holds the whole path.
    EXPECT_EQ(f.w->Datum.caption, backup.substr(backup.size() - 33) + "...");
    EXPECT_TRUE(f.w->ImageLED.visible);

    // The save writes the editor's text to the appointment file.
    f.w->speichern1b.click();
    // The save writes the editor text back with CR LF and Windows-1252, so the empty separating
    // line becomes "\r\n\r\n".
    EXPECT_EQ(readBytes(f.fake.dataFolder() / "zindor.txt"),
              common::cp1252::encode("2025-05-02\t10:00\tFr\t2Q\t18KW\tZahnarzt; Praxis Süd\r\n"
                                     "2025-01-01\t00:00\tMi\t1Q\t01KW\t#Neujahr\r\n\r\n"
                                     "2025-04-01\t09:00\tDi\t2Q\t14KW\tAlt\r\n"
                                     "2025-04-02\t09:00\tMi\t2Q\t14KW\tÄlter\r\n"));
}

TEST(Importieren, CancelInTheQuestionChangesNothingCancelInTheDialogKeepsTheFile) {
    Fenster f("2025-05-02T09:05", kDatei);
    f.fake.dialogs.answer(Answer::Cancel);
    f.w->MImportieren.click();
    // Cancel in the question stops before the file dialog: one dialog only, the menu stays white
    // and the editor stays hidden.
    EXPECT_EQ(f.fake.dialogs.shown.size(), 1u);
    EXPECT_EQ(f.w->MImportieren.foreColor, zudevav::kMenuWeiss);
    EXPECT_FALSE(f.w->Texteditor.visible);

    // Cancel in the file dialog still leaves the file reread in the editor, but with no blue run
    // and no lamp.
    importieren(f, std::nullopt);
    EXPECT_TRUE(f.w->Texteditor.visible);
    EXPECT_EQ(f.w->Texteditor.text(), kDateiText);
    EXPECT_TRUE(f.w->Texteditor.runs().empty());
    EXPECT_EQ(f.w->Pfad.caption, "Importieren, einfügen");
    EXPECT_FALSE(f.w->ImageLED.visible);

    // A second click shows the help at its section.
    f.w->MImportieren.click();
    EXPECT_FALSE(f.w->Texteditor.visible);
    EXPECT_EQ(f.w->brwWebZudevav.LocationURL(), f.w->Seitenadresse("hilfe.htm", "Importieren"));
    EXPECT_EQ(f.w->MImportieren.foreColor, zudevav::kMenuWeiss);
}

TEST(Importieren, AMissingOrUnreadableFileAppendsNothing) {
    Fenster f("2025-05-02T09:05", kDatei);
    // A path that does not exist ends the import with "Abgebrochen" and the editor text unchanged.
    importieren(f, (f.fake.dataFolder() / "gibtsnicht.txt").string());
    EXPECT_EQ(f.w->Pfad.caption, "Abgebrochen");
    EXPECT_EQ(f.w->Texteditor.text(), kDateiText);

    Fenster g("2025-05-02T09:05", kDatei);
    // A folder named like a text file cannot be read as a file; the caption says so and nothing is
    // appended.
    std::filesystem::create_directories(g.fake.dataFolder() / "ordner.txt");
    importieren(g, (g.fake.dataFolder() / "ordner.txt").string());
    EXPECT_EQ(g.w->Texteditor.text(), kDateiText);
    EXPECT_NE(g.w->Pfad.caption.get().find("keine Datei"), std::string::npos) << g.w->Pfad.caption.get();
    EXPECT_FALSE(g.w->ImageLED.visible);
}

TEST(Importieren, SeparatorsBecomeTabsInTheImportedPartOnly) {
    struct Fall {
        int filter;
        std::optional<std::string> antwort;
        std::string erwartet;
    };
    // Each case gives the filter, the answer to the separator question (nullopt is Cancel) and the
    // expected import; ";" turns the semicolons into tabs, "," turns the comma into a tab, while
    // Cancel or an empty answer leaves the line as read.
    const Fall faelle[] = {
        {10, ";", "2025-06-01\t10:00\t\t\t\tA,B\n"},
        {9, ",", "2025-06-01;10:00;;;;A\tB\n"},
        {10, std::nullopt, "2025-06-01;10:00;;;;A,B\n"},  // Cancel leaves the text
        {10, "", "2025-06-01;10:00;;;;A,B\n"},
        {6, std::nullopt, "2025-06-01;10:00;;;;A,B\n"},  // no question for other filters
    };
    for (const Fall& fall : faelle) {
        Fenster f("2025-05-02T09:05", kDatei);
        // The file ends in CR LF; each expected text ends in LF, as the editor shows it.
        const std::string csv = imOrdner(f, "liste.csv", "2025-06-01;10:00;;;;A,B\r\n");
        f.fake.dialogs.answerInput(fall.antwort);
        importieren(f, csv, fall.filter);
        EXPECT_EQ(f.w->Texteditor.text(), kDateiText + "\n" + fall.erwartet) << fall.filter;
        EXPECT_EQ(blau(f), fall.erwartet) << fall.filter;
        // Whether the last dialog was the InputBox tells if the separator question came; in this
        // table only filter 6 goes without it.
        const bool gefragt = f.fake.dialogs.shown.back().kind == "InputBox";
        EXPECT_EQ(gefragt, fall.filter != 6);
        if (gefragt) {
            EXPECT_EQ(f.fake.dialogs.shown.back().preset, ";");
            EXPECT_EQ(f.fake.dialogs.shown.back().text,
                      "Welche Trennzeichen sollen mit Tab-Zeichen ersetzt werden?\r\n\r\nSemikolon (Standard) = "
                      ";\r\nKomma = ,\r\nLeerzeichen\r\n\r\n\r\nVorhandenes Trennzeichen eingeben:");
        }
    }
}

TEST(Importieren, UnicodeFilesAreReadAsUnicodeOthersAsWindows1252) {
    Fenster f("2025-05-02T09:05", kDatei);
    // The same line once as UTF-8 bytes with LF and once encoded to Windows-1252 with CR LF must
    // both come out as "Küche".
    importieren(f, imOrdner(f, "utf8.txt", "2025-06-01\t10:00\t\t\t\tKüche\n"));
    EXPECT_EQ(blau(f), "2025-06-01\t10:00\t\t\t\tKüche\n");

    Fenster g("2025-05-02T09:05", kDatei);
    importieren(g, imOrdner(g, "alt.txt", common::cp1252::encode("2025-06-01\t10:00\t\t\t\tKüche\r\n")));
    EXPECT_EQ(g.w->Texteditor.text(), kDateiText + "\n2025-06-01\t10:00\t\t\t\tKüche\n");
}

TEST(Importieren, TheLinkPageFileIsTheBaseAndTheFileSavedWhenThePathNamesIt) {
    Fenster f("2025-05-02T09:05", kDatei);
    // The imported path contains meinehomepage, so the editor starts from meinehomepage.txt
    // instead of the appointment file, and the save writes there while zindor.txt keeps its bytes.
    imOrdner(f, "meinehomepage.txt", "https://example.org Beispiel\r\n");
    const std::string alt = imOrdner(f, "Sicherungskopie/meinehomepage_alt.txt", "https://alt.example Alt\r\n");
    importieren(f, alt, 12);
    EXPECT_EQ(f.w->Texteditor.text(), "https://example.org Beispiel\n\nhttps://alt.example Alt\n");
    f.w->speichern1b.click();
    EXPECT_EQ(readBytes(f.fake.dataFolder() / "meinehomepage.txt"),
              "https://example.org Beispiel\r\n\r\nhttps://alt.example Alt\r\n");
    EXPECT_EQ(readBytes(f.fake.dataFolder() / "zindor.txt"), kDatei);
}

TEST(Importieren, ICalendarEventsBecomeAppointmentLinesABrokenFileNone) {
    const std::string ics =
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//DE\r\nBEGIN:VEVENT\r\nUID:a@test\r\n"
        "DTSTART:20250610T080000Z\r\nSUMMARY:Zahnarzt Müller\r\nEND:VEVENT\r\nBEGIN:VEVENT\r\nUID:b@test\r\n"
        "DTSTART;VALUE=DATE:20250704\r\nSUMMARY:Ferien\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
    // Filter kFilterIcalendar and filter 13 both turn the events into appointment lines.
    for (const int filter : {zudevav::suche::kFilterIcalendar, 13}) {
        Fenster f("2025-05-02T09:05", kDatei);
        importieren(f, imOrdner(f, "termine.ics", ics), filter);
        const std::string b = blau(f);
        EXPECT_NE(b.find("2025-06-10\t10:00\t"), std::string::npos) << b;  // 08:00 UTC is 10:00 in summer
        EXPECT_NE(b.find("Zahnarzt Müller"), std::string::npos) << b;
        EXPECT_NE(b.find("2025-07-04\t00:00\t"), std::string::npos) << b;
        // No raw iCalendar line may reach the editor.
        EXPECT_EQ(b.find("BEGIN"), std::string::npos) << b;
    }
    Fenster g("2025-05-02T09:05", kDatei);
    // A calendar without its END lines yields no event: the editor keeps the file text and the
    // caption reports that nothing was inserted.
    importieren(g, imOrdner(g, "kaputt.ics", "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nSUMMARY:x\r\n"),
                zudevav::suche::kFilterIcalendar);
    EXPECT_EQ(g.w->Texteditor.text(), kDateiText);
    EXPECT_NE(g.w->Pfad.caption.get().find("Nichts eingefügt."), std::string::npos) << g.w->Pfad.caption.get();
}

TEST(Importieren, AWebPageIsShownInTheViewer) {
    Fenster f("2025-05-02T09:05", kDatei);
    const std::string seite = imOrdner(f, "eine Seite.htm", "<html><body>x</body></html>");
    importieren(f, seite, zudevav::suche::kFilterWebseite);
    EXPECT_TRUE(f.w->brwWebZudevav.visible);
    EXPECT_FALSE(f.w->Texteditor.visible);
    // The viewer gets a file URL of the page with the space escaped as %20.
    EXPECT_EQ(f.w->brwWebZudevav.LocationURL(), "file://" + f.fake.dataFolder().string() + "/eine%20Seite.htm");
}

TEST(Importieren, TheFilterListNamesTheBackupsOfTodayAndTheMonth) {
    using zudevav::suche::importFilter;
    // parseFilter splits the filter string into label and pattern pairs; with a backup path given
    // there are 14 of them.
    const auto paare = platform::parseFilter(
        importFilter(common::makeDate(2025, 5, 2), "/d/Sicherungskopie/zindor2025-05-01 Do  08.00 Uhr.txt"));
    ASSERT_EQ(paare.size(), 14u);
    EXPECT_EQ(paare[0].first, "Web-Seite      (*.htm;*.html;*.asp)");
    // Entry 1 names the given backup by its file name, entry 2 today's backups and entry 3 those
    // of the month.
    EXPECT_EQ(paare[1].second, "zindor2025-05-01 Do  08.00 Uhr.txt");
    EXPECT_EQ(paare[2].second, "*2025-05-02*.txt");
    EXPECT_EQ(paare[3], (std::pair<std::string, std::string>{"Sicherungskopien Mai (*.txt)", "*2025-05*.txt"}));
    EXPECT_EQ(paare[4].second, "*undo*.txt;*zindor.txt;*geburtstag*.txt;*feiertage*.txt");
    EXPECT_EQ(paare[8].first, "dBase Datenbank (*.dbf)");
    EXPECT_EQ(paare[9].first, "Textdatei mit Trennzeichen (*.csv)");
    EXPECT_EQ(paare[12].first, "Alle Dateien (*.*)");
    EXPECT_EQ(paare[13].first, "iCalendar (*.ics)");
    // Before the first backup the month stands in for its name.
    EXPECT_EQ(platform::parseFilter(importFilter(common::makeDate(2025, 5, 2), ""))[1].second, "2025-05");
    // The start filter is 5 or 10 depending on the flag.
    EXPECT_EQ(zudevav::suche::importStartfilter(false), 5);
    EXPECT_EQ(zudevav::suche::importStartfilter(true), 10);
}

}  // namespace
