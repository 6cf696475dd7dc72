/*
 * Creates a uniquely named folder under the system temporary directory for one test and removes it
 * with all its contents when the TempDir is destroyed. Also reads and writes whole files as raw
 * bytes and builds paths to fixture files below the ZINDOR_TEST_DATA folder.
 */
#include "tests/support/temp_dir.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace testing_support {

namespace fs = std::filesystem;

TempDir::TempDir() {
    std::string templ = (fs::temp_directory_path() / "zindor-test-XXXXXX").string();
    // mkdtemp overwrites the XXXXXX in place, which is why the template is a mutable string whose
    // data is passed in.
    if (::mkdtemp(templ.data()) == nullptr) {
        throw std::runtime_error("mkdtemp failed");
    }
    path_ = templ;
}

TempDir::~TempDir() {
    std::error_code ec;
    // Owner permissions are added back first so that a test which made the folder read-only cannot
    // stop remove_all; the error_code overloads keep the destructor from throwing.
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path_, ec);
}

std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A missing file leaves the stream failed, so the range is empty and "" is returned.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

fs::path dataFile(std::string_view relative) {
    return fs::path(ZINDOR_TEST_DATA) / relative;
}

}  // namespace testing_support
