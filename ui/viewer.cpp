/*
 * Drives a browser control: each public call is logged in operations_ and handed to engine_ when
 * one is set, or else to a simulated engine that finishes each navigation at once. Engines report
 * back through the engine* methods, which store the location and raise the handlers. A navigation
 * is first offered to onBeforeNavigate2, which may cancel it. htmlTitle pulls the page title out
 * of HTML text.
 */
#include "ui/viewer.h"

#include <fstream>
#include <sstream>

#include "common/case_fold.h"
#include "common/cp1252.h"
#include "common/input_file.h"

namespace ui {

namespace {

// Completes every navigation at once, keeps a history and reads page titles from files.
class SimulatedViewerEngine final : public ViewerEngine {
  public:
    explicit SimulatedViewerEngine(Viewer& viewer) : viewer_(viewer) {}

    // A new navigation drops the forward history: with a, b, c at position 0, navigating to d
    // leaves a, d at position 1. It does not ask onBeforeNavigate2; its callers do.
    void navigate(const std::string& url) override {
        if (position_ + 1 < history_.size()) {
            history_.resize(position_ + 1);
        }
        history_.push_back(url);
        position_ = history_.size() - 1;
        load(url);
    }
    void refresh() override {
        if (!history_.empty()) {
            load(history_[position_]);
        }
    }
    void goBack() override {
        if (position_ > 0 && !history_.empty()) {
            --position_;
            load(history_[position_]);
        }
    }
    void goForward() override {
        if (position_ + 1 < history_.size()) {
            ++position_;
            load(history_[position_]);
        }
    }
    void stop() override { viewer_.engineBusy(false); }
    // Asks onBeforeNavigate2 here, because navigate does not.
    void goHome() override {
        if (viewer_.engineBeforeNavigate(viewer_.homePage)) {
            navigate(viewer_.homePage);
        }
    }
    void execWB(int, int) override {}

  private:
    // Raises the events in the order of a real load: busy, full progress, not busy, then
    // navigate-complete and download-complete, both with the title.
    void load(const std::string& url) {
        viewer_.engineBusy(true);
        viewer_.engineProgress(100, 100);
        const std::string title = titleOf(url);
        viewer_.engineBusy(false);
        viewer_.engineNavigateComplete(url, title);
        viewer_.engineDownloadComplete(title);
    }

    static std::string titleOf(const std::string& url) {
        std::string path = url;
        const std::size_t hash = path.find('#');
        if (hash != std::string::npos) {
            path.resize(hash);
        }
        if (path.rfind("file://", 0) != 0) {
            return url;
        }
        path.erase(0, 7);
        if (common::whyNotReadable(path)) {
            return url;  // a FIFO would make the stream wait for a writer
        }
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            return url;
        }
        std::string head(16384, '\0');
        in.read(head.data(), static_cast<std::streamsize>(head.size()));
        head.resize(static_cast<std::size_t>(in.gcount()));
        std::string title = htmlTitle(common::cp1252::decode(head));
        return title.empty() ? url : title;
    }

    Viewer& viewer_;
    std::vector<std::string> history_;
    std::size_t position_ = 0;
};

}  // namespace

Viewer::Viewer(Form* form, std::string name, int index)
    : Control(form, ControlKind::Viewer, std::move(name), index),
      simulated_(std::make_unique<SimulatedViewerEngine>(*this)) {}

Viewer::~Viewer() = default;

// engine_ is used when it is set; otherwise the simulated engine built with the viewer answers.
ViewerEngine& Viewer::activeEngine() {
    return engine_ != nullptr ? *engine_ : *simulated_;
}

void Viewer::Navigate(std::string_view url) {
    const std::string target(url);
    // Logged before the check, so a cancelled navigation still appears in operations_.
    operations_.push_back("Navigate " + target);
    if (!engineBeforeNavigate(target)) {
        return;
    }
    activeEngine().navigate(target);
}

void Viewer::Refresh() {
    operations_.emplace_back("Refresh");
    activeEngine().refresh();
}
void Viewer::GoBack() {
    operations_.emplace_back("GoBack");
    activeEngine().goBack();
}
void Viewer::GoForward() {
    operations_.emplace_back("GoForward");
    activeEngine().goForward();
}
void Viewer::Stop() {
    operations_.emplace_back("Stop");
    activeEngine().stop();
}
void Viewer::GoHome() {
    operations_.emplace_back("GoHome");
    activeEngine().goHome();
}
void Viewer::ExecWB(int command, int option) {
    operations_.push_back("ExecWB " + std::to_string(command) + " " + std::to_string(option));
    activeEngine().execWB(command, option);
}

void Viewer::ClearBrowsingData() {
    operations_.emplace_back("ClearBrowsingData");
    activeEngine().clearBrowsingData();
}

bool Viewer::engineBeforeNavigate(const std::string& url) {
    // A handler cancels by setting cancel; with no handler the navigation goes ahead.
    bool cancel = false;
    if (onBeforeNavigate2) {
        onBeforeNavigate2(url, cancel);
    }
    return !cancel;
}

void Viewer::engineProgress(long progress, long progressMax) {
    if (onProgressChange) {
        onProgressChange(progress, progressMax);
    }
}

void Viewer::engineNavigateComplete(const std::string& url, const std::string& title) {
    locationUrl_ = url;
    locationName_ = title;
    if (onNavigateComplete2) {
        onNavigateComplete2(url);
    }
}

void Viewer::engineDownloadComplete(const std::string& title) {
    locationName_ = title;
    if (onDownloadComplete) {
        onDownloadComplete();
    }
}

// Finds the tags in a lower-cased copy and cuts the title from the original text, between the '>'
// that ends the opening tag and the next </title. Example: <TITLE lang=en> Hi </title> gives Hi. A
// missing tag or end, or a title of blanks only, gives an empty string.
std::string htmlTitle(std::string_view html) {
    const std::string lower = common::toLower(html);
    const std::size_t open = lower.find("<title");
    if (open == std::string::npos) {
        return {};
    }
    const std::size_t start = lower.find('>', open);
    if (start == std::string::npos) {
        return {};
    }
    const std::size_t end = lower.find("</title", start);
    if (end == std::string::npos) {
        return {};
    }
    std::string title(html.substr(start + 1, end - start - 1));
    // Trim blanks and line ends around the title.
    const auto first = title.find_first_not_of(" \t\r\n");
    const auto last = title.find_last_not_of(" \t\r\n");
    return first == std::string::npos ? std::string() : title.substr(first, last - first + 1);
}

}  // namespace ui
