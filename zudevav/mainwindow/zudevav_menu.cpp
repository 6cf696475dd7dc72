// The command surface of the main window: views, the side-menu rule, menu on/off, the period
// selector, keys, hover highlighting and the event wiring.
#include "common/data_folder.h"
#include "common/date_format.h"
#include "common/date_math.h"
#include "common/date_parse.h"
#include "platform/sound_out.h"
#include "zudevav/mainwindow/bilder.h"
#include "zudevav/mainwindow/zudevav.h"

namespace zudevav {

namespace {
// Caption that AnsichtKalender, Hilfe and Anhalten set on the window first; Anhalten and the
// download-complete handler then put the page's location name in its place.
const std::string kBearbeiten = "Bearbeiten ...";
// The help anchors of the side-menu labels.
constexpr const char* kHilfeAnker[10] = {"Musik",        "Internet",    "Kalender",  "Importieren", "Exportieren",
                                         "Aussortieren", "Korrigieren", "Feiertage", "Symbol",      "Uhr"};
}  // namespace

// Gives a date only when Text1 both parses and passes isValidDate. Empty or malformed text gives
// nullopt, so callers can fall back to today.
std::optional<common::Date> Zudevav::datumAusText1() const {
    auto d = common::parseDate(Text1.text());
    if (d && common::isValidDate(*d)) {
        return d;
    }
    return std::nullopt;
}

// Puts the window into the neutral state that every view starts from. It hides all content panes
// and turns every side-menu label white, the colour MenuLabel_Click reads as "closed". It also
// restores the search caption and clears the status captions. Callers then show their own pane and
// call Anordnen.
void Zudevav::AnsichtZuruecksetzen() {
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&FrameSuchen, &Bild1, &Bild2, &Linie, &brwWebZudevav, &Texteditor, &Frame9,
                                             &ListView1, &ListView2, &cboAddress}) {
        c->visible = false;
    }
    Frame3.visible = true;
    Frame8.visible = true;
    Frame5.visible = false;
    FrameMonate.visible = false;
    for (ui::Label* l : menuLabels()) {
        l->foreColor = kMenuWeiss;
    }
    MSuchen.caption = "Suchen";
    MSuchen.toolTipText = "Zeichen eingeben";
    Schere.visible = false;
    allesausschneiden.visible = false;
    EBearbeiten.picture = "bearbeiten.svg";
    EVorschau.picture = "vorschau.svg";
    EBearbeiten.visible = true;
    EVorschau.visible = true;
    Speicherpfad.caption.clear();
    Pfad.caption.clear();
    Datum.caption.clear();
    Heute.visible = false;
    iconGefunden.visible = false;
    Timer.foreColor = ui::kWhite;
    ImageRefresh.visible = false;
    // Every view change clears the abort flag that Escape sets in Form_KeyUp.
    Abgebrochen = false;
}

// Calendar view. It resets the window, shows the browser bar and opens kalender.htm with a
// day-of-year argument three days before today. For example, on day 45 of the year the page gets
// "42".
void Zudevav::AnsichtKalender() {
    caption = kBearbeiten;
    dialogDateiname = Folder_Zindor() + "zindor.txt";
    AnsichtZuruecksetzen();
    ImageRefresh.visible = false;
    BLeiste.visible = true;
    // Hides the entry-bar captions and the cut controls, so only the browser controls remain over
    // the calendar page.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Datum, &DatumB, &Pfad, &PfadB, &iconGefunden, &Schere,
                                                              &allesausschneiden}) {
        c->visible = false;
    }
    brwWebZudevav.Navigate(Seitenadresse("kalender.htm", std::to_string(common::dayOfYear(sys_.clock.today()) - 3)));
    brwWebZudevav.visible = true;
    LogoDatum.picture = "logo_kalender.svg";
    Anordnen();
}

