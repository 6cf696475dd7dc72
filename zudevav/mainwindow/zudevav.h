#pragma once
// The calendar's main window Zudevav as a presentation model: the top bar with the browser
// buttons and the clock, the side menu with its ten function labels, the period frame, the list
// pane with the viewer and both lists, the entry bar and the status labels. This part holds the
// start-up (Form_Load), the "Kalender" view, the side-menu rule, menu on/off, the keys, the clock
// tick, hover highlighting, the navigation guard and closing. The functions behind the menu
// labels are called from openMenuFunction and closeMenuFunction as their parts come.
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/date_types.h"
#include "common/file_state.h"
#include "platform/services.h"
#include "ui/controls.h"
#include "zudevav/calendar/dialog_farbe.h"
#include "zudevav/lists/period_view.h"
#include "zudevav/mainwindow/dialog_aussortieren.h"
#include "zudevav/mainwindow/eingabe_durchlass.h"
#include "zudevav/mainwindow/list_rows.h"
#include "zudevav/mainwindow/page_builder.h"
#include "zudevav/mainwindow/uhr.h"
#include "zudevav/recurrence/fenster/form2_timerplus.h"
#include "zudevav/search/editor_suche.h"
#include "zudevav/settings/dialog_musik.h"
#include "zudevav/settings/dialog_uhr.h"

namespace zudevav {

class BildWerkzeug;

// Colours of the window.
inline constexpr ui::Color kFensterBlau = ui::rgb(31, 11, 143);
inline constexpr ui::Color kMenuWeiss = ui::kWhite;
inline constexpr ui::Color kMenuGelb = ui::kYellow;
inline constexpr ui::Color kMenuGruen = ui::kGreen;
inline constexpr ui::Color kPeriodeBlau = ui::kBlue;
inline constexpr ui::Color kLeisteBlau = ui::rgb(110, 150, 255);  // the browser bar captions at rest
inline constexpr ui::Color kAdresseGesperrt = 0x8080FF;           // light red: a refused address
inline constexpr ui::Color kTextfeldFarbe = 0xC49388;             // the entry bar's text colour

class Zudevav : public ui::Form {
  public:
    // bildWerkzeug: the picture work of the calendar's background (none: the picture is used as
    // it is); pages: the pages the window writes (none: from the appointment file).
    explicit Zudevav(platform::Services& sys, BildWerkzeug* bildWerkzeug = nullptr, PageBuilder* pages = nullptr);

    // ---- public state of the window
    bool Abgebrochen = false;
    std::string Neueingabe;
    common::DateTime Laufzeitprogramm{};
    long long ZeitVergangene = 0;
    bool MusikAnAus = false;
    bool InternetsperreOffen = false;
    std::string BuchTimer;
    // The file dialog's file name and start folder (CommonDialog2).
    std::string dialogDateiname;
    std::string dialogStartordner;
    // The sounds played, by number (also when no sound output is present).
    std::vector<int> gespielteKlaenge;
    // The rule of step 14 of the load applied (the calendar page was rebuilt at start-up).
    bool kalenderBeimStartErstellt = false;

    // ---- top bar and browser bar
    ui::Frame Frame1{this, "Frame1"};
    ui::Image Frame1Hintergrund{this, "Frame1Hintergrund"};
    ui::Frame BLeiste{this, "BLeiste"};
    ui::Image Image1{this, "Image1"};  // back
    ui::Image Image1b{this, "Image1b"};
    ui::Image Image2{this, "Image2"};  // forward
    ui::Image Image2b{this, "Image2b"};
    ui::Image Image3{this, "Image3"};  // stop
    ui::Image Image3b{this, "Image3b"};
    ui::Image Image4{this, "Image4"};  // reload
    ui::Image Image4b{this, "Image4b"};
    ui::Image Image5{this, "Image5"};  // start page
    ui::Image Image5b{this, "Image5b"};
    ui::Image Image6{this, "Image6"};  // online search
    ui::Image Image6b{this, "Image6b"};
    ui::ControlArray<ui::Label> BText{this, "BText", 1, 6};  // the browser bar captions
    ui::Image Image8{this, "Image8"};
    ui::Image Image8b{this, "Image8b"};
    ui::Image Image9{this, "Image9"};
    ui::Image Image9b{this, "Image9b"};
    ui::Image Image9c{this, "Image9c"};
    ui::Image ImageSchloss{this, "ImageSchloss"};
    ui::Image ImageSchlossB{this, "ImageSchlossB"};
    ui::Image LogoDatum{this, "LogoDatum"};
    ui::Label PfadB{this, "PfadB"};
    ui::Label Pfad{this, "Pfad"};
    ui::Label DatumB{this, "DatumB"};
    ui::Label Datum{this, "Datum"};
    ui::Image iconGefunden{this, "iconGefunden"};
    ui::Image ImageRefresh{this, "ImageRefresh"};
    ui::Label DatumZudevav{this, "DatumZudevav"};
    ui::PictureBox U0{this, "U0"};
    ui::Line Line3{this, "Line3"};       // hour hand
    ui::Line Line2{this, "Line2"};       // minute hand
    ui::Line Line1{this, "Line1"};       // second hand
    ui::Label Label10{this, "Label10"};  // "Hilfe?"
    ui::Label Label26{this, "Label26"};  // "Notiz"
    ui::Label Label7{this, "Label7"};    // "Editor"
    ui::Image U4{this, "U4"};
    ui::Image U4b{this, "U4b"};
    ui::Image FBild{this, "FBild"};
    ui::Image Image10{this, "Image10"};
    ui::Image Image10b{this, "Image10b"};
    ui::ComboBox cboAddress{this, "cboAddress"};

