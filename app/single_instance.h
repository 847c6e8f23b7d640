#pragma once
// Only one program runs per user: a local server answers the probe of a second
// start, and a lock file marks the running program for outside tools.

#include "foundation/instance_names.h"

#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;
class QLockFile;

namespace brenkolt::app {

inline constexpr const char* kIpcMessage = "anyMsg";

// True when a server of that name answered; the message was then sent.
bool SendToRunningInstance(const QString& serverName, const QString& message);

// The running program's end of the probe. It accepts what clients send and
// ignores it: the probe only needs someone to answer.
class SingleInstanceServer : public QObject {
    Q_OBJECT
public:
    explicit SingleInstanceServer(QObject* parent = nullptr);
    ~SingleInstanceServer() override;

    // Removes a socket left behind by a crashed program before listening.
    bool listen(const QString& serverName);
    void close();
    bool isListening() const;

private:
    void acceptPending();

    std::unique_ptr<QLocalServer> m_server;
};

// The named mutex: a lock file held for the life of the process. When another
// running program already holds it, this one simply goes without.
class AppMutex {
public:
    AppMutex();
    ~AppMutex();
    AppMutex(const AppMutex&) = delete;
    AppMutex& operator=(const AppMutex&) = delete;

    bool isHeld() const;

private:
    friend void CreateAppMutex(AppMutex& mutex, const QString& lockPath);
    std::unique_ptr<QLockFile> m_lock;
};

void CreateAppMutex(AppMutex& mutex, const QString& lockPath);

} // namespace brenkolt::app
