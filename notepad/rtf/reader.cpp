/*
 * Parses RTF note files into the Document model in one pass over the bytes. Reader::run dispatches
 * each brace, control sequence and text byte; groups save and restore a State on a stack, and its
 * destination decides whether input becomes note text, a font entry, a colour entry or nothing.
 * Text bytes are buffered and decoded with the current code page when the format changes or a
 * character is emitted, then appended to the open paragraph under the format built from State and
 * the two tables. readNote adds a plain-text fallback for bytes that are not RTF.
 */
#include "notepad/rtf/reader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "common/cp1252.h"
#include "common/percent_escape.h"
#include "common/utf8.h"
#include "common/utf8_check.h"
#include "notepad/rtf/code_page.h"

namespace notepad::rtf {

namespace {

// Where a group's content goes: note text, nowhere, the font table or the colour table.
enum class Dest { Text, Skip, FontTable, ColorTable };

struct State {
    Dest dest = Dest::Text;
    int font = -1;  // -1: the default font
    // Font size in half points as \fs gives it: 24 is 12 points.
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    // Indices into the colour table; 0 and out-of-range indices give no colour.
    int color = 0;
    int highlight = 0;
    int uc = 1;
    Align align = Align::Left;
};

struct FontEntry {
    // The name as read: bytes in the font's code page, and characters given by \\u between them.
    struct Piece {
        std::string bytes;
        char32_t codePoint = 0;  // not 0: this piece is one character given by \\u
    };
    std::vector<Piece> pieces;
    int charset = -1;
    std::string name;  // decoded when the entry ends

    void addByte(char c) {
        if (pieces.empty() || pieces.back().codePoint != 0) {
            pieces.emplace_back();
        }
        pieces.back().bytes += c;
    }
};

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Destinations whose content is no text of the note.
bool skippedDestination(std::string_view word) {
    static constexpr std::array<std::string_view, 34> kWords{"stylesheet",
                                                             "info",
                                                             "pict",
                                                             "object",
                                                             "header",
                                                             "headerl",
                                                             "headerr",
                                                             "headerf",
                                                             "footer",
                                                             "footerl",
                                                             "footerr",
                                                             "footerf",
                                                             "footnote",
                                                             "xe",
                                                             "tc",
                                                             "txe",
                                                             "rxe",
                                                             "fldinst",
                                                             "bkmkstart",
                                                             "bkmkend",
                                                             "shp",
                                                             "shpinst",
                                                             "nonshppict",
                                                             "listtable",
                                                             "listoverridetable",
                                                             "rsidtbl",
                                                             "pn",
                                                             "themedata",
                                                             "colorschememapping",
                                                             "latentstyles",
                                                             "datastore",
                                                             "generator",
                                                             "revtbl",
                                                             "filetbl"};
    return std::find(kWords.begin(), kWords.end(), word) != kWords.end();
}

class Reader {
  public:
    // The default Document holds one paragraph; clearing it lets run add exactly one per \par,
    // plus the final one added there.
    explicit Reader(std::string_view in) : in_(in) { doc_.paragraphs.clear(); }

    Document run() {
        // Bytes after the outermost group's closing brace are never read.
        while (pos_ < in_.size()) {
            const char c = in_[pos_++];
            if (c == '{') {
                openGroup();
            } else if (c == '}') {
                if (!closeGroup()) {
                    break;  // the document's outermost group has ended
                }
            } else if (c == '\\') {
                controlSequence();
            } else {
                textByte(c);
            }
        }
        flushBytes();
        // The text after the last \par is a paragraph when there is any (a file ends with \par).
        if (doc_.paragraphs.empty() || !paragraph_.spans.empty()) {
            endParagraph();
        }
        return std::move(doc_);
    }

  private:
    void openGroup() {
        flushBytes();
        skipFallback_ = 0;
        // overflow_ counts groups opened past kMaxDepth; while it is above zero nothing is pushed
        // and closeGroup only counts down, so the deep content's own braces still balance.
        if (overflow_ > 0 || stack_.size() >= static_cast<std::size_t>(kMaxDepth)) {
            ++overflow_;  // too deep: the group and its content are dropped
            return;
        }
        stack_.push_back(state_);
        firstInGroup_ = true;
    }

    bool closeGroup() {
        flushBytes();
        skipFallback_ = 0;
        if (overflow_ > 0) {
            --overflow_;
            return true;
        }
        // A '}' with no saved state also ends the reading.
        if (stack_.empty()) {
            return false;
        }
        if (state_.dest == Dest::FontTable && stack_.back().dest == Dest::FontTable) {
            finishFont();  // an entry of its own group may end without ";"
        }
        // Restoring the saved state undoes every format and destination change made inside the
        // group; an empty stack afterwards means the outermost group closed.
        state_ = stack_.back();
        stack_.pop_back();
        firstInGroup_ = false;
        ignorable_ = false;
        return !stack_.empty();
    }

