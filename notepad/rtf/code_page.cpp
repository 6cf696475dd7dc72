/*
 * Maps font character sets to Windows code pages and decodes byte strings to UTF-8. decodeCodePage
 * looks up an iconv encoding name through iconvName; code page 1252, and any number without a
 * name, go to the suite's own 1252 decoder instead of iconv.
 */
#include "notepad/rtf/code_page.h"

#include <iconv.h>

#include <cerrno>
#include <string>

#include "common/cp1252.h"

namespace notepad::rtf {

int codePageOfCharset(int charset) {
    switch (charset) {
        case 0:
        case 1:
        case 2:  // symbol fonts: their bytes stand for themselves
            return 1252;
        case 77:
            return 10000;
        case 128:
            return 932;
        case 129:
            return 949;
        case 134:
            return 936;
        case 136:
            return 950;
        case 161:
            return 1253;
        case 162:
            return 1254;
        case 163:
            return 1258;
        case 177:
            return 1255;
        case 178:
            return 1256;
        case 186:
            return 1257;
        case 204:
            return 1251;
        case 222:
            return 874;
        case 238:
            return 1250;
        case 255:
            return 437;
        default:
            return 0;
    }
}

namespace {

std::string iconvName(int codePage) {
    switch (codePage) {
        case 10000:
            return "MACINTOSH";
        case 437:
            return "CP437";
        case 850:
            return "CP850";
        case 874:
            return "CP874";
        case 932:
            return "CP932";
        case 936:
            return "CP936";
        case 949:
            return "CP949";
        case 950:
            return "CP950";
        case 20866:
            return "KOI8-R";
        case 28591:
            return "ISO-8859-1";
        case 28605:
            return "ISO-8859-15";
        case 65001:
            return "UTF-8";
        default:
            // Windows code pages 1250 to 1258 share one naming pattern, e.g. 1251 becomes
            // "CP1251".
            if (codePage >= 1250 && codePage <= 1258) {
                return "CP" + std::to_string(codePage);
            }
            return {};
    }
}

}  // namespace

std::string decodeCodePage(std::string_view bytes, int codePage) {
    // 1252 bypasses iconv even though iconvName would name it.
    const std::string name = codePage == 1252 ? std::string() : iconvName(codePage);
    if (name.empty()) {
        return common::cp1252::decode(bytes);
    }
    iconv_t cd = iconv_open("UTF-8", name.c_str());
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        return common::cp1252::decode(bytes);
    }
    std::string out;
    // iconv takes non-const char pointers and advances them, so the input is copied into a
    // writable string.
    std::string in(bytes);
    char* src = in.data();
    std::size_t left = in.size();
    char buffer[1024];
    // Output passes through a fixed 1024-byte buffer: when it fills, iconv stops with E2BIG, the
    // converted part is appended and the loop resumes where src now points.
    while (left > 0) {
        char* dst = buffer;
        std::size_t room = sizeof buffer;
        const std::size_t r = iconv(cd, &src, &left, &dst, &room);
        out.append(buffer, static_cast<std::size_t>(dst - buffer));
        if (r == static_cast<std::size_t>(-1) && errno != E2BIG) {
            // A byte the code page cannot decode, or a sequence cut off at the end.
            out += "\uFFFD";
            // Skipping one byte and resetting the converter's shift state lets decoding go on
            // after the bad byte; a sequence cut off at the end can therefore yield one U+FFFD for
            // each byte skipped.
            ++src;
            --left;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
    iconv_close(cd);
    return out;
}

}  // namespace notepad::rtf
