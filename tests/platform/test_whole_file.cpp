// A whole-file rewrite either replaces the file completely or leaves the old
// one as it was and says why.

#include "platform/paths/whole_file.h"
#include "tests/support/file_size_limit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <memory>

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
    auto fullDisk = std::make_unique<brenkolt::test::FileSizeLimit>(4);
    const QString reason = writeWholeFile(path, QByteArray(4096, 'x'));
    fullDisk.reset();
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_EQ(contentOf(path), QByteArray("old\r\n"));
}

} // namespace
} // namespace brenkolt::platform
