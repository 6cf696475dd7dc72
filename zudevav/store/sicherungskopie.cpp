/*
 * Derives the file names for the undo copy and the dated backups in Sicherungskopie. Both are only
 * computed here; neither function creates files or checks whether they exist.
 */
#include "zudevav/store/sicherungskopie.h"

#include <cstdio>

#include "common/date_format.h"

namespace zudevav::store {

std::filesystem::path undoKopie(const std::filesystem::path& file) {
    // The suffix is appended after the whole name, extension included, so zindor.txt becomes
    // zindor.txt_UNDO.txt.
    return file.string() + "_UNDO.txt";
}

std::filesystem::path sicherungsname(const std::filesystem::path& dataFolder, const common::DateTime& at,
                                     bool mitSekunden) {
    // ".txt" of "zindor.txt" becomes D + T + " Uhr.txt": D = "yyyy-mm-dd Ddd", T = "  hh.nn" or
    // "  hh.nn.ss".
    char zeit[16];
    if (mitSekunden) {
        // "  hh.nn.ss" is 10 characters plus the terminator, which fits in the 16-byte buffer.
        std::snprintf(zeit, sizeof zeit, "  %02d.%02d.%02d", at.time.hour, at.time.minute, at.time.second);
    } else {
        std::snprintf(zeit, sizeof zeit, "  %02d.%02d", at.time.hour, at.time.minute);
    }
    const std::string name =
        "zindor" + common::formatYmd(at.date) + " " + common::formatDdd(at.date) + zeit + " Uhr.txt";
    // The caller decides whether to use seconds; this function never looks at the folder.
    return dataFolder / kSicherungsordner / name;
}

}  // namespace zudevav::store
