// Sorting out with real windows: the "Aussortieren" label opens the dialog as a window of its own
// beside the calendar window; a click on a group row there empties the rows in the list on screen;
// its close button removes the window and leaves the rows cut.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QLabel>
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
#include "ui/qt/window_host.h"
#include "zudevav/mainwindow/qt/zudevav_programm.h"
#include "zudevav/mainwindow/zudevav.h"

namespace {

const std::string kDatei = common::cp1252::encode(
    "2025-04-28\t10:00\tMo\t2Q\t18KW\tFriseur\r\n2025-05-20\t08:00\tDi\t2Q\t21KW\tMarkt\r\n"
    "2025-12-25\t00:00\tDo\t4Q\t52KW\t#1. Weihnachtstag\r\n2025-11-30\t00:00\tSo\t4Q\t49KW\t#1. Advent\r\n"
    "2025-12-24\t00:00\tMi\t4Q\t52KW\t#Heiligabend\r\n2025-12-26\t00:00\tFr\t4Q\t52KW\t#2. Weihnachtstag\r\n"
    "2025-12-31\t00:00\tMi\t4Q\t53KW\t#Silvester\r\n");

void klick(QWidget* w) {
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(gui_test::waitFor([&] { return w->isVisible(); }, 2000));
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

TEST(AussortierenGui, TheDialogIsAWindowOfItsOwnThatCutsTheListOnScreen) {
    gui_test::ensureApplication();
    zudevav::bilderRegistrieren();
    testing_support::TempDir tmp;
    platform::fake::FakeServices fake{tmp.path(), "2025-05-02T09:05:07"};
    std::filesystem::create_directories(fake.dataFolder());
    testing_support::writeBytes(common::appointmentFile(fake.dataFolder()), kDatei);
    ui::qt::WindowHost host;
    fenster_test::CountingPageBuilder seiten;
    zudevav::Zudevav w{fake.services, nullptr, &seiten};
    w.Show();
    ASSERT_TRUE(gui_test::waitFor([&] { return host.binderOf(w) && host.binderOf(w)->window()->isVisible(); }));
    ui::qt::FormBinder& haupt = *host.binderOf(w);

    klick(haupt.widgetOf(w.MAussortieren));
    zudevav::DialogAussortieren* d = w.aussortierenDialog();
    ASSERT_NE(d, nullptr);
    ASSERT_NE(host.binderOf(*d), nullptr);
    QWidget* dialog = host.binderOf(*d)->window();
    ASSERT_TRUE(gui_test::waitFor([&] { return dialog->isVisible(); }));
    EXPECT_TRUE(dialog->isWindow());
    EXPECT_NE(dialog, haupt.window());
    EXPECT_EQ(dialog->windowTitle(), QString("Aussortieren"));

    auto* liste = qobject_cast<QTableView*>(haupt.widgetOf(w.ListView1));
    ASSERT_NE(liste, nullptr);
    ASSERT_TRUE(liste->isVisible());
    const auto notizen = [&] {
        QStringList n;
        for (int i = 0; i < liste->model()->rowCount(); ++i) {
            n << liste->model()->index(i, 5).data().toString();
        }
        return n;
    };
    EXPECT_EQ(notizen().size(), 7);

    klick(host.binderOf(*d)->widgetOf(d->Aussortieren(2)));
    EXPECT_EQ(notizen(), (QStringList{"Friseur", "Markt", "", "", "", "", ""}));
    auto* status = qobject_cast<QLabel*>(host.binderOf(*d)->widgetOf(d->Label1));
    ASSERT_NE(status, nullptr);
    EXPECT_TRUE(gui_test::waitFor([&] { return status->isVisible(); }, 2000));
    EXPECT_EQ(status->text(), QString("5 Zeilen ausgeschnitten. Speichern?"));

    // The close button removes the window, not the cut.
    klick(host.binderOf(*d)->widgetOf(d->FrameAus));
    ASSERT_TRUE(gui_test::waitFor([&] { return host.binderOf(*d) == nullptr; }));
    EXPECT_EQ(notizen(), (QStringList{"Friseur", "Markt", "", "", "", "", ""}));
    // Closing asks about the cut rows (not saved): closed without saving, the window goes.
    fake.dialogs.answer(platform::Answer::No);
    fake.dialogs.answer(platform::Answer::No);  // the alarm program's autostart
    fake.dialogs.answer(platform::Answer::No);  // and its start
    w.Unload();
    ASSERT_FALSE(w.loaded()) << ::testing::PrintToString(fake.dialogs.messageTexts());
    ASSERT_TRUE(gui_test::waitFor([&] { return host.binderOf(w) == nullptr; }));
}

}  // namespace
