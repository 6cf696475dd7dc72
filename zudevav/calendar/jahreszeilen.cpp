#include "zudevav/calendar/jahreszeilen.h"

#include "common/data_folder.h"
#include "common/date_parse.h"
#include "common/row_stream.h"

namespace zudevav {

bool ZeileFuerJahr(std::string_view line, int jahr) {
    // A yearly entry moves into the year.
    if (line.find('*') != std::string_view::npos) {
        return true;
    }
    // A field "yyyy-mm-dd" is the row's date as it stands when it is a valid date and makes no
    // dated row when it is none, so its year decides (a holiday "#" of another year is not
    // counted either).
    const std::string_view field = line.substr(0, line.find('\t'));
    if (!common::isYmdText(field)) {
        return true;
    }
    const int y = (field[0] - '0') * 1000 + (field[1] - '0') * 100 + (field[2] - '0') * 10 + (field[3] - '0');
    if (y == jahr) {
        return true;
    }
    // Rows of an earlier year count only for the periods still open when the year begins.
    return y < jahr && (line.find('{') != std::string_view::npos || line.find('}') != std::string_view::npos);
}

common::Result<common::LoadResult> JahreszeilenLaden(const std::filesystem::path& dataFolder,
                                                     const TermineLadenOptionen& options) {
    const auto shown = common::parseDate(options.text1);
    const int jahr = common::yearOf(shown ? *shown : options.heute);
    common::LoadResult result;
    common::RowStreamCalls calls;
    calls.wanted = [&](std::string_view line) { return !result.cancelled && ZeileFuerJahr(line, jahr); };
    calls.row = [&](const common::LineCells& cells) { result.rows.emplace_back().assign(cells); };
    std::size_t stuecke = 0;
    calls.piece = [&](std::string_view) {
        // Input is let through from the second piece on (a small file is read without a pause); a
        // stopped load reads the rest of the file without making rows (the stream has no stop).
        if (++stuecke > 1 && !result.cancelled && options.every100Rows && !options.every100Rows(result.rows.size())) {
            result.cancelled = true;
        }
    };
    const auto read = common::streamAppointmentFile(
        options.datei.empty() ? common::appointmentFile(dataFolder) : options.datei, jahr, calls);
    if (!read) {
        return read.status();
    }
    result.fileMissing = read->fileMissing;
    result.holidayCount = read->holidayCount;
    if (!result.cancelled) {
        FeiertageEinfuegen(result.rows, result.holidayCount, options.text1, options.heute, dataFolder);
    }
    return result;
}

}  // namespace zudevav
