/*
 * Plans an export from the appointment rows. Each row is written as the full save would write it
 * and cut into date, time and note, and holiday lines ("#" anywhere in the note) are dropped
 * unless feiertage is set. The remaining lines are grouped so that a "}" line joins its "{" line,
 * and each group goes through shapeOf. A group is kept only when it touches the window. Its FNV-1a
 * hash over the fields both merges repeated groups and gives the UID, so the same lines always get
 * the same UID.
 */
#include "zudevav/icalendar/export_plan.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <unordered_set>

#include "common/appointment_file.h"
#include "common/case_fold.h"
#include "common/date_format.h"
#include "common/date_math.h"
#include "common/date_parse.h"

namespace zudevav::ical {

namespace {

// The line as the full save writes it, reduced to date field, time and note.
std::optional<SourceLine> sourceLineOf(const common::AppointmentRecord& row) {
    // A row writeLine cannot write gives no line, and planExport skips it without a note.
    const auto written = common::writeLine(row);
    if (!written) {
        return std::nullopt;
    }
    std::vector<std::string_view> fields;
    std::string_view rest = *written;
    // The line is split at every TAB, and the note is field 5; fields 2 to 4 play no part in an
    // event.
    for (std::size_t tab = rest.find('\t'); tab != std::string_view::npos; tab = rest.find('\t')) {
        fields.push_back(rest.substr(0, tab));
        rest.remove_prefix(tab + 1);
    }
    fields.push_back(rest);
    if (fields.size() < 6) {
        return std::nullopt;
    }
    return SourceLine{std::string(fields[0]), std::string(fields[1]), std::string(fields[5])};
}

enum class Bracket { None, Open, Close };

// A dated, non-yearly line with "{" (and no "}") opens a period, one with "}" (and no "{") closes
// one; a line with both is a one-day period in itself and stays a plain event.
Bracket bracketOf(const SourceLine& line) {
    // Timer lines (date not starting with a digit), unparseable dates and yearly lines ("*" first
    // in the note) never bracket, which lets groupLines dereference parseDate for every bracket
    // line.
    if (!common::beginsWithNumber(line.date) || !common::parseDate(line.date) ||
        (!line.note.empty() && line.note.front() == '*')) {
        return Bracket::None;
    }
    const bool open = line.note.find('{') != std::string::npos;
    const bool close = line.note.find('}') != std::string::npos;
    // Equal flags cover both plain cases: no brace at all, or "{" and "}" on the same line.
    if (open == close) {
        return Bracket::None;
    }
    return open ? Bracket::Open : Bracket::Close;
}

// The period's name for matching an end to its start: "{Ferien" and "}ferien " both give "ferien".
std::string periodLabel(const SourceLine& line) {
    std::string label = line.note;
    // Braces are removed wherever they stand and only blanks are trimmed; a note of nothing but
    // braces and blanks gives an empty label, which matches other empty labels.
    std::erase_if(label, [](char c) { return c == '{' || c == '}'; });
    const auto first = label.find_first_not_of(' ');
    const auto last = label.find_last_not_of(' ');
    return first == std::string::npos ? std::string() : common::toLower(label.substr(first, last - first + 1));
}

// Groups the lines into events: every line alone, except that each "}" line joins the open "{"
// line of the same name before it (by date and time), or else the latest open one.
std::vector<std::vector<std::size_t>> groupLines(const std::vector<SourceLine>& lines) {
    std::vector<std::size_t> brackets;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (bracketOf(lines[i]) != Bracket::None) {
            brackets.push_back(i);
        }
    }
    // Brackets pair in date and time order, not file order; the time field compares as text, and
    // stable_sort keeps file order for equal keys.
    std::stable_sort(brackets.begin(), brackets.end(), [&](std::size_t a, std::size_t b) {
        const auto da = common::parseDate(lines[a].date);
        const auto db = common::parseDate(lines[b].date);
        return std::tie(*da, lines[a].time) < std::tie(*db, lines[b].time);
    });
    std::vector<std::size_t> endOf(lines.size(), SIZE_MAX);
    std::vector<bool> isEnd(lines.size(), false);
    std::vector<std::size_t> open;
    for (const std::size_t i : brackets) {
        if (bracketOf(lines[i]) == Bracket::Open) {
            open.push_back(i);
            continue;
        }
        // A "}" with no open "{" before it is not marked as an end, so it stays an event of its
        // own.
        if (open.empty()) {
            continue;
        }
        const std::string label = periodLabel(lines[i]);
        // Searching from the back takes the latest open start with this label, or else the latest
        // open start of any label. Example: {Ferien 1 July, {Kur 5 July, }Ferien 10 August pairs
        // the August line with 1 July, and Kur is exported alone.
        auto match =
            std::find_if(open.rbegin(), open.rend(), [&](std::size_t s) { return periodLabel(lines[s]) == label; });
        // prev(match.base()) is the forward iterator to the same element the reverse iterator
        // points at, which erase needs.
        const auto it = match == open.rend() ? std::prev(open.end()) : std::prev(match.base());
        endOf[*it] = i;
        isEnd[i] = true;
        open.erase(it);
    }
    std::vector<std::vector<std::size_t>> groups;
    groups.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (isEnd[i]) {
            continue;
        }
        if (endOf[i] != SIZE_MAX) {
            groups.push_back({i, endOf[i]});
        } else {
            groups.push_back({i});
        }
    }
    return groups;
}

