/*
 * Turns text into dates, times, date-times and numbers. Each parser first tests the exact form the
 * files write and reads its fixed digit places. Otherwise it trims blanks and tabs and splits the
 * text into numbers with splitNumbers, which needs the whole text to be used up, and then lets
 * checked reject impossible dates. leadingNumber is separate: it reads a numeric prefix and gives
 * 0 when there is none.
 */
#include "common/date_parse.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace common {

namespace {

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) {
        s.remove_prefix(1);
    }
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) {
        s.remove_suffix(1);
    }
    return s;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads 1..maxDigits digits at pos; the number of digits read goes to count.
std::optional<int> readNumber(std::string_view s, std::size_t& pos, int maxDigits, int& count) {
    int value = 0;
    count = 0;
    while (pos < s.size() && isDigit(s[pos])) {
        // A run longer than maxDigits fails as a whole instead of stopping early, so "12345-1-1"
        // is no date.
        if (count == maxDigits) {
            return std::nullopt;
        }
        value = value * 10 + (s[pos] - '0');
        ++pos;
        ++count;
    }
    if (count == 0) {
        return std::nullopt;
    }
    return value;
}

// Splits s into exactly n numbers separated by sep; digit counts go to counts.
bool splitNumbers(std::string_view s, char sep, int n, const int* maxDigits, int* values, int* counts) {
    std::size_t pos = 0;
    for (int i = 0; i < n; ++i) {
        if (i > 0) {
            if (pos >= s.size() || s[pos] != sep) {
                return false;
            }
            ++pos;
        }
        const auto v = readNumber(s, pos, maxDigits[i], counts[i]);
        if (!v) {
            return false;
        }
        values[i] = *v;
    }
    // Trailing characters make the split fail, as in "2025-1-2x".
    return pos == s.size();
}

std::optional<Date> checked(int year, int month, int day) {
    // The fields are range-checked before makeDate is called; isValidDate then rejects days past
    // the month's end and years outside the system's range.
    if (month < 1 || month > 12 || day < 1 || day > 31) {
        return std::nullopt;
    }
    const Date d = makeDate(year, month, day);
    if (!isValidDate(d)) {
        return std::nullopt;
    }
    return d;
}

// The digits at the given places of s, as one number.
int digitsAt(std::string_view s, std::size_t from, std::size_t count) {
    int value = 0;
    for (std::size_t i = from; i < from + count; ++i) {
        value = value * 10 + (s[i] - '0');
    }
    return value;
}

}  // namespace

std::optional<Date> parseDate(std::string_view text) {
    // The file's own form, read directly: nearly every line of an appointment file has it.
    if (isYmdText(text)) {
        // isYmdText has checked that all eight places are digits, so digitsAt needs no checks; the
        // text is not trimmed on this path.
        return checked(digitsAt(text, 0, 4), digitsAt(text, 5, 2), digitsAt(text, 8, 2));
    }
    const std::string_view s = trim(text);
    int v[3];
    int c[3];
    static constexpr int kIso[] = {4, 2, 2};
    if (splitNumbers(s, '-', 3, kIso, v, c)) {
        // A year of one or two digits in the dash form is refused, so "25-01-02" is not read as
        // the year 25.
        if (c[0] < 3) {
            return std::nullopt;
        }
        return checked(v[0], v[1], v[2]);
    }
    static constexpr int kGerman[] = {2, 2, 4};
    if (splitNumbers(s, '.', 3, kGerman, v, c)) {
        int year = v[2];
        // Only two-digit years pivot: "1.2.25" becomes 2025 and "1.2.99" 1999, while a three-digit
        // year such as "1.2.125" stays the year 125.
        if (c[2] <= 2) {
            year += year < 30 ? 2000 : 1900;
        }
        return checked(year, v[1], v[0]);
    }
    return std::nullopt;
}

std::optional<Time> parseTime(std::string_view text) {
    if (isHhNnText(text)) {
        const int hour = digitsAt(text, 0, 2);
        const int minute = digitsAt(text, 3, 2);
        if (hour > 23 || minute > 59) {
            return std::nullopt;
        }
        return Time{hour, minute, 0};
    }
    const std::string_view s = trim(text);
    // Zeroed so that a form without seconds gives second 0.
    int v[3] = {0, 0, 0};
    int c[3];
    static constexpr int kDigits[] = {2, 2, 2};
    // The three-part form is tried first; when it fails, the two-part form is read into the same
    // arrays.
    const bool withSeconds = splitNumbers(s, ':', 3, kDigits, v, c);
    if (!withSeconds && !splitNumbers(s, ':', 2, kDigits, v, c)) {
        return std::nullopt;
    }
    if (v[0] > 23 || v[1] > 59 || v[2] > 59) {
        return std::nullopt;
    }
    return Time{v[0], v[1], v[2]};
}

