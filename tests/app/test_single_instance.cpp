// One program per user: the probe, the restart marker and the lock file.

#include "app/restart.h"
#include "app/single_instance.h"
#include "app/startup.h"
#include "tests/support/qt_print.h"
#include "tests/support/temp_home.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace brenkolt::app {
namespace {

class SingleInstanceTest : public ::testing::Test {
protected:
    QTemporaryDir m_runtime;
    test::TempHome m_home;
    foundation::InstanceNames m_names = foundation::InstanceNames::inFolder(m_runtime.path());
};

TEST_F(SingleInstanceTest, FirstStartProceedsAndSecondStartEndsSilently)
{
    StartupDecision first = decideStartup(m_home.path(), m_names.serverName);
    EXPECT_TRUE(first.proceed);

    SingleInstanceServer running;
    ASSERT_TRUE(running.listen(m_names.serverName));

    StartupDecision second = decideStartup(m_home.path(), m_names.serverName);
    EXPECT_FALSE(second.proceed);
    EXPECT_FALSE(QFile::exists(m_home.file(QStringLiteral("Restart.txt"))));
}

TEST_F(SingleInstanceTest, RestartMarkerLetsOneStartThroughAndIsDeleted)
{
    SingleInstanceServer running;
    ASSERT_TRUE(running.listen(m_names.serverName));
    m_home.write(QStringLiteral("Restart.txt"), {});

    EXPECT_TRUE(decideStartup(m_home.path(), m_names.serverName).proceed);
    EXPECT_FALSE(QFile::exists(m_home.file(QStringLiteral("Restart.txt"))));
    EXPECT_FALSE(decideStartup(m_home.path(), m_names.serverName).proceed);
}

TEST_F(SingleInstanceTest, MarkerWithoutRunningProgramIsDeletedToo)
{
    m_home.write(QStringLiteral("Restart.txt"), {});
    EXPECT_TRUE(decideStartup(m_home.path(), m_names.serverName).proceed);
    EXPECT_FALSE(QFile::exists(m_home.file(QStringLiteral("Restart.txt"))));
}

TEST_F(SingleInstanceTest, StaleSocketOfACrashedProgramDoesNotBlockListening)
{
    QFile stale(m_names.serverName);
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();

    EXPECT_FALSE(SendToRunningInstance(m_names.serverName, QStringLiteral("anyMsg")));
    SingleInstanceServer server;
    EXPECT_TRUE(server.listen(m_names.serverName));
    EXPECT_TRUE(SendToRunningInstance(m_names.serverName, QStringLiteral("anyMsg")));
}

TEST_F(SingleInstanceTest, ClosedServerNoLongerAnswers)
{
    SingleInstanceServer server;
    ASSERT_TRUE(server.listen(m_names.serverName));
    server.close();
    EXPECT_FALSE(server.isListening());
    EXPECT_FALSE(SendToRunningInstance(m_names.serverName, QStringLiteral("anyMsg")));
}

TEST_F(SingleInstanceTest, MutexIsHeldByTheFirstProgramOnly)
{
    AppMutex first;
    CreateAppMutex(first, m_names.mutexPath);
    EXPECT_TRUE(first.isHeld());

    AppMutex second;
    CreateAppMutex(second, m_names.mutexPath);
    EXPECT_FALSE(second.isHeld());
}

TEST_F(SingleInstanceTest, RestartClosesTheServerBeforeStartingTheNewProgram)
{
    SingleInstanceServer server;
    ASSERT_TRUE(server.listen(m_names.serverName));
    m_home.write(QStringLiteral("Restart.txt"), {});

    QStringList events;
    RestartHooks hooks;
    hooks.launchDetached = [&](const QString& exe) {
        // The new program's probe must find nobody at this point.
        events << (server.isListening() ? QStringLiteral("launch while listening") : QStringLiteral("launch ") + exe);
        return true;
    };
    hooks.terminate = [&] { events << QStringLiteral("terminate"); };

    EXPECT_TRUE(endOrRestart(m_home.path(), &server, QStringLiteral("/opt/brenkolt"), hooks));
    EXPECT_EQ(events, QStringList({QStringLiteral("launch /opt/brenkolt"), QStringLiteral("terminate")}));
    // The new program deletes the marker at its start.
    EXPECT_TRUE(QFile::exists(m_home.file(QStringLiteral("Restart.txt"))));
}

TEST_F(SingleInstanceTest, ExitWithoutMarkerOnlyTerminates)
{
    QStringList events;
    RestartHooks hooks;
    hooks.launchDetached = [&](const QString&) {
        events << QStringLiteral("launch");
        return true;
    };
    hooks.terminate = [&] { events << QStringLiteral("terminate"); };
    EXPECT_FALSE(endOrRestart(m_home.path(), nullptr, QStringLiteral("/opt/brenkolt"), hooks));
    EXPECT_EQ(events, QStringList({QStringLiteral("terminate")}));
}

} // namespace
} // namespace brenkolt::app
