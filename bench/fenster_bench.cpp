// What one event costs the calendar window on screen (offscreen platform, real widgets): a mouse
// move over the window's pictures (the hover twins change, then the widgets are brought up to
// date and painted) and the clock tick (every 60 ms; once a second it moves the clock and the
// status lines). Each iteration is one event handled as the event loop handles it, painting
// included.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <chrono>
#include <filesystem>
#include <memory>

#include "bench/ohne_seiten.h"
#include "platform/fake/fake_services.h"
#include "ui/qt/form_binder.h"
#include "zudevav/mainwindow/qt/zudevav_programm.h"
#include "zudevav/mainwindow/zudevav.h"

namespace {

namespace fs = std::filesystem;

QApplication& anwendung() {
    static QTemporaryDir laufzeit;
    static int argc = 1;
    static char name[] = "fenster_bench";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("XDG_RUNTIME_DIR", laufzeit.path().toUtf8());
        auto* a = new QApplication(argc, argv);
        zudevav::bilderRegistrieren();
        return a;
    }();
    return *app;
}

struct Fenster {
    Fenster() : fake(ordner.path().toStdString(), "2025-05-02T09:05:07") {
        anwendung();
        fs::create_directories(fake.dataFolder());
        binder = std::make_unique<ui::qt::FormBinder>(w);
        binder->run([&] { w.Show(); });
        QCoreApplication::processEvents();
    }
    ~Fenster() {
        binder.reset();
        QCoreApplication::processEvents();
    }
    void maus(const ui::Control& c) {
        QWidget* widget = binder->widgetOf(c);
        QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), widget->mapToGlobal(QPointF(3, 3)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
        QCoreApplication::processEvents();
    }

    QTemporaryDir ordner;
    platform::fake::FakeServices fake;
    bench::OhneSeiten seiten;
    zudevav::Zudevav w{fake.services, nullptr, &seiten};
    std::unique_ptr<ui::qt::FormBinder> binder;
};

// The pointer goes back and forth between two browser buttons: each move hides one twin and
// shows the other.
void BM_MausbewegungUeberBildern(benchmark::State& state) {
    Fenster f;
    bool hin = false;
    for (auto _ : state) {
        f.maus(hin ? f.w.Image1 : f.w.Image2);
        hin = !hin;
    }
}
BENCHMARK(BM_MausbewegungUeberBildern)->Unit(benchmark::kMicrosecond);

// The pointer moves over the top bar's background: nothing changes.
void BM_MausbewegungOhneAenderung(benchmark::State& state) {
    Fenster f;
    f.maus(f.w.Frame1Hintergrund);
    for (auto _ : state) {
        f.maus(f.w.Frame1Hintergrund);
    }
}
BENCHMARK(BM_MausbewegungOhneAenderung)->Unit(benchmark::kMicrosecond);

// A tick within the same second (16 of 17 ticks): the clock label already shows the time.
void BM_UhrtaktOhneSekundenwechsel(benchmark::State& state) {
    Fenster f;
    for (auto _ : state) {
        f.binder->run([&] { f.w.Timer1.tick(); });
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_UhrtaktOhneSekundenwechsel)->Unit(benchmark::kMicrosecond);

// A tick in a new second: clock label, analog clock, status lines.
void BM_UhrtaktNeueSekunde(benchmark::State& state) {
    Fenster f;
    for (auto _ : state) {
        f.fake.clock.advance(std::chrono::seconds(1));
        f.binder->run([&] { f.w.Timer1.tick(); });
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_UhrtaktNeueSekunde)->Unit(benchmark::kMicrosecond);

}  // namespace
