// The year calendar page for generated appointment files of 10k, 100k and 1M lines: the per-day
// table alone, the page from the loaded list (what a save or refresh does), and the page with
// loading the file (what "zindor kalender" does). The holiday table for comparison.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/bench_data.h"
#include "common/appointment_file.h"
#include "common/settings_store.h"
#include "zudevav/calendar/feiertage.h"
#include "zudevav/calendar/feiertage_einfuegen.h"
#include "zudevav/calendar/kalender.h"
#include "zudevav/calendar/tagestabelle.h"

namespace {

namespace fs = std::filesystem;

const common::Date kHeute = common::makeDate(2025, 5, 2);

// A data folder holding the generated file as zindor.txt.
fs::path Ordner(std::size_t lines) {
    const fs::path ordner = fs::temp_directory_path() / ("zindor-bench-kalender-" + std::to_string(lines));
    std::error_code ec;
    fs::create_directories(ordner / "einstellungen", ec);
    if (!fs::exists(ordner / "zindor.txt", ec)) {
        fs::copy_file(bench::appointmentFile(lines), ordner / "zindor.txt", ec);
    }
    return ordner;
}

std::vector<common::AppointmentRecord> Zeilen(const fs::path& ordner) {
    zudevav::TermineLadenOptionen optionen;
    optionen.text1 = "2025-05-02";
    optionen.heute = kHeute;
    return zudevav::TermineLaden(ordner, optionen)->rows;
}

zudevav::KalenderEingaben Eingaben(const fs::path& ordner) {
    zudevav::KalenderEingaben e;
    e.datenordner = ordner;
    e.auswahl = kHeute;
    e.heute = kHeute;
    return e;
}

void BM_TagestabelleFuellen(benchmark::State& state) {
    const auto rows = Zeilen(Ordner(static_cast<std::size_t>(state.range(0))));
    for (auto _ : state) {
        auto t = zudevav::TagestabelleFuellen(rows, 2025, kHeute);
        benchmark::DoNotOptimize(t.zeilen.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_KalenderErstellen(benchmark::State& state) {
    const fs::path ordner = Ordner(static_cast<std::size_t>(state.range(0)));
    const auto rows = Zeilen(ordner);
    common::SettingsStore settings(ordner / "einstellungen");
    zudevav::KalenderUmgebung umgebung;
    for (auto _ : state) {
        auto ergebnis = zudevav::KalenderErstellen(rows, Eingaben(ordner), settings, umgebung);
        benchmark::DoNotOptimize(ergebnis.geschrieben);
    }
    state.counters["page_kib"] = static_cast<double>(fs::file_size(ordner / "kalender.htm")) / 1024.0;
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The generated files hold one weekly timer in 50 lines (2000 distinct timers at 100k), each shown
// on every weekday from today on, which makes the 100k page about 20 MB. A user's file has a few
// timers: the same rows with only the first ten timers kept.
void BM_KalenderErstellenWenigeTimer(benchmark::State& state) {
    const fs::path ordner = Ordner(static_cast<std::size_t>(state.range(0)));
    std::vector<common::AppointmentRecord> rows;
    int timer = 0;
    for (auto& row : Zeilen(ordner)) {
        if (row.cell(common::AppointmentRecord::kQuarter) != "-Q" || ++timer <= 10) {
            rows.push_back(std::move(row));
        }
    }
    common::SettingsStore settings(ordner / "einstellungen");
    zudevav::KalenderUmgebung umgebung;
    for (auto _ : state) {
        auto ergebnis = zudevav::KalenderErstellen(rows, Eingaben(ordner), settings, umgebung);
        benchmark::DoNotOptimize(ergebnis.geschrieben);
    }
    state.counters["page_kib"] = static_cast<double>(fs::file_size(ordner / "kalender.htm")) / 1024.0;
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_KalenderAusDateiErstellen(benchmark::State& state) {
    const fs::path ordner = Ordner(static_cast<std::size_t>(state.range(0)));
    common::SettingsStore settings(ordner / "einstellungen");
    zudevav::KalenderUmgebung umgebung;
    for (auto _ : state) {
        auto ergebnis = zudevav::KalenderAusDateiErstellen(Eingaben(ordner), settings, umgebung);
        benchmark::DoNotOptimize(ergebnis.geschrieben);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The baseline the page is compared with: loading the same file into the list.
void BM_ListeLaden(benchmark::State& state) {
    const fs::path ordner = Ordner(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        auto loaded = common::loadAppointmentFile(ordner / "zindor.txt", common::LoadOptions{2025, {}});
        benchmark::DoNotOptimize(loaded->rows.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_FeiertageBerechnen(benchmark::State& state) {
    int jahr = 1900;
    for (auto _ : state) {
        auto rows = zudevav::FeiertageBerechnen(jahr);
        benchmark::DoNotOptimize(rows.data());
        jahr = jahr == 2100 ? 1900 : jahr + 1;
    }
}

}  // namespace

BENCHMARK(BM_TagestabelleFuellen)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KalenderErstellen)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KalenderErstellenWenigeTimer)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KalenderAusDateiErstellen)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListeLaden)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FeiertageBerechnen)->Unit(benchmark::kMicrosecond);
