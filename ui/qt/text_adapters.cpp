// Adapters of the text controls: single-line text boxes (QLineEdit), multi-line ones (QTextEdit)
// and the rich-text box (QPlainTextEdit). The user's typing reaches the model through userEdited
// (userReplaced for the rich-text box), so the model's change events run as they do for typing;
// model changes are applied with the widget's signals blocked, so they never echo back.
#include <QLineEdit>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>

#include "common/utf8.h"
#include "ui/qt/adapter.h"
#include "ui/qt/conversions.h"
#include "ui/qt/form_binder.h"
#include "ui/rich_text_box.h"
#include "ui/text_box.h"

namespace ui::qt {

namespace {

// Character positions of the model (code points) and of Qt (UTF-16 units) differ outside the
// basic plane only; convert through the text.
int toQtPosition(const QString& text, int chars) {
    int units = 0;
    for (int c = 0; c < chars && units < text.size(); ++c) {
        units += text.at(units).isHighSurrogate() ? 2 : 1;
    }
    return std::min(units, static_cast<int>(text.size()));
}

int toModelPosition(const QString& text, int units) {
    int chars = 0;
    for (int u = 0; u < units && u < text.size(); ++chars) {
        u += text.at(u).isHighSurrogate() ? 2 : 1;
    }
    return chars;
}

// The cursor and selection as the model counts them (characters); the widget's are mirrored
// into the model as the user moves them, and the model's are applied to the widget only when
// model code changed them since, so neither overwrites the other with a stale position.
struct Selection {
    int start = 0;
    int length = 0;
    bool operator==(const Selection&) const = default;
};

class LineEditAdapter final : public Adapter {
  public:
    LineEditAdapter(FormBinder& b, ui::TextBox& t, QWidget* parent)
        : Adapter(b, t), box_(t), w_(new QLineEdit(parent)) {
        setWidget(w_, false);
        QObject::connect(w_, &QLineEdit::textEdited, this, [this](const QString& text) {
            run([&] { box_.userEdited(text.toStdString(), toModelPosition(text, w_->cursorPosition())); });
        });
        QObject::connect(w_, &QLineEdit::cursorPositionChanged, this, [this] { selectionFromWidget(); });
        QObject::connect(w_, &QLineEdit::selectionChanged, this, [this] { selectionFromWidget(); });
    }

  private:
    void selectionFromWidget() {
        if (applying_) {
            return;
        }
        const QString text = w_->text();
        Selection s;
        if (w_->hasSelectedText()) {
            s.start = toModelPosition(text, w_->selectionStart());
            s.length = toModelPosition(text, w_->selectionEnd()) - s.start;
        } else {
            s.start = toModelPosition(text, w_->cursorPosition());
        }
        box_.selStart = s.start;
        box_.selLength = s.length;
        shown_ = s;
    }

    void syncOwn() override {
        applying_ = true;
        const QString text = qs(box_.text());
        bool replaced = false;
        if (w_->text() != text) {
            QSignalBlocker block(w_);
            w_->setText(text);
            replaced = true;
        }
        const Selection wanted{box_.cursor(), std::max(0, box_.selLength.get())};
        if (replaced || wanted != shown_) {
            shown_ = wanted;
            const int start = toQtPosition(text, wanted.start);
            const int end = toQtPosition(text, wanted.start + wanted.length);
            if (end > start) {
                w_->setSelection(start, end - start);
            } else {
                w_->setCursorPosition(start);
            }
        }
        if (!synced_ || box_.foreColor != fore_ || box_.backColor != back_) {
            fore_ = box_.foreColor;
            back_ = box_.backColor;
            setColors(w_, fore_, back_);
        }
        if (!synced_ || !(box_.font == font_)) {
            font_ = box_.font;
            w_->setFont(toQFont(font_));
        }
        // Each of these is set only when it changed: setting the maximum length, for one, puts the
        // text in again and the cursor at its end.
        if (!synced_ || box_.locked != locked_) {
            locked_ = box_.locked;
            w_->setReadOnly(locked_);
        }
        if (!synced_ || box_.border != border_) {
            border_ = box_.border;
            w_->setFrame(border_);
        }
        if (!synced_ || box_.maxLength != maxLength_) {
            maxLength_ = box_.maxLength;
            w_->setMaxLength(maxLength_ > 0 ? maxLength_ : 32767);
        }
        if (!synced_ || box_.alignment != alignment_) {
            alignment_ = box_.alignment;
            w_->setAlignment(alignment_ == ui::Alignment::Right    ? Qt::AlignRight
                             : alignment_ == ui::Alignment::Center ? Qt::AlignHCenter
                                                                   : Qt::AlignLeft);
        }
        synced_ = true;
        applying_ = false;
    }