    // ---- side menu
    ui::Frame FrameMenu{this, "FrameMenu"};
    ui::Image Hilfegrund{this, "Hilfegrund"};
    ui::Frame Frame4{this, "Frame4"};
    ui::ControlArray<ui::Image> MSymbol1{this, "MSymbol1", 1, 10};
    ui::Label MMusikB{this, "MMusikB"};
    ui::Label MMusik{this, "MMusik"};
    ui::Label MInternetB{this, "MInternetB"};
    ui::Label MInternet{this, "MInternet"};
    ui::Label MKalenderB{this, "MKalenderB"};
    ui::Label MKalender{this, "MKalender"};
    ui::Label MImportierenB{this, "MImportierenB"};
    ui::Label MImportieren{this, "MImportieren"};
    ui::Label MExportierenB{this, "MExportierenB"};
    ui::Label MExportieren{this, "MExportieren"};
    ui::Label MAussortierenB{this, "MAussortierenB"};
    ui::Label MAussortieren{this, "MAussortieren"};
    ui::Label MKorrigierenB{this, "MKorrigierenB"};
    ui::Label MKorrigieren{this, "MKorrigieren"};
    ui::Label MFeiertageB{this, "MFeiertageB"};
    ui::Label MFeiertage{this, "MFeiertage"};
    ui::Label MSymbolB{this, "MSymbolB"};
    ui::Label MSymbol{this, "MSymbol"};
    ui::Label MUhrB{this, "MUhrB"};
    ui::Label MUhr{this, "MUhr"};
    ui::ScrollBar VScroll1{this, "VScroll1"};
    ui::Image MFrame4Aus{this, "MFrame4Aus"};
    ui::Image MFrame4AusB{this, "MFrame4AusB"};
    ui::Frame Frame8{this, "Frame8"};
    ui::Image Pfeilrauf{this, "Pfeilrauf"};
    ui::Image PfeilraufB{this, "PfeilraufB"};
    ui::Image Pfeilrunter{this, "Pfeilrunter"};
    ui::Image PfeilrunterB{this, "PfeilrunterB"};
    ui::Label PJahr{this, "PJahr"};
    ui::Label PMonat{this, "PMonat"};
    ui::Label PTag{this, "PTag"};
    ui::Label PWoche{this, "PWoche"};
    ui::Frame FrameMonate{this, "FrameMonate"};
    ui::ComboBox Combo4{this, "Combo4"};

    // ---- list pane
    ui::Frame Listenfenster{this, "Listenfenster"};
    ui::Viewer brwWebZudevav{this, "brwWebZudevav"};
    ui::Image Bild1{this, "Bild1"};
    ui::Image Bild2{this, "Bild2"};
    ui::Label HeuteB{this, "HeuteB"};
    ui::Label Heute{this, "Heute"};
    ui::Label Linie{this, "Linie"};
    ui::Label MoveLinie{this, "MoveLinie"};
    ui::Label LabelZeile{this, "LabelZeile"};
    ui::ListView ListView1{this, "ListView1"};
    ui::ListView ListView2{this, "ListView2"};
    ui::ListView ListView3{this, "ListView3"};  // hidden scratch table
    ui::RichTextBox Texteditor{this, "Texteditor"};
    ui::Frame Frame9{this, "Frame9"};
    ui::ImageList ImageList1{this, "ImageList1"};

