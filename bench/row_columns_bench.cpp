// The rows zindor zeilen writes for a generated file of 1M lines: made through the line reader
// one line after the other (the baseline), and in stretches on two threads with ordinary dated
// lines made straight from the raw line. The text goes nowhere: reading and making only.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/bench_data.h"
#include "common/ordered_stretches.h"
#include "common/row_columns.h"
#include "common/row_stream.h"

namespace {

void BM_ZeilenDurchDenLeser(benchmark::State& state) {
    const auto file = bench::appointmentFile(static_cast<std::size_t>(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string out;
        bytes = 0;
        common::RowStreamCalls calls;
        calls.row = [&](const common::LineCells& cells) {
            common::appendRowColumns(cells, out);
            if (out.size() >= (std::size_t{1} << 18)) {
                bytes += out.size();
                out.clear();
            }
        };
        benchmark::DoNotOptimize(common::streamAppointmentFile(file, 2025, calls));
        bytes += out.size();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

void BM_ZeilenInStrecken(benchmark::State& state) {
    const auto file = bench::appointmentFile(static_cast<std::size_t>(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        benchmark::DoNotOptimize(common::forEachStretchInOrder(
            file, std::uint64_t{1} << 18,
            [&](const common::StretchTask& task, common::ByteBuffer& out) {
                return common::appendRowColumnsOfStretch(file, 2025, task, out);
            },
            [&](std::string_view rows) { bytes += rows.size(); }));
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

}  // namespace

BENCHMARK(BM_ZeilenDurchDenLeser)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ZeilenInStrecken)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->UseRealTime();
