// Qt's own texts in the programs: German after the programs' application setup, whatever the
// machine's locale; without the catalogs the programs still start.
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>

#include "platform/qt/german_qt_texts.h"
#include "platform/qt/guarded_application.h"

namespace {

// Builds the one application object on first call and returns it to both tests, since Qt allows
// only one per process. The platform and runtime variables are set inside the lambda, before
// construction, because the application reads them when it starts.
platform::qt::GuardedApplication& application() {
    // Never destroyed: its order against other static objects at exit is not defined.
    static auto* const app = [] {
        // The tests run with LC_ALL=C: a machine that is not German.
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        // Static, so the folder outlives the application, which is never destroyed; a local folder
        // would be removed when the lambda returns.
        static QTemporaryDir runtime;
        ::setenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit().constData(), 1);
        // argc and argv are static because Qt keeps references to them for the whole life of the
        // application object.
        static int argc = 1;
        static char name[] = "german_qt_texts_tests";
        static char* argv[] = {name, nullptr};
        return new platform::qt::GuardedApplication(argc, argv, "zudevav");
    }();
    return *app;
}

// A button's or title's text without its mnemonic marker, readable in a failure message.
std::string plain(QString text) {
    // The text is taken by value, so remove changes only the copy; for example "&Speichern"
    // becomes "Speichern".
    return text.remove(QLatin1Char('&')).toStdString();
}

// Only the qtbase catalog in Qt's translations folder is looked for; its presence decides whether
// German texts can be expected at all.
bool catalogsInstalled() {
    return QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm"));
}

// A text field's context menu entry without its mnemonic and shortcut.
QStringList contextMenuEntries(QLineEdit& field) {
    // The menu is created for the caller to own, and the unique_ptr deletes it when the function
    // returns.
    std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    QStringList out;
    for (const QAction* a : menu->actions()) {
        if (!a->isSeparator()) {
            // An entry carries its shortcut after a tab, so "&Kopieren\tCtrl+C" becomes
            // "Kopieren".
            out << a->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
        }
    }
    return out;
}

// application() runs before anything else so the texts are checked after the application setup has
// run.
TEST(GermanQtTexts, StandardButtonsDialogTitlesAndContextMenusAreGerman) {
    application();
    // Without the catalog the test is skipped, not failed, since no German texts can be loaded.
    if (!catalogsInstalled()) {
        GTEST_SKIP() << "Qt's German catalogs (Debian package qt6-translations-l10n) are not installed in "
                     << QLibraryInfo::path(QLibraryInfo::TranslationsPath).toStdString();
    }
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Save);
    // Cancel's text is compared as it is, while Save's text is compared without its '&' marker.
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text().toStdString(), "Abbrechen");
    EXPECT_EQ(plain(buttons.button(QDialogButtonBox::Save)->text()), "Speichern");

    QMessageBox box;
    EXPECT_EQ(box.addButton(QMessageBox::Cancel)->text().toStdString(), "Abbrechen");
    EXPECT_EQ(plain(box.addButton(QMessageBox::Yes)->text()), "Ja");

    QFileDialog save;
    save.setAcceptMode(QFileDialog::AcceptSave);
    EXPECT_EQ(save.windowTitle().toStdString(), "Speichern unter");

    QPrintPreviewDialog preview;
    EXPECT_EQ(preview.windowTitle().toStdString(), "Druckvorschau");

    QLineEdit field(QStringLiteral("Text"));
    const QStringList entries = contextMenuEntries(field);
    EXPECT_TRUE(entries.contains(QStringLiteral("Kopieren"))) << entries.join(',').toStdString();
    EXPECT_TRUE(entries.contains(QStringLiteral("Einfügen"))) << entries.join(',').toStdString();
    EXPECT_TRUE(entries.contains(QStringLiteral("Alles auswählen"))) << entries.join(',').toStdString();
    // A German entry alone is not enough: no English entry may remain beside it.
    EXPECT_FALSE(entries.contains(QStringLiteral("Copy"))) << entries.join(',').toStdString();
}

// installGermanQtTexts is given four folders it cannot use and must return 0 for each without
// harming the application.
TEST(GermanQtTexts, MissingOrUnreadableCatalogsAreLeftOut) {
    auto& app = application();
    QTemporaryDir empty;
    QTemporaryDir broken;
    // The files carry the catalog names but hold plain text, so they are found but cannot be read
    // as catalogs.
    for (const char* name : {"qtbase_de.qm", "qtmultimedia_de.qm", "qtwebengine_de.qm"}) {
        QFile f(broken.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("kein Katalog, nur Text");
    }
    QTemporaryDir truncated;
    // The truncated folder gets a file only when a real catalog exists; otherwise it stays empty
    // and repeats the empty case.
    if (catalogsInstalled()) {
        QFile real(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm"));
        ASSERT_TRUE(real.open(QIODevice::ReadOnly));
        QFile cut(truncated.filePath(QStringLiteral("qtbase_de.qm")));
        ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
        // Only the first 40 bytes of the real catalog are copied.
        cut.write(real.read(40));
    }
    // A path inside the empty folder that is never created.
    const QString missing = empty.filePath(QStringLiteral("gibt-es-nicht"));
    for (const QString& folder : {missing, empty.path(), broken.path(), truncated.path()}) {
        SCOPED_TRACE(folder.toStdString());
        EXPECT_EQ(platform::qt::installGermanQtTexts(app, folder), 0);
    }
    // The application goes on with the texts it has.
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    // Only non-empty text is checked, because the shared application may still hold the catalogs
    // an earlier test loaded, so the language is not fixed.
    EXPECT_FALSE(buttons.button(QDialogButtonBox::Cancel)->text().isEmpty());
}

}  // namespace