    // ---- entry bar
    ui::Frame Frame3{this, "Frame3"};
    ui::TextBox Text1{this, "Text1"};
    ui::TextBox Text2{this, "Text2"};
    ui::TextBox Text3{this, "Text3"};
    ui::Image ImageE1{this, "ImageE1"};
    ui::Image ImageE1b{this, "ImageE1b"};
    ui::Image ImageE2{this, "ImageE2"};
    ui::Image ImageE2b{this, "ImageE2b"};
    ui::Image ImageEUhr{this, "ImageEUhr"};
    ui::Image ImageEUhrB{this, "ImageEUhrB"};
    ui::Image ImageEUhr2{this, "ImageEUhr2"};
    ui::Image ImageEUhr2B{this, "ImageEUhr2B"};
    ui::Label DatumE{this, "DatumE"};
    ui::Label UhrE{this, "UhrE"};
    ui::Label NotizE{this, "NotizE"};
    ui::Label Datum4{this, "Datum4"};  // "J"
    ui::Label Datum3{this, "Datum3"};  // "M"
    ui::Label Datum2{this, "Datum2"};  // "T"
    ui::Label LabelClear{this, "LabelClear"};
    ui::Label Timer{this, "Timer"};
    ui::Label jedesJahr{this, "jedesJahr"};
    ui::Label Zeitraum1{this, "Zeitraum1"};
    ui::Label Zeitraum2{this, "Zeitraum2"};
    ui::Image speichern1{this, "speichern1"};
    ui::Image speichern1b{this, "speichern1b"};
    ui::Label Speicherpfad{this, "Speicherpfad"};
    ui::Image ImageLED{this, "ImageLED"};
    ui::Image UndoE{this, "UndoE"};
    ui::Image RedoE{this, "RedoE"};
    ui::Image Frame3Aus{this, "Frame3Aus"};
    ui::Image Frame3AusB{this, "Frame3AusB"};
    ui::Frame FrameSuchen{this, "FrameSuchen"};
    ui::Label MSuchen{this, "MSuchen"};
    ui::TextBox MTextSuchen{this, "MTextSuchen"};
    ui::ComboBox Combo1{this, "Combo1"};
    ui::ComboBox Combo2{this, "Combo2"};
    ui::ComboBox Combo3{this, "Combo3"};
    ui::Frame Frame5{this, "Frame5"};
    ui::Image EBearbeiten{this, "EBearbeiten"};
    ui::Image EVorschau{this, "EVorschau"};
    ui::Image Schere{this, "Schere"};
    ui::Image allesausschneiden{this, "allesausschneiden"};

    // ---- timers and menus
    ui::Timer Timer1{this, "Timer1", 60, true};
    ui::Timer timTimer{this, "timTimer", 60, false};
    ui::Timer TimerEinmal{this, "TimerEinmal", 60, false};
    ui::Menu mnuMenuProgramm{this, "mnuMenuProgramm"};
    ui::Menu mnuZudevav{this, "mnuZudevav"};

    // ---- appointment lists (zudevav_lists.cpp)
    // Rebuilds the columns of ListView1, empties it and, when lesen is true, loads the appointment
    // file (the file named by the save button's tool tip) with the year's holidays.
    void TermineEinlesen(bool lesen);
    void ListeMarkieren();
    void ZeitraumAnzeigen();
    void ZeitraumMarkieren();
    void ListeUebernehmen();
    void NeuEinlesen();
    // The views "Alle" (F9) and "Heute" (F10, a click on the Heute label).
    void AnsichtAlle();
    void AnsichtHeute();
    // The refresh command (ImageRefresh, Alt+E).
    void Auffrischen();
    // The menu function that the refresh command runs again (the index of its label), -1: none.
    int offeneMenufunktion();
    void ListView1_DblClick();
    void ListView2_DblClick();
    // The period chosen by the selector: "T", "M", "J", "Woche" tested in this order, the last
    // yellow one wins; none when all are blue.
    std::optional<Period> gewaehlterZeitraum() const;
    // Cut operations since the last load (the cut command counts them; the load resets it).
    int Ausschneidezaehler = 0;
    // The last load could not read the file (not a missing file): the list is not the file.
    bool Lesefehler = false;
    // Long loops let pending input run every 100 rows. With a value above 0 they do so at most
    // every that many milliseconds (for an event loop whose every turn costs more than 100 rows).
    int eingabeAbstandMs = 0;

