/*
 * Reports reachability from Qt's network information, treating a missing backend as online, and
 * fetches http or https addresses synchronously by running a local event loop until the reply
 * finishes.
 */
#include "platform/qt/qt_network.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace platform::qt {

bool QtNetworkState::online() {
    // Static, so the backend is loaded once per process, on the first call.
    static const bool loaded = QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    QNetworkInformation* info = QNetworkInformation::instance();
    if (!loaded || info == nullptr) {
        return true;  // no backend on this desktop: the state is unknown
    }
    const auto r = info->reachability();
    // Local reachability, a network without internet access, counts as offline just like
    // Disconnected.
    return r != QNetworkInformation::Reachability::Disconnected && r != QNetworkInformation::Reachability::Local;
}

Download QtDownloader::get(const std::string& url) {
    Download result;
    const QUrl address(QString::fromStdString(url));
    if (!address.isValid() ||
        (address.scheme() != QLatin1String("http") && address.scheme() != QLatin1String("https"))) {
        result.error = "Keine Internetadresse: " + url;
        return result;
    }
    QNetworkAccessManager manager;
    QNetworkRequest request(address);
    request.setTransferTimeout(timeoutMs_);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reply = manager.get(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // The loop runs only while the reply is still open; finished is connected first, so a finish
    // during exec is not missed.
    if (!reply->isFinished()) {
        loop.exec();
    }
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Status 0 covers replies without an HTTP status code; otherwise only 2xx counts, so for
    // example a 404 is reported through errorString.
    if (reply->error() == QNetworkReply::NoError && (status == 0 || (status >= 200 && status < 300))) {
        const QByteArray body = reply->readAll();
        result.ok = true;
        result.bytes.assign(body.constData(), static_cast<std::size_t>(body.size()));
    } else {
        result.error = reply->errorString().toStdString();
    }
    reply->deleteLater();
    return result;
}

}  // namespace platform::qt
