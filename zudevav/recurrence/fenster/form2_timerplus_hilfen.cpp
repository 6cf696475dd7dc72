// The input aids around the Timerplus window's fields: field changes, digit stepping, day arrows,
// the month scale and the drag arrow along the year axis, the markers of the note, the example
// list, the two help messages, the status bar with its clock and the hover highlights.
#include <algorithm>
#include <cmath>

#include "common/case_fold.h"
#include "common/date_format.h"
#include "common/date_math.h"
#include "common/date_parse.h"
#include "common/utf8.h"
#include "zudevav/recurrence/fenster/beispiele.h"
#include "zudevav/recurrence/fenster/form2_timerplus.h"
#include "zudevav/recurrence/fenster/ziffern_schritt.h"

namespace zudevav::recurrence {

namespace {

// Limit in characters as counted by utf8::length, not in bytes. A longer field is only coloured
// red and given a warning tip; its text is never cut.
constexpr std::size_t kMaxZeichen = 64000;

// Replaces every occurrence from left to right. The search resumes after the inserted text, so a
// replacement that contains the old text cannot loop. An empty search text returns at once, since
// find would match it at every position. Example: "2024+2W" with "2024"→"2025" gives "2025+2W".
void ersetzenAlle(std::string& text, std::string_view alt, std::string_view neu) {
    if (alt.empty()) {
        return;
    }
    for (std::size_t p = text.find(alt); p != std::string::npos; p = text.find(alt, p + neu.size())) {
        text.replace(p, alt.size(), neu);
    }
}

// selStart counts characters, so the UTF-8 length is used instead of the byte size.
void cursorAnsEnde(ui::TextBox& t) {
    t.selStart = static_cast<int>(common::utf8::length(t.text()));
    t.selLength = 0;
}

// Removes the first occurrence of c.
void ersteEntfernen(std::string& text, char c) {
    if (const std::size_t p = text.find(c); p != std::string::npos) {
        text.erase(p, 1);
    }
}

}  // namespace

// ---- 1. field changes

void Form2_Timerplus::TextE2_Change(int i) {
    // One handler for all fields. Index 0 is the start date, 1 the time, 2 the end date and 4 the
    // note.
    ui::TextBox& t = TextE2(i);
    if (i == 0) {
        // The weekday caption beside the date shows "?" while the text does not parse.
        const auto d = common::parseDate(t.text());
        Label2.caption = d ? common::formatDdd(*d) : std::string("?");
        // A pattern with a year follows the start date's year.
        const auto vorher = common::parseDate(Label2.tag.get());
        if (vorher && d) {
            std::string muster = Eingabefeld.text();
            ersetzenAlle(muster, std::to_string(common::yearOf(*vorher)), std::to_string(common::yearOf(*d)));
            // The pattern field is only written when the swap actually changed it.
            if (muster != Eingabefeld.text()) {
                Eingabefeld.setText(muster);
            }
        }
        // Stored after the swap, even when it does not parse, so the next change compares against
        // this text.
        Label2.tag = t.text();
    } else if (i == 2) {
        const auto d = common::parseDate(t.text());
        Label7.caption = d ? common::formatDdd(*d) : std::string("?");
    }
    // The warning string is also the marker: comparing the tip with it shows whether this handler
    // set the tip.
    static const char* const kZuGross = "Text zu groß. Max. 64000 Zeichen. Tipp: Zweit-Termin";
    if (common::utf8::length(t.text()) > kMaxZeichen) {
        t.foreColor = ui::kRed;
        t.toolTipText = kZuGross;
    } else {
        t.foreColor = ui::kBlack;
        // The field's own tip comes back once the text fits again.
        if (t.toolTipText == kZuGross) {
            // Restores the default tip for each index: 1 is the time, 4 gets no tip, and the rest
            // get the date hint.
            t.toolTipText = i == 1 ? "Uhrzeit hh:mm" : (i == 4 ? "" : "Datum eingeben: TT.MM.JJJJ");
        }
    }
    // Changes made before geladen_ is set, such as filling the fields at load, do not mark
    // anything for saving.
    if (geladen_) {
        speichernRosa();
    }
}

// ---- 2. digit stepping

void Form2_Timerplus::Label16_Click(int i) {
    // 0, 2, 4 step forward; 1, 3, 5 back. 0/1 the start date, 2/3 the time, 4/5 the end date.
    const int richtung = i % 2 == 0 ? 1 : -1;
    // Pairs of labels map to one field each: 0/1 the start date, 2/3 the time, 4/5 the end date.
    ui::TextBox& feld = i <= 1 ? TextE2(0) : (i <= 3 ? TextE2(1) : TextE2(2));
    // Stepping acts on the digit at the cursor. The step result holds new text only when something
    // changed, plus the cursor position to restore.
    const int p = feld.cursor();
    const ZiffernSchritt s =
        i == 2 || i == 3 ? uhrSchritt(feld.text(), p, richtung) : datumSchritt(feld.text(), p, richtung);
    if (s.text) {
        feld.setText(*s.text);
    }
    // The cursor and focus are always put back, even without a change, so repeated clicks keep
    // stepping the same digit.
    feld.selStart = s.cursor;
    feld.selLength = 0;
    feld.SetFocus();
}

// ---- 3. day arrows

void Form2_Timerplus::Image3_Click(int i) {
    // If the pattern starts with a number above 0 and the list is hidden, the list page is shown
    // first so the recalculated result is visible.
    if (common::leadingNumber(Eingabefeld.text()) > 0 && !ListView2.visible) {
        Label5_Click(kListe);
    }
    if (const auto d = common::parseDate(TextE2(0).text())) {
        // Image3(0) is the arrow above the scale and moves one day back; Image3(1) moves one day
        // forward. Example: 01.03.2024 back gives 29.02.2024. An invalid result leaves the field
        // unchanged.
        const common::Date neu = common::addDays(*d, i == 0 ? -1 : 1);
        if (common::isValidDate(neu)) {
            TextE2(0).setText(common::formatDdMmYyyy(neu));
        }
    }
    // Any running drag ends here. Berechnen runs even when the start date did not parse.
    ziehen_ = false;
    Berechnen();
}

// ---- 4. month scale and drag arrow

void Form2_Timerplus::MonatsskalaAufbauen() {
    // The current year only serves to build a valid date for each month's name in the tooltip.
    const int jahr = common::yearOf(heute());
    for (int i = 1; i <= 12; ++i) {
        Labelskala(i).caption = std::to_string(i);
        Labelskala(i).toolTipText = common::formatMmmm(common::makeDate(jahr, i, 1));
        Labelskala(i).visible = true;
    }
}

// Jumps to month i and keeps the start date's year and day. If isValidDate rejects the built date,
// for example day 31 in a shorter month, the field stays as it is.
void Form2_Timerplus::Labelskala_Click(int i) {
    const auto d = common::parseDate(TextE2(0).text());
    if (!d) {
        return;
    }
    const common::Date neu = common::makeDate(common::yearOf(*d), i, common::dayOf(*d));
    if (common::isValidDate(neu)) {
        TextE2(0).setText(common::formatDdMmYyyy(neu));
    }
}

namespace {
int tageImJahr(int jahr) {
    return common::isLeapYear(jahr) ? 366 : 365;
}
}  // namespace

// Maps the day of the year onto the list's height: the list top plus dayOfYear × height / days,
// less half the arrow so that its middle points at the day. Example: height 3650 and 365 days put
// day 100 at 1000 twips below the top. The product is computed in long long. A position whose
// middle would reach the list bottom is not applied.
void Form2_Timerplus::PfeilPlatzieren() {
    const auto d = common::parseDate(TextE2(0).text());
    if (!d || ListView2.height <= 0) {
        return;
    }
    const int tage = tageImJahr(common::yearOf(*d));
    const int oben = ListView2.top - Pfeilindex.height / 2 +
                     static_cast<int>(static_cast<long long>(common::dayOfYear(*d)) * ListView2.height / tage);
    if (oben < ListView2.bottom() - Pfeilindex.height / 2) {
        Pfeilindex.top = oben;
    }
}

// The inverse of PfeilPlatzieren: the arrow's middle offset divided by twips per day, then
// rounded. Without a parsable start date, the current year's length is used. Example: height 3650
// and 365 days give 10 twips per day, so a middle at 1004 gives 100.
int Form2_Timerplus::PfeilposIndex() const {
    const auto d = common::parseDate(TextE2(0).text());
    const int tage = tageImJahr(d ? common::yearOf(*d) : common::yearOf(heute()));
    if (ListView2.height <= 0) {
        return 0;
    }
    const double proTag = static_cast<double>(ListView2.height) / tage;
    return static_cast<int>(std::lround((Pfeilindex.top - ListView2.top + Pfeilindex.height / 2) / proTag));
}

// Stores the pointer y and the arrow's top at the press; Pfeilbewegen moves the arrow by the
// difference from them.
void Form2_Timerplus::Pfeilindex_MouseDown(int y) {
    ziehen_ = true;
    ziehY_ = y;
    pfeilTopStart_ = Pfeilindex.top;
}

void Form2_Timerplus::Pfeilindex_MouseMove(int y) {
    if (ziehen_) {
        Pfeilbewegen(y);
    }
}

// Keeps the arrow's middle between the list's top and bottom. At either limit the arrow is pinned
// and the start date is left unchanged.
void Form2_Timerplus::Pfeilbewegen(int y) {
    const int halb = Pfeilindex.height / 2;
    int oben = pfeilTopStart_ + (y - ziehY_);
    if (oben < ListView2.top - halb) {
        Pfeilindex.top = ListView2.top - halb;
        return;
    }
    if (oben >= ListView2.bottom() - halb) {
        Pfeilindex.top = ListView2.bottom() - halb;
        return;
    }
    // The top must be set before PfeilposIndex, which reads it.
    Pfeilindex.top = oben;
    // The day is read before the list page is shown: showing it computes and places the arrow at
    // the old start date, which would undo the first move of a drag.
    const int tag = PfeilposIndex();
    if (!ListView2.visible) {
        Label5_Click(kListe);
        Pfeilindex.top = oben;
    }
    const auto d = common::parseDate(TextE2(0).text());
    const int jahr = d ? common::yearOf(*d) : common::yearOf(heute());
    // The index counts days from 1 January: 0 gives 1 January and 31 gives 1 February. The year
    // comes from the start date or, failing that, from today.
    const common::Date neu = common::addDays(common::makeDate(jahr, 1, 1), tag);
    TextE2(0).setText(common::formatDdMmYyyy(neu));
}

// The recalculation runs once, at release, not on every move. A release without a drag does
// nothing.
void Form2_Timerplus::Pfeilindex_MouseUp() {
    if (!ziehen_) {
        return;
    }
    ziehen_ = false;
    Berechnen();
}

// ---- field shortcuts

void Form2_Timerplus::Label1_Click() {
    // Sets the start date to 1 January of the current year.
    TextE2(0).setText(common::formatDdMmYyyy(common::makeDate(common::yearOf(heute()), 1, 1)));
}

void Form2_Timerplus::Label6_Click() {
    // Sets the end date to 31 December of the current year.
    TextE2(2).setText(common::formatDdMmYyyy(common::makeDate(common::yearOf(heute()), 12, 31)));
}

// The left button sets today at 00:00 through the end of the year. Any other button only puts the
// current clock time into the time field.
void Form2_Timerplus::LabelE8_MouseUp(int button) {
    if (button == ui::kLeftButton) {
        TextE2(0).setText(common::formatDdMmYyyy(heute()));
        TextE2(1).setText("00:00");
        TextE2(2).setText(common::formatDdMmYyyy(common::makeDate(common::yearOf(heute()), 12, 31)));
    } else {
        TextE2(1).setText(common::formatHhNn(sys_.clock.now().time));
    }
}

// ---- 5. markers

void Form2_Timerplus::JedesJahrEinAus() {
    // A leading '*' in the note is the yearly marker. Toggling it also colours the label and the
    // note, and puts the cursor after the marker, or at the end once the marker is removed.
    ui::TextBox& notiz = TextE2(4);
    std::string text = notiz.text();
    if (text.starts_with('*')) {
        text.erase(0, 1);
        LabelJedesJahr.foreColor = ui::kBlack;
        notiz.foreColor = ui::kBlack;
        notiz.setText(text);
        cursorAnsEnde(notiz);
    } else {
        notiz.setText("*" + text);
        LabelJedesJahr.foreColor = kMarkerFarbe;
        notiz.foreColor = kMarkerFarbe;
        notiz.selStart = 1;
        notiz.selLength = 0;
    }
    notiz.SetFocus();
}

// '{' (Label8(1)) and '}' (Label8(2)) exclude each other. Switching one on removes the first other
// brace and puts its own at the front; switching it off removes the first own brace wherever it
// is. The state is read from the label's colour, not from the text.
void Form2_Timerplus::Label8_Click(int i) {
    SeiteZeigen(kTextseite);
    std::string text = TextE2(4).text();
    ui::Label& l = Label8(i);
    const char eigen = i == 1 ? '{' : '}';
    const char ander = i == 1 ? '}' : '{';
    if (l.foreColor == kMarkerFarbe) {
        l.foreColor = ui::kBlack;
        ersteEntfernen(text, eigen);
    } else {
        l.foreColor = kMarkerFarbe;
        ersteEntfernen(text, ander);
        text.insert(text.begin(), eigen);
    }
    TextE2(4).setText(text);
}

// ---- 6. example list

void Form2_Timerplus::BeispieleAufbauen() {
    // Two columns: the filter at 2/5 of the width (at least 1) and a wide explanation column. Each
    // row is joined with a TAB so that it splits into these two cells.
    ComboListView1.clearColumns();
    ComboListView1.addColumn("Filter", std::max(1, ComboListView1.width * 2 / 5));
    ComboListView1.addColumn("", 10000);
    std::vector<ui::ListItem> zeilen;
    for (const BeispielZeile& b : timerplusBeispiele(heute(), kMarkerFarbe, kBeispielBlau)) {
        ui::ListItem z;
        z.setJoined(b.text + "\t" + b.erklaerung);
        z.bold = b.fett;
        z.foreColor = b.farbe;
        z.icon = b.icon;
        zeilen.push_back(std::move(z));
    }
    ComboListView1.setRows(std::move(zeilen));
    Eingabefeld.setText("Datum + Timer =Beispiele");
}

// A click hides the visible list; otherwise it shows the list in front with focus.
void Form2_Timerplus::CommandDatei1_Click() {
    if (ComboListView1.visible) {
        ComboListView1.visible = false;
        return;
    }
    ComboListView1.visible = true;
    ComboListView1.ZOrder(0);
    ComboListView1.SetFocus();
}

// Rows out of range are ignored, and a "[Abbrechen]" row only closes the list.
void Form2_Timerplus::ComboListView1_Waehlen(std::size_t zeile) {
    if (zeile >= ComboListView1.rowCount()) {
        return;
    }
    const std::string text(ComboListView1.row(zeile).text());
    if (text.find("[Abbrechen]") != std::string::npos) {
        ComboListView1.visible = false;
        return;
    }
    Eingabefeld.setText(text);
    // If the first word is an ISO date (10 characters, '-' at index 4), the whole field becomes
    // that date as dd.mm.yyyy. Example: "2024-05-01 …" becomes "01.05.2024" and the rest is
    // dropped.
    const std::string kopf = text.substr(0, text.find(' '));
    if (const auto d = common::parseDate(kopf); d && kopf.size() == 10 && kopf[4] == '-') {
        Eingabefeld.setText(common::formatDdMmYyyy(*d));
        cursorAnsEnde(Eingabefeld);
    }
    ComboListView1.visible = false;
    // Dispatch in this order: wochen_rhythmus shows the week page, '+' computes, a leading '*',
    // '{' or '}' toggles that marker, and anything else shows the text page.
    const std::string& muster = Eingabefeld.text();
    if (common::containsIgnoreCase(muster, "wochen_rhythmus")) {
        SeiteZeigen(kWochenseite);
    } else if (muster.find('+') != std::string::npos) {
        Berechnen();
    } else if (muster.starts_with('*')) {
        LabelJedesJahr.click();
    } else if (muster.starts_with('{')) {
        Label8_Click(1);
    } else if (muster.starts_with('}')) {
        Label8_Click(2);
    } else {
        SeiteZeigen(kTextseite);
    }
}

// ---- 7. help messages

void Form2_Timerplus::LabelFrage_Click() {
    // The example formula uses the current year.
    const std::string jahr = std::to_string(common::yearOf(heute()));
    const char* const kAbsatz = "\r\n\r\n";
    std::string t;
    t += "Tipp: Anfangsdatum vor oder zurück drehen, um die berechneten Termine in der Liste zeitlich zu "
         "verschieben.";
    t += kAbsatz;
    t += "Tipp: Ein ganzes Jahr als Zeitraum wählen und unpassende Termine (Zeilen) ausschneiden.";
    t += kAbsatz;
    t += "Tipp: Im Programm (siehe Menü) können gespeicherte Termine nachträglich und einzelnd verändert werden "
         "(löschen, bearbeiten, ergänzen)";
    t += kAbsatz;
    t += "Beispiel Eingabe:\r\n''" + jahr + "+2W+1Do''\r\n\r\nJahreszahl + 2 Wochen + 1 Donnerstag.\r\n";
    t += "Um die Formel zu erkennen sind mindestens die Trennzeichen ''+'' und Zahlen und die ersten Buchstaben "
         "nötig (Mo,Montag, Mi,Mittwoch). Reihenfolge: Vom großen Zeitraum zum kleinen Zeitraum. "
         "Jahr+QuartaleMonateWochenTage+Wochentag.";
    t += kAbsatz;
    t += "Beachten: Bei Addierungen sind +4 Wochen-Abstände ungleich +1 Monats-Abstände. +4W+1So ist ungleich "
         "+1M+1So";
    t += kAbsatz;
    t += "Beachten: Die Berechnung von einem großen Zeitraum wie +14 Monaten findet in einem Jahr keine "
         "Ergebnisse. Tipp: Zeitraum (Ende) vergrößern.";
    t += kAbsatz;
    t += "Beachten: Kalenderwochen im Jahreswechsel. Die erste KW kann z.B. im vorigen Jahr beginnen.";
    t += kAbsatz;
    sys_.dialogs.msgBox(t, platform::Buttons::OK, platform::Icon::Information, 1, kProduktname, true);
}

void Form2_Timerplus::LabelMuster_MouseUp() {
    std::string t =
        "Muster Eingabe:\r\n\r\n''JJJJ+2W+1Fr''\r\n\r\nErklärung:\r\n\r\nJahreszahl+2Woche+1Freitag\r\n"
        "Plus jede zweite Woche mit dem darauf folgenden ersten Freitag (Zeitraum-Distanz und Tag). Die "
        "Jahreszahl darf fehlen und wird automatisch aus dem Anfangstag genommen.\r\n"
        "| Woche | Woche | Freitag |\r\n"
        "Rhythmus/Intervalle/Abfolge von zeitlichen Musterabständen für Treffs, Termine...";
    // The JJJJ placeholder becomes the current year.
    ersetzenAlle(t, "JJJJ", std::to_string(common::yearOf(heute())));
    sys_.dialogs.msgBox(t, platform::Buttons::OK, platform::Icon::Information, 1, kProduktname);
}

// ---- 8. status bar

void Form2_Timerplus::StatusBar1_PanelClick(std::size_t panel) {
    // Panel 0 holds the file path. Yes opens it in the editor, No lets the user pick a .txt file
    // starting from that path, and Cancel (the default, button 3) does nothing.
    if (panel == 0) {
        platform::MessageBox frage;
        frage.title = std::string(kProduktname) + " - extern öffnen...";
        frage.text =
            "Hinweis: Datei bearbeiten und speichern als Nur-Text (*.txt)\r\nTipp: Öffnen mit Editor\r\n\r\n"
            "Ja = Termindatei öffnen\r\n\r\nNein = Datei auswählen...\r\n";
        frage.buttons = platform::Buttons::YesNoCancel;
        frage.icon = platform::Icon::Question;
        frage.defaultButton = 3;
        const platform::Answer a = sys_.dialogs.messageBox(frage);
        const std::string pfad = StatusBar1.panels().at(0).text;
        if (a == platform::Answer::Yes) {
            sys_.shell.openInTextEditor(pfad);
        } else if (a == platform::Answer::No) {
            platform::FileDialog d;
            d.title = "Öffnen";
            d.filter = "Nur-Text|*.txt|";
            d.initialDir = pfad;
            if (const auto wahl = sys_.dialogs.openFile(d); wahl && !wahl->path.empty()) {
                sys_.shell.openInTextEditor(wahl->path);
            }
        }
        return;
    }
    // Panel 1 shows today's date, set by Timer1. OK puts today into the start date with the cursor
    // at its end.
    if (panel == 1) {
        const std::string text = "Anfangstag\r\n\r\n" + Label2.caption.get() + " " + TextE2(0).text() + "\r\n\r\n\r\n" +
                                 StatusBar1.panels().at(1).text + "\r\n\r\nEinfügen?";
        if (sys_.dialogs.msgBox(text, platform::Buttons::OKCancel, platform::Icon::Question, 2, kProduktname) ==
            platform::Answer::OK) {
            TextE2(0).setText(common::formatDdMmYyyy(heute()));
            cursorAnsEnde(TextE2(0));
            TextE2(0).SetFocus();
        }
    }
}

// The panel is rebuilt only when the date and time text changes, so at most once per second
// however often the timer fires.
void Form2_Timerplus::Timer1_Timer() {
    const common::DateTime jetzt = sys_.clock.now();
    const std::string sekunde = common::formatYmd(jetzt.date) + common::formatHhNnSs(jetzt.time);
    if (sekunde == letzteSekunde_) {
        return;
    }
    letzteSekunde_ = sekunde;
    StatusBar1.panel(1).text = "Heute " + common::formatDdd(jetzt.date) + " " + common::formatDdMmYyyy(jetzt.date);
}

// ---- 9. hover feedback

void Form2_Timerplus::Hervorheben(ui::Control* unterMaus) {
    // Returns early only for the same non-null control; a null control always resets the
    // highlights.
    if (unterMaus == hervorgehoben_ && unterMaus != nullptr) {
        return;
    }
    hervorgehoben_ = unterMaus;
    const std::string& notiz = TextE2(4).text();
    // The marker colours are rederived from the note's first character, so a hover reset also
    // restores the marker state.
    LabelJedesJahr.foreColor = notiz.starts_with('*') ? kMarkerFarbe : ui::kBlack;
    Label8(1).foreColor = notiz.starts_with('{') ? kMarkerFarbe : ui::kBlack;
    Label8(2).foreColor = notiz.starts_with('}') ? kMarkerFarbe : ui::kBlack;
    for (ui::Label* l : {&Label1, &Label6, &LabelMuster}) {
        l->backStyle = l == unterMaus ? ui::BackStyle::Opaque : ui::BackStyle::Transparent;
    }
    for (int i = 1; i <= 12; ++i) {
        Labelskala(i).backStyle = &Labelskala(i) == unterMaus ? ui::BackStyle::Opaque : ui::BackStyle::Transparent;
    }
    for (int i = 0; i <= 6; ++i) {
        ui::Label& l = LabelWTag1(i);
        // The weekday label of wochen_'s chosen day stays opaque even without hover.
        l.backStyle = i == wochen_.wochentag() || &l == unterMaus ? ui::BackStyle::Opaque : ui::BackStyle::Transparent;
    }
    Image2.picture = unterMaus == &Image2 ? "neu_laden_hell.svg" : "neu_laden.svg";
}

}  // namespace zudevav::recurrence
