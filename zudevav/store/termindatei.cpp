/*
 * Carries out the writes of the appointment store and its read for the list. Each write builds a
 * Write, whose lock member is made from the file when the Write is constructed, so the Write must
 * live until finish. begin clears stale temporaries and checks an expected state. It then records
 * the state before and makes the undo copy, plus the dated backup for the appointment file alone.
 * The caller writes atomically, encoding UTF-8 as Windows-1252, and finish records the state
 * after. withCrLf and withLf move line ends between the file's CR LF form and the editor's LF
 * form.
 */
#include "zudevav/store/termindatei.h"

#include <fcntl.h>
#include <unistd.h>

#include <system_error>

#include "common/atomic_file.h"
#include "common/cp1252.h"
#include "common/data_folder.h"
#include "common/file_lock.h"
#include "common/input_file.h"
#include "common/stale_temporaries.h"
#include "common/text_file.h"
#include "zudevav/calendar/einstellungen.h"
#include "zudevav/store/sicherungskopie.h"

namespace zudevav::store {

namespace fs = std::filesystem;

namespace {

// The last byte of a file, or 0 when it is empty or cannot be read.
char lastByte(const fs::path& file) {
    // O_NONBLOCK keeps the open from waiting when the path is a FIFO with no writer.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return 0;
    }
    char c = 0;
    const off_t end = ::lseek(fd, 0, SEEK_END);
    if (end <= 0 || ::pread(fd, &c, 1, end - 1) != 1) {
        c = 0;
    }
    ::close(fd);
    return c;
}

// Counts CR LF pairs only, so a last line without a break is not counted: "a\r\nb" gives 1.
std::size_t countLines(std::string_view crlfText) {
    std::size_t n = 0;
    for (std::size_t at = crlfText.find("\r\n"); at != std::string_view::npos; at = crlfText.find("\r\n", at + 2)) {
        ++n;
    }
    return n;
}

// One write of a file under its lock: the state check, the undo copy and (for the appointment
// file) the dated backup come first; the caller then writes and calls finish.
class Write {
  public:
    // lock_ is declared after file_, so it is made from an initialised path. begin only asks
    // whether it succeeded, which means the lock lasts as long as this object, across the caller's
    // write and finish.
    Write(const WriteTarget& target, fs::path file) : target_(target), file_(std::move(file)), lock_(file_) {}

    // Takes the lock and makes the copies; report.changedOnDisk when expected no longer holds.
    common::Status begin(const common::FileState* expected, WriteReport& report) {
        // Set first so that even a failing report names the file.
        report.file = file_;
        std::error_code ec;
        if (!fs::is_directory(file_.parent_path(), ec)) {
            return common::Status::failure("Ordner nicht gefunden: " + file_.parent_path().string());
        }
        if (!lock_.ok()) {
            return lock_.status();
        }
        // Under the lock no other writer is at work: temporaries of killed writers go.
        common::removeStaleTemporaries(file_);
        common::removeStaleTemporaries(undoKopie(file_));
        // A check that cannot be made is an error. A file that differs from expected returns
        // success with changedOnDisk set, before any copy or setting is touched.
        if (expected != nullptr) {
            const auto same = common::unchangedSince(file_, *expected);
            if (!same) {
                return same.status();
            }
            if (!*same) {
                report.changedOnDisk = true;
                return {};
            }
        }
        // A file that cannot be read is never overwritten (and the copies below read it whole).
        auto before = common::statFileState(file_);
        if (!before) {
            return before.status();
        }
        report.before = *before;
        // Only the appointment file gets the dated backup and the letztes_Backup setting; saveText
        // may pass any other file.
        const bool termindatei = file_ == common::appointmentFile(target_.dataFolder);
        fs::path backup;
        if (termindatei) {
            // letztes_Backup names the minute form even when the seconds form is made.
            const common::DateTime now = target_.clock.now();
            const fs::path minute = sicherungsname(target_.dataFolder, now, false);
            if (target_.settings != nullptr) {
                target_.settings->save(kAnwendung, kOptionen, kLetztesBackup, minute.string());
            }
            // A second write in the same minute finds the minute form already there and takes the
            // seconds form instead.
            backup = fs::exists(minute, ec) ? sicherungsname(target_.dataFolder, now, true) : minute;
        }
        // A file that does not exist yet has nothing to copy, so undoCopy and backup stay empty in
        // the report.
        if (!report.before.exists) {
            return {};
        }
        const fs::path undo = undoKopie(file_);
        // The copies are not flushed to the disk each: a power failure may cost the newest copy,
        // never the file itself, whose new version is flushed before it replaces the old one.
        if (auto s = common::copyFileAtomic(file_, undo, false); !s) {
            return s;
        }
        report.undoCopy = undo;
        if (termindatei) {
            // The error code is ignored here; a folder that could not be made shows up as the
            // failure of the copy below.
            fs::create_directories(backup.parent_path(), ec);
            common::removeStaleTemporaries(backup);
            if (auto s = common::copyFileAtomic(file_, backup, false); !s) {
                return s;
            }
            report.backup = backup;
        }
        return {};
    }

    // Stats the file as the caller left it; report.after is the state a later save can hand back
    // as expected.
    common::Status finish(WriteReport& report) {
        auto after = common::statFileState(file_);
        if (!after) {
            return after.status();
        }
        report.after = *after;
        return {};
    }

