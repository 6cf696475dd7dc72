// The page viewer on Qt WebEngine with pages that are no files.
#include <gtest/gtest.h>

#include <QWebEnginePage>
#include <QWebEngineView>
#include <filesystem>

#include "tests/gui/qt_test_app.h"
#include "tests/support/temp_dir.h"
#include "ui/controls.h"
#include "ui/qt/form_binder.h"
#include "ui/qt/web/web_viewer.h"

namespace {

class Seite : public ui::Form {
  public:
    Seite() : ui::Form("Seite") {
        caption = "Seite";
        width = 9000;
        height = 6000;
        brwWebZudevav.Move(0, 0, 9000, 6000);
        // Like the calendar window with its internet lock closed: only local pages are let through.
        brwWebZudevav.onBeforeNavigate2 = [](const std::string& url, bool& cancel) {
            cancel = url.rfind("file://", 0) != 0;
        };
    }
    ui::Viewer brwWebZudevav{this, "brwWebZudevav"};
};

TEST(ViewerSmoke, AFolderOrALinkLoopInPlaceOfAPageIsNamedInGerman) {
    gui_test::ensureApplication();
    ui::qt::enableWebViewer();
    testing_support::TempDir tmp;
    std::filesystem::create_directory(tmp / "kalender.htm");
    std::filesystem::create_symlink(tmp / "schleife.htm", tmp / "schleife.htm");
    Seite seite;
    ui::qt::FormBinder binder(seite);
    seite.Show();
    binder.sync();
    auto* view = qobject_cast<QWebEngineView*>(binder.widgetOf(seite.brwWebZudevav));
    ASSERT_NE(view, nullptr);
    for (const auto& p : {tmp / "kalender.htm", tmp / "schleife.htm"}) {
        const std::string message = p.string() + " ist keine Datei";
        // Twice in a row, as the calendar window does at its start.
        seite.brwWebZudevav.Navigate("file://" + p.string() + "#121");
        seite.brwWebZudevav.Navigate("file://" + p.string() + "#120");
        ASSERT_TRUE(gui_test::waitFor(
            [&] { return seite.brwWebZudevav.LocationName() == message && !seite.brwWebZudevav.Busy(); }, 30000))
            << p;
        QString text;
        view->page()->toPlainText([&](const QString& t) { text = t; });
        ASSERT_TRUE(gui_test::waitFor([&] { return !text.isEmpty(); }));
        EXPECT_EQ(text.trimmed().toStdString(), message);
    }
}

}  // namespace
