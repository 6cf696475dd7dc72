/*
 * Measures and edits the rich-text model in editor positions. Each positional operation first maps
 * a position to a paragraph and an offset inside it (locate or paragraphAt), then splitAt cuts
 * spans so the range starts on a span boundary; after the change normalize rejoins equal
 * neighbours and drops empty spans. Each paragraph end counts as one position between paragraphs,
 * which is why the walks below advance by n + 1.
 */
#include "notepad/rtf/document.h"

#include <algorithm>

#include "common/utf8.h"

namespace notepad::rtf {

namespace {

// Editor positions of a piece of text: two for a character beyond the basic plane.
std::size_t units(std::string_view s) {
    // Example: "a" followed by U+1F600 gives 3, one for the letter and two for the emoji.
    std::size_t n = 0;
    std::size_t pos = 0;
    while (pos < s.size()) {
        n += common::utf8::nextCodePoint(s, pos) >= 0x10000 ? 2 : 1;
    }
    return n;
}

// The byte offset of an editor position within a piece (a position inside a character beyond the
// basic plane falls behind it).
std::size_t byteAt(std::string_view s, std::size_t position) {
    std::size_t n = 0;
    std::size_t pos = 0;
    // Example: for U+1F600 followed by "b", position 1 gives byte 4, the end of the four-byte
    // character, because n jumps from 0 to 2 in one step.
    while (pos < s.size() && n < position) {
        n += common::utf8::nextCodePoint(s, pos) >= 0x10000 ? 2 : 1;
    }
    return pos;
}

std::size_t paragraphUnits(const Paragraph& p) {
    std::size_t n = 0;
    for (const Span& s : p.spans) {
        n += units(s.text);
    }
    return n;
}

// Splits the paragraph's spans so that one begins at the offset; returns its index.
std::size_t splitAt(Paragraph& p, std::size_t offset) {
    std::size_t at = 0;
    // at is the start of span i. A span is split only when the offset falls strictly inside it; an
    // offset on a boundary returns the index of the span starting there, and the paragraph's end
    // returns spans.size(). Example: spans "ab","cd" and offset 3 become "ab","c","d" and return
    // 2.
    for (std::size_t i = 0; i < p.spans.size(); ++i) {
        const std::size_t n = units(p.spans[i].text);
        if (offset == at) {
            return i;
        }
        if (offset < at + n) {
            const std::size_t b = byteAt(p.spans[i].text, offset - at);
            Span tail{p.spans[i].text.substr(b), p.spans[i].format};
            p.spans[i].text.resize(b);
            p.spans.insert(p.spans.begin() + static_cast<std::ptrdiff_t>(i) + 1, std::move(tail));
            return i + 1;
        }
        at += n;
    }
    return p.spans.size();
}

// The paragraph holding an editor position and the offset inside it.
std::pair<std::size_t, std::size_t> locate(const Document& doc, std::size_t position) {
    std::size_t at = 0;
    for (std::size_t i = 0; i < doc.paragraphs.size(); ++i) {
        const std::size_t n = paragraphUnits(doc.paragraphs[i]);
        // A position on a paragraph's end (at + n) belongs to that paragraph; one past the
        // document's end lands in the last paragraph with its offset clamped. With paragraph
        // lengths 3 and 2, position 3 gives {0, 3}, 4 gives {1, 0} and 100 gives {1, 2}.
        if (position <= at + n || i + 1 == doc.paragraphs.size()) {
            return {i, std::min(position - std::min(position, at), n)};
        }
        at += n + 1;
    }
    return {0, 0};
}

// highlight has no mask bit, so applyFormat never changes a span's background.
void merge(CharFormat& to, const CharFormat& from, FormatMask mask) {
    if (mask.font) {
        to.font = from.font;
    }
    if (mask.size) {
        to.size = from.size;
    }
    if (mask.bold) {
        to.bold = from.bold;
    }
    if (mask.italic) {
        to.italic = from.italic;
    }
    if (mask.underline) {
        to.underline = from.underline;
    }
    if (mask.strike) {
        to.strike = from.strike;
    }
    if (mask.color) {
        to.color = from.color;
    }
}

}  // namespace

std::string plainText(const Document& doc) {
    std::string out;
    for (std::size_t i = 0; i < doc.paragraphs.size(); ++i) {
        if (i > 0) {
            out += '\n';
        }
        for (const Span& s : doc.paragraphs[i].spans) {
            std::string_view t = s.text;
            std::size_t from = 0;
            for (std::size_t k = t.find(kLineBreak); k != std::string_view::npos; k = t.find(kLineBreak, from)) {
                out.append(t.substr(from, k - from));
                out += '\n';
                // Skips the three UTF-8 bytes of U+2028.
                from = k + 3;
            }
            out.append(t.substr(from));
        }
    }
    return out;
}

Document fromPlainText(std::string_view utf8, const CharFormat& format) {
    Document doc;
    // Clearing the default paragraph lets each line below add exactly one, so empty input gives
    // one empty paragraph and a trailing newline an empty last one.
    doc.paragraphs.clear();
    std::size_t from = 0;
    while (true) {
        const std::size_t end = utf8.find_first_of("\r\n", from);
        Paragraph p;
        const std::string_view line = utf8.substr(from, end == std::string_view::npos ? end : end - from);
        if (!line.empty()) {
            p.spans.push_back(Span{std::string(line), format});
        }
        doc.paragraphs.push_back(std::move(p));
        if (end == std::string_view::npos) {
            break;
        }
        from = end + 1;
        // A "\r\n" pair ends one paragraph: "a\r\nb" gives two paragraphs, while "a\n\rb" gives
        // three.
        if (utf8[end] == '\r' && from < utf8.size() && utf8[from] == '\n') {
            ++from;
        }
    }
    return doc;
}

std::size_t visibleCharacters(const Document& doc) {
    std::size_t n = 0;
    for (const Paragraph& p : doc.paragraphs) {
        for (const Span& s : p.spans) {
            std::size_t pos = 0;
            while (pos < s.text.size()) {
                // Counts code points, so an emoji counts one here but two in editor positions;
                // tabs are counted.
                if (common::utf8::nextCodePoint(s.text, pos) != 0x2028) {
                    ++n;
                }
            }
        }
    }
    return n;
}

std::size_t editorLength(const Document& doc) {
    std::size_t n = doc.paragraphs.empty() ? 0 : doc.paragraphs.size() - 1;
    for (const Paragraph& p : doc.paragraphs) {
        n += paragraphUnits(p);
    }
    return n;
}

void normalize(Paragraph& paragraph) {
    std::vector<Span> out;
    out.reserve(paragraph.spans.size());
    for (Span& s : paragraph.spans) {
        if (s.text.empty()) {
            continue;
        }
        // Equality covers the whole format, so spans differing only in highlight stay apart.
        if (!out.empty() && out.back().format == s.format) {
            out.back().text += s.text;
        } else {
            out.push_back(std::move(s));
        }
    }
    paragraph.spans = std::move(out);
}

CharFormat formatAt(const Document& doc, std::size_t position) {
    const auto [pi, offset] = locate(doc, position);
    const Paragraph& p = doc.paragraphs[pi];
    std::size_t at = 0;
    for (const Span& s : p.spans) {
        const std::size_t n = units(s.text);
        // The span containing or ending at the offset wins, i.e. the character before it; offset 0
        // matches no span and takes the first span's format, and an empty paragraph gives
        // CharFormat{}. With "ab" bold and "cd" plain, offset 2 gives bold and 3 plain.
        if (offset > at && offset <= at + n) {
            return s.format;
        }
        at += n;
    }
    return p.spans.empty() ? CharFormat{} : p.spans.front().format;
}

void applyFormat(Document& doc, std::size_t start, std::size_t length, const CharFormat& format, FormatMask mask) {
    if (length == 0) {
        return;
    }
    const std::size_t end = start + length;
    std::size_t at = 0;
    for (Paragraph& p : doc.paragraphs) {
        const std::size_t n = paragraphUnits(p);
        if (at >= end) {
            break;
        }
        // A paragraph is changed only when it overlaps the range; from and to are clipped to it,
        // so a range crossing a paragraph end formats the tail of one and the head of the next,
        // while the end itself holds no span.
        if (at + n > start) {
            const std::size_t from = start > at ? start - at : 0;
            const std::size_t to = std::min(n, end - at);
            const std::size_t first = splitAt(p, from);
            const std::size_t last = splitAt(p, to);
            for (std::size_t i = first; i < last; ++i) {
                merge(p.spans[i].format, format, mask);
            }
            normalize(p);
        }
        at += n + 1;
    }
}

void insertText(Document& doc, std::size_t position, std::string_view utf8) {
    if (utf8.empty()) {
        return;
    }
    const CharFormat format = formatAt(doc, position);
    const auto [pi, offset] = locate(doc, position);
    Document piece = fromPlainText(utf8, format);
    Paragraph& target = doc.paragraphs[pi];
    const std::size_t cut = splitAt(target, offset);
    std::vector<Span> tail(std::make_move_iterator(target.spans.begin() + static_cast<std::ptrdiff_t>(cut)),
                           std::make_move_iterator(target.spans.end()));
    target.spans.resize(cut);
    const Align align = target.align;
    // The first inserted line joins the target at the cut; later lines become new paragraphs with
    // the target's alignment, and the spans after the cut go to the last of them. Inserting "x\ny"
    // into "abcd" at 2 gives "abx" and "ycd".
    for (Span& s : piece.paragraphs.front().spans) {
        target.spans.push_back(std::move(s));
    }
    std::vector<Paragraph> more;
    for (std::size_t i = 1; i < piece.paragraphs.size(); ++i) {
        piece.paragraphs[i].align = align;
        more.push_back(std::move(piece.paragraphs[i]));
    }
    Paragraph& last = more.empty() ? target : more.back();
    for (Span& s : tail) {
        last.spans.push_back(std::move(s));
    }
    normalize(target);
    for (Paragraph& p : more) {
        normalize(p);
    }
    doc.paragraphs.insert(doc.paragraphs.begin() + static_cast<std::ptrdiff_t>(pi) + 1,
                          std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

void removeRange(Document& doc, std::size_t start, std::size_t length) {
    if (length == 0) {
        return;
    }
    const auto [p, from] = locate(doc, start);
    const auto [q, to] = locate(doc, start + length);
    Paragraph& last = doc.paragraphs[q];
    std::vector<Span> tail;
    {
        // The tail is taken before the first paragraph is cut: when start and end lie in one
        // paragraph, cutting first would resize away the tail's spans.
        const std::size_t cut = splitAt(last, to);
        tail.assign(std::make_move_iterator(last.spans.begin() + static_cast<std::ptrdiff_t>(cut)),
                    std::make_move_iterator(last.spans.end()));
    }
    Paragraph& first = doc.paragraphs[p];
    first.spans.resize(splitAt(first, from));
    for (Span& s : tail) {
        first.spans.push_back(std::move(s));
    }
    normalize(first);
    doc.paragraphs.erase(doc.paragraphs.begin() + static_cast<std::ptrdiff_t>(p) + 1,
                         doc.paragraphs.begin() + static_cast<std::ptrdiff_t>(q) + 1);
}

Document slice(const Document& doc, std::size_t start, std::size_t length) {
    const auto [p, pStart] = paragraphAt(doc, start);
    const auto [q, qStart] = paragraphAt(doc, start + length);
    Document out;
    out.paragraphs.assign(doc.paragraphs.begin() + static_cast<std::ptrdiff_t>(p),
                          doc.paragraphs.begin() + static_cast<std::ptrdiff_t>(q) + 1);
    // The end is trimmed first, measured from the copied first paragraph's start, so removing the
    // head afterwards cannot shift it. For "abc","defg" with start 1 and length 4, both are
    // copied, trimmed at 5 to "abc","d", then "a" goes, leaving "bc","d".
    const std::size_t end = start + length - pStart;
    removeRange(out, end, editorLength(out) - std::min(end, editorLength(out)));
    removeRange(out, 0, start - pStart);
    return out;
}

std::pair<std::size_t, std::size_t> paragraphAt(const Document& doc, std::size_t position) {
    std::size_t at = 0;
    for (std::size_t i = 0; i < doc.paragraphs.size(); ++i) {
        const std::size_t n = paragraphUnits(doc.paragraphs[i]);
        if (position <= at + n || i + 1 == doc.paragraphs.size()) {
            return {i, at};
        }
        at += n + 1;
    }
    return {0, 0};
}

}  // namespace notepad::rtf
