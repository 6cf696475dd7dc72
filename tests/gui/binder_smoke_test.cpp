// The binder with real widgets: properties reach the widgets, typing and keys reach the model,
// closing asks the model, and a list of a million rows is shown.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <stdexcept>

#include "tests/gui/qt_test_app.h"
#include "ui/controls.h"
#include "ui/qt/form_binder.h"

namespace {

class Probe : public ui::Form {
  public:
    Probe() : ui::Form("Probe") {
        caption = "Probe";
        width = 6000;
        height = 4500;
        keyPreview = true;
        Frame1.Move(0, 0, 6000, 1500);
        Label1.setContainer(Frame1);
        Label1.Move(150, 150, 3000, 300);
        Label1.caption = "Über";
        Label1.foreColor = ui::kYellow;
        Text1.Move(150, 1600, 3000, 360);
        Text1.onChange = [this] { Label1.caption = "Text: " + Text1.text(); };
        ListView1.Move(0, 2100, 6000, 2400);
        ListView1.addColumn("Datum", 1500);
        ListView1.addColumn("Notiz", 3000);
        onKeyUp = [this](int& key, int) {
            if (key == ui::key::F11) {
                ++f11;
                key = 0;
            }
        };
        onQueryUnload = [this](int& cancel, int) {
            cancel = refuse ? 1 : 0;
            if (hideOnRefusal && refuse) {
                visible = false;
            }
        };
    }
    ui::Frame Frame1{this, "Frame1"};
    ui::Label Label1{this, "Label1"};
    ui::TextBox Text1{this, "Text1"};
    ui::ListView ListView1{this, "ListView1"};
    int f11 = 0;
    bool refuse = true;
    bool hideOnRefusal = false;
};

TEST(BinderSmoke, ShowsTheModelAndFeedsTheUsersInputBack) {
    gui_test::ensureApplication();
    Probe probe;
    ui::qt::FormBinder binder(probe);
    probe.Show();
    binder.sync();
    QWidget* window = binder.window();
    ASSERT_TRUE(gui_test::waitFor([&] { return window->isVisible(); }));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Probe"));
    EXPECT_EQ(window->size(), QSize(400, 300));
    auto* label = qobject_cast<QLabel*>(binder.widgetOf(probe.Label1));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("Über"));
    EXPECT_EQ(label->parentWidget(), binder.widgetOf(probe.Frame1));
    EXPECT_EQ(label->geometry(), QRect(10, 10, 200, 20));

    // Typing reaches the model's change event; the handler's result reaches the label.
    auto* edit = qobject_cast<QLineEdit*>(binder.widgetOf(probe.Text1));
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    QTest::keyClicks(edit, "2025");
    EXPECT_EQ(probe.Text1.text(), "2025");
    EXPECT_EQ(probe.Text1.selStart, 4);
    EXPECT_EQ(label->text(), QStringLiteral("Text: 2025"));

    // The form sees keys first and swallows F11.
    QTest::keyPress(edit, Qt::Key_F11);
    QTest::keyRelease(edit, Qt::Key_F11);
    EXPECT_EQ(probe.f11, 1);

    // The close box asks the model; a refusal keeps the window.
    window->close();
    EXPECT_TRUE(window->isVisible());
    probe.refuse = false;
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(probe.loaded());
}

TEST(BinderSmoke, AWindowTheModelHidesOnClosingIsHidden) {
    gui_test::ensureApplication();
    Probe probe;
    probe.hideOnRefusal = true;
    ui::qt::FormBinder binder(probe);
    probe.Show();
    binder.sync();
    QWidget* window = binder.window();
    ASSERT_TRUE(gui_test::waitFor([&] { return window->isVisible(); }));

    // The close box: the model stays loaded but hides its window (to the tray).
    window->close();
    EXPECT_TRUE(probe.loaded());
    EXPECT_FALSE(probe.visible);
    EXPECT_FALSE(window->isVisible());

    // Shown again from the model, it comes back.
    probe.visible = true;
    binder.sync();
    EXPECT_TRUE(window->isVisible());
    probe.hideOnRefusal = false;
    probe.refuse = false;
    probe.Unload();
}

