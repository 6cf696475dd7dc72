#pragma once
// One adapter per control: it owns the control's Qt widget (or timer), copies the model's changed
// properties to it in sync(), and turns the widget's events into the model's events through the
// binder. Adapters hold no feature logic.
#include <QObject>
#include <QPointer>
#include <QRect>
#include <functional>
#include <memory>
#include <string>

#include "ui/control.h"

class QWidget;

namespace ui::qt {

class FormBinder;

class Adapter : public QObject {
  public:
    Adapter(FormBinder& binder, ui::Control& control);
    ~Adapter() override;

    ui::Control& control() const { return control_; }
    QWidget* widget() const { return widget_; }
    // Copies what changed in the model to the widget.
    void sync();

  protected:
    // The kind-specific properties.
    virtual void syncOwn() = 0;
    // What needs the widget shown or hidden first (a drop-down list opening).
    virtual void syncAfterVisibility() {}
    // The widget of the control. passive: mouse events end here (labels, images, frames) instead
    // of also reaching the widget's own handling. mouseSource: where mouse events arrive (the
    // viewport of a scrolling list), the widget itself when null.
    void setWidget(QWidget* widget, bool passive, QWidget* mouseSource = nullptr);
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Runs a model handler through the binder (failures caught, model synced afterwards).
    void run(const std::function<void()>& handler);
    // Whether the model's geometry should be read back from the widget (auto-sized controls).
    virtual bool sizesItself() const { return false; }

    FormBinder& binder_;
    ui::Control& control_;

  private:
    QPointer<QWidget> widget_;
    QPointer<QWidget> mouseSource_;
    bool passive_ = true;
    bool synced_ = false;
    bool suppressNextClick_ = false;
    QRect geometry_;
    bool visible_ = false;
    bool enabled_ = true;
    std::string toolTip_;
    unsigned long zOrderStamp_ = 0;
};

// Creates the adapter of a control; the widget's parent is given (the window or a container).
using AdapterFactory = std::function<std::unique_ptr<Adapter>(FormBinder&, ui::Control&, QWidget* parent)>;
void registerAdapterFactory(ui::ControlKind kind, AdapterFactory factory);
std::unique_ptr<Adapter> makeAdapter(FormBinder& binder, ui::Control& control, QWidget* parent);

}  // namespace ui::qt
