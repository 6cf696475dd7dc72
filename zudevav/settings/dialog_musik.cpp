/*
 * Builds and runs the music settings window. The constructor puts every control into Musikframe
 * and gives each switch button a white plain label and a yellow twin with the same text. It also
 * wires clicks and pointer moves to the handlers below. Form_Load lays the controls out by the
 * window size, colours the nine sample labels at random, and shows the music as on or off
 * depending on whether the flag file exists in the data folder. Ein and Aus write the Schaltertöne
 * setting, while Standard first writes the flag file and then switches on. Hovering shows one twin
 * at a time, and HervorhebungAufheben brings back all plain buttons.
 */
#include "zudevav/settings/dialog_musik.h"

#include <filesystem>

#include "common/sound_choice.h"
#include "common/text_file.h"
#include "platform/alarm_music.h"
#include "platform/sound_out.h"

namespace zudevav {

namespace {
constexpr ui::Color kRahmenBlau = ui::rgb(31, 11, 143);
constexpr ui::Color kNoteGruen = ui::kGreen;
// The window size Anordnen works from: 6600 by 4200 gives a frame inset of 264 by 168.
constexpr int kBreite = 6600;
constexpr int kHoehe = 4200;
// Width of each sample label; Anordnen spaces them at twice this width.
constexpr int kProbeBreite = 300;
// Application, section and key of the sound switch setting, used together in every get and save
// below.
const char* const kAnwendung = "Almarek";
const char* const kOptionen = "Optionen";
const char* const kSchalter = "Schaltertöne";
// Only the presence of this file in the data folder is checked when the window opens;
// MusikStandardB_Click writes it.
const char* const kFlagDatei = "zindor_musik.txt";

// Shared label look: the given colour and size, bold, on a transparent background.
void schrift(ui::Label& l, ui::Color farbe, int groesse) {
    l.foreColor = farbe;
    l.backStyle = ui::BackStyle::Transparent;
    l.font.size = groesse;
    l.font.bold = true;
}
}  // namespace

DialogMusik::DialogMusik(platform::Services& sys) : ui::Form("DialogMusik"), sys_(sys) {
    caption = "Musik";
    width = kBreite;
    height = kHoehe;
    showInTaskbar = false;
    keyPreview = true;
    backColor = ui::kBlack;

    Musikframe.backColor = kRahmenBlau;
    // Parenting to Musikframe makes the Move coordinates in Anordnen relative to the frame, not to
    // the window.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Hintergrund, &Label2, &Label3, &LogoDatum, &Musiknoten,
                                                              &MusikpfadB, &Musikpfad, &MusikAn, &MusikAnB, &MusikAus,
                                                              &MusikAusB, &MusikStandard, &MusikStandardB, &MusikAndere,
                                                              &MusikAndereB, &MusikframeAus, &MusikframeAusB}) {
        c->setContainer(Musikframe);
    }
    Hintergrund.picture = "menu_hintergrund.svg";
    Hintergrund.stretch = true;
    // Indexes 0 to 8 carry the captions 1 to 9. A click plays clip index + 1 and a hover shows its
    // hint. The index is captured by value, so each label keeps its own number.
    for (int i = 0; i <= 8; ++i) {
        ui::Label& l = Label1(i);
        l.setContainer(Musikframe);
        l.caption = std::to_string(i + 1);
        l.toolTipText = "Hörprobe";
        schrift(l, ui::kWhite, 16);
        l.alignment = ui::Alignment::Center;
        l.onClick = [this, i] { Label1_Click(i); };
        l.onMouseMove = [this, i](const ui::MouseArgs&) { Label1_MouseMove(i); };
    }
    schrift(Label2, ui::kYellow, 10);
    Label3.caption = "9. Weckermusik...";
    Label3.toolTipText = "Weckermusik für Zindor auswählen...";
    schrift(Label3, ui::kWhite, 11);
    Label3.onClick = [this] { Label3_Click(); };
    // Pointing at the alarm music entry shows the hint for clip 9, which is the same hint as the
    // ninth sample label.
    Label3.onMouseMove = [this](const ui::MouseArgs&) { Label2.caption = common::calendarClipHint(9); };
    LogoDatum.picture = "menu_musik.svg";
    LogoDatum.stretch = true;
    LogoDatum.toolTipText = "Anfang";
    // The logo acts like the note symbol, so it toggles the on display in the same way.
    LogoDatum.onClick = [this] { Musiknoten_Click(); };
    Musiknoten.caption = "♫";
    schrift(Musiknoten, ui::kWhite, 26);
    Musiknoten.onClick = [this] { Musiknoten_Click(); };
    schrift(Musikpfad, ui::kWhite, 10);
    schrift(MusikpfadB, ui::kBlack, 10);

    struct Knopf {
        ui::Label& plain;
        ui::Label& twin;
        const char* text;
        const char* tipp;
    };
    const Knopf knoepfe[] = {{MusikAn, MusikAnB, "Ein", "Musikwecker einschalten"},
                             {MusikAus, MusikAusB, "Aus", "Musikwecker ausschalten"},
                             {MusikStandard, MusikStandardB, "Standard", "Standardmelodie"},
                             {MusikAndere, MusikAndereB, "Andere", "Andere Musikdatei auswählen"}};
    for (const Knopf& k : knoepfe) {
        k.plain.caption = k.text;
        k.twin.caption = k.text;
        k.twin.toolTipText = k.tipp;
        schrift(k.plain, ui::kWhite, 11);
        schrift(k.twin, ui::kYellow, 11);
        k.plain.border = true;
        k.twin.border = true;
        k.plain.alignment = ui::Alignment::Center;
        k.twin.alignment = ui::Alignment::Center;
        // The address of the member label is captured rather than k, because knoepfe is a local
        // array that no longer exists once the constructor returns.
        ui::Label* twin = &k.twin;
        k.plain.onMouseMove = [this, twin](const ui::MouseArgs&) { Hervorheben(*twin); };
        // A click on the plain label is forwarded to the twin. The action is therefore the same
        // whether or not the pointer has already made the twin visible.
        k.plain.onClick = [twin] { twin->click(); };
    }
    // The actions sit on the twins only and are set here, after the loop has given each plain
    // label its forwarding click.
    MusikAnB.onClick = [this] { MusikAnB_Click(); };
    MusikAusB.onClick = [this] { MusikAusB_Click(); };
    MusikStandardB.onClick = [this] { MusikStandardB_Click(); };
    MusikAndereB.onClick = [this] { MusikAnB_Click(); };
    MusikframeAus.picture = "ausblenden.svg";
    MusikframeAus.stretch = true;
    MusikframeAusB.picture = "ausblenden_hell.svg";
    MusikframeAusB.stretch = true;
    MusikframeAusB.toolTipText = "Ausblenden";
    // The close image is not handled by Hervorheben. It clears every other highlight and then
    // shows its bright version directly.
    MusikframeAus.onMouseMove = [this](const ui::MouseArgs&) {
        HervorhebungAufheben();
        MusikframeAusB.visible = true;
    };
    MusikframeAus.onClick = [this] { MusikframeAusB_Click(); };
    MusikframeAusB.onClick = [this] { MusikframeAusB_Click(); };
    // Moving over empty frame or background removes any highlight left by a button the pointer has
    // just left.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Musikframe, &Hintergrund}) {
        c->onMouseMove = [this](const ui::MouseArgs&) { HervorhebungAufheben(); };
    }
    // Escape closes the window. The key code is set to 0 before the unload.
    onKeyUp = [this](int& keyCode, int) {
        if (keyCode == ui::key::Escape) {
            keyCode = 0;
            Unload();
        }
    };
    onLoad = [this] { Form_Load(); };
}

