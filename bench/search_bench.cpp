// The list search over 10k, 100k and 1M appointment rows, and the highlighted page copy of a
// 10 MB page. Baselines for the ratios: loading the rows from the file, and copying the page
// file unchanged.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>

#include "bench/bench_data.h"
#include "common/appointment_file.h"
#include "common/atomic_file.h"
#include "common/clock.h"
#include "common/line_stream.h"
#include "platform/event_pump.h"
#include "zudevav/search/listen_suche.h"
#include "zudevav/search/suchen_markieren.h"
#include "zudevav/search/text_fold.h"

namespace {

class OhneEingabe final : public platform::EventPump {
  public:
    bool inputPending() override { return false; }
    void processEvents() override {}
};

std::vector<common::AppointmentRecord> zeilen(std::size_t n) {
    return common::loadAppointmentFile(bench::appointmentFile(n), common::LoadOptions{2025, {}})->rows;
}

// range(1): 0 = a word in a tenth of the rows ("arzt"), 1 = no hit, 2 = two words, one in a tenth
// of the rows and one in none.
const char* suchtext(int64_t fall) {
    switch (fall) {
        case 0:
            return "arzt";
        case 1:
            return "Urlaub";
        default:
            return "Müller Urlaub";
    }
}

void BM_ListenSuche(benchmark::State& state) {
    auto rows = zeilen(static_cast<std::size_t>(state.range(0)));
    OhneEingabe pump;
    for (auto _ : state) {
        auto r = zudevav::suche::listeDurchsuchen(rows, suchtext(state.range(1)), pump);
        benchmark::DoNotOptimize(r.trefferzahl);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The command line's search over the appointment file of 1M lines ("arzt", a tenth of the lines):
// range(0) 0 = read in one stretch, 1 = in two at once; range(1) 0 = the hits beyond 1 MB per
// stretch go as sorted runs into the temporary file (as the command line does), 1 = all hits are
// kept in memory. Baseline: reading the file in pieces and finding the word in them, without rows
// (what a line-counting text search does).
void BM_Dateisuche(benchmark::State& state) {
    const auto file = bench::appointmentFile(1'000'000);
    zudevav::suche::Dateisuchgrenzen grenzen;
    grenzen.zweiTeileAb = state.range(0) == 0 ? UINT64_MAX : 0;
    if (state.range(1) == 1) {
        grenzen.speicher.budget = std::size_t{1} << 30;
    }
    for (auto _ : state) {
        std::size_t bytes = 0;
        auto r = zudevav::suche::terminedateiDurchsuchen(
            file, "arzt", 2025, [&](std::string_view zeile) { bytes += zeile.size(); }, grenzen);
        benchmark::DoNotOptimize(r->trefferzahl);
        benchmark::DoNotOptimize(bytes);
    }
}

void BM_BaselineDateiWortFinden(benchmark::State& state) {
    const auto file = bench::appointmentFile(1'000'000);
    for (auto _ : state) {
        std::size_t funde = 0;
        (void)common::forEachFilePiece(file, [&](std::string_view stueck) {
            zudevav::suche::eachCp1252NoCase(stueck, "arzt", 0, [&](std::size_t) {
                ++funde;
                return true;
            });
        });
        benchmark::DoNotOptimize(funde);
    }
}

// A page like the year calendar: table rows with dates, weekdays and appointments.
std::filesystem::path seite(std::size_t bytes) {
    const auto dir = std::filesystem::temp_directory_path() / "zindor-bench-seite";
    std::filesystem::create_directories(dir);
    const auto file = dir / ("seite-" + std::to_string(bytes) + ".htm");
    if (!std::filesystem::exists(file)) {
        std::string s =
            "<!-- MORVANE -->\r\n<html>\r\n<head><title>Kalender</title></head>\r\n<body bgcolor=#ffffff>\r\n";
        for (int i = 0; s.size() < bytes; ++i) {
            s += "<tr><td bgcolor=#FFFFE1><a name=" + std::to_string(i % 366) +
                 " ></a><nobr>02 Fr</nobr></td><td> 10:00 Zahnarzt Dr. M\xFC"
                 "ller<br> 14:30 Elternabend Schule "
                 "<br>Friseur</td></tr>\r\n";
        }
        s += "</table></body></html>\r\n";
        (void)common::writeFileAtomic(file, s);
    }
    return file;
}

void BM_SuchenMarkieren(benchmark::State& state) {
    const auto file = seite(static_cast<std::size_t>(state.range(0)) << 20);
    const common::FixedClock uhr(common::DateTime{common::makeDate(2025, 5, 2), {9, 5, 0}});
    OhneEingabe pump;
    const char* woerter[] = {"Urlaub", "arzt", "arzt schule"};
    for (auto _ : state) {
        auto r = zudevav::suche::SuchenMarkieren("file://" + file.string(), woerter[state.range(1)], file.parent_path(),
                                                 uhr, pump);
        benchmark::DoNotOptimize(r.trefferGesamt);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(std::filesystem::file_size(file)));
}

void BM_BaselineLoadRows(benchmark::State& state) {
    const auto file = bench::appointmentFile(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        auto loaded = common::loadAppointmentFile(file, common::LoadOptions{2025, {}});
        benchmark::DoNotOptimize(loaded->rows.data());
    }
}

void BM_BaselineCopyPage(benchmark::State& state) {
    const auto file = seite(static_cast<std::size_t>(state.range(0)) << 20);
    for (auto _ : state) {
        auto bytes = common::readFileBytes(file);
        benchmark::DoNotOptimize(common::writeFileAtomic(file.parent_path() / "suche.htm", **bytes).ok());
    }
}

}  // namespace

BENCHMARK(BM_ListenSuche)->ArgsProduct({{10'000, 100'000, 1'000'000}, {0, 1, 2}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Dateisuche)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BaselineDateiWortFinden)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BaselineLoadRows)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SuchenMarkieren)->ArgsProduct({{10, 50}, {0, 1, 2}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BaselineCopyPage)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);
