// The calendar window's appointment lists on large files: loading ListView1 and marking it (the
// "Alle" view), the same load with input let through every 100 rows, the period list over it for
// each period, and the memory the list keeps per byte of the file. Baseline: the plain list loader.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <filesystem>
#include <string>

#include "bench/bench_data.h"
#include "bench/no_pages.h"
#include "common/appointment_file.h"
#include "platform/fake/fake_services.h"
#include "zudevav/lists/row_marking.h"
#include "zudevav/mainwindow/zudevav.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kJetzt = "2012-06-15T09:30:00";

// A folder with a data folder whose zindor.txt is the generated file of n lines.
fs::path wurzel(std::size_t zeilen) {
    const fs::path root = fs::temp_directory_path() / ("zindor-lists-bench-" + std::to_string(zeilen));
    const fs::path daten = root / "daten";
    std::error_code ec;
    fs::create_directories(daten, ec);
    const fs::path datei = daten / "zindor.txt";
    if (!fs::exists(datei, ec)) {
        fs::create_symlink(bench::appointmentFile(zeilen), datei, ec);
    }
    return root;
}

// The main window on fake services, started.
struct Fenster {
    explicit Fenster(std::size_t zeilen) : fake(wurzel(zeilen), kJetzt) { w.Show(); }
    platform::fake::FakeServices fake;
    bench::NoPages seiten;
    zudevav::Zudevav w{fake.services, nullptr, &seiten};
};

// Baseline: the list loader alone, no input let through.
void BM_LadenOhneEingabe(benchmark::State& state) {
    const fs::path datei = wurzel(static_cast<std::size_t>(state.range(0))) / "daten" / "zindor.txt";
    common::LoadOptions options;
    options.entryYear = 2012;
    for (auto _ : state) {
        const auto geladen = common::loadAppointmentFile(datei, options);
        benchmark::DoNotOptimize(geladen->rows.size());
    }
}
BENCHMARK(BM_LadenOhneEingabe)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// TermineEinlesen: the load into ListView1 with input let through every 100 rows.
void BM_TermineEinlesen(benchmark::State& state) {
    Fenster f(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        f.w.TermineEinlesen(true);
        benchmark::DoNotOptimize(f.w.ListView1.rowCount());
    }
    state.counters["pumpen"] = static_cast<double>(f.fake.events.processEventsCalls) / state.iterations();
}
BENCHMARK(BM_TermineEinlesen)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// The "Alle" view from the calendar: load and mark ListView1.
void BM_AnsichtAlle(benchmark::State& state) {
    Fenster f(static_cast<std::size_t>(state.range(0)));
    const auto groesse = fs::file_size(wurzel(static_cast<std::size_t>(state.range(0))) / "daten" / "zindor.txt");
    for (auto _ : state) {
        state.PauseTiming();
        f.w.AnsichtKalender();
        f.w.ListView1.clear();
        state.ResumeTiming();
        f.w.AnsichtAlle();
        benchmark::DoNotOptimize(f.w.ListView1.rowCount());
    }
    // Memory the list keeps: the rows' objects and their texts.
    std::size_t bytes = f.w.ListView1.rows().capacity() * sizeof(ui::ListItem);
    for (const ui::ListItem& row : f.w.ListView1.rows()) {
        bytes += row.textMemoryBytes();
    }
    state.counters["bytes_je_dateibyte"] = static_cast<double>(bytes) / static_cast<double>(groesse);
    state.counters["zeilen"] = static_cast<double>(f.w.ListView1.rowCount());
}
BENCHMARK(BM_AnsichtAlle)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// ListeMarkieren alone over the loaded ListView1.
void BM_ListeMarkieren(benchmark::State& state) {
    Fenster f(static_cast<std::size_t>(state.range(0)));
    f.w.TermineEinlesen(true);
    for (auto _ : state) {
        f.w.ListeMarkieren();
        benchmark::DoNotOptimize(f.w.ListView1.row(0).icon);
    }
}
BENCHMARK(BM_ListeMarkieren)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// The heap the window holds after the "Alle" view, measured by the allocator, per byte of file.
void BM_SpeicherJeDateibyte(benchmark::State& state) {
    const auto zeilen = static_cast<std::size_t>(state.range(0));
    const auto groesse = fs::file_size(wurzel(zeilen) / "daten" / "zindor.txt");
    double jeByte = 0;
    for (auto _ : state) {
        malloc_trim(0);
        const auto start = mallinfo2();
        const std::size_t vorher = start.uordblks + start.hblkhd;
        {
            Fenster f(zeilen);
            f.w.AnsichtAlle();
            malloc_trim(0);
            const auto info = mallinfo2();
            jeByte = static_cast<double>(info.uordblks + info.hblkhd - vorher) / static_cast<double>(groesse);
        }
    }
    state.counters["bytes_je_dateibyte"] = jeByte;
}
BENCHMARK(BM_SpeicherJeDateibyte)->Arg(1'000'000)->Iterations(1)->Unit(benchmark::kMillisecond);

