/*
 * Hosts a ui::Form in a QWidget: construction copies the model's caption, twip size and
 * visibility, and closing the window asks the form to unload, keeping it open on refusal.
 */
#include "ui/qt/form_host.h"

#include <QCloseEvent>

namespace ui::qt {

FormHost::FormHost(ui::Form& form, QWidget* parent) : QWidget(parent), form_(form) {
    setObjectName(QString::fromStdString(form.name()));
    syncFromModel();
}

void FormHost::syncFromModel() {
    setWindowTitle(QString::fromStdString(form_.caption));
    resize(form_.width / ui::kTwipsPerPixel, form_.height / ui::kTwipsPerPixel);
    setVisible(form_.visible);
}

void FormHost::closeEvent(QCloseEvent* event) {
    if (form_.Unload(ui::kUnloadFromControlMenu)) {
        event->accept();
    } else {
        event->ignore();
    }
}

}  // namespace ui::qt
