#include "ui/qt/web/web_viewer.h"

#include <QDateTime>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTimer>
#include <QWebEngineCookieStore>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <utility>

#include "common/html_page.h"
#include "common/input_file.h"
#include "ui/qt/adapter.h"
#include "ui/qt/conversions.h"
#include "ui/qt/form_binder.h"
#include "ui/viewer.h"

namespace ui::qt {

namespace {

QString withoutFragment(const QUrl& url) {
    return url.toString(QUrl::RemoveFragment);
}

class ViewerAdapter;

class ModelPage final : public QWebEnginePage {
  public:
    ModelPage(ViewerAdapter& adapter, QObject* parent) : QWebEnginePage(parent), adapter_(adapter) {}

  protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;

  private:
    ViewerAdapter& adapter_;
};

class ViewerAdapter final : public Adapter, public ui::ViewerEngine {
  public:
    ViewerAdapter(FormBinder& b, ui::Viewer& v, QWidget* parent)
        : Adapter(b, v), viewer_(v), w_(new QWebEngineView(parent)), page_(new ModelPage(*this, w_)) {
        w_->setPage(page_);
        setWidget(w_, false);
        viewer_.setEngine(this);
        QObject::connect(page_, &QWebEnginePage::loadStarted, this, [this] {
            rendererGone_ = false;
            viewer_.engineBusy(true);
        });
        // A renderer that died (a page too large for memory) leaves the view blank: the window
        // is told, and the failed load that follows is no completed page.
        QObject::connect(page_, &QWebEnginePage::renderProcessTerminated, this,
                         [this](QWebEnginePage::RenderProcessTerminationStatus, int) {
                             rendererGone_ = true;
                             run([&] { viewer_.engineRendererGone(); });
                         });
        QObject::connect(page_, &QWebEnginePage::loadProgress, this,
                         [this](int progress) { run([&] { viewer_.engineProgress(progress, 100); }); });
        QObject::connect(page_, &QWebEnginePage::loadFinished, this, [this](bool) {
            if (rendererGone_) {
                return;
            }
            QUrl finished = page_->url();
            if (!pendingAnchor_.isEmpty()) {
                // A jump asked for while the page was loading: within the page now, so the
                // address shows the anchor too.
                finished.setFragment(pendingAnchor_);
                pendingAnchor_.clear();
                if (finished != page_->url()) {
                    w_->setUrl(finished);
                }
                scrollToAnchor(finished.fragment());
                viewer_.engineUrlChanged(finished.toString().toStdString());
            }
            const std::string url = finished.toString().toStdString();
            const std::string title = page_->title().toStdString();
            viewer_.engineBusy(false);
            run([&] {
                viewer_.engineNavigateComplete(url, title);
                viewer_.engineDownloadComplete(title);
            });
        });
        QObject::connect(page_, &QWebEnginePage::urlChanged, this,
                         [this](const QUrl& url) { viewer_.engineUrlChanged(url.toString().toStdString()); });
        QObject::connect(page_, &QWebEnginePage::titleChanged, this,
                         [this](const QString& title) { viewer_.engineTitleChanged(title.toStdString()); });
    }

    ~ViewerAdapter() override {
        if (binder_.formAlive()) {
            viewer_.setEngine(nullptr);
        }
    }

    // Whether a navigation of the page may go on (asked by ModelPage). Every frame's navigation is
    // asked, and so are reloads and steps in the history: a page the model refuses is never shown,
    // however it is reached.
    bool allow(const QUrl& url, QWebEnginePage::NavigationType type, bool isMainFrame) {
        if (isMainFrame && messagesLoading_ > 0 && (url.scheme() == QLatin1String("data") || url == messageUrl_)) {
            // The viewer's own message page (below) is not a navigation of the window's.
            --messagesLoading_;
            return true;
        }
        if (isMainFrame && refusedFile(url)) {
            return false;
        }
        if (isMainFrame && type != QWebEnginePage::NavigationTypeReload &&
            type != QWebEnginePage::NavigationTypeBackForward && !approved_.isEmpty() && url == QUrl(approved_)) {
            // Asked for by the model, which has approved it already.
            approved_.clear();
            settingsFor(url);
            return true;
        }
        bool allowed = true;
        const std::string target = url.toString().toStdString();
        // The window may answer with a navigation of its own (a page in place of this one); the
        // engine takes it after this question.
        asking_ = true;
        run([&] { allowed = viewer_.engineBeforeNavigate(target); });
        asking_ = false;
        if (allowed && isMainFrame) {
            settingsFor(url);
        }
        return allowed;
    }

