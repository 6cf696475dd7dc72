// Reading and parsing, and writing with the duplicate filter, of generated appointment files of
// 10k, 100k and 1M lines.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/bench_data.h"
#include "common/appointment_file.h"

namespace {

// Each iteration reloads the whole file with entry year 2025. The items and bytes counters let the
// library report lines and file bytes per second.
void BM_LoadAndParse(benchmark::State& state) {
    // The file is generated once into the temporary folder and reused by later runs.
    const auto file = bench::appointmentFile(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        auto loaded = common::loadAppointmentFile(file, common::LoadOptions{2025, {}});
        benchmark::DoNotOptimize(loaded->rows.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(std::filesystem::file_size(file)));
}

void BM_SaveWithDuplicateFilter(benchmark::State& state) {
    const auto file = bench::appointmentFile(static_cast<std::size_t>(state.range(0)));
    // Loading happens once outside the timed loop. Each iteration writes the same rows over the
    // same temporary file, which is removed at the end.
    const auto loaded = common::loadAppointmentFile(file, common::LoadOptions{2025, {}});
    const auto out = std::filesystem::temp_directory_path() / "zindor-bench-save.txt";
    for (auto _ : state) {
        auto saved = common::saveAppointmentFile(out, loaded->rows);
        benchmark::DoNotOptimize(saved.ok());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    std::filesystem::remove(out);
}

// The memory estimate counts the vector's capacity times the record size, plus each row's
// memoryBytes minus its inline size so that part is not counted twice. The total is divided by the
// file size.
void BM_ListMemoryPerFileByte(benchmark::State& state) {
    const auto file = bench::appointmentFile(static_cast<std::size_t>(state.range(0)));
    const auto loaded = common::loadAppointmentFile(file, common::LoadOptions{2025, {}});
    for (auto _ : state) {
        std::size_t bytes = loaded->rows.capacity() * sizeof(common::AppointmentRecord);
        for (const auto& r : loaded->rows) {
            bytes += r.memoryBytes() - sizeof(r);
        }
        state.counters["bytes_per_file_byte"] =
            static_cast<double>(bytes) / static_cast<double>(std::filesystem::file_size(file));
    }
}

}  // namespace

BENCHMARK(BM_LoadAndParse)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveWithDuplicateFilter)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
// The figure does not depend on timing, so one iteration suffices.
BENCHMARK(BM_ListMemoryPerFileByte)->Arg(1'000'000)->Iterations(1);