    void controlSequence() {
        if (pos_ >= in_.size()) {
            return;
        }
        const char c = in_[pos_];
        if (!isLetter(c)) {
            ++pos_;
            controlSymbol(c);
            return;
        }
        const std::size_t start = pos_;
        while (pos_ < in_.size() && isLetter(in_[pos_])) {
            ++pos_;
        }
        // Words are compared by at most their first 32 letters.
        const std::string_view word = in_.substr(start, std::min<std::size_t>(pos_ - start, 32));
        bool hasParam = false;
        bool negative = false;
        std::int64_t value = 0;
        // A '-' is a sign only when a digit follows it.
        if (pos_ < in_.size() && in_[pos_] == '-' && pos_ + 1 < in_.size() && isDigit(in_[pos_ + 1])) {
            negative = true;
            ++pos_;
        }
        // Only the first ten digits are accumulated, which fits std::int64_t; the value is then
        // clamped to int, so \fs99999999999 passes 2147483647 on.
        int digits = 0;
        while (pos_ < in_.size() && isDigit(in_[pos_])) {
            if (digits < 10) {
                value = value * 10 + (in_[pos_] - '0');
            }
            ++digits;
            ++pos_;
            hasParam = true;
        }
        // One space after a control word is its delimiter, not text.
        if (pos_ < in_.size() && in_[pos_] == ' ') {
            ++pos_;
        }
        value = std::clamp<std::int64_t>(negative ? -value : value, INT32_MIN, INT32_MAX);
        controlWord(word, hasParam, static_cast<int>(value));
    }

    void controlSymbol(char c) {
        if (c == '*') {
            ignorable_ = true;
            return;
        }
        if (c == '\'') {
            int byte = -1;
            // A \' without two hex digits takes nothing more, yet still counts as one fallback
            // character.
            if (pos_ + 1 < in_.size() && common::hexDigit(in_[pos_]) >= 0 && common::hexDigit(in_[pos_ + 1]) >= 0) {
                byte = common::hexDigit(in_[pos_]) * 16 + common::hexDigit(in_[pos_ + 1]);
                pos_ += 2;
            }
            if (skipFallback_ > 0) {
                --skipFallback_;
                return;
            }
            if (byte >= 0) {
                pendingByte(static_cast<char>(byte));
            }
            return;
        }
        // A backslash before a raw line end reads as \par.
        if (c == '\r' || c == '\n') {
            controlWord("par", false, 0);
            return;
        }
        if (skipFallback_ > 0) {
            --skipFallback_;
            return;
        }
        switch (c) {
            case '\\':
            case '{':
            case '}':
                // Escaped braces and backslashes join the byte buffer as literal text.
                pendingByte(c);
                break;
            case '~':
                emitCodePoint(0xA0);
                break;
            case '_':
                emitCodePoint(0x2011);
                break;
            case '-':  // an optional hyphen shows only at a line end
            default:
                break;
        }
    }

    void controlWord(std::string_view word, bool hasParam, int value) {
        const bool first = firstInGroup_;
        const bool ignorable = ignorable_;
        firstInGroup_ = false;
        ignorable_ = false;
        // \bin is checked before any destination or overflow test, so its data is skipped even
        // inside ignored groups; a negative count skips nothing and the skip stops at the input's
        // end.
        if (word == "bin") {
            // Binary data: skipped whole, whatever the destination.
            flushBytes();
            pos_ += std::min<std::size_t>(static_cast<std::size_t>(std::max(value, 0)), in_.size() - pos_);
            return;
        }
        if (state_.dest == Dest::Skip || overflow_ > 0) {
            return;
        }
        if (skipFallback_ > 0 && word != "u") {
            --skipFallback_;
            return;
        }
        if (first && ignorable) {
            state_.dest = Dest::Skip;  // "\*" destinations are skipped unless known
            return;
        }
        // Everything inside the font or colour table is routed there and never reaches textWord.
        if (state_.dest == Dest::FontTable) {
            fontTableWord(word, value);
            return;
        }
        if (state_.dest == Dest::ColorTable) {
            const int v = std::clamp(value, 0, 255);
            if (word == "red") {
                // The colour packs red in bits 0-7, green in 8-15 and blue in 16-23; each part is
                // clamped to 0..255 and the other parts are kept.
                colorPart_ = (colorPart_ & 0xFFFF00) | static_cast<common::Color>(v);
                colorSet_ = true;
            } else if (word == "green") {
                colorPart_ = (colorPart_ & 0xFF00FF) | (static_cast<common::Color>(v) << 8);
                colorSet_ = true;
            } else if (word == "blue") {
                colorPart_ = (colorPart_ & 0x00FFFF) | (static_cast<common::Color>(v) << 16);
                colorSet_ = true;
            }
            return;
        }
        if (word == "fonttbl") {
            flushBytes();
            state_.dest = Dest::FontTable;
            return;
        }
        if (word == "colortbl") {
            flushBytes();
            state_.dest = Dest::ColorTable;
            return;
        }
        if (skippedDestination(word)) {
            flushBytes();
            state_.dest = Dest::Skip;
            return;
        }
        textWord(word, hasParam, value);
    }

