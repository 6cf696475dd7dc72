// Saving in the calendar window with real widgets: a date, time and note typed into the entry bar
// and the save button clicked write the line, show "gespeichert" and the new row; the undo button
// shows the list before the save, the redo button the saved one again.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <filesystem>

#include "common/cp1252.h"
#include "common/data_folder.h"
#include "platform/fake/fake_services.h"
#include "tests/gui/qt_test_app.h"
#include "tests/mainwindow/counting_page_builder.h"
#include "tests/support/temp_dir.h"
#include "ui/qt/form_binder.h"
#include "zudevav/mainwindow/qt/zudevav_programm.h"
#include "zudevav/mainwindow/zudevav.h"
#include "zudevav/store/sicherungskopie.h"

namespace {

// The file as it stands before the save, in cp1252 bytes. Only the first line is an appointment;
// the lines starting with # are holidays. The save test expects the file to grow by exactly one
// line appended after these bytes.
const std::string kAlt = common::cp1252::encode(
    "2025-05-06\t08:00\tDi\t2Q\t19KW\tFrühstück\r\n2025-01-01\t00:00\tMi\t1Q\t01KW\t#Neujahr\r\n"
    "2025-04-18\t00:00\tFr\t2Q\t16KW\t#Karfreitag\r\n2025-04-21\t00:00\tMo\t2Q\t17KW\t#Ostermontag\r\n"
    "2025-05-01\t00:00\tDo\t2Q\t18KW\t#Tag der Arbeit\r\n2025-12-25\t00:00\tDo\t4Q\t52KW\t#1. Weihnachtstag\r\n");

struct Anwendung {
    Anwendung() {
        gui_test::ensureApplication();
        zudevav::bilderRegistrieren();
    }
};

// Because Anwendung is a base class, its constructor runs before any member is built. The
// application therefore exists before FormBinder creates widgets.
struct Fenster : Anwendung {
    Fenster() {
        std::filesystem::create_directories(fake.dataFolder());
        // The file is written before Show() so that the window reads it when it opens.
        testing_support::writeBytes(common::appointmentFile(fake.dataFolder()), kAlt);
        binder.run([&] { w.Show(); });
        EXPECT_TRUE(gui_test::waitFor([&] { return binder.window()->isVisible(); }));
    }
    template <typename T>
    T* widget(const ui::Control& c) {
        return qobject_cast<T*>(binder.widgetOf(c));
    }
    // Focus is set first so the key events act on this field. Select all and Delete empty it, so
    // the field ends up holding exactly text.
    void tippen(const ui::TextBox& feld, const char* text) {
        auto* e = widget<QLineEdit>(feld);
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, text);
    }
    // The pointer over a picture button shows its twin, which takes the click.
    void knopf(const ui::Image& plain, const ui::Image& twin) {
        QWidget* p = binder.widgetOf(plain);
        // Moving the pointer onto the plain picture makes its twin visible. The twin appears
        // later, so the click waits up to 2000 ms for it.
        QTest::mouseMove(p, p->rect().center());
        QWidget* t = binder.widgetOf(twin);
        ASSERT_TRUE(gui_test::waitFor([&] { return t->isVisible(); }, 2000));
        QTest::mouseClick(t, Qt::LeftButton, {}, t->rect().center());
    }
    void klick(const ui::Image& bild) {
        QWidget* b = binder.widgetOf(bild);
        // Undo and redo pictures take the click themselves, with no twin, and must already be
        // shown.
        ASSERT_TRUE(b->isVisible());
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    }
    // The notes of the rows the period list shows.
    QStringList notizen() {
        auto* liste = widget<QTableView>(w.ListView2);
        QStringList n;
        for (int i = 0; i < liste->model()->rowCount(); ++i) {
            // Column 5 is the note, the sixth tab-separated field of a line.
            n << liste->model()->index(i, 5).data().toString();
        }
        return n;
    }

    testing_support::TempDir tmp;
    platform::fake::FakeServices fake{tmp.path(), "2025-05-02T09:05:07"};
    fenster_test::CountingPageBuilder seiten;
    zudevav::Zudevav w{fake.services, nullptr, &seiten};
    ui::qt::FormBinder binder{w};
};

TEST(SpeichernGui, ATypedEntryIsSavedShownAndUndoneAndRedone) {
    Fenster f;
    // F10 opens the period list, whose rows notizen() reads.
    QTest::keyClick(f.binder.window(), Qt::Key_F10);
    f.tippen(f.w.Text1, "2025-05-06");
    f.tippen(f.w.Text2, "10:30");
    f.tippen(f.w.Text3, "Zahnarzt Dr. Meier");
    f.knopf(f.w.speichern1, f.w.speichern1b);

    const auto datei = common::appointmentFile(f.fake.dataFolder());
    // The new line is appended after the old bytes unchanged.
    EXPECT_EQ(testing_support::readBytes(datei), kAlt + "2025-05-06\t10:30\tDi\t2Q\t19KW\tZahnarzt Dr. Meier\r\n");
    // The undo copy holds the file exactly as it was before the save.
    EXPECT_EQ(testing_support::readBytes(zudevav::store::undoKopie(datei)), kAlt);
    EXPECT_EQ(f.widget<QLabel>(f.w.Pfad)->text(), QString("gespeichert"));
    // The list now shows both appointments dated 2025-05-06: the old "Frühstück" and the new one.
    EXPECT_EQ(f.notizen(), (QStringList{"Frühstück", "Zahnarzt Dr. Meier"}));
    ASSERT_TRUE(gui_test::waitFor([&] { return f.binder.widgetOf(f.w.UndoE)->isVisible(); }, 2000));
    // Redo stays hidden until something has been undone.
    EXPECT_FALSE(f.binder.widgetOf(f.w.RedoE)->isVisible());

    f.klick(f.w.UndoE);
    EXPECT_EQ(f.widget<QLabel>(f.w.Pfad)->text(), QString("Rückgängig gemacht"));
    EXPECT_EQ(f.notizen(), QStringList{"Frühstück"});
    // Undo changes only the shown list; the file still holds the saved line.
    EXPECT_EQ(testing_support::readBytes(datei), kAlt + "2025-05-06\t10:30\tDi\t2Q\t19KW\tZahnarzt Dr. Meier\r\n");
    ASSERT_TRUE(gui_test::waitFor([&] { return f.binder.widgetOf(f.w.RedoE)->isVisible(); }, 2000));

    f.klick(f.w.RedoE);
    EXPECT_EQ(f.widget<QLabel>(f.w.Pfad)->text(), QString("Wiederhergestellt"));
    // Redo shows the saved row again.
    EXPECT_EQ(f.notizen(), (QStringList{"Frühstück", "Zahnarzt Dr. Meier"}));
}

}  // namespace
