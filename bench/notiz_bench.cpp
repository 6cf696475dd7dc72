// The notepad on a note of 1 MB (20,000 lines, every fifth line with a bold and a coloured word):
// reading and writing its RTF, opening and saving it through the window (file, backup copy,
// parsing), and putting it into the widget (QTextDocument, offscreen). Baseline: copying the
// file's bytes once (BM_DateiKopieren), the least any save costs.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTextDocument>
#include <filesystem>
#include <string>

#include "common/atomic_file.h"
#include "notepad/qt/qt_rich_text.h"
#include "notepad/rtf/reader.h"
#include "notepad/rtf/writer.h"
#include "notepad/window/dialog.h"
#include "platform/fake/fake_services.h"

namespace {

namespace fs = std::filesystem;
using namespace notepad;

rtf::Document note() {
    rtf::Document doc;
    // Whatever paragraphs a default-constructed Document holds are dropped, so the note has
    // exactly 20,000 paragraphs.
    doc.paragraphs.clear();
    const rtf::CharFormat plain = Dialog::typingFormat();
    rtf::CharFormat bold = plain;
    bold.bold = true;
    rtf::CharFormat red = plain;
    red.color = common::rgb(200, 0, 0);
    // Every i divisible by 5 (0, 5, 10, …) gets four spans (plain, bold, plain, red), so 4,000 of
    // the 20,000 lines carry formatting and the rest are one plain span.
    for (int i = 0; i < 20'000; ++i) {
        rtf::Paragraph p;
        const std::string n = std::to_string(i);
        if (i % 5 == 0) {
            p.spans.push_back({"Zeile " + n + ": ", plain});
            p.spans.push_back({"wichtig", bold});
            p.spans.push_back({" – Größe und Maße ", plain});
            p.spans.push_back({"rot", red});
        } else {
            p.spans.push_back({"Zeile " + n + ": Einkäufe, Termine und Notizen für später", plain});
        }
        doc.paragraphs.push_back(std::move(p));
    }
    return doc;
}

const std::string& noteBytes() {
    // The RTF is written only on the first call and the same bytes are shared by every benchmark
    // after it, so that first call's writing cost falls on whichever benchmark runs first.
    static const std::string bytes = rtf::writeRtf(note());
    return bytes;
}

void BM_RtfLesen(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(rtf::readRtf(noteBytes()));
    }
    state.counters["bytes"] = static_cast<double>(noteBytes().size());
}
BENCHMARK(BM_RtfLesen)->Unit(benchmark::kMillisecond);

void BM_RtfSchreiben(benchmark::State& state) {
    const rtf::Document doc = note();
    for (auto _ : state) {
        benchmark::DoNotOptimize(rtf::writeRtf(doc));
    }
}
BENCHMARK(BM_RtfSchreiben)->Unit(benchmark::kMillisecond);

struct Fenster {
    // Members are built in declaration order: dir exists before fake uses its path as root, and
    // fake before w takes its services; the note is written to Skribora.rtf before Load so the
    // window starts on it.
    Fenster() : fake(dir.path().toStdString(), "2026-12-13T10:00:00"), w(fake.services) {
        fs::create_directories(fake.dataFolder());
        common::writeFileAtomic(fake.dataFolder() / "Skribora.rtf", noteBytes());
        w.Load();
    }
    QTemporaryDir dir;
    platform::fake::FakeServices fake;
    Dialog w;
};

void BM_NotizOeffnen(benchmark::State& state) {
    Fenster f;
    for (auto _ : state) {
        // Each iteration reads the same unchanged file again, so every open does the same work.
        f.w.oeffnen();
    }
}
BENCHMARK(BM_NotizOeffnen)->Unit(benchmark::kMillisecond);

void BM_NotizSpeichern(benchmark::State& state) {
    Fenster f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(f.w.speichern());
    }
}
BENCHMARK(BM_NotizSpeichern)->Unit(benchmark::kMillisecond);

void BM_DateiKopieren(benchmark::State& state) {
    Fenster f;
    for (auto _ : state) {
        // Kopie.rtf is overwritten each iteration; only the byte copy is timed.
        benchmark::DoNotOptimize(
            common::copyFileAtomic(f.fake.dataFolder() / "Skribora.rtf", f.fake.dataFolder() / "Kopie.rtf"));
    }
}
BENCHMARK(BM_DateiKopieren)->Unit(benchmark::kMillisecond);

void BM_NotizInsFenster(benchmark::State& state) {
    static QTemporaryDir laufzeit;
    static int argc = 1;
    static char name[] = "notiz_bench";
    static char* argv[] = {name, nullptr};
    // The environment is set before the QApplication exists, since the static pointer constructs
    // it only on the first run and later runs reuse it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_RUNTIME_DIR", laufzeit.path().toUtf8());
    static QApplication* app = new QApplication(argc, argv);
    benchmark::DoNotOptimize(app);
    const rtf::Document doc = note();
    for (auto _ : state) {
        // A fresh QTextDocument per iteration makes every fill start from an empty document.
        QTextDocument qd;
        qt::fillDocument(qd, doc, Dialog::typingFormat());
        benchmark::DoNotOptimize(qd.blockCount());
    }
}
BENCHMARK(BM_NotizInsFenster)->Unit(benchmark::kMillisecond);

}  // namespace
