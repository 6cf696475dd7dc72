/*
 * Implements the CalDAV client on Qt networking, one request at a time. Each public call builds a
 * request body and headers and hands them to run(). run() sends the request through the shared
 * manager_, blocks on a local event loop until the reply finishes, and turns the HTTP status into
 * a CalDavReply with a German message. Logins are handled by the lambda the constructor connects
 * to authenticationRequired. That lambda and run() share refused_, passwordAsked_ and
 * givenPassword_: the lambda sets them and run() reads them to choose the error text.
 */
#include "zudevav/icalendar/qt/caldav_client.h"

#include <QAuthenticator>
#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QXmlStreamReader>

namespace zudevav::ical {

namespace {

// Passed to setTransferTimeout, so a request is aborted after 30 seconds without data moving, and
// run() then sees status 0.
constexpr int kTimeoutMs = 30000;
// Name of a dynamic property set on a reply once its login challenge has been answered, so a
// second challenge for the same reply is recognised.
const char* const kAuthAsked = "zindorAuthAsked";

// Credentials go only over an encrypted connection, or to this machine.
bool safeForPassword(const QUrl& url) {
    if (url.scheme() == QLatin1String("https")) {
        return true;
    }
    const QString host = url.host();
    return host == QLatin1String("localhost") || QHostAddress(host).isLoopback();
}

QUrl withSlash(QUrl url) {
    if (!url.path().endsWith('/')) {
        url.setPath(url.path() + '/');
    }
    return url;
}

}  // namespace

CalDavClient::CalDavClient(const QUrl& collection, QString user, std::function<std::optional<QString>()> password)
    : collection_(withSlash(collection)), user_(std::move(user)), password_(std::move(password)) {
    // Returning without setting credentials lets Qt finish the request with 401, which run() then
    // explains.
    QObject::connect(&manager_, &QNetworkAccessManager::authenticationRequired, &manager_,
                     [this](QNetworkReply* reply, QAuthenticator* auth) {
                         // Asked again for the same request: the name or password was wrong.
                         if (reply->property(kAuthAsked).toBool() || user_.isEmpty()) {
                             return;
                         }
                         // The mark is set before the https check, so a refused host is not
                         // handled twice for the same reply either.
                         reply->setProperty(kAuthAsked, true);
                         if (!safeForPassword(reply->url())) {
                             refused_ = true;
                             return;
                         }
                         // password_ is called at most once per client, and an empty answer is
                         // cached too, so later requests fail with "Kein Passwort angegeben"
                         // without asking again.
                         if (!passwordAsked_) {
                             passwordAsked_ = true;
                             givenPassword_ = password_ ? password_() : std::nullopt;
                         }
                         if (givenPassword_) {
                             auth->setUser(user_);
                             auth->setPassword(*givenPassword_);
                         }
                     });
}

CalDavReply CalDavClient::run(const QByteArray& verb, const QUrl& url, const QByteArray& body,
                              const std::vector<std::pair<QByteArray, QByteArray>>& headers, QByteArray* answer) {
    QNetworkRequest request(url);
    request.setTransferTimeout(kTimeoutMs);
    // Redirects are followed except those to a less secure scheme, such as https to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    for (const auto& [name, value] : headers) {
        request.setRawHeader(name, value);
    }
    // sendCustomRequest takes any verb, which PROPFIND and MKCALENDAR need.
    QNetworkReply* reply = manager_.sendCustomRequest(request, verb, body);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // The finished signal is connected before this check, so a reply finishing in between still
    // quits the loop. A reply that is already finished must not start exec(), which would then
    // wait forever.
    if (!reply->isFinished()) {
        loop.exec();
    }
    CalDavReply r;
    r.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (answer != nullptr) {
        *answer = reply->readAll();
    }
    const std::string where = " (" + verb.toStdString() + " " + url.toDisplayString().toStdString() + ")";
    // The order of the checks matters: a refused login also ends in 401, and the 401 cases come
    // before the general status >= 400 so each gets its own message. Status 0 means no HTTP answer
    // came at all, and any other status below 400 is success.
    if (refused_) {
        r.error = "Das Passwort wird nur verschlüsselt (https) oder an diesen Rechner gesendet" + where + ".";
    } else if (r.status == 401 && user_.isEmpty()) {
        r.error = "Der Server verlangt eine Anmeldung: --benutzer NAME angeben.";
    } else if (r.status == 401 && passwordAsked_ && !givenPassword_) {
        r.error = "Kein Passwort angegeben.";
    } else if (r.status == 401) {
        r.error = "Anmeldung abgelehnt: Benutzername oder Passwort falsch.";
    } else if (r.status >= 400) {
        r.error = "Der Server antwortet " + std::to_string(r.status) + " " +
                  reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString().toStdString() + where + ".";
    } else if (r.status == 0) {
        r.error = "Keine Verbindung: " + reply->errorString().toStdString() + where + ".";
    } else {
        r.ok = true;
    }
    // The reply belongs to the manager; deleteLater frees it the next time an event loop runs.
    reply->deleteLater();
    return r;
}

