// The CalDAV publish against a real CalDAV server: radicale, started on a free port of this
// machine with its storage in a temporary folder.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "common/cp1252.h"
#include "tests/cli/cli_runner.h"
#include "tests/support/temp_dir.h"
#include "zudevav/icalendar/qt/caldav_client.h"

namespace {

using testing_support::runZindor;
using testing_support::TempDir;

int freePort() {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
    ::close(s);
    return ntohs(a.sin_port);
}

// radicale with one user ("anna", password "geheim"), each user owning the collections below
// their name. Ready once it says so on its error output.
class Radicale {
  public:
    Radicale() : port_(freePort()) {
        writeFile(dir_ / "users", "anna:geheim\n");
        writeFile(dir_ / "config",
                  "[server]\nhosts = 127.0.0.1:" + std::to_string(port_) +
                      "\n[auth]\ntype = htpasswd\nhtpasswd_filename = " + (dir_ / "users").string() +
                      "\nhtpasswd_encryption = plain\n[storage]\nfilesystem_folder = " + (dir_ / "daten").string() +
                      "\n[rights]\ntype = owner_only\n[web]\ntype = none\n[logging]\nlevel = info\n");
        int pipeFd[2];
        if (::pipe(pipeFd) != 0) {
            return;
        }
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(pipeFd[1], 2);
            ::close(pipeFd[0]);
            const std::string config = (dir_ / "config").string();
            ::execlp("radicale", "radicale", "--config", config.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(pipeFd[1]);
        log_ = ::fdopen(pipeFd[0], "r");
        char line[1024];
        while (log_ != nullptr && std::fgets(line, sizeof line, log_) != nullptr) {
            if (std::string(line).find("Radicale server ready") != std::string::npos) {
                ready_ = true;
                break;
            }
        }
    }
    ~Radicale() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
        if (log_ != nullptr) {
            std::fclose(log_);
        }
    }
    bool ready() const { return ready_; }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    // The resource files of a collection on disk.
    std::vector<std::string> files(const std::string& collection) const {
        std::vector<std::string> names;
        std::error_code ec;
        for (const auto& e :
             std::filesystem::directory_iterator(dir_.path() / "daten/collection-root" / collection, ec)) {
            if (e.is_regular_file() && e.path().extension() == ".ics") {
                names.push_back(e.path().filename().string());
            }
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    std::string file(const std::string& collection, const std::string& name) const {
        return testing_support::readBytes(dir_.path() / "daten/collection-root" / collection / name);
    }

  private:
    static void writeFile(const std::filesystem::path& p, const std::string& text) { std::ofstream(p) << text; }

    TempDir dir_;
    int port_;
    pid_t pid_ = -1;
    FILE* log_ = nullptr;
    bool ready_ = false;
};

void writeAppointments(const TempDir& folder, const std::string& utf8Lines) {
    testing_support::writeBytes(folder / "zindor.txt", common::cp1252::encode(utf8Lines));
}

testing_support::CliRun zindor(const TempDir& folder, std::vector<std::string> args) {
    args.insert(args.begin(), {"--ordner", folder.path().string(), "--jetzt", "2025-05-02T09:05"});
    return runZindor(args);
}

TEST(CalDav, PublishPutsNewEventsDeletesGoneOnesAndLeavesOthersAlone) {
    Radicale server;
    ASSERT_TRUE(server.ready());
    ::setenv("ZINDOR_CALDAV_PASSWORT", "geheim", 1);
    TempDir folder;
    writeAppointments(folder,
                      "2025-06-15\t10:00\t\t\t\tZahnarzt Dr. Kühn\r\n"
                      "1970-03-15\t00:00\t\t\t\t*Geburtstag Anna\r\n"
                      "MoDiMiDoFr\t07:00\t\t\t\tAufstehen\r\n"
                      "2025-04-18\t00:00\t\t\t\t#Karfreitag\r\n");
    const std::string calendar = server.url("/anna/termine/");
    auto r = zindor(folder, {"caldav-senden", calendar, "--benutzer", "anna"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("Kalender nicht gefunden"), std::string::npos) << r.err;

    r = zindor(folder, {"caldav-senden", calendar, "--benutzer", "anna", "--anlegen"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("3 Termine gesendet, 0 gelöscht, 0 unverändert."), std::string::npos) << r.out;
    const auto first = server.files("anna/termine");
    ASSERT_EQ(first.size(), 3u);
    std::string all;
    for (const auto& name : first) {
        all += server.file("anna/termine", name);
    }
    EXPECT_NE(all.find("SUMMARY:Zahnarzt Dr. Kühn"), std::string::npos);
    EXPECT_NE(all.find("RRULE:FREQ=YEARLY"), std::string::npos);
    EXPECT_NE(all.find("RRULE:FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR"), std::string::npos);

    // A resource another program put there stays.
    int argc = 1;
    char name[] = "caldav_test";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    zudevav::ical::CalDavClient other(QUrl(QString::fromStdString(calendar)), "anna", [] { return QString("geheim"); });
    ASSERT_TRUE(other
                    .put("vom-telefon.ics",
                         "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Telefon//DE\r\nBEGIN:VEVENT\r\nUID:telefon-1\r\n"
                         "DTSTAMP:20250101T000000Z\r\nDTSTART:20250620T120000Z\r\nSUMMARY:Telefon\r\nEND:VEVENT\r\n"
                         "END:VCALENDAR\r\n",
                         true)
                    .ok);

    writeAppointments(folder,
                      "2025-06-15\t11:00\t\t\t\tZahnarzt Dr. Kühn\r\n"
                      "1970-03-15\t00:00\t\t\t\t*Geburtstag Anna\r\n"
                      "MoDiMiDoFr\t07:00\t\t\t\tAufstehen\r\n");
    r = zindor(folder, {"caldav-senden", calendar, "--benutzer", "anna"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("1 Termine gesendet, 1 gelöscht, 2 unverändert."), std::string::npos) << r.out;
    const auto second = server.files("anna/termine");
    EXPECT_EQ(second.size(), 4u);
    EXPECT_NE(std::find(second.begin(), second.end(), "vom-telefon.ics"), second.end());
    std::vector<std::string> names;
    ASSERT_TRUE(other.list(names).ok);
    EXPECT_EQ(names.size(), 4u);
}

TEST(CalDav, ThePasswordIsCheckedAndNeverTakenFromTheCommandLine) {
    Radicale server;
    ASSERT_TRUE(server.ready());
    TempDir folder;
    writeAppointments(folder, "2025-06-15\t10:00\t\t\t\tZahnarzt\r\n");
    ::setenv("ZINDOR_CALDAV_PASSWORT", "falsch", 1);
    auto r = zindor(folder, {"caldav-senden", server.url("/anna/k/"), "--benutzer", "anna", "--anlegen"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("Anmeldung abgelehnt"), std::string::npos) << r.err;
    r = zindor(folder, {"caldav-senden", server.url("/anna/k/")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("--benutzer NAME"), std::string::npos) << r.err;
    r = zindor(folder, {"caldav-senden", "http://anna:geheim@127.0.0.1:1/anna/k/"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("Das Passwort gehört nicht in die Adresse"), std::string::npos) << r.err;
    EXPECT_TRUE(server.files("anna/k").empty());
}

}  // namespace
