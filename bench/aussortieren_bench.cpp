// Sorting out on large lists: one group chosen in the dialog cuts its rows from the full list of
// the window (ListView1 loaded and marked, as the "Aussortieren" label leaves it). Baseline: one
// pass over the same rows that only reads what the cut reads (the icon and the note), and the
// list load of lists_bench (BM_TermineEinlesen).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/bench_data.h"
#include "bench/no_pages.h"
#include "common/data_folder.h"
#include "platform/fake/fake_services.h"
#include "zudevav/lists/row_marking.h"
#include "zudevav/mainwindow/zudevav.h"

namespace {

namespace fs = std::filesystem;

fs::path wurzel(std::size_t zeilen) {
    const fs::path root = fs::temp_directory_path() / ("zindor-aussortieren-bench-" + std::to_string(zeilen));
    fs::remove_all(root);
    fs::create_directories(root / "daten");
    fs::copy_file(bench::appointmentFile(zeilen), common::appointmentFile(root / "daten"));
    return root;
}

struct Fenster {
    explicit Fenster(std::size_t zeilen) : root(wurzel(zeilen)), fake(root, "2012-06-15T09:30:00") {
        w.Show();
        w.MAussortieren.click();
        zeilen_ = w.ListView1.rows();
    }
    ~Fenster() { fs::remove_all(root); }
    // The list as the label left it (the cut rows back).
    void zuruecksetzen() { w.ListView1.setRows(zeilen_); }
    fs::path root;
    platform::fake::FakeServices fake;
    bench::NoPages seiten;
    zudevav::Zudevav w{fake.services, nullptr, &seiten};
    std::vector<ui::ListItem> zeilen_;
};

// A group row of the dialog clicked: the cut of every row of the group, the status texts, the
// scroll to the last cut row. Arg 1: the dialog row (2 = every "#" note, 6 = past rows).
void BM_Aussortieren(benchmark::State& state) {
    Fenster f(static_cast<std::size_t>(state.range(0)));
    const int zeile = static_cast<int>(state.range(1));
    std::size_t geschnitten = 0;
    for (auto _ : state) {
        f.w.aussortierenDialog()->Aussortieren(zeile).click();
        state.PauseTiming();
        geschnitten = 0;
        for (const ui::ListItem& z : f.w.ListView1.rows()) {
            geschnitten += z.icon == zudevav::kIconCut ? 1 : 0;
        }
        f.zuruecksetzen();
        state.ResumeTiming();
    }
    state.counters["geschnitten"] = static_cast<double>(geschnitten);
    state.counters["zeilen"] = static_cast<double>(f.w.ListView1.rowCount());
}
BENCHMARK(BM_Aussortieren)
    ->ArgNames({"zeilen", "gruppe"})
    ->Args({1'000'000, 2})
    ->Args({1'000'000, 6})
    ->Args({100'000, 6})
    ->Unit(benchmark::kMillisecond);

// Baseline: one pass over the rows reading the icon and the note, nothing changed.
void BM_ZeilenLesen(benchmark::State& state) {
    Fenster f(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        std::size_t n = 0;
        for (const ui::ListItem& z : f.w.ListView1.rows()) {
            n += (z.icon == 6 || z.cell(common::AppointmentRecord::kNote).find('#') != std::string_view::npos) ? 1 : 0;
        }
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_ZeilenLesen)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

}  // namespace
