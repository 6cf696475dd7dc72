// What one event costs the calendar window on screen (offscreen platform, real widgets): a mouse
// move over the window's pictures (the hover twins change, then the widgets are brought up to
// date and painted) and the clock tick (every 60 ms; once a second it moves the clock and the
// status lines). Each iteration is one event handled as the event loop handles it, painting
// included. Also: one scroll step through a list of a million rows.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_data.h"
#include "bench/no_pages.h"
#include "bench/qt_anwendung.h"
#include "common/data_folder.h"
#include "platform/fake/fake_services.h"
#include "ui/controls.h"
#include "ui/qt/form_binder.h"
#include "zudevav/mainwindow/qt/zudevav_programm.h"
#include "zudevav/mainwindow/zudevav.h"

namespace {

namespace fs = std::filesystem;

QApplication& anwendung() {
    return bench::anwendung("fenster_bench");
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
    bench::NoPages seiten;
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

// A list of a million rows on screen: one step of the scroll bar and the repaint of the rows in
// view (the table model reads only those).
class Liste : public ui::Form {
  public:
    Liste() : ui::Form("Liste") {
        width = 9000;
        height = 6000;
        ListView1.Move(0, 0, 9000, 6000);
        ListView1.addColumn("Datum", 1500);
        ListView1.addColumn("Notiz", 6000);
    }
    ui::ListView ListView1{this, "ListView1"};
};

void BM_MillionZeilenRollen(benchmark::State& state) {
    anwendung();
    Liste liste;
    std::vector<ui::ListItem> zeilen(1'000'000);
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        zeilen[i].setCell(0, "2025-05-02");
        zeilen[i].setCell(1, "Termin " + std::to_string(i));
    }
    liste.ListView1.setRows(std::move(zeilen));
    ui::qt::FormBinder binder(liste);
    binder.run([&] { liste.Show(); });
    auto* tabelle = qobject_cast<QTableView*>(binder.widgetOf(liste.ListView1));
    QScrollBar* leiste = tabelle->verticalScrollBar();
    int schritt = 0;
    for (auto _ : state) {
        leiste->setValue(static_cast<int>(static_cast<long long>(leiste->maximum()) * (schritt % 50) / 49));
        tabelle->viewport()->repaint();
        ++schritt;
    }
    liste.Unload();
}
BENCHMARK(BM_MillionZeilenRollen)->Unit(benchmark::kMicrosecond);

// The search over the list of all appointments on screen, a million rows: from the search word
// to the sorted hit list painted. The words alternate, so every search moves other rows to the top
// (the library's own search of the same rows is BM_ListenSuche of search_bench).
void BM_ListensucheImFenster(benchmark::State& state) {
    Fenster f;
    fs::copy_file(bench::appointmentFile(1'000'000), common::appointmentFile(f.fake.dataFolder()),
                  fs::copy_options::overwrite_existing);
    f.binder->run([&] { f.w.AnsichtAlle(); });
    QCoreApplication::processEvents();
    const char* woerter[] = {"arzt", "schule"};
    int i = 0;
    for (auto _ : state) {
        f.binder->run([&] {
            f.w.MTextSuchen.setText(woerter[i % 2]);
            f.w.Suchen();
        });
        QCoreApplication::processEvents();
        ++i;
    }
    state.counters["Treffer"] = static_cast<double>(std::stoul(f.w.Pfad.caption.get()));
}
BENCHMARK(BM_ListensucheImFenster)->Unit(benchmark::kMillisecond)->Iterations(6);

}  // namespace