std::optional<DateTime> parseDateTime(std::string_view text) {
    const std::string_view s = trim(text);
    // The first 'T' or blank after trimming splits the date from the time, as in "2025-05-02
    // 12:30".
    const std::size_t sep = s.find_first_of("T ");
    if (sep == std::string_view::npos) {
        return std::nullopt;
    }
    const auto date = parseDate(s.substr(0, sep));
    const auto time = parseTime(s.substr(sep + 1));
    if (!date || !time) {
        return std::nullopt;
    }
    return DateTime{*date, *time};
}

double leadingNumber(std::string_view text) {
    // Fast path for the common case of a plain whole number followed by a character that cannot
    // continue it ("2025-05-02" gives 2025).
    {
        std::size_t i = 0;
        long long value = 0;
        while (i < text.size() && i < 15 && isDigit(text[i])) {
            value = value * 10 + (text[i] - '0');
            ++i;
        }
        // At most 14 digits are taken here, so value cannot overflow; a longer run, or a next
        // character that could continue the number (a point, a blank or an exponent letter), falls
        // through to the full reading below.
        if (i > 0 && i < 15) {
            const char next = i < text.size() ? text[i] : '\0';
            // OR-ing with 0x20 lowers ASCII letters, so "E" and "D" match too.
            const char lower = static_cast<char>(next | 0x20);
            if (next != '.' && next != ' ' && next != '\t' && next != '\n' && lower != 'e' && lower != 'd') {
                return static_cast<double>(value);
            }
        }
    }
    std::string digits;  // the numeric characters with the blanks taken out
    std::size_t pos = 0;
    const auto skipBlanks = [&] {
        while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t' || text[pos] == '\n')) {
            ++pos;
        }
    };
    skipBlanks();
    if (pos + 1 < text.size() && text[pos] == '&') {
        const char kind = static_cast<char>(text[pos + 1] | 0x20);
        if (kind == 'h' || kind == 'o') {
            pos += 2;
            const int base = kind == 'h' ? 16 : 8;
            long long value = 0;
            while (pos < text.size()) {
                const char ch = text[pos];
                int d = -1;
                if (isDigit(ch)) {
                    d = ch - '0';
                } else if (base == 16 && ((ch | 0x20) >= 'a' && (ch | 0x20) <= 'f')) {
                    d = (ch | 0x20) - 'a' + 10;
                }
                if (d < 0 || d >= base) {
                    break;
                }
                // Past 2^40, further digits are still consumed but no longer added, which keeps
                // value from overflowing; "&H1F" gives 31.
                if (value < (1LL << 40)) {
                    value = value * base + d;
                }
                ++pos;
            }
            return static_cast<double>(value);
        }
    }
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        digits.push_back(text[pos++]);
    }
    bool point = false;
    bool anyDigit = false;
    while (pos < text.size()) {
        // Blanks inside the number are dropped, so "1 2" reads as 12.
        skipBlanks();
        if (pos >= text.size()) {
            break;
        }
        const char ch = text[pos];
        if (isDigit(ch)) {
            anyDigit = true;
            digits.push_back(ch);
        } else if (ch == '.' && !point) {
            point = true;
            digits.push_back(ch);
        } else {
            // A second point ends the number: "02.01.2000" keeps "02.01".
            break;
        }
        ++pos;
    }
    if (!anyDigit) {
        return 0.0;
    }
    // Exponent: "e" or "d" followed by optional sign and digits.
    if (pos < text.size() && ((text[pos] | 0x20) == 'e' || (text[pos] | 0x20) == 'd')) {
        std::size_t p = pos + 1;
        std::string exp = "e";
        if (p < text.size() && (text[p] == '+' || text[p] == '-')) {
            exp.push_back(text[p++]);
        }
        bool expDigits = false;
        while (p < text.size() && isDigit(text[p])) {
            exp.push_back(text[p++]);
            expDigits = true;
        }
        // An exponent letter without digits is ignored, so "1e" gives 1, while "1d3" gives 1000.
        if (expDigits) {
            digits += exp;
        }
    }
    const double value = std::strtod(digits.c_str(), nullptr);
    // A result that overflows to infinity, as for "1e999", is returned as 0.
    return std::isfinite(value) ? value : 0.0;
}

}  // namespace common