    // ---- list editing (zudevav_bearbeiten.cpp: cut, copy, row line, sorting, keys;
    //      zudevav_linie.cpp: the divider; zudevav_korrigieren.cpp: the correcting mode, the text
    //      editor pane, EditorLaden and EditorSpeichern, the external editor)
    // The scissors: cut marked rows from the shown list, cut or paste in the text editor, or
    // empty the note field.
    void Schere_Click();
    // Asks about the marked rows of the shown list(s); unless Cancel, marks them for cutting.
    platform::Answer ZeilenAusschneidenFragen();
    // Cuts the rows marked for cutting (the second stage) and puts them on the clipboard.
    void ZeilenAusschneiden();
    // A mouse button released on a list: the left one shows the row line, any other copies.
    void ListView_MouseUp(ui::ListView& liste, const ui::MouseArgs& m);
    void ZeilenKopieren(ui::ListView& liste);
    void LabelZeile_Click();
    // A click on a column header: sorted by that column, the order flipped.
    void ListView_ColumnClick(ui::ListView& liste, std::size_t spalte);
    // The divider over the lists: roll up/down, and dragging it.
    void Linie_Click();
    void Linie_MouseDown(const ui::MouseArgs& m);
    void Linie_MouseMove(const ui::MouseArgs& m);
    void Linie_MouseUp(const ui::MouseArgs& m);
    // Lays out the divider, the list below it and the picture above it for the divider's top.
    void LinieAnordnen();
    // The correcting mode ("Korrigieren"): the question, then the file in the text editor.
    bool KorrigierenFragen();
    void KorrigierenOeffnen();
    // Loads the file in use (the save button's tool tip) into the text editor; false when the
    // load was stopped by Esc (the editor then holds part of the file and is locked).
    bool EditorLaden();
    // Writes the text editor's content to the file in use; false when nothing was written.
    bool EditorSpeichern();
    // The rows of ListView2 into zindor_temp.txt and that file into the text editor.
    bool ZeitraumAlsText();
    // Undo and redo in the editing mode: the file (the undo copy or the file in use) into the
    // text editor, the cursor at the end; the window view's list is built from it anew.
    void EditorDateiZeigen(const std::filesystem::path& datei);
    void allesausschneiden_Click();
    // The window view (EVorschau) and the text view (EBearbeiten) of the editing bar.
    void EVorschau_Click();
    void EBearbeiten_Click();
    // The user's text editor with the file in use ("Editor", F3).
    void Label7_Click();
    // The search of the text editor pane with the search field's text (the next hit selected).
    void TexteditorSuchen();
    // VorschauEinlesen: ListView2 rebuilt from zindor_temp.txt as a preview of the edited text.
    void VorschauEinlesen();
    void Texteditor_Change();
    void Texteditor_SelChange();
    // The search state of the text editor pane (Suchpos and the hit number).
    suche::EditorSuchzustand Suchzustand;
    // The text editor holds only part of its file (the load was stopped): it is not saved.
    bool editorUnvollstaendig = false;

    // ---- entry bar (zudevav_entrybar.cpp)
    void Text1_Change();
    void Text1_Click();
    void Text3_Click();
    // The date stepper (ImageE1b back, ImageE2b forward) and the time stepper.
    void ImageE1b_Click();
    void ImageE2b_Click();
    void ImageEUhrB_Click();
    void ImageEUhr2B_Click();
    void Timer_Click();
    void jedesJahr_Click();
    void Zeitraum1_Click();
    void Zeitraum2_Click();
    // Reset to now ("C" and the clock label).
    void LabelClear_Click();
    // The example lists' buttons and choices.
    void DatumE_Click();
    void UhrE_Click();
    void NotizE_Click();
    void Combo1_Click();
    void Combo2_Click();
    void Combo3_Click();
    void Frame3AusB_Click();

    // ---- period arrows and month box (zudevav_period_arrows.cpp)
    void PfeilraufB_Click();
    void PfeilrunterB_Click();
    // Fills the month box ("Jahr" and the twelve months) and shows it (the calendar's colour
    // function opens it).
    void MonatsauswahlZeigen();

