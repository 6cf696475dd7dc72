#pragma once
// A small CalDAV client for one calendar collection (RFC 4791 over WebDAV): the names of its
// resources, creating it, putting and deleting resources. Requests run one after another on a Qt
// event loop of their own; a QCoreApplication must exist.
#include <QNetworkAccessManager>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zudevav::ical {

struct CalDavReply {
    bool ok = false;
    int status = 0;     // HTTP status, 0 when none came
    std::string error;  // German, when not ok
};

class CalDavClient {
  public:
    // collection: the calendar's URL (a "/" is added at the end when missing). user: the name to
    // log in with when the server asks; password() is called once, at the first request that needs
    // it, and may give nothing (then the request fails).
    CalDavClient(const QUrl& collection, QString user, std::function<std::optional<QString>()> password);

    // The names of the resources in the collection; status 404 when the collection does not exist.
    CalDavReply list(std::vector<std::string>& names);
    // Creates the collection as a calendar (MKCALENDAR).
    CalDavReply create();
    // Puts a calendar resource; with createOnly it is not replaced when it exists (412 counts as ok).
    CalDavReply put(const std::string& name, const std::string& icsText, bool createOnly);
    CalDavReply remove(const std::string& name);

    const QUrl& collection() const { return collection_; }

  private:
    CalDavReply run(const QByteArray& verb, const QUrl& url, const QByteArray& body,
                    const std::vector<std::pair<QByteArray, QByteArray>>& headers, QByteArray* answer);

    QNetworkAccessManager manager_;
    QUrl collection_;
    QString user_;
    std::function<std::optional<QString>()> password_;
    std::optional<QString> givenPassword_;
    bool passwordAsked_ = false;
    bool refused_ = false;
};

}  // namespace zudevav::ical
