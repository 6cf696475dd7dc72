#pragma once
// Every write of the appointment file goes through here. Under the file's lock ("zindor.txt.lock"
// beside it, so a window, a second window and the command line never interleave), a write first
// copies the file as it is to the undo copy "zindor.txt_UNDO.txt" and to a dated backup in
// "Sicherungskopie", then replaces the file atomically: a reader, a crash or a full disk never
// sees half a file, and a failed write leaves the old file as it was.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "common/appointment_file.h"
#include "common/clock.h"
#include "common/file_state.h"
#include "common/result.h"
#include "common/settings_store.h"

namespace zudevav::store {

// The data folder whose appointment file is written, the clock that names the backup, and the
// settings that record it as letztes_Backup (not recorded when none are given).
struct WriteTarget {
    std::filesystem::path dataFolder;
    const common::Clock& clock;
    common::SettingsStore* settings = nullptr;
};

struct WriteReport {
    std::filesystem::path file;
    std::filesystem::path undoCopy;  // empty when the file did not exist before
    std::filesystem::path backup;    // the dated backup made; empty when none was made
    common::FileState before;        // the file just before the write (size and time)
    common::FileState after;         // the file as written (size and time)
    // An expected state was given and the file differed from it: nothing was written or copied.
    bool changedOnDisk = false;
    // The write had nothing to do (an append of no lines).
    bool nothingToWrite = false;
    std::size_t lines = 0;  // lines written by a full save or appended
    std::string appended;   // the appended text as it went into the file (UTF-8, CR LF line ends)
};

// ZeilenAnhaengen: appends complete appointment lines (UTF-8, separated by CR LF or LF; leading
// line breaks are dropped) at the end of the appointment file, each ending with CR LF. A file
// whose last line has no line end gets one first, so an appended line never joins it. The file is
// created when missing. The one append of the system: the window, `zindor neu` and the import use it.
common::Result<WriteReport> appendLines(const WriteTarget& target, std::string_view utf8Lines);

// The write of ListeSpeichern: the rows in order (rowAt gives each row's cells joined by TAB) by
// the line writer. With expected given, a file that no longer is in that state is left alone and
// the report says changedOnDisk.
common::Result<WriteReport> saveRows(const WriteTarget& target, std::size_t count, const common::JoinedRowAt& rowAt,
                                     const common::FileState* expected);

// EditorSpeichern's write: the text (line ends become CR LF) replaces file, after its undo copy;
// the appointment file also gets its dated backup. expected as for saveRows.
common::Result<WriteReport> saveText(const WriteTarget& target, const std::filesystem::path& file,
                                     std::string_view utf8Text, const common::FileState* expected);

// The list loader's read of an appointment file, with the state of exactly the bytes it parsed (a
// later save compares the file with it). The rows go to the two sinks as
// common::parseAppointmentBytes hands them out; a missing file gives none.
struct GeleseneTermine {
    common::JoinedLoadResult termine;
    common::FileState stand;
};
common::Result<GeleseneTermine> termineLesen(const std::filesystem::path& file, const common::LoadOptions& options,
                                             common::JoinedRowSink& first, common::JoinedRowSink& second);

// A new yearly entry ("*" in the note) also goes to geburtstage.txt in the data folder: its line is
// appended with CR LF (the file is created when missing).
common::Status appendBirthday(const std::filesystem::path& dataFolder, std::string_view line);

// Line ends of an editor text as the file keeps them: every line break (LF, CR or CR LF) becomes
// CR LF; a last line without a break stays without one.
std::string withCrLf(std::string_view text);

// Line ends of a file's text as the text editor shows them: CR LF and a lone CR become LF.
std::string withLf(std::string_view text);

}  // namespace zudevav::store