    // ---- operations
    void Form_Load();
    void Form_Resize();
    void Form_QueryUnload(int& cancel, int unloadMode);
    void Form_KeyUp(int& keyCode, int shift);
    // Lays the window out again for its size and the shown panes.
    void Anordnen();
    void AnsichtZuruecksetzen();
    // The "Kalender" view (F8).
    void AnsichtKalender();
    // Menu on/off (U4b, F11, Esc).
    void U4b_Click();
    void MFrame4AusB_Click();
    // A side-menu label, 0 = Musik .. 9 = Uhr.
    void MenuLabel_Click(int index);
    // The function behind side-menu label index, opened (the label just turned yellow or green)
    // and closed again (a second click).
    void openMenuFunction(int index);
    void closeMenuFunction(int index);
    void PTag_Click();
    void PMonat_Click();
    void PJahr_Click();
    void PWoche_Click();
    void Datum2_Click();
    void Datum3_Click();
    void Datum4_Click();
    void Combo4_Click();
    // The browser buttons: back, forward, stop, reload (F1 .. F4).
    void Zurueck();
    void Vor();
    void Anhalten();
    void Aktualisieren();
    // The internet lock's question (ImageSchloss).
    void SchlossUmschalten();
    // "Notiz" (Label26, Alt+N).
    void Notiz();
    // Help (Label10, Ctrl+F1, Alt+H).
    void Hilfe();
    void Timer1_Timer();
    // Redraws the analog clock for the time.
    void AnalogeUhr(const common::Time& t);
    void brwWebZudevav_BeforeNavigate2(const std::string& url, bool& cancel);
    // The viewer's renderer ended (it ran out of memory on a huge page): the year page gives way
    // to the month page; any other page says so in Pfad.
    void brwWebZudevav_RendererGone();
    // Whether the address is the year page and too large to show: then the month page is shown
    // in its place (the navigation to the year page is to be cancelled).
    bool kalenderErsetzen(const std::string& url);
    // Writes the month of the entry bar's date with the notice above it and shows it.
    void KalenderErsatzZeigen(const std::string& anker, const std::string& hinweis);
    void Image8_Click();
    void PlayClip(int number);
    // Builds kalender.htm for the date in Text1 (through the window's PageBuilder) from the
    // appointment file, or from termindatei when given (undo shows the undo copy).
    void KalenderErstellen(const std::filesystem::path& termindatei = {});
    // Writes hilfe.htm (through the window's PageBuilder).
    void HilfeSchreiben();
    // Whether the alarm program runs, and starting it.
    bool alarmprogrammLaeuft();
    void AlarmprogrammStarten();
    // The date in Text1, when it holds one.
    std::optional<common::Date> datumAusText1() const;
    std::string Folder_Zindor() const;
    std::filesystem::path DataFolder() const { return sys_.dataFolder; }
    // "file://" + DataFolder + page (+ "#" + anchor).
    std::string Seitenadresse(const std::string& page, const std::string& anchor = {}) const;

    // Hover highlighting.
    void HervorhebungAufheben(bool ueberListe);
    void BildHervorheben(ui::Image& plain);
    void TextknopfHervorheben(ui::Label& label);
    // The twin of a picture button, nullptr for other pictures.
    ui::Image* zwillingVon(ui::Image& plain);
    // The picture buttons: the plain image, its twin, their picture and tool tips.
    struct PictureButton {
        ui::Image* plain;
        ui::Image* twin;
        std::string_view picture;
        const char* twinTip;   // the twin carries the click and this tool tip
        const char* plainTip;  // of the plain image
    };
    std::array<PictureButton, 17> pictureButtons();

    // The ten side-menu labels and their shadows, in menu order.
    std::array<ui::Label*, 10> menuLabels();
    std::array<ui::Label*, 10> menuSchatten();
    // The browser buttons Image1..Image6 and their twins.
    std::array<ui::Image*, 6> browserBilder();
    std::array<ui::Image*, 6> browserZwillinge();
    bool viewerSichtbar() const { return brwWebZudevav.visible; }
    bool menuOffen() const { return FrameMenu.visible; }

    // ---- search, export, page refresh, daily sentence and the functions still to come
    // (zudevav_suchen.cpp, zudevav_exportieren.cpp, zudevav_seiten_auffrischen.cpp,
    // zudevav_tagessatz.cpp, zudevav_menu_folgt.cpp)
    ui::Image SuchenOKB{this, "SuchenOKB"};  // beside the search label: the search, or the find dialog of a web page
    ui::Label MSuchenB{this, "MSuchenB"};    // its tool tip holds the number of the current hit in the text editor
    ui::Image Image7{this, "Image7"};        // "Wort zum Tag"
    // The address of the page searched last (the refresh of the copy suche.htm returns to it).
    std::string SucheRefresh;
    // The search over whatever the centre pane shows (MSuchen, Enter in MTextSuchen).
    void Suchen();
    void SuchenOKB_Click();
    void MTextSuchen_Change();
    // The abort message of long operations: caption and Pfad "Abgebrochen...durch Tastatur.".
    void Fehler();
    // Writes suche.htm, the highlighted copy of the page shown; false when nothing was written.
    bool SuchenMarkieren();
    // The local path of the page the viewer shows.
    std::string Adresspfadkorrektur() const;
    // Writes exportieren.htm, the data folder's files as links.
    void ExportseiteErstellen();
    // The export view ("Ordner / Exp.").
    void Exportieren();
    // Regenerates the page the viewer shows (by its address) before the refresh reloads it.
    void SeiteNeuErstellen();
    // The daily sentence page (Image7).
    void Image7_Click();
    // The import ("Importieren"): the question, the file in use in the editor, the file dialog.
    void MImportieren_Click();

