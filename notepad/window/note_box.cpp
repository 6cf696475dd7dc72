/*
 * Holds the note as paragraphs, the selection and the format of new text, and sends every
 * paragraph change through replace. replace swaps a range of paragraphs, keeps the old ones as the
 * single undo step, counts up the revision, clamps the selection and raises onChange. Changes from
 * the binder come in as user changes and may join the last undo step. setDocument, applySelFormat,
 * setSelText and Undo are model changes, which the binder reads back through lastModelChange.
 */
#include "notepad/window/note_box.h"

#include <algorithm>

namespace notepad {

void NoteBox::setDocument(rtf::Document doc) {
    if (doc.paragraphs.empty()) {
        doc.paragraphs.emplace_back();
    }
    replace(0, doc_.paragraphs.size(), std::move(doc.paragraphs), false);
    selStart = 0;
    selLength = 0;
}

void NoteBox::userReplacedParagraphs(std::size_t first, std::size_t removed, std::vector<rtf::Paragraph> paragraphs) {
    replace(first, removed, std::move(paragraphs), true);
}

// The note counts as empty with one paragraph and no span, the state setDocument and replace leave
// when nothing is left.
bool NoteBox::empty() const {
    return doc_.paragraphs.size() == 1 && doc_.paragraphs.front().spans.empty();
}

void NoteBox::selectAll() {
    selStart = 0;
    selLength = length();
}

std::string NoteBox::selText() const {
    if (selLength <= 0) {
        return {};
    }
    return rtf::plainText(rtf::slice(doc_, static_cast<std::size_t>(std::max(0, selStart.get())),
                                     static_cast<std::size_t>(selLength.get())));
}

rtf::CharFormat NoteBox::selFormat() const {
    // In an empty note no character has a format, so the typing format stands in.
    if (empty()) {
        return typingFormat_;
    }
    // The first character of a selection, else the one before the caret.
    const int at = selLength > 0 ? selStart + 1 : selStart.get();
    return rtf::formatAt(doc_, static_cast<std::size_t>(std::max(0, at)));
}

void NoteBox::applySelFormat(const rtf::CharFormat& format, rtf::FormatMask mask) {
    // Without a selection, a one-character probe in the current format gets the masked parts, so
    // applyFormat decides what is merged. The result becomes the typing format and the paragraphs
    // stay untouched.
    if (selLength <= 0) {
        rtf::Document probe;
        probe.paragraphs.front().spans.push_back(rtf::Span{"x", selFormat()});
        rtf::applyFormat(probe, 0, 1, format, mask);
        setTypingFormat(probe.paragraphs.front().spans.front().format);
        return;
    }
    const auto start = static_cast<std::size_t>(std::max(0, selStart.get()));
    const auto end = start + static_cast<std::size_t>(selLength.get());
    // Only the paragraphs from the one holding the start to the one holding the end are copied,
    // formatted at their local offset and put back.
    const auto [p, pStart] = rtf::paragraphAt(doc_, start);
    const auto [q, qStart] = rtf::paragraphAt(doc_, end);
    rtf::Document part;
    part.paragraphs.assign(doc_.paragraphs.begin() + static_cast<std::ptrdiff_t>(p),
                           doc_.paragraphs.begin() + static_cast<std::ptrdiff_t>(q) + 1);
    rtf::applyFormat(part, start - pStart, end - start, format, mask);
    const int s = selStart;
    const int n = selLength;
    replace(p, q - p + 1, std::move(part.paragraphs), false);
    selStart = s;
    selLength = n;
}

void NoteBox::setSelText(std::string_view text) {
    const auto start = static_cast<std::size_t>(std::clamp(selStart.get(), 0, length()));
    const auto end =
        std::min(start + static_cast<std::size_t>(std::max(0, selLength.get())), static_cast<std::size_t>(length()));
    const auto [p, pStart] = rtf::paragraphAt(doc_, start);
    const auto [q, qStart] = rtf::paragraphAt(doc_, end);
    rtf::Document part;
    part.paragraphs.assign(doc_.paragraphs.begin() + static_cast<std::ptrdiff_t>(p),
                           doc_.paragraphs.begin() + static_cast<std::ptrdiff_t>(q) + 1);
    rtf::removeRange(part, start - pStart, end - start);
    const std::size_t before = rtf::editorLength(part);
    // In an empty note the text is built anew in the typing format, and its whole length counts as
    // added.
    if (empty()) {
        part = rtf::fromPlainText(text, typingFormat_);
    } else {
        rtf::insertText(part, start - pStart, text);
    }
    const std::size_t added = rtf::editorLength(part) - (empty() ? 0 : before);
    replace(p, q - p + 1, std::move(part.paragraphs), false);
    // Example: with the caret at 5 and no selection, inserting "abc" adds three positions, so
    // selStart becomes 8, behind the new text.
    selStart = static_cast<int>(start + added);
    selLength = 0;
}

void NoteBox::setTypingFormat(const rtf::CharFormat& format) {
    typingFormat_ = format;
    ++typingRevision_;
    changed();
}

void NoteBox::Undo() {
    if (!undo_) {
        return;
    }
    // undo_ is emptied before replace, which then stores the reverse change as the new undo step;
    // that is why a second Undo repeats the change.
    ParagraphChange last = std::move(*undo_);
    undo_.reset();
    replace(last.first, last.count, std::move(last.before), false);
}

void NoteBox::replace(std::size_t first, std::size_t removed, std::vector<rtf::Paragraph> paragraphs, bool byUser) {
    auto& ps = doc_.paragraphs;
    // Clamping means a range past the end removes nothing and inserts at the end.
    first = std::min(first, ps.size());
    removed = std::min(removed, ps.size() - first);
    const auto from = ps.begin() + static_cast<std::ptrdiff_t>(first);
    std::vector<rtf::Paragraph> before(std::make_move_iterator(from),
                                       std::make_move_iterator(from + static_cast<std::ptrdiff_t>(removed)));
    ps.erase(from, from + static_cast<std::ptrdiff_t>(removed));
    std::size_t added = paragraphs.size();
    ps.insert(ps.begin() + static_cast<std::ptrdiff_t>(first), std::make_move_iterator(paragraphs.begin()),
              std::make_move_iterator(paragraphs.end()));
    if (ps.empty()) {
        ps.emplace_back();
        first = 0;
        added = 1;
    }
    // Typing in one place is one undo step: a user change inside the paragraphs of the last one
    // joins it.
    if (byUser && undoFromUser_ && undo_ && first >= undo_->first && first + removed <= undo_->first + undo_->count) {
        undo_->count = undo_->count + added - removed;
    } else {
        undo_ = ParagraphChange{first, added, removed, std::move(before)};
        undoFromUser_ = byUser;
    }
    ++revision_;
    if (byUser) {
        userRevision_ = revision_;
        lastModelChange_.reset();
    } else {
        lastModelChange_ = ParagraphChange{first, added, removed, {}};
    }
    const int n = length();
    // Example: with a new length of 10, selStart 12 becomes 10, and selStart 8 with selLength 5
    // ends at 10 with selLength 2.
    if (selStart > n) {
        selStart = n;
    }
    if (selStart + selLength > n) {
        selLength = n - selStart;
    }
    changedNote();
}

void NoteBox::changedNote() {
    changed();
    if (onChange) {
        onChange();
    }
}

}  // namespace notepad
