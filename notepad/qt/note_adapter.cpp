/*
 * Connects a NoteBox model to a QTextEdit in both directions. The widget's edits arrive through
 * contentsChange, are turned into a range of replaced paragraphs read back from the widget's
 * blocks, and are passed to the box. The model's changes arrive through syncOwn, which either
 * replays the box's last paragraph change into the widget or refills the whole document. applying_
 * mutes the widget's signals while the adapter writes to it, and seen_ and blocks_ hold the
 * revision and block count that both sides last agreed on. enableNoteBox registers the adapter for
 * rich document controls.
 */
#include "notepad/qt/note_adapter.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>

#include "notepad/qt/qt_rich_text.h"
#include "notepad/window/note_box.h"
#include "ui/qt/adapter.h"
#include "ui/qt/conversions.h"

namespace notepad::qt {

namespace {

// The model's changes come in as replaced paragraphs (or the whole note), the user's go out the
// same way: a keystroke re-reads the paragraphs it touched, whatever the note's length. Undo is
// the note's own (one step, as the system's box has it); the widget keeps no undo history that
// could disagree with it.
class NoteAdapter final : public ui::qt::Adapter {
  public:
    NoteAdapter(ui::qt::FormBinder& b, NoteBox& box, QWidget* parent)
        : Adapter(b, box), box_(box), w_(new QTextEdit(parent)) {
        w_->setAcceptRichText(false);
        w_->setTabChangesFocus(false);
        // With the widget's undo off, only the box's undo exists.
        w_->document()->setUndoRedoEnabled(false);
        setWidget(w_, false, w_->viewport());
        QObject::connect(w_->document(), &QTextDocument::contentsChange, this,
                         [this](int position, int removed, int added) { fromWidget(position, removed, added); });
        QObject::connect(w_, &QTextEdit::selectionChanged, this, [this] { selectionFromWidget(); });
        QObject::connect(w_, &QTextEdit::cursorPositionChanged, this, [this] { selectionFromWidget(); });
    }

  private:
    // start -1 never equals a real selection, so the first applySelection always writes to the
    // widget.
    struct Selection {
        int start = -1;
        int length = 0;
        bool operator==(const Selection&) const = default;
    };

    void fromWidget(int position, int, int added) {
        if (applying_) {
            return;
        }
        QTextDocument* doc = w_->document();
        const rtf::CharFormat& defaults = box_.typingFormat();
        const int count = doc->blockCount();
        const int first = std::max(0, doc->findBlock(std::max(0, position)).blockNumber());
        QTextBlock lastBlock = doc->findBlock(std::clamp(position + added, 0, doc->characterCount() - 1));
        const int last = lastBlock.isValid() ? lastBlock.blockNumber() : count - 1;
        // Paragraphs replaced = blocks touched now + blocks that disappeared. Deleting the break
        // between two paragraphs turns 5 blocks into 4 and touches one block: 1 + (5 - 4) = 2
        // model paragraphs become 1.
        const int removed = (last - first + 1) + (blocks_ - count);
        std::size_t from = static_cast<std::size_t>(first);
        std::size_t gone = static_cast<std::size_t>(std::max(0, removed));
        int readFrom = first;
        int readTo = last;
        // A negative count (more blocks appeared than were touched) or a range past the model's
        // end cannot be mapped.
        if (removed < 1 || from + gone > box_.document().paragraphs.size()) {
            // The change cannot be told apart: the whole note is read again.
            from = 0;
            gone = box_.document().paragraphs.size();
            readFrom = 0;
            readTo = count - 1;
        }
        std::vector<rtf::Paragraph> paragraphs;
        for (QTextBlock b = doc->findBlockByNumber(readFrom); b.isValid() && b.blockNumber() <= readTo; b = b.next()) {
            paragraphs.push_back(readBlock(b, defaults));
        }
        blocks_ = count;
        // The widget has this change already.
        seen_ = box_.documentRevision() + 1;
        const int cursor = w_->textCursor().position();
        // Setting shown_ first makes the selection signals that follow this edit compare equal and
        // do nothing.
        shown_ = Selection{cursor, 0};
        run([&] {
            box_.selStart = cursor;
            box_.selLength = 0;
            box_.userReplacedParagraphs(from, gone, std::move(paragraphs));
        });
    }

    void selectionFromWidget() {
        if (applying_) {
            return;
        }
        const QTextCursor cur = w_->textCursor();
        const Selection now{cur.selectionStart(), cur.selectionEnd() - cur.selectionStart()};
        // A single cursor move fires both selectionChanged and cursorPositionChanged; the
        // comparison drops the second one.
        if (now == shown_) {
            return;
        }
        shown_ = now;
        box_.selStart = now.start;
        box_.selLength = now.length;
    }

