// The entry bar of the main window: the date field with its letters "J", "M", "T", the date and
// time steppers, timer mode, the note markers, the reset to now, the three example lists and
// hiding the bar.
#include "common/date_format.h"
#include "common/date_parse.h"
#include "common/utf8.h"
#include "zudevav/entrybar/example_lists.h"
#include "zudevav/entrybar/markers.h"
#include "zudevav/entrybar/steppers.h"
#include "zudevav/mainwindow/zudevav.h"

namespace zudevav {

namespace {

constexpr ui::Color kResetGruen = 0x80FF80;  // &H80FF80: the fields after a reset to now
constexpr const char* kTimerTipp = "Wochentag als wöchentlichen Timer eingeben, z.B. [FrSaSo]  [14:00]  [Notiz]";

// Counts characters, not bytes, so setting selStart to it puts the cursor after the last
// character; "Mo" gives 2.
int textLaenge(const ui::TextBox& t) {
    return static_cast<int>(common::utf8::length(t.text()));
}

}  // namespace

// The letters J, M and T are Datum4, Datum3 and Datum2; callers pass kMenuGelb for the chosen one
// and kPeriodeBlau for the rest.
void Zudevav::buchstabenFarben(ui::Color j, ui::Color m, ui::Color t) {
    Datum4.foreColor = j;
    Datum3.foreColor = m;
    Datum2.foreColor = t;
}

void Zudevav::Text1_Change() {
    Text1.SetFocus();
    const std::string& text = Text1.text();
    const bool timerModus = Timer.foreColor != ui::kWhite;
    // 1. A complete date: written as "yyyy-mm-dd", the letters show its weekday, month and year.
    if (common::utf8::length(text) == 10) {
        if (const auto d = common::parseDate(text)) {
            const std::string ymd = common::formatYmd(*d);
            // When the parsed date prints differently from the typed text, the field is rewritten
            // and this call returns, so the letters are set only once, by the nested call for the
            // rewritten text; the cursor is put back where it was.
            if (ymd != text) {
                const int cursor = Text1.selStart;
                Text1.setText(ymd);  // runs this handler again for the new text
                Text1.selStart = cursor;
                return;
            }
            Datum2.caption = common::formatDdd(*d);
            Datum2.toolTipText = common::formatDddd(*d);
            // In timer mode the month letter keeps showing the timer's caption and tip instead of
            // the month.
            if (timerModus) {
                Datum3.caption = Timer.caption;
                Datum3.toolTipText = Timer.toolTipText;
            } else {
                Datum3.caption = common::formatMmm(*d);
                Datum3.toolTipText = common::formatMmmm(*d);
            }
            // The year letter always reads "Jahr"; its tip carries the four digits before the
            // first dash.
            Datum4.caption = "Jahr";
            Datum4.toolTipText = ymd.substr(0, 4);
        }
    }
    // With the viewer shown only the captions above change; the colours stay.
    if (viewerSichtbar()) {
        return;
    }
    buchstabenFarben(kPeriodeBlau, kPeriodeBlau, kPeriodeBlau);
    for (ui::Label* l : {&PJahr, &PMonat, &PTag}) {
        l->foreColor = kPeriodeBlau;
    }
    // Cursor places in "yyyy-mm-dd": 9 marks the day, 6 to 8 the month, up to 4 the year when the
    // whole text is no date, and past 9 the day gets "?" only when the first ten characters are no
    // date; place 5 marks nothing. A cursor at 7 marks the month and returns, so the year check
    // never runs.
    const int cursor = Text1.cursor();
    const bool datumVorn = common::parseDate(common::utf8::left(text, 10)).has_value();
    // 2.
    if (cursor > 9 && !datumVorn) {
        Datum2.caption = "?";
        Datum2.foreColor = kMenuGelb;
    }
    // 3.
    if (cursor == 9) {
        Datum2.caption = "?";
        Datum2.foreColor = kMenuGelb;
        PTag.foreColor = kMenuGelb;
        return;
    }
    // 4.
    if (cursor >= 6 && cursor <= 8) {
        Datum3.caption = "?";
        Datum3.foreColor = kMenuGelb;
        PMonat.foreColor = kMenuGelb;
        return;
    }
    // 5.
    if (cursor <= 4 && !common::parseDate(text)) {
        Datum4.caption = "?";
        Datum4.foreColor = kMenuGelb;
        PJahr.foreColor = kMenuGelb;
    }
}

void Zudevav::Text1_Click() {
    // The cursor chooses the period: after the day, the month or the year.
    const int cursor = Text1.cursor();
    if (cursor >= 8 && cursor <= 10) {
        buchstabenFarben(kPeriodeBlau, kPeriodeBlau, kMenuGelb);
    } else if (cursor >= 5 && cursor <= 7) {
        buchstabenFarben(kPeriodeBlau, kMenuGelb, kPeriodeBlau);
    } else if (cursor <= 4) {
        buchstabenFarben(kMenuGelb, kPeriodeBlau, kPeriodeBlau);
    } else {
        return;  // further right than a date reaches: the choice stays
    }
    PJahr.foreColor = Datum4.foreColor;
    PMonat.foreColor = Datum3.foreColor;
    PTag.foreColor = Datum2.foreColor;
}

void Zudevav::Text3_Click() {
    Speicherpfad.caption = std::string(30, ' ');
}

void Zudevav::DatumSchritt(int sign) {
    const bool timerModus = Timer.foreColor != ui::kWhite;
    // A week step is on while PWoche is yellow; stepDate reports whether anything changed, the new
    // text and cursor, and which letter the step touched.
    const bool woche = PWoche.foreColor == kMenuGelb;
    // 1.-3. The weekday ring, a week, or the part of the date before the cursor.
    const DateStep schritt = stepDate(Text1.text(), Text1.cursor(), sign, timerModus, woche);
    if (schritt.changed) {
        Text1.setText(schritt.text);
        Text1.selStart = schritt.cursor;
        Text1.selLength = 0;
        // In timer mode with no date in Text1 the letter colours are left as they are; otherwise
        // only the touched letter turns yellow.
        if (!(timerModus && !datumAusText1())) {
            buchstabenFarben(schritt.letter == DateLetter::J ? kMenuGelb : kPeriodeBlau,
                             schritt.letter == DateLetter::M ? kMenuGelb : kPeriodeBlau,
                             schritt.letter == DateLetter::T ? kMenuGelb : kPeriodeBlau);
        }
    }
    // 4. The side-menu labels follow the letters; the period list shows the new date.
    PJahr.foreColor = Datum4.foreColor;
    PMonat.foreColor = Datum3.foreColor;
    PTag.foreColor = Datum2.foreColor;
    // Each step leaves the view on the period list, also when the text did not change.
    Texteditor.visible = false;
    ListView1.visible = false;
    Frame5.visible = false;
    if (!viewerSichtbar()) {
        Linie.visible = true;
        ListView2.visible = true;
        Anordnen();
        // The move reads Linie.bottom() after Anordnen; the list fills the window below the line
        // less 200, held at zero or above: a window 5000 high with the line ending at 1000 gives
        // 3800.
        ListView2.Move(0, Linie.bottom(), Listenfenster.width,
                       std::max(0, Listenfenster.height - Linie.bottom() - 200));
        ZeitraumAnzeigen();
    }
}

void Zudevav::ImageE1b_Click() {
    DatumSchritt(-1);
}

void Zudevav::ImageE2b_Click() {
    DatumSchritt(1);
}

void Zudevav::UhrSchritt(int sign) {
    Text2.SetFocus();
    const TimeStep schritt = stepTime(Text2.text(), Text2.cursor(), sign);
    if (schritt.changed) {
        Text2.setText(schritt.text);
    }
    // The cursor and an empty selection are set even when the time did not change.
    Text2.selStart = schritt.cursor;
    Text2.selLength = 0;
}

void Zudevav::ImageEUhrB_Click() {
    UhrSchritt(-1);
}

void Zudevav::ImageEUhr2B_Click() {
    UhrSchritt(1);
}

void Zudevav::Timer_Click() {
    // The colour is set before the text is written, so the change handler run by setText already
    // sees the new mode: leaving timer mode, it fills the month letter for today's date after
    // Datum3 was cleared.
    if (Timer.foreColor == ui::kWhite) {
        Timer.foreColor = kMenuGelb;
        Text1.setText("Mo");
        // Entering timer mode puts "Mo" in the field with the cursor after it; the day and year
        // letters go blank and the month letter shows the timer caption with the weekday tip.
        Text1.selStart = textLaenge(Text1);
        Datum2.caption.clear();
        Datum4.caption.clear();
        Datum3.caption = Timer.caption;
        Datum3.toolTipText = kTimerTipp;
        return;
    }
    Timer.foreColor = ui::kWhite;
    Datum3.caption.clear();
    Text1.setText(common::formatYmd(sys_.clock.today()));
    Text1.selStart = textLaenge(Text1);
}

void Zudevav::jedesJahr_Click() {
    // The marker state is rebuilt from the note text and the three labels; yellow means on, white
    // off.
    MarkerState s{Text3.text(), jedesJahr.foreColor == kMenuGelb, Zeitraum1.foreColor == kMenuGelb,
                  Zeitraum2.foreColor == kMenuGelb};
    s = toggleYearly(std::move(s));
    Text3.setText(s.note);
    jedesJahr.foreColor = s.yearly ? kMenuGelb : ui::kWhite;
}

void Zudevav::Zeitraum1_Click() {
    MarkerState s{Text3.text(), jedesJahr.foreColor == kMenuGelb, Zeitraum1.foreColor == kMenuGelb,
                  Zeitraum2.foreColor == kMenuGelb};
    s = togglePeriodStart(std::move(s));
    Text3.setText(s.note);
    Zeitraum1.foreColor = s.periodStart ? kMenuGelb : ui::kWhite;
    // Both period labels follow the returned state, whichever of the two was clicked.
    Zeitraum2.foreColor = s.periodEnd ? kMenuGelb : ui::kWhite;
}

void Zudevav::Zeitraum2_Click() {
    MarkerState s{Text3.text(), jedesJahr.foreColor == kMenuGelb, Zeitraum1.foreColor == kMenuGelb,
                  Zeitraum2.foreColor == kMenuGelb};
    s = togglePeriodEnd(std::move(s));
    Text3.setText(s.note);
    Zeitraum1.foreColor = s.periodStart ? kMenuGelb : ui::kWhite;
    Zeitraum2.foreColor = s.periodEnd ? kMenuGelb : ui::kWhite;
}

void Zudevav::LabelClear_Click() {
    // The cursor keeps its place for the chosen letter: the letters are read before the date
    // is written (writing it turns them blue).
    const auto zeitraum = gewaehlterZeitraum();
    DatumZudevav.foreColor = kMenuGruen;
    const common::DateTime now = sys_.clock.now();
    const std::string heute = common::formatYmd(now.date);
    Text1.setText(heute);
    Text2.setText(common::formatHhNn(now.time));
    // Jahr puts the cursor after the year (4), Monat after the month (7), Tag after the day (10);
    // with no letter chosen selStart stays where setText left it.
    if (zeitraum == Period::Jahr) {
        Text1.selStart = 4;
    } else if (zeitraum == Period::Monat) {
        Text1.selStart = 7;
    } else if (zeitraum == Period::Tag) {
        Text1.selStart = 10;
    }
    Text1.selLength = 0;
    // The search field gets today's date too, and both fields turn light green to mark the reset.
    MTextSuchen.setText(heute);
    MTextSuchen.backColor = kResetGruen;
    Text1.backColor = kResetGruen;
    PlayClip(7);
    Text1.SetFocus();
}

void Zudevav::beispiellisteUmschalten(ui::ComboBox& liste) {
    // Clicking the button of an open list closes it; otherwise all three lists close and all
    // letters turn blue before the chosen one opens, so at most one is open.
    if (liste.visible) {
        liste.visible = false;
        liste.droppedDown = false;
        return;
    }
    buchstabenFarben(kPeriodeBlau, kPeriodeBlau, kPeriodeBlau);
    for (ui::ComboBox* c : {&Combo1, &Combo2, &Combo3}) {
        c->visible = false;
        c->droppedDown = false;
    }
    const common::DateTime now = sys_.clock.now();
    if (&liste == &Combo1) {
        // The date examples come first, then one entry per full-list row: its date, three spaces
        // and its note.
        std::vector<std::string> eintraege = dateExamples(now.date, {});
        eintraege.reserve(eintraege.size() + ListView1.rowCount());
        for (const ui::ListItem& zeile : ListView1.rows()) {
            std::string eintrag(zeile.cell(common::AppointmentRecord::kDate));
            eintrag += "   ";
            eintrag.append(zeile.cell(common::AppointmentRecord::kNote));
            eintraege.push_back(std::move(eintrag));
        }
        Combo1.list.assign(std::move(eintraege));
        Text1.selStart = 10;
        Text1.selLength = 0;
        Datum2.foreColor = kMenuGelb;
    } else if (&liste == &Combo2) {
        Combo2.list.assign(timeExamples(now.time));
        Text2.selStart = 5;
        Text2.selLength = 0;
    } else {
        // Two kAbbrechen entries lead the notes of every full-list row.
        std::vector<std::string> eintraege = {kAbbrechen, kAbbrechen};
        eintraege.reserve(ListView1.rowCount() + 2);
        for (const ui::ListItem& zeile : ListView1.rows()) {
            eintraege.emplace_back(zeile.cell(common::AppointmentRecord::kNote));
        }
        Combo3.list.assign(std::move(eintraege));  // a sorted list: in alphabetical order
    }
    liste.visible = true;
    liste.droppedDown = true;
}

void Zudevav::keepExampleListOpen(ui::ComboBox& liste) {
    // Choosing a marker keeps the list open (choosing closed it on screen already).
    liste.visible = true;
    liste.droppedDown = true;
}

void Zudevav::exampleListClosed(ui::ComboBox& liste) {
    // Closed without a choice (a click outside it, Esc): the list box goes with its list.
    liste.visible = false;
}

void Zudevav::DatumE_Click() {
    beispiellisteUmschalten(Combo1);
}

void Zudevav::UhrE_Click() {
    beispiellisteUmschalten(Combo2);
}

void Zudevav::NotizE_Click() {
    beispiellisteUmschalten(Combo3);
}

void Zudevav::Combo1_Click() {
    const DateChoice wahl = chooseDateExample(Combo1.text());
    // The three marker choices toggle their marker and leave the list open for another choice; a
    // text choice is written with the cursor at its end; None only closes the list.
    switch (wahl.kind) {
        case DateChoice::Kind::Yearly:
            jedesJahr_Click();
            keepExampleListOpen(Combo1);
            return;
        case DateChoice::Kind::PeriodStart:
            Zeitraum1_Click();
            keepExampleListOpen(Combo1);
            return;
        case DateChoice::Kind::PeriodEnd:
            Zeitraum2_Click();
            keepExampleListOpen(Combo1);
            return;
        case DateChoice::Kind::RecurrenceWindow:
            // A row of the list that holds "Fenster" (the window row, or an appointment whose note
            // holds the word) writes its date first; the window then takes it over.
            if (!wahl.text.empty()) {
                Text1.setText(wahl.text);
            }
            Combo1.visible = false;
            Combo1.droppedDown = false;
            TimerplusOeffnen();
            return;
        case DateChoice::Kind::Text:
            Text1.setText(wahl.text);
            Text1.selStart = textLaenge(Text1);
            Text1.selLength = 0;
            break;
        case DateChoice::Kind::None:
            break;
    }
    Combo1.visible = false;
    Combo1.droppedDown = false;
}

void Zudevav::Combo2_Click() {
    // An empty choice leaves the field as it is; the list closes either way.
    if (const auto zeit = chooseTimeExample(Combo2.text())) {
        Text2.setText(*zeit);
    }
    Combo2.visible = false;
    Combo2.droppedDown = false;
}

void Zudevav::Combo3_Click() {
    // As with the time list, no choice keeps the note, and the list closes either way.
    if (const auto notiz = chooseNoteExample(Combo3.text())) {
        Text3.setText(*notiz);
    }
    Combo3.visible = false;
    Combo3.droppedDown = false;
}

void Zudevav::Frame3AusB_Click() {
    Frame3.visible = false;
    PlayClip(4);
    Anordnen();
}

}  // namespace zudevav
