// The drive notions on an injected mount table: mount roots, drive kinds and
// the keyboard-side form of a path on the stick.

#include "platform/paths/mount_table.h"
#include "platform/paths/paths.h"
#include "tests/support/qt_print.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace brenkolt::platform;

namespace {

// A desktop machine: root disk, home partition, a USB stick with a blank in
// its label, a CD, an NFS share and the usual pseudo file systems.
const QByteArray kMountInfo =
    "21 27 0:20 / /proc rw,relatime - proc proc rw\n"
    "22 27 0:21 / /sys rw,relatime - sysfs sysfs rw\n"
    "23 27 0:6 / /dev rw,relatime - devtmpfs devtmpfs rw\n"
    "27 1 8:1 / / rw,relatime - ext4 /dev/sda1 rw\n"
    "28 27 8:2 / /home rw,relatime shared:5 - ext4 /dev/sda2 rw\n"
    "29 27 0:30 / /run rw - tmpfs tmpfs rw\n"
    "30 29 0:31 / /run/user/1000 rw - tmpfs tmpfs rw\n"
    "31 27 8:17 / /media/anna/MY\\040STICK rw,nosuid - vfat /dev/sdb1 rw\n"
    "32 27 11:0 / /media/anna/CD_ROM ro - iso9660 /dev/sr0 ro\n"
    "33 27 0:40 / /mnt/share rw - nfs4 server:/export rw\n"
    "34 27 0:41 / /tmp rw - tmpfs tmpfs rw\n"
    "35 27 7:0 / /snap/core/1 ro - squashfs /dev/loop0 ro\n"
    "garbage line\n";

MountTable desktopTable()
{
    return MountTable::fromMountInfo(kMountInfo, [](const QString& source, const QString&) {
        return source == QLatin1String("/dev/sdb1");
    });
}

} // namespace

TEST(MountTable, ParsesMountInfoWithEscapesAndOptionalFields)
{
    const MountTable table = desktopTable();
    ASSERT_EQ(table.entries().size(), 12);
    const MountEntry& home = table.entries().at(4);
    EXPECT_EQ(home.mountPoint, "/home");
    EXPECT_EQ(home.fsType, "ext4");
    EXPECT_EQ(home.source, "/dev/sda2");
    EXPECT_EQ(table.entries().at(7).mountPoint, "/media/anna/MY STICK");
    EXPECT_TRUE(table.entries().at(7).removable);
}

