#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <filesystem>
#include <string>

#include "tests/support/temp_dir.h"
#include "zudevav/calendar/hintergrund.h"
#include "zudevav/calendar/qt/qt_bild_werkzeug.h"

namespace {

using testing_support::TempDir;
using namespace zudevav;
namespace fs = std::filesystem;

QImage Laden(const fs::path& p) {
    return QImage(QString::fromStdString(p.string()));
}

TEST(QtBildWerkzeug, StretchesAnyPictureIntoABitmapOfTheGivenSize) {
    TempDir dir;
    QImage klein(4, 2, QImage::Format_RGB32);
    klein.fill(QColor(255, 0, 0));
    ASSERT_TRUE(klein.save(QString::fromStdString((dir / "klein.jpg").string()), "JPG"));
    // A picture file copied byte for byte under the bitmap name is still read by its content.
    fs::copy_file(dir / "klein.jpg", dir / "Bildhintergrundkopie.bmp");
    QtBildWerkzeug werkzeug;
    ASSERT_TRUE(werkzeug.gestrecktSpeichern(dir / "Bildhintergrundkopie.bmp", 40, 30, dir / "~Bildhintergrund.bmp"));
    const QImage gross = Laden(dir / "~Bildhintergrund.bmp");
    EXPECT_EQ(gross.size(), QSize(40, 30));
    EXPECT_GT(QColor(gross.pixel(20, 15)).red(), 200);
    EXPECT_EQ(testing_support::readBytes(dir / "~Bildhintergrund.bmp").substr(0, 2), "BM");
    EXPECT_FALSE(werkzeug.gestrecktSpeichern(dir / "fehlt.png", 40, 30, dir / "x.bmp"));
    EXPECT_FALSE(fs::exists(dir / "x.bmp"));
}

TEST(QtBildWerkzeug, APictureReplacesTheOldFileAsAWholeAndNeverWritesIntoIt) {
    // The old file shares its content with a second name: writing into it in place would change
    // that too, and a program ended halfway would leave half a picture under the final name.
    TempDir dir;
    QImage klein(4, 2, QImage::Format_RGB32);
    klein.fill(QColor(0, 0, 255));
    ASSERT_TRUE(klein.save(QString::fromStdString((dir / "klein.png").string()), "PNG"));
    QtBildWerkzeug werkzeug;
    for (const bool gestreckt : {true, false}) {
        const auto ziel = dir / "ziel.bmp";
        fs::remove(ziel);
        testing_support::writeBytes(dir / "zeuge", "alt");
        fs::create_hard_link(dir / "zeuge", ziel);
        ASSERT_TRUE(gestreckt ? werkzeug.gestrecktSpeichern(dir / "klein.png", 8, 4, ziel)
                              : werkzeug.alsBitmapSpeichern(dir / "klein.png", ziel));
        EXPECT_EQ(testing_support::readBytes(dir / "zeuge"), "alt") << gestreckt;
        EXPECT_EQ(Laden(ziel).size(), gestreckt ? QSize(8, 4) : QSize(4, 2));
    }
}

TEST(QtBildWerkzeug, TheInstalledPicturesAreRealImages) {
    const fs::path ressourcen = ZINDOR_RESOURCES;
    for (const auto& bild : Hintergrundbilder()) {
        const QImage i = Laden(HintergrundDatei(ressourcen, bild.ressource));
        EXPECT_FALSE(i.isNull()) << bild.ressource;
        EXPECT_GE(i.width(), 320) << bild.ressource;
    }
    for (const auto name : kBeispielbilder) {
        EXPECT_FALSE(Laden(ressourcen / "beispielbilder" / std::string(name)).isNull()) << name;
    }
    // The resource choice end to end: a bitmap copy, then the stretched background.
    TempDir ordner;
    TempDir einstellungen;
    common::SettingsStore settings(einstellungen.path());
    QtBildWerkzeug werkzeug;
    const std::string pfad = RessourcenbildWaehlen(0, ressourcen, ordner.path(), settings, {613, 400}, werkzeug);
    EXPECT_EQ(pfad, (ordner / "~Bildhintergrund.bmp").string());
    EXPECT_EQ(Laden(ordner / "~Bildhintergrund.bmp").size(), QSize(600, 400));
    EXPECT_EQ(Laden(ordner / "Bildhintergrundkopie.bmp").size(), QSize(800, 600));
}

}  // namespace