    // ui::ViewerEngine
    void navigate(const std::string& url) override {
        if (asking_) {
            QTimer::singleShot(0, this, [this, url] { navigate(url); });
            return;
        }
        const QUrl target(qs(url));
        const QUrl current = page_->url();
        if (target.hasFragment() && withoutFragment(target) == withoutFragment(current) && !fileChangedSinceLoad()) {
            // The same page, unchanged on disk: only the place in it changes.
            if (viewer_.Busy()) {
                pendingAnchor_ = target.fragment();
                return;
            }
            scrollToAnchor(target.fragment());
            viewer_.engineUrlChanged(url);
            const std::string title = page_->title().toStdString();
            run([&] {
                viewer_.engineNavigateComplete(url, title);
                viewer_.engineDownloadComplete(title);
            });
            return;
        }
        pendingAnchor_.clear();
        requestedAt_ = QDateTime::currentDateTime();
        QUrl load = target;
        if (target.hasFragment() && withoutFragment(target) == withoutFragment(current)) {
            // The page shown, rewritten on disk since: asked for with an anchor, the engine would
            // only scroll the old page (and report no load). The file is loaded anew and the
            // jump follows when it is in.
            pendingAnchor_ = target.fragment();
            load.setFragment(QString());
        }
        approved_ = load.toString();
        w_->setUrl(load);
        viewer_.engineBusy(true);
    }
    void refresh() override { page_->triggerAction(QWebEnginePage::ReloadAndBypassCache); }
    void goBack() override { w_->back(); }
    void goForward() override { w_->forward(); }
    void stop() override {
        w_->stop();
        viewer_.engineBusy(false);
    }
    void goHome() override {
        if (viewer_.engineBeforeNavigate(viewer_.homePage)) {
            navigate(viewer_.homePage);
        }
    }
    void clearBrowsingData() override {
        QWebEngineProfile* profile = page_->profile();
        profile->clearHttpCache();
        profile->clearAllVisitedLinks();
        profile->cookieStore()->deleteAllCookies();
        page_->history()->clear();
    }
    void execWB(int command, int) override {
        switch (command) {
            case ui::kExecSaveAs: {
                const QString path = QFileDialog::getSaveFileName(w_, QString(), page_->title() + ".htm");
                if (!path.isEmpty()) {
                    page_->save(path, QWebEngineDownloadRequest::SingleHtmlSaveFormat);
                }
                break;
            }
            case ui::kExecPrint: {
                QPrinter printer;
                QPrintDialog dialog(&printer, w_);
                if (dialog.exec() == QDialog::Accepted) {
                    printAndWait(&printer);
                }
                break;
            }
            case ui::kExecPrintPreview: {
                QPrinter printer;
                QPrintPreviewDialog preview(&printer, w_);
                QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, this,
                                 [this](QPrinter* p) { printAndWait(p); });
                preview.exec();
                break;
            }
            case ui::kExecFind: {
                bool ok = false;
                const QString text = QInputDialog::getText(w_, QStringLiteral("Suchen"), QStringLiteral("Suchen nach:"),
                                                           QLineEdit::Normal, lastFind_, &ok);
                if (ok) {
                    lastFind_ = text;
                    page_->findText(text);
                }
                break;
            }
            default:
                break;
        }
    }

