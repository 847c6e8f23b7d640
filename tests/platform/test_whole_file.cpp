// A whole-file rewrite either replaces the file completely or leaves the old
// one as it was and says why.

#include "platform/paths/whole_file.h"
#include "tests/support/file_size_limit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include <unistd.h>

namespace brenkolt::platform {
namespace {

constexpr const char* kSecondProgramFolder = "BRK_TEST_SECOND_PROGRAM_FOLDER";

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

// A user's copies beside a file ("Tune 4.RGT.backup", "MfdV13.dbf.Sicher")
// looked like what a killed write leaves and were deleted without a word. The
// program's temporaries carry a name of their own; only those go.
TEST(WholeFileTest, OnlyTheProgramsOwnTemporariesAreLeftovers)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("Bänke & Lieder"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QStringList users = {
        QStringLiteral("Tune 4.RGT.backup"),  QStringLiteral("Tune 4.RGT.240915"),  QStringLiteral("Tune 4.rgt.Kopie1"),
        QStringLiteral("MfdV13.dbf.backup"),  QStringLiteral("MfdV13.dbf.Sicher"),  QStringLiteral("MfdV13.keyb.backup"),
        QStringLiteral("Gig1.tsv.Ab12Cd"),    QStringLiteral(".brk-save-notmine.tmp"),
        QStringLiteral(".brk-save-0123456789abcdef0123456789ABCDEF.tmp"),
    };
    const QString ours = QStringLiteral(".brk-save-0123456789abcdef0123456789abcdef.tmp");
    for (const QString& name : users + QStringList{ours})
        ASSERT_TRUE(writeWholeFile(folder + QLatin1Char('/') + name, "x").isEmpty()) << name.toStdString();
    for (const QString& name : users)
        EXPECT_FALSE(isSaveLeftover(name)) << name.toStdString();
    EXPECT_TRUE(isSaveLeftover(ours));

    // A write in flight keeps its temporary through a sweep of its folder.
    const QString tune = folder + QStringLiteral("/Tune 4.RGT");
    WholeFileWriter writing;
    ASSERT_TRUE(writing.open(tune));
    ASSERT_TRUE(writing.write("RGST01"));
    QStringList temporaries = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    temporaries.removeIf([&](const QString& name) { return users.contains(name) || name == ours; });
    ASSERT_EQ(temporaries.size(), 1);
    EXPECT_TRUE(isSaveLeftover(temporaries.front())) << temporaries.front().toStdString();

    EXPECT_EQ(removeWholeFileLeftovers({tune, folder + QStringLiteral("/MfdV13.dbf")}), 1);
    EXPECT_FALSE(QFile::exists(folder + QLatin1Char('/') + ours));
    EXPECT_TRUE(writing.commit());
    EXPECT_EQ(contentOf(tune), QByteArray("RGST01"));
    for (const QString& name : users)
        EXPECT_EQ(contentOf(folder + QLatin1Char('/') + name), QByteArray("x")) << name.toStdString();
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), users.size() + 1);
}

// The first write into a folder takes what a killed write of an earlier run
// left there, so that folders no tool sweeps (playlists, journals) do not
// collect them; a link is written through and stays a link.
TEST(WholeFileTest, TheFirstWriteIntoAFolderTakesItsLeftoversAndALinkStays)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("Playlists"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString left = folder + QStringLiteral("/.brk-save-fedcba9876543210fedcba9876543210.tmp");
    ASSERT_TRUE(QFile(left).open(QIODevice::WriteOnly));
    const QString userCopy = folder + QStringLiteral("/Gig1.tsv.XyZabc");
    ASSERT_TRUE(QFile(userCopy).open(QIODevice::WriteOnly));
    ASSERT_TRUE(writeWholeFile(folder + QStringLiteral("/Gig1.tsv"), "1\tÜber & mehr\r\n").isEmpty());
    EXPECT_FALSE(QFile::exists(left));
    EXPECT_TRUE(QFile::exists(userCopy));

    ASSERT_TRUE(QFile::link(folder + QStringLiteral("/Gig1.tsv"), folder + QStringLiteral("/Link.tsv")));
    ASSERT_TRUE(writeWholeFile(folder + QStringLiteral("/Link.tsv"), "2\r\n").isEmpty());
    EXPECT_TRUE(QFileInfo(folder + QStringLiteral("/Link.tsv")).isSymLink());
    EXPECT_EQ(contentOf(folder + QStringLiteral("/Gig1.tsv")), QByteArray("2\r\n"));
}

