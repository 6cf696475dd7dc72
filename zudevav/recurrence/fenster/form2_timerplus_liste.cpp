// Computing into the review list ListView2, cutting and restoring its rows and handing them to the
// calendar's save.
//
// The list has thirteen columns: the six fields of a line ("Datum", "Uhr", weekday, quarter, week,
// "Notiz"), "Rang", and a hidden copy of the six fields made when the row was added, from which a
// cut (emptied) row is restored.
#include <algorithm>

#include "common/case_fold.h"
#include "common/date_format.h"
#include "common/date_math.h"
#include "common/date_parse.h"
#include "zudevav/recurrence/fenster/ausschneiden_liste.h"
#include "zudevav/recurrence/fenster/beispiele.h"
#include "zudevav/recurrence/fenster/form2_timerplus.h"
#include "zudevav/recurrence/line_format.h"
#include "zudevav/recurrence/timerplus.h"

namespace zudevav::recurrence {

namespace {
// Column of the note; cells 0 to kNotiz are the ones cut and restored.
constexpr std::size_t kNotiz = 5;
constexpr std::size_t kKopie = 7;  // columns 8 to 13 (0-based 7 to 12)
constexpr int kSpalten = 13;

std::string zelle(const ui::ListItem& z, std::size_t i) {
    return std::string(z.cell(i));
}
}  // namespace

// Both branches produce CRLF-separated lines with TAB-separated fields, which ListeFuellen parses.
void Form2_Timerplus::Berechnen() {
    ComboListView1.visible = false;
    // A note goes into one field of a line: line breaks become "¶", TABs blanks.
    const std::string notiz = fieldText(TextE2(4).text());
    if (notiz != TextE2(4).text()) {
        TextE2(4).setText(notiz);
    }
    std::string zeilen;
    if (common::containsIgnoreCase(Eingabefeld.text(), "wochen_rhythmus")) {
        zeilen = Wochen_Rhythmus(TextE2(0).text(), TextE2(2).text(), TextE2(1).text());
    } else {
        // The start date is passed only when it parses; otherwise an empty text is passed.
        const std::string anfang = common::parseDate(TextE2(0).text()) ? TextE2(0).text() : std::string();
        TimerplusContext kontext;
        kontext.heute = heute();
        // The interruption lets the computation handle pending events and dialogs while it runs.
        const Interruption u = unterbrechung();
        kontext.pump = u.pump;
        kontext.dialogs = u.dialogs;
        TimerplusErgebnis r =
            TimerplusBerechnen(Eingabefeld.text(), TextE2(1).text(), notiz, false, anfang, TextE2(2).text(), kontext);
        // The callback runs only when it is set and the result carries a new input.
        if (neueingabe && !r.neueingabe.empty()) {
            neueingabe(r.neueingabe);
        }
        zeilen = std::move(r.text);
    }
    ListeFuellen(zeilen);
}

// Ensures thirteen columns, sets the six visible headers and widths, and hides columns 6 to 12
// with width 0.
void Form2_Timerplus::AlleSpalten() {
    static const std::pair<const char*, int> kKoepfe[] = {{"Datum", 1700}, {"Uhr", 800}, {"", 700},
                                                          {"", 500},       {"", 800},    {"Notiz", 3000}};
    if (ListView2.columns().size() != kSpalten) {
        ListView2.clearColumns();
        for (int i = 0; i < kSpalten; ++i) {
            ListView2.addColumn("", 0);
        }
    }
    int breite = 0;
    for (std::size_t i = 0; i < 6; ++i) {
        ListView2.setColumnText(i, kKoepfe[i].first);
        ListView2.setColumnWidth(i, kKoepfe[i].second);
        breite += kKoepfe[i].second;
    }
    // The note column reaches the list's right edge (less the scroll bar).
    ListView2.setColumnWidth(kNotiz, std::max(3000, ListView2.width - (breite - 3000) - 400));
    ListView2.setColumnText(6, "Rang");
    for (std::size_t i = 6; i < kSpalten; ++i) {
        ListView2.setColumnWidth(i, 0);
    }
}

// Rebuilds the list from the text. The list is hidden and its columns recreated before the rows
// are added.
void Form2_Timerplus::ListeFuellen(std::string_view text) {
    ComboListView1.visible = false;
    ListView2.visible = false;
    ListView2.clearColumns();
    ListView2.clear();
    for (int i = 0; i < kSpalten; ++i) {
        ListView2.addColumn("", 0);
    }
    const std::string heuteText = common::formatYmd(heute());
    std::vector<ui::ListItem> zeilen;
    const Interruption u = unterbrechung();
    std::size_t anfang = 0;
    std::string zellen;
    // The loop runs one more time when the text ends in CRLF, and an empty text gives one empty
    // piece. The number test below skips both cases.
    while (anfang <= text.size()) {
        // When the interruption stops the loop, the rows collected so far are still shown.
        if (!continueAfterInput(u)) {
            break;
        }
        std::size_t ende = text.find("\r\n", anfang);
        const bool letztes = ende == std::string_view::npos;
        if (letztes) {
            ende = text.size();
        }
        const std::string_view stueck = text.substr(anfang, ende - anfang);
        anfang = ende + 2;
        // Only a piece whose first field begins with a number above 0 is a line.
        const std::string_view erstes = stueck.substr(0, stueck.find('\t'));
        if (common::leadingNumber(erstes) > 0) {
            std::string_view felder[6];
            std::size_t p = 0;
            // Splits off up to six TAB fields; missing fields stay empty and anything after the
            // sixth is dropped. Setting p beyond the end stops the split after the last field.
            for (std::size_t f = 0; f < 6; ++f) {
                const std::size_t tab = stueck.find('\t', p);
                if (p > stueck.size()) {
                    break;
                }
                felder[f] = stueck.substr(p, tab == std::string_view::npos ? std::string_view::npos : tab - p);
                p = tab == std::string_view::npos ? stueck.size() + 1 : tab + 1;
            }
            // Six fields, then the doubled TAB leaves column 6 ("Rang") empty, then the copy fills
            // columns 7 to 12.
            zellen.clear();
            for (std::size_t f = 0; f < 6; ++f) {
                zellen.append(felder[f]);
                zellen.push_back('\t');
            }
            for (std::size_t f = 0; f < 6; ++f) {
                zellen.push_back('\t');
                zellen.append(felder[f]);
            }
            ui::ListItem z;
            z.setJoined(zellen);
            // The first ten characters are compared as text with today's formatYmd. Rows that are
            // lower and parse as dates get kIconLeer; all others get kIconPlus.
            z.icon = std::string_view(felder[0]).substr(0, 10) < heuteText && common::parseDate(felder[0]) ? kIconLeer
                                                                                                           : kIconPlus;
            zeilen.push_back(std::move(z));
        }
        if (letztes) {
            break;
        }
    }
    // Built before sorting, from the first two rows in input order, for example "Datum +14Tage".
    std::string kopf = "Datum";
    if (zeilen.size() >= 2) {
        const auto a = common::parseDate(zeilen[0].cell(0));
        const auto b = common::parseDate(zeilen[1].cell(0));
        if (a && b) {
            kopf = "Datum +" + std::to_string(common::diffDays(*a, *b)) + "Tage";
        }
    }
    ListView2.setRows(std::move(zeilen));
    AlleSpalten();
    ListView2.setColumnText(0, kopf);
    // By time; rows with the same time keep their order.
    ListView2.sortKey = 1;
    ListView2.sortOrder = ui::SortOrder::Ascending;
    ListView2.Sort();
    ListView2.ZOrder(0);

    // Label4's colour must be set before Label4Setzen, which adds the hint only when it is red.
    Eingabefeld.backColor = ui::kInfoBackground;
    if (ListView2.rowCount() == 0) {
        Eingabefeld.backColor = kRosa;
        Label4.foreColor = ui::kRed;
    } else {
        // speichernRosa is skipped while the note has the reference colour.
        if (TextE2(4).foreColor != kNotizReferenz) {
            speichernRosa();
        }
        Label4.foreColor = ui::kBlack;
    }
    Label4Setzen(std::to_string(ListView2.rowCount()) + " Zeile(n)");
    SeiteZeigen(kListe);
    PfeilPlatzieren();
}

// Only the leading number of the text is used. Example: "7 Zeile(n)" becomes "7 x Termine
// (Zeilen)".
void Form2_Timerplus::Label4Setzen(const std::string& text) {
    // The label's change rule: the count, then the words (and the hint when nothing was found).
    std::string neu = std::to_string(static_cast<long long>(common::leadingNumber(text))) + " x Termine (Zeilen)";
    if (Label4.foreColor == ui::kRed) {
        neu += "   [Zwischenraum vergrößern/Wochen aktivieren]";
    }
    Label4.caption = neu;
}

// stichprobe_ serves as the event pump, and the window's dialogs answer any question.
bool Form2_Timerplus::weiterNachEingabe() {
    return continueAfterInput(Interruption{&stichprobe_, &sys_.dialogs});
}

// Cutting empties cells 0 to 5 of the selected rows but keeps the rows and their hidden copy,
// which Rueckgaengig restores from. If the interruption stops the scan, nothing is cut.
void Form2_Timerplus::Ausschneiden() {
    std::vector<std::size_t> gewaehlt;
    std::vector<std::string> zeilen;
    stichprobe_.beginnen();
    for (std::size_t i = 0; i < ListView2.rowCount(); ++i) {
        if (!weiterNachEingabe()) {
            return;
        }
        const ui::ListItem& z = ListView2.row(i);
        if (!z.selected) {
            continue;
        }
        gewaehlt.push_back(i);
        // The preview line holds date, time and note.
        zeilen.push_back(zelle(z, 0) + "\t" + zelle(z, 1) + "\t" + zelle(z, kNotiz) + "\t");
    }
    platform::MessageBox frage;
    frage.title = std::string(kProduktname) + " - ausschneiden";
    frage.text = ausschneidenListe(zeilen) + "\r\n\r\nDie " + std::to_string(zeilen.size()) +
                 " markierte(n) Zeile(n) ausschneiden?\r\n\r\n"
                 "Tipp: Feststelltaste + Mausklick für die Block-Auswahl (Anfang und Ende).\r\n"
                 "Tipp: Strg-Taste + Mausklick für die Einzelauswahl (Ein/Aus).\r\n";
    frage.buttons = platform::Buttons::OKCancel;
    frage.icon = platform::Icon::Question;
    frage.defaultButton = 2;
    if (ask(&sys_.dialogs, frage) == platform::Answer::Cancel) {
        return;
    }
    for (std::size_t i : gewaehlt) {
        ui::ListItem& z = ListView2.editRow(i);
        for (std::size_t c = 0; c <= kNotiz; ++c) {
            z.setCell(c, "");
        }
    }
    Command1(2).backColor = kRosa;
    std::size_t bleiben = 0;
    // Only rows whose text is not empty count as remaining.
    for (const ui::ListItem& z : ListView2.rows()) {
        bleiben += z.text().empty() ? 0 : 1;
    }
    Label4Setzen(std::to_string(bleiben) + " Zeilen");
    ListView2.SetFocus();
    if (playClip) {
        playClip(4);  // "ausblenden"
    }
}

// Yes restores the selected rows and No restores all rows, each from its hidden copy. An emptied
// row found during the scan plays a sound; otherwise a no-change message is shown.
void Form2_Timerplus::Rueckgaengig() {
    const platform::Answer a =
        sys_.dialogs.msgBox("Ja = Markierte Zeile(n) rückgängig machen\r\n\r\nNein = Alle Zeilen rückgängig machen\r\n",
                            platform::Buttons::YesNoCancel, platform::Icon::Question, 3, kProduktname);
    if (a == platform::Answer::Cancel) {
        return;
    }
    bool geleerteGesehen = false;
    stichprobe_.beginnen();
    for (std::size_t i = 0; i < ListView2.rowCount(); ++i) {
        if (!weiterNachEingabe()) {
            break;
        }
        const ui::ListItem& z = ListView2.row(i);
        if (z.text().empty() && z.cell(kNotiz).empty()) {
            geleerteGesehen = true;
        }
        if (a == platform::Answer::No || z.selected) {
            ui::ListItem& e = ListView2.editRow(i);
            for (std::size_t c = 0; c <= kNotiz; ++c) {
                e.setCell(c, zelle(e, kKopie + c));
            }
        }
    }
    std::size_t zeilen = 0;
    for (const ui::ListItem& z : ListView2.rows()) {
        zeilen += z.text().empty() ? 0 : 1;
    }
    Label4Setzen(std::to_string(zeilen) + " Zeilen");
    if (geleerteGesehen) {
        if (playClip) {
            playClip(8);  // "blubb", played as "tief"
        }
    } else {
        sys_.dialogs.msgBox("Keine Termin-Veränderung", platform::Buttons::OK, platform::Icon::Information, 1,
                            kProduktname);
    }
}

// On the text page a single line is built from the fields. ListeFuellen then switches to the list
// page, so the list branch below collects that line.
void Form2_Timerplus::Uebergeben() {
    if (gezeigteSeite() == kTextseite) {
        std::string zeile;
        if (const auto d = common::parseDate(TextE2(0).text())) {
            appendLineFields(zeile, *d, timeField(TextE2(1).text()), WeekDigits::Two, fieldText(TextE2(4).text()));
        }
        ListeFuellen(zeile);
    }
    std::size_t anzahl = 0;
    std::string text;
    if (gezeigteSeite() == kListe) {
        stichprobe_.beginnen();
        for (const ui::ListItem& z : ListView2.rows()) {
            if (!weiterNachEingabe()) {
                break;
            }
            if (z.text().empty()) {
                continue;
            }
            ++anzahl;
            if (z.cell(kNotiz).empty()) {
                continue;  // counted, but a line without a note is never saved
            }
            // Each saved line is preceded by CRLF with TAB-joined fields, and one CRLF closes the
            // text.
            text += "\r\n";
            for (std::size_t c = 0; c < kNotiz; ++c) {
                text += z.cell(c);
                text += '\t';
            }
            text += z.cell(kNotiz);
        }
        if (!text.empty()) {
            text += "\r\n";
        }
    }
    // With no counted rows only the message appears. Otherwise the input bar is handed over first,
    // then the text is saved if any.
    if (anzahl == 0) {
        sys_.dialogs.msgBox(
            "Keine Zeilen-Einträge vorhanden\r\n\r\nTipp: Wechseln zur Textseite oder Auswahl und Datum ändern",
            platform::Buttons::OK, platform::Icon::Information, 1, kProduktname);
    } else {
        if (eingabeleisteSchreiben) {
            eingabeleisteSchreiben(
                Eingabeleiste{TextE2(0).text(), TextE2(1).text(), TextE2(4).text(), TextE2(4).foreColor.get()});
        }
        if (!text.empty() && speichern) {
            speichern(text);
        }
    }
    Label4Setzen(std::to_string(anzahl) + " Zeilen");
    // Runs in every case, including when nothing was saved.
    speichernNormal();
}

}  // namespace zudevav::recurrence