// Toggles the side menu. It counts as open when FrameMenu is visible and U4b is hidden. Each
// branch swaps U4 and U4b, so only one of the two toggle pictures is ever visible.
void Zudevav::U4b_Click() {
    if (FrameMenu.visible && !U4b.visible) {
        // The menu is open: close it and bring the entry bar back at now.
        VScroll1.visible = false;
        EingabeleisteJetzt();
        // The entry bar comes back only when the text editor is not in front, so closing the menu
        // never covers the editor.
        if (!Texteditor.visible) {
            Frame3.visible = true;
        }
        FrameMenu.visible = false;
        Anordnen();
        U4b.visible = true;
        U4.visible = false;
        PlayClip(4);
        return;
    }
    PlayClip(4);
    FrameMenu.visible = true;
    // Opening the menu while the viewer shows an address containing "http" switches to the
    // calendar page first. Local pages stay where they are.
    if (brwWebZudevav.visible && brwWebZudevav.LocationURL().find("http") != std::string::npos) {
        AnsichtKalender();
    }
    // Re-runs the view of whichever list is shown (ListView1 through AnsichtAlle, ListView2
    // through AnsichtHeute) before Anordnen lays out the opened menu.
    if (ListView1.visible) {
        AnsichtAlle();
    } else if (ListView2.visible) {
        AnsichtHeute();
    }
    Anordnen();
    Datum.caption.clear();
    U4.visible = true;
    U4b.visible = false;
}

// The closing branch of U4b_Click does not re-run the list views, so this handler refreshes the
// shown list first and then toggles the menu.
void Zudevav::MFrame4AusB_Click() {
    if (ListView1.visible) {
        AnsichtAlle();
    } else if (ListView2.visible) {
        AnsichtHeute();
    }
    U4b_Click();
}

void Zudevav::MenuLabel_Click(int index) {
    // Ten labels are handled (0..9), matching menuLabels(), MSymbol1(1..10) and kHilfeAnker. Any
    // other index is ignored.
    if (index < 0 || index > 9) {
        return;
    }
    ui::Label& label = *menuLabels()[static_cast<std::size_t>(index)];
    // Korrigieren asks for confirmation first. Declining leaves the view and the label colour
    // unchanged.
    if (&label == &MKorrigieren && !KorrigierenFragen()) {
        return;
    }
    if (&label == &MImportieren) {
        MImportieren_Click();  // asks first and keeps the link pane: its own way
        return;
    }
    // The label colour is the open/closed state. White means closed, so this click opens the
    // function: it copies the symbol picture to LogoDatum, colours the label green for indexes 0
    // and 2 and yellow for the others, and calls openMenuFunction. Any other colour means open.
    // For example, index 5 clicked once turns yellow and runs AussortierenOeffnen. Clicked again,
    // it runs AussortierenSchliessen and shows hilfe.htm at "Aussortieren".
    if (label.foreColor == kMenuWeiss) {
        AnsichtZuruecksetzen();
        // MSymbol1 counts from 1, so label index i uses symbol i + 1.
        LogoDatum.picture = MSymbol1(index + 1).picture;
        label.foreColor = (index == 0 || index == 2) ? kMenuGruen : kMenuGelb;
        Anordnen();
        openMenuFunction(index);
        return;
    }
    // The reset turns the label white again, so the next click opens the function anew.
    AnsichtZuruecksetzen();
    closeMenuFunction(index);
    brwWebZudevav.visible = true;
    brwWebZudevav.Navigate(Seitenadresse("hilfe.htm", kHilfeAnker[static_cast<std::size_t>(index)]));
    Anordnen();
}

// Maps a label index to its opening call. Index 3 and anything outside 0..9 fall to the default
// and do nothing.
void Zudevav::openMenuFunction(int index) {
    // Importieren (3) is opened by its own way before this.
    switch (index) {
        case 0:
            MusikOeffnen();
            break;
        case 1:
            InternetOeffnen();
            break;
        case 2:
            KalenderFarbenOeffnen();
            break;
        case 4:
            Exportieren();
            break;
        case 5:
            AussortierenOeffnen();
            break;
        case 6:
            KorrigierenOeffnen();
            break;
        case 7:
            FeiertageOeffnen();
            break;
        case 8:
            SymbolFrage();
            break;
        case 9:
            UhrOeffnen();
            break;
        default:
            break;
    }
}

// Only indexes 0, 2, 5 and 9 close anything. Combo4_Click also calls this with 2 to close the
// colour dialog after choosing a month.
void Zudevav::closeMenuFunction(int index) {
    // What a function opened and closes again; nothing for the functions not built yet.
    switch (index) {
        case 0:
            MusikSchliessen();
            break;
        case 2:
            KalenderFarbenSchliessen();
            break;
        case 5:
            AussortierenSchliessen();
            break;
        case 9:
            UhrSchliessen();
            break;
        default:
            break;
    }
}

