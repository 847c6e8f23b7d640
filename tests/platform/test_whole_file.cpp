// A whole-file rewrite either replaces the file completely or leaves the old
// one as it was and says why.

#include "platform/paths/whole_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace brenkolt::platform {
namespace {

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

TEST(WholeFileTest, ReplacesTheFileAndLeavesNoTemporaryBehind)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("last.ini"));
    ASSERT_TRUE(writeWholeFile(path, "1\r\n").isEmpty());
    ASSERT_TRUE(writeWholeFile(path, "2\r\n").isEmpty());
    EXPECT_EQ(contentOf(path), QByteArray("2\r\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("last.ini")});
}

TEST(WholeFileTest, AMissingFolderGivesTheReasonAndCreatesNothing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("gone/last.ini"));
    EXPECT_FALSE(writeWholeFile(path, "1\r\n").isEmpty());
    EXPECT_FALSE(QFile::exists(path));
}

TEST(WholeFileTest, AShortWriteKeepsTheOldFileAndIsNotTakenForSuccess)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Tag.txt"));
    ASSERT_TRUE(writeWholeFile(path, "old\r\n").isEmpty());
    // A file-size limit stands in for a full disk; it stops root too.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 4;
    setrlimit(RLIMIT_FSIZE, &small);
    const QString reason = writeWholeFile(path, QByteArray(4096, 'x'));
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldSignal);
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_EQ(contentOf(path), QByteArray("old\r\n"));
}

} // namespace
} // namespace brenkolt::platform