void DialogMusik::Anordnen() {
    // The frame inset by 4 % of the window's width and height on each side.
    const int rx = width * 4 / 100;
    // With the default 6600 by 4200, rx is 264 and ry is 168, so the frame is 6072 by 3864.
    const int ry = height * 4 / 100;
    Musikframe.Move(rx, ry, width - 2 * rx, height - 2 * ry);
    const int fb = Musikframe.width;
    const int fh = Musikframe.height;
    Hintergrund.Move(0, 0, fb, fh);
    MusikframeAus.Move(fb - 480, 90, 360, 360);
    MusikframeAusB.Move(MusikframeAus.left, MusikframeAus.top, MusikframeAus.width, MusikframeAus.height);
    // Each sample label two of its predecessor's widths to the right of it.
    Label1(0).Move(300, 450, kProbeBreite, 420);
    // The loop relies on each predecessor already having been moved. The lefts come out as 300,
    // 900, … 5100, and the last label ends at 5400, inside a 6072 frame.
    for (int i = 1; i <= 8; ++i) {
        const ui::Label& vor = Label1(i - 1);
        Label1(i).Move(vor.left + 2 * vor.width, vor.top, kProbeBreite, 420);
    }
    Label2.Move(300, 1000, fb - 600, 300);
    Label3.Move(300, 1450, 3200, 330);
    const int oben = 2050;
    const int knopf = 1300;
    ui::Label* plains[4] = {&MusikAn, &MusikAus, &MusikStandard, &MusikAndere};
    ui::Label* twins[4] = {&MusikAnB, &MusikAusB, &MusikStandardB, &MusikAndereB};
    for (int i = 0; i < 4; ++i) {
        // The lefts are 300, 1700, 3100 and 4500, each 1300 wide. Each twin sits exactly over its
        // plain label so that swapping their visibility looks like a colour change.
        plains[i]->Move(300 + i * (knopf + 100), oben, knopf, 360);
        twins[i]->Move(plains[i]->left, oben, knopf, 360);
    }
    Musiknoten.Move(300, 2700, 600, 700);
    Musikpfad.Move(1000, 2950, 3600, 330);
    // A black copy of the path text, offset 20 to the left and 20 down.
    MusikpfadB.Move(Musikpfad.left - 20, Musikpfad.top + 20, Musikpfad.width, Musikpfad.height);
    // The logo sits 900 in from the frame's right and bottom edges; with the default frame that is
    // at 5172, 2964.
    LogoDatum.Move(fb - 900, fh - 900, 600, 600);
}

