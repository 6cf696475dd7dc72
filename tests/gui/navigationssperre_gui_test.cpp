// The internet lock in the real window with the real viewer: links and frames of a page in the
// data folder that point at crafted addresses do not load while the lock is closed; the page's
// own scripts do not run, while the window's jumps to an anchor still scroll.
#include <gtest/gtest.h>

#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/data_folder.h"
#include "platform/fake/fake_services.h"
#include "tests/gui/qt_test_app.h"
#include "tests/support/temp_dir.h"
#include "ui/qt/web/web_viewer.h"
#include "zudevav/calendar/qt/qt_bild_werkzeug.h"
#include "zudevav/mainwindow/qt/zudevav_programm.h"

namespace {

namespace fs = std::filesystem;

// One navigation question as the window's handler left it: the address asked about and whether
// cancel was set.
struct Aufruf {
    std::string url;
    bool abgelehnt;
};

// Starts the calendar program, waits until the calendar is shown and the viewer is idle, then
// wraps the viewer's navigation handler so that every question is recorded.
struct Fenster {
    Fenster() {
        gui_test::ensureApplication();
        ui::qt::enableWebViewer();
        zudevav::bilderRegistrieren();
        // A page outside the data folder, titled "draussen", and a file beside it let the tests
        // tell whether anything outside was loaded.
        fs::create_directories(fake.dataFolder());
        fs::create_directories(tmp / "etc");
        std::ofstream(tmp / "etc" / "x.htm") << "<title>draussen</title>draussen";
        std::ofstream(tmp / "passwd") << "geheim";
        // The link lies inside the data folder but points at the outside page, so it is only
        // refused if the target is checked, not just the name.
        fs::create_symlink(tmp / "etc" / "x.htm", fake.dataFolder() / "verweis.htm");
        programm.kalenderGezeigt = [this](qint64) { gezeigt = true; };
        programm.start();
        EXPECT_TRUE(gui_test::waitFor([&] { return gezeigt; }));
        zudevav::Zudevav& w = programm.fenster();
        EXPECT_TRUE(gui_test::waitFor([&] { return !w.brwWebZudevav.Busy(); }));
        // The window's own handler is copied before it is replaced. The wrapper calls it first, so
        // the recorded cancel flag is the lock's verdict.
        auto waechter = w.brwWebZudevav.onBeforeNavigate2;
        w.brwWebZudevav.onBeforeNavigate2 = [this, waechter](const std::string& url, bool& cancel) {
            waechter(url, cancel);
            aufrufe.push_back(Aufruf{url, cancel});
        };
        // The real view is used to click, read the address and title, and check scrolling.
        view = qobject_cast<QWebEngineView*>(programm.fensterBinder()->widgetOf(w.brwWebZudevav));
    }
    // Two No answers are set before Unload, so that questions asked while closing are answered and
    // do not wait.
    ~Fenster() {
        fake.dialogs.answer(platform::Answer::No);
        fake.dialogs.answer(platform::Answer::No);
        programm.fenster().Unload();
    }
    zudevav::Zudevav& w() { return programm.fenster(); }

    // Writes the page into the data folder and shows it.
    void zeigen(const std::string& name, const std::string& html) {
        // The file is written before Navigate, so it exists when the viewer loads it.
        std::ofstream(fake.dataFolder() / name) << html;
        w().brwWebZudevav.Navigate(w().Seitenadresse(name));
        // Waiting also for the address to end with the name keeps an earlier page that is still
        // idle from counting as loaded.
        ASSERT_TRUE(gui_test::waitFor([&] {
            return !w().brwWebZudevav.Busy() && view->url().toString().endsWith(QString::fromStdString(name));
        }));
    }

    // The addresses that name the data folder and ".htm" but lie outside it.
    std::vector<std::string> gefaelscht() const {
        // Each address contains the data folder's path and ".htm" but leads elsewhere: by a query
        // or fragment, "..", encoded or backslashed "..", a neighbouring folder, a host, http, or
        // the symlink.
        const std::string d = fake.dataFolder().string();
        const std::string t = tmp.path().string();
        return {
            "file://" + t + "/passwd?" + d + "/x.htm", "file://" + d + "/../etc/x.htm#.htm",
            "file://" + t + "/etc" + d + "/x.htm",     "file://" + d + "-anders/x.htm",
            "file://" + d + "/%2e%2e/etc/x.htm",       "file://" + d + "/..%2fetc/x.htm",
            "file://" + d + "/..\\etc\\x.htm",         "file://" + d + "/zindor.txt?x.htm",
            "file://" + d + "/zindor.txt#.htm",        "file://rechner" + d + "/x.htm",
            "http://127.0.0.1:9" + d + "/x.htm",       "file://" + d + "/verweis.htm",
        };
    }

