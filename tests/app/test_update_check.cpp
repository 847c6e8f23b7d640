// The update check against servers the test starts on the loopback: the
// version rule, the ways a check fails, and BrenkoltExtra.ini, which holds the
// address.

#include "app/extra_settings.h"
#include "app/update_check.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/qt_print.h"
#include "tests/support/temp_home.h"

#include <QFile>
#include <QNetworkRequest>
#include <QSettings>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <memory>

namespace brenkolt::app {
namespace {

// A test-only certificate for 127.0.0.1 (valid 2020-2100) and its key.
constexpr char kLoopbackCertificate[] = R"(-----BEGIN CERTIFICATE-----
MIIBXDCCAQKgAwIBAgIBATAKBggqhkjOPQQDAjAUMRIwEAYDVQQDDAkxMjcuMC4w
LjEwIBcNMjAwMTAxMDAwMDAwWhgPMjEwMDEyMzEwMDAwMDBaMBQxEjAQBgNVBAMM
CTEyNy4wLjAuMTBZMBMGByqGSM49AgEGCCqGSM49AwEHA0IABBMRyPgapT3/xDxZ
s/u7pj5hCDbi4y0VHFDlaiOGfBDof0huznBq0mT6AP29xJIFcOXVtW03kqTdaPit
wTgPxUqjQzBBMA8GA1UdEwEB/wQFMAMBAf8wDwYDVR0RBAgwBocEfwAAATAdBgNV
HQ4EFgQUthAPi4TqeuV8/Wj0zEpN30CRMVUwCgYIKoZIzj0EAwIDSAAwRQIhAMvl
7TNTWTWcxnt+4g5IMOSOHWTpS+7KL75I8YYfuP1pAiB0MJMZJUcJkmnPxdPK6GnJ
Q+y/lo7qoA+bwsAC3vGo/Q==
-----END CERTIFICATE-----)";
constexpr char kLoopbackKey[] = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgEJszr737iSh92u+3
C3x1YiVcVcsmBkgKb0LSXzwTs1ahRANCAAQTEcj4GqU9/8Q8WbP7u6Y+YQg24uMt
FRxQ5WojhnwQ6H9Ibs5watJk+gD9vcSSBXDl1bVtN5Kk3Wj4rcE4D8VK
-----END PRIVATE KEY-----)";

// Answers every GET with the body given, or, stalling, never answers.
class VersionServer : public QObject {
public:
    explicit VersionServer(QByteArray body, bool tls = false) : m_body(std::move(body))
    {
        if (tls) {
            auto* secure = new QSslServer(this);
            QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
            configuration.setLocalCertificate(QSslCertificate(QByteArray(kLoopbackCertificate)));
            configuration.setPrivateKey(QSslKey(QByteArray(kLoopbackKey), QSsl::Ec));
            secure->setSslConfiguration(configuration);
            m_server = secure;
            connect(secure, &QSslServer::pendingConnectionAvailable, this, &VersionServer::accept);
        } else {
            m_server = new QTcpServer(this);
            connect(m_server, &QTcpServer::pendingConnectionAvailable, this, &VersionServer::accept);
        }
        m_server->listen(QHostAddress::LocalHost);
    }

    QString url(const char* scheme = "http") const
    {
        return QStringLiteral("%1://127.0.0.1:%2/download/BrenkoltVersion.txt")
            .arg(QLatin1String(scheme))
            .arg(m_server->serverPort());
    }

    bool stall = false;
    int requests = 0;
    QByteArray lastRequest;

private:
    void accept()
    {
        while (QTcpSocket* socket = m_server->nextPendingConnection()) {
            auto received = std::make_shared<QByteArray>();
            connect(socket, &QTcpSocket::readyRead, this, [this, socket, received] {
                *received += socket->readAll();
                if (!received->contains("\r\n\r\n"))
                    return;
                ++requests;
                lastRequest = *received;
                if (stall)
                    return;
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: "
                              + QByteArray::number(m_body.size()) + "\r\nConnection: close\r\n\r\n" + m_body);
                socket->disconnectFromHost();
            });
        }
    }

    QByteArray m_body;
    QTcpServer* m_server = nullptr;
};

UpdateCheckOptions online(const QString& address, int timeoutMs = kUpdateTimeoutMs)
{
    UpdateCheckOptions options;
    options.address = address;
    options.timeoutMs = timeoutMs;
    options.offline = [] { return false; };
    return options;
}

