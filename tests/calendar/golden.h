#pragma once
// Golden pages of the calendar tests under tests/data/calendar/. The data folder's path inside a
// page is replaced by "@ORDNER@/" so the files do not depend on the temporary folder.
// Regenerate after an intended change: ZINDOR_REGENERATE_GOLDEN=1 ctest -R calendar
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/temp_dir.h"

namespace calendar_test {

inline std::string OhneOrdner(std::string page, const std::filesystem::path& folder) {
    const std::string from = folder.string() + "/";
    for (std::size_t pos = page.find(from); pos != std::string::npos; pos = page.find(from, pos)) {
        page.replace(pos, from.size(), "@ORDNER@/");
    }
    return page;
}

// Compares the bytes with the golden file, or rewrites it when ZINDOR_REGENERATE_GOLDEN=1.
inline void ExpectGolden(const std::string& name, const std::string& bytes) {
    const auto file = testing_support::dataFile("calendar/" + name);
    const char* regenerate = std::getenv("ZINDOR_REGENERATE_GOLDEN");
    if (regenerate != nullptr && std::string(regenerate) == "1") {
        testing_support::writeBytes(file, bytes);
        return;
    }
    ASSERT_TRUE(std::filesystem::exists(file)) << "missing golden file " << file;
    const std::string expected = testing_support::readBytes(file);
    if (expected == bytes) {
        return;
    }
    // Show the first differing line rather than two whole pages.
    std::size_t pos = 0;
    while (pos < expected.size() && pos < bytes.size() && expected[pos] == bytes[pos]) {
        ++pos;
    }
    const std::size_t start = expected.rfind('\n', pos) == std::string::npos ? 0 : expected.rfind('\n', pos) + 1;
    ADD_FAILURE() << name << " differs at byte " << pos << "\nexpected: " << expected.substr(start, 200)
                  << "\nactual:   " << bytes.substr(start, 200);
}

}  // namespace calendar_test
