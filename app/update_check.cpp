// The update check: one GET of the version text, never from the cache, with
// the certificates verified and a time-out, and the version comparison.

#include "app/update_check.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslSocket>
#include <QTimer>
#include <QUrl>

namespace brenkolt::app {

namespace {

// A version file is a line; a body beyond this is not one.
constexpr qint64 kMaxBody = 64 * 1024;

// Keeps scheme, host and port; path, query, fragment and any login in the address are dropped
// before the text reaches result.server.
QString serverOf(const QUrl& url)
{
    return url.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo)
        .toString(QUrl::StripTrailingSlash);
}

} // namespace

QString StripVersionDots(QString Text)
{
    while (Text.contains(QLatin1Char('.')) && !Text.trimmed().isEmpty())
        Text.remove(Text.indexOf(QLatin1Char('.')), 1);
    return Text;
}

quint64 versionNumber(const QString& text)
{
    // Trimming has to come first: "1.4.5" with a line break after it becomes "145", while a break
    // left in would fail the digit test below and give 0.
    QString digits = StripVersionDots(text.trimmed());
    const qsizetype dash = digits.indexOf(QLatin1Char('-'));
    // "1.4.5-2" is "145-2" by now and is cut to "145". A text that begins with a dash ends up
    // empty and gives 0.
    if (dash >= 0)
        digits.truncate(dash);
    if (digits.isEmpty())
        return 0;
    // An error page or a second line of text fails here and yields 0. Since the program's own
    // number is 144, a 0 can never count as newer, so a useless answer raises no note.
    for (const QChar c : std::as_const(digits)) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
    }
    bool ok = false;
    const quint64 number = digits.toULongLong(&ok);
    // A number too large for 64 bits clears ok and counts as 0 as well.
    return ok ? number : 0;
}

foundation::UserMessage UpdateOutcome::message() const
{
    switch (kind) {
    case Kind::NewerVersion:
        return foundation::UserMessage::note(QStringLiteral("2216"), remoteText);
    case Kind::Unreachable:
        return foundation::UserMessage::alert(QStringLiteral("2360"));
    case Kind::NoNetworkLayer:
        return foundation::UserMessage::alert(QStringLiteral("2901"));
    case Kind::Nothing:
        break;
    }
    return {};
}

bool systemReportsOffline()
{
    // instance() is null until a backend has been loaded, so the first call loads one. Where none
    // can be loaded the answer is false and the request is simply tried.
    if (!QNetworkInformation::instance()
        && !QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
        return false;
    const QNetworkInformation* info = QNetworkInformation::instance();
    return info && info->reachability() == QNetworkInformation::Reachability::Disconnected;
}

HttpGetResult UpdateCheck::HttpGetText(const QString& URL) const
{
    HttpGetResult result;
    const QUrl url(URL);
    // Set before the first return, so that a failed result names the server too.
    result.server = serverOf(url);
    const bool offline = m_options.offline ? m_options.offline() : systemReportsOffline();
    if (offline) {
        result.failure = HttpGetResult::Failure::Offline;
        return result;
    }
    if (url.scheme() == QLatin1String("https") && !QSslSocket::supportsSsl()) {
        result.failure = HttpGetResult::Failure::NoNetworkLayer;
        return result;
    }

    QNetworkAccessManager network;
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, QLatin1String(kUpdateUserAgent));
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(m_options.timeoutMs);
    // Runs after the settings above, so the hook sees the finished request and may override them.
    if (m_options.prepareRequest)
        m_options.prepareRequest(request);

    QNetworkReply* reply = network.get(request);
    QByteArray body;
    bool tooLong = false;
    QEventLoop loop;
    // The lambda uses locals by reference, which holds because it runs only inside loop.exec()
    // below. With loop as context, connections and timer end with this function. abort() makes the
    // reply finish, which also quits the loop.
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
        body += reply->readAll();
        if (body.size() > kMaxBody) {
            tooLong = true;
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // The transfer time-out covers a server that stops sending; this one
    // covers one that never finishes.
    QTimer::singleShot(m_options.timeoutMs * 3, &loop, [reply] { reply->abort(); });
    // A reply that has already finished sends no second signal, and exec() would wait for a quit
    // that never comes.
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    // abort() closes the reply, so the rest is read only while it is still open.
    if (!tooLong && reply->isOpen())
        body += reply->readAll();
    const bool failed = reply->error() != QNetworkReply::NoError || tooLong;
    delete reply;
    if (failed) {
        result.failure = HttpGetResult::Failure::Unreachable;
        return result;
    }
    result.text = QString::fromUtf8(body);
    return result;
}

UpdateOutcome UpdateCheck::CheckForUpdate() const
{
    UpdateOutcome outcome;
    // No server ships with the program: without an address there is nothing to ask.
    if (m_options.address.trimmed().isEmpty())
        return outcome;
    const HttpGetResult remote = HttpGetText(m_options.address.trimmed());
    switch (remote.failure) {
    case HttpGetResult::Failure::Offline:
        return outcome;
    case HttpGetResult::Failure::Unreachable:
        outcome.kind = UpdateOutcome::Kind::Unreachable;
        outcome.server = remote.server;
        return outcome;
    case HttpGetResult::Failure::NoNetworkLayer:
        outcome.kind = UpdateOutcome::Kind::NoNetworkLayer;
        return outcome;
    case HttpGetResult::Failure::None:
        break;
    }
    // Strictly less: the same version gives Nothing. "1.4.5" gives 144 < 145 and a note, carrying
    // the text as received.
    if (versionNumber(QLatin1String(kOwnVersion)) < versionNumber(remote.text)) {
        outcome.kind = UpdateOutcome::Kind::NewerVersion;
        outcome.remoteText = remote.text;
    }
    return outcome;
}

} // namespace brenkolt::app