// welche picks the period: 0 is year, 1 is month, 2 is day. The matching letter label and
// side-menu label turn yellow, the other two pairs and PWoche turn blue, and the caret goes to
// offset 4, 7 or 10 of Text1. Periodenpfeil reads these yellow colours as the chosen period. The
// callers in this file pass only 0, 1 or 2.
void Zudevav::PeriodeWaehlen(int welche) {
    ui::Label* buchstaben[3] = {&Datum4, &Datum3, &Datum2};
    ui::Label* seitenmenu[3] = {&PJahr, &PMonat, &PTag};
    const int cursor[3] = {4, 7, 10};
    for (int i = 0; i < 3; ++i) {
        const ui::Color c = i == welche ? kMenuGelb : kPeriodeBlau;
        buchstaben[i]->foreColor = c;
        seitenmenu[i]->foreColor = c;
    }
    PWoche.foreColor = kPeriodeBlau;
    Text1.selStart = cursor[welche];
    Text1.selLength = 0;
}

// The letter labels run backwards against the array: Datum2 is day (2), Datum3 is month (1) and
// Datum4 is year (0).
void Zudevav::Datum2_Click() {
    PeriodeWaehlen(2);
}
void Zudevav::Datum3_Click() {
    PeriodeWaehlen(1);
}
void Zudevav::Datum4_Click() {
    PeriodeWaehlen(0);
}

// Resets all four side-menu period labels, PWoche included, before selecting the day.
void Zudevav::PTag_Click() {
    for (ui::Label* l : {&PJahr, &PMonat, &PTag, &PWoche}) {
        l->foreColor = kPeriodeBlau;
    }
    PeriodeWaehlen(2);
}

void Zudevav::PMonat_Click() {
    for (ui::Label* l : {&PJahr, &PMonat, &PTag, &PWoche}) {
        l->foreColor = kPeriodeBlau;
    }
    PeriodeWaehlen(1);
}

void Zudevav::PJahr_Click() {
    for (ui::Label* l : {&PJahr, &PMonat, &PTag, &PWoche}) {
        l->foreColor = kPeriodeBlau;
    }
    PeriodeWaehlen(0);
}

// The week has no letter label and no caret position, so it only colours PWoche yellow.
// Periodenpfeil then finds none of year, month or day yellow and steps by 7 days.
void Zudevav::PWoche_Click() {
    for (ui::Label* l : {&PJahr, &PMonat, &PTag}) {
        l->foreColor = kPeriodeBlau;
    }
    PWoche.foreColor = kMenuGelb;
}

// Marks Label10 green so hover clearing leaves it alone. It raises the search frame with ZOrder(0)
// and lays out the window. Only then does it install the example pictures and write the help,
// before navigating to hilfe.htm.
void Zudevav::Hilfe() {
    caption = kBearbeiten;
    AnsichtZuruecksetzen();
    Label10.foreColor = kMenuGruen;
    Frame3.visible = true;
    FrameSuchen.visible = true;
    FrameSuchen.ZOrder(0);
    Anordnen();
    BeispielbilderInstallieren();
    HilfeSchreiben();
    brwWebZudevav.visible = true;
    brwWebZudevav.Navigate(Seitenadresse("hilfe.htm"));
}

void Zudevav::Notiz() {
    // Green keeps the Notiz label from being reset by HervorhebungAufheben. The false argument
    // selects the non-alarm companion program.
    Label26.foreColor = kMenuGruen;
    BegleitprogrammStarten(false);
}

void Zudevav::Image8_Click() {
    // The address bar shows or hides, only while the viewer is in front.
    if (!brwWebZudevav.visible) {
        return;
    }
    cboAddress.visible = !cboAddress.visible;
    Anordnen();
}

void Zudevav::SchlossUmschalten() {
    // The message marks the current state with "[x]" on either the Yes line or the No line.
    std::string text = "Internetzugang sperren? (nur in diesem Programm)\r\n\r\nJa = öffnen";
    if (InternetsperreOffen) {
        text += " [x]";
    }
    text += "\r\n\r\nNein = sperren";
    if (!InternetsperreOffen) {
        text += " [x]";
    }
    text += "\r\n";
    const platform::Answer a =
        sys_.dialogs.msgBox(text, platform::Buttons::YesNoCancel, platform::Icon::Question, 3, {}, true);
    // Yes opens access and No blocks it. Cancel or any other answer returns and leaves both the
    // flag and the lock pictures unchanged.
    if (a == platform::Answer::Yes) {
        InternetsperreOffen = true;
    } else if (a == platform::Answer::No) {
        InternetsperreOffen = false;
    } else {
        return;
    }
    // The two lock pictures always show opposite states, so exactly one of them is visible.
    ImageSchlossB.visible = InternetsperreOffen;
    ImageSchloss.visible = !InternetsperreOffen;
}

