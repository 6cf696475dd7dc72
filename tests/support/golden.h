#pragma once
// Golden files of the tests (generated pages, long recurrence series) under tests/data/<subsystem>/.
// The data folder's path inside a page is replaced by "@ORDNER@/" so the files do not depend on
// the temporary folder. Rewrite them after an intended change (every golden test writes its file
// instead of comparing; the other tests run as always), then review the difference with git diff:
//   ZINDOR_REGENERATE_GOLDEN=1 ctest --preset dev
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/temp_dir.h"

namespace testing_support {

inline std::string OhneOrdner(std::string page, const std::filesystem::path& folder) {
    const std::string from = folder.string() + "/";
    for (std::size_t pos = page.find(from); pos != std::string::npos; pos = page.find(from, pos)) {
        page.replace(pos, from.size(), "@ORDNER@/");
    }
    return page;
}

// Compares the bytes with tests/data/<relative>, or rewrites it when ZINDOR_REGENERATE_GOLDEN=1.
inline void ExpectGolden(const std::string& relative, const std::string& bytes) {
    const auto file = testing_support::dataFile(relative);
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
    std::size_t pos = 0;
    while (pos < expected.size() && pos < bytes.size() && expected[pos] == bytes[pos]) {
        ++pos;
    }
    const std::size_t nl = expected.rfind('\n', pos);
    const std::size_t start = nl == std::string::npos ? 0 : nl + 1;
    ADD_FAILURE() << relative << " differs at byte " << pos << "\nexpected: " << expected.substr(start, 200)
                  << "\nactual:   " << bytes.substr(start, 200);
}

}  // namespace testing_support
