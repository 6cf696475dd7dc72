// The Timerplus window filling its review list: "+1T" from 01.01.2000 to 31.12.2099 gives 36,524
// rows. Measured on the window model (computing and filling, the list's thirteen columns with the
// hidden copy, the sort by time) and, as the baseline, the computation of the lines alone; and on
// screen (offscreen platform, real widgets): the same computation as the Enter key runs it, the
// widgets brought up to date and painted.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <memory>

#include "bench/qt_anwendung.h"
#include "platform/fake/fake_services.h"
#include "ui/qt/form_binder.h"
#include "zudevav/recurrence/fenster/form2_timerplus.h"
#include "zudevav/recurrence/timerplus.h"

namespace {

namespace rec = zudevav::recurrence;

struct Fenster {
    Fenster() : fake(ordner.path().toStdString(), "2025-05-02T09:05:07") {
        w.eingabeleisteLesen = [] { return rec::Eingabeleiste{"2000-01-01", "00:00", "Treffen", rec::kNotizReferenz}; };
        w.Show();
        w.TextE2(2).setText("31.12.2099");
        w.Eingabefeld.setText("+1T");
    }
    QTemporaryDir ordner;
    platform::fake::FakeServices fake;
    rec::Form2_Timerplus w{fake.services};
};

void BM_Timerplus_Lines100Years(benchmark::State& state) {
    platform::fake::ScriptedEventPump pump;
    rec::TimerplusContext context;
    context.heute = common::makeDate(2025, 5, 2);
    context.pump = &pump;
    for (auto _ : state) {
        const auto r = rec::TimerplusBerechnen("+1T", "00:00", "Treffen", false, "01.01.2000", "31.12.2099", context);
        benchmark::DoNotOptimize(r.text.data());
    }
}

void BM_TimerplusFenster_Fill100Years(benchmark::State& state) {
    Fenster f;
    for (auto _ : state) {
        f.w.Berechnen();
        benchmark::DoNotOptimize(f.w.ListView2.rowCount());
    }
    state.counters["rows"] = static_cast<double>(f.w.ListView2.rowCount());
}

void BM_TimerplusFenster_Fill100YearsOnScreen(benchmark::State& state) {
    bench::anwendung("timerplus_fenster_bench");
    Fenster f;
    f.w.Hide();
    ui::qt::FormBinder binder(f.w);
    binder.run([&] { f.w.Show(); });
    QCoreApplication::processEvents();
    for (auto _ : state) {
        binder.run([&] { f.w.Berechnen(); });
        binder.window()->repaint();
        QCoreApplication::processEvents();
    }
    state.counters["rows"] = static_cast<double>(f.w.ListView2.rowCount());
}

}  // namespace

BENCHMARK(BM_Timerplus_Lines100Years)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TimerplusFenster_Fill100Years)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TimerplusFenster_Fill100YearsOnScreen)->Unit(benchmark::kMillisecond);