void Zudevav::Zurueck() {
    // With the viewer shown, this enables timTimer and navigates back. Otherwise it only brings
    // the viewer to the front without navigating. Vor does the same forwards.
    if (brwWebZudevav.visible) {
        timTimer.enabled = true;
        brwWebZudevav.GoBack();
    } else {
        AnsichtZuruecksetzen();
        brwWebZudevav.visible = true;
        Anordnen();
    }
}

void Zudevav::Vor() {
    if (brwWebZudevav.visible) {
        timTimer.enabled = true;
        brwWebZudevav.GoForward();
    } else {
        AnsichtZuruecksetzen();
        brwWebZudevav.visible = true;
        Anordnen();
    }
}

void Zudevav::Anhalten() {
    caption = kBearbeiten;
    timTimer.enabled = false;
    brwWebZudevav.Stop();
    caption = brwWebZudevav.LocationName();
}

void Zudevav::Form_KeyUp(int& keyCode, int shift) {
    // shift is a modifier bitmask. Letter and digit keys are matched by their uppercase character
    // codes and act only together with Alt or Ctrl.
    const bool ctrl = (shift & ui::kCtrlMask) != 0;
    const bool alt = (shift & ui::kAltMask) != 0;
    switch (keyCode) {
        case ui::key::F1:
            if (ctrl) {
                Hilfe();
            }
            Zurueck();
            break;
        case ui::key::F2:
            Vor();
            break;
        case ui::key::F3:
            // F3 stops loading only while the viewer is shown. Otherwise it acts as a click on
            // Label7.
            if (brwWebZudevav.visible) {
                Anhalten();
            } else {
                Label7_Click();
            }
            break;
        case ui::key::F4:
            Aktualisieren();
            break;
        case ui::key::F5:
            Startseite();
            break;
        case ui::key::F6:
            OnlineSuchen();
            break;
        case ui::key::F7:
            Image8_Click();
            break;
        case ui::key::F8:
            AnsichtKalender();
            break;
        case ui::key::F9:
            AnsichtAlle();
            break;
        case ui::key::F10:
            AnsichtHeute();
            break;
        case ui::key::F11:
            U4b_Click();
            break;
        case ui::key::F12:
            BegleitprogrammStarten(true);
            break;
        case ui::key::Escape:
            if (brwWebZudevav.visible) {
                brwWebZudevav.Stop();
            }
            // U4b_Click toggles the menu, so Escape closes an open menu and opens a closed one.
            // Sound is stopped only when a sound output exists.
            U4b_Click();
            Abgebrochen = true;
            if (sys_.sound != nullptr) {
                platform::StopSound(*sys_.sound);
            }
            break;
        case ui::key::Left:
            // The arrow keys navigate the viewer only while the entry bar (Frame3) is hidden.
            if (!Frame3.visible) {
                brwWebZudevav.GoBack();
            }
            break;
        case ui::key::Right:
            if (!Frame3.visible) {
                brwWebZudevav.GoForward();
            }
            break;
        case 'E':
            if (alt) {
                Auffrischen();
            }
            break;
        case '2':
            if (ctrl) {
                TimerplusOeffnen();
            }
            break;
        case ui::key::Delete:
            // In a list (not while typing in a text box or a list box): cut the marked rows.
            if ((ListView1.visible || ListView2.visible) && !fokusImTextfeld()) {
                // Cancel keeps the rows. Any other answer cuts them.
                if (ZeilenAusschneidenFragen() != platform::Answer::Cancel) {
                    ZeilenAusschneiden();
                }
            }
            break;
        case 'S':
            if (alt) {
                Schere_Click();
            }
            break;
        case 'H':
            if (alt) {
                Hilfe();
            }
            break;
        case 'N':
            if (alt) {
                Notiz();
            }
            break;
        case '1':
            if (ctrl) {
                Bildschirmfoto();
            }
            break;
        case 'W':
            if (alt) {
                BegleitprogrammStarten(true);
            }
            break;
        default:
            break;
    }
}

