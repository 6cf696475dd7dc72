// The sound output without any audio device: silent, no error; play and stop return (a hang
// meets the test's process timeout).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <cstdlib>

#include "platform/qt/qt_sound_out.h"

namespace {

TEST(QtSoundOutWithoutDevice, IsSilentAndReturns) {
    ::setenv("PULSE_SERVER", "unix:/nonexistent/zindor-no-sound", 1);
    int argc = 1;
    char name[] = "sound_nodevice_tests";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    platform::qt::QtSoundOut out;
    EXPECT_FALSE(platform::qt::QtSoundOut::haveDevice());
    common::SoundRequest request;
    request.kind = common::SoundRequest::Kind::Clip;
    request.program = common::SoundProgram::Pendix;
    request.clip = "wecken";
    out.play(request);
    out.stop();
    QCoreApplication::processEvents();
    EXPECT_FALSE(out.playing());
}

}  // namespace
