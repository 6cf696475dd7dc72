/*
 * Keeps a rich text box's text as UTF-8 with its character count, formatting runs placed by
 * character position, and a log of splices for the binder. Character positions become byte offsets
 * through byteOf, which walks from a cached position. Every partial edit goes through splice,
 * which also moves or resizes the runs. Model-side edits record each splice under a new revision,
 * so the binder can fetch what changed since the revision it last showed, or put in the whole text
 * once the log is dropped; edits reported from the widget change text and selection without
 * recording.
 */
#include "ui/rich_text_box.h"

#include <algorithm>

#include "common/utf8.h"

namespace ui {

namespace {
// Pieces kept for the binder at most (beyond them it puts the whole text in again).
constexpr std::size_t kSpliceBytes = 16 * 1024 * 1024;
constexpr std::size_t kSplices = 10000;

// Byte count of the sequence a lead byte starts: 0xC0–0xDF two, 0xE0–0xEF three, 0xF0–0xF7 four; a
// continuation byte or 0xF8 and above counts as one, so each step moves forward.
std::size_t sequenceLength(unsigned char lead) {
    if (lead < 0xC0) {
        return 1;  // ASCII, or a byte that starts nothing: one character
    }
    if (lead < 0xE0) {
        return 2;
    }
    if (lead < 0xF0) {
        return 3;
    }
    return lead < 0xF8 ? 4 : 1;
}
}  // namespace

// Starts from the cached position, or from the start when the target lies below half of it; walks
// forward by whole sequences, backward over continuation bytes. E.g. "aé" (61 C3 A9), byteOf(2)
// from 0: 'a' gives byte 1, C3 adds two, so 3. The cache is left at the result, which splice and
// setSelText read.
std::size_t RichTextBox::byteOf(int chars) const {
    chars = std::clamp(chars, 0, charCount_);
    std::size_t b = cacheByte_;
    int c = cacheChar_;
    if (chars < c / 2) {
        b = 0;
        c = 0;
    }
    while (c < chars && b < text_.size()) {
        b = std::min(text_.size(), b + sequenceLength(static_cast<unsigned char>(text_[b])));
        ++c;
    }
    while (c > chars && b > 0) {
        --b;
        while (b > 0 && (static_cast<unsigned char>(text_[b]) & 0xC0) == 0x80) {
            --b;
        }
        --c;
    }
    cacheChar_ = c;
    cacheByte_ = b;
    return b;
}

// With the log empty and its base at the new revision, any older revision gets nullopt from
// splicesSince.
void RichTextBox::wholeTextReplaced() {
    ++textRevision_;
    splices_.clear();
    spliceBytes_ = 0;
    spliceBase_ = textRevision_;
    cacheChar_ = 0;
    cacheByte_ = 0;
}

// Called before splice, with positions in the text as it was. Keeps spliceBase_ + splices_.size()
// == textRevision_; past either limit the log is dropped and its base moved up, so earlier
// revisions get nullopt.
void RichTextBox::recordSplice(int start, int removed, std::string_view inserted) {
    if (splices_.empty()) {
        spliceBase_ = textRevision_;
    }
    ++textRevision_;
    spliceBytes_ += inserted.size();
    if (spliceBytes_ > kSpliceBytes || splices_.size() >= kSplices) {
        splices_.clear();
        spliceBytes_ = 0;
        spliceBase_ = textRevision_;
        return;
    }
    splices_.push_back(TextSplice{start, removed, std::string(inserted)});
}

void RichTextBox::splice(int start, int removed, std::string_view inserted) {
    const std::size_t b0 = byteOf(start);
    // c0 and c1 are the clamped positions byteOf reached; a negative removed counts as zero.
    const int c0 = cacheChar_;
    const std::size_t b1 = byteOf(c0 + std::max(0, removed));
    const int c1 = cacheChar_;
    text_.replace(b0, b1 - b0, inserted);
    const int added = static_cast<int>(common::utf8::length(inserted));
    cacheChar_ = c0 + added;
    cacheByte_ = b0 + inserted.size();
    charCount_ += added - (c1 - c0);
    // Runs behind the place move with the text; a run the change falls into grows or shrinks.
    const int delta = added - (c1 - c0);
    bool leer = false;
    for (TextRun& r : runs_) {
        const int r0 = r.start;
        const int r1 = r.start + r.length;
        if (c1 <= r0) {
            r.start += delta;
        } else if (c0 < r1) {
            // E.g. run 5..10 with chars 3..7 replaced by one char: delta is −3, the run now starts
            // at 4 (after the insert) and ends at 7, length 3. An insert exactly at a run's end
            // leaves that run as it is.
            const int neu0 = r0 < c0 ? r0 : c0 + added;
            const int neu1 = r1 > c1 ? r1 + delta : c0 + added;
            r.start = neu0;
            r.length = std::max(0, neu1 - neu0);
            leer = leer || r.length == 0;
        }
    }
    if (leer) {
        std::erase_if(runs_, [](const TextRun& r) { return r.length == 0; });
    }
}

void RichTextBox::setText(std::string_view text) {
    // Runs are dropped and the change signalled even for the same text; only a different text
    // bumps the revision and resets the selection.
    runs_.clear();
    ++runsRevision_;
    changed();
    if (text == text_) {
        return;
    }
    text_ = std::string(text);
    charCount_ = static_cast<int>(common::utf8::length(text_));
    wholeTextReplaced();
    selStart = 0;
    selLength = 0;
    if (onChange) {
        onChange();
    }
}

void RichTextBox::appendText(std::string_view text) {
    if (text.empty()) {
        return;
    }
    // Recorded at the old end, before splice moves charCount_.
    recordSplice(charCount_, 0, text);
    splice(charCount_, 0, text);
    changed();
    if (onChange) {
        onChange();
    }
}

void RichTextBox::userEdited(std::string_view text, int cursor) {
    selStart = cursor;
    selLength = 0;
    if (text == text_) {
        return;
    }
    // Taken from the widget whole: cache reset and runs cleared, while the revision and splice log
    // stay as they are.
    text_ = std::string(text);
    charCount_ = static_cast<int>(common::utf8::length(text_));
    cacheChar_ = 0;
    cacheByte_ = 0;
    runs_.clear();
    ++runsRevision_;
    if (onChange) {
        onChange();
    }
}

void RichTextBox::userReplaced(int start, int removed, std::string_view inserted, int cursor) {
    // Nothing is recorded and changed() is not called.
    splice(start, removed, inserted);
    selStart = cursor;
    selLength = 0;
    if (onChange) {
        onChange();
    }
}

std::string RichTextBox::selText() const {
    if (selLength <= 0 || selStart < 0) {
        return {};
    }
    const std::size_t b0 = byteOf(selStart);
    const std::size_t b1 = byteOf(selStart + selLength);
    return text_.substr(b0, b1 - b0);
}

void RichTextBox::setSelText(std::string_view s) {
    const int start = std::clamp(selStart.get(), 0, charCount_);
    const int end = std::clamp(start + std::max(selLength.get(), 0), start, charCount_);
    recordSplice(start, end - start, s);
    splice(start, end - start, s);
    // The cursor goes after the inserted text: selection 2 of length 3 replaced by "xy" leaves
    // selStart 4.
    selStart = cacheChar_;
    selLength = 0;
    changed();
    if (onChange) {
        onChange();
    }
}

// E.g. base 7 with three splices (revision 10): since 8 gives the last two; since 6 or 11 gives
// nullopt.
std::optional<std::span<const TextSplice>> RichTextBox::splicesSince(unsigned long since) const {
    if (since == textRevision_) {
        return std::span<const TextSplice>();
    }
    if (since < spliceBase_ || since > textRevision_ || spliceBase_ + splices_.size() != textRevision_) {
        return std::nullopt;
    }
    return std::span<const TextSplice>(splices_).subspan(since - spliceBase_);
}

void RichTextBox::splicesApplied() {
    splices_.clear();
    spliceBytes_ = 0;
    spliceBase_ = textRevision_;
}

// Reuses only a run spanning exactly the selection; otherwise adds one in foreColor.
TextRun& RichTextBox::runForSelection() {
    for (auto& r : runs_) {
        if (r.start == selStart && r.length == selLength) {
            return r;
        }
    }
    TextRun run;
    run.start = selStart;
    run.length = selLength;
    run.color = foreColor;
    return runs_.emplace_back(run);
}

void RichTextBox::setSelColor(Color color) {
    // Stored even with nothing selected; a run is made only when text is selected.
    selColor_ = color;
    if (selLength > 0) {
        runForSelection().color = color;
        ++runsRevision_;
        changed();
    }
}

void RichTextBox::setSelBold(bool bold) {
    if (selLength > 0) {
        runForSelection().bold = bold;
        ++runsRevision_;
        changed();
    }
}

void RichTextBox::setSelFontSize(double size) {
    if (selLength > 0) {
        runForSelection().fontSize = size;
        ++runsRevision_;
        changed();
    }
}

void RichTextBox::clearRuns() {
    runs_.clear();
    ++runsRevision_;
    changed();
}

}  // namespace ui
