// Timerplus series and week rhythms over a 100-year period (2000-01-01 to 2099-12-31).
//   +1T          a line for every day (36,524 lines)
//   +1T+999Fr    each step searches for its 999th Friday, which lies ~19 years ahead: few lines, long
//                searches; the literal day-by-day search is measured once beside it as the baseline
#include <benchmark/benchmark.h>

#include "common/date_parse.h"
#include "platform/fake/scripted_event_pump.h"
#include "tests/recurrence/literal_stepping.h"
#include "zudevav/recurrence/timerplus.h"
#include "zudevav/recurrence/wochen_rhythmus.h"

namespace {

namespace rec = zudevav::recurrence;

void runPattern(benchmark::State& state, const char* pattern, bool withPump) {
    platform::fake::ScriptedEventPump pump;  // never pending: measures the look at each step
    rec::TimerplusContext context;
    context.heute = common::makeDate(2000, 1, 1);
    if (withPump) {
        context.pump = &pump;
    }
    std::size_t lines = 0;
    for (auto _ : state) {
        const auto r = rec::TimerplusBerechnen(pattern, "00:00", "Treffen", false, "2000-01-01", "2099-12-31", context);
        lines = r.zeilen;
        benchmark::DoNotOptimize(r.text.data());
    }
    state.counters["lines"] = static_cast<double>(lines);
}

void BM_Timerplus_Daily100Years(benchmark::State& state) {
    runPattern(state, "+1T", false);
}
void BM_Timerplus_Daily100YearsWithInputCheck(benchmark::State& state) {
    runPattern(state, "+1T", true);
}
void BM_Timerplus_999thFriday100Years(benchmark::State& state) {
    runPattern(state, "+1T+999Fr", false);
}
void BM_Timerplus_TwoWeeksFriday1Year(benchmark::State& state) {
    rec::TimerplusContext context;
    context.heute = common::makeDate(2010, 1, 1);
    for (auto _ : state) {
        const auto r = rec::TimerplusBerechnen("+2W+1Fr", "00:00", "Treffen", false, "", "", context);
        benchmark::DoNotOptimize(r.text.data());
    }
}

// Baseline: the same stepping with the literal day-by-day search (dates only, no lines).
void BM_LiteralSearch_999thFriday100Years(benchmark::State& state) {
    const auto pattern = rec::parsePattern("+1T+999Fr", 2000);
    for (auto _ : state) {
        const auto days =
            testing_support::literalSteps(pattern, common::makeDate(2000, 1, 1), common::makeDate(2099, 12, 31));
        benchmark::DoNotOptimize(days.data());
    }
}

void BM_WochenRhythmus_FourWeeks100Years(benchmark::State& state) {
    const std::vector<rec::WochenZeile> rows = {
        {true, "Frühdienst", 0}, {true, "Spätdienst", 0}, {true, "Frühdienst", 0}, {false, "frei", 0}};
    for (auto _ : state) {
        const auto text = rec::Wochen_Rhythmus(rows, 1, "2000-01-01", "2099-12-31", "06:00", {});
        benchmark::DoNotOptimize(text.data());
    }
}

}  // namespace

BENCHMARK(BM_Timerplus_Daily100Years)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Timerplus_Daily100YearsWithInputCheck)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Timerplus_999thFriday100Years)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Timerplus_TwoWeeksFriday1Year)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LiteralSearch_999thFriday100Years)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_WochenRhythmus_FourWeeks100Years)->Unit(benchmark::kMillisecond);
