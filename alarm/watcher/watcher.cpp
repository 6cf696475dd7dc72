#include "alarm/watcher/watcher.h"

#include <chrono>
#include <cstdio>

#include "alarm/watcher/names.h"
#include "common/date_format.h"
#include "common/date_math.h"
#include "common/file_exists.h"
#include "common/line_stream.h"

namespace pendix {

namespace fs = std::filesystem;

namespace {

std::optional<fs::file_time_type> modificationTime(const fs::path& path) {
    std::error_code ec;
    const auto time = fs::last_write_time(path, ec);
    if (ec) {
        return std::nullopt;
    }
    return time;
}

bool isFolder(const fs::path& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool isFile(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

// Seconds with a decimal comma, as the German regional settings show them: "0,042".
std::string secondsText(double seconds) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.3f", seconds);
    std::string text = buffer;
    for (char& c : text) {
        if (c == '.') {
            c = ',';
        }
    }
    return text;
}

}  // namespace

std::string formatDddDate(const common::DateTime& t, bool withSeconds) {
    return common::formatDdd(t.date) + " " + common::formatDdMmYyyy(t.date) + " " +
           (withSeconds ? common::formatHhNnSs(t.time) : common::formatHhNn(t.time));
}

Watcher::Watcher(common::SettingsStore& settings, fs::path dataFolder, fs::path programFolder)
    : settings_(settings), dataFolder_(std::move(dataFolder)), programFolder_(std::move(programFolder)) {}

fs::path Watcher::Folder_Zindor() const {
    return isFolder(dataFolder_) ? dataFolder_ : programFolder_;
}

bool Watcher::feiertageMelden() const {
    return settings_.getInt(kAppProduktName, kSettingOrdner, "Feiertagemelden", 1) != 0;
}

Watcher::Tick Watcher::tick(const common::DateTime& now, bool tomorrowShown) {
    Tick result;
    std::string clock = common::formatDdd(now.date) + " " + common::formatHhNnSs(now.time);
    if (clock == clockText_) {
        return result;
    }
    clockText_ = std::move(clock);
    result.newSecond = true;

    std::string minute = common::formatDdd(now.date) + " " + common::formatHhNn(now.time);
    if (minute == minuteTag_) {
        return result;
    }
    minuteTag_ = std::move(minute);
    result.minuteStep = true;

    // The file is read only when its modification time changed. A missing file shows its row every
    // minute and forgets the time, so the file is read as soon as it is back.
    const fs::path book = Buch();
    const auto time = modificationTime(book);
    if (!time || time != fileTime_) {
        if (time && common::File_Exists(book.string())) {
            fileTime_ = time;
            Termine(now);
            result.fileChanged = true;
            result.rebuilt = true;
        } else {
            fileTime_.reset();
            showFileMissing();
            result.fileMissing = true;
            warnedUpTo_ = minuteNumber(now);  // nothing rings while the file is gone
            return result;
        }
    }

    std::string day = common::formatDdMmYyyy(now.date).substr(0, 2) + " " + common::formatMmm(now.date);
    if (day != dayText_) {
        dayText_ = std::move(day);
        clockTooltip_ = "Heute ist " + common::formatLongDate(now.date) + ", " +
                        std::to_string(common::quarterOf(now.date)) + "Q, " +
                        std::to_string(common::weekOfYear(now.date)) + "KW";
        result.newDay = true;
        if (!lastEvaluation_ || common::diffDays(lastEvaluation_->date, now.date) != 0) {
            Termine(now);
            result.rebuilt = true;
        }
    }

    if (tomorrowShown) {
        Termine(now);
        result.rebuilt = true;
    }

    // Once the next appointment's minute has passed, the next one takes its place (and the past row
    // gets its check mark), so an appointment soon after another still rings.
    if (!next_.stamp.empty() && stampIsPast(next_.stamp, now)) {
        Aktueller_Termin(now);
    }

    // The minutes since the last step (at the first step: since the start, else only this one; after
    // the clock was set back: only this one) are searched for warnings, so a minute the timer
    // missed still rings.
    const long long minuteNow = minuteNumber(now);
    const long long from = warnedUpTo_ && *warnedUpTo_ < minuteNow ? *warnedUpTo_ + 1 : minuteNow;
    if (!scheduleMade_) {
        schedule_ = WarningSchedule(lists_.today, lists_.tomorrow);
        scheduleMade_ = true;
    }
    result.alarms = schedule_.due(from, minuteNow, feiertageMelden());
    warnedUpTo_ = minuteNow;
    return result;
}

void Watcher::watchFrom(const common::DateTime& start) {
    warnedUpTo_ = minuteNumber(start) - 1;
}

void Watcher::Termine(const common::DateTime& now) {
    const auto started = std::chrono::steady_clock::now();
    fs::path file = dataFolder_ / "zindor.txt";
    if (!isFile(file)) {
        file = programFolder_ / "zindor.txt";
    }
    DayListCollector collector(now.date);
    readError_.clear();
    if (isFile(file)) {
        const common::Status read = common::forEachFileLine(
            file, [&](std::string_view line) { collector.feed(line); }, [&] { collector.keepPrevious(); });
        if (!read) {
            readError_ = read.error();
        }
    }
    schedule_ = WarningSchedule();
    scheduleMade_ = false;
    lists_ = readError_.empty() ? collector.finish() : DayLists{};
    if (!readError_.empty()) {
        // A file that cannot be read rings for nothing: its row says why.
        lists_.today.addNote(readError_);
    }
    listsBuilt_ = true;
    lastEvaluation_ = now;
    Aktueller_Termin(now);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
    listTooltip_ = "Zuletzt eingelesen: " + formatDddDate(now, true) + " Einlesedauer: " + secondsText(took.count());
}

const std::string& Watcher::Aktueller_Termin(const common::DateTime& now) {
    if (!listsBuilt_) {
        Termine(now);
        return next_.upcoming;
    }
    next_ = findNextAppointment(lists_.today, lists_.tomorrow, now, feiertageMelden());
    ++evaluations_;
    return next_.upcoming;
}

void Watcher::showFileMissing() {
    if (lists_.today.empty()) {
        lists_.today.addNote({});
    }
    lists_.today.setNote(0, std::string(kDateiFehlt) + Buch().string());
}

}  // namespace pendix