  private:
    void syncOwn() override {}

    // A local page that is no regular file (a folder, a FIFO, a symlink loop) is not handed to the
    // engine, which would show its own English error page or wait for a FIFO's writer: the viewer
    // shows why in German instead, under the address that was asked for.
    bool refusedFile(const QUrl& url) {
        if (!url.isLocalFile() || url == messageUrl_) {
            return false;
        }
        const auto why = common::whyNotReadable(url.toLocalFile().toStdString());
        if (!why) {
            return false;
        }
        const QString text = qs(common::htmlEscape(*why));
        const QString html = QStringLiteral(
                                 "<html><head><meta charset=\"utf-8\"><title>%1</title></head>"
                                 "<body style=\"font-family: Arial\"><p>%1</p></body></html>")
                                 .arg(text);
        // Not from inside the engine's question: the page is replaced once it has been answered.
        // Several refusals in a row (the same page asked for at two places) show one message.
        const bool queued = !queuedMessageUrl_.isEmpty();
        queuedMessageUrl_ = url;
        queuedMessageHtml_ = html;
        if (!queued) {
            QTimer::singleShot(0, this, [this] {
                messageUrl_ = std::exchange(queuedMessageUrl_, QUrl());
                ++messagesLoading_;
                page_->setHtml(std::exchange(queuedMessageHtml_, QString()), messageUrl_);
            });
        }
        return true;
    }

    // The program's pages need no scripts: while a local page is shown, scripts and its access to
    // remote addresses are off; web pages get the viewer's normal settings.
    void settingsFor(const QUrl& url) {
        QWebEngineSettings* settings = page_->settings();
        if (url.isLocalFile()) {
            settings->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
            settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
        } else {
            settings->resetAttribute(QWebEngineSettings::JavascriptEnabled);
            settings->resetAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls);
        }
    }

    // Whether the page's file was written after it was asked for (a generator rewrote it).
    bool fileChangedSinceLoad() const {
        const QUrl current = page_->url();
        if (!current.isLocalFile()) {
            return false;
        }
        const QFileInfo info(current.toLocalFile());
        return !info.exists() || !requestedAt_.isValid() || info.lastModified() >= requestedAt_;
    }

    void scrollToAnchor(const QString& anchor) {
        QString escaped = anchor;
        escaped.replace('\\', QStringLiteral("\\\\")).replace('\'', QStringLiteral("\\'"));
        // In the viewer's own script world, which runs while the page's scripts are off.
        page_->runJavaScript(QStringLiteral("(function(a){var e=document.getElementById(a)||"
                                            "document.getElementsByName(a)[0];if(e){e.scrollIntoView();}})('%1');")
                                 .arg(escaped),
                             QWebEngineScript::ApplicationWorld);
    }

    void printAndWait(QPrinter* printer) {
        QEventLoop loop;
        QObject::connect(w_, &QWebEngineView::printFinished, &loop, &QEventLoop::quit);
        w_->print(printer);
        loop.exec();
    }

    ui::Viewer& viewer_;
    QWebEngineView* w_;
    ModelPage* page_;
    QString approved_;
    QDateTime requestedAt_;
    QString pendingAnchor_;
    QString lastFind_;
    QUrl messageUrl_;  // the address under which a message page is shown
    QUrl queuedMessageUrl_;
    QString queuedMessageHtml_;
    int messagesLoading_ = 0;  // message pages handed to the engine and not yet asked for
    bool asking_ = false;      // the window is being asked whether a navigation may go on
    bool rendererGone_ = false;
};

bool ModelPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) {
    return adapter_.allow(url, type, isMainFrame);
}

}  // namespace

void enableWebViewer() {
    registerAdapterFactory(ui::ControlKind::Viewer, [](FormBinder& binder, ui::Control& control, QWidget* parent) {
        return std::make_unique<ViewerAdapter>(binder, static_cast<ui::Viewer&>(control), parent);
    });
}

}  // namespace ui::qt
