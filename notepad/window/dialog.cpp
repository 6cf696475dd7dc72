// Dialog: construction, layout, resizing, the buttons under the pointer, keys and closing.
#include "notepad/window/dialog.h"

#include <algorithm>

#include "common/version.h"
#include "platform/sound_out.h"

namespace notepad {

namespace {
// 480 twips is a third of an inch, since there are 1440 twips to an inch.
constexpr int kButton = 480;  // twips: the picture buttons
constexpr int kGap = 60;
}  // namespace

// Properties are set first, then the twins and tools are hidden, then the controls are laid out,
// and only then are events wired.
Dialog::Dialog(platform::Services& sys, NotePrinter* printer) : ui::Form("Dialog"), sys_(sys), printer_(printer) {
    caption = kProduktName;
    backColor = kHintergrund;
    keyPreview = true;
    icon = "skribora.svg";
    width = 9600;
    height = 7200;
    Image8.picture = "skribora_hintergrund.svg";
    Image8.stretch = true;
    RichTextBox1.tabStop = true;
    Label1.backStyle = ui::BackStyle::Transparent;
    Label1.foreColor = kTextFarbe;
    Label1.toolTipText = "Ordner sehen?";
    Image1.picture = "speichern.svg";
    Image1b.picture = "speichern_hell.svg";
    Image2.picture = "beenden.svg";
    Image2b.picture = "beenden_hell.svg";
    Image2.toolTipText = "Beenden";
    Image2b.toolTipText = "Beenden";
    Image7.picture = "menu_ein.svg";
    Image7b.picture = "menu_aus.svg";
    Image7.toolTipText = "Menü ein/ausblenden";
    Image7b.toolTipText = "Menü ein/ausblenden";
    ImageSymbol.picture = "menu_symbol.svg";
    ImageSymbol.toolTipText = "Symbol auf dem Bildschirm (Desktop) erstellen/entfernen? ...";
    Image6.picture = "alles_ausschneiden.svg";
    Image6.toolTipText = "Alles ausschneiden und in die Zwischenablage kopieren.";
    Image5.picture = "schrift.svg";
    Image5.toolTipText = "Textschrift / Textfarbe ";
    Image4.picture = "drucken.svg";
    Image4.toolTipText = "Text drucken";
    Image3.picture = "bild_drucken.svg";
    Image3.toolTipText = "Skribora-Fenster als Bild drucken.";
    undoSymbol.picture = "rueckgaengig.svg";
    undoSymbol.toolTipText = "Rückgängig  (undo 1x)";
    Label2.caption = "?";
    Label2.toolTipText = "Info";
    Label2.alignment = ui::Alignment::Center;
    Label2.backStyle = ui::BackStyle::Transparent;
    Label2.foreColor = kTextFarbe;
    Label2.font.size = 14;
    Label2.font.bold = true;
    for (ui::Image* i : {&Image1, &Image1b, &Image2, &Image2b, &Image7, &Image7b, &ImageSymbol, &Image6, &Image5,
                         &Image4, &Image3, &undoSymbol}) {
        i->stretch = true;
    }
    // The bright twins start hidden, and each appears only while the pointer is over its plain
    // image.
    Image1b.visible = false;
    Image2b.visible = false;
    Image7b.visible = false;
    RichTextBox1.setTypingFormat(typingFormat());
    // Hides the tool row together with Image7b, leaving Image7 as the only way to open the menu.
    showTools(false);
    layoutControls();
    wireEvents();
}

void Dialog::wireEvents() {
    onLoad = [this] { Form_Load(); };
    onResize = [this] { Form_Resize(); };
    onQueryUnload = [this](int& cancel, int mode) { Form_QueryUnload(cancel, mode); };
    onKeyDown = [this](int& key, int shift) { Form_KeyDown(key, shift); };
    onKeyUp = [this](int& key, int shift) { Form_KeyUp(key, shift); };
    RichTextBox1.onChange = [this] { RichTextBox1_Change(); };
    // The save and end actions sit on the twins: once the pointer is over Image1 or Image2, the
    // plain image is hidden and the click lands on the twin.
    Image1b.onClick = [this] { speichern(); };
    Image2b.onClick = [this] { Unload(ui::kUnloadFromCode); };
    Image7.onClick = [this] { Image7_Click(); };
    Image7b.onClick = [this] { Image7b_Click(); };
    Image6.onClick = [this] { Image6_Click(); };
    Image5.onMouseUp = [this](const ui::MouseArgs& a) { Image5_MouseUp(a.button); };
    Image4.onClick = [this] { Image4_Click(); };
    Image3.onClick = [this] { Image3_Click(); };
    ImageSymbol.onClick = [this] { ImageSymbol_Click(); };
    undoSymbol.onClick = [this] { Wiederherstellen(); };
    Label1.onClick = [this] { Label1_Click(); };
    Label2.onClick = [this] { InfoBox(); };
    // The twins show under the pointer; the background and the form bring back the plain ones.
    Image1.onMouseMove = [this](const ui::MouseArgs&) {
        Image1b.visible = true;
        Image1.visible = false;
    };
    Image2.onMouseMove = [this](const ui::MouseArgs&) {
        Image2b.visible = true;
        Image2.visible = false;
    };
    onMouseMove = [this](const ui::MouseArgs&) { restoreButtons(); };
    Image8.onMouseMove = [this](const ui::MouseArgs&) { restoreButtons(); };
    RichTextBox1.onMouseMove = [this](const ui::MouseArgs&) { restoreButtons(); };
}

void Dialog::restoreButtons() {
    // Visibility is reset only while a twin is showing, not on every move over the background.
    if (!Image1.visible || !Image2.visible) {
        Image1.visible = true;
        Image2.visible = true;
        Image1b.visible = false;
        Image2b.visible = false;
    }
}

void Dialog::layoutControls() {
    const int w = width;
    const int h = height;
    Image8.Move(0, 0, w, h);
    // The margins are 2.3% of the width and 2.5% of the height. At 9600×7200 that gives a = 220
    // and b = 180.
    const int a = w * 23 / 1000;
    const int b = h * 25 / 1000;
    // Image1's and Image4's heights are set before noteHeight uses them.
    Image1.width = kButton;
    Image1.height = kButton;
    Image4.width = kButton;
    Image4.height = kButton;
    // At 7200 high, the note gets 7200 - 360 - 960 = 5880. max(0, …) stops the note and other
    // sizes from going negative on a tiny form.
    const int noteHeight = std::max(0, h - 2 * b - Image1.height - Image4.height);
    RichTextBox1.Move(a + 10, b, std::max(0, w - 2 * a), noteHeight);
    // The tool row under the note, the button row under it.
    const int tools = b + noteHeight;
    int x = a;
    for (ui::Control* c :
         {static_cast<ui::Control*>(&ImageSymbol), static_cast<ui::Control*>(&Image6),
          static_cast<ui::Control*>(&Image5), static_cast<ui::Control*>(&Image4), static_cast<ui::Control*>(&Image3),
          static_cast<ui::Control*>(&undoSymbol), static_cast<ui::Control*>(&Label2)}) {
        // Seven controls, 540 twips apart: at a = 220 the last one, Label2, starts at 3460.
        c->Move(x, tools, kButton, kButton);
        x += kButton + kGap;
    }
    const int buttons = tools + Image4.height;
    Image7.Move(a, buttons, kButton, kButton);
    Image2.Move(w - a - kButton, buttons, kButton, kButton);
    // End sits at the right margin, and Save sits one gap to its left: at width 9600 they are at
    // 8900 and 8360.
    Image1.Move(Image2.left - kGap - kButton, buttons, kButton, kButton);
    // Label1 fills the space between the menu button and Save, with two gaps of margin on each
    // side.
    Label1.Move(Image7.right() + 2 * kGap, buttons + 120, std::max(0, Image1.left - Image7.right() - 4 * kGap), 300);
    // The twins lie on their plain images.
    Image1b.Move(Image1.left, Image1.top, kButton, kButton);
    Image2b.Move(Image2.left, Image2.top, kButton, kButton);
    // Image7b lies on Image7; Image7_Click hides Image7 while the tools, with Image7b, show, so
    // the one spot toggles the menu.
    Image7b.Move(Image7.left, Image7.top, kButton, kButton);
}

void Dialog::Form_Load() {
    // Lays out again for the size the form has when it loads, before that size is taken as the
    // minimum.
    layoutControls();
    // The size at start is the smallest the window gets.
    minWidth_ = width;
    minHeight_ = height;
    // The minimum sizes are also kept as text in the form's and Image8's tag.
    tag = std::to_string(minHeight_);
    Image8.tag = std::to_string(minWidth_);
    std::error_code ec;
    // Using the error_code form means a failure does not throw; it leaves the tooltip empty.
    Image1.toolTipText = std::filesystem::current_path(ec).string();
    RichTextBox1.setTypingFormat(typingFormat());
    Label1.caption = "Ordner sehen?";
    oeffnen();
    PlayClip("blubb");
}

void Dialog::Form_Resize() {
    // The minimums are zero until Form_Load, so resizes before loading are not limited.
    if (minWidth_ > 0 && width < minWidth_) {
        width = minWidth_;
    }
    if (minHeight_ > 0 && height < minHeight_) {
        height = minHeight_;
    }
    layoutControls();
}

void Dialog::Form_KeyUp(int& keyCode, int) {
    // Esc closes when it is released: the closing question does not see the key's release.
    if (keyCode == ui::key::Escape) {
        // Setting keyCode to 0 consumes the key, so it does not pass on to the focused control.
        keyCode = 0;
        Unload(ui::kUnloadFromCode);
    }
}

void Dialog::Form_KeyDown(int& keyCode, int shift) {
    if (keyCode == ui::key::F1) {
        // The key is consumed before the info box opens.
        keyCode = 0;
        InfoBox();
        caption = std::string(kProduktName) + "V." + common::kVersion;
    } else if (keyCode == 'S' && (shift & ui::kCtrlMask) != 0) {
        // Ctrl+S saves, as in every notepad.
        keyCode = 0;
        speichern();
    } else if (keyCode == 'Z' && (shift & ui::kCtrlMask) != 0) {
        // Ctrl+Z is the note's one-step undo as well.
        keyCode = 0;
        Wiederherstellen();
    }
}

void Dialog::Form_QueryUnload(int& cancel, int) {
    // "1" is the changed mark that RichTextBox1_Change sets.
    if (RichTextBox1.tag == "1") {
        BringToFront();
        const auto answer =
            sys_.dialogs.msgBox("Der Inhalt wurde verändert.\n\nSpeichern?", platform::Buttons::YesNoCancel,
                                platform::Icon::Question, 3, kProduktName, true);
        // A note that could not be saved keeps its window: closing would lose it.
        if (answer == platform::Answer::Cancel || (answer == platform::Answer::Yes && !speichern())) {
            cancel = 1;
            PlayClip("standard");
            return;
        }
    }
    PlayClip("standard");
    // Waits half a second.
    sys_.events.sleep(500);  // the sound plays before the window goes
}

void Dialog::RichTextBox1_Change() {
    RichTextBox1.tag = "1";
    // Every change both marks the note as changed and updates the character count in the status
    // line.
    Label1.caption = std::to_string(RichTextBox1.visibleCharacters());
}

void Dialog::Wiederherstellen() {
    RichTextBox1.Undo();
    PlayClip("standard");
}

void Dialog::Image7_Click() {
    // Opening the menu hides Image7, so only Image7b is left to close it again.
    showTools(true);
    Image7.visible = false;
    PlayClip("blubb");
}

void Dialog::Image7b_Click() {
    showTools(false);
    Image7.visible = true;
    PlayClip("standard");
}

void Dialog::showTools(bool show) {
    for (ui::Control* c : {static_cast<ui::Control*>(&ImageSymbol), static_cast<ui::Control*>(&Image6),
                           static_cast<ui::Control*>(&Image3), static_cast<ui::Control*>(&Image4),
                           static_cast<ui::Control*>(&Image5), static_cast<ui::Control*>(&Label2),
                           static_cast<ui::Control*>(&undoSymbol), static_cast<ui::Control*>(&Image7b)}) {
        // Image7b is on this list, so the menu's close button exists only while the menu is shown.
        c->visible = show;
    }
}

void Dialog::PlayClip(const std::string& name) {
    // With no sound service, clips are silently skipped.
    if (sys_.sound != nullptr) {
        platform::PlayClip(*sys_.sound, sys_.settings, common::SoundProgram::Skribora, name);
    }
}

rtf::CharFormat Dialog::typingFormat() {
    rtf::CharFormat f;
    // Arial at 12 points are also WriteDefaults' values, so new text needs no extra font-table
    // entry or \fs word when saved with the defaults.
    f.font = "Arial";
    f.size = 12;
    f.color = kTextFarbe;
    return f;
}

}  // namespace notepad
