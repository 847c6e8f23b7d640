// The program's Exit with "Check update" on: the address from
// BrenkoltExtra.ini, the note of a newer version on the main window, and
// nothing at all while no address is set.

#include "tests/app/ui/test_main_window_fixture.h"

#include "app/extra_settings.h"
#include "app/ui/main_menu_links.h"
#include "foundation/settings.h"

#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

namespace brenkolt::test {
namespace {

// Plays a whole exit with the update check turned on against a small HTTP server on the loopback
// address. Each test decides what address, if any, stands in the ini file, starts the program,
// clears the messages of the start and then calls the main window's exit handler. The outcome is
// read from the server's request count, the recorded messages and the ini file. Server and program
// share one thread, so a fetch can be answered while the handler lets events run.
class UpdateCheckOnExit : public WiredWindowsTest {
protected:
    UpdateCheckOnExit()
    {
        // No port is given, so the system picks a free one and address() has to ask for it.
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QTcpServer::pendingConnectionAvailable, &server, [this] {
            // One signal may stand for several waiting connections; the loop takes them until the
            // queue gives null.
            while (QTcpSocket* socket = server.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    // The blank line ends an HTTP request's header; a chunk without it is neither
                    // counted nor answered.
                    if (!socket->readAll().contains("\r\n\r\n"))
                        return;
                    ++requests;
                    // The length is taken from the body when the reply is made: "1.4.5\r\n" gives
                    // 7.
                    socket->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(version.size())
                                  + "\r\nConnection: close\r\n\r\n" + version);
                    // Qt sends what is still waiting to be written before it closes the socket.
                    socket->disconnectFromHost();
                });
            }
        });
    }
    void startWithCheckUpdate()
    {
        context.settings.setup.checkUpdate = true;
        start();
        wiring->menuLinks().setUpdateCheckAdjustment([](app::UpdateCheckOptions& options) {
            // With this answer fixed, the network state of the machine running the test does not
            // decide the result.
            options.offline = [] { return false; };
        });
    }
    QString address() const
    {
        // serverPort() is 0 once the server is closed, so this must be called while it listens.
        return QStringLiteral("http://127.0.0.1:%1/download/BrenkoltVersion.txt").arg(server.serverPort());
    }

    QTcpServer server;
    QByteArray version = "1.4.5\r\n";
    int requests = 0;
};

TEST_F(UpdateCheckOnExit, ANewerVersionIsToldOnTheMainWindow)
{
    app::ExtraSettings extra;
    extra.updateAddress = address();
    ASSERT_EQ(app::ExtraSettingsFile(context.programDir).write(extra), QString());
    startWithCheckUpdate();
    messages.clear();
    main().MenuItem2Click();
    // No events are run between the click and this line, so the handler must have finished the
    // fetch before it returned.
    EXPECT_EQ(requests, 1);
    ASSERT_EQ(messages.routines(), QStringList{QStringLiteral("ShowNote")});
    // The line end the server sent is part of the expected parameter; the version goes into the
    // note untrimmed.
    EXPECT_EQ(messages.texts().first(),
              messages.messageText(foundation::UserMessage::note(QStringLiteral("2216"), QStringLiteral("1.4.5\r\n"))));
    // Both sides above come from the same text routine, so the number is also looked for by
    // itself.
    EXPECT_TRUE(messages.texts().first().contains(QStringLiteral("1.4.5")));
}

TEST_F(UpdateCheckOnExit, WithoutAnAddressNothingIsFetchedAndTheKeyIsLeftToFillIn)
{
    startWithCheckUpdate();
    messages.clear();
    main().MenuItem2Click();
    EXPECT_EQ(requests, 0);
    EXPECT_TRUE(messages.routines().isEmpty()) << messages.texts().join(QLatin1Char('|')).toStdString();
    const QSettings file(home.file(QStringLiteral("BrenkoltExtra.ini")), QSettings::IniFormat);
    // A missing key would read as an empty value too, so its presence is checked first.
    EXPECT_TRUE(file.contains(QStringLiteral("UpdateAddress")));
    EXPECT_TRUE(file.value(QStringLiteral("UpdateAddress")).toString().isEmpty());
}

TEST_F(UpdateCheckOnExit, AServerThatIsNotThereIsNamedInTheAlert)
{
    app::ExtraSettings extra;
    extra.updateAddress = address();
    // Port and address are both taken before close(), after which the port would read 0.
    const quint16 port = server.serverPort();
    server.close();
    ASSERT_EQ(app::ExtraSettingsFile(context.programDir).write(extra), QString());
    startWithCheckUpdate();
    messages.clear();
    main().MenuItem2Click();
    ASSERT_EQ(messages.routines(), QStringList{QStringLiteral("ShowAlert")});
    // The alert's text is followed by scheme, host and port, without the path of the file.
    EXPECT_EQ(messages.texts().first(),
              messages.messageText(foundation::UserMessage::alert(QStringLiteral("2360")))
                  + QStringLiteral("http://127.0.0.1:%1").arg(port));
}

} // namespace
} // namespace brenkolt::test
