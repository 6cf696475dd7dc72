#pragma once
// The names of the copies a save makes before it writes the appointment file: the one undo copy
// next to the file and the dated backups in the folder "Sicherungskopie".
//
//   zindor.txt at 2025-05-02 14:30:05 -> Sicherungskopie/zindor2025-05-02 Fr  14.30 Uhr.txt,
//   or, when that exists, Sicherungskopie/zindor2025-05-02 Fr  14.30.05 Uhr.txt;
//   undo copy zindor.txt_UNDO.txt.
#include <filesystem>
#include <string_view>

#include "common/date_types.h"

namespace zudevav::store {

inline constexpr std::string_view kSicherungsordner = "Sicherungskopie";
// The setting (application "Almarek", section "Optionen") that names the last backup.
inline constexpr std::string_view kLetztesBackup = "letztes_Backup";

// The undo copy of a file: its full name followed by "_UNDO.txt".
std::filesystem::path undoKopie(const std::filesystem::path& file);

// The backup name of the data folder's appointment file at the time, with minute precision or
// with seconds.
std::filesystem::path sicherungsname(const std::filesystem::path& dataFolder, const common::DateTime& at,
                                     bool mitSekunden);

}  // namespace zudevav::store
