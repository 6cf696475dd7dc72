#pragma once
// A rich-text note as paragraphs of formatted pieces of text: what the note file holds and what
// the note's box shows. Plain C++, no Qt.
//
// Positions in a document count as the editor counts them: a character of the basic plane is one,
// a character beyond it (most emoji) two, and every paragraph end one.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "common/color.h"

namespace notepad::rtf {

enum class Align { Left, Center, Right, Justify };

struct CharFormat {
    std::string font;  // face name; empty = the note's default face
    double size = 0;   // points; 0 = the note's default size
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    std::optional<common::Color> color;      // none = the automatic text colour
    std::optional<common::Color> highlight;  // none = no background
    bool operator==(const CharFormat&) const = default;
};

// A piece of a paragraph in one format. The text is UTF-8; '\t' is a tab and U+2028 a line break
// inside the paragraph.
struct Span {
    std::string text;
    CharFormat format;
    bool operator==(const Span&) const = default;
};

struct Paragraph {
    Align align = Align::Left;
    std::vector<Span> spans;
    bool operator==(const Paragraph&) const = default;
};

// Always holds at least one paragraph.
struct Document {
    std::vector<Paragraph> paragraphs{Paragraph{}};
    bool operator==(const Document&) const = default;
};

// The line break inside a paragraph (U+2028).
inline constexpr const char* kLineBreak = "\u2028";

// The text with paragraphs and line breaks as "\n".
std::string plainText(const Document& doc);

// A document of plain text: "\r\n", "\n" and "\r" end paragraphs; every piece gets the format.
Document fromPlainText(std::string_view utf8, const CharFormat& format = {});

// The number of characters without paragraph ends and line breaks (the status line's count).
std::size_t visibleCharacters(const Document& doc);

// The length in editor positions (see above), without the last paragraph's end.
std::size_t editorLength(const Document& doc);

// Neighbouring spans of equal format become one; empty spans go.
void normalize(Paragraph& paragraph);

// The format at an editor position (that of the character before it, as typing continues it).
CharFormat formatAt(const Document& doc, std::size_t position);

// Which parts of a format a change sets.
struct FormatMask {
    bool font = false;
    bool size = false;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    bool color = false;
    static FormatMask all() { return {true, true, true, true, true, true, true}; }
};

// Gives the characters in [start, start + length) the masked parts of format.
void applyFormat(Document& doc, std::size_t start, std::size_t length, const CharFormat& format, FormatMask mask);

// Inserts plain text (paragraph ends as "\n") at an editor position in the format there.
void insertText(Document& doc, std::size_t position, std::string_view utf8);

// Removes [start, start + length); paragraphs it joins keep the first one's alignment.
void removeRange(Document& doc, std::size_t start, std::size_t length);

// The part [start, start + length) as a document of its own.
Document slice(const Document& doc, std::size_t start, std::size_t length);

// The paragraph holding an editor position and the position where that paragraph begins.
std::pair<std::size_t, std::size_t> paragraphAt(const Document& doc, std::size_t position);

}  // namespace notepad::rtf
