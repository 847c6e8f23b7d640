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

TEST(WholeFileTest, WrittenInPartsTheFileIsReplacedOnlyByACompleteCommit)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("run.log"));
    ASSERT_TRUE(writeWholeFile(path, "old\n").isEmpty());

    {
        WholeFileWriter dropped;
        ASSERT_TRUE(dropped.open(path));
        EXPECT_TRUE(dropped.write("new\n"));
    } // never committed
    EXPECT_EQ(contentOf(path), QByteArray("old\n"));

    WholeFileWriter cut;
    ASSERT_TRUE(cut.open(path));
    auto fullDisk = std::make_unique<brenkolt::test::FileSizeLimit>(4);
    EXPECT_FALSE(cut.write(QByteArray(4096, 'x')));
    fullDisk.reset();
    EXPECT_FALSE(cut.write("fits now\n")) << "a file with a gap is not written on";
    EXPECT_FALSE(cut.commit());
    EXPECT_FALSE(cut.errorString().isEmpty());
    EXPECT_EQ(contentOf(path), QByteArray("old\n"));

    WholeFileWriter whole;
    ASSERT_TRUE(whole.open(path));
    EXPECT_TRUE(whole.write("one\n"));
    EXPECT_TRUE(whole.write("two\n"));
    EXPECT_TRUE(whole.commit());
    EXPECT_EQ(contentOf(path), QByteArray("one\ntwo\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("run.log")});
}

TEST(WholeFileTest, ReadingAHeadGivesTheBytesUpToTheLimitAndTheFileSize)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bank.rgt"));
    QByteArray bytes;
    for (int i = 0; i < 70000; ++i)
        bytes += char(i * 7);
    ASSERT_TRUE(writeWholeFile(path, bytes).isEmpty());
    ASSERT_TRUE(writeWholeFile(dir.filePath(QStringLiteral("empty")), {}).isEmpty());
    struct Case {
        QString path;
        qint64 limit;
        bool read;
        QByteArray data;
        qint64 size;
    };
    const QList<Case> cases = {
        {path, 1000000, true, bytes, bytes.size()},
        {path, 100, true, bytes.left(100), bytes.size()},
        {dir.filePath(QStringLiteral("empty")), 100, true, {}, 0},
        {dir.filePath(QStringLiteral("missing")), 100, false, {}, 0},
        {dir.path(), 100, false, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString() + " limit " + std::to_string(c.limit));
        QByteArray data = "old";
        qint64 size = -1;
        EXPECT_EQ(readFileHead(c.path, c.limit, &data, &size), c.read);
        EXPECT_TRUE(data == c.data);
        EXPECT_EQ(size, c.size);
    }
}

} // namespace
} // namespace brenkolt::platform