TEST(UpdateVersionRule, ComparesWholeNumbersWithoutDotsAndSuffix)
{
    const struct {
        const char* text;
        quint64 number;
    } cases[] = {
        {"1.4.4", 144},     {"1.4.5", 145},      {"1.4.5-beta2", 145}, {"1.4.10", 1410}, {"1.4.3", 143},
        {"1.4.5\r\n", 145}, {"  1.4.5 \n", 145}, {"", 0},              {"abc", 0},       {"1.4.x", 0},
        {"-1.4.5", 0},      {"1 4 5", 0},        {"+145", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(versionNumber(QLatin1String(c.text)), c.number) << c.text;
    EXPECT_EQ(StripVersionDots(QStringLiteral("1.4.4")), QStringLiteral("144"));
    EXPECT_EQ(StripVersionDots(QStringLiteral("...")), QString());
}

TEST(UpdateCheckTest, TellsOfANewerVersionOnlyAndShowsTheTextAsReceived)
{
    const struct {
        const char* remote;
        bool newer;
    } cases[] = {
        {"1.4.5", true},  {"1.4.5-rc1", true}, {"1.4.10", true}, {"1.4.5\r\n", true}, {"1.4.5  ", true},
        {"1.4.4", false}, {"1.4.3", false},    {"", false},      {"<html>", false},
    };
    for (const auto& c : cases) {
        VersionServer server(c.remote);
        const UpdateOutcome outcome = UpdateCheck(online(server.url())).CheckForUpdate();
        EXPECT_EQ(server.requests, 1) << c.remote;
        EXPECT_EQ(outcome.kind, c.newer ? UpdateOutcome::Kind::NewerVersion : UpdateOutcome::Kind::Nothing)
            << c.remote;
        if (c.newer) {
            EXPECT_EQ(outcome.remoteText, QLatin1String(c.remote));
            EXPECT_EQ(outcome.message().key, QStringLiteral("2216"));
            EXPECT_EQ(outcome.message().p1, QLatin1String(c.remote));
        } else {
            EXPECT_TRUE(outcome.message().isEmpty());
        }
    }
}

TEST(UpdateCheckTest, AsksTheServerItselfWithTheProgramsName)
{
    VersionServer server("1.4.4");
    UpdateCheck(online(server.url())).CheckForUpdate();
    ASSERT_EQ(server.requests, 1);
    EXPECT_TRUE(server.lastRequest.startsWith("GET /download/BrenkoltVersion.txt HTTP/1.1\r\n"));
    EXPECT_TRUE(server.lastRequest.contains("User-Agent: Brenkolt/1.4.4\r\n")) << server.lastRequest.constData();
    EXPECT_TRUE(server.lastRequest.toLower().contains("cache-control: no-cache")) << server.lastRequest.constData();
}

TEST(UpdateCheckTest, ABodyLongerThanOneBlockComesWhole)
{
    const QByteArray body = "1.4.5-" + QByteArray(5000, 'x');
    VersionServer server(body);
    const HttpGetResult result = UpdateCheck(online(server.url())).HttpGetText(server.url());
    EXPECT_EQ(result.failure, HttpGetResult::Failure::None);
    EXPECT_EQ(result.text.toUtf8(), body);
}

TEST(UpdateCheckTest, WithoutAnAddressOrOfflineNothingIsAskedOrShown)
{
    VersionServer server("1.4.5");
    UpdateCheckOptions empty = online(QString());
    bool asked = false;
    empty.offline = [&asked] {
        asked = true;
        return false;
    };
    EXPECT_EQ(UpdateCheck(empty).CheckForUpdate().kind, UpdateOutcome::Kind::Nothing);
    EXPECT_FALSE(asked) << "no address: not even the network is asked";

    UpdateCheckOptions offline = online(server.url());
    offline.offline = [] { return true; };
    EXPECT_EQ(UpdateCheck(offline).CheckForUpdate().kind, UpdateOutcome::Kind::Nothing);
    EXPECT_EQ(server.requests, 0);
}

TEST(UpdateCheckTest, AServerThatCannotBeReachedGivesTheAlertWithSchemeAndHost)
{
    quint16 port = 0;
    {
        QTcpServer closed;
        ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
        port = closed.serverPort();
    }
    const QString address = QStringLiteral("http://user:secret@127.0.0.1:%1/download/BrenkoltVersion.txt").arg(port);
    const UpdateOutcome outcome = UpdateCheck(online(address)).CheckForUpdate();
    EXPECT_EQ(outcome.kind, UpdateOutcome::Kind::Unreachable);
    EXPECT_EQ(outcome.server, QStringLiteral("http://127.0.0.1:%1").arg(port)) << "no password in the alert";
    EXPECT_EQ(outcome.message().key, QStringLiteral("2360"));
    EXPECT_EQ(outcome.message().kind, foundation::UserMessage::Kind::Alert);
}

TEST(UpdateCheckTest, AStalledServerEndsAtTheTimeOut)
{
    VersionServer server("1.4.5");
    server.stall = true;
    const UpdateOutcome outcome = UpdateCheck(online(server.url(), 200)).CheckForUpdate();
    EXPECT_EQ(server.requests, 1);
    EXPECT_EQ(outcome.kind, UpdateOutcome::Kind::Unreachable);
    EXPECT_EQ(outcome.server, server.url().section(QLatin1Char('/'), 0, 2));
}

TEST(UpdateCheckTest, ACertificateThatDoesNotVerifyIsNeverTrusted)
{
    if (!QSslSocket::supportsSsl())
        GTEST_SKIP() << "no TLS backend";
    VersionServer server("1.4.5", true);
    const UpdateOutcome refused = UpdateCheck(online(server.url("https"))).CheckForUpdate();
    EXPECT_EQ(refused.kind, UpdateOutcome::Kind::Unreachable);
    EXPECT_TRUE(refused.remoteText.isEmpty());
    EXPECT_EQ(server.requests, 0) << "nothing was asked over the unverified connection";

    // The same server with its certificate trusted: the failure above was the
    // verification and nothing else.
    UpdateCheckOptions trusted = online(server.url("https"));
    trusted.prepareRequest = [](QNetworkRequest& request) {
        QSslConfiguration configuration = request.sslConfiguration();
        configuration.addCaCertificate(QSslCertificate(QByteArray(kLoopbackCertificate)));
        request.setSslConfiguration(configuration);
    };
    const UpdateOutcome accepted = UpdateCheck(trusted).CheckForUpdate();
    EXPECT_EQ(accepted.kind, UpdateOutcome::Kind::NewerVersion);
    EXPECT_EQ(server.requests, 1);
}

TEST(ExtraSettingsFileTest, MissingFileHoldingTheAddressAndWrittenBack)
{
    test::TempHome home;
    ExtraSettingsFile file(home.path());
    EXPECT_FALSE(file.exists());
    ExtraSettings extra;
    file.read(extra);
    EXPECT_TRUE(extra.updateAddress.isEmpty());

    home.write(QStringLiteral("BrenkoltExtra.ini"),
               "[General]\r\nUpdateAddress=https://example.org/download/BrenkoltVersion.txt\r\nSeparator=\";\"\r\n");
    file.read(extra);
    EXPECT_EQ(extra.updateAddress, QStringLiteral("https://example.org/download/BrenkoltVersion.txt"));

    extra.updateAddress = QStringLiteral("https://example.net/download/BrenkoltVersion.txt");
    EXPECT_EQ(file.write(extra), QString());
    ExtraSettings reread;
    file.read(reread);
    EXPECT_EQ(reread.updateAddress, extra.updateAddress);
    const QSettings written(home.file(QStringLiteral("BrenkoltExtra.ini")), QSettings::IniFormat);
    EXPECT_EQ(written.value(QStringLiteral("Separator")).toString(), QStringLiteral(";")) << "other keys stay";
}

TEST(ExtraSettingsFileTest, AFailedWriteSaysWhyAndKeepsTheFile)
{
    test::TempHome home;
    const QByteArray before = "[General]\nUpdateAddress=https://example.org/v.txt\n";
    home.write(QStringLiteral("BrenkoltExtra.ini"), before);
    ExtraSettingsFile file(home.path());
    ExtraSettings extra;
    file.read(extra);
    extra.updateAddress = QStringLiteral("https://example.net/a-much-longer-address/BrenkoltVersion.txt");
    QString problem;
    {
        const test::FileSizeLimit full(before.size());
        problem = file.write(extra);
    }
    const QString head = QStringLiteral("Directory or file no write access: ") + home.file(QStringLiteral("BrenkoltExtra.ini"));
    EXPECT_TRUE(problem.startsWith(head + QLatin1Char('\n'))) << qPrintable(problem);
    EXPECT_FALSE(problem.mid(head.size()).trimmed().isEmpty());
    EXPECT_EQ(home.read(QStringLiteral("BrenkoltExtra.ini")), before);
}

} // namespace
} // namespace brenkolt::app
