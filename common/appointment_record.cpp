/*
 * Keeps a row's ten cells in one TAB-joined string and finds a cell by counting TABs from the
 * start, so reading or replacing one cell costs a scan over the cells before it. Every setter
 * turns a TAB in the new text into a blank, which keeps the string at nine TABs and the cell
 * numbering intact.
 */
#include "common/appointment_record.h"

#include <algorithm>

namespace common {

// Nine TAB characters and nothing else: ten empty cells.
AppointmentRecord::AppointmentRecord() : joined_(kCells - 1, '\t') {}

AppointmentRecord::AppointmentRecord(std::initializer_list<std::string_view> cells) : AppointmentRecord() {
    std::array<std::string_view, kCells> all{};
    std::size_t i = 0;
    for (const auto& c : cells) {
        // Cells past the tenth are dropped; the array's default views leave the missing ones
        // empty.
        if (i < kCells) {
            all[i++] = c;
        }
    }
    assign(all);
}

std::pair<std::size_t, std::size_t> AppointmentRecord::range(std::size_t index) const {
    // Cells are short: a plain scan beats a library search call per cell.
    const char* p = joined_.data();
    const std::size_t n = joined_.size();
    std::size_t pos = 0;
    for (std::size_t i = 0; i < index; ++i) {
        // No end check here: this relies on index being below kCells and joined_ holding nine
        // TABs, so a TAB always comes before the end.
        while (p[pos] != '\t') {
            ++pos;
        }
        ++pos;
    }
    std::size_t end = pos;
    while (end < n && p[end] != '\t') {
        ++end;
    }
    return {pos, end};
}

std::string_view AppointmentRecord::cell(std::size_t index) const {
    if (index >= kCells) {
        return {};
    }
    const auto [b, e] = range(index);
    return std::string_view(joined_).substr(b, e - b);
}

namespace {

void appendClean(std::string& out, std::string_view text) {
    const std::size_t start = out.size();
    out.append(text);
    if (text.find('\t') != std::string_view::npos) {
        std::replace(out.begin() + static_cast<std::ptrdiff_t>(start), out.end(), '\t', ' ');
    }
}

}  // namespace

void AppointmentRecord::setCell(std::size_t index, std::string_view text) {
    if (index >= kCells) {
        return;
    }
    const auto [b, e] = range(index);
    std::string clean(text);
    std::replace(clean.begin(), clean.end(), '\t', ' ');
    joined_.replace(b, e - b, clean);
}

void AppointmentRecord::assign(const std::array<std::string_view, kCells>& cells) {
    std::size_t total = kCells - 1;
    for (const auto& c : cells) {
        total += c.size();
    }
    std::string next;
    next.reserve(total);
    for (std::size_t i = 0; i < kCells; ++i) {
        if (i > 0) {
            next.push_back('\t');
        }
        appendClean(next, cells[i]);
    }
    joined_ = std::move(next);
}

// Ends at the end of cell 5, e.g. "d\tt\tw\tq\tk\tn\t..." gives "d\tt\tw\tq\tk\tn" without the TAB
// that follows the note.
std::string_view AppointmentRecord::fileLine() const {
    return std::string_view(joined_).substr(0, range(kNote).second);
}

}  // namespace common