    // ---- holiday insertion ("Feiertage", zudevav_feiertage.cpp)
    // The holiday mode: the text editor shown while "Feiertage" is open.
    bool feiertagsModus() const;
    void FeiertageOeffnen();
    // Computes the holidays of Text1's year and shows their lines in the text editor; Pfad = pfad.
    void FeiertageZeigen(const std::string& pfad);
    // The period arrows in the holiday mode: Text1 one year back (-1) or forward (+1).
    void FeiertagePfeil(int sign);
    // The search field in the holiday mode: four digits are a year to show.
    void FeiertageJahrGetippt();
    // The save in the holiday mode: the lines appended to the appointment file.
    bool FeiertageSpeichern();

    // ---- sorting out ("Aussortieren", zudevav_aussortieren.cpp)
    void AussortierenOeffnen();
    void AussortierenSchliessen();
    // Cuts every row of the full list of the group (a row icon, or the rows whose note holds "#")
    // and returns the status text; nothing when the full list is not shown or Esc stopped it.
    std::optional<std::string> AussortierenSchneiden(int gruppe);
    // The dialog while it is open, nullptr otherwise.
    DialogAussortieren* aussortierenDialog() { return aussortieren_.get(); }

    // ---- browser pane (zudevav_browser.cpp, zudevav_browser_menu.cpp)
    // Start page (Image5b, F5): the link page in the viewer; online search (Image6b, F6).
    void Startseite();
    void OnlineSuchen();
    // The search address: Image6's tool tip, else the link list's, else the default.
    std::string Suchadresse();
    // A chosen entry of the address bar, or Enter in it: the viewer goes to the bar's text.
    void AdresseAufrufen();
    void brwWebZudevav_NavigateComplete2(const std::string& url);
    // While a page loads: the internet lock checked on the viewer's current address.
    void brwWebZudevav_ProgressChange();
    void timTimer_Timer();
    // Stop from the loading picture (Image9).
    void LadenAnhalten();
    // Brings the viewer to the front (asking first with frage and titel) and offers to open the
    // lock; false: cancelled.
    bool ZurWebseiteUmschalten(const std::string& frage = "Umschalten zur Web-Seite?\r\n",
                               const std::string& titel = {});
    // The browser menu (left click on Frame1Hintergrund).
    void BrowserMenuZeigen();
    void WebSeiteDrucken();
    void TimerEinmal_Timer();
    // The viewer's options in place of the platform's internet options: cache and cookies, start page.
    void InternetOptionen();
    // The start page kept in the settings (empty: none chosen yet), and storing a new one.
    std::string Startseitenadresse() const;
    bool StartseiteEintragen(const std::string& adresse);
    // A navigation naming "registrierealsstartseite": the question, then the settings.
    void Startseite_registrieren(const std::string& ziel);
    void FavoritOeffnen();
    // The suppression flag: the window itself changes the address list.
    bool adresslisteGesperrt = false;

    // ---- program menu and tools (zudevav_programmmenu.cpp, zudevav_verknuepfungen.cpp)
    // The program menu (left button on FBild, "Haupt-Menü" of the browser menu), rebuilt each
    // time, the last entry preselected; entry 0..24 runs mnuMenuProgramm_Click.
    void ProgrammMenuZeigen();
    void mnuMenuProgramm_Click(int index);
    // The program information box ("Info").
    void ProgrammInfo();
    // The picture of the window (Ctrl+1): saved into a temporary file and opened.
    void Bildschirmfoto();
    // Opens the file with the program (the desktop's default for the file when program is empty);
    // "Datei nicht gefunden." when the file is missing.
    void ProgrammMitDatei(const std::filesystem::path& programm, const std::string& datei);
    // The calculator, system settings or task manager of the desktop, or a German message.
    void DesktopProgrammStarten(int welches);
    // Starts the notepad (Skribora) or the alarm program (Pendix) from the program folder.
    void BegleitprogrammStarten(bool alarmprogramm);
    // The shortcut dialog of submenu entry 1..6, the programs-folder entry and the desktop
    // symbol ("Symbol"); the uninstall help.
    void VerknuepfungDialog(int eintrag);
    bool VerknuepfungVorhanden(int eintrag);
    void ProgrammeEintrag();
    void SymbolFrage();
    void Deinstallationshilfe();
    // "Internet": the link list in the text editor; saving it writes meinehomepage.htm anew.
    void InternetOeffnen();
    // The link list is in the text editor ("Internet" open).
    bool linklistenModus() const;
    // The link page made anew from the list and shown (the editing bar's window view, the entry
    // bar's hide button and the Internet picture in LogoDatum while the list is edited).
    void LinkseiteZeigen();
    // The save of the link list: the list, the page made from it, the start-page question.
    bool LinklisteSpeichern();

