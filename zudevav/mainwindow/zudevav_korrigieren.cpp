// The text editor pane of the main window: the correcting mode ("Korrigieren"), loading and
// saving the file in use (EditorLaden, EditorSpeichern), the change lamp, the cut-all button, the
// window view and text view of the editing bar, the search in the pane and the user's own editor.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <future>

#include "common/atomic_file.h"
#include "common/case_fold.h"
#include "common/cp1252.h"
#include "common/date_format.h"
#include "common/text_file.h"
#include "common/utf8.h"
#include "zudevav/calendar/einstellungen.h"
#include "zudevav/lists/zeilen_bearbeiten.h"
#include "zudevav/mainwindow/scoped_flag.h"
#include "zudevav/mainwindow/zudevav.h"
#include "zudevav/search/editor_suche.h"
#include "zudevav/search/vorschau_einlesen.h"
#include "zudevav/store/sicherungskopie.h"
#include "zudevav/store/termindatei.h"

namespace zudevav {

namespace fs = std::filesystem;

namespace {
const std::string kBearbeiten = "Bearbeiten ...";
constexpr ui::Color kEditorGrau = 0xC0C0C0;
constexpr ui::Color kSuchfeldRot = 0x8080FF;
// The editor takes a long file in pieces of about this many bytes, with pending input between.
constexpr std::size_t kStueck = 512 * 1024;

// The file in use: the save button's tool tip's file name, lower-cased, in the data folder.
fs::path dateiInGebrauch(const std::string& tip, const fs::path& datenordner) {
    const fs::path p(tip);
    const std::string name = p.has_filename() ? common::toLower(p.filename().string()) : std::string("zindor.txt");
    return datenordner / name;
}
}  // namespace

bool Zudevav::KorrigierenFragen() {
    // While a view is being built ("Bearbeiten ..." in the caption), nothing happens.
    if (caption->find("...") != std::string::npos) {
        return false;
    }
    if (MKorrigieren.foreColor != kMenuWeiss) {
        return true;  // the second click opens the help page
    }
    return sys_.dialogs.msgBox("Der Text wird aus der ''gespeicherten'' Datei neu eingelesen.\r\n",
                               platform::Buttons::OKCancel, platform::Icon::Question, 2) == platform::Answer::OK;
}

void Zudevav::KorrigierenOeffnen() {
    dialogDateiname = Folder_Zindor() + "zindor.txt";
    Frame5.visible = true;
    MKorrigieren.foreColor = kMenuGelb;
    Schere.visible = true;
    allesausschneiden.visible = true;
    Texteditor.visible = true;
    EBearbeiten.picture = "bearbeiten_aktiv.svg";
    EVorschau.picture = "vorschau.svg";
    LogoDatum.picture = MSymbol1(7).picture;
    Anordnen();
    speichern1b.toolTipText = Folder_Zindor() + "zindor.txt";
    Datum.caption = speichern1b.toolTipText.get();
    Texteditor.foreColor = ui::kBlack;
    if (!EditorLaden()) {
        return;  // stopped by Esc: the message stays
    }
    // The month of the entry bar's date is looked up in the text.
    MTextSuchen.setText(std::string(common::utf8::left(Text1.text(), 7)));
    Suchzustand.Suchpos = 0;
    TexteditorSuchen();
    ImageLED.visible = false;
    Pfad.caption = "Korrigieren";
    statusSchatten();
}

bool Zudevav::editorFuellen(std::string_view bytes, bool utf8) {
    const ScopedFlag laedt(editorLaedt_);
    const ScopedFlag arbeit(listenArbeit_);
    Abgebrochen = false;
    durchlass_.beginnen();
    const std::string titel = caption;  // the caption shows the progress meanwhile
    std::size_t ab = 0;
    while (ab < bytes.size()) {
        // A piece ends after a line end, so a CR LF is never split.
        std::size_t bis = std::min(bytes.size(), ab + kStueck);
        if (bis < bytes.size()) {
            const std::size_t lf = bytes.find('\n', bis);
            bis = lf == std::string_view::npos ? bytes.size() : lf + 1;
        }
        const std::string_view stueck = bytes.substr(ab, bis - ab);
        Texteditor.appendText(utf8 ? store::withLf(stueck) : store::withLf(common::cp1252::decode(stueck)));
        ab = bis;
        if (ab < bytes.size()) {
            caption = kBearbeiten + " " + std::to_string(ab * 100 / bytes.size()) + " %";
            // Every piece goes to the widget at once: putting a piece into the widget takes far
            // longer than reading it, so pieces gathered for a turn of the loop would hold the window.
            sys_.events.processEvents();
            if (Abgebrochen) {
                // Part of the file is in the editor: it is locked and never saved.
                editorUnvollstaendig = true;
                Texteditor.locked = true;
                abbruchMelden();
                return false;
            }
        }
    }
    caption = titel;
    return true;
}

void Zudevav::editorSperren(const std::string& fehler) {
    // A file that cannot be read is not an empty one: nothing may be saved over it.
    editorUnvollstaendig = true;
    Texteditor.locked = true;
    Pfad.caption = fehler;
    statusSchatten();
}

bool Zudevav::EditorLaden() {
    if (editorLaedt_) {
        return false;
    }
    // 1.
    mousePointer = ui::kHourglassPointer;
    const fs::path datei = dateiInGebrauch(speichern1b.toolTipText, sys_.dataFolder);
    // 2.
    Texteditor.setText("");
    Texteditor.font.size = 12;
    Texteditor.locked = false;
    editorUnvollstaendig = false;
    std::error_code ec;
    bool vollstaendig = true;
    if (fs::is_directory(sys_.dataFolder, ec)) {
        auto bytes = common::readFileBytes(datei);
        if (!bytes) {
            editorSperren(bytes.error());
            mousePointer = ui::kDefaultPointer;
            return false;
        }
        if (bytes->has_value()) {
            vollstaendig = editorFuellen(**bytes);
        }
    }
    Texteditor.backColor = kEditorGrau;
    if (!vollstaendig) {
        mousePointer = ui::kDefaultPointer;
        return false;
    }
    // 4.
    if (Texteditor.text().empty() && MKorrigieren.foreColor != kMenuWeiss) {
        Texteditor.setText("Leere Datei. Verschoben oder umbenannt? Siehe Schalter Importieren. Im Ordner ''" +
                           Folder_Zindor() +
                           "Sicherungskopien/''  kann die letzte Datei importiert werden. Speichern. Neu einlesen mit "
                           "Aktu Taste-[F4].");
    }
    // 5.
    Datum.caption = datei.string();
    statusSchatten();
    mousePointer = ui::kDefaultPointer;
    return true;
}

bool Zudevav::EditorSpeichern() {
    if (editorUnvollstaendig) {
        Pfad.caption = "Nicht gespeichert: die Datei wurde nicht vollständig eingelesen.";
        statusSchatten();
        return false;
    }
    // 1.
    mousePointer = ui::kHourglassPointer;
    const fs::path ziel = dateiInGebrauch(speichern1b.toolTipText, sys_.dataFolder);
    std::error_code ec;
    if (!fs::is_directory(sys_.dataFolder, ec)) {
        mousePointer = ui::kDefaultPointer;
        return false;
    }
    // 2., 3. The undo copy first, then the text unchanged (CR LF line ends). A long text is
    // written on a second thread while the window goes on answering: the text is copied first, so
    // typing meanwhile changes the editor, not what is written. The setting that names the
    // backup is written here, on the window's thread.
    if (editorSpeichert_) {
        return false;
    }
    const ScopedFlag speichert(editorSpeichert_);
    const common::Clock& uhr = sys_.clock;
    const store::WriteTarget target{sys_.dataFolder, uhr, nullptr};
    auto schreiben = std::async(std::launch::async, [target, ziel, text = Texteditor.text()] {
        return store::saveText(target, ziel, text, nullptr);
    });
    const std::string titel = caption;
    while (schreiben.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready) {
        caption = kBearbeiten;
        durchlass_.processEvents();
    }
    caption = titel;
    const auto bericht = schreiben.get();
    if (bericht && !bericht->backup.empty()) {
        (void)sys_.settings.save(kAnwendung, kOptionen, store::kLetztesBackup,
                                 store::sicherungsname(sys_.dataFolder, uhr.now(), false).string());
    }
    if (!bericht) {
        Pfad.caption = "Nicht gespeichert: " + bericht.error();
        statusSchatten();
        mousePointer = ui::kDefaultPointer;
        return false;
    }
    Pfad.caption = "gespeichert";
    Speicherpfad.caption = "gespeichert ...";
    Speicherpfad.toolTipText =
        "gespeichert in " + ziel.string() + " (um " + common::formatHhNnSs(sys_.clock.now().time) + " Uhr)";
    speichern1b.toolTipText = ziel.string();
    if (Frame9.visible) {
        Pfad.caption = "gespeichert in " + ziel.string();
    }
    statusSchatten();
    Texteditor.backColor = kEditorGrau;
    // 4. The link page names the search engine of the search button in its first line with "?".
    if (ziel.filename().string().find("meinehomepage.txt") != std::string::npos) {
        if (auto text = common::readTextFile(ziel); text && text->has_value()) {
            common::forEachLine(**text, [this](std::string_view zeile) {
                if (zeile.find('?') == std::string_view::npos) {
                    return true;
                }
                std::string tip = common::toLower(zeile);
                for (std::size_t p; (p = tip.find("?suchmaschine")) != std::string::npos;) {
                    tip.erase(p, 13);
                }
                Image6.toolTipText = tip;
                return false;
            });
        }
    }
    // 5.
    mousePointer = ui::kDefaultPointer;
    return true;
}

bool Zudevav::ZeitraumAlsText() {
    // Every row with a date and a note, as its six cells joined by TAB.
    std::string text;
    Abgebrochen = false;
    durchlass_.beginnen();
    for (std::size_t i = 0; i < ListView2.rowCount(); ++i) {
        if (i % 100 == 99 && !eingabeDurchlassen()) {
            abbruchMelden();
            return false;
        }
        const ui::ListItem& zeile = ListView2.row(i);
        if (zeile.cell(common::AppointmentRecord::kDate).empty() ||
            zeile.cell(common::AppointmentRecord::kNote).empty()) {
            continue;
        }
        if (!text.empty()) {
            text += "\r\n";
        }
        text += dateizellen(zeile.joined());
    }
    const fs::path temp = sys_.dataFolder / "zindor_temp.txt";
    std::string fehler;
    if (common::TextSchreiben(temp, text, true, &fehler).empty()) {
        Pfad.caption = fehler;
        statusSchatten();
        return false;
    }
    auto bytes = common::readFileBytes(temp);
    Texteditor.setText("");
    Texteditor.locked = false;
    editorUnvollstaendig = false;
    if (bytes && bytes->has_value()) {
        return editorFuellen(**bytes);
    }
    return true;
}

void Zudevav::EditorDateiZeigen(const fs::path& datei) {
    Texteditor.setText("");
    Texteditor.font.size = 12;
    Texteditor.locked = false;
    editorUnvollstaendig = false;
    auto bytes = common::readFileBytes(datei);
    if (!bytes) {
        editorSperren(bytes.error());
        return;
    }
    if (bytes->has_value() && !editorFuellen(**bytes)) {
        return;
    }
    Texteditor.selStart = Texteditor.length();
    Texteditor.selLength = 0;
    if (ListView2.visible) {
        std::string fehler;
        if (common::TextSchreiben(sys_.dataFolder / "zindor_temp.txt", store::withCrLf(Texteditor.text()), true,
                                  &fehler)
                .empty()) {
            Pfad.caption = fehler;
            statusSchatten();
            return;
        }
        VorschauEinlesen();
    }
}

void Zudevav::Texteditor_Change() {
    // Any change shows the lamp, except while the search marks its hits.
    if (Texteditor.tag == "1") {
        return;
    }
    ImageLED.visible = true;
    Pfad.caption = "Inhalt verändert!";
    statusSchatten();
    Texteditor.backColor = ui::kWhite;
}

void Zudevav::Texteditor_SelChange() {
    if (Texteditor.selLength >= 1) {
        Texteditor_Change();
    }
}

void Zudevav::allesausschneiden_Click() {
    if (!Texteditor.text().empty()) {
        sys_.clipboard.setText(Texteditor.text());
        Texteditor.setText("");
    } else {
        Texteditor.selStart = 0;
        Texteditor.selLength = 0;
        Texteditor.setSelText(store::withLf(sys_.clipboard.text()));
    }
}

void Zudevav::VorschauEinlesen() {
    mousePointer = ui::kHourglassPointer;
    ListView2.clearColumns();
    for (const suche::Vorschauspalte& s : suche::vorschauSpalten(ListView2.width)) {
        ListView2.addColumn(s.titel, s.breite);
    }
    Abgebrochen = false;
    durchlass_.beginnen();
    suche::VorschauErgebnis e = suche::VorschauEinlesen(sys_.dataFolder, durchlass_, Abgebrochen);
    std::vector<ui::ListItem> zeilen = listItemsOf(std::move(e.zeilen), ListView2.foreColor);
    ListView2.setRows(std::move(zeilen));
    if (e.abgebrochen) {
        abbruchMelden();
        return;
    }
    ZeitraumMarkieren();
    mousePointer = ui::kDefaultPointer;
}

void Zudevav::EVorschau_Click() {
    EVorschau.picture = "vorschau_aktiv.svg";
    EBearbeiten.picture = "bearbeiten.svg";
    // The editor's text goes through zindor_temp.txt into the period list.
    std::string fehler;
    if (common::TextSchreiben(sys_.dataFolder / "zindor_temp.txt", store::withCrLf(Texteditor.text()), true, &fehler)
            .empty()) {
        Pfad.caption = fehler;
        statusSchatten();
        return;
    }
    VorschauEinlesen();
    Texteditor.visible = false;
    ListView2.visible = true;
    Schere.visible = true;
    allesausschneiden.visible = false;
    Pfad.caption.clear();
    statusSchatten();
    Anordnen();
}

void Zudevav::EBearbeiten_Click() {
    EBearbeiten.picture = "bearbeiten_aktiv.svg";
    EVorschau.picture = "vorschau.svg";
    Frame5.visible = true;
    ListView2.visible = false;
    Texteditor.visible = true;
    Schere.visible = true;
    allesausschneiden.visible = true;
    Pfad.caption = "Minimenü = re. Maustaste";
    statusSchatten();
    Anordnen();
}

void Zudevav::TexteditorSuchen() {
    // The pane is marked while the search selects its hit: that is no change of the user's.
    Texteditor.tag = "1";
    Texteditor.SetFocus();
    const suche::EditorSuchergebnis e = suche::editorDurchsuchen(Texteditor.text(), MTextSuchen.text(), Suchzustand);
    if (e.gefunden) {
        Texteditor.selStart = static_cast<int>(e.selStart);
        Texteditor.selLength = static_cast<int>(e.selLength);
    }
    Pfad.caption = e.pfad;
    if (e.feldRot) {
        MTextSuchen.backColor = kSuchfeldRot;
    }
    statusSchatten();
    Texteditor.tag = "";
}

void Zudevav::Label7_Click() {
    Label7.foreColor = kMenuGruen;
    const std::string pfad = speichern1b.toolTipText;
    if (!sys_.shell.openInTextEditor(pfad)) {
        Pfad.caption = "Kein Textprogramm für " + pfad;
        statusSchatten();
    }
}

}  // namespace zudevav
