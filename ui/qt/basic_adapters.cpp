// Adapters of the simple controls: labels, images and picture boxes, frames, lines, shapes,
// check boxes, command buttons, scroll bars, status bars and timers.
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <cmath>

#include "platform/qt/pictures.h"
#include "ui/buttons.h"
#include "ui/frame.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/list_boxes.h"
#include "ui/qt/adapter.h"
#include "ui/qt/conversions.h"
#include "ui/qt/form_binder.h"
#include "ui/shapes.h"
#include "ui/status_bar.h"
#include "ui/timer.h"

namespace ui::qt {

namespace {

// A label's, frame's or check box's colours; an opaque one paints its background.
void setWindowColors(QWidget* w, ui::Color fore, ui::Color back, bool opaque) {
    // The Window role is the background and WindowText the text; with auto-fill off the parent
    // shows through, which is how a transparent control looks.
    setColors(w, fore, back, QPalette::WindowText, QPalette::Window);
    w->setAutoFillBackground(opaque);
}

// Text is always top-aligned vertically; Left and any value not listed fall through to left and
// top.
Qt::Alignment qtAlignment(ui::Alignment a) {
    switch (a) {
        case ui::Alignment::Right:
            return Qt::AlignRight | Qt::AlignTop;
        case ui::Alignment::Center:
            return Qt::AlignHCenter | Qt::AlignTop;
        case ui::Alignment::Left:
            break;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

// Shows a label in a plain-text QLabel, so any markup in a caption appears as typed. The label is
// passive, so its clicks come from the base event filter. It remembers the values it sent last and
// touches the widget only for those that changed.
class LabelAdapter final : public Adapter {
  public:
    LabelAdapter(FormBinder& b, ui::Label& l, QWidget* parent) : Adapter(b, l), label_(l), w_(new QLabel(parent)) {
        w_->setTextFormat(Qt::PlainText);
        setWidget(w_, true);
    }

  private:
    bool sizesItself() const override { return label_.autoSize; }
    void syncOwn() override {
        // The label keeps its own first-sync flag because the base class's flag is private; the
        // first call sends every property.
        const bool first = !synced_;
        synced_ = true;
        if (first || label_.caption != caption_) {
            caption_ = label_.caption;
            w_->setText(qs(caption_));
        }
        if (first || label_.foreColor != fore_ || label_.backColor != back_ || label_.backStyle != style_) {
            fore_ = label_.foreColor;
            back_ = label_.backColor;
            style_ = label_.backStyle;
            setWindowColors(w_, fore_, back_, style_ == ui::BackStyle::Opaque);
        }
        if (first || !(label_.font == font_)) {
            font_ = label_.font;
            w_->setFont(toQFont(font_));
        }
        // Alignment, wrapping and border are sent together when any one of them changed.
        if (first || label_.alignment != align_ || label_.wordWrap != wrap_ || label_.border != border_) {
            align_ = label_.alignment;
            wrap_ = label_.wordWrap;
            border_ = label_.border;
            w_->setAlignment(qtAlignment(align_));
            w_->setWordWrap(wrap_);
            w_->setFrameStyle(border_ ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
        }
        // This runs on every sync, not only on change, because the base sync leaves the geometry
        // alone after the first call for a control that sizes itself.
        if (label_.autoSize) {
            // The label takes the size of its caption, as the system's auto-sizing labels do.
            const QSize hint = w_->sizeHint();
            // Without word wrap, width and height come from the size hint; with wrap, the model's
            // width is kept and the height is what the text needs at that width.
            const int width = wrap_ ? label_.width : twips(hint.width());
            const int height = twips(wrap_ ? w_->heightForWidth(px(label_.width)) : hint.height());
            // The size is written back to the model, so the model reports the size the widget now
            // has.
            label_.width = width;
            label_.height = height;
            w_->setGeometry(px(label_.left), px(label_.top), px(width), px(height));
        }
    }

    ui::Label& label_;
    QLabel* w_;
    bool synced_ = false;
    std::string caption_;
    ui::Color fore_ = 0;
    ui::Color back_ = 0;
    ui::BackStyle style_ = ui::BackStyle::Opaque;
    ui::Font font_;
    ui::Alignment align_ = ui::Alignment::Left;
    bool wrap_ = false;
    bool border_ = false;
};

// Draws a picture into the widget's rectangle (stretched) or at its own size.
class PictureWidget final : public QWidget {
  public:
    explicit PictureWidget(QWidget* parent) : QWidget(parent) {}
    // The picture's name as passed to the platform picture functions; an empty name draws nothing.
    std::string picture;
    bool stretch = true;
    bool opaque = false;
    QColor back;
    bool border = false;

  protected:
    // Paints in three layers: first the background when opaque, then the picture at the top-left
    // corner, scaled to the widget or at its own size, then an optional grey border.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (opaque) {
            p.fillRect(rect(), back);
        }
        if (!picture.empty()) {
            const QSize size = stretch ? this->size() : platform::qt::pictureSize(picture);
            const QPixmap pm = platform::qt::picturePixmap(picture, size);
            if (!pm.isNull()) {
                p.drawPixmap(0, 0, pm);
            }
        }
        if (border) {
            p.setPen(QColor(128, 128, 128));
            // The rectangle is shrunk by one pixel at the right and bottom, so the one-pixel
            // outline stays inside the widget.
            p.drawRect(rect().adjusted(0, 0, -1, -1));
        }
    }
};

class ImageAdapter final : public Adapter {
  public:
    ImageAdapter(FormBinder& b, ui::Image& i, QWidget* parent)
        : Adapter(b, i), image_(i), w_(new PictureWidget(parent)) {
        setWidget(w_, true);
    }

  private:
    // Only an unstretched image with a picture sizes itself; a stretched image uses the model's
    // geometry.
    bool sizesItself() const override { return !image_.stretch && !image_.picture->empty(); }
    void syncOwn() override {
        // The widget's fields serve as the cache of the values sent last; the flag forces the
        // first sync.
        if (image_.picture != w_->picture || image_.stretch != w_->stretch || !synced_) {
            synced_ = true;
            w_->picture = image_.picture;
            w_->stretch = image_.stretch;
            if (!image_.stretch && !image_.picture->empty()) {
                // An image that is not stretched takes its picture's size.
                const QSize s = platform::qt::pictureSize(image_.picture);
                // When no valid size is found for the picture, the model keeps its own size.
                if (s.isValid()) {
                    image_.width = twips(s.width());
                    image_.height = twips(s.height());
                }
            }
            w_->update();
        }
        // The widget is placed here on every sync, since the base sync stops setting geometry
        // after the first call for self-sizing controls.
        if (sizesItself()) {
            w_->setGeometry(px(image_.left), px(image_.top), px(image_.width), px(image_.height));
        }
    }

    ui::Image& image_;
    PictureWidget* w_;
    bool synced_ = false;
};

class PictureBoxAdapter final : public Adapter {
  public:
    PictureBoxAdapter(FormBinder& b, ui::PictureBox& p, QWidget* parent)
        : Adapter(b, p), box_(p), w_(new PictureWidget(parent)) {
        // A picture box always paints its background colour.
        w_->opaque = true;
        setWidget(w_, true);
    }

  private:
    // Sends picture, stretching, background and border when any of them differs from the widget's
    // value; a picture box never sizes itself, so the model's geometry applies.
    void syncOwn() override {
        const QColor back = toQColor(box_.backColor);
        if (box_.picture != w_->picture || box_.stretch != w_->stretch || back != w_->back ||
            box_.border != w_->border) {
            w_->picture = box_.picture;
            w_->stretch = box_.stretch;
            w_->back = back;
            w_->border = box_.border;
            w_->update();
        }
    }

    ui::PictureBox& box_;
    PictureWidget* w_;
};

class FrameAdapter final : public Adapter {
  public:
    FrameAdapter(FormBinder& b, ui::Frame& f, QWidget* parent) : Adapter(b, f), frame_(f), w_(new QFrame(parent)) {
        setWidget(w_, true);
    }

  private:
    // Colours and border style are sent on the first sync and whenever the background colour or
    // the border changed; a frame always fills its background.
    void syncOwn() override {
        if (!synced_ || frame_.backColor != back_ || frame_.border != border_) {
            synced_ = true;
            back_ = frame_.backColor;
            border_ = frame_.border;
            setWindowColors(w_, frame_.foreColor, back_, true);
            w_->setFrameStyle(border_ ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
        }
    }

    ui::Frame& frame_;
    QFrame* w_;
    bool synced_ = false;
    ui::Color back_ = 0;
    bool border_ = false;
};

// Lines and shapes draw themselves in a widget that takes no input.
class DrawingWidget final : public QWidget {
  public:
    // Mouse events pass through this widget to whatever lies beneath it, so a line or a shape
    // never takes a click.
    explicit DrawingWidget(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }
    std::function<void(QPainter&)> draw;

  protected:
    void paintEvent(QPaintEvent*) override {
        if (draw) {
            QPainter p(this);
            p.setRenderHint(QPainter::Antialiasing);
            draw(p);
        }
    }
};

class LineAdapter final : public Adapter {
  public:
    LineAdapter(FormBinder& b, ui::Line& l, QWidget* parent) : Adapter(b, l), line_(l), w_(new DrawingWidget(parent)) {
        setWidget(w_, true);
        // The model's end points are in twips on the parent. Dividing by kTwipsPerPixel gives
        // pixels, and subtracting the widget's top-left corner makes them relative to the widget.
        w_->draw = [this](QPainter& p) {
            QPen pen(toQColor(line_.borderColor));
            // The pen is at least one pixel wide and has round caps at the ends.
            pen.setWidthF(std::max(1, line_.borderWidth.get()));
            pen.setCapStyle(Qt::RoundCap);
            p.setPen(pen);
            const QPointF origin = w_->geometry().topLeft();
            p.drawLine(QPointF(line_.x1 / kTwipsPerPixel, line_.y1 / kTwipsPerPixel) - origin,
                       QPointF(line_.x2 / kTwipsPerPixel, line_.y2 / kTwipsPerPixel) - origin);
        };
    }

  private:
    // Always true: the geometry follows from the end points, not from left, top, width and height.
    bool sizesItself() const override { return true; }
    void syncOwn() override {
        // The widget covers the line's bounding box plus the pen width.
        const int margin = std::max(1, line_.borderWidth.get()) + 1;
        const int x0 = static_cast<int>(std::floor(std::min(line_.x1.get(), line_.x2.get()) / kTwipsPerPixel)) - margin;
        const int y0 = static_cast<int>(std::floor(std::min(line_.y1.get(), line_.y2.get()) / kTwipsPerPixel)) - margin;
        const int x1 = static_cast<int>(std::ceil(std::max(line_.x1.get(), line_.x2.get()) / kTwipsPerPixel)) + margin;
        const int y1 = static_cast<int>(std::ceil(std::max(line_.y1.get(), line_.y2.get()) / kTwipsPerPixel)) + margin;
        const QRect g(x0, y0, x1 - x0, y1 - y0);
        // Repaints when the box, any end point or the colour changed; the cached ends start at -1,
        // so a first sync normally draws.
        if (g != w_->geometry() || line_.x1 != x1_ || line_.y1 != y1_ || line_.x2 != x2_ || line_.y2 != y2_ ||
            line_.borderColor != color_) {
            x1_ = line_.x1;
            y1_ = line_.y1;
            x2_ = line_.x2;
            y2_ = line_.y2;
            color_ = line_.borderColor;
            w_->setGeometry(g);
            w_->update();
        }
    }

    ui::Line& line_;
    DrawingWidget* w_;
    double x1_ = -1;
    double y1_ = -1;
    double x2_ = -1;
    double y2_ = -1;
    ui::Color color_ = 0;
};

class ShapeAdapter final : public Adapter {
  public:
    ShapeAdapter(FormBinder& b, ui::Shape& s, QWidget* parent)
        : Adapter(b, s), shape_(s), w_(new DrawingWidget(parent)) {
        setWidget(w_, true);
        // The brush is the fill colour when filled, otherwise the back colour when opaque,
        // otherwise none, which leaves only the outline.
        w_->draw = [this](QPainter& p) {
            QPen pen(toQColor(shape_.borderColor));
            pen.setWidth(std::max(1, shape_.borderWidth.get()));
            p.setPen(pen);
            if (shape_.filled) {
                p.setBrush(toQColor(shape_.fillColor));
            } else if (shape_.backStyle == ui::BackStyle::Opaque) {
                p.setBrush(toQColor(shape_.backColor));
            } else {
                p.setBrush(Qt::NoBrush);
            }
            // The rectangle is inset by half a pixel so that a one-pixel outline falls on whole
            // pixels inside the widget.
            QRectF r = QRectF(w_->rect()).adjusted(0.5, 0.5, -0.5, -0.5);
            // Square, circle and rounded square use the largest square centred in the rectangle: a
            // 100 by 60 widget gives a 59 by 59 square whose left edge is at x 20.5.
            if (shape_.shape == ui::ShapeKind::Square || shape_.shape == ui::ShapeKind::Circle ||
                shape_.shape == ui::ShapeKind::RoundedSquare) {
                const double side = std::min(r.width(), r.height());
                r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
            }
            switch (shape_.shape) {
                case ui::ShapeKind::Oval:
                case ui::ShapeKind::Circle:
                    p.drawEllipse(r);
                    break;
                case ui::ShapeKind::RoundedRectangle:
                case ui::ShapeKind::RoundedSquare:
                    // The corner radii are one eighth of the width and one eighth of the height.
                    p.drawRoundedRect(r, r.width() / 8, r.height() / 8);
                    break;
                // Every kind not named above, the square among them, is drawn as a plain
                // rectangle.
                default:
                    p.drawRect(r);
            }
        };
    }

  private:
    // Nothing is cached, so the shape is repainted on every sync.
    void syncOwn() override { w_->update(); }

    ui::Shape& shape_;
    DrawingWidget* w_;
};

class CheckBoxAdapter final : public Adapter {
  public:
    CheckBoxAdapter(FormBinder& b, ui::CheckBox& c, QWidget* parent)
        : Adapter(b, c), box_(c), w_(new QCheckBox(parent)) {
        // Not passive: the box handles its own clicks, and its clicked signal sets the model's
        // value to 1 or 0.
        setWidget(w_, false);
        w_->setTristate(false);
        QObject::connect(w_, &QCheckBox::clicked, this,
                         [this](bool checked) { run([&] { box_.setValue(checked ? 1 : 0); }); });
    }

  private:
    void syncOwn() override {
        // Caption, colours and font are sent on every sync, without a cache.
        w_->setText(qs(box_.caption));
        // Value 1 shows as checked, 2 as partly checked, and any other value as unchecked; the box
        // itself only toggles between two states.
        const Qt::CheckState state = box_.value() == 1   ? Qt::Checked
                                     : box_.value() == 2 ? Qt::PartiallyChecked
                                                         : Qt::Unchecked;
        if (w_->checkState() != state) {
            // The box's signals are blocked while the model's state is set on it.
            QSignalBlocker block(w_);
            w_->setCheckState(state);
        }
        setWindowColors(w_, box_.foreColor, box_.backColor, true);
        w_->setFont(toQFont(box_.font));
    }

    ui::CheckBox& box_;
    QCheckBox* w_;
};

class ButtonAdapter final : public Adapter {
  public:
    ButtonAdapter(FormBinder& b, ui::CommandButton& c, QWidget* parent)
        : Adapter(b, c), button_(c), w_(new QPushButton(parent)) {
        setWidget(w_, false);
        // A press of the button runs the model's click through the binder.
        QObject::connect(w_, &QPushButton::clicked, this, [this] { run([&] { button_.click(); }); });
    }

  private:
    void syncOwn() override {
        // The caption is compared with the widget's own text, so it needs no cache.
        if (qs(button_.caption) != w_->text()) {
            w_->setText(qs(button_.caption));
        }
        if (button_.picture != picture_) {
            picture_ = button_.picture;
            w_->setIcon(platform::qt::pictureIcon(picture_));
        }
        if (!(button_.font == font_) || !synced_) {
            synced_ = true;
            font_ = button_.font;
            w_->setFont(toQFont(font_));
        }
        w_->setDefault(button_.isDefault);
        // The flag forces the colour on the first sync, even when the model holds the face colour.
        if (button_.backColor != backColor_ || !farbeGesetzt_) {
            farbeGesetzt_ = true;
            backColor_ = button_.backColor;
            // A button in the face colour keeps the style's own look; another colour (the pink of
            // something to save) paints the button.
            QPalette p = w_->palette();
            // The face colour maps to the application palette's button colour rather than a fixed
            // colour.
            p.setColor(QPalette::Button, backColor_ == ui::kButtonFace ? QApplication::palette().color(QPalette::Button)
                                                                       : toQColor(backColor_));
            w_->setPalette(p);
        }
    }

    ui::CommandButton& button_;
    QPushButton* w_;
    ui::Color backColor_ = ui::kButtonFace;
    bool farbeGesetzt_ = false;
    std::string picture_;
    ui::Font font_;
    bool synced_ = false;
};

class ScrollBarAdapter final : public Adapter {
  public:
    ScrollBarAdapter(FormBinder& b, ui::ScrollBar& s, QWidget* parent)
        : Adapter(b, s),
          bar_(s),
          w_(new QScrollBar(s.orientation == ui::Orientation::Vertical ? Qt::Vertical : Qt::Horizontal, parent)) {
        setWidget(w_, false);
        // Each change of the bar's value is passed to the model; changes made during sync are
        // blocked below.
        QObject::connect(w_, &QScrollBar::valueChanged, this, [this](int v) { run([&] { bar_.setValue(v); }); });
    }

  private:
    void syncOwn() override {
        // Blocked so that setting the range and value from the model does not send valueChanged
        // back to the model.
        QSignalBlocker block(w_);
        // A reversed range is sent in order and shown inverted: min 100 and max 0 give the range 0
        // to 100, with 100 at the start.
        w_->setRange(std::min(bar_.min, bar_.max), std::max(bar_.min, bar_.max));
        w_->setInvertedAppearance(bar_.min > bar_.max);
        w_->setSingleStep(bar_.smallChange);
        w_->setPageStep(bar_.largeChange);
        w_->setValue(bar_.value());
    }

    ui::ScrollBar& bar_;
    QScrollBar* w_;
};

class StatusBarAdapter final : public Adapter {
  public:
    StatusBarAdapter(FormBinder& b, ui::StatusBar& s, QWidget* parent)
        : Adapter(b, s), bar_(s), w_(new QFrame(parent)), layout_(new QHBoxLayout(w_)) {
        layout_->setContentsMargins(2, 1, 2, 1);
        layout_->setSpacing(2);
        // A status bar is drawn in the system's button colours, whatever the window's own colour.
        QPalette p = w_->palette();
        p.setColor(QPalette::Window, QApplication::palette().color(QPalette::Button));
        p.setColor(QPalette::WindowText, QApplication::palette().color(QPalette::ButtonText));
        w_->setPalette(p);
        w_->setAutoFillBackground(true);
        setWidget(w_, true);
    }

  private:
    void syncOwn() override {
        // Simple mode shows one label with the simple text; otherwise there is one label per
        // panel.
        const std::size_t count = bar_.simple ? 1 : bar_.panels().size();
        // Labels are only ever added. Those beyond the count are hidden rather than deleted, and
        // are reused when panels come back.
        while (labels_.size() < count) {
            auto* l = new QLabel(w_);
            // A click on a panel reaches the bar's panel click (the label passes it on to the bar).
            l->installEventFilter(this);
            l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            l->setTextFormat(Qt::PlainText);
            layout_->addWidget(l);
            labels_.push_back(l);
        }
        for (std::size_t i = 0; i < labels_.size(); ++i) {
            QLabel* l = labels_[i];
            l->setVisible(i < count);
            if (i >= count) {
                continue;
            }
            l->setFont(toQFont(bar_.font));
            if (bar_.simple) {
                l->setText(qs(bar_.simpleText));
                layout_->setStretch(static_cast<int>(i), 1);
                continue;
            }
            const ui::StatusPanel& p = bar_.panels()[i];
            l->setText(qs(p.text));
            l->setToolTip(qs(p.toolTipText));
            // The panel's horizontal alignment is kept, and the vertical alignment becomes centred
            // instead of top.
            l->setAlignment((qtAlignment(p.alignment) & ~Qt::AlignTop) | Qt::AlignVCenter);
            // Every panel except the last gets a fixed width, its model width in pixels; the last
            // panel takes whatever width is left.
            const bool last = i + 1 == count;
            l->setMinimumWidth(last ? 0 : px(p.width));
            l->setMaximumWidth(last ? QWIDGETSIZE_MAX : px(p.width));
            layout_->setStretch(static_cast<int>(i), last ? 1 : 0);
        }
    }

    // A release on a panel label calls the panel click with that label's index, and then the base
    // filter runs. For a label that is not the mouse source, the base filter returns false, so the
    // label still handles the event.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease && !bar_.simple) {
            for (std::size_t i = 0; i < labels_.size(); ++i) {
                // Labels beyond the current panel count are hidden and skipped.
                if (labels_[i] == watched && i < bar_.panels().size()) {
                    run([&] {
                        if (bar_.onPanelClick) {
                            bar_.onPanelClick(i);
                        }
                    });
                    break;
                }
            }
        }
        return Adapter::eventFilter(watched, event);
    }

    ui::StatusBar& bar_;
    QFrame* w_;
    QHBoxLayout* layout_;
    std::vector<QLabel*> labels_;
};

class TimerAdapter final : public Adapter {
  public:
    // A timer has no widget; only its Qt timer is synced.
    TimerAdapter(FormBinder& b, ui::Timer& t) : Adapter(b, t), timer_(t) {
        QObject::connect(&qtimer_, &QTimer::timeout, this, [this] {
            // Timers never run while another handler of the window is running.
            if (binder_.inHandler() || !timer_.enabled || timer_.interval <= 0) {
                return;
            }
            run([&] { timer_.tick(); });
        });
    }

