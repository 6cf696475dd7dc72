#pragma once
// Form1, the alarm program's window: a narrow panel with the clock bar, the sound switch, today's
// and tomorrow's appointments and a row of small controls. It lives in the tray, rings before every
// appointment and ends only after a question. All state is read and changed here, without a
// display; the Qt host only shows it.
//
// A reminder is a message box that does not hold up the timer: while one is open, later warnings
// still ring; the box then shows the latest and lists the others it has given since it opened.
#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "alarm/watcher/watcher.h"
#include "platform/message_window.h"
#include "platform/notifier.h"
#include "platform/services.h"
#include "ui/controls.h"

namespace pendix {

// Colours of the window's state labels.
inline constexpr ui::Color kStateGreen = ui::rgb(0, 128, 0);
inline constexpr ui::Color kStateRed = ui::kRed;
// The sound switch when the chosen melody cannot be played and the built-in one rings instead.
inline constexpr ui::Color kStateOrange = ui::rgb(255, 140, 0);
inline constexpr ui::Color kText3Back = ui::rgb(192, 255, 192);  // light green

class Form1 : public ui::Form {
  public:
    // drawsSymbol tells whether a font family on the system draws a symbol character as the window
    // means it (the symbol fonts' replacements lack some); without it none does, and the controls
    // take their plain fall-back captions.
    using SymbolCheck = std::function<bool(const std::string& family, const std::string& symbol)>;
    explicit Form1(platform::Services& sys, SymbolCheck drawsSymbol = {});

    // Controls, from back to front.
    ui::Image Image7{this, "Image7"};
    ui::PictureBox Picture1{this, "Picture1"};
    ui::Label Label1{this, "Label1"};
    ui::Label Label2{this, "Label2"};
    ui::Label MSymbolUhr{this, "MSymbolUhr"};
    ui::Label Autostart{this, "Autostart"};
    ui::Label Label5{this, "Label5"};
    ui::Label MMusikB{this, "MMusikB"};
    ui::Label MMusik{this, "MMusik"};
    ui::Label MMusikBB{this, "MMusikBB"};
    ui::Image Image5{this, "Image5"};
    ui::Image Image6{this, "Image6"};
    ui::Image Image3{this, "Image3"};
    ui::Image Image4{this, "Image4"};
    ui::Image Image1{this, "Image1"};
    ui::Image Image1b{this, "Image1b"};
    ui::ListView ListView1{this, "ListView1"};
    ui::ListView ListView2{this, "ListView2"};
    ui::Label Label3{this, "Label3"};
    ui::Label Label4{this, "Label4"};
    ui::Label Label7{this, "Label7"};
    ui::Label Label6{this, "Label6"};
    ui::TextBox Text3{this, "Text3"};
    // 200 ms: the clock needs no finer step, and fewer wake-ups keep the idle program cheap.
    ui::Timer Timer1{this, "Timer1", 200, false};
    ui::Menu mnuBeenden{this, "mnuBeenden"};
    ui::Menu mnuTaskicon{this, "mnuTaskicon"};

    // Window state kept on the form.
    bool Fenstertransparent = false;
    int RolladenMin = 0;       // twips: the height when rolled up
    std::string Fenstertitel;  // the caption last published
    long long runSeconds = 0;  // whole seconds since the start finished

    // Desktop notifications beside the reminder message (optional).
    platform::Notifier* notifier = nullptr;
    // Shows the reminder message without waiting for it (optional: without it the reminder is kept
    // in the model only).
    platform::MessageWindow* reminderWindow = nullptr;

    // True when the program is to end: a start guard ended it, or it was closed for good.
    bool endRequested() const { return endRequested_; }

    // The reminder message: open until the user closes it; its text; the warnings it has given.
    bool reminderOpen() const { return reminderOpen_; }
    const std::string& reminderText() const { return reminderText_; }
    const std::vector<Warning>& reminderWarnings() const { return reminderWarnings_; }
    // The user closed the reminder: the next appointment is found again.
    void reminderClosed();

    // Events and operations, named as the program names them.
    void Form_Load();
    void Form_Resize();
    void Form_QueryUnload(int& cancel, int unloadMode);
    void Form_KeyDown(int& keyCode, int shift);
    void Timer1_Timer();
    void Termine();
    const std::string& Aktueller_Termin();
    void Label3_Click();  // "Heute"
    void Label4_Click();  // "Morgen"
    void Image4_Click();  // roll up
    void Image3_Click();  // roll down
    void Image5_Click();  // "Kalender starten"
    void Image6_Click();  // refresh
    void ListView_DblClick(ui::ListView& list);
    void ListView_ColumnClick(ui::ListView& list, std::size_t column);
    void MMusik_MouseUp(int button);
    void MusikAnzeige();
    void InfoAusblenden();
    void InfoBeenden();
    void InfoBox();
    void Transparenz();
    void Topmost(bool on);
    void TrayEvent(int code);
    void Taskicon_Haken();
    void mnuTaskklick_Click(int index);
    std::optional<platform::Answer> Programm_Beenden();
    void Symbolsuchen();
    platform::Answer Autostartpruefen();
    void MSymbolUhr_Click();
    bool SymbolAutostart();
    bool SymbolDesktop();
    bool Programm_Datei(const std::string& program, const std::string& file);
    void ChooseAlarmMusic();
    // The notice for a chosen melody that cannot be played.
    static std::string unplayableText(const std::filesystem::path& melody);
    void PlayClip(const std::string& name);
    void StopSound();

    // Shortcut files: the autostart entry, the desktop icon and the old autostart entry "zindor".
    std::filesystem::path autostartLink() const;
    std::filesystem::path desktopLink() const;
    std::filesystem::path oldAutostartLink() const;

    const Watcher& watcher() const { return watcher_; }
    // The candidates tried by "Kalender starten", in order.
    std::vector<std::filesystem::path> calendarCandidates() const;

  private:
    void layoutControls();
    void wireEvents();
    void showLists(bool withColumns);
    void fillList(ui::ListView& list, const DayList& rows, const common::Date& day, bool withColumns);
    void alarm(const std::vector<Warning>& due);
    void updateCaption(const common::DateTime& now);
    void publishCaption();
    bool trayAvailable() const;
    void renewTray();
    void endProgram();
    void countdown(const std::string& heading, const std::function<std::string(int)>& line);
    bool rolledUp() const;
    bool tomorrowShown() const;

    platform::Services& sys_;
    SymbolCheck drawsSymbol_;
    Watcher watcher_;
    common::DateTime startTime_{};
    unsigned long evaluationSeen_ = 0;
    bool endRequested_ = false;
    bool reminderOpen_ = false;
    std::string reminderText_;
    std::vector<Warning> reminderWarnings_;
};

}  // namespace pendix
