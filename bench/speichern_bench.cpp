// Saving from the calendar window on large files: the full save of ListView1 from the window
// (ListeSpeichern), a new entry saved from the calendar view (Speichern), and undo and redo in the
// list of all entries (each reads the whole file again and marks it). Baselines: the store's full
// save of the same rows (store_bench BM_FullSave) and the list load (lists_bench BM_TermineEinlesen).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/bench_data.h"
#include "bench/no_pages.h"
#include "common/data_folder.h"
#include "platform/fake/fake_services.h"
#include "zudevav/mainwindow/zudevav.h"

namespace {

namespace fs = std::filesystem;

// A fresh folder whose data folder holds a copy of the generated file of n lines.
fs::path wurzel(std::size_t zeilen) {
    const fs::path root = fs::temp_directory_path() / ("zindor-speichern-bench-" + std::to_string(zeilen));
    fs::remove_all(root);
    fs::create_directories(root / "daten");
    fs::copy_file(bench::appointmentFile(zeilen), common::appointmentFile(root / "daten"));
    return root;
}

struct Fenster {
    explicit Fenster(std::size_t zeilen) : root(wurzel(zeilen)), fake(root, "2012-06-15T09:30:00") { w.Show(); }
    ~Fenster() { fs::remove_all(root); }
    // The backups of the last save go (each is a copy of the whole file); the next save gets a
    // new minute.
    void aufraeumen() {
        fs::remove_all(fake.dataFolder() / "Sicherungskopie");
        fake.clock.advance(std::chrono::seconds(61));
    }
    fs::path root;
    platform::fake::FakeServices fake;
    bench::NoPages seiten;
    zudevav::Zudevav w{fake.services, nullptr, &seiten};
};

// ListeSpeichern from the calendar view with the list loaded: lock, undo copy, backup, the rows
// written in order through the duplicate filter, the atomic replace.
void BM_ListeSpeichern(benchmark::State& state) {
    Fenster f(static_cast<std::size_t>(state.range(0)));
    f.w.TermineEinlesen(true);
    for (auto _ : state) {
        const bool ok = f.w.ListeSpeichern();
        state.PauseTiming();
        if (!ok) {
            state.SkipWithError("not saved");
        }
        f.aufraeumen();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ListeSpeichern)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// The save button in the calendar view with a new entry (the page builder writes nothing here).
void BM_SpeichernNeuerTermin(benchmark::State& state) {
    Fenster f(static_cast<std::size_t>(state.range(0)));
    f.w.TermineEinlesen(true);
    f.w.Text1.setText("2012-06-20");
    f.w.Text2.setText("10:30");
    int i = 0;
    for (auto _ : state) {
        f.w.Text3.setText("Neuer Termin " + std::to_string(++i));
        f.w.Speichern();
        state.PauseTiming();
        if (f.w.Pfad.caption != "gespeichert") {
            state.SkipWithError("not saved");
        }
        f.aufraeumen();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SpeichernNeuerTermin)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// Undo and redo in the list of all entries: each reads its file into ListView1 and marks it.
void BM_RueckgaengigWiederherstellen(benchmark::State& state) {
    Fenster f(static_cast<std::size_t>(state.range(0)));
    f.w.AnsichtAlle();
    f.fake.dialogs.answer(platform::Answer::OK);  // the order question
    f.w.Text3.setText("Neu");
    f.w.Speichern();
    f.w.AnsichtAlle();
    const bool redo = state.range(1) != 0;
    for (auto _ : state) {
        if (redo) {
            state.PauseTiming();
            f.w.UndoE_Click();
            state.ResumeTiming();
            f.w.RedoE_Click();
        } else {
            f.w.UndoE_Click();
            state.PauseTiming();
            f.w.RedoE_Click();
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(f.w.ListView1.rowCount());
    }
}
BENCHMARK(BM_RueckgaengigWiederherstellen)
    ->ArgNames({"zeilen", "redo"})
    ->Args({1'000'000, 0})
    ->Args({1'000'000, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