TEST(MountTable, MountRootIsTheLongestWholeComponentPrefix)
{
    const MountTable table = desktopTable();
    struct Case {
        const char* path;
        const char* root;
    } cases[] = {
        {"/home/anna/Banks/Pop.RGT", "/home/"},
        {"/home", "/home/"},
        {"/homework/x", "/"},
        {"/media/anna/MY STICK/SONGS/a.rgt", "/media/anna/MY STICK/"},
        {"/media/anna/MY STICKER", "/"},
        {"/etc/passwd", "/"},
        {"relative/path", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(table.mountRootOf(QString::fromUtf8(c.path)), QString::fromUtf8(c.root)) << c.path;
}

TEST(MountTable, LaterMountAtTheSamePointHidesTheEarlier)
{
    const MountTable table({{"/mnt/x", "/", "/dev/sdc1", "ext4", false},
                            {"/mnt/x/", "/", "/dev/sdd1", "vfat", true},
                            {"/", "/", "/dev/sda1", "ext4", false}});
    ASSERT_NE(table.mountOf("/mnt/x/file"), nullptr);
    EXPECT_EQ(table.mountOf("/mnt/x/file")->source, "/dev/sdd1");
    ASSERT_EQ(table.drives().size(), 2);
    EXPECT_EQ(table.drives().at(1).type, DriveType::Removable);
}

TEST(MountTable, DrivesAreTheUserVolumesSortedWithTheirKinds)
{
    QStringList lines;
    for (const DriveEntry& drive : desktopTable().drives())
        lines << drive.mountPoint + QLatin1Char('=') + driveTypeName(int(drive.type));
    EXPECT_EQ(lines, QStringList({"/=Hard disk", "/home=Hard disk", "/media/anna/CD_ROM=CDROM",
                                  "/media/anna/MY STICK=USB/Floppy", "/mnt/share=Network", "/tmp=RAM disk"}));
}

TEST(MountTable, DriveTypeNamesFollowTheCodes)
{
    const QStringList names = {"Unbekannt", "Kein Wurzelverzeichnis", "USB/Floppy", "Hard disk",
                               "Network",   "CDROM",                  "RAM disk"};
    for (int code = 0; code < names.size(); ++code)
        EXPECT_EQ(driveTypeName(code), names.at(code));
    EXPECT_EQ(driveTypeName(7), "");
    EXPECT_EQ(driveTypeName(-1), "");
}

TEST(MountTable, SystemTableKnowsTheRootOfThisMachine)
{
    EXPECT_EQ(MountTable::system().mountRootOf("/"), "/");
    EXPECT_FALSE(driveRoot(QDir::tempPath()).isEmpty());
}

TEST(Paths, FolderIsSetOnlyWhenChosenAndAbsolute)
{
    EXPECT_TRUE(isFolderSet("/home/anna/Banks"));
    EXPECT_TRUE(isFolderSet("  /home/anna/Banks  "));
    EXPECT_FALSE(isFolderSet(""));
    EXPECT_FALSE(isFolderSet("   "));
    EXPECT_FALSE(isFolderSet(">> choose the bank folder"));
    EXPECT_FALSE(isFolderSet("unselected"));
    EXPECT_FALSE(isFolderSet("Banks/Pop"));
    EXPECT_TRUE(hasDrive("/x"));
    EXPECT_FALSE(hasDrive("x"));
    EXPECT_EQ(fromStoredRelative("Pop\\Song.RGT"), "Pop/Song.RGT");
}

// The stick is an existing temporary folder registered as a mount point, so
// that the existence checks and link resolution see real folders.
class KeyboardSide : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_stick = QDir(m_dir.path()).canonicalPath() + QStringLiteral("/STICK");
        ASSERT_TRUE(QDir().mkpath(m_stick + QStringLiteral("/Pop Songs")));
        m_mounts = MountTable({{"/", "/", "/dev/sda1", "ext4", false}, {m_stick, "/", "/dev/sdb1", "vfat", true}});
    }
    QTemporaryDir m_dir;
    QString m_stick;
    MountTable m_mounts;
};

TEST_F(KeyboardSide, PrefixFollowedByThePartBelowTheMountRoot)
{
    const KeyboardPath bank = keyboardSidePath(m_stick + "/Pop Songs", "USB1:", m_mounts);
    ASSERT_TRUE(bank.ok());
    EXPECT_EQ(bank.path, "USB1:/Pop Songs");
    EXPECT_EQ(keyboardSidePath(m_stick + "/Pop Songs/", "E:", m_mounts).path, "E:/Pop Songs/");
    EXPECT_EQ(keyboardSidePath(m_stick, "USB1:", m_mounts).path, "USB1:/");
    EXPECT_EQ(driveRoot(m_stick + "/Pop Songs/new.rgt", m_mounts), m_stick + "/");
    EXPECT_EQ(pathWithoutDrive(m_stick + "/Pop Songs/new.rgt", m_mounts), "/Pop Songs/new.rgt");
    EXPECT_EQ(driveTypeOf(m_stick + "/Pop Songs", m_mounts), DriveType::Removable);
}

TEST_F(KeyboardSide, LinkedFolderCountsOnItsRealVolume)
{
    const QString link = m_dir.path() + QStringLiteral("/stick-link");
    ASSERT_TRUE(QFile::link(m_stick + "/Pop Songs", link));
    EXPECT_EQ(keyboardSidePath(link, "USB1:", m_mounts).path, "USB1:/Pop Songs");
}