    testing_support::TempDir tmp;
    platform::fake::FakeServices fake{tmp.path(), "2026-12-13T09:05:07"};
    zudevav::QtBildWerkzeug werkzeug;
    // Declared after fake and werkzeug, because members are built in order and programm uses both.
    zudevav::ZudevavProgramm programm{fake.services, &werkzeug};
    bool gezeigt = false;
    std::vector<Aufruf> aufrufe;
    QWebEngineView* view = nullptr;
};

TEST(NavigationssperreGui, ACraftedLinkInAPageOfTheDataFolderDoesNotLeaveIt) {
    Fenster f;
    // The lock must be closed for the refusals below to be expected.
    ASSERT_FALSE(f.w().InternetsperreOffen);
    for (const std::string& ziel : f.gefaelscht()) {
        // One link over the whole top of the page, clicked with the mouse.
        f.zeigen("angriff.htm",
                 "<html><head><title>Angriff</title></head><body style=\"margin:0\">"
                 "<a href=\"" +
                     ziel +
                     "\" style=\"display:block;height:300px;font-size:40px\">Los</a>"
                     "</body></html>");
        // Reset to white so the later check proves that this refusal, not an earlier one, set the
        // blocked colour.
        f.w().cboAddress.backColor = ui::kWhite;
        f.aufrufe.clear();
        // The focus proxy is the widget that receives the view's mouse input.
        QWidget* flaeche = f.view->focusProxy();
        ASSERT_NE(flaeche, nullptr);
        // Point (60, 60) lies inside the link, which is a 300-pixel-high block at the top of the
        // page.
        QTest::mouseClick(flaeche, Qt::LeftButton, {}, QPoint(60, 60));
        ASSERT_TRUE(gui_test::waitFor([&] { return !f.aufrufe.empty(); })) << ziel;
        // The last question recorded is the one this click caused.
        EXPECT_TRUE(f.aufrufe.back().abgelehnt) << ziel << " asked as " << f.aufrufe.back().url;
        ASSERT_TRUE(gui_test::waitFor([&] { return !f.w().brwWebZudevav.Busy(); }));
        // The page stays on angriff.htm, and the title shows the outside page never appeared.
        EXPECT_TRUE(f.view->url().toString().endsWith("angriff.htm")) << ziel;
        EXPECT_NE(f.view->title(), "draussen");
        EXPECT_EQ(f.w().cboAddress.backColor, zudevav::kAdresseGesperrt) << ziel;
    }
    // A link to a page of the folder loads.
    f.zeigen("angriff.htm",
             "<html><body style=\"margin:0\"><a href=\"hilfe2.htm#oben\" "
             "style=\"display:block;height:300px\">Hilfe</a></body></html>");
    // The target page is written after the link page is shown but before the click.
    std::ofstream(f.fake.dataFolder() / "hilfe2.htm") << "<title>Hilfe2</title><a name=oben>oben</a>";
    QTest::mouseClick(f.view->focusProxy(), Qt::LeftButton, {}, QPoint(60, 60));
    ASSERT_TRUE(gui_test::waitFor([&] { return f.view->title() == "Hilfe2"; }));
    // An allowed navigation leaves the address field white.
    EXPECT_EQ(f.w().cboAddress.backColor, ui::kWhite);
}

// The first question is the page itself and the second is its frame.
TEST(NavigationssperreGui, FramesOfAPageAreAskedToo) {
    Fenster f;
    for (const std::string& ziel : f.gefaelscht()) {
        f.aufrufe.clear();
        f.zeigen("rahmen.htm",
                 "<html><head><title>Rahmen</title></head><body><iframe src=\"" + ziel + "\"></iframe></body></html>");
        // The frame was asked about and refused (a refusal stops the page: no later frame loads).
        ASSERT_TRUE(gui_test::waitFor([&] { return f.aufrufe.size() >= 2; })) << ziel;
        EXPECT_TRUE(f.aufrufe[1].abgelehnt) << ziel << " asked as " << f.aufrufe[1].url;
        // Exactly two questions: once the frame is refused, nothing more is asked.
        EXPECT_EQ(f.aufrufe.size(), 2U) << ziel;
    }
}

TEST(NavigationssperreGui, APageOfTheProgramRunsNoScriptsButJumpsToItsAnchors) {
    Fenster f;
    std::string lang;
    // 300 lines before and after the anchor push it well below the first screen, so a jump shows
    // up as scrolling.
    for (int i = 0; i < 300; ++i) {
        lang += "<p>Zeile " + std::to_string(i) + "</p>";
    }
    f.zeigen("skript.htm", "<html><head><title>ohne</title><script>document.title='mit';</script></head><body>" + lang +
                               "<a name=unten id=unten>unten</a>" + lang + "</body></html>");
    // A script that ran would have changed the title to "mit".
    EXPECT_EQ(f.view->title(), "ohne");
    f.w().brwWebZudevav.Navigate(f.w().Seitenadresse("skript.htm", "unten"));
    // Scrolling past 100 pixels shows that the anchor jump worked even with scripts off.
    EXPECT_TRUE(gui_test::waitFor([&] { return f.view->page()->scrollPosition().y() > 100; }));
}

}  // namespace