    ui::TextBox& box_;
    QLineEdit* w_;
    bool applying_ = false;
    bool synced_ = false;
    Selection shown_;
    ui::Color fore_ = 0;
    ui::Color back_ = 0;
    ui::Font font_;
    bool locked_ = false;
    bool border_ = true;
    int maxLength_ = 0;
    ui::Alignment alignment_ = ui::Alignment::Left;
};

// A multi-line text box or a rich-text box: plain text, coloured runs, selection.
class TextEditAdapter : public Adapter {
  public:
    TextEditAdapter(FormBinder& b, ui::Control& c, QWidget* parent) : Adapter(b, c), w_(new QTextEdit(parent)) {
        w_->setAcceptRichText(false);
        w_->setTabChangesFocus(false);
        setWidget(w_, false, w_->viewport());
        QObject::connect(w_, &QTextEdit::textChanged, this, [this] {
            if (applying_) {
                return;
            }
            const QString text = w_->toPlainText();
            const int cursor = toModelPosition(text, w_->textCursor().position());
            run([&] { userEdited(text.toStdString(), cursor); });
            lastText_ = text;
        });
        QObject::connect(w_, &QTextEdit::selectionChanged, this, [this] { selectionFromWidget(); });
        QObject::connect(w_, &QTextEdit::cursorPositionChanged, this, [this] { selectionFromWidget(); });
    }

  protected:
    virtual void userEdited(const std::string& text, int cursor) = 0;
    virtual void setSelection(int start, int length) = 0;

    void applyText(const std::string& text, const std::vector<ui::TextRun>& runs, ui::Color fore, double fontSize) {
        applying_ = true;
        const QString qtext = qs(text);
        if (qtext != lastText_ || w_->toPlainText() != qtext) {
            w_->setPlainText(qtext);
            lastText_ = qtext;
        }
        QTextCursor all(w_->document());
        all.select(QTextCursor::Document);
        QTextCharFormat plain;
        plain.setForeground(toQColor(fore));
        plain.setFontWeight(QFont::Normal);
        plain.setFontPointSize(fontSize);
        all.setCharFormat(plain);
        for (const auto& r : runs) {
            QTextCursor c(w_->document());
            const int start = toQtPosition(qtext, r.start);
            c.setPosition(start);
            c.setPosition(toQtPosition(qtext, r.start + r.length), QTextCursor::KeepAnchor);
            QTextCharFormat f;
            f.setForeground(toQColor(r.color));
            if (r.bold) {
                f.setFontWeight(QFont::Bold);
            }
            if (r.fontSize > 0) {
                f.setFontPointSize(r.fontSize);
            }
            c.mergeCharFormat(f);
        }
        applying_ = false;
    }

    // The model's selection, when model code changed it since the widget's was mirrored (or the
    // text was put in again).
    void applySelection(const std::string& text, int start, int length, bool textReplaced) {
        const Selection wanted{std::max(0, start), std::max(0, length)};
        if (!textReplaced && wanted == shown_) {
            return;
        }
        shown_ = wanted;
        applying_ = true;
        const QString qtext = qs(text);
        const int s = toQtPosition(qtext, wanted.start);
        const int e = toQtPosition(qtext, wanted.start + wanted.length);
        QTextCursor cur = w_->textCursor();
        if (cur.selectionStart() != s || cur.selectionEnd() != e) {
            cur.setPosition(s);
            cur.setPosition(e, QTextCursor::KeepAnchor);
            w_->setTextCursor(cur);
        }
        applying_ = false;
    }

