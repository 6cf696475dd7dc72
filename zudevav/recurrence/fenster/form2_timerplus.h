#pragma once
// The Timerplus window Form2_Timerplus: a second window of the calendar in which appointments are
// prepared before they reach the appointment file. A single appointment from the start date, time
// and note; a series computed from a pattern ("+2W+1Fr") over the period from the start to the end
// date; or a week rhythm from the "| Wochen |" page. Computed lines appear in the review list
// ListView2, where lines can be cut (emptied in place) and restored from their hidden copy;
// "Speichern..." hands the remaining lines to the calendar's save, which appends them to the
// appointment file.
//
// The window takes over the calendar's entry bar when it opens and reaches the calendar only
// through the hooks below (set by the calendar before it shows the window).
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services.h"
#include "ui/controls.h"
#include "zudevav/recurrence/fenster/eingabe_stichprobe.h"
#include "zudevav/recurrence/wochen_zeilen.h"

namespace zudevav::recurrence {

// Colours the window keeps its state in (&HBBGGRR).
inline constexpr ui::Color kMarkerFarbe = 0xC0;        // dark red: active markers "*", "{", "}"
inline constexpr ui::Color kNotizReferenz = 0x404000;  // the note's usual colour
inline constexpr ui::Color kRosa = 0xC0C0FF;           // something to save / nothing found
inline constexpr ui::Color kBeispielBlau = 0xFF0000;   // blue rows of the example list

// The calendar's entry bar as the window takes it over and writes it back.
struct Eingabeleiste {
    std::string datum;  // Text1
    std::string uhr;    // Text2
    std::string notiz;  // Text3
    ui::Color notizFarbe = kNotizReferenz;
};

class Form2_Timerplus : public ui::Form {
  public:
    explicit Form2_Timerplus(platform::Services& sys);

    // ---- what the window takes from the calendar (set before Show)
    std::string BuchTimer;  // the appointment file's path (status bar panel 1)
    std::function<Eingabeleiste()> eingabeleisteLesen;
    // Writes the fields back; the calendar changes only those that differ.
    std::function<void(const Eingabeleiste&)> eingabeleisteSchreiben;
    // The calendar's save with the lines (Speichern(TimerplusZeilen)).
    std::function<void(const std::string&)> speichern;
    // Date and note of every generated line for the calendar's Neueingabe.
    std::function<void(const std::string&)> neueingabe;
    std::function<void(int)> playClip;  // the calendar's clip numbers (4 "ausblenden", 8 "tief")
    std::function<void()> hauptfensterFokus;
    std::string hauptfensterIcon;
    ui::Color hauptfensterFarbe = ui::kButtonFace;

    // ---- controls (later ones lie on top)
    ui::Image Image1{this, "Image1"};  // background picture
    ui::ImageList ImageList1{this, "ImageList1"};
    ui::Label Label1{this, "Label1"};  // "Anfang: "
    ui::Label Label2{this, "Label2"};  // weekday of the start date
    ui::Label Label6{this, "Label6"};  // "Ende: "
    ui::Label Label7{this, "Label7"};  // weekday of the end date
    ui::ControlArray<ui::TextBox> TextE2{this, "TextE2", {0, 1, 2, 4}};
    ui::ControlArray<ui::Label> Label16{this, "Label16", 0, 5};  // digit stepping arrows
    ui::Label LabelE8{this, "LabelE8"};                          // " C "
    ui::ControlArray<ui::Label> Label8{this, "Label8", 1, 2};    // "{Anf.", "}Ende"
    ui::Label LabelJedesJahr{this, "LabelJedesJahr"};
    ui::Image Image2{this, "Image2"};  // compute
    ui::Label LabelMuster{this, "LabelMuster"};
    ui::Label LabelFrage{this, "LabelFrage"};
    ui::ControlArray<ui::Label> Label5{this, "Label5", 0, 2};  // tabs
    ui::TextBox Eingabefeld{this, "Eingabefeld"};
    ui::ControlArray<ui::CommandButton> CommandDatei1{this, "CommandDatei1", 0, 0};
    ui::ListView ListView2{this, "ListView2"};
    ui::ControlArray<ui::Label> Labelskala{this, "Labelskala", 0, 12};
    ui::ControlArray<ui::Image> Image3{this, "Image3", 0, 1};  // day arrows
    ui::Label Pfeilindex{this, "Pfeilindex"};
    ui::Label Label4{this, "Label4"};
    ui::ControlArray<ui::CommandButton> Command1{this, "Command1", {0, 1, 2, 4}};