// A save through a chain of links rewrites the file the last link points
// to, each link's target read from the folder the link lies in (a relative
// target inside a linked folder leads from that folder's real place); every
// link stays a link. A chain that loops is refused with the system's reason,
// and nothing is written.
TEST(WholeFileTest, AChainOfLinksIsWrittenAtItsEndAndALoopIsRefused)
{
    QTemporaryDir dir;
    const auto at = [&dir](const char* relative) { return dir.filePath(QString::fromUtf8(relative)); };
    for (const char* folder : {"Lists", "real", "deep/inner"})
        ASSERT_TRUE(QDir().mkpath(at(folder)));
    ASSERT_TRUE(writeWholeFile(at("real/c & ü.tsv"), "old\r\n").isEmpty());
    ASSERT_TRUE(writeWholeFile(at("deep/d.tsv"), "old d\r\n").isEmpty());
    struct Link {
        const char* link;
        const char* target;
    };
    for (const Link& l : {Link{"Lists/a.tsv", "b.tsv"}, Link{"Lists/b.tsv", "../real/c & ü.tsv"},
                          Link{"Lists/via", "../deep/inner"}, Link{"deep/inner/d.tsv", "../d.tsv"},
                          Link{"Lists/x.tsv", "y.tsv"}, Link{"Lists/y.tsv", "x.tsv"}, Link{"Lists/self.tsv", "self.tsv"}})
        ASSERT_EQ(::symlink(l.target, at(l.link).toUtf8().constData()), 0) << l.link;

    ASSERT_EQ(writeWholeFile(at("Lists/a.tsv"), "new\r\n"), QString());
    EXPECT_EQ(contentOf(at("real/c & ü.tsv")), QByteArray("new\r\n"));
    EXPECT_EQ(QFileInfo(at("Lists/a.tsv")).symLinkTarget(), at("Lists/b.tsv"));
    EXPECT_TRUE(QFileInfo(at("Lists/b.tsv")).isSymLink());
    EXPECT_EQ(contentOf(at("Lists/b.tsv")), QByteArray("new\r\n"));

    // "../d.tsv" from the linked folder leads beside its real place, deep/.
    ASSERT_EQ(writeWholeFile(at("Lists/via/d.tsv"), "new d\r\n"), QString());
    EXPECT_EQ(contentOf(at("deep/d.tsv")), QByteArray("new d\r\n"));
    EXPECT_TRUE(QFileInfo(at("deep/inner/d.tsv")).isSymLink());
    EXPECT_FALSE(QFile::exists(at("d.tsv")));

    const QStringList before = QDir(at("Lists")).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
    for (const char* looped : {"Lists/x.tsv", "Lists/self.tsv"}) {
        SCOPED_TRACE(looped);
        WholeFileWriter writer;
        EXPECT_FALSE(writer.open(at(looped)));
        EXPECT_EQ(writer.errorString(), QString::fromLocal8Bit(std::strerror(ELOOP)));
        EXPECT_FALSE(writeWholeFile(at(looped), "never\r\n").isEmpty());
    }
    EXPECT_EQ(QDir(at("Lists")).entryList(QDir::AllEntries | QDir::Hidden | QDir::System), before);
    EXPECT_TRUE(QFileInfo(at("Lists/x.tsv")).isSymLink());
}

// The second program's half of the test below: its first write into the
// folder sweeps it, as any program's does.
TEST(WholeFileSecondProgram, WritesIntoTheFolder)
{
    const QString folder = qEnvironmentVariable(kSecondProgramFolder);
    if (folder.isEmpty())
        GTEST_SKIP() << "run by TwoProgramsWritingIntoOneFolderKeepEachOthersTemporaries";
    ASSERT_EQ(writeWholeFile(folder + QStringLiteral("/Zweite & Liste.tsv"), "second\r\n"), QString());
}

// Two programs write into one folder: the second one's first write sweeps
// the folder, and takes only what no running writer holds (a killed write's
// leftover), never the temporary the first program is writing now, whose
// save then ends as it should.
TEST(WholeFileTest, TwoProgramsWritingIntoOneFolderKeepEachOthersTemporaries)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("Playlists"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString gig = folder + QStringLiteral("/Gig & Über.tsv");
    WholeFileWriter first;
    ASSERT_TRUE(first.open(gig));
    ASSERT_TRUE(first.write("1\tone\r\n"));
    // What a write killed meanwhile left; this program swept the folder before.
    const QString killed = folder + QStringLiteral("/.brk-save-00000000000000000000000000000001.tmp");
    ASSERT_TRUE(QFile(killed).open(QIODevice::WriteOnly));

    QProcess second;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(kSecondProgramFolder), folder);
    second.setProcessEnvironment(environment);
    second.start(QFile::symLinkTarget(QStringLiteral("/proc/self/exe")),
                 {QStringLiteral("--gtest_filter=WholeFileSecondProgram.WritesIntoTheFolder")});
    ASSERT_TRUE(second.waitForFinished(60000));
    const QByteArray said = second.readAllStandardOutput();
    ASSERT_EQ(second.exitCode(), 0) << said.toStdString();
    ASSERT_TRUE(said.contains("[       OK ]")) << said.toStdString();
    EXPECT_EQ(contentOf(folder + QStringLiteral("/Zweite & Liste.tsv")), QByteArray("second\r\n"));
    EXPECT_FALSE(QFile::exists(killed));

    ASSERT_TRUE(first.write("2\ttwo\r\n"));
    EXPECT_TRUE(first.commit()) << first.errorString().toStdString();
    EXPECT_EQ(contentOf(gig), QByteArray("1\tone\r\n2\ttwo\r\n"));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden),
              QStringList({QStringLiteral("Gig & Über.tsv"), QStringLiteral("Zweite & Liste.tsv")}));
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
