#pragma once
// The HTML viewer on Qt WebEngine. Call enableWebViewer() once before the first FormBinder is
// made (after QApplication exists); ui::Viewer controls then become QWebEngineViews.
//
// BeforeNavigate2 is the page's acceptNavigationRequest (main frame only); a navigation the model
// itself asked for was already approved by Viewer::Navigate and is not asked again. A jump to an
// "#anchor" on the page already shown scrolls there (WebEngine raises no navigation for it); when
// the page's file changed on disk since it was loaded, it is loaded again instead.
namespace ui::qt {

void enableWebViewer();

}  // namespace ui::qt
