/*
 * Tests preparing the background picture of the calendar page, using a fake BildWerkzeug that
 * records each call and writes a small marker file in place of a real image.
 * HintergrundVorbereiten reads the chosen picture from the setting
 * Almarek/Optionen/Hintergrundbild and stretches it into ~Bildhintergrund.bmp in the data folder,
 * returning that path, or an empty text when nothing is chosen or stretching fails.
 * RessourcenbildWaehlen and BilddateiWaehlen first produce Bildhintergrundkopie.bmp, record it in
 * that setting and then prepare the page picture. BeispielbilderKopieren copies only those sample
 * pictures that are missing from the data folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/settings_store.h"
#include "tests/support/temp_dir.h"
#include "zudevav/calendar/hintergrund.h"

namespace {

using testing_support::readBytes;
using testing_support::TempDir;
using testing_support::writeBytes;
using namespace zudevav;
namespace fs = std::filesystem;

// Records the calls and "saves" a marker file.
class FakeBildWerkzeug final : public BildWerkzeug {
  public:
    // Writes the marker only when gelingt is set and returns gelingt, so a test can make
    // stretching fail.
    bool gestrecktSpeichern(const fs::path& quelle, int breite, int hoehe, const fs::path& ziel) override {
        aufrufe.push_back("strecken " + quelle.filename().string() + " " + std::to_string(breite) + "x" +
                          std::to_string(hoehe));
        if (gelingt) {
            writeBytes(ziel, "BM");
        }
        return gelingt;
    }
    // Converting always succeeds and always writes the marker.
    bool alsBitmapSpeichern(const fs::path& quelle, const fs::path& ziel) override {
        aufrufe.push_back("bitmap " + quelle.filename().string());
        writeBytes(ziel, "BM");
        return true;
    }
    std::vector<std::string> aufrufe;
    bool gelingt = true;
};

class Hintergrund : public ::testing::Test {
  protected:
    // einstellungen is declared before settings and is therefore built first, so the store gets an
    // existing folder.
    Hintergrund() : settings(einstellungen.path()) {}
    TempDir ordner;
    TempDir einstellungen;
    common::SettingsStore settings;
    FakeBildWerkzeug werkzeug;
};

TEST_F(Hintergrund, StretchesToTheViewerLess200Twips) {
    // With no picture chosen the result is empty.
    EXPECT_EQ(HintergrundVorbereiten(settings, ordner.path(), {800, 600}, werkzeug), "");  // nothing chosen
    writeBytes(ordner / "Bildhintergrundkopie.bmp", "x");
    ASSERT_TRUE(
        settings.save("Almarek", "Optionen", "Hintergrundbild", (ordner / "Bildhintergrundkopie.bmp").string()));
    writeBytes(ordner / "~Bildhintergrund.bmp", "alt");
    // The stale ~Bildhintergrund.bmp is replaced, and its path is returned.
    EXPECT_EQ(HintergrundVorbereiten(settings, ordner.path(), {800, 600}, werkzeug),
              (ordner / "~Bildhintergrund.bmp").string());
    // An 800-pixel-wide viewer gives 787 pixels, that is 13 fewer, while the height of 600 stays
    // the same.
    EXPECT_EQ(werkzeug.aufrufe, std::vector<std::string>{"strecken Bildhintergrundkopie.bmp 787x600"});
    // A failed preparation leaves no old picture behind and gives an empty text.
    werkzeug.gelingt = false;
    EXPECT_EQ(HintergrundVorbereiten(settings, ordner.path(), {800, 600}, werkzeug), "");
    EXPECT_FALSE(fs::exists(ordner / "~Bildhintergrund.bmp"));
}

TEST_F(Hintergrund, ChoosingAResourcePictureOrAFile) {
    TempDir ressourcen;
    // Entries are indexed from 0; each one has a menu text and a resource name.
    EXPECT_EQ(Hintergrundbilder()[0].menu, "Rahmen Blau");
    EXPECT_EQ(Hintergrundbilder()[13].ressource, "BAERAUFHERZ");
    // Entry 13 is converted from BAERAUFHERZ.png in the resource folder, and the setting then
    // names the copy rather than the resource.
    EXPECT_EQ(RessourcenbildWaehlen(13, ressourcen.path(), ordner.path(), settings, {800, 600}, werkzeug),
              (ordner / "~Bildhintergrund.bmp").string());
    EXPECT_EQ(werkzeug.aufrufe.front(), "bitmap BAERAUFHERZ.png");
    EXPECT_EQ(settings.get("Almarek", "Optionen", "Hintergrundbild"), (ordner / "Bildhintergrundkopie.bmp").string());

    writeBytes(ressourcen / "foto.jpg", "JPEG-Bytes");
    EXPECT_EQ(BilddateiWaehlen(ressourcen / "foto.jpg", ordner.path(), settings, {800, 600}, werkzeug),
              (ordner / "~Bildhintergrund.bmp").string());
    EXPECT_EQ(readBytes(ordner / "Bildhintergrundkopie.bmp"), "JPEG-Bytes");  // a byte copy
    // A source file that doesn't exist gives an empty text.
    EXPECT_EQ(BilddateiWaehlen(ressourcen / "fehlt.jpg", ordner.path(), settings, {800, 600}, werkzeug), "");
}

TEST_F(Hintergrund, SamplePicturesAreCopiedWhenMissing) {
    TempDir ressourcen;
    fs::create_directory(ressourcen / "beispielbilder");
    // Every sample picture is placed in the resource folder, and one of them already exists in the
    // data folder.
    for (const auto name : kBeispielbilder) {
        writeBytes(ressourcen / "beispielbilder" / std::string(name), "neu");
    }
    writeBytes(ordner / "Bild_weiss.bmp", "eigenes");
    // Four are copied, and the existing Bild_weiss.bmp keeps its own content.
    EXPECT_EQ(BeispielbilderKopieren(ressourcen.path(), ordner.path()), 4);
    EXPECT_EQ(readBytes(ordner / "Bild_weiss.bmp"), "eigenes");
    EXPECT_EQ(readBytes(ordner / "Bild_kleiner Bär auf Herz.jpg"), "neu");
    // A second call finds every picture present and copies none.
    EXPECT_EQ(BeispielbilderKopieren(ressourcen.path(), ordner.path()), 0);
}

}  // namespace
