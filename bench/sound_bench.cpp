// The sound output without an audio device: playing a clip and stopping it must cost next to
// nothing (the windows play sounds inside their handlers).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <cstdlib>

#include "platform/qt/qt_sound_out.h"

namespace {

void BM_KlangOhneGeraet(benchmark::State& state) {
    ::setenv("PULSE_SERVER", "unix:/nonexistent/zindor-no-sound", 1);
    static int argc = 1;
    static char name[] = "sound_bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    platform::qt::QtSoundOut out;
    common::SoundRequest request;
    request.kind = common::SoundRequest::Kind::Clip;
    request.program = common::SoundProgram::Pendix;
    request.clip = "wecken";
    for (auto _ : state) {
        out.play(request);
        out.stop();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_KlangOhneGeraet)->Unit(benchmark::kMicrosecond);

}  // namespace