    // The week page (Part of the week rhythm): its rows are shown through a fixed set of row slots
    // that the scroll bar moves along the rows.
    static constexpr int kZeilenPlaetze = 24;
    ui::PictureBox Picture2Plus{this, "Picture2Plus"};
    ui::TextBox WochenR{this, "WochenR"};
    ui::ControlArray<ui::Label> LabelWTag1{this, "LabelWTag1", 0, 6};
    ui::PictureBox PictureWRahmen{this, "PictureWRahmen"};
    ui::ControlArray<ui::CheckBox> Check1{this, "Check1", 0, kZeilenPlaetze};
    ui::ControlArray<ui::TextBox> Text1{this, "Text1", 0, kZeilenPlaetze};
    ui::ScrollBar VScroll1{this, "VScroll1"};
    ui::Label Label3{this, "Label3"};
    ui::ControlArray<ui::CommandButton> Command2{this, "Command2", 0, 1};

    ui::ListView ComboListView1{this, "ComboListView1"};
    ui::StatusBar StatusBar1{this, "StatusBar1"};
    ui::Timer Timer1{this, "Timer1", 60, true};

    // ---- the window's life (form2_timerplus.cpp)
    void Form_Load();
    void Form_Activate();
    void Form_Unload();
    // Shows page 0 (note), 1 (week) or 2 (list); hides the example list and the other pages.
    void SeiteZeigen(int seite);
    int gezeigteSeite() const;
    void Label5_Click(int i);
    void Command1_Click(int i);

    // ---- computing and the review list (form2_timerplus_liste.cpp)
    void Berechnen();
    // Fills the review list from lines separated by CR LF (Algorithms 3 of the workflow).
    void ListeFuellen(std::string_view zeilen);
    void AlleSpalten();
    // Cut and restore; the transfer to the calendar's save.
    void Ausschneiden();
    void Rueckgaengig();
    void Uebergeben();
    // The count label: its text becomes the count followed by " x Termine (Zeilen)" (and the hint
    // when it is red).
    void Label4Setzen(const std::string& text);

    // ---- input aids (form2_timerplus_hilfen.cpp)
    void TextE2_Change(int i);
    void Label16_Click(int i);
    void Image3_Click(int i);
    void Labelskala_Click(int i);
    void Label1_Click();
    void Label6_Click();
    void LabelE8_MouseUp(int button);
    void JedesJahrEinAus();
    void Label8_Click(int i);
    void CommandDatei1_Click();
    void ComboListView1_Waehlen(std::size_t zeile);
    void LabelFrage_Click();
    void LabelMuster_MouseUp();
    void StatusBar1_PanelClick(std::size_t panel);
    void Timer1_Timer();
    void Pfeilindex_MouseDown(int y);
    void Pfeilindex_MouseMove(int y);
    void Pfeilindex_MouseUp();
    void Pfeilbewegen(int y);
    int PfeilposIndex() const;
    void PfeilPlatzieren();
    void BeispieleAufbauen();
    void MonatsskalaAufbauen();
    void Hervorheben(ui::Control* unterMaus);

    // ---- layout (form2_timerplus_anordnen.cpp)
    void Anordnen();

    // ---- week page (form2_timerplus_wochen.cpp)
    std::string Wochen_Rhythmus(std::string_view FAnfangstag, std::string_view FEndetag, std::string_view FUhrzeit);
    void WochenR_Change();
    void LabelWTag1_Click(int i);
    void Check1_Click(int platz);
    void Text1_Change(int platz);
    void Label3_MouseUp(int button);
    void VScroll1_Change();
    void Command2_Click(int i);
    void WochenseiteAnordnen();
    const WochenZeilen& wochenZeilen() const { return wochen_; }

    // The note page, week page, list page.
    static constexpr int kTextseite = 0;
    static constexpr int kWochenseite = 1;
    static constexpr int kListe = 2;

  private:
    void Verbinden();
    void Aufbauen();
    void WochenseiteAufbauen();
    void WochenPlaetzeZeigen();
    Interruption unterbrechung();
    bool weiterNachEingabe();
    void speichernRosa();
    void speichernNormal();
    bool zeilePfeilFuellen();
    common::Date heute() const;

    platform::Services& sys_;
    // The long loops look for waiting input at every hundredth step only: a look lets the window's
    // events run, which costs far more than a hundred steps.
    EingabeStichprobe stichprobe_{sys_.events, 100};
    WochenZeilen wochen_;
    bool ziehen_ = false;  // the drag arrow is held
    int ziehY_ = 0;        // where the drag began (twips in the window)
    int pfeilTopStart_ = 0;
    ui::Control* hervorgehoben_ = nullptr;
    std::string letzteSekunde_;
    int ersteZeile_ = 0;  // the week row shown in the first slot (0-based)
    bool baut_ = false;   // the week rows are being built: their changes are not the user's
    bool geladen_ = false;
};

}  // namespace zudevav::recurrence
