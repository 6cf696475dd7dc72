/*
 * Builds the text of one appointment line. The note and time columns pass through fieldText and
 * timeField before appendLineFields joins them with the date-derived columns.
 */
#include "zudevav/recurrence/line_format.h"

#include "common/date_format.h"
#include "common/date_math.h"
#include "common/date_parse.h"

namespace zudevav::recurrence {

std::string fieldText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            // Replaces the break with the UTF-8 bytes of "¶", so out can grow beyond the reserved
            // size.
            out += "\xC2\xB6";  // ¶
            // A CR directly followed by LF is one line break, so it yields a single "¶" and the LF
            // is skipped.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
        } else if (c == '\t') {
            out.push_back(' ');
        } else {
            out.push_back(c);
        }
    }
    return out;
}

std::string timeField(std::string_view text) {
    if (const auto t = common::parseTime(text)) {
        return common::formatHhNn(*t);
    }
    return fieldText(text);
}

void appendLineFields(std::string& out, const common::Date& d, std::string_view time, WeekDigits week,
                      std::string_view noteColumn) {
    out += common::formatYmd(d);
    out.push_back('\t');
    out += time;
    out.push_back('\t');
    out += common::formatDdd(d);
    out.push_back('\t');
    // The quarter is always one digit, 1 to 4, so adding it to '0' gives its character.
    out.push_back(static_cast<char>('0' + common::quarterOf(d)));
    out += "Q\t";
    const int w = common::weekOfYear(d);
    // Only weeks 1 to 9 get the leading zero, e.g. week 3 becomes "03KW" under WeekDigits::Two.
    if (w < 10 && week == WeekDigits::Two) {
        out.push_back('0');
    }
    out += std::to_string(w);
    out += "KW\t";
    out += noteColumn;
}

}  // namespace zudevav::recurrence