// The period list over ListView1 for one day, week, month and year (range 1: 0 T, 1 Woche,
// 2 M, 3 J).
void BM_ZeitraumAnzeigen(benchmark::State& state) {
    Fenster f(static_cast<std::size_t>(state.range(0)));
    f.w.AnsichtHeute();
    switch (state.range(1)) {
        case 0:
            f.w.PTag_Click();
            break;
        case 1:
            f.w.PWoche_Click();
            break;
        case 2:
            f.w.PMonat_Click();
            break;
        default:
            f.w.PJahr_Click();
            break;
    }
    for (auto _ : state) {
        f.w.ZeitraumAnzeigen();
        benchmark::DoNotOptimize(f.w.ListView2.rowCount());
    }
    state.counters["zeilen"] = static_cast<double>(f.w.ListView2.rowCount());
}
BENCHMARK(BM_ZeitraumAnzeigen)
    ->Args({1'000'000, 0})
    ->Args({1'000'000, 1})
    ->Args({1'000'000, 2})
    ->Args({1'000'000, 3})
    ->Unit(benchmark::kMillisecond);

// A click on a column header of ListView1 with a million rows: sorted by that column (range 1:
// the column; 0 date, 1 time, 5 note), the order flipped each time.
void BM_SpalteSortieren(benchmark::State& state) {
    Fenster f(static_cast<std::size_t>(state.range(0)));
    f.w.AnsichtAlle();
    const auto spalte = static_cast<std::size_t>(state.range(1));
    for (auto _ : state) {
        f.w.ListView_ColumnClick(f.w.ListView1, spalte);
        benchmark::DoNotOptimize(f.w.ListView1.row(0).icon);
    }
    state.counters["zeilen"] = static_cast<double>(f.w.ListView1.rowCount());
}
BENCHMARK(BM_SpalteSortieren)
    ->Args({1'000'000, 0})
    ->Args({1'000'000, 1})
    ->Args({1'000'000, 5})
    ->Unit(benchmark::kMillisecond);

// A cut of every marked row of the period list (a year) that reaches the full list of a million
// rows: each full-list row is looked up once among the cut rows.
void BM_ZeitraumAusschneiden(benchmark::State& state) {
    Fenster f(static_cast<std::size_t>(state.range(0)));
    std::size_t geschnitten = 0;
    for (auto _ : state) {
        state.PauseTiming();
        f.w.ListView1.clear();
        f.w.AnsichtHeute();
        f.w.PJahr_Click();
        f.w.ZeitraumAnzeigen();
        for (std::size_t i = 0; i < f.w.ListView2.rowCount(); ++i) {
            f.w.ListView2.editRow(i).icon = zudevav::kIconMarkedForCut;
        }
        state.ResumeTiming();
        f.w.ZeilenAusschneiden();
        geschnitten = f.w.ListView2.rowCount();
    }
    state.counters["geschnitten"] = static_cast<double>(geschnitten);
}
BENCHMARK(BM_ZeitraumAusschneiden)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

}  // namespace