// ---- hover highlighting

void Zudevav::HervorhebungAufheben(bool ueberListe) {
    // Hides every highlight twin and shows the plain pictures again. It returns the text buttons
    // to their default colour except green ones, which mark an open function, and clears the hover
    // tool tips. With ueberListe it also turns the period labels blue. That drops the chosen
    // period, so the next arrow press starts again at year through PeriodeWaehlen(0).
    for (ui::Image* t : browserZwillinge()) {
        t->visible = false;
    }
    for (ui::Image* t : {&Image8b, &Image10b}) {
        t->visible = false;
    }
    BText.forEach([](ui::Label& l) { l.foreColor = kLeisteBlau; });
    for (ui::Label* l : {&Label26, &Label7, &Label10, &DatumZudevav}) {
        if (l->foreColor != kMenuGruen) {
            l->foreColor = ui::kButtonFace;
        }
    }
    Pfad.foreColor = ui::kWhite;
    for (ui::Image* t : {&ImageE1b, &ImageE2b, &ImageEUhrB, &ImageEUhr2B, &speichern1b, &Frame3AusB, &PfeilraufB,
                         &PfeilrunterB, &MFrame4AusB}) {
        t->visible = false;
    }
    for (ui::Image* p : {&ImageE1, &ImageE2, &ImageEUhr, &ImageEUhr2, &speichern1, &Frame3Aus}) {
        p->visible = true;
    }
    MSuchen.foreColor = ui::kYellow;
    Speicherpfad.caption.clear();
    Datum.toolTipText.clear();
    Pfad.toolTipText.clear();
    if (ueberListe) {
        for (ui::Label* l : {&PJahr, &PMonat, &PTag, &PWoche}) {
            l->foreColor = kPeriodeBlau;
        }
    }
}

// Linear search of pictureButtons(). It returns nullptr for a picture that has no highlight twin.
ui::Image* Zudevav::zwillingVon(ui::Image& plain) {
    for (const PictureButton& k : pictureButtons()) {
        if (k.plain == &plain) {
            return k.twin;
        }
    }
    return nullptr;
}

void Zudevav::BildHervorheben(ui::Image& plain) {
    ui::Image* twin = zwillingVon(plain);
    // Returns early when the twin already shows, so repeated mouse-move events over the same
    // picture do not clear and redraw.
    if (twin == nullptr || twin->visible) {
        return;
    }
    HervorhebungAufheben(false);
    twin->visible = true;
    const auto bilder = browserBilder();
    // The six browser pictures pair with captions BText(1..6). For example, the third picture in
    // browserBilder() lights BText(3).
    for (int i = 0; i < 6; ++i) {
        if (bilder[static_cast<std::size_t>(i)] == &plain) {
            BText(i + 1).foreColor = kMenuGelb;
        }
    }
}

void Zudevav::TextknopfHervorheben(ui::Label& label) {
    // Green (an open function) and yellow (already highlighted) labels are left alone. Any other
    // colour clears all hovers and turns this label yellow.
    if (label.foreColor != kMenuGruen && label.foreColor != kMenuGelb) {
        HervorhebungAufheben(false);
        label.foreColor = kMenuGelb;
    }
}

// ---- wiring

