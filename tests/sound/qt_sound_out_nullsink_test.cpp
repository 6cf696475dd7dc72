// The sound output plays the built-in alarm melody into a PulseAudio null sink, recorded from the
// sink's monitor; a melody file cut off in its header plays the built-in melody and holds up
// nothing. Skipped where PulseAudio is not installed.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QThread>
#include <QTimer>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/qt/qt_sound_out.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

pid_t spawn(std::vector<std::string> argv, const fs::path& out) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(fd, 1);
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 2);
        std::vector<char*> args;
        for (auto& a : argv) {
            args.push_back(a.data());
        }
        args.push_back(nullptr);
        ::execvp(args[0], args.data());
        ::_exit(127);
    }
    return pid;
}

void stopProcess(pid_t pid) {
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
}

// The loudness of 16-bit mono samples (0 silence, 1 full scale).
double rmsOf(const std::string& raw) {
    double sum = 0;
    for (std::size_t i = 0; i + 1 < raw.size(); i += 2) {
        std::int16_t s;
        std::memcpy(&s, raw.data() + i, 2);
        sum += (s / 32768.0) * (s / 32768.0);
    }
    return raw.size() > 1 ? std::sqrt(sum / static_cast<double>(raw.size() / 2)) : 0.0;
}

TEST(QtSoundOutNullSink, PlaysTheAlarmMelody) {
    if (::access("/usr/bin/pulseaudio", X_OK) != 0 || ::access("/usr/bin/parec", X_OK) != 0) {
        GTEST_SKIP() << "needs pulseaudio and parec";
    }
    testing_support::TempDir dir;
    fs::permissions(dir.path(), fs::perms::owner_all);
    ::setenv("XDG_RUNTIME_DIR", dir.path().c_str(), 1);
    ::setenv("HOME", dir.path().c_str(), 1);
    ::unsetenv("PULSE_SERVER");
    const pid_t server =
        spawn({"pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--disallow-exit", "-L",
               "module-native-protocol-unix", "-L", "module-null-sink sink_name=nullsink rate=22050 channels=1"},
              dir / "server.log");
    const fs::path socket = dir / "pulse" / "native";
    for (int i = 0; i < 100 && !fs::exists(socket); ++i) {
        QThread::msleep(50);
    }
    ASSERT_TRUE(fs::exists(socket));
    const pid_t recorder =
        spawn({"parec", "-d", "nullsink.monitor", "--raw", "--format=s16le", "--channels=1", "--rate=22050"},
              dir / "recorded.raw");

    int argc = 1;
    char name[] = "sound_nullsink_tests";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    platform::qt::QtSoundOut out;
    ASSERT_TRUE(platform::qt::QtSoundOut::haveDevice());
    common::SoundRequest request;
    request.kind = common::SoundRequest::Kind::Clip;
    request.program = common::SoundProgram::Pendix;
    request.clip = "wecken";
    out.play(request);
    // Until the melody is heard in the recording: the recording is looked at every 25 ms, at most
    // 800 times.
    bool played = false;
    std::string raw;
    for (int turn = 0; turn < 800 && !(played && rmsOf(raw) > 0.01); ++turn) {
        QCoreApplication::processEvents();
        played = played || out.playing();
        raw = testing_support::readBytes(dir / "recorded.raw");
        QThread::msleep(25);
    }
    out.stop();
    QCoreApplication::processEvents();

    // Melody files whose sound never arrives (an empty file, one that ends inside its header), one
    // after the other: the built-in melody plays and the event loop keeps running (a hang here ends
    // at the test's timeout).
    testing_support::writeBytes(dir / "leer.wav", "");
    testing_support::writeBytes(dir / "kurz.wav", std::string("RIFF\x24\x00\x00\x00WAVEfmt ", 16));
    common::SoundRequest melody = request;
    melody.kind = common::SoundRequest::Kind::File;
    bool playedAgain = false;
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(20);
    for (int round = 0; round < 4; ++round) {
        melody.file = dir / (round % 2 == 0 ? "leer.wav" : "kurz.wav");
        out.play(melody);
        // The event loop is not held up: a timer of the loop ticks on (a hang meets the test's
        // timeout); the last round waits for the built-in melody as well.
        const int until = ticks + 6;
        while (ticks < until || (round == 3 && !playedAgain && ticks < until + 1500)) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            playedAgain = playedAgain || out.playing();
            QThread::msleep(5);
        }
    }
    EXPECT_TRUE(playedAgain);
    out.stop();
    QCoreApplication::processEvents();
    stopProcess(recorder);
    stopProcess(server);
    EXPECT_TRUE(played);
    EXPECT_GT(rmsOf(raw), 0.01) << raw.size() << " bytes recorded";
}

}  // namespace