    void fontTableWord(std::string_view word, int value) {
        // \f starts a new entry and finishes the previous one, so entries without a closing ';'
        // are kept.
        if (word == "f") {
            finishFont();
            fontNumber_ = value;
            fontOpen_ = true;
        } else if (word == "fcharset") {
            fontEntry_.charset = value;
        } else if (word == "u") {
            // A character of the font name given by its number (negative numbers count from 65536).
            const long cp = value < 0 ? value + 65536L : value;
            // Surrogate halves and out-of-range numbers are dropped here, not combined as in note
            // text.
            if (cp > 0 && cp < 0x110000 && !(cp >= 0xD800 && cp <= 0xDFFF)) {
                fontEntry_.pieces.push_back({{}, static_cast<char32_t>(cp)});
            }
            // The fallback characters after it are then skipped by textByte and controlSymbol.
            skipFallback_ = state_.uc;
        }
    }

    void finishFont() {
        if (!fontOpen_) {
            return;
        }
        const int cp = codePageOfCharset(fontEntry_.charset);
        // Only character sets above 2 with a known code page override the document's code page;
        // the others decode with codePage_ as set so far.
        const int codePage = cp != 0 && fontEntry_.charset > 2 ? cp : codePage_;
        std::string name;
        for (const FontEntry::Piece& p : fontEntry_.pieces) {
            if (p.codePoint != 0) {
                common::utf8::appendCodePoint(name, p.codePoint);
            } else {
                name += decodeCodePage(p.bytes, codePage);
            }
        }
        while (!name.empty() && (name.back() == ' ' || name.back() == ';')) {
            name.pop_back();
        }
        while (!name.empty() && name.front() == ' ') {
            name.erase(name.begin());
        }
        fontEntry_.name = name;
        // A repeated font number replaces the earlier entry.
        fonts_[fontNumber_] = fontEntry_;
        fontEntry_ = {};
        fontOpen_ = false;
    }