void DialogMusik::PlayClip(std::string_view sound) {
    // With no sound device, clips are silently skipped instead of being dereferenced.
    if (sys_.sound != nullptr) {
        platform::PlayClip(*sys_.sound, sys_.settings, common::SoundProgram::Zudevav, sound);
    }
}

void DialogMusik::Form_Load() {
    // The layout is done here rather than in the constructor because it reads width and height.
    Anordnen();
    // Each sample label in a colour of its own, each channel 1 to 255.
    std::uniform_int_distribution<int> kanal(1, 255);
    // Three draws per label from the member generator, so each opening gives different colours.
    for (int i = 0; i <= 8; ++i) {
        const int r = kanal(zufall_);
        const int g = kanal(zufall_);
        const int b = kanal(zufall_);
        Label1(i).foreColor = ui::rgb(r, g, b);
    }
    // The hint line starts empty until the pointer rests on a sample label.
    Label2.caption.clear();
    HervorhebungAufheben();
    std::error_code ec;
    // The error_code overload keeps a failing check from throwing; such an error shows the music
    // as off.
    if (std::filesystem::exists(sys_.dataFolder / kFlagDatei, ec)) {
        Anzeige(true, "Musik eingeschaltet");
        PlayClip("1");
    } else {
        Anzeige(false, "Musik ausgeschaltet");
    }
}

void DialogMusik::Anzeige(bool an, const std::string& text) {
    // The green note is the on/off state that Musiknoten_Click tests later.
    Musiknoten.foreColor = an ? kNoteGruen : ui::kWhite;
    Musiknoten.toolTipText = an ? "Eingeschaltet" : "Ausgeschaltet";
    Musikpfad.caption = text;
    MusikpfadB.caption = text;
}

