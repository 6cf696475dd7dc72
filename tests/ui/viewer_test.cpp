/*
 * Tests of the viewer control's navigation. The fixture records each event in the order it arrives
 * and cancels every URL starting with "http". Tests then check the event sequence, that a
 * cancelled navigation keeps the previous page, the history, and how a page title is taken from
 * HTML.
 */
#include "ui/viewer.h"

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"
#include "ui/form.h"

namespace {

struct ViewerFixture : ::testing::Test {
    ui::Form form{"Zudevav"};
    ui::Viewer viewer{&form, "brwWebZudevav"};
    std::vector<std::string> events;

    void SetUp() override {
        viewer.onBeforeNavigate2 = [this](const std::string& url, bool& cancel) {
            events.push_back("before " + url);
            // Only URLs beginning with "http" are cancelled, so file: and about: navigations go
            // ahead.
            cancel = url.find("http") == 0;
        };
        viewer.onProgressChange = [this](long, long) { events.emplace_back("progress"); };
        viewer.onNavigateComplete2 = [this](const std::string& url) { events.push_back("complete " + url); };
        viewer.onDownloadComplete = [this] { events.push_back("download " + viewer.LocationName()); };
    }
};

TEST_F(ViewerFixture, EventsComeInTheViewersOrderAndTheTitleIsThePages) {
    testing_support::TempDir tmp;
    testing_support::writeBytes(tmp / "kalender.htm", "<html><head><title>Kalender 2025</title></head></html>");
    // The fragment "#121" stays part of the URL; the page's title element becomes the location
    // name reported on download complete.
    const std::string url = "file://" + (tmp / "kalender.htm").string() + "#121";
    viewer.Navigate(url);
    // Order: before, progress, complete, then download with the title "Kalender 2025".
    EXPECT_EQ(events,
              (std::vector<std::string>{"before " + url, "progress", "complete " + url, "download Kalender 2025"}));
    EXPECT_EQ(viewer.LocationURL(), url);
    EXPECT_FALSE(viewer.Busy());
}

TEST_F(ViewerFixture, ACancelledNavigationLeavesThePageAsItWas) {
    viewer.Navigate("about:blank");
    events.clear();
    viewer.Navigate("http://example.invalid/");
    // A cancelled navigation raises only the before event and keeps "about:blank" as the location,
    // but the call itself is still recorded in operations().
    EXPECT_EQ(events, std::vector<std::string>{"before http://example.invalid/"});
    EXPECT_EQ(viewer.LocationURL(), "about:blank");
    EXPECT_EQ(viewer.operations().back(), "Navigate http://example.invalid/");
}

TEST_F(ViewerFixture, HistoryGoesBackAndForward) {
    viewer.Navigate("file:///a.htm");
    viewer.Navigate("file:///b.htm");
    viewer.GoBack();
    EXPECT_EQ(viewer.LocationURL(), "file:///a.htm");
    // Going back and then forward returns to the second page.
    viewer.GoForward();
    EXPECT_EQ(viewer.LocationURL(), "file:///b.htm");
}

TEST(HtmlTitle, TakesTheFirstTitleElement) {
    // Tags are matched regardless of case and the title is trimmed of blanks and line ends; a page
    // without a title gives "".
    EXPECT_EQ(ui::htmlTitle("<HTML><TITLE>\r\n Hilfe </TITLE>"), "Hilfe");
    EXPECT_EQ(ui::htmlTitle("<p>kein Titel</p>"), "");
}

}  // namespace