    void textWord(std::string_view word, bool hasParam, int value) {
        // A flag word without a parameter, or with a non-zero one, turns the flag on; \b0 turns it
        // off.
        const bool on = !hasParam || value != 0;
        if (word == "u") {
            flushBytes();
            unicode(value);
            skipFallback_ = state_.uc;
            return;
        }
        if (word == "uc") {
            state_.uc = std::clamp(value, 0, 16);
            return;
        }
        if (word == "ansicpg") {
            // Taken as given; a code page decodeCodePage cannot name is later decoded as 1252.
            codePage_ = value;
            return;
        }
        if (word == "deff") {
            defaultFont_ = value;
            return;
        }
        // \sect and \row end a paragraph like \par, and \cell becomes a tab below, so tables read
        // as tab-separated lines.
        if (word == "par" || word == "sect" || word == "row") {
            flushBytes();
            endParagraph();
            return;
        }
        if (word == "line") {
            emitCodePoint(0x2028);
            return;
        }
        if (word == "tab" || word == "cell") {
            emitCodePoint('\t');
            return;
        }
        static const std::map<std::string_view, char32_t> kCharacters{
            {"emdash", 0x2014},    {"endash", 0x2013},    {"bullet", 0x2022},  {"lquote", 0x2018},  {"rquote", 0x2019},
            {"ldblquote", 0x201C}, {"rdblquote", 0x201D}, {"emspace", 0x2003}, {"enspace", 0x2002}, {"qmspace", 0x2005},
            {"zwj", 0x200D},       {"zwnj", 0x200C},      {"zwbo", 0x200B},    {"zwnbo", 0xFEFF}};
        if (const auto it = kCharacters.find(word); it != kCharacters.end()) {
            emitCodePoint(it->second);
            return;
        }
        // Formats: the bytes so far belong to the old one.
        flushBytes();
        // \pard resets only the alignment; no other paragraph property is tracked.
        if (word == "pard") {
            state_.align = Align::Left;
        } else if (word == "ql") {
            state_.align = Align::Left;
        } else if (word == "qc") {
            state_.align = Align::Center;
        } else if (word == "qr") {
            state_.align = Align::Right;
        } else if (word == "qj") {
            state_.align = Align::Justify;
        } else if (word == "plain") {
            const int uc = state_.uc;
            const Dest dest = state_.dest;
            const Align align = state_.align;
            state_ = State{};
            state_.uc = uc;
            state_.dest = dest;
            state_.align = align;
        } else if (word == "f") {
            state_.font = value;
        } else if (word == "fs") {
            // Sizes up to 3276 half points are taken; zero or negative falls back to 24.
            state_.halfPoints = value > 0 ? std::min(value, 3276) : 24;
        } else if (word == "b") {
            state_.bold = on;
        } else if (word == "i") {
            state_.italic = on;
        } else if (word == "ul" || word == "uld" || word == "uldb" || word == "ulw" || word == "uldash" ||
                   word == "uldashd" || word == "uldashdd" || word == "ulth" || word == "ulwave" || word == "ulhwave" ||
                   word == "ululdbwave" || word == "ulthd" || word == "ulthdash") {
            state_.underline = on;
        } else if (word == "ulnone") {
            state_.underline = false;
        } else if (word == "strike" || word == "striked") {
            state_.strike = on;
        } else if (word == "cf") {
            state_.color = value;
        } else if (word == "highlight" || word == "cb" || word == "chcbpat") {
            state_.highlight = value;
        }
    }

    void unicode(int value) {
        char32_t cp = static_cast<char32_t>(value < 0 ? value + 65536 : value);
        if (cp >= 0xD800 && cp < 0xDC00) {
            highSurrogate_ = cp;
            return;
        }
        if (cp >= 0xDC00 && cp < 0xE000) {
            if (highSurrogate_ != 0) {
                cp = 0x10000 + ((highSurrogate_ - 0xD800) << 10) + (cp - 0xDC00);
                highSurrogate_ = 0;
            } else {
                cp = 0xFFFD;
            }
        } else if (cp > 0x10FFFF) {
            cp = 0xFFFD;
        }
        highSurrogate_ = 0;
        emitCodePoint(cp);
    }

    void textByte(char c) {
        if (overflow_ > 0 || state_.dest == Dest::Skip) {
            return;
        }
        // Raw line ends in RTF are layout of the file, not text.
        if (c == '\r' || c == '\n') {
            return;
        }
        if (skipFallback_ > 0) {
            --skipFallback_;
            return;
        }
        if (state_.dest == Dest::FontTable) {
            // ';' closes a font entry only as a raw byte; one given through \' joins the name by
            // pendingByte.
            if (c == ';') {
                finishFont();
            } else if (fontOpen_) {
                fontEntry_.addByte(c);
            }
            return;
        }
        if (state_.dest == Dest::ColorTable) {
            if (c == ';') {
                // Each ';' closes one colour entry; an entry without \red, \green or \blue stays
                // empty and means the automatic colour.
                colors_.push_back(colorSet_ ? std::optional<common::Color>(colorPart_) : std::nullopt);
                colorPart_ = 0;
                colorSet_ = false;
            }
            return;
        }
        if (c == '\t') {
            emitCodePoint('\t');
            return;
        }
        if (static_cast<unsigned char>(c) < 0x20) {
            return;
        }
        pendingByte(c);
    }

    void pendingByte(char c) {
        if (overflow_ > 0 || state_.dest == Dest::Skip) {
            return;
        }
        if (state_.dest == Dest::FontTable) {
            if (fontOpen_) {
                fontEntry_.addByte(c);
            }
            return;
        }
        // The colour table's only meaningful byte is ';', which textByte handles, so bytes
        // reaching here are dropped.
        if (state_.dest != Dest::Text) {
            return;
        }
        bytes_ += c;
    }

    int currentCodePage() const {
        // Font -1, none set since \plain or the start, uses the \deff font.
        const int font = state_.font >= 0 ? state_.font : defaultFont_;
        if (const auto it = fonts_.find(font); it != fonts_.end()) {
            if (const int cp = codePageOfCharset(it->second.charset); cp != 0 && it->second.charset > 2) {
                return cp;
            }
        }
        return codePage_;
    }

