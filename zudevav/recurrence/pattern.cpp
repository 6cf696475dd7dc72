/*
 * Reads the Timerplus pattern. normalisePattern first brings the typed text into the form
 * "+year+interval+position", then parsePattern splits it at "+" and takes count and unit or
 * weekday from each piece. numberText and wholeCount share the limit kLargestWhole.
 */
#include "zudevav/recurrence/pattern.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "common/case_fold.h"
#include "common/date_parse.h"
#include "common/utf8.h"

namespace zudevav::recurrence {

namespace {

// The bound below which a whole double is treated as an exact integer, both for printing in
// numberText and for stepping in wholeCount.
constexpr double kLargestWhole = 1e15;

// Copies s while skipping every occurrence of what, searching left to right from just past the
// last hit, so occurrences do not overlap.
std::string removeAll(std::string_view s, std::string_view what) {
    std::string out;
    std::size_t pos = 0;
    while (true) {
        const std::size_t hit = s.find(what, pos);
        if (hit == std::string_view::npos) {
            out.append(s.substr(pos));
            return out;
        }
        out.append(s.substr(pos, hit - pos));
        pos = hit + what.size();
    }
}

struct CountAndWord {
    double count = 1;
    std::string word;
};

// "12M" -> 12 and "M"; "Fr" -> 1 and "Fr"; "0W" -> 1 and "0W".
CountAndWord readCount(std::string_view piece) {
    const double v = common::leadingNumber(piece);
    // The negated comparison also catches a NaN result, which is treated like no leading number.
    if (!(v > 0)) {
        return {1, std::string(piece)};
    }
    // The number's text is removed wherever it occurs, not only in front: "2M2" reads count 2 and
    // word "M".
    return {v, removeAll(piece, numberText(v))};
}

std::string fourDigits(int year) {
    char buf[16];
    // Zero-pads to four digits, e.g. 987 gives "0987", so the year search in normalisePattern
    // matches a four-digit year in the text.
    std::snprintf(buf, sizeof buf, "%04d", year);
    return buf;
}

}  // namespace

std::string numberText(double v) {
    // Whole values below 10^15 print as integers, e.g. 12.0 gives "12"; any other value takes up
    // to 15 significant digits, and its point becomes a comma, e.g. 1.5 gives "1,5".
    if (v == std::floor(v) && std::fabs(v) < kLargestWhole) {
        return std::to_string(static_cast<long long>(v));
    }
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.15G", v);
    std::string s(buf);
    for (char& c : s) {
        if (c == '.') {
            c = ',';
        }
    }
    return s;
}

std::string normalisePattern(std::string_view pattern, int startYear) {
    std::string s(pattern);
    // Only a text that contains a "+" and starts with a number gets the "+" here. The "+" test
    // also guarantees that s is not empty before front() is read.
    if (s.find('+') != std::string::npos && s.front() != '+' && common::leadingNumber(s) > 0) {
        s.insert(0, "+");
    }
    const std::string year = fourDigits(startYear);
    // The year is searched anywhere in the text, so a pattern that contains the four digits in any
    // piece gets no year put in front.
    if (s.find(year) == std::string::npos) {
        s = "+" + year + "+" + s;
    }
    if (s.empty() || s.front() != '+') {
        s.insert(0, "+");
    }
    // "++" -> "+" in one left-to-right pass ("+++" becomes "++"), then the blanks go.
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '+' && i + 1 < s.size() && s[i + 1] == '+') {
            ++i;
        }
        out.push_back(s[i]);
    }
    // Blanks are removed only after the "++" merge, so "+ +" ends up as "++".
    std::erase(out, ' ');
    return out;
}

ParsedPattern parsePattern(std::string_view pattern, int startYear) {
    // The appended "+++" guarantees four pieces for any input, e.g. "+2010+2W" gives "", "2010",
    // "2W" and "". Piece 0 is always empty because the normalised text starts with "+".
    const std::string s = normalisePattern(pattern, startYear) + "+++";
    // Pieces 1 to 3 after the empty piece 0 (the normalised text begins with "+").
    std::vector<std::string_view> pieces;
    std::size_t pos = 0;
    while (pieces.size() < 4) {
        const std::size_t plus = s.find('+', pos);
        pieces.push_back(std::string_view(s).substr(pos, plus - pos));
        pos = plus + 1;
    }
    ParsedPattern p;
    const double year = common::leadingNumber(pieces[1]);
    // A year piece without a positive leading number falls back to the start year.
    p.year = year > 0 ? year : startYear;

    const CountAndWord interval = readCount(pieces[2]);
    p.count = interval.count;
    // Only the first character decides the unit, so "Wochen" and "W" both give Weeks; any other
    // letter leaves Unit::None.
    const std::string letter = common::toLower(common::utf8::left(interval.word, 1));
    if (letter == "t") {
        p.unit = Unit::Days;
    } else if (letter == "w") {
        p.unit = Unit::Weeks;
    } else if (letter == "m") {
        p.unit = Unit::Months;
    } else if (letter == "q") {
        p.unit = Unit::Quarters;
    }
    if (p.unit != Unit::None) {
        p.unitLetter = letter;
    }

    const CountAndWord position = readCount(pieces[3]);
    p.position = position.count;
    // The weekday keeps just two lower-cased characters, so "Sonntag" gives "so"; with no word it
    // stays empty.
    p.weekday = common::toLower(common::utf8::left(position.word, 2));
    return p;
}

std::string patternHeading(const ParsedPattern& p) {
    std::string h = "TimerPlus = +" + numberText(p.year) + "+" + numberText(p.count) + p.unitLetter;
    // The position part is dropped only for the default of n = 1 with no weekday.
    if (!(p.position == 1 && p.weekday.empty())) {
        h += "+" + numberText(p.position) + p.weekday;
    }
    // The whole heading is upper-cased, unit letter and weekday included.
    return common::toUpper(h);
}

long long wholeCount(double count) {
    // Counts below 1, with a fraction, or at or above 10^15 give -1.
    if (count >= 1 && count == std::floor(count) && count < kLargestWhole) {
        return static_cast<long long>(count);
    }
    return -1;
}

}  // namespace zudevav::recurrence
