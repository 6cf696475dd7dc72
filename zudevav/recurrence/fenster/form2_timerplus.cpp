// The Timerplus window's controls, its opening and closing, and its three pages.
#include "zudevav/recurrence/fenster/form2_timerplus.h"

#include "common/case_fold.h"
#include "common/date_format.h"
#include "common/date_parse.h"
#include "common/utf8.h"
#include "zudevav/recurrence/fenster/beispiele.h"
#include "zudevav/recurrence/question.h"

namespace zudevav::recurrence {

namespace {
const char* const kDatumTipp = "Datum eingeben: TT.MM.JJJJ";
const char* const kPfeilTipp = "Zahl an der Cursor-Position scrollen (-) (+)";
constexpr std::uint32_t kFarbSaat = 0x5EED;
}  // namespace

// Aufbauen runs before Verbinden, so the setText calls made while building find no onChange
// handlers yet and trigger none.
Form2_Timerplus::Form2_Timerplus(platform::Services& sys)
    : ui::Form("Form2_Timerplus"), sys_(sys), wochen_(sys.settings, kFarbSaat) {
    Aufbauen();
    WochenseiteAufbauen();
    Verbinden();
}

// Today comes from the clock service, not the system clock directly.
common::Date Form2_Timerplus::heute() const {
    return sys_.clock.today();
}

void Form2_Timerplus::Aufbauen() {
    width = 11400;
    height = 7800;
    keyPreview = true;
    Image1.stretch = true;
    Image1.picture = "timerplus_hintergrund.svg";
    ImageList1.pictures = timerplusIconBilder();

    // One shared style for the plain labels; captions and tips are set individually below.
    for (ui::Label* l : {&Label1, &Label2, &Label6, &Label7, &LabelE8, &LabelJedesJahr, &LabelMuster, &LabelFrage,
                         &Label4, &Label3, &Pfeilindex}) {
        l->backStyle = ui::BackStyle::Transparent;
        l->backColor = ui::kInfoBackground;
        l->foreColor = ui::kBlack;
        l->font.name = "Arial";
        l->font.size = 10;
        l->font.bold = true;
    }
    Label1.caption = "Anfang: ";
    Label1.toolTipText = "Zurücksetzen auf Jahresanfang";
    Label6.caption = "Ende: ";
    Label6.toolTipText = "Zurücksetzen auf Jahresende";
    LabelE8.caption = " C ";
    LabelE8.toolTipText = "Clear, Heute-Datum  /  aktuelle Uhrzeit";
    LabelE8.border = true;
    LabelJedesJahr.caption = "*Jedes Jahr";
    LabelJedesJahr.toolTipText = "*Jedes Jahr z.B.  Geburtag";
    Label8(1).caption = "  {Anf.";
    Label8(2).caption = "  }Ende";
    Label8.forEach([](ui::Label& l) {
        l.toolTipText = "{ } Klammer Zeitraum Anfang oder Ende  (Projekt, Urlaub...)";
        l.backStyle = ui::BackStyle::Transparent;
        l.foreColor = ui::kBlack;
        l.font.name = "Arial";
        l.font.size = 8;
        l.font.bold = true;
    });
    LabelMuster.caption = "?      +Zwischenraum+Zwischenraum";
    LabelMuster.toolTipText = "Muster:  ''JJJJ+2W+1Fr'' (Jahreszahl+2Woche+1Freitag, Treffs, Termine...)    ";
    LabelMuster.font.size = 7;
    LabelFrage.caption = "?";
    LabelFrage.toolTipText = "Tipps";
    LabelFrage.alignment = ui::Alignment::Center;

    // TextE2 has no index 3: 0 is the start date, 1 the time, 2 the end date, 4 the note. These
    // texts are placeholders that Form_Load replaces.
    TextE2(0).setText("00.00.0000");
    TextE2(0).toolTipText = kDatumTipp;
    TextE2(1).setText("00:00");
    TextE2(1).toolTipText = "Uhrzeit hh:mm";
    TextE2(2).setText("00.00.0000");
    TextE2(2).toolTipText = kDatumTipp;
    TextE2(4).setText("Notizen");
    TextE2(4).multiLine = true;
    TextE2.forEach([](ui::TextBox& t) {
        t.font.name = "Arial";
        t.font.size = 12;
        t.font.bold = true;
    });
    // Set after the forEach so that the note overrides the shared bold 12-point font.
    TextE2(4).font.size = 11;
    TextE2(4).font.bold = false;
    TextE2(4).foreColor = kNotizReferenz;
    Eingabefeld.setText("Beispiele");
    Eingabefeld.toolTipText = "Filter ändern + Abschlusstaste ";
    Eingabefeld.font.name = "Arial";
    Eingabefeld.font.size = 12;
    Eingabefeld.font.bold = true;

    // The arrow pairs: up-triangle above, down-triangle below.
    for (int i = 0; i <= 5; ++i) {
        ui::Label& l = Label16(i);
        l.toolTipText = kPfeilTipp;
        l.alignment = ui::Alignment::Center;
        l.font.size = 7;
        l.backStyle = ui::BackStyle::Transparent;
        l.foreColor = ui::kBlack;
    }
    // Up arrows at indices 1, 3 and 4 and down arrows at 0, 2 and 5; Label16_Click receives the
    // index.
    for (int i : {1, 3, 4}) {
        Label16(i).caption = "\u25B2";
    }
    for (int i : {0, 2, 5}) {
        Label16(i).caption = "\u25BC";
    }
    Image3(0).picture = "pfeil_hoch.svg";
    Image3(0).toolTipText = "1 Tag rückwärts";
    Image3(1).picture = "pfeil_runter.svg";
    Image3(1).toolTipText = "1 Tag vorwärts";
    Image3.forEach([](ui::Image& i) { i.stretch = true; });
    Pfeilindex.caption = "\u25C4";
    Pfeilindex.toolTipText = "Anfangstag verschieben.      Maustaste gedrückt halten und vertikal bewegen";
    Pfeilindex.foreColor = kMarkerFarbe;
    Pfeilindex.font.size = 12;
    Image2.picture = "neu_laden.svg";
    Image2.stretch = true;
    Image2.toolTipText = "Neu berechnen und einlesen";

    // The tab indices equal kTextseite, kWochenseite and kListe, which lets SeiteZeigen and
    // Label5_Click use the index as the page number.
    const char* const tabs[] = {"Textseite", "| Wochen |", "Liste"};
    for (int i = 0; i <= 2; ++i) {
        ui::Label& l = Label5(i);
        l.caption = tabs[i];
        l.alignment = ui::Alignment::Center;
        l.backColor = ui::kInfoBackground;
        l.backStyle = ui::BackStyle::Transparent;
        l.foreColor = ui::kBlack;
        l.font.name = "Arial";
        l.font.size = 9;
        l.font.bold = true;
    }
    CommandDatei1(0).caption = "\u25BC";
    CommandDatei1(0).toolTipText = "Filterliste";

    ListView2.toolTipText = "Liste der berechneten  Termine.";
    ListView2.smallIcons = &ImageList1;
    ListView2.font.name = "Arial";
    ListView2.font.size = 10;
    ListView2.multiSelect = true;
    ListView2.fullRowSelect = true;
    // Only indices 1 to 12 of the scale get handlers; index 0 stays hidden.
    Labelskala(0).visible = false;
    Labelskala.forEach([](ui::Label& l) {
        l.backStyle = ui::BackStyle::Transparent;
        l.backColor = ui::kInfoBackground;
        l.alignment = ui::Alignment::Center;
        l.foreColor = ui::kBlack;
        l.font.size = 8;
    });

    Label4.caption = "1x";
    Label4.toolTipText = "Anzahl Termine (Zeilen), die zur Terminliste hinzu gefügt werden.";
    Command1(0).caption = "Speichern...";
    Command1(0).toolTipText = "Übergeben und speichern...";
    Command1(1).picture = "rueckgaengig.svg";
    Command1(1).toolTipText = "Rückgängig";
    Command1(2).picture = "schere.svg";
    Command1(2).toolTipText = "Markierte Zeile(n) ausschneiden";
    Command1(4).caption = "Abbrechen";
    Command1(4).toolTipText = "Zurück zum Startfenster";

    ComboListView1.toolTipText = "Eine Filter-Zeile auswählen";
    ComboListView1.hideColumnHeaders = true;
    ComboListView1.smallIcons = &ImageList1;
    ComboListView1.multiSelect = false;
    ComboListView1.visible = false;
    ComboListView1.font.name = "Arial";
    ComboListView1.font.size = 10;

    // Panel 0 is later given the appointment file's path in Form_Load.
    StatusBar1.setPanels({{"Datei oder Ordner extern öffnen...", 6000, ui::Alignment::Left, {}, {}},
                          {"Datum Heute", 3000, ui::Alignment::Left, {}, {}}});
}

void Form2_Timerplus::Verbinden() {
    onLoad = [this] { Form_Load(); };
    onActivate = [this] { Form_Activate(); };
    // The cancel argument is ignored, so closing is never refused.
    onUnload = [this](int&) { Form_Unload(); };
    onResize = [this] { Anordnen(); };
    // Moving over bare window area clears the highlight; controls pass themselves to Hervorheben
    // instead.
    onMouseMove = [this](const ui::MouseArgs&) { Hervorheben(nullptr); };
    for (int i : {0, 1, 2, 4}) {
        TextE2(i).onChange = [this, i] { TextE2_Change(i); };
        // Enter computes in the date and time fields; in the note it makes a new line.
        if (i != 4) {
            TextE2(i).onKeyUp = [this](int& key, int) {
                if (key == ui::key::Return) {
                    Berechnen();
                }
            };
        }
        TextE2(i).onMouseMove = [this, i](const ui::MouseArgs&) { Hervorheben(&TextE2(i)); };
    }
    Eingabefeld.onKeyUp = [this](int& key, int) {
        // Every key puts the field's background back to the example list's colour, whatever colour
        // was set before.
        Eingabefeld.backColor = ComboListView1.backColor.get();
        if (key == ui::key::Return) {
            Berechnen();
        }
    };
    for (int i = 0; i <= 5; ++i) {
        Label16(i).onClick = [this, i] { Label16_Click(i); };
    }
    for (int i = 0; i <= 1; ++i) {
        Image3(i).onClick = [this, i] { Image3_Click(i); };
    }
    for (int i = 1; i <= 12; ++i) {
        Labelskala(i).onClick = [this, i] { Labelskala_Click(i); };
        Labelskala(i).onMouseMove = [this, i](const ui::MouseArgs&) { Hervorheben(&Labelskala(i)); };
    }
    for (int i = 0; i <= 2; ++i) {
        Label5(i).onClick = [this, i] { Label5_Click(i); };
    }
    for (int i : {0, 1, 2, 4}) {
        Command1(i).onClick = [this, i] { Command1_Click(i); };
    }
    Image2.onClick = [this] { Berechnen(); };
    Image2.onMouseMove = [this](const ui::MouseArgs&) { Hervorheben(&Image2); };
    Label1.onClick = [this] { Label1_Click(); };
    Label1.onMouseMove = [this](const ui::MouseArgs&) { Hervorheben(&Label1); };
    Label6.onClick = [this] { Label6_Click(); };
    Label6.onMouseMove = [this](const ui::MouseArgs&) { Hervorheben(&Label6); };
    LabelE8.onMouseUp = [this](const ui::MouseArgs& m) { LabelE8_MouseUp(m.button); };
    // If the note page is hidden, it is switched to the text page so that the effect of the toggle
    // can be seen.
    LabelJedesJahr.onClick = [this] {
        JedesJahrEinAus();
        if (!TextE2(4).visible) {
            SeiteZeigen(kTextseite);
        }
    };
    LabelJedesJahr.onMouseMove = [this](const ui::MouseArgs&) { Hervorheben(&LabelJedesJahr); };
    for (int i = 1; i <= 2; ++i) {
        Label8(i).onClick = [this, i] { Label8_Click(i); };
        Label8(i).onMouseMove = [this, i](const ui::MouseArgs&) { Hervorheben(&Label8(i)); };
    }
    CommandDatei1(0).onClick = [this] { CommandDatei1_Click(); };
    ComboListView1.onMouseUp = [this](const ui::MouseArgs& m) {
        // selectedItem below zero means nothing is selected; only the left button chooses a row.
        if (m.button == ui::kLeftButton && ComboListView1.selectedItem >= 0) {
            ComboListView1_Waehlen(static_cast<std::size_t>(ComboListView1.selectedItem.get()));
        }
    };
    ComboListView1.onKeyUp = [this](int& key, int) {
        if (key == ui::key::Return && ComboListView1.selectedItem >= 0) {
            ComboListView1_Waehlen(static_cast<std::size_t>(ComboListView1.selectedItem.get()));
        }
    };
    LabelFrage.onClick = [this] { LabelFrage_Click(); };
    LabelMuster.onMouseUp = [this](const ui::MouseArgs&) { LabelMuster_MouseUp(); };
    LabelMuster.onMouseMove = [this](const ui::MouseArgs&) { Hervorheben(&LabelMuster); };
    StatusBar1.onPanelClick = [this](std::size_t p) { StatusBar1_PanelClick(p); };
    Timer1.onTimer = [this] { Timer1_Timer(); };
    // The label's own y is turned into window coordinates by adding its top, because the label
    // moves while it is dragged and its local y would shift with it.
    Pfeilindex.onMouseDown = [this](const ui::MouseArgs& m) { Pfeilindex_MouseDown(Pfeilindex.top + m.y); };
    Pfeilindex.onMouseMove = [this](const ui::MouseArgs& m) { Pfeilindex_MouseMove(Pfeilindex.top + m.y); };
    Pfeilindex.onMouseUp = [this](const ui::MouseArgs&) { Pfeilindex_MouseUp(); };
    ListView2.onKeyUp = [this](int& key, int) {
        if (key == ui::key::Delete) {
            Ausschneiden();
        }
    };
    Image1.onMouseMove = [this](const ui::MouseArgs&) { Hervorheben(nullptr); };
}

// ---- opening and closing

void Form2_Timerplus::Form_Load() {
    // Kept hidden until the first Form_Activate shows it.
    visible = false;
    caption = std::string("Timerplus - ") + kProduktname;
    MonatsskalaAufbauen();
    icon = hauptfensterIcon;
    backColor = hauptfensterFarbe;
    StatusBar1.panel(0).text = BuchTimer;
    // The background picture is shown only when one was set.
    Image1.visible = !Image1.picture->empty();

    // Without the hook the fields start from an empty entry bar: start today, time 00:00, empty
    // note.
    const Eingabeleiste leiste = eingabeleisteLesen ? eingabeleisteLesen() : Eingabeleiste{};
    const auto datum = common::parseDate(leiste.datum);
    // A pattern in the entry bar's date field ("+2W") is no date: the start is today.
    const common::Date anfang = datum ? *datum : heute();
    TextE2(0).setText(common::formatDdMmYyyy(anfang));
    const auto uhr = common::parseTime(leiste.uhr);
    // An unreadable time falls back to 00:00.
    TextE2(1).setText(uhr ? common::formatHhNn(*uhr) : std::string("00:00"));
    TextE2(4).setText(leiste.notiz);
    TextE2(4).foreColor = leiste.notizFarbe;
    // The end is 31 December of the start's year: a start of 15.03.2010 gives 31.12.2010.
    TextE2(2).setText(common::formatDdMmYyyy(common::makeDate(common::yearOf(anfang), 12, 31)));
    BeispieleAufbauen();
    WochenR.setText("4");
    // Called directly so that the week page follows the default rhythm of 4.
    WochenR_Change();
    // A freshly loaded window has nothing to save yet.
    speichernNormal();
    geladen_ = true;
    Anordnen();
}

void Form2_Timerplus::Form_Activate() {
    // tag serves as a first-time flag: only the first activation shows the window, selects the
    // text page and places the arrow.
    if (!tag->empty()) {
        return;
    }
    tag = "1";
    visible = true;
    SeiteZeigen(kTextseite);
    PfeilPlatzieren();
}

void Form2_Timerplus::Form_Unload() {
    wochen_.fensterSchliessen();
}

void Form2_Timerplus::speichernRosa() {
    Command1(0).backColor = kRosa;
}

void Form2_Timerplus::speichernNormal() {
    Command1(0).backColor = ui::kButtonFace;
}

// ---- pages

int Form2_Timerplus::gezeigteSeite() const {
    // The week page is checked first, then the list, then the note; -1 means none of the three is
    // visible.
    if (Picture2Plus.visible) {
        return kWochenseite;
    }
    if (ListView2.visible) {
        return kListe;
    }
    return TextE2(4).visible ? kTextseite : -1;
}

// The example list is always closed. A page number outside 0 to 2 hides all three pages and leaves
// every tab transparent.
void Form2_Timerplus::SeiteZeigen(int seite) {
    ComboListView1.visible = false;
    TextE2(4).visible = seite == kTextseite;
    Picture2Plus.visible = seite == kWochenseite;
    ListView2.visible = seite == kListe;
    for (int i = 0; i <= 2; ++i) {
        Label5(i).backStyle = i == seite ? ui::BackStyle::Opaque : ui::BackStyle::Transparent;
    }
    if (seite == kWochenseite) {
        // Case-insensitive, so filter text that already names the rhythm is kept.
        if (!common::containsIgnoreCase(Eingabefeld.text(), "wochen_rhythmus")) {
            Eingabefeld.setText("Wochen_Rhythmus");
        }
        // Puts the caret after the last character; the length is counted in characters, not bytes.
        WochenR.selStart = static_cast<int>(common::utf8::length(WochenR.text()));
        WochenR.selLength = 0;
        WochenR.SetFocus();
        WochenseiteAnordnen();
    } else if (seite == kListe) {
        // Brings the list to the front over the other controls.
        ListView2.ZOrder(0);
    }
}

void Form2_Timerplus::Label5_Click(int i) {
    // The list tab computes instead when the filter field holds a '+', which marks a pattern.
    if (i == kListe && Eingabefeld.text().find('+') != std::string::npos) {
        Berechnen();
        return;
    }
    SeiteZeigen(i);
}

void Form2_Timerplus::Command1_Click(int i) {
    switch (i) {
        case 0:
            Uebergeben();
            break;
        case 1:
            Rueckgaengig();
            break;
        case 2:
            Ausschneiden();
            break;
        case 4:
            // The hook is optional; the calendar gets focus before this window unloads.
            if (hauptfensterFokus) {
                hauptfensterFokus();
            }
            Unload();
            break;
        default:
            break;
    }
}

// Each call restarts the sampler's count, so a long loop's first real look at input comes at its
// hundredth step. The returned value points into this window and is only usable while the window
// exists.
Interruption Form2_Timerplus::unterbrechung() {
    stichprobe_.beginnen();
    return Interruption{&stichprobe_, &sys_.dialogs};
}

}  // namespace zudevav::recurrence
