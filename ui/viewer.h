#pragma once
// The HTML viewer control (brwWebZudevav): the operations, properties and events the windows use.
//
//   Navigate(url)  raises onBeforeNavigate2(url, cancel) first; unless a handler cancels, the
//                  engine loads the page and raises onProgressChange while loading, then
//                  onNavigateComplete2(url) and onDownloadComplete(), in this order. A url with
//                  "#anchor" scrolls to the named place.
//   Refresh, GoBack, GoForward, Stop, GoHome, ExecWB(4 save-as, 6 print, 7 print preview, 32 find)
//   LocationName (page title), LocationURL, Busy, offline
//
// Links clicked inside a page raise onBeforeNavigate2 the same way (the engine asks the model).
// Without a real engine (tests) a simulated one completes every navigation at once and takes the
// title from the page file's <title>.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/control.h"

namespace ui {

// What a real viewer does; the binder's WebEngine adapter implements it.
class ViewerEngine {
  public:
    virtual ~ViewerEngine() = default;
    virtual void navigate(const std::string& url) = 0;
    virtual void refresh() = 0;
    virtual void goBack() = 0;
    virtual void goForward() = 0;
    virtual void stop() = 0;
    virtual void goHome() = 0;
    virtual void execWB(int command, int option) = 0;
    // Forgets the history, the cached pages and the cookies (a simulated engine keeps none).
    virtual void clearBrowsingData() {}
};

// ExecWB command numbers.
constexpr int kExecSaveAs = 4;
constexpr int kExecPrint = 6;
constexpr int kExecPrintPreview = 7;
constexpr int kExecFind = 32;

class Viewer : public Control {
  public:
    Viewer(Form* form, std::string name, int index = -1);
    ~Viewer() override;

    void Navigate(std::string_view url);
    void Refresh();
    void GoBack();
    void GoForward();
    void Stop();
    void GoHome();
    void ExecWB(int command, int option);
    void ClearBrowsingData();

    const std::string& LocationName() const { return locationName_; }
    const std::string& LocationURL() const { return locationUrl_; }
    bool Busy() const { return busy_; }
    bool offline = false;
    // The page shown when GoHome runs (the start page registered with the platform).
    std::string homePage = "about:blank";

    std::function<void(const std::string& url, bool& cancel)> onBeforeNavigate2;
    std::function<void(long progress, long progressMax)> onProgressChange;
    std::function<void(const std::string& url)> onNavigateComplete2;
    std::function<void()> onDownloadComplete;
    // The engine's renderer ended while showing the page (out of memory, crashed, killed).
    std::function<void()> onRendererGone;

    // The engine in use (nullptr = the simulated one).
    void setEngine(ViewerEngine* engine) { engine_ = engine; }
    ViewerEngine* engine() const { return engine_; }

    // Called by the engine. beforeNavigate returns whether the navigation may go on.
    bool engineBeforeNavigate(const std::string& url);
    void engineProgress(long progress, long progressMax);
    void engineNavigateComplete(const std::string& url, const std::string& title);
    void engineDownloadComplete(const std::string& title);
    void engineBusy(bool busy) { busy_ = busy; }
    void engineUrlChanged(const std::string& url) { locationUrl_ = url; }
    void engineTitleChanged(const std::string& title) { locationName_ = title; }
    void engineRendererGone() {
        busy_ = false;
        if (onRendererGone) {
            onRendererGone();
        }
    }

    // Every operation asked of the viewer, in order ("Navigate <url>", "Stop", "ExecWB 6 1" ...),
    // for tests.
    const std::vector<std::string>& operations() const { return operations_; }

  private:
    ViewerEngine& activeEngine();

    ViewerEngine* engine_ = nullptr;
    std::unique_ptr<ViewerEngine> simulated_;
    std::string locationName_;
    std::string locationUrl_;
    bool busy_ = false;
    std::vector<std::string> operations_;
};

// The title of an HTML text (the text of its first <title> element), empty when it has none.
std::string htmlTitle(std::string_view html);

}  // namespace ui