void DialogMusik::Label1_Click(int index) {
    PlayClip(std::to_string(index + 1));
}

void DialogMusik::Label1_MouseMove(int index) {
    Label2.caption = common::calendarClipHint(index + 1);
}

void DialogMusik::Label3_Click() {
    if (sys_.sound != nullptr) {
        // Any clip that is still playing is stopped before the alarm music chooser opens.
        platform::StopSound(*sys_.sound);
    }
    platform::ChooseAlarmMusic(common::SoundProgram::Zudevav, sys_.dialogs, sys_.settings, sys_.sound);
}

void DialogMusik::MusikAnB_Click() {
    // The switch only plays at 1: any other value is switched on.
    if (sys_.settings.get(kAnwendung, kOptionen, kSchalter, "1") != "1") {
        (void)sys_.settings.save(kAnwendung, kOptionen, kSchalter, "1");
    }
    // The clip plays even if the setting was already 1.
    PlayClip("1");
    Anzeige(true, "Eingeschaltet");
    // The tool tip is set after Anzeige, which leaves tool tips on Musikpfad untouched.
    Musikpfad.toolTipText = "Ein";
}

void DialogMusik::MusikAusB_Click() {
    // A missing setting reads as 1 here, so switching off writes 0 whenever nothing has been
    // stored. The flag file is left in place.
    if (sys_.settings.get(kAnwendung, kOptionen, kSchalter, "1") != "0") {
        (void)sys_.settings.save(kAnwendung, kOptionen, kSchalter, "0");
    }
    Anzeige(false, "Musik ausgeschaltet");
    // The Ein tool tip set by MusikAnB_Click is removed again.
    Musikpfad.toolTipText.clear();
}

void DialogMusik::MusikStandardB_Click() {
    std::error_code ec;
    // If the data folder is missing or cannot be checked, nothing is written, but music is still
    // switched on below.
    if (std::filesystem::is_directory(sys_.dataFolder, ec)) {
        // The flag file holds one line: the full path of zindor_musik.mid in the data folder,
        // ended by CR LF.
        const std::string zeile = (sys_.dataFolder / "zindor_musik.mid").string() + "\r\n";
        // On a failed write the error replaces both path captions and the switch stays as it was.
        if (const common::Status s = common::writeTextFile(sys_.dataFolder / kFlagDatei, zeile); !s) {
            Musikpfad.caption = std::string(kFlagDatei) + " nicht geschrieben: " + s.error();
            MusikpfadB.caption = Musikpfad.caption;
            return;
        }
    }
    MusikAnB_Click();
}

void DialogMusik::Musiknoten_Click() {
    // While the note is green, a click only turns it white without saving anything. Otherwise the
    // click switches on as Ein does.
    if (Musiknoten.foreColor == kNoteGruen) {
        Musiknoten.foreColor = ui::kWhite;
        return;
    }
    MusikAnB_Click();
}

void DialogMusik::MusikframeAusB_Click() {
    // Clip 4 is started before the window unloads.
    PlayClip("4");
    Unload();
}

void DialogMusik::HervorhebungAufheben() {
    // All four plain labels and the plain close image are shown, and every twin is hidden, so at
    // most one highlight remains afterwards.
    for (ui::Label* p : {&MusikAn, &MusikAus, &MusikStandard, &MusikAndere}) {
        p->visible = true;
    }
    for (ui::Label* t : {&MusikAnB, &MusikAusB, &MusikStandardB, &MusikAndereB}) {
        t->visible = false;
    }
    MusikframeAus.visible = true;
    MusikframeAusB.visible = false;
}

void DialogMusik::Hervorheben(ui::Label& twin) {
    // A twin that is already visible returns at once, so repeated mouse-move events over the same
    // button do not reset and redraw everything.
    if (twin.visible) {
        return;
    }
    HervorhebungAufheben();
    twin.visible = true;
}

}  // namespace zudevav