// PROPFIND with Depth 1 returns the collection and its direct members. Every DAV:href whose path
// does not end in '/' (sub-collections) and is not the collection itself yields its last path
// segment, percent-decoded: "/cal/a%20b.ics" gives "a b.ics".
CalDavReply CalDavClient::list(std::vector<std::string>& names) {
    static const QByteArray body =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
        "<d:propfind xmlns:d=\"DAV:\"><d:prop><d:resourcetype/><d:getetag/></d:prop></d:propfind>";
    QByteArray answer;
    CalDavReply r = run("PROPFIND", collection_, body,
                        {{"Depth", "1"}, {"Content-Type", "application/xml; charset=utf-8"}}, &answer);
    if (!r.ok) {
        return r;
    }
    // names is cleared only once the request succeeded; on a failed request the caller's vector
    // stays as it was.
    names.clear();
    const QString own = collection_.path();
    QXmlStreamReader xml(answer);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() || xml.namespaceUri() != QLatin1String("DAV:") ||
            xml.name() != QLatin1String("href")) {
            continue;
        }
        const QString href = QUrl(xml.readElementText()).path();
        if (!href.endsWith('/') && href != own) {
            names.push_back(QUrl::fromPercentEncoding(href.section('/', -1).toUtf8()).toStdString());
        }
    }
    // An XML error may come after some names were already added, so names can be partly filled
    // while ok is false.
    if (xml.hasError()) {
        r.ok = false;
        r.error = "Die Liste des Kalenders ist nicht lesbar: " + xml.errorString().toStdString();
    }
    return r;
}

// Creates the collection at collection_ with the display name "Zindor".
CalDavReply CalDavClient::create() {
    static const QByteArray body =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
        "<c:mkcalendar xmlns:d=\"DAV:\" xmlns:c=\"urn:ietf:params:xml:ns:caldav\"><d:set><d:prop>"
        "<d:displayname>Zindor</d:displayname></d:prop></d:set></c:mkcalendar>";
    return run("MKCALENDAR", collection_, body, {{"Content-Type", "application/xml; charset=utf-8"}}, nullptr);
}

CalDavReply CalDavClient::put(const std::string& name, const std::string& icsText, bool createOnly) {
    std::vector<std::pair<QByteArray, QByteArray>> headers{{"Content-Type", "text/calendar; charset=utf-8"}};
    if (createOnly) {
        headers.emplace_back("If-None-Match", "*");
    }
    // The name is resolved as a relative reference against collection_, which ends in '/', so a
    // plain name lands inside the collection.
    CalDavReply r = run("PUT", collection_.resolved(QUrl(QString::fromStdString(name))),
                        QByteArray::fromStdString(icsText), headers, nullptr);
    // If-None-Match "*" makes the server answer 412 when the resource already exists, which is the
    // outcome createOnly asks for.
    if (!r.ok && createOnly && r.status == 412) {
        r.ok = true;
        r.error.clear();
    }
    return r;
}

CalDavReply CalDavClient::remove(const std::string& name) {
    CalDavReply r = run("DELETE", collection_.resolved(QUrl(QString::fromStdString(name))), {}, {}, nullptr);
    // 404 means the resource is already gone, which counts as removed.
    if (!r.ok && r.status == 404) {
        r.ok = true;
        r.error.clear();
    }
    return r;
}

}  // namespace zudevav::ical