  private:
    const WriteTarget& target_;
    fs::path file_;
    common::FileLock lock_;
};

}  // namespace

// The reserve allows for roughly one extra byte every 32. Example: "a\rb\nc\r\n" becomes
// "a\r\nb\r\nc\r\n".
std::string withCrLf(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 32);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            out += "\r\n";
            // CR followed by LF is one break, but "\n\r" is two, each becoming its own CR LF.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
        } else {
            out.push_back(c);
        }
    }
    return out;
}

// Example: "a\r\nb\rc" becomes "a\nb\nc"; a lone LF is kept as it is.
std::string withLf(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out.push_back('\n');
            if (i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

// Leading and trailing CR and LF are cut off, so "\n\nx\ny\n" yields the text "x\r\ny\r\n" with 2
// lines. Input made only of line breaks writes nothing and takes no lock.
common::Result<WriteReport> appendLines(const WriteTarget& target, std::string_view utf8Lines) {
    WriteReport report;
    const std::size_t first = utf8Lines.find_first_not_of("\r\n");
    const std::size_t last = utf8Lines.find_last_not_of("\r\n");
    if (first == std::string_view::npos) {
        report.file = common::appointmentFile(target.dataFolder);
        report.nothingToWrite = true;
        return report;
    }
    std::string text = withCrLf(utf8Lines.substr(first, last - first + 1));
    text += "\r\n";
    Write write(target, common::appointmentFile(target.dataFolder));
    // An append passes no expected state, so it never reports changedOnDisk.
    if (auto s = write.begin(nullptr, report); !s) {
        return s;
    }
    const char end = report.before.exists ? lastByte(report.file) : 0;
    // Example: a file ending in "abc" and text "x\r\n" give "\r\nx\r\n".
    if (end != 0 && end != '\n' && end != '\r') {
        text.insert(0, "\r\n");  // the last line of the file has no line end yet
    }
    // The file gets Windows-1252 bytes, while report.appended keeps the UTF-8 text.
    if (auto s = common::appendFileAtomic(report.file, common::cp1252::encode(text)); !s) {
        return s;
    }
    report.lines = countLines(text);
    // The separator added above is no line of its own: "\r\nx\r\n" counts 2 pairs, and 1 line is
    // reported.
    if (text.starts_with("\r\n")) {
        --report.lines;
    }
    report.appended = std::move(text);
    if (auto s = write.finish(report); !s) {
        return s;
    }
    return report;
}

common::Result<WriteReport> saveRows(const WriteTarget& target, std::size_t count, const common::JoinedRowAt& rowAt,
                                     const common::FileState* expected) {
    WriteReport report;
    Write write(target, common::appointmentFile(target.dataFolder));
    if (auto s = write.begin(expected, report); !s) {
        return s;
    }
    // A changed file is no error: the caller must look at the flag, because nothing was written.
    if (report.changedOnDisk) {
        return report;
    }
    auto saved = common::saveJoinedRows(report.file, count, rowAt);
    if (!saved) {
        return saved.status();
    }
    report.lines = *saved;
    if (auto s = write.finish(report); !s) {
        return s;
    }
    return report;
}

common::Result<WriteReport> saveText(const WriteTarget& target, const fs::path& file, std::string_view utf8Text,
                                     const common::FileState* expected) {
    WriteReport report;
    Write write(target, file);
    if (auto s = write.begin(expected, report); !s) {
        return s;
    }
    if (report.changedOnDisk) {
        return report;
    }
    const std::string text = withCrLf(utf8Text);
    if (auto s = common::writeFileAtomic(file, common::cp1252::encode(text)); !s) {
        return s;
    }
    // A last line without a break still counts: "a\r\nb" gives 1 + 1 = 2, "a\r\n" gives 1, and ""
    // gives 0.
    report.lines = countLines(text) + (text.empty() || text.ends_with("\r\n") ? 0 : 1);
    if (auto s = write.finish(report); !s) {
        return s;
    }
    return report;
}

// The bytes and their state come from one read, so stand describes exactly what was parsed. A
// missing file has no bytes and leaves termine empty while stand is still set.
common::Result<GeleseneTermine> termineLesen(const fs::path& file, const common::LoadOptions& options,
                                             common::JoinedRowSink& first, common::JoinedRowSink& second) {
    auto gelesen = common::readFileWithState(file);
    if (!gelesen) {
        return gelesen.status();
    }
    GeleseneTermine r;
    r.stand = gelesen->state;
    if (gelesen->bytes) {
        // A line-length failure ends the whole read before any row reaches the sinks.
        if (auto s = common::checkLineLengths(file, *gelesen->bytes); !s) {
            return s;
        }
        r.termine = common::parseAppointmentBytes(*gelesen->bytes, options, first, second);
    }
    return r;
}

common::Status appendBirthday(const fs::path& dataFolder, std::string_view line) {
    std::string error;
    // An empty return from TextSchreiben is taken as failure, with its message in error.
    if (common::TextSchreiben(dataFolder / "geburtstage.txt", line, false, &error).empty()) {
        return common::Status::failure(error);
    }
    return {};
}

}  // namespace zudevav::store
