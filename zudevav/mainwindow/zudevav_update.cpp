// Versions and the update check. The companion programs are installed beside the calendar: the
// version of a program is what it answers to "--version"; the "unpack" of the system becomes
// finding the installed program and comparing its version with the calendar's. The update check
// fetches the maker's information page from the address in the settings (none by default: no
// request until the user gives one), fills in its placeholders and shows it.
#include "common/atomic_file.h"
#include "common/case_fold.h"
#include "common/date_format.h"
#include "common/date_math.h"
#include "common/date_parse.h"
#include "common/file_summary.h"
#include "common/hersteller.h"
#include "common/percent_escape.h"
#include "common/text_file.h"
#include "common/version.h"
#include "zudevav/calendar/einstellungen.h"
#include "zudevav/mainwindow/zudevav.h"
#include "zudevav/web/update_info.h"

namespace zudevav {

namespace fs = std::filesystem;

namespace {
const std::string kProdukt = common::kProductName;
constexpr std::string_view kUpdateadresse = "Updateadresse";
constexpr std::string_view kUpdatepruefung = "Updateprüfung";
const std::string kPaket = "almarek_entpacken_.zip";

// The version in a program's answer to "--version": the last word of its first line.
std::string versionAusAntwort(const std::string& antwort) {
    // Takes the text up to the first newline, or the whole answer when there is none; trailing
    // carriage returns and blanks are then stripped, so an answer "tool 1.2.3 \r\nmore" leaves
    // "tool 1.2.3" and yields "1.2.3". A line without a blank is returned whole, and an empty
    // answer gives an empty version.
    std::string zeile = antwort.substr(0, antwort.find('\n'));
    while (!zeile.empty() && (zeile.back() == '\r' || zeile.back() == ' ')) {
        zeile.pop_back();
    }
    const std::size_t blank = zeile.rfind(' ');
    return blank == std::string::npos ? zeile : zeile.substr(blank + 1);
}
}  // namespace

// Empty when the file is missing or cannot be checked, because the error code is swallowed and
// exists() then reports false. The running program is not started: it answers with its compiled-in
// version. Any other program is run with "--version", and no output gives an empty string.
std::string Zudevav::Programmversion(const fs::path& programm) {
    std::error_code ec;
    if (!fs::exists(programm, ec)) {
        return {};
    }
    if (programm == sys_.programFile) {
        return common::kVersion;
    }
    const auto antwort = sys_.shell.output(programm, {"--version"});
    return antwort ? versionAusAntwort(*antwort) : std::string();
}

void Zudevav::BegleitprogrammPruefen(bool alarmprogramm) {
    const fs::path ziel = programmpfadFuer(alarmprogramm);
    const std::string name = ziel.filename().string();
    const std::string schluessel = alarmprogramm ? "Pendix_exe" : "Skribora_exe";
    const std::string vorhanden = Programmversion(ziel);
    std::error_code ec;
    // Existence is checked on its own because an empty version can mean either a missing file or a
    // program that gave no answer; the dialog shows "?" only in the second case.
    const bool da = fs::exists(ziel, ec);
    const std::string text =
        "1. Mitgeliefertes Programm (mit " + kProdukt + " installiert):\r\nProduktversion: " + common::kVersion +
        "\r\n\r\n2. Vorhandes Programm:\r\n" +
        (da ? "Produktversion: " + (vorhanden.empty() ? std::string("?") : vorhanden)
            : std::string("Datei nicht vorhanden.")) +
        "\r\n\r\n" + name + " ist ein kleines, eigenständiges Programm.\r\n\r\nNach: " + ziel.string() +
        "\r\n\r\nProgramm starten?...";
    // Anything but OK leaves without saving or starting.
    if (sys_.dialogs.msgBox(text, platform::Buttons::OKCancel, platform::Icon::Question, 2) != platform::Answer::OK) {
        return;
    }
    if (!da) {
        sys_.dialogs.msgBox("Fehler. Datei nicht gefunden.\r\n\r\n" + ziel.string() +
                            "\r\n\r\nDas Programm wird mit dem Kalender installiert (Paket zindor).");
        return;
    }
    (void)sys_.settings.save(kAnwendung, kOptionen, schluessel, vorhanden);
    PlayClip(3);
    ProgrammMitDatei(ziel, {});
}

void Zudevav::ProgrammVersionpruefen() {
    const std::string titel = kProdukt + " - Programm-Version prüfen";
    // Searches for the running program's file name; an empty path means it was not found, and step
    // 1 of the dialog then reports it as renamed, moved or deleted.
    const fs::path installiert = sys_.shell.findProgram(sys_.programFile.filename().string());
    std::string text = "1. Installiertes Programm (Programmpfad):\r\n";
    if (installiert.empty()) {
        text += "Programmdatei nicht gefunden. Umbenannt, verschoben, gelöscht?\r\n";
    } else {
        text += installiert.string() +
                "\r\nProgrammdatei vorhanden\r\nProduktversion: " + Programmversion(installiert) + "\r\n";
    }
    text += "\r\n2. Laufendes Programm:\r\n" + sys_.programFile.string() +
            "\r\nProgrammdatei vorhanden\r\nProduktversion: " + common::kVersion + "\r\n" + std::string(50, '-') +
            "\r\nBeide Ordner öffnen und die neuere Programmdatei selber in den Programm-Ordner (1.) kopieren "
            "(umbenennen)?";
    if (sys_.dialogs.msgBox(text, platform::Buttons::OKCancel, platform::Icon::Information, 2, titel) !=
        platform::Answer::OK) {
        return;
    }
    // The installed program's folder is opened only when it was found; the running program's
    // folder is opened in every case.
    if (!installiert.empty()) {
        sys_.shell.showInFileManager(installiert, true);
        PlayClip(3);
    }
    sys_.shell.showInFileManager(sys_.programFile, true);
    PlayClip(3);
}

void Zudevav::HerstellerseiteOderVersionen() {
    const platform::Answer a =
        sys_.dialogs.msgBox(std::string("Internetverbindug geöffnet?\r\n\r\nJa = Internetseite aufrufen ") +
                                std::string(kHerstellerSeite) + "\r\n\r\nNein = Nur neue Programm-Versionen prüfen\r\n",
                            platform::Buttons::YesNoCancel, platform::Icon::None, 3);
    // Yes opens the maker's address, No goes on to the update question, and Cancel does nothing.
    if (a == platform::Answer::Yes) {
        sys_.shell.open(common::kHerstellerAdresse);
    } else if (a == platform::Answer::No) {
        UpdateFrage();
    }
}

void Zudevav::UpdateFrage() {
    const bool umgeschaltet = ZurWebseiteUmschalten(
        "Über eine funktionierende Internetverbindung wird eine kleine Info-Datei (Web-Seite) heruntergeladen und "
        "die aufbereitete Web-Seite vom Programm gezeigt.\r\n\r\nUmschalten zur Web-Seite?\r\n",
        kProdukt + " - Update-Version prüfen");
    // The check runs forced, skipping the two-day wait, and only when the user agreed to switch
    // and the internet lock is open.
    if (umgeschaltet && InternetsperreOffen) {
        UpdatePruefen(true);
    }
}

// A stored address wins. Otherwise the user is asked; a cancelled or empty answer returns empty
// and saves nothing, so the question comes again on the next check.
std::string Zudevav::Updateadresse() {
    std::string adresse = sys_.settings.get(kAnwendung, kOptionen, kUpdateadresse);
    if (!adresse.empty()) {
        return adresse;
    }
    // None yet: the user names the maker's information page (nothing is fetched without one).
    const auto neu = sys_.dialogs.inputBox("Adresse der Update-Informationen (Web-Seite update_info.htm), z. B.\r\n" +
                                               std::string(common::kHerstellerAdresse) + "update_info.htm",
                                           kProdukt + " - Update-Version prüfen", {});
    if (!neu || neu->empty()) {
        return {};
    }
    (void)sys_.settings.save(kAnwendung, kOptionen, kUpdateadresse, *neu);
    return *neu;
}

// Every early exit returns 0. The gates run in order: offline, recent check unless forced, no
// address or downloader, unreachable page, unchanged page, write failure. Only a shown page
// returns the difference reported by the page preparation.
long long Zudevav::UpdatePruefen(bool erzwingen) {
    if (sys_.network != nullptr && !sys_.network->online()) {
        return 0;
    }
    if (!erzwingen) {
        // A missing or unreadable stored date lets the check go on. A difference below 2 days
        // between that date and today stops it, so a check stored yesterday (1) waits.
        const auto letzte = common::parseDate(sys_.settings.get(kAnwendung, kOptionen, kUpdatepruefung));
        if (letzte && common::diffDays(*letzte, sys_.clock.today()) < 2) {
            return 0;
        }
    }
    const std::string adresse = Updateadresse();
    if (adresse.empty() || sys_.downloader == nullptr) {
        return 0;
    }
    const fs::path ordner = sys_.folders.path(platform::SpecialFolder::Temp, true) / kProdukt;
    std::error_code ec;
    // A failure to create the folder is ignored here; it surfaces later as a failed read or write
    // of the page.
    fs::create_directories(ordner, ec);
    const fs::path seite = ordner / "update_info.htm";
    // The page fetched now, or the one fetched before when the address gives nothing.
    const auto alt = common::readTextFile(seite);
    std::string text;
    const platform::Download d = sys_.downloader->get(adresse);
    // A download counts only when it succeeded and returned bytes; otherwise the copy stored
    // earlier is used, and without one the download error is shown.
    if (d.ok && !d.bytes.empty()) {
        text = d.bytes;
    } else if (alt.ok() && alt->has_value()) {
        text = **alt;
    } else {
        PfadZeigen("Update-Informationen nicht erreichbar: " + d.error);
        return 0;
    }
    web::UpdateUmgebung u;
    u.produkt = kProdukt;
    u.laufendeVersion = common::kVersion;
    u.programmordner = sys_.programFolder().string();
    u.tempordner = ordner.string();
    u.jetzt = sys_.clock.now();
    // An entry named like the product, compared case-insensitively, maps to the running program
    // file. Any other entry maps to the program folder plus the lowercased stem of its file, so
    // "Pendix.exe" becomes "pendix". A missing file gives no value; a present one gives its folder
    // and version.
    u.installiert = [this](const web::UpdateEintrag& e) -> std::optional<std::pair<std::string, std::string>> {
        fs::path datei = common::toLower(e.name) == common::toLower(kProdukt)
                             ? sys_.programFile
                             : sys_.programFolder() / common::toLower(fs::path(e.datei).stem().string());
        std::error_code ec2;
        if (!fs::exists(datei, ec2)) {
            return std::nullopt;
        }
        return std::make_pair(datei.parent_path().string(), Programmversion(datei));
    };
    // The package is offered only when it already lies in the temp folder, together with the text
    // of its change date.
    if (fs::exists(ordner / kPaket, ec)) {
        u.paket = std::make_pair(common::changeDateText(ordner / kPaket), kPaket);
    }
    const web::UpdateSeite r = web::updateSeiteAufbereiten(text, u);
    // An unchanged page is neither written nor shown.
    if (!r.geaendert) {
        return 0;
    }
    // Written atomically, so a failed write leaves the previous copy for the next fallback read.
    const common::Status s = common::writeFileAtomic(seite, r.seite);
    if (!s) {
        SeiteNichtGeschrieben(seite.string(), s.error());
        return 0;
    }
    brwWebZudevav.visible = true;
    // The viewer is made visible before navigating, and Anordnen then lays out the window with it.
    brwWebZudevav.Navigate(common::fileUrl(seite.string()));
    Anordnen();
    return r.differenz;
}

void Zudevav::UpdateHerunterladen() {
    // Only the saved address is used: unlike Updateadresse, no prompt is shown, and an empty entry
    // ends with a notice.
    const std::string update = sys_.settings.get(kAnwendung, kOptionen, kUpdateadresse);
    const std::string titel = kProdukt + " - neuere Programm-Version installieren...";
    std::string gross = kProdukt;
    for (auto& c : gross) {
        // The cast to unsigned char keeps toupper defined for bytes above 127, such as those of
        // UTF-8 umlauts.
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    const std::string text =
        kProdukt + " V. " + common::kVersion + "\r\n\r\nVorhandene Programmdatei im Verzeichnis:\r\n" +
        sys_.programFile.string() + "\r\n\r\n© " + std::to_string(common::yearOf(sys_.clock.today())) + " " +
        common::kHerstellerName +
        "\r\n\r\n1. Datei aus dem Internet speichern. \r\n2. Datei _entpacken_ und die darin mitgelieferte "
        "Installations-Datei ''Setup.exe'' anklicken und starten. \r\nHinweis: Offene bzw. laufende Programm-Dateien "
        "werden nicht ersetzt.\r\nDie neuere Versions-Nummer finden sie auf der Internetseite. Das Programm ist "
        "kostenlos (Freeware).\r\nDieses Programm " +
        gross +
        " wird beendet und übergibt an die Internet-Verbindung (Standard-Zudevav).\r\nTipp: Wo abgelegt? "
        "''almarek_entpacken_'' eingeben in Start > ''Suchen''.\r\nOder siehe Betriebssystemleiste unter ''Start'' > "
        "Programme > " +
        kProdukt + "\r\n\r\nBeenden, neueres Programm holen und speichern?";
    if (update.empty()) {
        sys_.dialogs.msgBox("Keine Adresse für Updates eingetragen. Siehe \"Neue Version verfügbar? (Update)\".",
                            platform::Buttons::OK, platform::Icon::Information, 1, titel);
        return;
    }
    if (sys_.dialogs.msgBox(text, platform::Buttons::OKCancel, platform::Icon::Question, 2, titel, true) !=
        platform::Answer::OK) {
        return;
    }
    // The package lies beside the information page.
    const std::size_t schraeg = update.rfind('/');
    // The package name replaces everything after the last slash, so ".../info/update_info.htm"
    // becomes ".../info/" plus the package. An address without a slash gets a slash and then the
    // package appended.
    const std::string paket = (schraeg == std::string::npos ? update + "/" : update.substr(0, schraeg + 1)) + kPaket;
    sys_.shell.open(paket);
    sys_.shell.showInFileManager(sys_.folders.path(platform::SpecialFolder::MyDocuments), false);
    // The program ends after handing the package address to the shell and opening the documents
    // folder, as the dialog announced.
    Unload();
}

}  // namespace zudevav
