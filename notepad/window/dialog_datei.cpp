// Dialog: loading and saving the note, the backup copy and the error report.
#include <system_error>

#include "common/atomic_file.h"
#include "common/private_folder.h"
#include "notepad/rtf/reader.h"
#include "notepad/rtf/writer.h"
#include "notepad/window/dialog.h"

namespace notepad {

namespace fs = std::filesystem;

namespace {
// The number the error report shows for a file that cannot be read or written.
constexpr int kDateizugriffsfehler = 75;

bool isFile(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}
}  // namespace

fs::path Dialog::noteFile() const {
    // Loading and saving use one and the same file: the data folder's.
    return sys_.dataFolder / kNotizDatei;
}

fs::path Dialog::backupFile(const fs::path& note) {
    std::string name = note.filename().string();
    if (name.size() >= 4 && name.compare(name.size() - 4, 4, ".rtf") == 0) {
        name.resize(name.size() - 4);
    }
    return note.parent_path() / (name + "_Sicherungskopie.rtf");
}

void Dialog::oeffnen() {
    mousePointer = ui::kHourglassPointer;
    RichTextBox1.setDocument(rtf::Document{});
    const fs::path file = noteFile();
    Label1.tag = file.string();
    std::string error;
    // A failed load is reported and runs once more.
    if (!loadOnce(error)) {
        Fehler(kDateizugriffsfehler, error, "Skribora.öffnen");
        if (!loadOnce(error)) {
            Label1.caption = error;
        }
    }
    RichTextBox1.selStart = RichTextBox1.length();
    RichTextBox1.selLength = 0;
    RichTextBox1.tag = "0";
    mousePointer = ui::kDefaultPointer;
}

bool Dialog::loadOnce(std::string& error) {
    const fs::path file = noteFile();
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(file, ec)) && !fs::exists(file, ec)) {
        Label1.caption = "Notizdatei nicht gefunden";
        return true;
    }
    const auto bytes = common::readFileBytes(file);
    if (!bytes) {
        error = bytes.error();
        return false;
    }
    if (!bytes->has_value()) {
        Label1.caption = "Notizdatei nicht gefunden";
        return true;
    }
    const std::string& content = **bytes;
    rtf::Document doc = rtf::readNote(content);
    if (!rtf::isRtf(content)) {
        // Plain text opens in the format of new text; it becomes RTF only when the user saves.
        rtf::applyFormat(doc, 0, rtf::editorLength(doc), typingFormat(), rtf::FormatMask::all());
    }
    RichTextBox1.setDocument(std::move(doc));
    Image1b.toolTipText = "Speichern in Datei:  " + file.string();
    Label1.caption = std::string(30, ' ');
    return true;
}

bool Dialog::speichern() {
    mousePointer = ui::kHourglassPointer;
    std::string error;
    bool saved = saveOnce(error);
    // A failed save is reported and runs once more; a second failure is shown in the status line
    // and the note stays marked as changed.
    if (!saved) {
        Fehler(kDateizugriffsfehler, error, "Skribora.speichern");
        saved = saveOnce(error);
        if (!saved) {
            Label1.caption = "Nicht gespeichert: " + error;
            PlayClip("abgebrochen");
        }
    }
    if (saved && !isFile(noteFile())) {
        Label1.caption = "Fehlende Datei.";
        PlayClip("abgebrochen");
        saved = false;
    }
    mousePointer = ui::kDefaultPointer;
    return saved;
}

bool Dialog::saveOnce(std::string& error) {
    const fs::path file = noteFile();
    std::error_code ec;
    if (fs::exists(file, ec)) {
        // The previous version becomes the backup copy before the note is written.
        if (const auto st = common::copyFileAtomic(file, backupFile(file)); !st) {
            error = st.error();
            return false;
        }
    }
    if (!fs::is_directory(sys_.dataFolder, ec) && !common::createPrivateFolders(sys_.dataFolder)) {
        error = "Ordner kann nicht angelegt werden: " + sys_.dataFolder.string();
        return false;
    }
    rtf::WriteDefaults defaults;
    defaults.font = typingFormat().font;
    defaults.size = typingFormat().size;
    if (const auto st = common::writeFileAtomic(file, rtf::writeRtf(RichTextBox1.document(), defaults)); !st) {
        error = st.error();
        return false;
    }
    Label1.caption = "... gespeichert";
    Image1b.toolTipText = "gespeichert in ... " + file.string();
    RichTextBox1.tag = "0";
    PlayClip("speichern");
    return true;
}

void Dialog::Fehler(int number, const std::string& description, const std::string& source) {
    const std::string text =
        "Hoppla!\n\nError (Fehler) # " + std::to_string(number) + "\n" + description + "\n" + source + "\n";
    sys_.dialogs.msgBox(text, platform::Buttons::OKCancel, platform::Icon::Information, 2, "Zindor");
    mousePointer = ui::kDefaultPointer;
}

}  // namespace notepad
