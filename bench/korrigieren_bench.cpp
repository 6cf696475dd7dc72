// The correcting mode on screen (offscreen platform, real widgets, the Qt event loop as the
// window's pump): the appointment file loaded into the text editor, one keystroke in it, the
// month looked up by the editor search, and at a million lines the longest time the window does
// not answer while it loads, searches and takes a key. Baselines: the plain text widget given the
// same text at once, and the same keystroke in a plain text widget without the window.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/bench_data.h"
#include "bench/no_pages.h"
#include "bench/qt_anwendung.h"
#include "common/cp1252.h"
#include "platform/fake/fake_services.h"
#include "platform/qt/qt_event_pump.h"
#include "ui/qt/form_binder.h"
#include "zudevav/mainwindow/qt/zudevav_programm.h"
#include "zudevav/mainwindow/zudevav.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kJetzt = "2012-06-15T09:30:00";

QApplication& anwendung() {
    return bench::anwendung("korrigieren_bench");
}

fs::path wurzel(std::size_t zeilen) {
    const fs::path root = fs::temp_directory_path() / ("zindor-korrigieren-bench-" + std::to_string(zeilen));
    std::error_code ec;
    fs::create_directories(root / "daten", ec);
    const fs::path datei = root / "daten" / "zindor.txt";
    if (!fs::exists(datei, ec)) {
        fs::create_symlink(bench::appointmentFile(zeilen), datei, ec);
    }
    return root;
}

