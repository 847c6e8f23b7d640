#pragma once
// The update check on Exit: the version text from the maker's server,
// compared with the program's own version. Nothing downloaded is ever run;
// the text is only compared and shown.

#include "foundation/user_message.h"

#include <QByteArray>
#include <QString>

#include <functional>

class QNetworkRequest;

namespace brenkolt::app {

// The version in the main window's caption.
inline constexpr const char* kOwnVersion = "1.4.4";
inline constexpr const char* kUpdateUserAgent = "Brenkolt/1.4.4";
// A stalled server must not hold Exit for long.
inline constexpr int kUpdateTimeoutMs = 10000;

// The text with every "." removed.
QString StripVersionDots(QString Text);
// "1.4.4" -> 144; everything from the first "-" on is dropped. The text is
// trimmed of blanks and line breaks first, so that a version file ending in a
// line break still counts; a text that is then no plain number gives 0.
quint64 versionNumber(const QString& text);

struct HttpGetResult {
    enum class Failure {
        None,
        Offline,        // the system reports no connection: nothing is said
        Unreachable,    // the server could not be reached or refused: alert 2360
        NoNetworkLayer, // "Unable to initialize Wininet"
    };
    Failure failure = Failure::None;
    QString text;
    // Scheme, host and port of the address, for the alert.
    QString server;
};

struct UpdateCheckOptions {
    // UpdateAddress of BrenkoltExtra.ini; while empty nothing is fetched.
    QString address;
    int timeoutMs = kUpdateTimeoutMs;
    // True when the system knows it is offline; by default asked of the
    // system's network information, and false when it cannot tell.
    std::function<bool()> offline;
    // Lets a test trust its own certificate authority; certificates are
    // always verified.
    std::function<void(QNetworkRequest&)> prepareRequest;
};

// What Exit shows after the check: nothing, note 2216 with the remote text,
// or an alert.
struct UpdateOutcome {
    enum class Kind { Nothing, NewerVersion, Unreachable, NoNetworkLayer };
    Kind kind = Kind::Nothing;
    QString remoteText; // NewerVersion: the text as received
    QString server;     // Unreachable: scheme and host

    // The note for a newer version; for Unreachable the alert's key, to which
    // the server is appended directly (alertText).
    foundation::UserMessage message() const;
};

class UpdateCheck {
public:
    explicit UpdateCheck(UpdateCheckOptions options) : m_options(std::move(options)) {}

    // Blocks until the body is in, the server fails or the time-out passes;
    // user input waits meanwhile.
    HttpGetResult HttpGetText(const QString& URL) const;
    UpdateOutcome CheckForUpdate() const;

private:
    UpdateCheckOptions m_options;
};

// The system's own answer to "offline?": false when it has no way to tell.
bool systemReportsOffline();

} // namespace brenkolt::app
