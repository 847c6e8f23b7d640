// The single-instance probe, its server and the program's lock file.

#include "app/single_instance.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>

namespace brenkolt::app {

namespace {
// Lets a second start find the first one through a local socket, and holds a lock file for the
// life of the process. SendToRunningInstance probes by server name; if nobody answers,
// SingleInstanceServer can listen under that name and drain what later probes send. AppMutex is
// separate from both and owns the lock file. The timeout bounds each blocking wait of the probe,
// not their sum.
constexpr int kProbeTimeoutMs = 1000;
}

bool SendToRunningInstance(const QString& serverName, const QString& message)
{
    QLocalSocket client;
    client.connectToServer(serverName);
    if (!client.waitForConnected(kProbeTimeoutMs))
        return false;
    client.write(message.toUtf8());
    // write() only queues the bytes; this wait sends them without needing an event loop.
    client.waitForBytesWritten(kProbeTimeoutMs);
    client.disconnectFromServer();
    // The disconnect may already have finished, and then there is nothing to wait for.
    if (client.state() != QLocalSocket::UnconnectedState)
        client.waitForDisconnected(kProbeTimeoutMs);
    return true;
}

SingleInstanceServer::SingleInstanceServer(QObject* parent) : QObject(parent) {}

SingleInstanceServer::~SingleInstanceServer() = default;

bool SingleInstanceServer::listen(const QString& serverName)
{
    close();
    // Clears a socket file left by a crash, which on Unix would make listen() fail. Probe first,
    // as this would also remove the name of a live server.
    QLocalServer::removeServer(serverName);
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server.get(), &QLocalServer::newConnection, this, &SingleInstanceServer::acceptPending);
    if (m_server->listen(serverName))
        return true;
    m_server.reset();
    return false;
}

void SingleInstanceServer::close()
{
    if (m_server)
        m_server->close();
    m_server.reset();
}

bool SingleInstanceServer::isListening() const
{
    return m_server && m_server->isListening();
}

void SingleInstanceServer::acceptPending()
{
    // One signal can stand for several waiting connections, so the queue is emptied.
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        // The content is read and dropped. The socket is also the context object, so the handler
        // ends with it.
        connect(socket, &QLocalSocket::readyRead, socket, [socket] { socket->readAll(); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    }
}

AppMutex::AppMutex() = default;
AppMutex::~AppMutex() = default;

bool AppMutex::isHeld() const
{
    return m_lock != nullptr;
}

void CreateAppMutex(AppMutex& mutex, const QString& lockPath)
{
    // Handed to the mutex only once locked, so isHeld() can rely on the pointer alone. The zero
    // stale time keeps a long-held lock from being taken over for its age, and tryLock(0) fails at
    // once instead of waiting.
    auto lock = std::make_unique<QLockFile>(lockPath);
    // Never released: the lock lives as long as the process.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0))
        mutex.m_lock = std::move(lock);
}

} // namespace brenkolt::app
