#pragma once
// The background picture of the year calendar: the chosen picture is kept as a copy
// (Bildhintergrundkopie.bmp, its path under the setting Hintergrundbild) and stretched to the
// viewer pane's size as ~Bildhintergrund.bmp, which the page uses as its background. The picture
// work itself is done by an image library behind BildWerkzeug, so this logic needs none.
#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "common/settings_store.h"

namespace zudevav {

class BildWerkzeug {
  public:
    virtual ~BildWerkzeug() = default;
    // Loads the picture (any format the library reads), draws it stretched over width x height
    // pixels and saves the result as a Windows bitmap, replacing the target as a whole (temporary
    // file and rename). False when any step fails.
    virtual bool gestrecktSpeichern(const std::filesystem::path& quelle, int breite, int hoehe,
                                    const std::filesystem::path& ziel) = 0;
    // Loads the picture and saves it unchanged as a Windows bitmap, replacing the target as a whole.
    virtual bool alsBitmapSpeichern(const std::filesystem::path& quelle, const std::filesystem::path& ziel) = 0;
};

// The viewer pane's size in pixels.
struct Betrachtergroesse {
    int breite = 1000;
    int hoehe = 700;
};

inline constexpr std::string_view kBildhintergrund = "~Bildhintergrund.bmp";
inline constexpr std::string_view kBildhintergrundkopie = "Bildhintergrundkopie.bmp";

// Stretches the picture named by the setting Hintergrundbild to the viewer's height and its width
// less 200 twips (13 pixels), replacing ~Bildhintergrund.bmp in the data folder (a failed
// preparation leaves none). Returns that file's full path, or an empty text when no picture is
// configured or the preparation failed.
std::string HintergrundVorbereiten(const common::SettingsStore& settings, const std::filesystem::path& dataFolder,
                                   Betrachtergroesse viewer, BildWerkzeug& werkzeug);

// The pictures of the picture menu, entries 0 to 13: menu caption and resource name.
struct Hintergrundbild {
    std::string_view menu;
    std::string_view ressource;
};
inline constexpr std::size_t kHintergrundbilder = 14;
const std::array<Hintergrundbild, kHintergrundbilder>& Hintergrundbilder();
inline constexpr std::string_view kMenuAnderesBild = "anderes Bild...    (Auswahl)";
inline constexpr std::string_view kMenuAbbrechen = "[ Abbrechen ]";

// The installed pictures: <program folder>/../share/zindor when it holds them (installed and
// build layouts), else the program folder itself.
std::filesystem::path RessourcenOrdner(const std::filesystem::path& programFolder);
// The file of a resource picture, e.g. <resources>/hintergruende/RAHMENBLAU.png.
std::filesystem::path HintergrundDatei(const std::filesystem::path& ressourcen, std::string_view ressource);

// Menu entries 0 to 13: the resource picture replaces Bildhintergrundkopie.bmp (when it cannot
// be saved, no old copy stays), its path is saved under Hintergrundbild, and the background
// prepared. Returns the new picture entry (the prepared path, or empty when the picture could
// not be used).
std::string RessourcenbildWaehlen(std::size_t index, const std::filesystem::path& ressourcen,
                                  const std::filesystem::path& dataFolder, common::SettingsStore& settings,
                                  Betrachtergroesse viewer, BildWerkzeug& werkzeug);

// Menu entry 14 after the file dialog: the chosen file is copied byte for byte to
// Bildhintergrundkopie.bmp, whatever its format, and prepared as above.
std::string BilddateiWaehlen(const std::filesystem::path& datei, const std::filesystem::path& dataFolder,
                             common::SettingsStore& settings, Betrachtergroesse viewer, BildWerkzeug& werkzeug);

// The five sample pictures of the installation.
inline constexpr std::array<std::string_view, 5> kBeispielbilder = {
    "Bild_Himmel.jpg", "Bild_kleiner Bär auf Herz.jpg", "Bild_Bär mit Sprechblase.jpg",
    "Bild_kleiner Bär mit Rahmen.jpg", "Bild_weiss.bmp"};
// Copies each sample picture that the data folder lacks from <resources>/beispielbilder/, each
// through a temporary file, so a copy cut short is never taken for a finished one. Returns the
// number copied.
int BeispielbilderKopieren(const std::filesystem::path& ressourcen, const std::filesystem::path& dataFolder);

}  // namespace zudevav
