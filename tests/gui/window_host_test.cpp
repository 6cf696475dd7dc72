// The window host with real windows: a form needs nothing but Show to get its window, Unload
// removes it, a modal form blocks the others until it closes and gives the focus back to its
// owner, and the program hears when its last window is gone. Model code called back by a
// platform service shows its changes and reports its failures.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <stdexcept>
#include <string>

#include "platform/qt/callbacks.h"
#include "tests/gui/qt_test_app.h"
#include "ui/controls.h"
#include "ui/qt/form_binder.h"
#include "ui/qt/window_host.h"

namespace {

class DialogProbe : public ui::Form {
  public:
    DialogProbe() : ui::Form("DialogProbe") {
        caption = "Dialog";
        width = 3000;
        height = 1500;
        Command1.Move(150, 150, 1500, 450);
        Command1.caption = "OK";
        Command1.onClick = [this] { Unload(); };
    }
    ui::CommandButton Command1{this, "Command1"};
};

class Hauptfenster : public ui::Form {
  public:
    Hauptfenster() : ui::Form("Hauptfenster") {
        caption = "Haupt";
        width = 6000;
        height = 3000;
        Text1.Move(150, 150, 3000, 360);
        Command1.Move(150, 900, 1500, 450);
        Command1.onClick = [this] {
            log += "vor;";
            dialog.Show(ui::kModal, this);
            log += "nach;";
        };
    }
    ui::TextBox Text1{this, "Text1"};
    ui::CommandButton Command1{this, "Command1"};
    DialogProbe dialog;
    std::string log;
};

QWidget* widget(ui::qt::WindowHost& host, const ui::Form& form, const ui::Control& c) {
    ui::qt::FormBinder* b = host.binderOf(form);
    return b != nullptr ? b->widgetOf(c) : nullptr;
}

TEST(WindowHost, ShowMakesTheWindowAndUnloadRemovesIt) {
    gui_test::ensureApplication();
    ui::qt::WindowHost host;
    int ende = 0;
    host.onAllUnloaded = [&] { ++ende; };
    DialogProbe d;
    d.Show();
    ASSERT_NE(host.binderOf(d), nullptr);
    QWidget* fenster = host.binderOf(d)->window();
    ASSERT_TRUE(gui_test::waitFor([&] { return fenster->isVisible(); }));
    EXPECT_EQ(fenster->windowTitle(), QString("Dialog"));

    // Its own button unloads it: the window goes after the click's handler, the program hears it.
    QWidget* ok = widget(host, d, d.Command1);
    QTest::mouseClick(ok, Qt::LeftButton, {}, ok->rect().center());
    EXPECT_FALSE(d.loaded());
    ASSERT_TRUE(gui_test::waitFor([&] { return host.binderOf(d) == nullptr; }));
    ASSERT_TRUE(gui_test::waitFor([&] { return ende == 1; }));

    // Shown again, it gets a new window.
    d.Show();
    ASSERT_NE(host.binderOf(d), nullptr);
    EXPECT_TRUE(gui_test::waitFor([&] { return host.binderOf(d)->window()->isVisible(); }));
    d.Unload();
}

TEST(WindowHost, AModalFormBlocksTheOthersAndGivesTheFocusBackToItsOwner) {
    gui_test::ensureApplication();
    ui::qt::WindowHost host;
    Hauptfenster haupt;
    haupt.Show();
    QWidget* fenster = host.binderOf(haupt)->window();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster));

    // While the dialog is open: it is the modal window, in front of its owner; then its OK closes it.
    bool blockiert = false;
    bool vorDemHaupt = false;
    QTimer schauen;
    QObject::connect(&schauen, &QTimer::timeout, [&] {
        QWidget* ok = widget(host, haupt.dialog, haupt.dialog.Command1);
        if (ok == nullptr || !ok->isVisible()) {
            return;
        }
        schauen.stop();
        QWidget* dialogFenster = host.binderOf(haupt.dialog)->window();
        blockiert = QApplication::activeModalWidget() == dialogFenster;
        vorDemHaupt = dialogFenster->windowHandle()->transientParent() == fenster->windowHandle();
        QTest::mouseClick(ok, Qt::LeftButton, {}, ok->rect().center());
    });
    schauen.start(10);
    QWidget* knopf = widget(host, haupt, haupt.Command1);
    QTest::mouseClick(knopf, Qt::LeftButton, {}, knopf->rect().center());

    EXPECT_EQ(haupt.log, "vor;nach;");  // the handler went on after the dialog closed
    EXPECT_TRUE(blockiert);
    EXPECT_TRUE(vorDemHaupt);
    EXPECT_FALSE(haupt.dialog.loaded());
    // The focus is back where the user left it: on the button that opened the dialog.
    EXPECT_TRUE(gui_test::waitFor([&] { return knopf->hasFocus(); }, 3000));
    EXPECT_EQ(haupt.activeControl(), &haupt.Command1);
    haupt.Unload();
}

TEST(WindowHost, ModelCodeCalledBackByAServiceIsShownAndItsFailureReported) {
    gui_test::ensureApplication();
    ui::qt::WindowHost host;
    Hauptfenster haupt;
    haupt.Show();
    auto* text = qobject_cast<QLineEdit*>(widget(host, haupt, haupt.Text1));
    ASSERT_NE(text, nullptr);
    platform::qt::runCallback([&] { haupt.Text1.setText("vom Tray"); });
    EXPECT_EQ(text->text(), QString("vom Tray"));

    std::string gemeldet;
    const ui::qt::FailureHook testHook = ui::qt::setFailureHook([&](ui::Form* form, const std::string& what) {
        gemeldet = (form == nullptr ? std::string("kein Fenster") : form->name()) + ": " + what;
    });
    platform::qt::runCallback([] { throw std::runtime_error("Tray weg"); });
    ui::qt::setFailureHook(testHook);
    EXPECT_EQ(gemeldet, "kein Fenster: Tray weg");
    haupt.Unload();
}

}  // namespace
