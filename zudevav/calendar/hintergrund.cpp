/*
 * Keeps the calendar's background picture in two steps. First, a chosen picture, either a bundled
 * resource or any user file, is saved as a copy in the data folder and its path is stored in the
 * settings. Then HintergrundVorbereiten reads that setting back and has the picture tool stretch
 * the copy into the background file. A failed step removes the file it was writing, and the
 * choosing functions return an empty text on failure.
 */
#include "zudevav/calendar/hintergrund.h"

#include <algorithm>
#include <system_error>

#include "common/atomic_file.h"
#include "zudevav/calendar/einstellungen.h"

namespace zudevav {

namespace fs = std::filesystem;

namespace {

// 200 twips at 15 twips a pixel.
constexpr int kRandPixel = 200 / 15;

// Counts only a regular file; a directory, or a path whose check fails, counts as absent.
bool Existiert(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

// A picture that could not be made leaves no old one under its name. The new picture itself
// replaces the old one as a whole (the picture tool and copyFileAtomic write through a temporary
// file), so the name never holds half a picture.
void Entfernen(const fs::path& p) {
    // Errors are ignored, so removing a file that does not exist does no harm.
    std::error_code ec;
    fs::remove(p, ec);
}

// Saves the copy's path and prepares the background from it.
std::string KopieUebernehmen(const fs::path& kopie, const fs::path& dataFolder, common::SettingsStore& settings,
                             Betrachtergroesse viewer, BildWerkzeug& werkzeug) {
    // The setting is written only for a copy that exists. It must be written before the
    // preparation, which reads the path back from the settings. A failed save leaves the existing
    // background file as it was.
    if (!Existiert(kopie) || !settings.save(kAnwendung, kOptionen, kHintergrundbild, kopie.string())) {
        return {};
    }
    return HintergrundVorbereiten(settings, dataFolder, viewer, werkzeug);
}

}  // namespace

std::string HintergrundVorbereiten(const common::SettingsStore& settings, const fs::path& dataFolder,
                                   Betrachtergroesse viewer, BildWerkzeug& werkzeug) {
    const fs::path quelle = settings.get(kAnwendung, kOptionen, kHintergrundbild);
    // With no picture configured, or a configured file gone, the existing background file is left
    // untouched, unlike after a failed preparation below.
    if (quelle.empty() || !Existiert(quelle)) {
        return {};
    }
    const fs::path ziel = dataFolder / kBildhintergrund;
    // With the default 1000 x 700 viewer, the picture becomes 987 x 700. A pane narrower than 14
    // pixels still gets a width of 1.
    const int breite = std::max(1, viewer.breite - kRandPixel);
    const int hoehe = std::max(1, viewer.hoehe);
    // The target is checked afterwards as well, so a tool that reports success without leaving a
    // file still counts as a failure.
    if (!werkzeug.gestrecktSpeichern(quelle, breite, hoehe, ziel) || !Existiert(ziel)) {
        Entfernen(ziel);
        return {};
    }
    return ziel.string();
}

const std::array<Hintergrundbild, kHintergrundbilder>& Hintergrundbilder() {
    // Built once, on the first call. The order is the menu's, so a menu index selects its entry
    // directly.
    static const std::array<Hintergrundbild, kHintergrundbilder> bilder = {{
        {"Rahmen Blau", "RAHMENBLAU"},
        {"Rahmen Rot", "RAHMENROT"},
        {"Rahmen Rosa", "RAHMENROSA"},
        {"Rahmen Holz", "RAHMENHOLZ"},
        {"Rahmen Gelb", "RAHMENGELB"},
        {"Herbst", "HERBST"},
        {"Winter", "WINTER"},
        {"Holz", "HOLZ"},
        {"Hintergrund Weiss", "WEISS"},
        {"Aluminium", "ALUMINIUM"},
        {"Aquarell", "AQUARELL"},
        {"Bär", "BAER"},
        {"Bär mit Sprechblase", "BAERMITSPRECHBLASE"},
        {"Bär auf Herz", "BAERAUFHERZ"},
    }};
    return bilder;
}

fs::path RessourcenOrdner(const fs::path& programFolder) {
    const fs::path installiert = programFolder / ".." / "share" / "zindor";
    std::error_code ec;
    if (fs::is_directory(installiert / "hintergruende", ec)) {
        // lexically_normal removes the '..', so /opt/zindor/bin becomes /opt/zindor/share/zindor.
        return installiert.lexically_normal();
    }
    return programFolder;
}

fs::path HintergrundDatei(const fs::path& ressourcen, std::string_view ressource) {
    return ressourcen / "hintergruende" / (std::string(ressource) + ".png");
}

std::string RessourcenbildWaehlen(std::size_t index, const fs::path& ressourcen, const fs::path& dataFolder,
                                  common::SettingsStore& settings, Betrachtergroesse viewer, BildWerkzeug& werkzeug) {
    // An index beyond entry 13 changes no file and no setting.
    if (index >= kHintergrundbilder) {
        return {};
    }
    const fs::path kopie = dataFolder / kBildhintergrundkopie;
    if (!werkzeug.alsBitmapSpeichern(HintergrundDatei(ressourcen, Hintergrundbilder()[index].ressource), kopie)) {
        Entfernen(kopie);
        return {};
    }
    return KopieUebernehmen(kopie, dataFolder, settings, viewer, werkzeug);
}

std::string BilddateiWaehlen(const fs::path& datei, const fs::path& dataFolder, common::SettingsStore& settings,
                             Betrachtergroesse viewer, BildWerkzeug& werkzeug) {
    const fs::path kopie = dataFolder / kBildhintergrundkopie;
    if (!common::copyFileAtomic(datei, kopie)) {
        Entfernen(kopie);
        return {};
    }
    return KopieUebernehmen(kopie, dataFolder, settings, viewer, werkzeug);
}

int BeispielbilderKopieren(const fs::path& ressourcen, const fs::path& dataFolder) {
    int kopiert = 0;
    // A sample already present in the data folder is never overwritten. A failed copy is skipped
    // and not counted.
    for (const auto name : kBeispielbilder) {
        const fs::path ziel = dataFolder / fs::path(std::string(name));
        std::error_code ec;
        if (fs::exists(ziel, ec)) {
            continue;
        }
        if (common::copyFileAtomic(ressourcen / "beispielbilder" / fs::path(std::string(name)), ziel)) {
            ++kopiert;
        }
    }
    return kopiert;
}

}  // namespace zudevav
