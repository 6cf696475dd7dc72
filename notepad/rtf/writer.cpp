/*
 * Turns a Document into RTF in two passes. The first pass collects every face and colour the spans
 * use into tables, each with a fixed index. The second pass writes the header and both tables,
 * then walks the paragraphs and spans. For each span it writes only the control words whose value
 * differs from the state a reader would already have, followed by the escaped text. faceName is
 * applied the same way when the tables are built and when spans look up their indices, so every
 * lookup finds its entry.
 */
#include "notepad/rtf/writer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "common/cp1252.h"
#include "common/utf8.h"

namespace notepad::rtf {

namespace {

// A face name as the font table can hold it and a reader gives it back: without control
// characters and ";" (which ends an entry), without blanks at either end; empty: the default face.
std::string faceName(std::string_view font, const std::string& fallback) {
    std::string name;
    // Bytes below 0x20 are dropped one at a time, so a UTF-8 sequence, whose bytes are all 0x80 or
    // above, passes whole.
    for (const char c : font) {
        if (static_cast<unsigned char>(c) >= 0x20 && c != ';') {
            name += c;
        }
    }
    const auto first = name.find_first_not_of(' ');
    if (first == std::string::npos) {
        return fallback;
    }
    // A non-blank exists here, so find_last_not_of succeeds: " Times ;" keeps " Times " and
    // returns "Times".
    return name.substr(first, name.find_last_not_of(' ') - first + 1);
}

// The "\'hh" or plain form of a face name in the font table.
void appendEscaped(std::string& out, std::string_view utf8, bool inText) {
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        // nextCodePoint moves pos past the decoded sequence, so the loop ends once the bytes are
        // used up.
        const char32_t cp = common::utf8::nextCodePoint(utf8, pos);
        if (cp == '\\' || cp == '{' || cp == '}') {
            out += '\\';
            out += static_cast<char>(cp);
        } else if (cp == '\t' && inText) {
            out += "\\tab ";
        } else if (cp == 0x2028 && inText) {
            out += "\\line ";
        } else if (cp < 0x20) {
            // Tab and U+2028 in face names reach this only for tab; both are kept only when
            // inText.
            continue;  // control characters have no place in the text
        } else if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (const int b = common::cp1252::fromUnicode(cp); b >= 0x80 && (cp < 0x80 || cp > 0x9F)) {
            static constexpr char kHex[] = "0123456789abcdef";
            out += "\\'";
            out += kHex[(b >> 4) & 0xF];
            out += kHex[b & 0xF];
        } else {
            auto unit = [&out](unsigned u) {
                out += "\\u";
                out += std::to_string(u >= 0x8000 ? static_cast<int>(u) - 65536 : static_cast<int>(u));
                out += '?';
            };
            if (cp >= 0x10000) {
                const char32_t v = cp - 0x10000;
                // A surrogate pair: U+1F600 gives v = 0xF600, so the high unit is 0xD83D and the
                // low unit is 0xDE00.
                unit(0xD800 + (v >> 10));
                unit(0xDC00 + (v & 0x3FF));
            } else {
                unit(cp);
            }
        }
    }
}

int halfPoints(double size) {
    // \fs counts half-points: 12 gives 24, and 10.3 gives lround(20.6) = 21. The clamp keeps zero,
    // negative or huge sizes within 1 to 3276.
    return std::clamp(static_cast<int>(std::lround(size * 2)), 1, 3276);
}

}  // namespace