TEST_F(KeyboardSide, UnmountedOrUnsetFolderIsAnErrorNotAWrongPath)
{
    const KeyboardPath gone = keyboardSidePath(m_stick + "/Missing", "USB1:", m_mounts);
    EXPECT_EQ(gone.error, KeyboardPath::Error::NotMounted);
    EXPECT_TRUE(gone.path.isEmpty());
    EXPECT_EQ(keyboardSidePath("unselected", "USB1:", m_mounts).error, KeyboardPath::Error::NotSet);
    EXPECT_EQ(keyboardSidePath("Pop", "USB1:", m_mounts).error, KeyboardPath::Error::NotSet);
    EXPECT_EQ(keyboardSidePath(m_stick, "USB1:", MountTable()).error, KeyboardPath::Error::NotMounted);
}

// A drive of its own is told by its device and its mounts, not by its path:
// the device of /dev/shm or of the root volume seen again elsewhere (a bind
// mount) is the computer's, and an overlay is a drive only when every folder
// it shows lies on one.
TEST(MountTable, ASeparateVolumeIsToldByItsDeviceAndWhatAnOverlayShows)
{
    const QByteArray mountInfo = "21 27 0:20 / /proc rw - proc proc rw\n"
                                 "23 27 0:6 / /dev rw - devtmpfs devtmpfs rw\n"
                                 "25 23 0:27 / /dev/shm rw - tmpfs tmpfs rw,size=100k\n"
                                 "27 1 8:1 / / rw - ext4 /dev/sda1 rw\n"
                                 "31 27 8:17 / /media/anna/STICK rw - vfat /dev/sdb1 rw\n"
                                 "32 27 0:41 / /mnt/ram rw - tmpfs tmpfs rw\n"
                                 "40 27 0:27 /brk\\040x /mnt/shm\\040view rw - tmpfs tmpfs rw,size=100k\n"
                                 "41 27 8:1 /home/anna/folder /mnt/disk rw - ext4 /dev/sda1 rw\n"
                                 "42 27 0:50 / /mnt/overlay rw - overlay overlay "
                                 "rw,lowerdir=/home/anna/l1:/home/anna/a\\134:b,upperdir=/home/anna/u,workdir=/home/anna/w\n"
                                 "43 27 0:51 / /mnt/stick\\054overlay rw - overlay overlay "
                                 "rw,lowerdir=/media/anna/STICK/l,upperdir=/mnt/ram/u,workdir=/mnt/ram/w\n"
                                 "44 27 0:52 / /mnt/mixed rw - overlay overlay "
                                 "rw,lowerdir=/media/anna/STICK/l:/home/anna/l,upperdir=/mnt/ram/u,workdir=/mnt/ram/w\n"
                                 "45 27 0:53 / /mnt/unknown rw - overlay overlay rw\n"
                                 "46 27 8:17 /Songs /mnt/songs rw - vfat /dev/sdb1 rw\n";
    const MountTable table = MountTable::fromMountInfo(
        mountInfo, [](const QString& source, const QString&) { return source == QLatin1String("/dev/sdb1"); });
    ASSERT_NE(table.byMountId(42), nullptr);
    EXPECT_EQ(table.byMountId(42)->layers,
              QStringList({"/home/anna/l1", "/home/anna/a:b", "/home/anna/u"}));
    EXPECT_EQ(table.byMountId(99), nullptr);

    const struct {
        int mountId;
        bool separate;
        int boundFrom; // 0: none
    } cases[] = {
        {31, true, 0},  // the stick
        {32, true, 0},  // a memory file system of its own
        {40, false, 25}, // a folder of /dev/shm bound elsewhere
        {41, false, 27}, // a folder of the root volume bound elsewhere
        {42, false, 0}, // an overlay of the computer's disk
        {43, true, 0},  // an overlay of the stick, written into the user's memory file system
        {44, false, 0}, // one of its folders on the computer's disk
        {45, false, 0}, // an overlay that does not say what it shows
        {46, true, 31}, // a folder of the stick bound elsewhere
    };
    for (const auto& c : cases) {
        const MountEntry* entry = table.byMountId(c.mountId);
        ASSERT_NE(entry, nullptr) << c.mountId;
        EXPECT_EQ(table.isSeparateVolume(*entry), c.separate) << qPrintable(entry->mountPoint);
        const MountEntry* source = table.boundFrom(*entry);
        EXPECT_EQ(source ? source->mountId : 0, c.boundFrom) << qPrintable(entry->mountPoint);
    }
}
