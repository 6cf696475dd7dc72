#pragma once
// The message window as a Qt message box without modality: it stays in front of the program's
// other windows while it is open. Without a window manager nothing keeps a window on top, so it is
// raised again whenever another window of the program comes to the front or is shown.
#include <QObject>
#include <QPointer>
#include <functional>
#include <string>

#include "platform/message_window.h"

class QMessageBox;

namespace platform::qt {

class QtMessageWindow final : public QObject, public MessageWindow {
  public:
    // defaultTitle: the title of a box given none (the program's name).
    explicit QtMessageWindow(std::string defaultTitle);
    ~QtMessageWindow() override;

    void show(const MessageBox& box, std::function<void()> onClosed) override;
    bool isOpen() const override;

    // The box on screen (tests).
    QMessageBox* box() const { return box_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void raiseLater();

    std::string defaultTitle_;
    QPointer<QMessageBox> box_;
    std::function<void()> onClosed_;
    bool raisePending_ = false;
};

}  // namespace platform::qt