    void selectionFromWidget() {
        if (applying_) {
            return;
        }
        const QTextCursor cur = w_->textCursor();
        const QString text = w_->toPlainText();
        const int start = toModelPosition(text, cur.selectionStart());
        const int end = toModelPosition(text, cur.selectionEnd());
        if (Selection{start, end - start} == shown_) {
            return;
        }
        shown_ = Selection{start, end - start};
        setSelection(start, end - start);
    }

    Selection shown_;

    QTextEdit* w_;
    bool applying_ = false;
    QString lastText_;
};

class MultiLineAdapter final : public TextEditAdapter {
  public:
    MultiLineAdapter(FormBinder& b, ui::TextBox& t, QWidget* parent) : TextEditAdapter(b, t, parent), box_(t) {}

  private:
    void userEdited(const std::string& text, int cursor) override { box_.userEdited(text, cursor); }
    void setSelection(int start, int length) override {
        box_.selStart = start;
        box_.selLength = length;
    }
    void syncOwn() override {
        bool replaced = false;
        if (box_.text() != text_ || !synced_) {
            text_ = box_.text();
            applyText(text_, {}, box_.foreColor, box_.font.size);
            replaced = true;
        }
        applySelection(text_, box_.cursor(), box_.selLength, replaced);
        if (!synced_ || box_.backColor != back_ || box_.foreColor != fore_ || !(box_.font == font_)) {
            back_ = box_.backColor;
            fore_ = box_.foreColor;
            font_ = box_.font;
            setColors(w_, fore_, back_);
            w_->setFont(toQFont(font_));
        }
        if (!synced_ || box_.locked != locked_) {
            locked_ = box_.locked;
            w_->setReadOnly(locked_);
        }
        synced_ = true;
    }

    ui::TextBox& box_;
    std::string text_;
    bool synced_ = false;
    bool locked_ = false;
    ui::Color back_ = 0;
    ui::Color fore_ = 0;
    ui::Font font_;
};

// The rich-text box on a QPlainTextEdit: a text of a million lines loads and scrolls without
// laying out every line, and typing costs what the keystroke changed, where a QTextEdit lays out
// the whole document and hands the whole text over on every change. The model's changes come in
// as pieces (RichTextBox::splicesSince), the user's go out as pieces (userReplaced). The runs are
// drawn as extra selections: their colour and weight show, a run's own font size does not.
class RichTextAdapter final : public Adapter {
  public:
    RichTextAdapter(FormBinder& b, ui::RichTextBox& r, QWidget* parent)
        : Adapter(b, r), box_(r), w_(new QPlainTextEdit(parent)) {
        w_->setTabChangesFocus(false);  // Tab types a TAB, the field separator
        w_->setLineWrapMode(QPlainTextEdit::NoWrap);
        setWidget(w_, false, w_->viewport());
        watch(w_->document());
        QObject::connect(w_, &QPlainTextEdit::selectionChanged, this, [this] { selectionFromWidget(); });
        QObject::connect(w_, &QPlainTextEdit::cursorPositionChanged, this, [this] { selectionFromWidget(); });
    }

  private:
    // A document of more lines than this is not emptied at once when the text is replaced.
    static constexpr int kLargeDocument = 50'000;
    // Lines removed from a put-aside document per turn of the event loop.
    static constexpr int kBlocksPerTurn = 10'000;

    void watch(QTextDocument* doc) {
        QObject::connect(doc, &QTextDocument::contentsChange, this,
                         [this](int position, int removed, int added) { fromWidget(position, removed, added); });
    }