    void applyDocument() {
        QTextDocument* doc = w_->document();
        const rtf::CharFormat& defaults = box_.typingFormat();
        const auto& change = box_.lastModelChange();
        const auto& paragraphs = box_.document().paragraphs;
        // A partial update is safe only when the widget showed exactly the previous revision, a
        // change record exists, and every paragraph it removed is still a block; any other case
        // refills the whole document.
        const bool oneStep = synced_ && change && box_.documentRevision() == seen_ + 1 && change->removed > 0 &&
                             change->first + change->removed <= static_cast<std::size_t>(doc->blockCount());
        if (!oneStep) {
            fillDocument(*doc, box_.document(), defaults);
        } else {
            // Only the paragraphs the change replaced.
            QTextCursor c(doc);
            c.beginEditBlock();
            const QTextBlock b0 = doc->findBlockByNumber(static_cast<int>(change->first));
            const QTextBlock b1 = doc->findBlockByNumber(static_cast<int>(change->first + change->removed - 1));
            c.setPosition(b0.position());
            // Stopping one position before the end of the last block keeps its separator, so one
            // empty block remains at b0: the first new paragraph is written into it and each
            // further one into a block inserted after it.
            c.setPosition(b1.position() + b1.length() - 1, QTextCursor::KeepAnchor);
            c.removeSelectedText();
            for (std::size_t i = 0; i < change->count; ++i) {
                if (i > 0) {
                    c.insertBlock();
                }
                writeParagraph(c, paragraphs[change->first + i], defaults);
            }
            // The empty block left behind would be an extra paragraph. Deleting the next separator
            // joins it to the following block; when it is the last block, the previous separator
            // is deleted instead.
            if (change->count == 0) {
                // The paragraphs went entirely: their empty place goes too.
                if (c.block().next().isValid()) {
                    c.deleteChar();
                } else {
                    c.deletePreviousChar();
                }
            }
            c.endEditBlock();
        }
        // fromWidget needs this count to work out how many blocks the next edit removed.
        blocks_ = doc->blockCount();
        seen_ = box_.documentRevision();
    }

    // force is set after a document replacement, because the widget's cursor may have moved even
    // when the model's selection equals shown_.
    void applySelection(bool force) {
        const Selection wanted{std::max(0, box_.selStart.get()), std::max(0, box_.selLength.get())};
        if (!force && wanted == shown_) {
            return;
        }
        shown_ = wanted;
        const int end = w_->document()->characterCount() - 1;
        QTextCursor cur = w_->textCursor();
        const int s = std::clamp(wanted.start, 0, end);
        const int e = std::clamp(wanted.start + wanted.length, 0, end);
        // The cursor is only set when it differs, so an unchanged selection does not scroll the
        // view.
        if (cur.selectionStart() != s || cur.selectionEnd() != e) {
            cur.setPosition(s);
            cur.setPosition(e, QTextCursor::KeepAnchor);
            w_->setTextCursor(cur);
            w_->ensureCursorVisible();
        }
    }

    // The document is applied before the selection, so that the selection's positions refer to the
    // new text.
    void syncOwn() override {
        applying_ = true;
        bool replaced = false;
        if (!synced_ || box_.documentRevision() != seen_) {
            applyDocument();
            replaced = true;
        }
        applySelection(replaced);
        if (!synced_ || box_.typingRevision() != typingRev_) {
            typingRev_ = box_.typingRevision();
            const QTextCharFormat typing = toQt(box_.typingFormat(), box_.typingFormat());
            // The default font comes from the typing format only on the first sync.
            if (!synced_) {
                QFont font = w_->font();
                font.setFamilies(typing.fontFamilies().toStringList());
                font.setPointSizeF(typing.fontPointSize());
                w_->document()->setDefaultFont(font);
            }
            // When text is selected, setCurrentCharFormat would format that text instead of only
            // setting the format for typing.
            if (!w_->textCursor().hasSelection()) {
                w_->setCurrentCharFormat(typing);
            }
        }
        synced_ = true;
        applying_ = false;
    }

    NoteBox& box_;
    QTextEdit* w_;
    bool applying_ = false;
    bool synced_ = false;
    // An empty QTextDocument has one block.
    int blocks_ = 1;
    unsigned long seen_ = 0;
    unsigned long typingRev_ = 0;
    Selection shown_;
};

}  // namespace

void enableNoteBox() {
    ui::qt::registerAdapterFactory(
        ui::ControlKind::RichDocument, [](ui::qt::FormBinder& binder, ui::Control& control, QWidget* parent) {
            // Every RichDocument control must be a NoteBox, because the static_cast does not check
            // the type.
            return std::make_unique<NoteAdapter>(binder, static_cast<NoteBox&>(control), parent);
        });
}

}  // namespace notepad::qt