bool inWindow(const EventShape& s, const ExportOptions& o) {
    const common::Date lo = o.von.value_or(common::makeDate(common::kMinYear, 1, 1));
    const common::Date hi = o.bis.value_or(common::makeDate(common::kMaxYear, 12, 31));
    switch (s.repeat) {
        case Repeat::Weekly:
            // A weekly event has no end, so it counts as in the window whenever it starts by hi.
            return s.start <= hi;
        case Repeat::Yearly: {
            // The first anniversary on or after the window's start (29 February falls on the 28th
            // in other years) must lie inside it.
            const common::Date from = std::max(lo, s.start);
            // Two years suffice, because the anniversary in from's year is on or after from, or
            // else the next year's is. Example: start 2000-02-29 and von 2025-03-01: 2025-02-28
            // lies before from, so 2026-02-28 is taken and kept if it is not after bis.
            for (int y = common::yearOf(from); y <= common::yearOf(from) + 1 && y <= common::kMaxYear; ++y) {
                const int day = std::min(common::dayOf(s.start), common::daysInMonth(y, common::monthOf(s.start)));
                const common::Date a = common::makeDate(y, common::monthOf(s.start), day);
                if (a >= from) {
                    return a <= hi;
                }
            }
            return false;
        }
        case Repeat::None:
            break;
    }
    // A single event or a period is kept when its days overlap lo..hi.
    return s.start <= hi && s.end >= lo;
}

std::string lineText(const SourceLine& l) {
    return l.date + "\t" + l.time + "\t" + l.note;
}

}  // namespace

namespace {

// FNV-1a, 64 bit, over the fields with separators; "1" is the mapping's version.
std::uint64_t hashOf(const std::vector<SourceLine>& lines) {
    // These are the 64-bit FNV-1a offset basis and prime. 0x1E before each line and 0x1F between
    // fields keep field boundaries in the hash, so date "a" with time "bc" hashes differently from
    // date "ab" with time "c".
    std::uint64_t h = 14695981039346656037ULL;
    const auto add = [&](std::string_view s) {
        for (const char c : s) {
            h ^= static_cast<unsigned char>(c);
            h *= 1099511628211ULL;
        }
    };
    add("1");
    for (const auto& l : lines) {
        add("\x1e");
        add(l.date);
        add("\x1f");
        add(l.time);
        add("\x1f");
        add(l.note);
    }
    return h;
}

std::string uidOfHash(std::uint64_t h) {
    char hex[17];
    // %016llx always gives 16 digits, and the 17th byte holds the terminator.
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
    return std::string("zindor-") + hex + "@zindor";
}

}  // namespace

std::string uidOf(const std::vector<SourceLine>& lines) {
    return uidOfHash(hashOf(lines));
}

ExportPlan planExport(std::span<const common::AppointmentRecord> rows, const ExportOptions& options) {
    ExportPlan plan;
    std::vector<SourceLine> lines;
    lines.reserve(rows.size());
    std::size_t holidaysLeftOut = 0;
    for (const auto& row : rows) {
        auto line = sourceLineOf(row);
        if (!line) {
            continue;
        }
        if (!options.feiertage && line->note.find('#') != std::string::npos) {
            ++holidaysLeftOut;
            continue;
        }
        lines.push_back(std::move(*line));
    }
    // A timer's event starts on its first weekday from von, or from today when there is no window.
    const common::Date weekStart = options.von.value_or(options.today);
    std::unordered_set<std::uint64_t> hashes;
    hashes.reserve(lines.size());
    plan.events.reserve(lines.size());
    for (const auto& group : groupLines(lines)) {
        std::vector<SourceLine> own;
        own.reserve(group.size());
        for (const std::size_t i : group) {
            own.push_back(lines[i]);
        }
        auto shape = shapeOf(own, weekStart);
        if (!shape) {
            // Only the group's first line is quoted, which for a period is its "{" line.
            plan.notes.push_back("Ohne Datum oder Wochentag, nicht exportiert: " + lineText(own.front()));
            continue;
        }
        if (!inWindow(*shape, options)) {
            continue;
        }
        const std::uint64_t hash = hashOf(own);
        // Only groups whose fields are identical and in the same order merge; the first one keeps
        // its place.
        if (!hashes.insert(hash).second) {
            continue;  // the same line again: one event
        }
        ExportEvent e;
        e.uid = uidOfHash(hash);
        e.carryLines = linesOf(*shape) != own;
        // Only a note beginning with "#" counts as a holiday here, so a note with "#" further in
        // still gets alarms.
        e.alarms = options.holidayAlarms || own.front().note.front() != '#';
        e.shape = std::move(*shape);
        e.lines = std::move(own);
        plan.events.push_back(std::move(e));
    }
    if (holidaysLeftOut > 0) {
        plan.notes.push_back(std::to_string(holidaysLeftOut) +
                             " Feiertagszeilen nicht exportiert (mit --feiertage werden sie exportiert).");
    }
    return plan;
}

}  // namespace zudevav::ical
