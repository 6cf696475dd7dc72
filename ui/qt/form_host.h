#pragma once
// Shows a ui::Form as a real top-level Qt window and keeps caption and size in step with the
// model.
#include <QWidget>

#include "ui/form.h"

namespace ui::qt {

class FormHost : public QWidget {
    Q_OBJECT
public:
    explicit FormHost(ui::Form& form, QWidget* parent = nullptr);

    // Copies the model's caption, size and visibility to the window.
    void syncFromModel();

    ui::Form& form() { return form_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    ui::Form& form_;
};

}  // namespace ui::qt