    // ---- versions and the update check (zudevav_update.cpp)
    // The maker's site (Yes) or the version check (No).
    void HerstellerseiteOderVersionen();
    // The installed companion program compared with the one beside the calendar.
    void BegleitprogrammPruefen(bool alarmprogramm);
    void ProgrammVersionpruefen();
    // The update question, the check (force: whatever the last check's date) and the download.
    void UpdateFrage();
    long long UpdatePruefen(bool erzwingen);
    void UpdateHerunterladen();
    // The update address in the settings; asked for when there is none (empty: none given).
    std::string Updateadresse();
    // A program's version as it answers "--version" (the calendar's own without asking); empty
    // when it is missing or gives none.
    std::string Programmversion(const std::filesystem::path& programm);

    // ---- calendar colours ("Kalender", zudevav_kalender_farben.cpp)
    // The calendar near today and the colour dialog beside the window.
    void KalenderFarbenOeffnen();
    void KalenderFarbenSchliessen();
    // "Kalender aktualisieren" of the colour dialog, after farben.txt was written: the calendar
    // rebuilt and shown at the current month (month box not at "Jahr") or today.
    void KalenderAktualisieren();
    // The colour dialog once made (loaded or not), nullptr before.
    DialogFarbe* farbeDialog() { return farbe_.get(); }

    // ---- the Timerplus window (zudevav_timerplus.cpp): Ctrl+2, the entry bar's example row
    // containing "Fenster", program menu entry 24
    void TimerplusOeffnen();
    // The window while it exists (open or closed since), nullptr before the first opening.
    recurrence::Form2_Timerplus* timerplusFenster() { return timerplus_.get(); }

    // ---- music window and clock dialog ("Musik", "Uhr", zudevav_musik_uhr.cpp)
    void MusikOeffnen();
    void MusikSchliessen();
    void UhrOeffnen();
    void UhrSchliessen();
    // The dialogs once made (loaded or not), nullptr before.
    DialogMusik* musikDialog() { return musik_.get(); }
    DialogUhr* uhrDialog() { return uhrDialog_.get(); }

  private:
    // Lists, entry bar and arrows: wiring and shared steps.
    void ListenUndEingabeVerbinden();
    bool eingabeDurchlassen();
    void abbruchMelden();
    void statusSchatten();
    void listeSpalten(ui::ListView& liste, const std::string& erste, const std::string& notiz);
    int noteColumnWidth(const ui::ListView& liste) const;
    void fitNoteColumn(ui::ListView& liste);
    // Icons, colours and the upcoming count of a list; false when Esc stopped it.
    bool markListRows(ui::ListView& liste, bool zeitraum);
    MarkingResult markListRows(std::span<ui::ListItem> zeilen, ui::Color textfarbe, bool parallel,
                               const KnownMarks* bekannt = nullptr);
    // The placeholder row of an empty list, the path text and the birthday sound after marking.
    bool finishMarking(ui::ListView& liste, const MarkingResult& m, bool zeitraum);
    void DatumSchritt(int sign);
    void UhrSchritt(int sign);
    void Periodenpfeil(int sign);
    void beispiellisteUmschalten(ui::ComboBox& liste);
    void keepExampleListOpen(ui::ComboBox& liste);
    void exampleListClosed(ui::ComboBox& liste);
    void buchstabenFarben(ui::Color j, ui::Color m, ui::Color t);
    // What a calendar build gets: the folder, today and Text1's date; the window's caption, input
    // and cancel flag.
    KalenderEingaben kalenderEingaben(const std::filesystem::path& termindatei = {}) const;
    KalenderUmgebung kalenderUmgebung();
    // Search: the wiring and the three kinds of pane.
    void SuchenVerbinden();
    // Pfad (and its shadow) shown with the text.
    void PfadZeigen(const std::string& text);
    // A page that could not be written: the message names it and why (the old page stays).
    void SeiteNichtGeschrieben(const std::string& seite, const std::string& fehler);
    void TagessatzVerbinden();
    bool listeSuchen(ui::ListView& liste);
    bool seiteSuchen();
    void editorSuchen();

    void Aufbauen();
    void SeitenmenuAnordnen();
    void Verbinden();
    void EingabeleisteJetzt();
    void VerbindungsanzeigeAktualisieren();
    void PeriodeWaehlen(int welche);  // 0 "J", 1 "M", 2 "T"
    void BeispielbilderInstallieren();

