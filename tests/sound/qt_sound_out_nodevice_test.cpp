// The sound output without any audio device: silent, at once, no error.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdlib>

#include "platform/qt/qt_sound_out.h"

namespace {

TEST(QtSoundOutWithoutDevice, IsSilentAndReturnsAtOnce) {
    ::setenv("PULSE_SERVER", "unix:/nonexistent/zindor-no-sound", 1);
    int argc = 1;
    char name[] = "sound_nodevice_tests";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    platform::qt::QtSoundOut out;
    EXPECT_FALSE(platform::qt::QtSoundOut::haveDevice());
    QElapsedTimer timer;
    timer.start();
    common::SoundRequest request;
    request.kind = common::SoundRequest::Kind::Clip;
    request.program = common::SoundProgram::Pendix;
    request.clip = "wecken";
    out.play(request);
    out.stop();
    QCoreApplication::processEvents();
    EXPECT_LT(timer.elapsed(), 1000);
    EXPECT_FALSE(out.playing());
}

}  // namespace
