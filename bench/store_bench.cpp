// Writing the appointment file as the calendar does: the full save (lock, undo copy, dated
// backup, atomic replace, state of the result) and the append of one line (`zindor neu`, the
// window's ZeilenAnhaengen), for files of 10k, 100k and 1M lines.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/bench_data.h"
#include "common/appointment_file.h"
#include "common/data_folder.h"
#include "zudevav/store/termindatei.h"

namespace {

namespace fs = std::filesystem;

// A data folder with the generated file of n lines.
fs::path ordner(std::size_t lines) {
    const fs::path dir = fs::temp_directory_path() / ("zindor-store-bench-" + std::to_string(lines));
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::copy_file(bench::appointmentFile(lines), common::appointmentFile(dir));
    return dir;
}

void BM_FullSave(benchmark::State& state) {
    const auto lines = static_cast<std::size_t>(state.range(0));
    const fs::path dir = ordner(lines);
    const auto loaded = common::loadAppointmentFile(common::appointmentFile(dir), common::LoadOptions{2025, {}});
    common::FixedClock clock("2025-05-02T14:30:00");
    const zudevav::store::WriteTarget target{dir, clock, nullptr};
    const auto& rows = loaded->rows;
    for (auto _ : state) {
        auto r = zudevav::store::saveRows(
            target, rows.size(), [&](std::size_t i) { return rows[i].joined(); }, nullptr);
        benchmark::DoNotOptimize(r.ok());
        clock.advance(std::chrono::seconds(61));  // a new backup name each time
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    fs::remove_all(dir);
}

void BM_AppendOneLine(benchmark::State& state) {
    const auto lines = static_cast<std::size_t>(state.range(0));
    const fs::path dir = ordner(lines);
    common::FixedClock clock("2025-05-02T14:30:00");
    const zudevav::store::WriteTarget target{dir, clock, nullptr};
    for (auto _ : state) {
        auto r = zudevav::store::appendLines(target, "2025-05-02\t14:30\tFr\t2Q\t18KW\tNeu");
        benchmark::DoNotOptimize(r.ok());
        clock.advance(std::chrono::seconds(61));
    }
    fs::remove_all(dir);
}

}  // namespace

BENCHMARK(BM_FullSave)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AppendOneLine)->Arg(10'000)->Arg(200'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