    // The whole text replaced. A large document is not cleared in place, which would hold the
    // window for the time of dropping every line: the text goes into a new document, and the old
    // one is emptied from its end in pieces between turns of the event loop, then deleted.
    void replaceText(const QString& text) {
        QTextDocument* old = w_->document();
        if (old->blockCount() < kLargeDocument) {
            w_->setPlainText(text);
            return;
        }
        auto* fresh = new QTextDocument(w_);
        fresh->setDocumentLayout(new QPlainTextDocumentLayout(fresh));
        fresh->setDefaultFont(old->defaultFont());
        fresh->setUndoRedoEnabled(false);
        fresh->setPlainText(text);
        QObject::disconnect(old, nullptr, this, nullptr);
        old->setParent(this);  // setDocument would delete a document the editor owns, at once
        w_->setDocument(fresh);
        watch(fresh);
        putAside(old);
    }

    static void putAside(QTextDocument* old) {
        // Emptied from its end: the lines before the removed ones keep their places.
        old->setUndoRedoEnabled(false);
        auto* timer = new QTimer(old);
        QObject::connect(timer, &QTimer::timeout, old, [old] {
            const int blocks = old->blockCount();
            if (blocks <= kBlocksPerTurn) {
                old->deleteLater();
                return;
            }
            QTextCursor c(old);
            c.movePosition(QTextCursor::End);
            c.setPosition(old->findBlockByNumber(blocks - kBlocksPerTurn).position(), QTextCursor::KeepAnchor);
            c.removeSelectedText();
        });
        timer->start(0);
    }

    static bool basicPlane(const QString& s) {
        for (const QChar c : s) {
            if (c.isSurrogate()) {
                return false;
            }
        }
        return true;
    }
    // The document's text with its line breaks as LF.
    static QString plain(QString s) {
        s.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
        s.replace(QChar::LineSeparator, QLatin1Char('\n'));
        return s;
    }
    int documentLength() const { return w_->document()->characterCount() - 1; }

    void fromWidget(int position, int removed, int added) {
        if (applying_) {
            return;
        }
        const int total = documentLength();
        const int cursor = w_->textCursor().position();
        if (basicPlane_ && position >= 0 && removed >= 0 && added >= 0 && position + added <= total &&
            chars_ - removed + added == total) {
            QTextCursor c(w_->document());
            c.setPosition(position);
            c.setPosition(position + added, QTextCursor::KeepAnchor);
            const QString piece = plain(c.selectedText());
            if (basicPlane(piece)) {
                chars_ = total;
                shown_ = Selection{cursor, 0};
                run([&] { box_.userReplaced(position, removed, piece.toStdString(), cursor); });
                textRev_ = box_.textRevision();
                return;
            }
        }
        // The whole text when the piece cannot be told (characters outside the basic plane).
        const QString text = plain(w_->document()->toRawText());
        basicPlane_ = basicPlane(text);
        chars_ = total;
        const int at = toModelPosition(text, cursor);
        shown_ = Selection{at, 0};
        run([&] { box_.userEdited(text.toStdString(), at); });
        textRev_ = box_.textRevision();
    }

    int toModel(int units) const {
        return basicPlane_ ? units : toModelPosition(plain(w_->document()->toRawText()), units);
    }
    int toQt(int chars) const {
        return basicPlane_ ? std::clamp(chars, 0, chars_)
                           : toQtPosition(plain(w_->document()->toRawText()), std::max(0, chars));
    }

    void selectionFromWidget() {
        if (applying_) {
            return;
        }
        const QTextCursor cur = w_->textCursor();
        const int start = toModel(cur.selectionStart());
        const int end = toModel(cur.selectionEnd());
        if (Selection{start, end - start} == shown_) {
            return;
        }
        shown_ = Selection{start, end - start};
        box_.selStart = start;
        box_.selLength = end - start;
        if (box_.onSelChange) {
            run([&] { box_.onSelChange(); });
        }
    }

