#pragma once
// An exclusive lock on a file, held through a lock file beside it ("NAME.lock"): every program
// that changes the file takes it first, so two writers never interleave. The lock ends with the
// object, or with the process when it dies.
#include <filesystem>

#include "common/result.h"

namespace common {

class FileLock {
  public:
    // Waits until the lock on file is free and takes it; ok() tells whether that worked.
    explicit FileLock(const std::filesystem::path& file);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool ok() const { return status_.ok(); }
    const Status& status() const { return status_; }

    // The lock file of a file.
    static std::filesystem::path lockFileOf(const std::filesystem::path& file);

  private:
    int fd_ = -1;
    Status status_;
};

}  // namespace common