std::string writeRtf(const Document& doc, const WriteDefaults& defaults) {
    // The tables: every face and colour the note uses, in the order of first use.
    std::vector<std::string> fonts{defaults.font};
    std::vector<common::Color> colors;
    // The default face is entry 0, matching \deff0 and the \f0 written first.
    std::map<std::string, int> fontIndex{{defaults.font, 0}};
    std::map<common::Color, int> colorIndex;
    std::size_t bytes = 0;
    for (const Paragraph& p : doc.paragraphs) {
        for (const Span& s : p.spans) {
            bytes += s.text.size();
            const std::string face = faceName(s.format.font, defaults.font);
            // emplace succeeds only for a face not seen before, and that face's index is its
            // position in fonts.
            if (fontIndex.emplace(face, static_cast<int>(fonts.size())).second) {
                fonts.push_back(face);
            }
            for (const auto& c : {s.format.color, s.format.highlight}) {
                // Only the low 24 bits count as the colour. Indices start at 1 because the table's
                // entry 0 is the empty ";" (automatic colour).
                if (c && colorIndex.emplace(*c & 0xFFFFFF, static_cast<int>(colors.size()) + 1).second) {
                    colors.push_back(*c & 0xFFFFFF);
                }
            }
        }
    }
    std::string out;
    // Reserves the text length plus an eighth for escapes and control words, plus room for the
    // header.
    out.reserve(bytes + bytes / 8 + 256);
    out += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl";
    for (std::size_t i = 0; i < fonts.size(); ++i) {
        out += "{\\f" + std::to_string(i) + "\\fnil\\fcharset0 ";
        appendEscaped(out, fonts[i], false);
        out += ";}";
    }
    out += "}\r\n{\\colortbl ;";
    for (const common::Color c : colors) {
        out += "\\red" + std::to_string(common::redOf(c)) + "\\green" + std::to_string(common::greenOf(c)) + "\\blue" +
               std::to_string(common::blueOf(c)) + ";";
    }
    out += "}\r\n\\viewkind4\\pard";

    // The state the reader has after what is written so far.
    int font = 0;
    // These match the "\f0\fs24" written below and a fresh \pard, so the first span writes only
    // the formats that differ.
    int size = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    int color = 0;
    int highlight = 0;
    Align align = Align::Left;
    out += "\\f0\\fs24";
    for (std::size_t pi = 0; pi < doc.paragraphs.size(); ++pi) {
        const Paragraph& p = doc.paragraphs[pi];
        const std::size_t before = out.size();
        // The first paragraph always writes its alignment, even Left, so the blank rule below has
        // a control word to end.
        if (p.align != align || pi == 0) {
            align = p.align;
            out += align == Align::Center    ? "\\qc"
                   : align == Align::Right   ? "\\qr"
                   : align == Align::Justify ? "\\qj"
                                             : "\\ql";
        }
        std::size_t wordsEnd = out.size();
        // words is true while a control word has been written with no blank after it yet.
        bool words = out.size() != before || pi == 0;
        for (const Span& s : p.spans) {
            const CharFormat& f = s.format;
            // Only control words added for this span, or words still pending, call for a blank;
            // otherwise text continues directly.
            wordsEnd = out.size();
            // The first pass entered every face and colour, so these lookups find existing entries
            // and never add index 0 by mistake.
            const int wantFont = fontIndex[faceName(f.font, defaults.font)];
            const int wantSize = halfPoints(f.size > 0 ? f.size : defaults.size);
            const int wantColor = f.color ? colorIndex[*f.color & 0xFFFFFF] : 0;
            const int wantHighlight = f.highlight ? colorIndex[*f.highlight & 0xFFFFFF] : 0;
            if (wantFont != font) {
                out += "\\f" + std::to_string(font = wantFont);
            }
            if (wantSize != size) {
                out += "\\fs" + std::to_string(size = wantSize);
            }
            if (f.bold != bold) {
                out += (bold = f.bold) ? "\\b" : "\\b0";
            }
            if (f.italic != italic) {
                out += (italic = f.italic) ? "\\i" : "\\i0";
            }
            if (f.underline != underline) {
                out += (underline = f.underline) ? "\\ul" : "\\ulnone";
            }
            if (f.strike != strike) {
                out += (strike = f.strike) ? "\\strike" : "\\strike0";
            }
            if (wantColor != color) {
                out += "\\cf" + std::to_string(color = wantColor);
            }
            if (wantHighlight != highlight) {
                out += "\\highlight" + std::to_string(highlight = wantHighlight);
            }
            // A blank ends the last control word before the text.
            if (words || out.size() != wordsEnd) {
                out += ' ';
            }
            words = false;
            appendEscaped(out, s.text, true);
        }
        // Every paragraph ends with \par, as word processors write it; the reader drops the empty
        // paragraph after the last one.
        out += "\\par\r\n";
    }
    // Closes the group opened by "{\rtf1".
    out += "}\r\n";
    return out;
}

}  // namespace notepad::rtf