    // The model's text changes since the last sync: its pieces, or the whole text.
    bool applyText() {
        QTextDocument* doc = w_->document();
        const auto pieces = synced_ ? box_.splicesSince(textRev_) : std::nullopt;
        bool replaced = false;
        doc->setUndoRedoEnabled(false);  // the user's undo does not take back what the program put in
        if (pieces && basicPlane_) {
            for (const ui::TextSplice& p : *pieces) {
                const QString inserted = qs(p.inserted);
                QTextCursor c(doc);
                c.setPosition(std::clamp(p.start, 0, chars_));
                c.setPosition(std::clamp(p.start + p.removed, 0, chars_), QTextCursor::KeepAnchor);
                c.insertText(inserted);
                chars_ = documentLength();
                basicPlane_ = basicPlane_ && basicPlane(inserted);
            }
        } else {
            const QString text = qs(box_.text());
            basicPlane_ = basicPlane(text);
            replaceText(text);
            chars_ = documentLength();
            replaced = true;
        }
        w_->document()->setUndoRedoEnabled(true);  // the document may be a new one
        textRev_ = box_.textRevision();
        box_.splicesApplied();
        return replaced;
    }

    void applyRuns() {
        QList<QTextEdit::ExtraSelection> selections;
        for (const ui::TextRun& r : box_.runs()) {
            QTextEdit::ExtraSelection sel;
            sel.cursor = QTextCursor(w_->document());
            sel.cursor.setPosition(toQt(r.start));
            sel.cursor.setPosition(toQt(r.start + r.length), QTextCursor::KeepAnchor);
            sel.format.setForeground(toQColor(r.color));
            if (r.bold) {
                sel.format.setFontWeight(QFont::Bold);
            }
            selections.append(sel);
        }
        w_->setExtraSelections(selections);
    }

    void applySelection(bool textReplaced) {
        const Selection wanted{std::max(0, box_.selStart.get()), std::max(0, box_.selLength.get())};
        if (!textReplaced && wanted == shown_) {
            return;
        }
        shown_ = wanted;
        const int s = toQt(wanted.start);
        const int e = toQt(wanted.start + wanted.length);
        QTextCursor cur = w_->textCursor();
        if (cur.selectionStart() != s || cur.selectionEnd() != e) {
            cur.setPosition(s);
            cur.setPosition(e, QTextCursor::KeepAnchor);
            w_->setTextCursor(cur);
            w_->ensureCursorVisible();
        }
    }

    void syncOwn() override {
        applying_ = true;
        bool replaced = false;
        if (!synced_ || box_.textRevision() != textRev_) {
            replaced = applyText();
        }
        if (!synced_ || replaced || box_.runsRevision() != runsRev_) {
            runsRev_ = box_.runsRevision();
            applyRuns();
        }
        applySelection(replaced);
        if (!synced_ || box_.backColor != back_ || box_.foreColor != fore_ || !(box_.font == font_)) {
            back_ = box_.backColor;
            fore_ = box_.foreColor;
            font_ = box_.font;
            setColors(w_, fore_, back_);
            w_->setFont(toQFont(font_));
        }
        if (!synced_ || box_.locked != locked_) {
            locked_ = box_.locked;
            w_->setReadOnly(locked_);
        }
        synced_ = true;
        applying_ = false;
    }

    ui::RichTextBox& box_;
    QPlainTextEdit* w_;
    bool applying_ = false;
    bool synced_ = false;
    bool basicPlane_ = true;  // no character outside the basic plane: Qt's positions are the model's
    int chars_ = 0;           // the document's characters as the model last had them
    unsigned long textRev_ = 0;
    unsigned long runsRev_ = 0;
    Selection shown_;
    bool locked_ = false;
    ui::Color back_ = 0;
    ui::Color fore_ = 0;
    ui::Font font_;
};

}  // namespace

std::unique_ptr<Adapter> makeTextAdapter(FormBinder& binder, ui::Control& control, QWidget* parent) {
    if (control.kind() == ui::ControlKind::RichTextBox) {
        return std::make_unique<RichTextAdapter>(binder, static_cast<ui::RichTextBox&>(control), parent);
    }
    auto& box = static_cast<ui::TextBox&>(control);
    if (box.multiLine) {
        return std::make_unique<MultiLineAdapter>(binder, box, parent);
    }
    return std::make_unique<LineEditAdapter>(binder, box, parent);
}

}  // namespace ui::qt
