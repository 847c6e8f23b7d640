// The folder a playlist line's FILEPATH begins with, for every way Setup can
// hold the workstation's bank folder, and the writers that use it.

#include "platform/paths/paths.h"
#include "playlist/playlist_lists.h"
#include "foundation/playlist_work_folder.h"
#include "tests/playlist/playlist_controller_fixture.h"
#include "tests/support/qt_print.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace brenkolt;
using foundation::PlaylistWorkFolder;
using foundation::playlistWorkFolder;

// A stick mounted at <temp>/stick, with its bank folder Regist/Bank.
struct MountedStick {
    MountedStick()
    {
        QDir(root()).mkpath(QStringLiteral("stick/Regist/Bank"));
        mounts = platform::MountTable({{root() + QStringLiteral("/stick"), QStringLiteral("/"),
                                        QStringLiteral("/dev/sdb1"), QStringLiteral("vfat"), true}});
    }
    QString root() const { return QFileInfo(dir.path()).canonicalFilePath(); }
    QTemporaryDir dir;
    platform::MountTable mounts;
};

TEST(PlaylistWorkFolder, OneRuleForEveryFormOfTheFolder)
{
    MountedStick stick;
    const QString s = stick.root() + QStringLiteral("/stick");
    struct Case {
        QString stored;
        const char* folder;
        PlaylistWorkFolder::Status status;
    } cases[] = {
        // Written for the keyboard already: the folder stays, the drive is the chosen one.
        {QStringLiteral("I:\\Bank"), "J:/Bank", PlaylistWorkFolder::Status::Ok},
        {QStringLiteral("e:/Pop/Bank"), "J:/Pop/Bank", PlaylistWorkFolder::Status::Ok},
        // The stick as mounted here: the part below its mount root.
        {s + QStringLiteral("/Regist/Bank"), "J:/Regist/Bank", PlaylistWorkFolder::Status::Ok},
        {s + QStringLiteral("/Regist/Bank/"), "J:/Regist/Bank", PlaylistWorkFolder::Status::Ok},
        {s, "J:", PlaylistWorkFolder::Status::Ok},
        // Never a path made from the wrong root.
        {s + QStringLiteral("/Unplugged"), "", PlaylistWorkFolder::Status::NotMounted},
        {QStringLiteral("unselected"), "", PlaylistWorkFolder::Status::NotSet},
        {QString(), "", PlaylistWorkFolder::Status::NotSet},
    };
    for (const Case& c : cases) {
        const PlaylistWorkFolder work = playlistWorkFolder(c.stored, QLatin1Char('J'), stick.mounts);
        EXPECT_EQ(work.folder, QLatin1String(c.folder)) << c.stored.toStdString();
        EXPECT_EQ(work.status, c.status) << c.stored.toStdString();
    }
    const PlaylistWorkFolder missing = playlistWorkFolder(s + QStringLiteral("/Unplugged"), QLatin1Char('J'), stick.mounts);
    EXPECT_EQ(missing.problem().key, QStringLiteral("2357"));
    EXPECT_EQ(missing.problem().p1, s + QStringLiteral("/Unplugged"));
}

using Fixture = test::PlaylistControllerFixture;

// The Playlist window's insert keeps the stick's folder of a native setting.
TEST_F(Fixture, InsertWritesTheStickFolderOfANativeWorkstationFolder)
{
    const QString native = f.path(QStringLiteral("Stick/Regist"));
    QDir().mkpath(native);
    f.settings.WorkstationBankDir = native;
    buildNumbered(2);
    regs->setRecNo(3);
    main->bankFilePath = f.path(QStringLiteral("Bank/Pop/Alpha.RGT"));
    listen.setPlaylistRecNo(recOf("0002"));
    c->DriveIndex = 1; // "E"
    ASSERT_TRUE(c->insertEntry());
    gotoSnr("0003");
    const QString below = platform::pathWithoutDrive(native);
    EXPECT_EQ(QString::fromUtf8(t().value("WORKDIR")), QStringLiteral("E:") + (below == QStringLiteral("/") ? QString() : below));
    EXPECT_TRUE(f.sink.messages.empty());

    // Unplugged: a clear message and no entry.
    f.settings.WorkstationBankDir = f.path(QStringLiteral("Gone/Regist"));
    EXPECT_FALSE(c->insertEntry());
    EXPECT_EQ(f.sink.keys(), QStringList{QStringLiteral("2357")});
    EXPECT_EQ(c->liveEntryCount(), 3);
}

// Converting old lists takes the same folder, and an unplugged stick stops it
// with the message only when there is a list to convert.
TEST_F(Fixture, ListConversionUsesTheStickFolderOfANativeWorkstationFolder)
{
    const QString native = f.path(QStringLiteral("Stick/Regist"));
    QDir().mkpath(native);
    f.settings.WorkstationBankDir = f.path(QStringLiteral("Gone/Regist"));
    EXPECT_TRUE(playlist::ConvertListFiles(f.context).isEmpty());
    EXPECT_TRUE(f.sink.messages.empty());

    f.write(QStringLiteral("DB/Gig.lst"), "1;A;Pop;2;Song.RGT;;OFF\n");
    playlist::ConvertListFiles(f.context);
    EXPECT_EQ(f.sink.keys(), QStringList{QStringLiteral("2357")});
    EXPECT_TRUE(f.exists(QStringLiteral("DB/Gig.lst")));

    f.sink.messages.clear();
    f.settings.WorkstationBankDir = native;
    f.writeBank(QStringLiteral("Bank/Pop/Song.RGT"), {false, true, true});
    f.sink.answers = {true};
    playlist::ConvertListFiles(f.context);
    const QString below = platform::pathWithoutDrive(native);
    EXPECT_EQ(f.read(QStringLiteral("Playlist/Gig.tsv")),
              QByteArray("TITLE\tFILEPATH\tREGIST\tOPENVIEWER\n") + "A\tJ:" + (below == QStringLiteral("/") ? QByteArray() : below.toUtf8())
                  + "/Pop/Song.RGT\t1\tOFF\n");
}

} // namespace
