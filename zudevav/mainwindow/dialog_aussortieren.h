#pragma once
// The sorting-out dialog DialogAussortieren: a small tool window beside the main window with one
// row per group of list rows (the row icons of the appointment list). A click on a row cuts every
// row of the main window's full list that carries the group's icon (the holiday row: every row
// whose note holds "#"); the marker left of the row then shows the scissors. "neu einlesen" reads
// the list again (the cut rows come back) and blanks the markers; the close button hides the
// dialog. The cutting itself is the main window's: the dialog reaches it through schneiden.
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "ui/controls.h"

namespace zudevav {

// A group row of the dialog: its index, the row icon it cuts (kNotizMitRaute: the rows whose note
// holds "#"), its tool tip and the text it shows.
struct AussortierenGruppe {
    int zeile;
    int gruppe;
    const char* toolTip;
    const char* text;
};

inline constexpr int kNotizMitRaute = 2;

// The rows top to bottom.
extern const std::array<AussortierenGruppe, 14> kAussortierenGruppen;

class DialogAussortieren : public ui::Form {
  public:
    DialogAussortieren();

    ui::Image HintergrundAussortieren{this, "HintergrundAussortieren"};
    ui::Image Image1{this, "Image1"};
    ui::ControlArray<ui::Image> A01{this, "A01", {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 15, 13, 14, 18}};
    ui::ControlArray<ui::Label> Aussortieren{this, "Aussortieren", {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 15, 13, 14, 18}};
    ui::Image AussortierenRefresh{this, "AussortierenRefresh"};
    ui::Label Label1{this, "Label1"};
    ui::Label Label1b{this, "Label1b"};
    ui::Image FrameAus{this, "FrameAus"};
    ui::Image FrameAusB{this, "FrameAusB"};

    // The group chosen last (the icon number of the rows to cut).
    int gruppe = 0;

    // What the dialog needs of the main window. schneiden cuts the group's rows from the full list
    // and returns the status text ("3 Zeilen ausgeschnitten. Speichern?"), nothing when the full
    // list is not shown or the cut was stopped; neuEinlesen reads the list again; playClip plays a
    // sound by number; abbrechen sets the main window's cancel flag (Esc).
    std::function<std::optional<std::string>(int gruppe)> schneiden;
    std::function<void()> neuEinlesen;
    std::function<void(int)> playClip;
    std::function<void()> abbrechen;

    void Form_Load();
    void Aussortieren_Click(int zeile);
    // Cuts the chosen group.
    void AussortierenSchere();
    void AussortierenRefresh_Click();
    void FrameAusB_Click();
    // All markers blank, the status labels hidden (a list read anew has no cut rows).
    void MarkerLeeren();
};

}  // namespace zudevav