    // Every font change and group brace flushes first, so one buffer's bytes decode with the code
    // page of a single font.
    void flushBytes() {
        if (bytes_.empty()) {
            return;
        }
        std::string text;
        bool plainAscii = true;
        for (const char c : bytes_) {
            plainAscii = plainAscii && static_cast<unsigned char>(c) < 0x80;
        }
        text = plainAscii ? bytes_ : decodeCodePage(bytes_, currentCodePage());
        bytes_.clear();
        emit(text);
    }

    void emitCodePoint(char32_t cp) {
        // Characters are dropped outside note text, e.g. \~ inside a skipped group.
        if (overflow_ > 0 || state_.dest != Dest::Text) {
            return;
        }
        flushBytes();
        std::string s;
        common::utf8::appendCodePoint(s, cp);
        emit(s);
    }

    CharFormat currentFormat() const {
        CharFormat f;
        const int font = state_.font >= 0 ? state_.font : defaultFont_;
        if (const auto it = fonts_.find(font); it != fonts_.end()) {
            // A font number missing from the table leaves the face empty, i.e. the note's default.
            f.font = it->second.name;
        }
        f.size = state_.halfPoints / 2.0;
        f.bold = state_.bold;
        f.italic = state_.italic;
        f.underline = state_.underline;
        f.strike = state_.strike;
        // Index 0 is never looked up, so \cf0 always means automatic colour; an index whose entry
        // is empty gives none too.
        if (state_.color > 0 && static_cast<std::size_t>(state_.color) < colors_.size()) {
            f.color = colors_[static_cast<std::size_t>(state_.color)];
        }
        if (state_.highlight > 0 && static_cast<std::size_t>(state_.highlight) < colors_.size()) {
            f.highlight = colors_[static_cast<std::size_t>(state_.highlight)];
        }
        return f;
    }

    void emit(const std::string& text) {
        if (text.empty()) {
            return;
        }
        CharFormat f = currentFormat();
        auto& spans = paragraph_.spans;
        // Text in the same format as the last span extends it, so one run stays a single span
        // across flushes.
        if (!spans.empty() && spans.back().format == f) {
            spans.back().text += text;
        } else {
            spans.push_back(Span{text, std::move(f)});
        }
    }

    void endParagraph() {
        // The alignment in force at \par applies to the whole paragraph, even if it changed
        // mid-paragraph.
        paragraph_.align = state_.align;
        doc_.paragraphs.push_back(std::move(paragraph_));
        paragraph_ = Paragraph{};
    }

    std::string_view in_;
    std::size_t pos_ = 0;
    State state_;
    std::vector<State> stack_;
    int overflow_ = 0;
    bool firstInGroup_ = false;
    bool ignorable_ = false;
    int skipFallback_ = 0;
    char32_t highSurrogate_ = 0;
    // Text bytes not yet decoded, all in the current format.
    std::string bytes_;
    // The document's code page from \ansicpg, 1252 until one is given.
    int codePage_ = 1252;
    int defaultFont_ = 0;
    std::map<int, FontEntry> fonts_;
    FontEntry fontEntry_;
    int fontNumber_ = 0;
    bool fontOpen_ = false;
    // Colour table entries in file order; \cf and \highlight values index into it.
    std::vector<std::optional<common::Color>> colors_;
    common::Color colorPart_ = 0;
    bool colorSet_ = false;
    Paragraph paragraph_;
    Document doc_;
};

}  // namespace

bool isRtf(std::string_view bytes) {
    std::size_t i = 0;
    // The three-byte prefix readNote also strips is skipped, then any spaces, tabs and line ends.
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") {
        i = 3;
    }
    while (i < bytes.size() && (bytes[i] == ' ' || bytes[i] == '\t' || bytes[i] == '\r' || bytes[i] == '\n')) {
        ++i;
    }
    return bytes.substr(i, 5) == "{\\rtf";
}

std::optional<Document> readRtf(std::string_view bytes) {
    if (!isRtf(bytes)) {
        return std::nullopt;
    }
    // isRtf guarantees a '{', so find cannot return npos here.
    return Reader(bytes.substr(bytes.find('{'))).run();
}

Document readNote(std::string_view bytes) {
    if (auto doc = readRtf(bytes)) {
        return std::move(*doc);
    }
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") {
        bytes.remove_prefix(3);
    }
    // Non-RTF bytes become plain-text paragraphs: well-formed UTF-8 as is, anything else decoded
    // as Windows-1252.
    return fromPlainText(common::utf8::isWellFormed(bytes) ? std::string(bytes) : common::cp1252::decode(bytes));
}

}  // namespace notepad::rtf
