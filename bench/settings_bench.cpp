// Reading a settings file with a large section: the recurrence window keeps a key per week row,
// so a section of 50000 keys must read in linear time (a quadratic reader took minutes).
#include <benchmark/benchmark.h>

#include <string>

#include "common/settings_store.h"

namespace {

std::string grosseSektion(int schluessel) {
    std::string ini = "[Recent_WochenNotizen]\n";
    for (int i = 0; i < schluessel; ++i) {
        ini += "Recent" + std::to_string(i) + "=Notiz " + std::to_string(i) + "\n";
    }
    ini += "[Andere]\nx=1\n[recent_wochennotizen]\nRECENT49999=neu\n";
    return ini;
}

void BM_GrosseSektionLesen(benchmark::State& state) {
    const std::string ini = grosseSektion(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(common::parseSettingsIni(ini));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_GrosseSektionLesen)->Arg(5000)->Arg(50000)->Complexity()->Unit(benchmark::kMillisecond);

}  // namespace
