// The update check against a local web server: the information page is fetched through Qt
// Network, filled in and written; a page the server does not have leaves everything as it was.
#include <gtest/gtest.h>

#include <QTcpServer>
#include <QTcpSocket>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/fake/fake_services.h"
#include "platform/qt/qt_network.h"
#include "tests/gui/qt_test_app.h"
#include "tests/mainwindow/counting_page_builder.h"
#include "tests/support/temp_dir.h"
#include "zudevav/calendar/einstellungen.h"
#include "zudevav/mainwindow/zudevav.h"

namespace {

// Answers every request with the page of its path ("404" for others) and records the paths.
class KleinerServer {
  public:
    // Port 0 lets the system pick a free port on localhost; adresse reads it back with serverPort.
    explicit KleinerServer(std::string seite) : seite_(std::move(seite)) {
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* s = server_.nextPendingConnection()) {
                // readyRead can deliver a request in pieces, so the bytes gather in puffer_ until
                // the blank line that ends the headers has arrived.
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    puffer_ += s->readAll().toStdString();
                    if (puffer_.find("\r\n\r\n") == std::string::npos) {
                        return;
                    }
                    // The path is the second word of the request line: "GET /info/update_info.htm
                    // HTTP/1.1" gives "/info/update_info.htm".
                    const std::size_t a = puffer_.find(' ') + 1;
                    const std::string pfad = puffer_.substr(a, puffer_.find(' ', a) - a);
                    // One buffer serves every connection, so requests are handled one at a time;
                    // clearing it here readies it for the next request.
                    puffer_.clear();
                    pfade.push_back(pfad);
                    // Only this path gets the page with status 200; every other path gets 404 with
                    // the body "fehlt".
                    const bool da = pfad == "/info/update_info.htm";
                    const std::string body = da ? seite_ : "fehlt";
                    // Content-Length is the body's byte count and the connection is closed after
                    // the answer, so the client knows where the page ends.
                    const std::string antwort =
                        std::string(da ? "HTTP/1.1 200 OK" : "HTTP/1.1 404 Not Found") +
                        "\r\nContent-Type: text/html\r\nContent-Length: " + std::to_string(body.size()) +
                        "\r\nConnection: close\r\n\r\n" + body;
                    s->write(antwort.data(), static_cast<qint64>(antwort.size()));
                    s->disconnectFromHost();
                });
                // Each socket deletes itself once the peer is gone; nothing else keeps it.
                QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }
    std::string adresse(const std::string& pfad) const {
        return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + pfad;
    }
    // Request paths in the order they arrived, read by the test.
    std::vector<std::string> pfade;

  private:
    QTcpServer server_;
    std::string seite_;
    std::string puffer_;
};

TEST(UpdateServer, TheInformationPageIsFetchedFilledInAndShown) {
    gui_test::ensureApplication();
    testing_support::TempDir tmp;
    platform::fake::FakeServices fake{tmp.path(), "2025-05-02T09:05:07"};
    // The real Qt downloader replaces the fake one, so the check goes over HTTP to the local
    // server.
    platform::qt::QtDownloader laden;
    fake.services.downloader = &laden;
    std::filesystem::create_directories(tmp / "bin");
    testing_support::writeBytes(tmp / "bin" / "zudevav", "");
    fenster_test::CountingPageBuilder seiten;
    zudevav::Zudevav w{fake.services, nullptr, &seiten};
    w.Show();
    // The internet lock is opened so the program is allowed to fetch from the network.
    w.InternetsperreOffen = true;

    // The served page, which the check fills in before writing it to the Temp folder below.
    KleinerServer server("<html>Almarek ==Almarek=zudevav=1.0.3<br>=@Almarek<p>@@@</html>");
    const auto datei = tmp / "home" / "Temp" / "Almarek" / "update_info.htm";
    ASSERT_TRUE(fake.settings.save(zudevav::kAnwendung, zudevav::kOptionen, "Updateadresse",
                                   server.adresse("/fehlt/update_info.htm")));
    // The first address names a path the server answers with 404: the check returns 0 and writes
    // no file.
    EXPECT_EQ(w.UpdatePruefen(true), 0);
    EXPECT_FALSE(std::filesystem::exists(datei));

    ASSERT_TRUE(fake.settings.save(zudevav::kAnwendung, zudevav::kOptionen, "Updateadresse",
                                   server.adresse("/info/update_info.htm")));
    EXPECT_EQ(w.UpdatePruefen(true), 3);
    // Both requests reached the server in order, so the first result came from a real failed fetch
    // and not from a skipped one.
    EXPECT_EQ(server.pfade, (std::vector<std::string>{"/fehlt/update_info.htm", "/info/update_info.htm"}));
    const std::string seite = testing_support::readBytes(datei);
    EXPECT_NE(seite.find("Ein Update auf eine neuere Version ist möglich."), std::string::npos);
    // The viewer is left on the written local copy.
    EXPECT_EQ(w.brwWebZudevav.LocationURL(), "file://" + datei.string());
}

}  // namespace