// The window on fake services, but with the Qt event loop as its pump, in the correcting mode.
struct Fenster {
    explicit Fenster(std::size_t zeilen)
        : app((anwendung(), true)),
          fake(wurzel(zeilen), kJetzt),
          dienste{fake.clock,        fake.settings,
                  fake.dialogs,      fake.clipboard,
                  fake.shell,        pumpe,
                  fake.folders,      fake.shortcuts,
                  fake.instances,    fake.tray,
                  fake.systemClock,  &fake.sound,
                  fake.dataFolder(), fake.services.programFile} {
        w.eingabeAbstandMs = 20;  // as the program sets it
        binder = std::make_unique<ui::qt::FormBinder>(w);
        binder->run([&] { w.Show(); });
        fake.dialogs.answer(platform::Answer::OK);
        binder->run([&] {
            w.Timer1.tick();
            w.MenuLabel_Click(6);
        });
        QCoreApplication::processEvents();
        editor = qobject_cast<QPlainTextEdit*>(binder->widgetOf(w.Texteditor));
    }
    ~Fenster() {
        binder.reset();
        QCoreApplication::processEvents();
    }
    void taste(int key, const QString& text) {
        QKeyEvent druck(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(editor, &druck);
        QKeyEvent los(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(editor, &los);
        QCoreApplication::processEvents();
    }

    bool app;
    platform::fake::FakeServices fake;
    platform::qt::QtEventPump pumpe;
    platform::Services dienste;
    bench::NoPages seiten;
    zudevav::Zudevav w{dienste, nullptr, &seiten};
    std::unique_ptr<ui::qt::FormBinder> binder;
    QPlainTextEdit* editor = nullptr;
};

// The longest stretch in which the event loop did not turn, measured by a timer of 5 ms.
class Stockung {
  public:
    Stockung() {
        uhr_.start();
        QObject::connect(&timer_, &QTimer::timeout, [this] { laengste_ = std::max(laengste_, uhr_.restart()); });
        timer_.start(5);
    }
    double laengsteMs() const { return static_cast<double>(laengste_); }
    void zuruecksetzen() {
        QCoreApplication::processEvents();
        uhr_.restart();
        laengste_ = 0;
    }

  private:
    QTimer timer_;
    QElapsedTimer uhr_;
    qint64 laengste_ = 0;
};

void BM_EditorLaden(benchmark::State& state) {
    Fenster f(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        f.binder->run([&] { f.w.EditorLaden(); });
        QCoreApplication::processEvents();
    }
    state.counters["bloecke"] = f.editor->blockCount();
}
BENCHMARK(BM_EditorLaden)->Arg(100'000)->Unit(benchmark::kMillisecond);

// The import of a backup copy: the appointment file of range(0) lines in the editor, the backup of
// range(1) lines appended below it and marked blue (the question and the file dialog answered at
// once). Baseline: BM_EditorLaden, which loads the appointment file alone.
void BM_Importieren(benchmark::State& state) {
    Fenster f(static_cast<std::size_t>(state.range(0)));
    const std::string sicherung = bench::appointmentFile(static_cast<std::size_t>(state.range(1))).string();
    for (auto _ : state) {
        state.PauseTiming();
        f.binder->run([&] { f.w.AnsichtZuruecksetzen(); });
        QCoreApplication::processEvents();
        f.fake.dialogs.answer(platform::Answer::OK);
        f.fake.dialogs.answerFile(sicherung, 5);
        state.ResumeTiming();
        f.binder->run([&] { f.w.MImportieren_Click(); });
        QCoreApplication::processEvents();
    }
    if (f.w.Pfad.caption.get() != "Einfügen?") {
        state.SkipWithError("nothing was imported");
    }
    state.counters["bloecke"] = f.editor->blockCount();
}
BENCHMARK(BM_Importieren)->Args({100'000, 100'000})->Args({1'000, 100'000})->Unit(benchmark::kMillisecond);

// Baseline: the plain text widget given the decoded text at once.
void BM_TextwidgetSetPlainText(benchmark::State& state) {
    anwendung();
    const auto zeilen = static_cast<std::size_t>(state.range(0));
    const QString text = QString::fromStdString(common::cp1252::decode(bench::appointmentText(zeilen)));
    QPlainTextEdit e;
    e.resize(800, 600);
    e.show();
    for (auto _ : state) {
        e.setPlainText(text);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_TextwidgetSetPlainText)->Arg(100'000)->Unit(benchmark::kMillisecond);

void BM_Tastendruck(benchmark::State& state) {
    Fenster f(static_cast<std::size_t>(state.range(0)));
    QTextCursor c = f.editor->textCursor();
    c.setPosition(f.editor->document()->characterCount() / 2);
    f.editor->setTextCursor(c);
    bool tippen = true;
    for (auto _ : state) {
        // A letter, then Backspace: the text stays as long as it was.
        if (tippen) {
            f.taste(Qt::Key_X, "x");
        } else {
            f.taste(Qt::Key_Backspace, {});
        }
        tippen = !tippen;
    }
    if (f.w.Texteditor.text().size() + 2 < static_cast<std::size_t>(f.editor->document()->characterCount())) {
        state.SkipWithError("the window's text and the widget's differ");
    }
}
BENCHMARK(BM_Tastendruck)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// Baseline: the same keystrokes in a plain text widget with the same text, no window behind it.
void BM_TastendruckTextwidget(benchmark::State& state) {
    anwendung();
    const auto zeilen = static_cast<std::size_t>(state.range(0));
    QPlainTextEdit e;
    e.setLineWrapMode(QPlainTextEdit::NoWrap);
    e.resize(800, 600);
    e.show();
    e.setPlainText(QString::fromStdString(common::cp1252::decode(bench::appointmentText(zeilen))));
    QTextCursor c = e.textCursor();
    c.setPosition(e.document()->characterCount() / 2);
    e.setTextCursor(c);
    bool tippen = true;
    for (auto _ : state) {
        QKeyEvent druck(QEvent::KeyPress, tippen ? Qt::Key_X : Qt::Key_Backspace, Qt::NoModifier,
                        tippen ? QString("x") : QString());
        QApplication::sendEvent(&e, &druck);
        QCoreApplication::processEvents();
        tippen = !tippen;
    }
}
BENCHMARK(BM_TastendruckTextwidget)->Arg(100'000)->Unit(benchmark::kMillisecond);

// The month of the entry bar looked up in the text (counted, its first line selected and shown).
void BM_MonatMarkieren(benchmark::State& state) {
    Fenster f(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        f.binder->run([&] {
            f.w.MTextSuchen.setText("2012-06");
            f.w.Suchzustand.Suchpos = 0;
            f.w.TexteditorSuchen();
        });
        QCoreApplication::processEvents();
    }
    state.SetLabel(f.w.Pfad.caption.get());
}
BENCHMARK(BM_MonatMarkieren)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// A million lines: the longest time the window does not answer while the correcting mode loads
// the file, looks up the month, takes a keystroke and saves the text.
void BM_LaengsteStockung(benchmark::State& state) {
    Fenster f(static_cast<std::size_t>(state.range(0)));
    double laden = 0;
    double suchen = 0;
    double taste = 0;
    double speichern = 0;
    for (auto _ : state) {
        Stockung s;
        s.zuruecksetzen();
        f.binder->run([&] { f.w.EditorLaden(); });
        QCoreApplication::processEvents();
        laden = s.laengsteMs();
        s.zuruecksetzen();
        f.binder->run([&] {
            f.w.Suchzustand.Suchpos = 0;
            f.w.TexteditorSuchen();
        });
        QCoreApplication::processEvents();
        suchen = s.laengsteMs();
        s.zuruecksetzen();
        f.taste(Qt::Key_X, "x");
        taste = s.laengsteMs();
        s.zuruecksetzen();
        f.binder->run([&] { f.w.EditorSpeichern(); });
        QCoreApplication::processEvents();
        speichern = s.laengsteMs();
    }
    state.counters["laden_ms"] = laden;
    state.counters["suchen_ms"] = suchen;
    state.counters["taste_ms"] = taste;
    state.counters["speichern_ms"] = speichern;
}
BENCHMARK(BM_LaengsteStockung)->Arg(1'000'000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