TEST(BinderSmoke, AFailingHandlerIsReportedAndTheWindowGoesOn) {
    gui_test::ensureApplication();
    Probe probe;
    probe.Label1.onClick = [] { throw std::runtime_error("Datei fehlt"); };
    ui::qt::FormBinder binder(probe);
    binder.run([&] { probe.Show(); });
    QWidget* label = binder.widgetOf(probe.Label1);

    // Under a hook (tests), the hook hears of it.
    std::string gemeldet;
    const ui::qt::FailureHook testHook =
        ui::qt::setFailureHook([&](ui::Form* form, const std::string& what) { gemeldet = form->name() + ": " + what; });
    QTest::mouseClick(label, Qt::LeftButton, {}, label->rect().center());
    EXPECT_EQ(gemeldet, "Probe: Datei fehlt");

    // Without one, the window's own error report runs, and the window goes on.
    ui::qt::setFailureHook({});
    std::string bericht;
    probe.onError = [&](const std::string& what) { bericht = what; };
    QTest::mouseClick(label, Qt::LeftButton, {}, label->rect().center());
    ui::qt::setFailureHook(testHook);
    EXPECT_EQ(bericht, "Datei fehlt");
    QTest::keyClicks(binder.widgetOf(probe.Text1), "1");
    EXPECT_EQ(probe.Label1.caption, "Text: 1");
    probe.refuse = false;
    probe.Unload();
}

TEST(BinderSmoke, TheFocusTheUserMovesIsTheFormsActiveControl) {
    gui_test::ensureApplication();
    Probe probe;
    std::string log;
    probe.Text1.onGotFocus = [&] { log += "got;"; };
    probe.Text1.onLostFocus = [&] { log += "lost;"; };
    ui::qt::FormBinder binder(probe);
    binder.run([&] { probe.Show(); });
    QWidget* text = binder.widgetOf(probe.Text1);
    QWidget* liste = binder.widgetOf(probe.ListView1);
    binder.window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(binder.window()));
    text->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(probe.activeControl(), &probe.Text1);
    liste->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(probe.activeControl(), &probe.ListView1);
    EXPECT_EQ(log, "got;lost;");
    // Focus set by the model reaches the widget.
    binder.run([&] { probe.Text1.SetFocus(); });
    EXPECT_TRUE(text->hasFocus());
    probe.refuse = false;
    probe.Unload();
}

// (What a scroll step costs is measured in bench/fenster_bench.)
TEST(BinderSmoke, AMillionRowsAreShownAndScrolledThrough) {
    gui_test::ensureApplication();
    Probe probe;
    std::vector<ui::ListItem> rows(1000000);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].setCell(0, "2025-05-02");
        rows[i].setCell(1, "Termin " + std::to_string(i));
    }
    probe.ListView1.setRows(std::move(rows));
    ui::qt::FormBinder binder(probe);
    probe.Show();
    binder.sync();
    auto* table = qobject_cast<QTableView*>(binder.widgetOf(probe.ListView1));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->model()->rowCount(), 1000000);
    EXPECT_EQ(table->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Notiz"));
    for (int step = 0; step < 50; ++step) {
        table->verticalScrollBar()->setValue(table->verticalScrollBar()->maximum() * step / 49);
        table->viewport()->repaint();
    }
    EXPECT_EQ(table->verticalScrollBar()->value(), table->verticalScrollBar()->maximum());
    EXPECT_EQ(table->model()->index(999999, 1).data().toString(), QStringLiteral("Termin 999999"));

    // A change of one row's contents keeps the rows; a model edit shows at once.
    probe.ListView1.editRow(5).setCell(1, "geändert");
    binder.sync();
    EXPECT_EQ(table->model()->index(5, 1).data().toString(), QStringLiteral("geändert"));
    probe.Unload();
}

}  // namespace