  private:
    void syncOwn() override {
        // The timer is restarted only when it is stopped or has a new interval, because start()
        // resets the countdown; an unchanged timer keeps its rhythm across syncs.
        const bool run = timer_.enabled && timer_.interval > 0;
        if (run && (!qtimer_.isActive() || qtimer_.interval() != timer_.interval)) {
            qtimer_.start(timer_.interval);
        } else if (!run && qtimer_.isActive()) {
            qtimer_.stop();
        }
    }

    ui::Timer& timer_;
    QTimer qtimer_;
};

// Menus and image lists have no widget of their own.
class NoWidgetAdapter final : public Adapter {
  public:
    // With no widget, the base sync only calls syncOwn, which does nothing here.
    NoWidgetAdapter(FormBinder& b, ui::Control& c) : Adapter(b, c) {}

  private:
    void syncOwn() override {}
};

class PlaceholderAdapter final : public Adapter {
  public:
    // An empty passive widget keeps the control's place and still reports mouse events to the
    // model.
    PlaceholderAdapter(FormBinder& b, ui::Control& c, QWidget* parent) : Adapter(b, c) {
        setWidget(new QWidget(parent), true);
    }

  private:
    void syncOwn() override {}
};

}  // namespace

std::unique_ptr<Adapter> makeListAdapter(FormBinder& binder, ui::Control& control, QWidget* parent);
std::unique_ptr<Adapter> makeTextAdapter(FormBinder& binder, ui::Control& control, QWidget* parent);

// Each cast relies on the control's kind matching its class. Timers get no parent widget, and text
// and list kinds go to their own factories. The viewer, the rich document and any kind not listed
// end up with the placeholder.
std::unique_ptr<Adapter> makeBasicAdapter(FormBinder& binder, ui::Control& control, QWidget* parent) {
    switch (control.kind()) {
        case ui::ControlKind::Label:
            return std::make_unique<LabelAdapter>(binder, static_cast<ui::Label&>(control), parent);
        case ui::ControlKind::Image:
            return std::make_unique<ImageAdapter>(binder, static_cast<ui::Image&>(control), parent);
        case ui::ControlKind::PictureBox:
            return std::make_unique<PictureBoxAdapter>(binder, static_cast<ui::PictureBox&>(control), parent);
        case ui::ControlKind::Frame:
            return std::make_unique<FrameAdapter>(binder, static_cast<ui::Frame&>(control), parent);
        case ui::ControlKind::Line:
            return std::make_unique<LineAdapter>(binder, static_cast<ui::Line&>(control), parent);
        case ui::ControlKind::Shape:
            return std::make_unique<ShapeAdapter>(binder, static_cast<ui::Shape&>(control), parent);
        case ui::ControlKind::CheckBox:
            return std::make_unique<CheckBoxAdapter>(binder, static_cast<ui::CheckBox&>(control), parent);
        case ui::ControlKind::CommandButton:
            return std::make_unique<ButtonAdapter>(binder, static_cast<ui::CommandButton&>(control), parent);
        case ui::ControlKind::ScrollBar:
            return std::make_unique<ScrollBarAdapter>(binder, static_cast<ui::ScrollBar&>(control), parent);
        case ui::ControlKind::StatusBar:
            return std::make_unique<StatusBarAdapter>(binder, static_cast<ui::StatusBar&>(control), parent);
        case ui::ControlKind::Timer:
            return std::make_unique<TimerAdapter>(binder, static_cast<ui::Timer&>(control));
        case ui::ControlKind::Menu:
        case ui::ControlKind::ImageList:
            return std::make_unique<NoWidgetAdapter>(binder, control);
        case ui::ControlKind::TextBox:
        case ui::ControlKind::RichTextBox:
            return makeTextAdapter(binder, control, parent);
        case ui::ControlKind::ComboBox:
        case ui::ControlKind::ListBox:
        case ui::ControlKind::FileListBox:
        case ui::ControlKind::ListView:
            return makeListAdapter(binder, control, parent);
        case ui::ControlKind::Viewer:
        case ui::ControlKind::RichDocument:
            break;
    }
    // The viewer needs the web adapter (ui_qt_web), a program's own control its adapter; without
    // them the place stays empty.
    return std::make_unique<PlaceholderAdapter>(binder, control, parent);
}

}  // namespace ui::qt
