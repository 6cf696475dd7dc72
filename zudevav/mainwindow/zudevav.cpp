// The main window's controls: their fixed properties and pictures, and which method each event
// runs.
#include "zudevav/mainwindow/zudevav.h"

#include "common/data_folder.h"
#include "zudevav/mainwindow/bilder.h"

namespace zudevav {

namespace {

// The common font of the side-menu labels, their shadows and the period labels. Callers set the
// text colour themselves afterwards.
void menuSchrift(ui::Label& l) {
    l.font.name = "Arial";
    l.font.size = 12;
    l.font.bold = true;
    l.backStyle = ui::BackStyle::Transparent;
}

}  // namespace

// pageBuilder_ keeps a reference, so a given PageBuilder must outlive the window. Without one it
// refers to the window's own filePageBuilder_.
Zudevav::Zudevav(platform::Services& sys, BildWerkzeug* bildWerkzeug, PageBuilder* pages)
    : ui::Form("Zudevav"),
      sys_(sys),
      bildWerkzeug_(bildWerkzeug),
      pageBuilder_(pages != nullptr ? *pages : filePageBuilder_) {
    // Aufbauen runs before any wiring method, so containers, pictures, captions and start
    // visibility are in place when the controls are wired.
    Aufbauen();
    Verbinden();
    ListenUndEingabeVerbinden();
    BearbeitenVerbinden();
    SpeichernVerbinden();
    SuchenVerbinden();
    TagessatzVerbinden();
}

// This order matches the eintraege table in Aufbauen, MSymbol1(1..10) and bilder::kMenuSymbole, so
// index i names the same menu entry in each of them. MenuLabel_Click's index follows it, 0 = Musik
// .. 9 = Uhr.
std::array<ui::Label*, 10> Zudevav::menuLabels() {
    return {&MMusik,        &MInternet,    &MKalender,  &MImportieren, &MExportieren,
            &MAussortieren, &MKorrigieren, &MFeiertage, &MSymbol,      &MUhr};
}

// Parallel to menuLabels: entry i is the shadow of label i.
std::array<ui::Label*, 10> Zudevav::menuSchatten() {
    return {&MMusikB,        &MInternetB,    &MKalenderB,  &MImportierenB, &MExportierenB,
            &MAussortierenB, &MKorrigierenB, &MFeiertageB, &MSymbolB,      &MUhrB};
}

// Entry i here and entry i of browserZwillinge form one plain/twin pair.
std::array<ui::Image*, 6> Zudevav::browserBilder() {
    return {&Image1, &Image2, &Image3, &Image4, &Image5, &Image6};
}

std::array<ui::Image*, 6> Zudevav::browserZwillinge() {
    return {&Image1b, &Image2b, &Image3b, &Image4b, &Image5b, &Image6b};
}

// Seventeen pairs. ImageE1/ImageEUhr and ImageE2/ImageEUhr2 share a picture and differ only in
// their tips. speichern1 has no tip on either image.
std::array<Zudevav::PictureButton, 17> Zudevav::pictureButtons() {
    // plain image, twin, picture, tool tip of the twin, tool tip of the plain image
    return {{
        {&Image1, &Image1b, "zurueck.svg", "rückwärts F1", ""},
        {&Image2, &Image2b, "vorwaerts.svg", "vorwärts F2", ""},
        {&Image3, &Image3b, "abbrechen.svg", "Abbrechen F3", ""},
        {&Image4, &Image4b, "neu_laden.svg", "neu einlesen F4", ""},
        {&Image5, &Image5b, "startseite.svg", "Startseite F5", ""},
        {&Image6, &Image6b, "suche_online.svg", "online suchen F6", ""},
        {&Image8, &Image8b, "adressleiste.svg", "Adressleiste. Besuchte Seiten. Ein-/ausblenden F7",
         "Adressleiste. Besuchte Seiten. Ein-/ausblenden F7"},
        {&Image10, &Image10b, "beenden.svg", "Beenden", ""},
        {&MFrame4Aus, &MFrame4AusB, "ausblenden.svg", "Ausblenden", ""},
        {&Pfeilrauf, &PfeilraufB, "pfeil_hoch.svg", "zurück", ""},
        {&Pfeilrunter, &PfeilrunterB, "pfeil_runter.svg", "vor", ""},
        {&ImageE1, &ImageE1b, "stepper_zurueck.svg", "Rückwärts -1, 10, 100 oder 1000", ""},
        {&ImageE2, &ImageE2b, "stepper_vor.svg", "Vorwärts +1, 10, 100 oder 1000", ""},
        {&ImageEUhr, &ImageEUhrB, "stepper_zurueck.svg", "Rückwärts -1 oder 10", ""},
        {&ImageEUhr2, &ImageEUhr2B, "stepper_vor.svg", "Vorwärts +1 oder 10", ""},
        {&speichern1, &speichern1b, "speichern.svg", "", ""},
        {&Frame3Aus, &Frame3AusB, "ausblenden.svg", "Ausblenden", "Eingabeleiste ausblenden"},
    }};
}

// The data folder as text with a trailing separator, so a file name can be appended directly.
std::string Zudevav::Folder_Zindor() const {
    return common::withTrailingSlash(sys_.dataFolder);
}

std::string Zudevav::Seitenadresse(const std::string& page, const std::string& anchor) const {
    std::string url = "file://" + Folder_Zindor() + page;
    if (!anchor.empty()) {
        url += "#" + anchor;
    }
    return url;
}

// Sets every fixed property of the window and its controls (colours, container tree, pictures,
// captions, fonts, start visibility) and lays the window out at the end.
void Zudevav::Aufbauen() {
    caption = "Zudevav";
    width = 18000;
    height = 11400;
    centered = true;
    // keyPreview lets the form see keys before the focused control does, which the window's own
    // key handling in Form_KeyUp relies on.
    keyPreview = true;
    backColor = kFensterBlau;
    icon = "zudevav.svg";

    // Containers.
    for (ui::Frame* f : {&Frame1, &BLeiste, &FrameMenu, &Frame4, &Frame8, &FrameMonate, &Listenfenster, &Frame3,
                         &FrameSuchen, &Frame5, &Frame9}) {
        f->backColor = kFensterBlau;
    }
    // The container tree: Frame1 holds its background, BLeiste (browser buttons and captions) and
    // the status controls. FrameMenu holds Frame4 (menu labels, symbols, help background), the
    // scroll bar, Frame8 (arrows and period labels) and FrameMonate. Listenfenster holds the
    // viewer, lists and editor, and Frame3 the entry bar with FrameSuchen.
    Frame1Hintergrund.setContainer(Frame1);
    BLeiste.setContainer(Frame1);
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &Image1, &Image1b, &Image2, &Image2b, &Image3, &Image3b, &Image4, &Image4b, &Image5, &Image5b, &Image6,
             &Image6b, &Image8, &Image8b, &Image9, &Image9b, &Image9c, &ImageSchloss, &ImageSchlossB}) {
        c->setContainer(BLeiste);
    }
    BText.forEach([this](ui::Label& l) { l.setContainer(BLeiste); });
    for (ui::Control* c : std::initializer_list<ui::Control*>{&LogoDatum, &PfadB, &Pfad, &DatumB, &Datum, &iconGefunden,
                                                              &ImageRefresh, &DatumZudevav, &U0, &Label10, &Label26,
                                                              &Label7, &U4, &U4b, &FBild, &Image10, &Image10b}) {
        c->setContainer(Frame1);
    }
    // The three hand lines sit inside the dial picture U0.
    for (ui::Line* l : {&Line1, &Line2, &Line3}) {
        l->setContainer(U0);
    }
    Hilfegrund.setContainer(Frame4);
    // Frame4 with its menu content goes into FrameMenu, so hiding FrameMenu also hides the menu
    // labels.
    Frame4.setContainer(FrameMenu);
    MSymbol1.forEach([this](ui::Image& i) { i.setContainer(Frame4); });
    for (ui::Label* l : menuLabels()) {
        l->setContainer(Frame4);
    }
    for (ui::Label* l : menuSchatten()) {
        l->setContainer(Frame4);
    }
    VScroll1.setContainer(FrameMenu);
    MFrame4Aus.setContainer(FrameMenu);
    MFrame4AusB.setContainer(FrameMenu);
    Frame8.setContainer(FrameMenu);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Pfeilrauf, &PfeilraufB, &Pfeilrunter, &PfeilrunterB,
                                                              &PJahr, &PMonat, &PTag, &PWoche}) {
        c->setContainer(Frame8);
    }
    FrameMonate.setContainer(FrameMenu);
    Combo4.setContainer(FrameMonate);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&brwWebZudevav, &Bild1, &Bild2, &HeuteB, &Heute, &Linie,
                                                              &MoveLinie, &LabelZeile, &ListView1, &ListView2,
                                                              &ListView3, &Texteditor, &Frame9, &Frame5}) {
        c->setContainer(Listenfenster);
    }
    for (ui::Control* c : std::initializer_list<ui::Control*>{&EBearbeiten, &EVorschau}) {
        c->setContainer(Frame5);
    }
    // The scissors serve the lists as well as the text editor: they sit in the entry bar.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Schere, &allesausschneiden}) {
        c->setContainer(Frame3);
    }
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &Text1,     &Text2,      &Text3,       &ImageE1,      &ImageE1b, &ImageE2,   &ImageE2b,
             &ImageEUhr, &ImageEUhrB, &ImageEUhr2,  &ImageEUhr2B,  &DatumE,   &UhrE,      &NotizE,
             &Datum4,    &Datum3,     &Datum2,      &LabelClear,   &Timer,    &jedesJahr, &Zeitraum1,
             &Zeitraum2, &speichern1, &speichern1b, &Speicherpfad, &ImageLED, &UndoE,     &RedoE,
             &Frame3Aus, &Frame3AusB, &FrameSuchen, &Combo1,       &Combo2,   &Combo3}) {
        c->setContainer(Frame3);
    }
    MSuchen.setContainer(FrameSuchen);
    MTextSuchen.setContainer(FrameSuchen);

    // The picture buttons (their twins shown under the pointer carry click and tool tip) and the
    // single pictures.
    for (const PictureButton& k : pictureButtons()) {
        // picture is a string_view, copied into a string for the plain image. The twin gets the
        // lit version from bilder::hell.
        k.plain->picture = std::string(k.picture);
        k.plain->stretch = true;
        // Most plain images get an empty tip, so only the twin shows one. Image8 carries the same
        // tip on both, and Frame3Aus a different one on each.
        k.plain->toolTipText = k.plainTip;
        k.twin->picture = bilder::hell(k.picture);
        k.twin->stretch = true;
        // Every twin starts hidden, so only the plain image shows at start.
        k.twin->visible = false;
        k.twin->toolTipText = k.twinTip;
    }
    // Single pictures without a twin. sichtbar sets the start visibility, so of each alternating
    // group exactly one starts shown: Image9b of Image9/9b/9c, ImageSchloss of the lock pair and
    // U4 of U4/U4b.
    struct Bild {
        ui::Image* image;
        const char* bild;
        const char* tipp;
        bool sichtbar;
    };
    const char* const schlossTipp = "Zugang zum Internet öffnen (grün), sperren (rot)";
    for (const Bild& b : {
             Bild{&Frame1Hintergrund, "leiste.svg", "Zudevav-Menü /  re. Maustaste Menü", true},
             Bild{&Image9, "verbindung_laedt.svg", "Internetübertragung", false},
             Bild{&Image9b, "verbindung_aus.svg", "Keine Internetübertragung. Ausgeschaltet?", true},
             Bild{&Image9c, "verbindung_ruhe.svg", "Keine Internetübertragung", false},
             Bild{&ImageSchloss, "schloss_zu.svg", schlossTipp, true},
             Bild{&ImageSchlossB, "schloss_offen.svg", schlossTipp, false},
             Bild{&LogoDatum, "logo_kalender.svg", "", true},
             Bild{&iconGefunden, "zeile_schnitt.svg", "", false},
             Bild{&ImageRefresh, "neu_laden.svg", "neu einlesen (Refresh) Alt + E", false},
             Bild{&U4, "menu_aus.svg", "Menü ausblenden F11", true},
             Bild{&U4b, "menu_ein.svg", "Menü einblenden F11", false},
             Bild{&FBild, "hauptmenu.svg", "Haupt-Menü / Datei-Ordner", true},
             Bild{&Hilfegrund, "menu_hintergrund.svg", "", true},
             Bild{&Bild1, "bild_heute.svg", "", false},
             Bild{&Bild2, "bild_alle.svg", "", false},
             Bild{&ImageLED, "lampe.svg", "Hinweis: Inhalt wurde nach dem letzten Speichern geändert. ", false},
             Bild{&UndoE, "rueckgaengig.svg", "Rückgängig machen (undo 1x)", false},
             Bild{&RedoE, "wiederherstellen.svg", "Wiederherstellen (redo)", false},
             Bild{&EBearbeiten, "bearbeiten.svg", "Datum, Uhrzeit und Notiz vorhanden?", true},
             Bild{&EVorschau, "vorschau.svg", "Umschalten zur Fensteransicht.", true},
             Bild{&Schere, "schere.svg", "markierte Zeilen ausschneiden", false},
             Bild{&allesausschneiden, "alles_ausschneiden.svg",
                  "Alles ausschneiden und in die Zwischenablage kopieren.", false},
         }) {
        // Both lock pictures use the same schlossTipp text.
        b.image->picture = b.bild;
        b.image->stretch = true;
        b.image->toolTipText = b.tipp;
        b.image->visible = b.sichtbar;
    }

    // Top bar and browser bar.
    const char* texte[] = {"zurück", "vor", "Stopp", "neu", "Start", "Suche"};
    // BText counts 1..6 while texte counts from 0, hence texte[i - 1]: BText(1) is "zurück",
    // BText(6) "Suche".
    for (int i = 1; i <= 6; ++i) {
        ui::Label& l = BText(i);
        l.caption = texte[i - 1];
        l.alignment = ui::Alignment::Center;
        l.backStyle = ui::BackStyle::Transparent;
        // kLeisteBlau is the captions' colour at rest.
        l.foreColor = kLeisteBlau;
        l.font.name = "Arial";
        l.font.size = 7.5;
        l.font.bold = true;
    }

    for (ui::Label* l : {&Pfad, &PfadB, &Datum, &DatumB}) {
        l->backStyle = ui::BackStyle::Transparent;
        l->font.name = "Arial";
        l->font.size = 10;
        l->font.bold = true;
    }
    // The black PfadB and DatumB pair with the white Pfad and Datum, as each menu label pairs with
    // its black shadow.
    Pfad.foreColor = ui::kWhite;
    Datum.foreColor = ui::kWhite;
    PfadB.foreColor = ui::kBlack;
    DatumB.foreColor = ui::kBlack;

    DatumZudevav.font.name = "Arial";
    DatumZudevav.font.size = 14;
    DatumZudevav.font.bold = true;
    DatumZudevav.backStyle = ui::BackStyle::Transparent;
    DatumZudevav.foreColor = ui::kButtonFace;
    DatumZudevav.alignment = ui::Alignment::Center;
    U0.picture = "uhr_ziffernblatt.svg";
    U0.backColor = kFensterBlau;
    U0.toolTipText = "Zindor starten F12";
    // Line1 to Line3 are told apart by colour and width: the red second hand is 1 wide, the minute
    // and hour hands 3 and 4.
    Line1.borderColor = ui::kRed;
    Line1.borderWidth = 1;
    Line2.borderColor = ui::rgb(20, 20, 60);
    Line2.borderWidth = 3;
    Line3.borderColor = ui::rgb(20, 20, 60);
    Line3.borderWidth = 4;
    struct TextKnopf {
        ui::Label* label;
        const char* caption;
        const char* tip;
    };
    // The three text buttons of the top bar share one style and differ only in caption and tip.
    for (const TextKnopf& k :
         {TextKnopf{&Label10, "Hilfe?", "Hilfe Strg + F1"}, TextKnopf{&Label26, "Notiz", "Skribora Alt + N"},
          TextKnopf{&Label7, "Editor", "Textprogramm  F3"}}) {
        k.label->caption = k.caption;
        k.label->toolTipText = k.tip;
        k.label->font.name = "Arial";
        k.label->font.size = 10;
        k.label->font.bold = true;
        k.label->backStyle = ui::BackStyle::Transparent;
        k.label->foreColor = ui::kButtonFace;
        k.label->alignment = ui::Alignment::Center;
    }
    cboAddress.font.name = "Arial";
    cboAddress.font.size = 12;
    cboAddress.font.bold = true;
    cboAddress.backColor = ui::kWhite;
    // The address bar starts hidden. Image8's tip names it as the one shown and hidden with F7.
    cboAddress.visible = false;

    // Side menu.
    struct Eintrag {
        const char* caption;
        const char* tip;
    };
    // eintraege[i] belongs to menuLabels()[i], menuSchatten()[i], MSymbol1(i + 1) and
    // bilder::kMenuSymbole[i], so all of them must keep the same order of ten.
    const Eintrag eintraege[10] = {{"Musik", "Gong, Melodie"},
                                   {"Internet", "Adressen"},
                                   {"Kalender", "mit Farben und Bild"},
                                   {"Importieren", "Sicherungskopien, Geburtstage  u.a. einfügen"},
                                   {"Ordner / Exp.", "in andere Programme und Dokumente"},
                                   {"Aussortieren", "Suchen und löschen"},
                                   {"Korrigieren", "Liste als Text bearbeiten"},
                                   {"Feiertage", "errechnete Feiertage einfügen"},
                                   {"Symbol", "Symbol-Icon auf dem Bildschirm (Desktop)"},
                                   {"Uhr", "Uhr einstellen"}};
    const auto labels = menuLabels();
    const auto schatten = menuSchatten();
    for (std::size_t i = 0; i < 10; ++i) {
        menuSchrift(*labels[i]);
        menuSchrift(*schatten[i]);
        // The label and its shadow get the same caption, while only the label and its symbol get
        // the tip.
        labels[i]->caption = eintraege[i].caption;
        labels[i]->toolTipText = eintraege[i].tip;
        // White marks a closed function. A label turns yellow or green when its function is
        // opened.
        labels[i]->foreColor = kMenuWeiss;
        schatten[i]->caption = eintraege[i].caption;
        schatten[i]->foreColor = ui::kBlack;
        // MSymbol1 counts from 1, hence i + 1, with the size_t index cast to the array's int
        // index.
        ui::Image& symbol = MSymbol1(static_cast<int>(i) + 1);
        symbol.picture = std::string(bilder::kMenuSymbole[i]);
        symbol.stretch = true;
        symbol.toolTipText = eintraege[i].tip;
    }
    // With min and max both 0 there is no range to scroll. The steps of 100 and 1000 apply once
    // max is raised, and the bar starts hidden.
    VScroll1.smallChange = 100;
    VScroll1.largeChange = 1000;
    VScroll1.min = 0;
    VScroll1.max = 0;
    VScroll1.visible = false;
    // Blue is the unchosen state, so gewaehlterZeitraum finds no period at start.
    for (ui::Label* l : {&PJahr, &PMonat, &PTag, &PWoche}) {
        menuSchrift(*l);
        l->foreColor = kPeriodeBlau;
    }
    PJahr.caption = "Jahr";
    PMonat.caption = "Monat";
    PTag.caption = "Tag";
    PWoche.caption = "Woche";
    // The month box starts hidden. MonatsauswahlZeigen fills and shows it.
    FrameMonate.visible = false;
    Combo4.toolTipText = "Monat auswählen";
    Combo4.style = ui::ComboStyle::DropDownList;

    // List pane.
    for (ui::Label* l : {&Heute, &HeuteB}) {
        l->font.name = "Arial";
        l->font.size = 18;
        l->font.bold = true;
        l->backStyle = ui::BackStyle::Transparent;
        l->alignment = ui::Alignment::Center;
        // The "Heute" labels, a white text over its black shadow, start hidden.
        l->visible = false;
    }
    Heute.foreColor = ui::kWhite;
    HeuteB.foreColor = ui::kBlack;
    Linie.backColor = ui::rgb(90, 70, 200);
    Linie.toolTipText = "Liste hochrollen";
    Linie.visible = false;
    MoveLinie.backColor = ui::kYellow;
    MoveLinie.visible = false;
    LabelZeile.visible = false;
    LabelZeile.backStyle = ui::BackStyle::Transparent;
    // The three lists share ImageList1 for their row icons. Its pictures are appended right below
    // in the order of bilder::kZeilenSymbole.
    for (ui::ListView* l : {&ListView1, &ListView2, &ListView3}) {
        l->visible = false;
        l->smallIcons = &ImageList1;
        l->font.name = "Arial";
        l->font.size = 10;
    }
    for (std::string_view p : bilder::kZeilenSymbole) {
        ImageList1.pictures.emplace_back(p);
    }
    // The editor pane, its frame Frame9 and the editing bar Frame5 start hidden, so the window
    // opens without the editing mode.
    Texteditor.visible = false;
    Texteditor.toolTipText = "Liste als Text bearbeiten";
    Frame9.visible = false;
    Frame5.visible = false;

    // Entry bar.
    for (ui::TextBox* t : {&Text1, &Text2, &Text3}) {
        t->font.name = "Arial";
        t->font.size = 14.25;
        t->font.bold = true;
        t->backColor = ui::kInfoBackground;
        t->foreColor = kTextfeldFarbe;
    }
    struct Marke {
        ui::Label* label;
        const char* caption;
        const char* tip;
        ui::Color farbe;
    };
    // The three "▼" buttons and the reset "C" are white. The period letters J, M and T are blue
    // like the period labels of the menu.
    for (const Marke& m :
         {Marke{&DatumE, "▼", "Auswahlliste", ui::kWhite}, Marke{&UhrE, "▼", "Auswahlliste", ui::kWhite},
          Marke{&NotizE, "▼", "Auswahlliste", ui::kWhite},
          Marke{&Datum4, "J", "Jahr (siehe Pfeilschalter)", kPeriodeBlau},
          Marke{&Datum3, "M", "Monat (siehe Pfeilschalter)", kPeriodeBlau},
          Marke{&Datum2, "T", "Tag (siehe Pfeilschalter)", kPeriodeBlau},
          Marke{&LabelClear, "C", "Zurücksetzen auf die aktuelle Computer-Zeit", ui::kWhite},
          Marke{&Timer, "Timer", "Wochentag als wöchentlichen Timer eingeben, z.B. [FrSaSo]  [14:00]  [Notiz]",
                ui::kWhite},
          Marke{&jedesJahr, "*jedes Jahr", "Geburtstage, Jahrestage, Hochzeitstag usw.", ui::kWhite},
          Marke{&Zeitraum1, "Anfang{", "Anfang, z.B. Ferienbeginn [1.Datum Zeit {Ferien Notiz...]", ui::kWhite},
          Marke{&Zeitraum2, "}Ende", "Ende, z.B. Ferienende [2.Datum Zeit }Ferien Notiz...]", ui::kWhite}}) {
        m.label->caption = m.caption;
        m.label->toolTipText = m.tip;
        m.label->foreColor = m.farbe;
        m.label->backStyle = ui::BackStyle::Transparent;
        m.label->font.name = "Arial";
        m.label->font.size = 10;
        m.label->font.bold = true;
    }
    // One chained assignment centres all three "▼" buttons.
    DatumE.alignment = UhrE.alignment = NotizE.alignment = ui::Alignment::Center;
    Speicherpfad.backStyle = ui::BackStyle::Transparent;
    Speicherpfad.foreColor = ui::kWhite;
    // Only the size is set here, so Speicherpfad keeps the font name it already has.
    Speicherpfad.font.size = 8;
    MSuchen.caption = "Suchen";
    MSuchen.toolTipText = "Zeichen eingeben";
    MSuchen.foreColor = ui::kYellow;
    MSuchen.backStyle = ui::BackStyle::Transparent;
    MSuchen.font.name = "Arial";
    MSuchen.font.size = 10;
    MSuchen.font.bold = true;
    MTextSuchen.font.name = "Arial";
    MTextSuchen.font.size = 10;
    // The example lists start hidden and allow only choices from their list, not typed text.
    for (ui::ComboBox* c : {&Combo1, &Combo2, &Combo3}) {
        c->visible = false;
        c->style = ui::ComboStyle::DropDownList;
        c->font.name = "Arial";
        c->font.size = 10;
    }
    Combo1.toolTipText = "Datum und Timer =Beispiele";
    Combo2.toolTipText = "Uhr";
    Combo3.toolTipText = "Notiz Beispiele auswählen";
    // Only the note examples are sorted. Combo1 and Combo2 keep the order in which their items are
    // added.
    Combo3.list.setSorted(true);

    mnuMenuProgramm.caption = "Programm-Menü";
    mnuZudevav.caption = "Zudevav-Menü";
    // Anordnen comes last because the layout depends on which panes are shown, and that is only
    // settled once every visible flag above is set.
    Anordnen();
}

}  // namespace zudevav