void Zudevav::Verbinden() {
    // All handlers capture this and are stored in the window's own controls.
    onLoad = [this] { Form_Load(); };
    onResize = [this] { Form_Resize(); };
    onQueryUnload = [this](int& cancel, int mode) { Form_QueryUnload(cancel, mode); };
    onKeyUp = [this](int& key, int shift) { Form_KeyUp(key, shift); };
    Timer1.onTimer = [this] { Timer1_Timer(); };
    brwWebZudevav.onBeforeNavigate2 = [this](const std::string& url, bool& cancel) {
        brwWebZudevav_BeforeNavigate2(url, cancel);
    };
    brwWebZudevav.onRendererGone = [this] { brwWebZudevav_RendererGone(); };
    brwWebZudevav.onDownloadComplete = [this] { caption = brwWebZudevav.LocationName(); };

    const auto labels = menuLabels();
    for (int i = 0; i < 10; ++i) {
        // Both the text label and its symbol MSymbol1(i + 1) route to MenuLabel_Click(i).
        // Capturing i by value gives each closure its own index.
        labels[static_cast<std::size_t>(i)]->onClick = [this, i] { MenuLabel_Click(i); };
        MSymbol1(i + 1).onClick = [this, i] { MenuLabel_Click(i); };
    }
    U4b.onClick = [this] { U4b_Click(); };
    U4.onClick = [this] { U4b_Click(); };
    MFrame4AusB.onClick = [this] { MFrame4AusB_Click(); };
    Datum2.onClick = [this] { Datum2_Click(); };
    Datum3.onClick = [this] { Datum3_Click(); };
    Datum4.onClick = [this] { Datum4_Click(); };
    PTag.onClick = [this] { PTag_Click(); };
    PMonat.onClick = [this] { PMonat_Click(); };
    PJahr.onClick = [this] { PJahr_Click(); };
    PWoche.onClick = [this] { PWoche_Click(); };
    Label10.onClick = [this] { Hilfe(); };
    Label26.onClick = [this] { Notiz(); };
    Image10b.onClick = [this] { Unload(); };
    U0.onClick = [this] { BegleitprogrammStarten(true); };
    Image1b.onClick = [this] { Zurueck(); };
    Image2b.onClick = [this] { Vor(); };
    Image3b.onClick = [this] { Anhalten(); };
    Image4b.onClick = [this] { Aktualisieren(); };
    Image8b.onClick = [this] { Image8_Click(); };
    ImageSchloss.onClick = [this] { SchlossUmschalten(); };
    ImageSchlossB.onClick = [this] { SchlossUmschalten(); };
    ImageRefresh.onClick = [this] { Aktualisieren(); };
    Combo4.onClick = [this] { Combo4_Click(); };
    VScroll1.onChange = [this] { SeitenmenuAnordnen(); };
    // A double-click on the help background returns to the neutral view with Frame8 shown.
    Hilfegrund.onDblClick = [this] {
        AnsichtZuruecksetzen();
        Frame8.visible = true;
    };
    LogoDatum.onClick = [this] {
        // In link-list mode LogoDatum shows the link page instead. Otherwise it hides the list
        // pictures while ListView1 is shown.
        if (linklistenModus()) {
            LinkseiteZeigen();  // it holds the Internet picture while the link list is edited
            return;
        }
        if (ListView1.visible) {
            Bild1.visible = false;
            Bild2.visible = false;
        }
        Anordnen();
    };
    Pfad.onClick = [this] {
        // Clicking the path caption acts only while the entry bar is shown. It resets the bar to
        // now and paints the caption in Text1's background colour.
        if (Frame3.visible) {
            EingabeleisteJetzt();
            Pfad.foreColor = Text1.backColor;
        }
    };
    // The left button opens the program menu; any other shows the appointment file.
    FBild.onMouseUp = [this](const ui::MouseArgs& m) {
        if (m.button == ui::kLeftButton) {
            ProgrammMenuZeigen();
        } else {
            PlayClip(3);
            sys_.shell.showInFileManager(common::appointmentFile(sys_.dataFolder), true);
        }
    };

    BrowserVerbinden();

    // Hover: plain pictures show their twins; backgrounds, lists and the editor clear.
    for (const PictureButton& k : pictureButtons()) {
        ui::Image* p = k.plain;
        p->onMouseMove = [this, p](const ui::MouseArgs&) { BildHervorheben(*p); };
    }
    for (ui::Label* l : {&Label10, &Label26, &Label7, &DatumZudevav}) {
        l->onMouseMove = [this, l](const ui::MouseArgs&) { TextknopfHervorheben(*l); };
    }
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&Frame1Hintergrund, &Frame1, &BLeiste, &Frame3, &FrameMenu, &Frame4,
                                             &Frame8, &Hilfegrund, &Pfad, &Datum, &LogoDatum}) {
        // Background frames and captions clear hovers without touching the period choice. The
        // lists and editor below pass true and reset it.
        c->onMouseMove = [this](const ui::MouseArgs&) { HervorhebungAufheben(false); };
    }
    for (ui::Control* c : std::initializer_list<ui::Control*>{&ListView1, &ListView2, &Texteditor}) {
        c->onMouseMove = [this](const ui::MouseArgs&) { HervorhebungAufheben(true); };
    }
}

}  // namespace zudevav
