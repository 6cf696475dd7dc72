/*
 * Builds and writes the two holiday files in the data folder. FeiertageBerechnen gets the year and
 * rows from the calculator. FeiertageSchreiben writes feiertage.txt from FeiertageText first and
 * then feiertage.htm from FeiertageSeite. FeiertageNachzuholen compares the two files' write times
 * to find a write that did not finish. The page is assembled from fixed head and closing blocks
 * around one line per row, and every line ends in CR LF.
 */
#include "zudevav/calendar/feiertage_seite.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <system_error>

#include "common/atomic_file.h"
#include "common/date_math.h"
#include "common/text_file.h"
#include "zudevav/calendar/feiertage.h"

namespace zudevav {

namespace fs = std::filesystem;

namespace {

// Appends each given line followed by CR LF, so every page line ends the same way the list file's
// lines do.
void Zeilen(std::string& out, std::initializer_list<std::string_view> lines) {
    for (const auto line : lines) {
        out.append(line);
        out.append("\r\n");
    }
}

// The row's own file line, copied into a string so that it can be edited and compared.
std::string Felder(const common::AppointmentRecord& row) {
    return std::string(row.fileLine());
}

// The page head from the style sheet onward. Its last line opens a heading and a font that
// FeiertageSeite closes right after writing the year.
const char* const kKopf[] = {
    "<style type=text/css>",
    "<!--",
    "h1  { font-family: Arial;color:navy; width:100%; filter:DropShadow(color=silver, offx=-2, offy=2)}",
    "h2  { font-family: Arial; width:100%; filter:DropShadow(color=silver, offx=-3, offy=3)}",
    "b { font-family: Arial;color:black; width:100%; filter:DropShadow(color=silver, offx=-2, offy=2)}",
    "A:link {font-family: arial; color: blue;  text-decoration: none; width:100%; filter:DropShadow(color=silver, "
    "offx=-2, offy=2)}",
    "A:visited {font-family: arial;color: blue; text-decoration: none; width:100%; filter:DropShadow(color=silver, "
    "offx=-2, offy=2)}",
    "A:active {font-family: arial;color: red;  text-decoration: none; width:100%; filter:DropShadow(color=silver, "
    "offx=-2, offy=2)}",
    "A:hover {font-family: arial;color: lime;  text-decoration: underline; width:100%; filter:DropShadow(color=silver, "
    "offx=-2, offy=2)}",
    "//-->",
    "</style>",
    "</head>",
    "<body>",
    "<font face=verdana, Arial>",
    "<h2><font size=7 color=gold>",
};

// The fixed closing block: the holiday rules, links, an excerpt of the Basic Law and the
// national memorial days.
const char* const kSchluss[] = {
    "<p>",
    "<font face=arial>",
    "<p>&nbsp;</p>",
    "<b>Gesetzliche Feiertage in allen Bundesl&auml;ndern</b>",
    "<hr><br>",
    "Neujahr: 1. Januar<br> ",
    "Karfreitag: Ostersonntag* -2<br>",
    "Ostermontag: Ostersonntag* + 1<br>",
    "Maifeiertag: 1. Mai <br>",
    "Christi Himmelfahrt: Ostersonntag* + 39<br>",
    "Pfingstmontag: Ostersonntag* + 50<br>",
    "Tag der Deutschen Einheit: 3. Oktober <br>",
    "1. Weihnachtstag: 25. Dezember <br>",
    "2. Weihnachtstag: 26. Dezember <br>",
    "<p>&nbsp;</p>",
    "<b>Gesetzliche Feiertage in den einzelnen Ländern</b><br>",
    "<hr>",
    "<font size=2>(F&uuml;r den Schutz einzelner Feiertage sind die L&auml;nder zust&auml;ndig. Ausnahme: 3.Okt. "
    "Deutsche Einheit (Nationaler Feiertag))</font><p>",
    "<nobr><b>Hl. Drei Könige:</b></nobr> 6. Januar<br>",
    "Baden-Württemberg, Bayern und Sachsen-Anhalt",
    "<p>",
    "<b>Fronleichnam:</b> Ostersonntag* + 60<br>",
    "Baden-Württemberg, Bayern, Hessen, Nordrhein-Westfalen, Rheinland-Pfalz, Saarland sowie in Sachsen und "
    "Thüringen in Gemeinden mit überwiegend katholischer Bevölkerung ",
    "<p>",
    "<b>Mariä Himmelfahrt:</b> 15. August<br>",
    "Bayern (in Gemeinden mit überwiegend katholischer Bevölkerung) und Saarland ",
    "<p>",
    "<b>Reformationstag:</b> 31. Oktober<br>",
    "Brandenburg, Mecklenburg-Vorpommern, Sachsen-Anhalt sowie in Sachsen und Thüringen in Gemeinden mit "
    "überwiegend evangelischer Bevölkerung) ",
    "<p>",
    "<b>Allerheiligen:</b> 1. November<br>",
    "Baden-Württemberg, Bayern, Nordrhein-Westfalen, Rheinland-Pfalz, Saarland sowie in Sachsen und Thüringen in "
    "Gemeinden mit überwiegend katholischer Bevölkerung) ",
    "<p>",
    "<b>Buß- und Bettag:</b> 11 Tage vor 1. Advent<br>",
    "Sachsen ",
    "<p>&nbsp;</p>",
    "<b>Feiertage und Ferien</b><br>",
    "<a href=https://www.kmk.org/schul/home.htm?ferien noshade title=Feiertage>www.kmk.org (Kultusminister "
    "Konferenz)</a>",
    "<p>",
    "<b>*Ostersonntag</b><br>",
    "<a href=https://www.ptb.de noshade title=Ostersonntag>www.ptb.de #...Physikalisch-Technische Bundesanstalt</a>"
    "<br>",
    "Der Ostersonntag ist ein beweglicher Feiertag: Er wird für jedes Jahr mit der Gaußschen Osterformel berechnet "
    "und fällt auf den ersten Sonntag nach dem ersten Frühlingsvollmond.",
    "<p>&nbsp;</p>",
    "Grundgesetz für die Bundesrepublik Deutschland (Ausschnitt, Stand 26. Juli 2002)",
    "<hr>",
    "<p>",
    "<nobr><b>Präambel</b></nobr>",
    "<br>",
    "Im Bewußtsein seiner Verantwortung vor Gott und den Menschen, von dem Willen beseelt, als gleichberechtigtes "
    "Glied in einem vereinten Europa dem Frieden der Welt zu dienen, hat sich das Deutsche Volk kraft seiner "
    "verfassungsgebenden Gewalt dieses Grundgesetz gegeben.",
    "<br>",
    "Die Deutschen in den Ländern Baden-Württemberg, Bayern, Berlin, Brandenburg, Bremen, Hamburg, Hessen, "
    "Mecklenburg-Vorpommern, Niedersachsen, Nordrhein-Westfalen, Rheinland-Pfalz, Saarland, Sachsen, "
    "Sachsen-Anhalt, Schleswig-Holstein und Thüringen haben in freier Selbstbestimmung die Einheit und Freiheit "
    "Deutschlands vollendet. Damit gilt dieses Grundgesetz für das gesamte Deutsche Volk.",
    "<p>",
    "<b>I. Die Grundrechte</b>",
    "<p>",
    "<b>Artikel 1</b><br>",
    "(1) Die Würde des Menschen ist unantastbar. Sie zu achten und zu schützen ist Verpflichtung aller staatlichen "
    "Gewalt.",
    "<br>",
    "(2) Das Deutsche Volk bekennt sich darum zu unverletzlichen und unveräußerlichen Menschenrechten als Grundlage "
    "jeder menschlichen Gemeinschaft, des Friedens und der Gerechtigkeit in der Welt.",
    "<br>",
    "(3) Die nachfolgenden Grundrechte binden Gesetzgebung, vollziehende Gewalt und Rechtsprechung als unmittelbar "
    "geltendes Recht.",
    "<p>",
    "<b>Artikel 137</b> (Weimarer Verfassung)*<br>",
    "Es besteht keine Staatskirche.",
    "<p>",
    "<b>Artikel 139 </b>(Weimarer Verfassung)*<br>",
    "Der Sonntag und die staatlich anerkannten Feiertage bleiben als Tage der Arbeitsruhe und der seelischen "
    "Erhebung gesetzlich geschützt.",
    "<p>",
    "<font size=2><i>*(Anm.: Gesetzlich &uuml;bernommen.)</i></font>",
    "<p>&nbsp;</p>",
    "<b>Nationale Gedenk- und Feiertage:</b>",
    "<hr><br>",
    "<b>27. Januar 1945 </b><br>",
    "(Befreiung des Konzentrationslagers Auschwitz)<p>",
    "<b>17. Juni 1953 </b><br>",
    "(Volksaufstand in der sozialistischen DDR)<br>",
    "(Gedenktag. Nach der Wiedervereinigung wurde der gesetzliche Feiertag auf den ''Tag der Deutschen Einheit'' "
    "verlegt.)<p>",
    "<b>20. Juli 1944 </b><br>",
    "(Widerstand im national-sozialistischen Deutschen Reich)<p>",
    "<b>Tag der Deutschen Einheit </b><br>",
    "(3. Oktober, gesetzl. Feiertag, Einigungsvertrag, Grundgesetz in Ost und West)<p>",
    "<b>Volkstrauertag </b><br>",
    "(2. Sonntag vor dem 1. Advent. Opfer von Krieg und Gewaltherrschaft. <br>",
    "Seit 1923 wird an diesem Tag eine zentrale Gedenkstunde abgehalten, heute im Deutschen Bundestag.)<br>",
    "<p>",
    "Bundesbeh&ouml;rden beflaggen an diesen Tagen bundesweit auf halbmast.<br>",
    "www.bundesregierung.de",
    "<p>&nbsp;</p>",
};

}  // namespace

std::string FeiertageText(const std::vector<common::AppointmentRecord>& rows) {
    std::string out;
    for (const auto& row : rows) {
        // Rows without a date are left out. Unlike on the page, rows with an empty note and
        // repeated rows are kept.
        if (!row.date().empty()) {
            out += Felder(row);
            out += "\r\n";
        }
    }
    return out;
}

std::string FeiertageSeite(int year, const std::vector<common::AppointmentRecord>& rows) {
    const std::string jahr = std::to_string(year);
    std::string out;
    // Reserves room once so that the many small appends below do not keep growing the buffer.
    out.reserve(16 * 1024);
    Zeilen(out, {"<html>", "<head>"});
    // The year appears both in the window title and, further down, as the gold heading.
    Zeilen(out, {"<title>Feiertage " + jahr + "</title>"});
    for (const char* line : kKopf) {
        Zeilen(out, {line});
    }
    // Closes the heading and font opened by the last head line.
    Zeilen(out, {jahr + "</font></h2>"});
    Zeilen(out, {"<div style=\"width:100%;  color:blue;filter:DropShadow(color=silver, offx=-2, offy=2)\">",
                 "<font size=5>Feiertage, Gedenktage und Jahreszeiten</font><hr><br></div>"});
    // The leap test here is the same one that shifts the season dates in the table. Non-leap years
    // get the longer text, which contains a line break.
    const std::string schaltText =
        Schaltjahr(year) ? "Febr = 29, Schaltjahr = 366 Tage"
                         : "Febr = 28, Jahr = 365 Tage, kein Schaltjahr <br>Der 29 Tag fällt aus und damit fehlt den "
                           "Geburtstagen u.a. Jubiläen am 29.02 der Tag, sie bleiben jung :-)";
    Zeilen(out, {schaltText + "<p>"});

    // One line per row with the "#" removed (the parentheses stay); a line equal to the one
    // before it is written once.
    std::string vorige;
    for (const auto& row : rows) {
        // A row without a date or without a note adds nothing to the page.
        if (row.date().empty() || row.note().empty()) {
            continue;
        }
        std::string line = Felder(row) + "\t<br>";
        // Every '#' in the whole line is removed, not only the marker at the start of the note, so
        // '#(Aschermittwoch)' shows as '(Aschermittwoch)'.
        line.erase(std::remove(line.begin(), line.end(), '#'), line.end());
        // Only a line equal to the one directly before it is dropped; the same line further apart
        // is written again. vorige starts empty, but no line here is ever empty, because each one
        // ends with the tab and <br> tail.
        if (line == vorige) {
            continue;
        }
        Zeilen(out, {line});
        vorige = std::move(line);
    }

    // The fixed closing block, then the footer lines, which end the body and the html opened at
    // the start.
    for (const char* line : kSchluss) {
        Zeilen(out, {line});
    }
    Zeilen(out, {"<font color=red>Angaben ohne Gewähr. " + std::string(kHerstellerSeite) +
                     " ist nicht verantwortlich für fremde Internetseiten und Inhalte.</font><p>",
                 "<p><font color=MediumAquamarine>Warum? Woher und wohin? ''Prüfet aber alles, und das Gute "
                 "behaltet''(Bibel: 1. Thes. 5,21)</font><br>",
                 "<a target=_blank href=feiertage.htm noshade "
                 "title=Vollbild_Abhaengig_von_Zudevavversion>[ Druckvorschau im neuen Fenster ]</a>",
                 "</font>", "</body>", "</html>"});
    return out;
}

common::Status FeiertageSchreiben(const fs::path& folder, int year,
                                  const std::vector<common::AppointmentRecord>& rows) {
    std::error_code ec;
    // A missing folder, or one whose check fails, returns an empty status without writing either
    // file.
    if (!fs::is_directory(folder, ec)) {
        return {};
    }
    // The list is written before the page. A failed list write returns at once and the page is not
    // written. FeiertageNachzuholen relies on this order to read a page older than the list as an
    // interrupted run.
    if (auto s = common::writeTextFile(folder / "feiertage.txt", FeiertageText(rows)); !s) {
        return s;
    }
    return common::writeTextFile(folder / "feiertage.htm", FeiertageSeite(year, rows));
}

std::optional<int> FeiertageNachzuholen(const fs::path& folder, const common::Date& heute) {
    std::error_code ecListe;
    std::error_code ecSeite;
    const auto liste = fs::last_write_time(folder / "feiertage.txt", ecListe);
    const auto seite = fs::last_write_time(folder / "feiertage.htm", ecSeite);
    // Neither file's write time can be read, so there is nothing to catch up.
    if (ecListe && ecSeite) {
        return std::nullopt;
    }
    // Both files exist and the page is not older than the list, so the last run wrote both.
    if (!ecListe && !ecSeite && seite >= liste) {
        return std::nullopt;
    }
    if (!ecListe) {
        // The list's first line begins with the date of its first holiday.
        if (auto head = common::readFileBytes(folder / "feiertage.txt"); head && head->has_value()) {
            int jahr = 0;
            const std::string& text = **head;
            const auto [end, ec] =
                std::from_chars(text.data(), text.data() + std::min<std::size_t>(4, text.size()), jahr);
            // The year counts only when exactly four digits are followed by '-'. A first line
            // '2025-01-01\t...' gives 2025, while '202-...' or a list shorter than five characters
            // gives today's year.
            if (ec == std::errc() && end == text.data() + 4 && text.size() > 4 && text[4] == '-') {
                return jahr;
            }
        }
    }
    // Reached when the list is missing beside a page, or when the list holds no leading year.
    return common::yearOf(heute);
}

// The year and rows are returned even when writing failed; the failure is only carried in
// geschrieben.
Feiertage FeiertageBerechnen(std::string_view text1, const common::Date& today, const fs::path& folder) {
    Feiertage result;
    result.jahr = FeiertagsJahr(text1, today);
    result.zeilen = FeiertageBerechnen(result.jahr);
    result.geschrieben = FeiertageSchreiben(folder, result.jahr, result.zeilen);
    return result;
}

}  // namespace zudevav
