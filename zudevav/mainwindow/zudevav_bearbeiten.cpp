// List editing in the main window: the scissors and the two stages of cutting (marked for
// cutting, then cut), the copy with the right mouse button, the row line LabelZeile, sorting by a
// column header, and the keys Delete and Alt+S.
#include <algorithm>

#include "common/utf8.h"
#include "zudevav/calendar/einstellungen.h"
#include "zudevav/lists/row_marking.h"
#include "zudevav/lists/zeilen_bearbeiten.h"
#include "zudevav/mainwindow/bilder.h"
#include "zudevav/mainwindow/zudevav.h"
#include "zudevav/store/termindatei.h"

namespace zudevav {

namespace {
constexpr int kSchmal = 10000;  // a narrower window shows no path text
constexpr std::size_t kDateizellen = 6;

}  // namespace

std::vector<ui::ListView*> Zudevav::gezeigteListen() {
    std::vector<ui::ListView*> out;
    for (ui::ListView* l : {&ListView1, &ListView2}) {
        if (l->visible) {
            out.push_back(l);
        }
    }
    return out;
}

void Zudevav::Schere_Click() {
    if (ListView1.visible || ListView2.visible) {
        if (ZeilenAusschneidenFragen() != platform::Answer::Cancel) {
            ZeilenAusschneiden();
        }
        return;
    }
    if (Texteditor.visible) {
        if (Texteditor.selLength > 0) {
            sys_.clipboard.setText(Texteditor.selText());
            Texteditor.setSelText("");
        } else {
            // The clipboard's text goes in at the cursor and stays selected.
            const std::string text = store::withLf(sys_.clipboard.text());
            const int start = std::max(0, Texteditor.selStart.get());
            Texteditor.setSelText(text);
            Texteditor.selStart = start;
            Texteditor.selLength = static_cast<int>(common::utf8::length(text));
        }
        return;
    }
    Text3.setText("");
    PlayClip(7);
}

platform::Answer Zudevav::ZeilenAusschneidenFragen() {
    std::string text;
    std::vector<std::pair<ui::ListView*, std::size_t>> markiert;
    for (ui::ListView* l : gezeigteListen()) {
        for (std::size_t i = 0; i < l->rowCount(); ++i) {
            if (l->row(i).selected) {
                text += vorschauzeile(i + 1, l->row(i).joined());
                markiert.emplace_back(l, i);
            }
        }
    }
    const platform::Answer antwort = sys_.dialogs.msgBox(
        vorschauKuerzen(text) + "\r\n\r\nMarkierte Zeilen ausschneiden?\r\n", platform::Buttons::OKCancel,
        platform::Icon::Question, 2, std::string(kAnwendung) + " - Ausschneiden");
    if (antwort != platform::Answer::Cancel) {
        for (const auto& [liste, i] : markiert) {
            if (i < liste->rowCount()) {
                liste->editRow(i).icon = kIconMarkedForCut;
            }
        }
    }
    return antwort;
}

void Zudevav::zeilenLeeren(ui::ListView& liste, std::string& text, std::size_t& anzahl) {
    for (std::size_t i = 0; i < liste.rowCount(); ++i) {
        if (liste.row(i).icon != kIconMarkedForCut) {
            continue;
        }
        ui::ListItem& zeile = liste.editRow(i);
        text += dateizellen(zeile.joined());
        text += "\r\n";
        for (std::size_t z = 0; z < kDateizellen; ++z) {
            zeile.setCell(z, "");
        }
        zeile.icon = kIconCut;
        ++anzahl;
    }
}

void Zudevav::ZeilenAusschneiden() {
    // 1.
    ImageRefresh.visible = true;
    ImageLED.visible = true;
    ++Ausschneidezaehler;
    std::string text;
    std::size_t anzahl = 0;
    if (ListView1.visible) {
        // 2.
        zeilenLeeren(ListView1, text, anzahl);
    } else if (ListView2.visible && Frame5.visible) {
        // 3. The window view of the editing mode: the period list's text goes into the editor.
        zeilenLeeren(ListView2, text, anzahl);
        ZeitraumAlsText();
    } else if (ListView2.visible) {
        // 4. The rows cut from the period list are cut from the full list too, which the save
        // writes: every full-list row equal to a cut row (its six file cells), once for each.
        Schnittmenge geschnitten;
        for (const ui::ListItem& zeile : ListView2.rows()) {
            if (zeile.icon == kIconMarkedForCut) {
                geschnitten.hinzufuegen(zeile.joined());
            }
        }
        zeilenLeeren(ListView2, text, anzahl);
        for (std::size_t i = 0; i < ListView1.rowCount() && !geschnitten.leer(); ++i) {
            const ui::ListItem& zeile = ListView1.row(i);
            if (zeile.icon == kIconCut || !geschnitten.nehmen(zeile.joined())) {
                continue;
            }
            ui::ListItem& ziel = ListView1.editRow(i);
            for (std::size_t z = 0; z < kDateizellen; ++z) {
                ziel.setCell(z, "");
            }
            ziel.icon = kIconCut;
        }
    }
    // 5.
    iconGefunden.picture = std::string(bilder::kZeilenSymbole[kIconCut - 1]);
    iconGefunden.visible = true;
    if (width < kSchmal) {
        Pfad.caption.clear();
    } else {
        Pfad.caption = std::to_string(anzahl) + (anzahl == 1 ? " Zeile ausgeschnitten" : " Zeilen ausgeschnitten");
    }
    statusSchatten();
    // 6.
    sys_.clipboard.setText(text);
}

void Zudevav::ListView_MouseUp(ui::ListView& liste, const ui::MouseArgs& m) {
    if (m.button != ui::kLeftButton) {
        ZeilenKopieren(liste);
        return;
    }
    // The row line: the selected row as one line of text over the list.
    if (liste.selectedItem < 0 || static_cast<std::size_t>(liste.selectedItem) >= liste.rowCount()) {
        return;
    }
    LabelZeile.caption = zeilenzeile(liste.row(static_cast<std::size_t>(liste.selectedItem)).joined());
    LabelZeile.foreColor = Bild1.visible ? ui::kBlack : ui::kWhite;
    LabelZeile.visible = true;
}

void Zudevav::ZeilenKopieren(ui::ListView& liste) {
    std::string text;
    std::string vorschau;
    // Input from before (the click that released this) is not waiting input.
    (void)sys_.events.inputPending();
    for (std::size_t i = 0; i < liste.rowCount(); ++i) {
        // Input that waits (another click, a key) stops the collection: nothing is copied.
        if (i % 100 == 99 && sys_.events.inputPending()) {
            abbruchMelden();
            return;
        }
        const ui::ListItem& zeile = liste.row(i);
        if (!zeile.selected) {
            continue;
        }
        text += zeileMitTabs(zeile.joined());
        vorschau += vorschauzeile(i + 1, zeile.joined());
    }
    const platform::Answer antwort = sys_.dialogs.msgBox(
        vorschauKuerzen(vorschau) + "\r\n\r\nMarkierte Zeilen kopieren (Zwischenablage)?\r\n",
        platform::Buttons::OKCancel, platform::Icon::Question, 2, std::string(kAnwendung) + " - Kopieren");
    if (antwort == platform::Answer::OK) {
        sys_.clipboard.setText(text);
    }
}

void Zudevav::LabelZeile_Click() {
    const std::string text = LabelZeile.caption;
    if (text.empty()) {
        return;
    }
    const platform::Answer antwort =
        sys_.dialogs.msgBox(std::string(common::utf8::left(text, 100)) +
                                "...\r\n\r\nJa = kopieren\r\n\r\nNein = Text ausblenden\r\n(Tipp: Klick "
                                "Hintergrundbild = anderer Textkontrast)\r\n",
                            platform::Buttons::YesNoCancel, platform::Icon::Question, 3);
    if (antwort == platform::Answer::Yes) {
        sys_.clipboard.setText(text);
    } else if (antwort == platform::Answer::No) {
        LabelZeile.caption.clear();
        LabelZeile.visible = false;
    }
}

void Zudevav::ListView_ColumnClick(ui::ListView& liste, std::size_t spalte) {
    // The list starts ascending, so the first click sorts descending; it stays sorted (rows
    // added later take their place) until the program ends.
    liste.sortKey = spalte;
    liste.sorted = true;
    liste.sortOrder =
        liste.sortOrder == ui::SortOrder::Ascending ? ui::SortOrder::Descending : ui::SortOrder::Ascending;
    liste.Sort();
}

bool Zudevav::fokusImTextfeld() const {
    const ui::Control* c = activeControl();
    if (c == nullptr) {
        return false;
    }
    switch (c->kind()) {
        case ui::ControlKind::TextBox:
        case ui::ControlKind::ComboBox:
        case ui::ControlKind::RichTextBox:
            return true;
        default:
            return false;
    }
}

void Zudevav::BearbeitenVerbinden() {
    Schere.onClick = [this] { Schere_Click(); };
    allesausschneiden.onClick = [this] { allesausschneiden_Click(); };
    EVorschau.onClick = [this] {
        if (linklistenModus()) {
            LinkseiteZeigen();
        } else {
            EVorschau_Click();
        }
    };
    EBearbeiten.onClick = [this] { EBearbeiten_Click(); };
    Label7.onClick = [this] { Label7_Click(); };
    LabelZeile.onClick = [this] { LabelZeile_Click(); };
    for (ui::ListView* l : {&ListView1, &ListView2}) {
        l->onMouseUp = [this, l](const ui::MouseArgs& m) { ListView_MouseUp(*l, m); };
        l->onColumnClick = [this, l](std::size_t spalte) { ListView_ColumnClick(*l, spalte); };
        // Moving the pointer over a list clears the highlights and ends a drag of the divider.
        l->onMouseMove = [this](const ui::MouseArgs&) {
            HervorhebungAufheben(true);
            if (linieZiehen_) {
                linieZiehen_ = false;
                MoveLinie.visible = false;
            }
        };
    }
    Linie.onClick = [this] { Linie_Click(); };
    Linie.onMouseDown = [this](const ui::MouseArgs& m) { Linie_MouseDown(m); };
    Linie.onMouseMove = [this](const ui::MouseArgs& m) { Linie_MouseMove(m); };
    Linie.onMouseUp = [this](const ui::MouseArgs& m) { Linie_MouseUp(m); };
    Texteditor.onChange = [this] { Texteditor_Change(); };
    Texteditor.onSelChange = [this] { Texteditor_SelChange(); };
}

}  // namespace zudevav
