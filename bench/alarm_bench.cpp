// The alarm program's work on large appointment files: the rebuild of both day lists (Termine,
// run when the file changed and at midnight) and the once-a-minute tick when nothing changed
// (one look at the file's modification time).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "alarm/watcher/duration_text.h"
#include "alarm/watcher/watcher.h"
#include "bench/bench_data.h"
#include "common/appointment_file.h"

namespace {

namespace fs = std::filesystem;

// A data folder whose zindor.txt is the generated file of n lines.
fs::path dataFolder(std::size_t lines) {
    const fs::path folder = fs::temp_directory_path() / ("zindor-alarm-bench-" + std::to_string(lines));
    std::error_code ec;
    fs::create_directories(folder, ec);
    const fs::path book = folder / "zindor.txt";
    if (!fs::exists(book, ec)) {
        fs::create_symlink(bench::appointmentFile(lines), book, ec);
    }
    return folder;
}

const common::DateTime kNow{common::makeDate(2012, 6, 15), common::Time{9, 30, 0}};

void BM_Termine(benchmark::State& state) {
    const auto folder = dataFolder(static_cast<std::size_t>(state.range(0)));
    common::SettingsStore settings(folder / "settings");
    pendix::Watcher watcher(settings, folder, folder);
    for (auto _ : state) {
        watcher.Termine(kNow);
        benchmark::DoNotOptimize(watcher.today().size());
    }
    state.counters["heute"] = static_cast<double>(watcher.today().size());
}
BENCHMARK(BM_Termine)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// Baseline: the calendar's list loader reading every line of the same file.
void BM_ListLoaderBaseline(benchmark::State& state) {
    const auto folder = dataFolder(static_cast<std::size_t>(state.range(0)));
    common::LoadOptions options;
    options.entryYear = 2012;
    for (auto _ : state) {
        const auto loaded = common::loadAppointmentFile(folder / "zindor.txt", options);
        benchmark::DoNotOptimize(loaded->rows.size());
    }
}
BENCHMARK(BM_ListLoaderBaseline)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// One idle minute: the clock, the file's time unchanged, no alarm.
void BM_IdleMinute(benchmark::State& state) {
    const auto folder = dataFolder(1'000'000);
    common::SettingsStore settings(folder / "settings");
    pendix::Watcher watcher(settings, folder, folder);
    common::DateTime now = kNow;
    watcher.tick(now);
    for (auto _ : state) {
        now = pendix::addSeconds(now, 60);
        if (now.time.hour == 23 && now.time.minute == 59) {
            now = kNow;  // stay within the day: no midnight rebuild in this figure
        }
        benchmark::DoNotOptimize(watcher.tick(now));
    }
}
BENCHMARK(BM_IdleMinute)->Unit(benchmark::kMicrosecond);

}  // namespace
