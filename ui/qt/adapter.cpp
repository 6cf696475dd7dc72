/*
 * Keeps one factory per control kind, falls back to the basic adapters, and carries out the part
 * that every adapter shares. sync() sends geometry, enabled state, tool tip, stacking order and
 * visibility to the widget only when they differ from the values it sent last, then the kind's own
 * properties; the first call sends everything. The event filter turns mouse events that arrive at
 * the mouse source into the control's mouse, click and double-click events, each run through the
 * binder.
 */
#include "ui/qt/adapter.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>
#include <map>

#include "ui/qt/conversions.h"
#include "ui/qt/form_binder.h"

namespace ui::qt {

namespace {
std::map<ui::ControlKind, AdapterFactory>& factories() {
    // A function-local static is built on first use, so factories registered during other files'
    // static initialisation find it ready.
    static std::map<ui::ControlKind, AdapterFactory> f;
    return f;
}
}  // namespace

void registerAdapterFactory(ui::ControlKind kind, AdapterFactory factory) {
    factories()[kind] = std::move(factory);
}

std::unique_ptr<Adapter> makeBasicAdapter(FormBinder& binder, ui::Control& control, QWidget* parent);

std::unique_ptr<Adapter> makeAdapter(FormBinder& binder, ui::Control& control, QWidget* parent) {
    auto it = factories().find(control.kind());
    if (it != factories().end()) {
        return it->second(binder, control, parent);
    }
    return makeBasicAdapter(binder, control, parent);
}

Adapter::Adapter(FormBinder& binder, ui::Control& control) : binder_(binder), control_(control) {}

Adapter::~Adapter() = default;

void Adapter::setWidget(QWidget* widget, bool passive, QWidget* mouseSource) {
    widget_ = widget;
    passive_ = passive;
    // Mouse tracking delivers moves even when no button is pressed; the filter sits on the mouse
    // source, which need not be the widget.
    mouseSource_ = mouseSource != nullptr ? mouseSource : widget;
    widget->setObjectName(qs(control_.name()));
    mouseSource_->setMouseTracking(true);
    mouseSource_->installEventFilter(this);
}

void Adapter::run(const std::function<void()>& handler) {
    binder_.run(handler);
}

void Adapter::sync() {
    // A control without a widget, such as a timer, syncs only its own properties.
    if (widget_ == nullptr) {
        syncOwn();
        return;
    }
    // An auto-sized control gets the model's geometry only on the first sync; after that its
    // syncOwn places the widget itself.
    if (!synced_ || !sizesItself()) {
        const QRect g(px(control_.left), px(control_.top), px(control_.width), px(control_.height));
        if (!synced_ || g != geometry_) {
            geometry_ = g;
            widget_->setGeometry(g);
        }
    }
    if (!synced_ || control_.enabled != enabled_) {
        enabled_ = control_.enabled;
        widget_->setEnabled(enabled_);
    }
    if (!synced_ || control_.toolTipText != toolTip_) {
        toolTip_ = control_.toolTipText;
        widget_->setToolTip(qs(toolTip_));
    }
    syncOwn();
    // The stamp is compared without synced_, so while the control's stamp equals the last one sent
    // (0 at first) nothing is sent, even on the first sync; position 0 raises the widget, any
    // other position lowers it.
    if (control_.zOrderStamp() != zOrderStamp_) {
        zOrderStamp_ = control_.zOrderStamp();
        if (control_.zOrderPosition() == 0) {
            widget_->raise();
        } else {
            widget_->lower();
        }
    }
    // Visibility comes after the own properties and the stacking, so the widget appears already
    // updated.
    if (!synced_ || control_.visible != visible_) {
        visible_ = control_.visible;
        widget_->setVisible(visible_);
    }
    synced_ = true;
    syncAfterVisibility();
}

bool Adapter::eventFilter(QObject* watched, QEvent* event) {
    if (watched != mouseSource_) {
        return false;
    }
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const auto args = mouseArgsOf(*static_cast<QMouseEvent*>(event), true);
            run([&] { control_.mouseDown(args); });
            // Returning passive_ ends the event here for passive widgets; active widgets still
            // handle it themselves.
            return passive_;
        }
        case QEvent::MouseButtonRelease: {
            auto* me = static_cast<QMouseEvent*>(event);
            const auto args = mouseArgsOf(*me, true);
            const bool inside = mouseSource_->rect().contains(me->position().toPoint());
            // A release counts as a click only for a passive widget, only with the left button,
            // only inside the source's rectangle, and only when it does not follow a double click.
            const bool click = passive_ && me->button() == Qt::LeftButton && inside && !suppressNextClick_;
            suppressNextClick_ = false;
            run([&] {
                control_.mouseUp(args);
                if (click) {
                    control_.click();
                }
            });
            return passive_;
        }
        case QEvent::MouseButtonDblClick: {
            auto* me = static_cast<QMouseEvent*>(event);
            if (me->button() == Qt::LeftButton) {
                // The second press of a double click: the double-click event instead of a click.
                suppressNextClick_ = true;
                run([&] { control_.dblClick(); });
            }
            return passive_;
        }
        case QEvent::MouseMove: {
            const auto args = mouseArgsOf(*static_cast<QMouseEvent*>(event), false);
            run([&] { control_.mouseMove(args); });
            return passive_;
        }
        default:
            return false;
    }
}

}  // namespace ui::qt
