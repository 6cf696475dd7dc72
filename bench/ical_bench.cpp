// iCalendar export and import: the export of a 100k-line appointment file (choosing the events and
// writing the calendar text) and the import of a calendar of 10,000 events.
#include <benchmark/benchmark.h>

#include "bench/bench_data.h"
#include "common/appointment_file.h"
#include "common/cp1252.h"
#include "zudevav/icalendar/export_plan.h"
#include "zudevav/icalendar/ics_import.h"
#include "zudevav/icalendar/ics_writer.h"

namespace {

const common::DateTime kNow{common::makeDate(2025, 5, 2), {9, 5, 0}};

// Export settings shared by both benchmarks: today is the fixed date and holidays are included.
zudevav::ical::ExportOptions exportOptions() {
    zudevav::ical::ExportOptions o;
    o.today = kNow.date;
    o.feiertage = true;
    return o;
}

void BM_IcsExport(benchmark::State& state) {
    const auto lines = static_cast<std::size_t>(state.range(0));
    // Rows are parsed from the generated text in memory, so no file reading is timed.
    const auto rows = common::parseAppointmentBytes(bench::appointmentText(lines), common::LoadOptions{2025, {}}).rows;
    std::size_t bytes = 0;
    for (auto _ : state) {
        // Each iteration both chooses the events and writes the calendar text. The MB counter
        // keeps the size from the last iteration.
        const auto plan = zudevav::ical::planExport(rows, exportOptions());
        zudevav::ical::IcsWriter writer(kNow);
        const std::string text = writer.calendar(plan.events);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(BM_IcsExport)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_IcsImport(benchmark::State& state) {
    const auto events = static_cast<std::size_t>(state.range(0));
    // The calendar is built once, outside the loop, from the export of the same generated rows.
    // The imported event count is therefore plan.events.size(), reported below, not the argument.
    const auto rows = common::parseAppointmentBytes(bench::appointmentText(events), common::LoadOptions{2025, {}}).rows;
    const auto plan = zudevav::ical::planExport(rows, exportOptions());
    const std::string ics = zudevav::ical::IcsWriter(kNow).calendar(plan.events);
    zudevav::ical::IcsImportOptions options;
    options.today = kNow.date;
    std::size_t lines = 0;
    for (auto _ : state) {
        const auto result = zudevav::ical::importIcs(ics, options);
        // The line count is kept from the last iteration for the counter.
        lines = result.lines.size();
        benchmark::DoNotOptimize(result.lines.data());
    }
    state.counters["events"] = static_cast<double>(plan.events.size());
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_IcsImport)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
