#pragma once
// The file test of the alarm program and the sound player (File_Exists): a path names an existing
// file only when it is a full path (it contains "/"), holds none of "*", "?" or the character code 0
// and the file is there. "zindor.txt" alone, "/tmp/*.wav" and a folder are no files by this rule.
#include <string_view>

namespace common {

bool File_Exists(std::string_view path);

}  // namespace common
