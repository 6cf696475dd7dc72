#pragma once
// Dialog, the notepad's window: one rich-text note, kept in Skribora.rtf in the data folder with
// a backup copy of the previous version, a status line with the character count, the save and
// end buttons with their twins under the pointer, and a small tool menu (desktop symbol, cut all
// and paste back, font and colour, printing, undo, info). All state is read and changed here,
// without a display; the Qt host only shows it.
#include <filesystem>
#include <string>

#include "notepad/window/note_box.h"
#include "notepad/window/note_printer.h"
#include "platform/services.h"
#include "ui/controls.h"

namespace notepad {

inline constexpr const char* kProduktName = "Skribora";
inline constexpr const char* kNotizDatei = "Skribora.rtf";
// The colour of new text.
inline constexpr ui::Color kTextFarbe = ui::rgb(31, 11, 143);
inline constexpr ui::Color kHintergrund = ui::rgb(255, 255, 160);  // the yellow of the window

class Dialog : public ui::Form {
  public:
    explicit Dialog(platform::Services& sys, NotePrinter* printer = nullptr);

    // Controls, from back to front.
    ui::Image Image8{this, "Image8"};
    NoteBox RichTextBox1{this, "RichTextBox1"};
    ui::Label Label1{this, "Label1"};
    ui::Image Image1{this, "Image1"};
    ui::Image Image1b{this, "Image1b"};
    ui::Image Image2{this, "Image2"};
    ui::Image Image2b{this, "Image2b"};
    ui::Image Image7{this, "Image7"};
    ui::Image Image7b{this, "Image7b"};
    ui::Image ImageSymbol{this, "ImageSymbol"};
    ui::Image Image6{this, "Image6"};
    ui::Image Image5{this, "Image5"};
    ui::Image Image4{this, "Image4"};
    ui::Image Image3{this, "Image3"};
    ui::Image undoSymbol{this, "undoSymbol"};
    ui::Label Label2{this, "Label2"};

    // Events and operations, named as the program names them.
    void Form_Load();
    void Form_Resize();
    void Form_QueryUnload(int& cancel, int unloadMode);
    void Form_KeyDown(int& keyCode, int shift);
    void Form_KeyUp(int& keyCode, int shift);
    void RichTextBox1_Change();
    void oeffnen();    // the system's "öffnen": loads the note
    bool speichern();  // saves; false when the note could not be written
    void Wiederherstellen();
    void Image7_Click();
    void Image7b_Click();
    void Image6_Click();
    void Image5_MouseUp(int button);
    void Image4_Click();
    void Image3_Click();
    void ImageSymbol_Click();
    void Label1_Click();
    bool Symbol();
    bool CreateLink(const std::filesystem::path& target, const std::filesystem::path& workingDir,
                    const std::string& name, const std::filesystem::path& folder = {});
    void InfoBox();
    // Reports a failed load or save (the system's Fehler).
    void Fehler(int number, const std::string& description, const std::string& source);
    void PlayClip(const std::string& name);

    // The note file and its backup copy.
    std::filesystem::path noteFile() const;
    static std::filesystem::path backupFile(const std::filesystem::path& note);
    // The desktop symbol's file.
    std::filesystem::path desktopLink() const;
    // The line feeds of the note's rich-text form (the print question counts them).
    std::size_t richTextLineFeeds() const;

    // The format of new text: face, size and colour.
    static rtf::CharFormat typingFormat();

  private:
    void wireEvents();
    void layoutControls();
    void showTools(bool show);
    bool loadOnce(std::string& error);
    bool saveOnce(std::string& error);
    void restoreButtons();

    platform::Services& sys_;
    NotePrinter* printer_;
    int minWidth_ = 0;
    int minHeight_ = 0;
};

}  // namespace notepad