    platform::Services& sys_;
    // The pump of the long loops (lists, calendar): input at most every eingabeAbstandMs.
    EingabeDurchlass durchlass_{sys_.events, eingabeAbstandMs};
    BildWerkzeug* bildWerkzeug_;
    FilePageBuilder filePageBuilder_;
    PageBuilder& pageBuilder_;
    UhrGeometrie uhr_;
    int letzteUhrSekunde_ = -1;
    bool geladen_ = false;
    // A list operation runs (its loop lets input through; a key must not start another one).
    bool listenArbeit_ = false;
    // ListView2 holds the whole list (ListeUebernehmen): its note column takes half the width.
    bool periodListHoldsAll_ = false;
    std::string lesefehler_;
    // List editing: the drag of the divider runs.
    bool linieZiehen_ = false;
    // The editor text is being put in by the window (a load): no change of the user's.
    bool editorLaedt_ = false;
    // EditorSpeichern writes (its thread runs while input is let through).
    bool editorSpeichert_ = false;
    void BearbeitenVerbinden();
    // The focus is in a text box, a combo box or the text editor (keys there are typing).
    bool fokusImTextfeld() const;
    void zeilenLeeren(ui::ListView& liste, std::string& text, std::size_t& anzahl);
    std::vector<ui::ListView*> gezeigteListen();
    // Puts the bytes of a file (Windows-1252, or UTF-8 when utf8) at the end of the text editor
    // piece by piece, with pending input let through between pieces and the progress in the
    // caption; false when Esc stopped it.
    bool editorFuellen(std::string_view bytes, bool utf8 = false);
    // The file in use could not be read: the editor is locked and never saved, Pfad says why.
    void editorSperren(const std::string& fehler);
    // The chosen file's text appended to the editor and marked blue; the import's file dialog.
    void ImportDialog();
    bool importAnhaengen(const std::filesystem::path& datei, int filterIndex);
    // The drag of the divider moved the bar: the click that ends it does not roll the list.
    bool linieGezogen_ = false;

    // ---- saving, backup copies and undo (zudevav_speichern.cpp, zudevav_rueckgaengig.cpp)
  public:
    // The save command (speichern1b). TimerplusZeilen: empty for the button; complete appointment
    // lines (CR LF separated) when the recurrence window hands over its results.
    void Speichern(const std::string& TimerplusZeilen = {});
    // The full save: ListView1 in its display order plus the pending entry of the entry bar (when
    // Text3 holds a note) written to the appointment file. false: nothing was written (refused,
    // cancelled or failed; a failure is reported and the list stays as it was).
    bool ListeSpeichern();
    // Appends complete appointment lines to the appointment file. false: nothing was written.
    bool ZeilenAnhaengen(const std::string& text);
    // Undo (UndoE) shows the undo copy; redo (RedoE) the appointment file again.
    void UndoE_Click();
    void RedoE_Click();
    // The change lamp ImageLED: shown after a cut and after an edit in the text editor, hidden by a
    // save.
    void showChangeLamp();
    // What closing would lose: the change lamp is shown, or Text3 holds a note typed since the
    // last save. Empty when nothing.
    std::string unsavedWork() const;
    // Closing with unsaved work asks whether to save it first (Yes saves), to close without it
    // (No) or to stay (Cancel). false: the window stays open.
    bool closeWithUnsavedWork();

  private:
    void SpeichernVerbinden();
    // The end of every save: page reload, status, save sound, lamp off, undo offered.
    void finishSave(int editorCursor);
    // The status texts of a written file (Pfad, Speicherpfad, the save button's tool tip).
    void savedStatus(const std::filesystem::path& datei);
    // A write that failed or was refused: reported in Pfad and a message box.
    void reportSaveFailure(const std::string& grund);
    // The path in the save button's tool tip (the file in use).
    std::string fileInUse() const;
    // The state of the appointment file the list was loaded from or last written as.
    std::optional<common::FileState> listenStand_;
    // The last load of ListView1 was stopped by Esc: the list lacks rows of the file.
    bool listeUnvollstaendig_ = false;
    // The note of the entry last saved from the entry bar.
    std::string gespeicherteNotiz_;
    // A save runs (its reload lets input through; a second save or an undo must not start).
    bool speichernLaeuft_ = false;
    // The text editor holds the computed holiday lines (the save appends them).
    bool feiertageImEditor_ = false;
    std::unique_ptr<DialogAussortieren> aussortieren_;
    // Browser pane and program menu.
    void BrowserVerbinden();
    int timerEinmalZaehler_ = 0;
    bool startseiteNachRegistrierung_ = false;
    // The refresh command runs (the reload it calls writes the page only).
    bool auffrischenLaeuft_ = false;
    std::filesystem::path programmpfadFuer(bool alarmprogramm) const;
    struct VerknuepfungZiel;
    VerknuepfungZiel verknuepfungZiel(int eintrag, bool anlegen);

    std::unique_ptr<DialogFarbe> farbe_;
    std::unique_ptr<recurrence::Form2_Timerplus> timerplus_;
    std::unique_ptr<DialogMusik> musik_;
    std::unique_ptr<DialogUhr> uhrDialog_;
};

}  // namespace zudevav
