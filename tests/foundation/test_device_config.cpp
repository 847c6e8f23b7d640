// Device configuration rules on a temporary program folder: numbering, the
// folder tree, "Create Dir", and what "Delete USB" may delete.

#include "foundation/device_config.h"
#include "platform/paths/mount_table.h"
#include "tests/support/bind_mount.h"
#include "tests/support/home_folder.h"
#include "tests/support/qt_print.h"
#include "tests/support/temp_home.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace brenkolt::foundation;
using brenkolt::test::HomeFolderFor;
using brenkolt::test::TempHome;

bool isDir(const QString& path) { return QFileInfo(path).isDir(); }

TEST(DeviceConfig, LastPathComponentOfEveryForm)
{
    const std::pair<const char*, const char*> cases[] = {
        {"F:\\Keyboard\\Bank", "Bank"}, {"E:Bank", "Bank"}, {"F:/Keyboard/Style", "Style"},
        {"/media/stick/Bank", "Bank"},  {"Bank", "Bank"},   {"   ", ""},
    };
    for (const auto& [path, last] : cases)
        EXPECT_EQ(LastPathComponent(QLatin1String(path)), QLatin1String(last)) << path;
}

TEST(DeviceConfig, TemplateNamesMayNotHoldAPath)
{
    for (const char* bad : {"F:\\Keyboard\\Bank", "a/b", "USB1:", "Bank.old"})
        EXPECT_TRUE(dirNameInvalid(QLatin1String(bad))) << bad;
    for (const char* good : {"Bank", "My Style", "PlayList"})
        EXPECT_FALSE(dirNameInvalid(QLatin1String(good))) << good;
}

TEST(DeviceConfig, NumberingAndListForms)
{
    EXPECT_EQ(nextFreeConfigNumber({}), 0);
    EXPECT_EQ(nextFreeConfigNumber({"00_DirectoryV13.ini", "01_DirectoryV13.ini", "03_DirectoryV13.ini"}), 2);
    QStringList items;
    for (int n = 0; n < 11; ++n)
        items << setupConfigItem(nextFreeConfigNumber(items));
    EXPECT_EQ(items.at(9), QStringLiteral("09_DirectoryV13.ini"));
    EXPECT_EQ(items.at(10), QStringLiteral("10_DirectoryV13.ini"));
    EXPECT_EQ(mainConfigItem(3), QStringLiteral("03"));
    EXPECT_EQ(configNumberOfItem(QStringLiteral("03_DirectoryV13.ini")), 3);
    EXPECT_EQ(configNumberOfItem(QStringLiteral("12")), 12);
    EXPECT_EQ(configNumberOfItem(QStringLiteral("05")), 5);
    EXPECT_EQ(configNumberOfItem(QStringLiteral("x_DirectoryV13.ini")), -1);
}

TEST(DeviceConfig, NewConfigurationPointsIntoItsDeviceFolder)
{
    Settings s;
    s.TemplateBankDir = QStringLiteral("Bank");
    s.TemplateMidiDir = QStringLiteral("Midi");
    s.TemplateAudioDir = QStringLiteral("Audio");
    s.TemplateStyleDir = QStringLiteral("Style");
    s.TemplateMpadDir = QStringLiteral("MPad");
    s.TemplateTextDir = QStringLiteral("Text");
    s.TemplatePlaylistDir = QStringLiteral("PlayList");
    assignNewConfigFolders(s, QStringLiteral("/p/"), 2);
    EXPECT_EQ(s.setup.dbFolder, QStringLiteral("/p/Usb2/DB"));
    EXPECT_EQ(s.setup.bankFolder, QStringLiteral("/p/Usb2/Bank"));
    EXPECT_EQ(s.setup.midiFolder, QStringLiteral("/p/Usb2/Midi"));
    EXPECT_EQ(s.setup.mpadFolder, QStringLiteral("/p/Usb2/MPad"));
    EXPECT_EQ(s.setup.playlistFolder, QStringLiteral("/p/Usb2/PlayList"));
    EXPECT_EQ(s.setup.infoFolder, QStringLiteral("/p/Usb2/InfoFile"));
}

TEST(DeviceConfig, CreateDirMakesTheTreeAndSkipsPrompts)
{
    TempHome home;
    Settings s;
    const QString D = home.path() + QStringLiteral("Usb1/");
    s.setup.dbFolder = D + QStringLiteral("DB");
    s.setup.bankFolder = D + QStringLiteral("Bank/");
    s.setup.midiFolder = D + QStringLiteral("Midi");
    s.setup.audioFolder = QStringLiteral("Audio folder  >> Select folder 4");
    // A prompt that happens to hold an absolute path is still a prompt.
    s.setup.styleFolder = QStringLiteral(">> ") + D + QStringLiteral("Style");
    s.setup.infoFolder = D + QStringLiteral("InfoFile");
    s.setup.pdfFolder = QString();
    createConfigurationDirs(s);
    for (const char* folder : {"DB", "Bank", "Bank/_FOREIGN_", "Bank/DELETED", "Midi", "InfoFile/_FOREIGN_"})
        EXPECT_TRUE(isDir(D + QLatin1String(folder))) << folder;
    EXPECT_FALSE(isDir(D + QStringLiteral("Style")));
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral(">> ") + D));
    // Existing folders and their files stay.
    home.write(QStringLiteral("Usb1/Bank/A.RGT"), "x");
    createConfigurationDirs(s);
    EXPECT_EQ(home.read(QStringLiteral("Usb1/Bank/A.RGT")), QByteArray("x"));
}

TEST(DeviceConfig, OldTagAndInfoFoldersFollowTheBankFolder)
{
    TempHome home;
    QDir().mkpath(home.path() + QStringLiteral("Usb1")); // the device is there
    Settings s;
    s.setup.bankFolder = home.path() + QStringLiteral("Usb1/Bank");
    s.setup.infoFolder = QStringLiteral("Info folder  >> follows the bank folder");
    EXPECT_EQ(OldTagFolderPath(s), home.path() + QStringLiteral("Usb1/OldTag"));
    CreateOldTagDirs(s);
    EXPECT_TRUE(isDir(home.path() + QStringLiteral("Usb1/OldTag/_FOREIGN_")));
    followBankWithInfoFolder(s);
    EXPECT_EQ(s.setup.infoFolder, home.path() + QStringLiteral("Usb1/InfoFile"));
    EXPECT_TRUE(isDir(home.path() + QStringLiteral("Usb1/InfoFile/_FOREIGN_")));

    s.setup.bankFolder = QStringLiteral("Bank folder  >> Select folder 2");
    EXPECT_TRUE(OldTagFolderPath(s).isEmpty());
}

TEST(DeviceConfig, MissingFolders)
{
    TempHome home;
    EXPECT_FALSE(DirMissing(QStringLiteral("Database folder  >> Select folder 1")));
    EXPECT_FALSE(DirMissing(home.path()));
    EXPECT_TRUE(DirMissing(home.path() + QStringLiteral("nothing")));
    Settings s;
    for (QString* e : {&s.setup.dbFolder, &s.setup.bankFolder, &s.setup.midiFolder, &s.setup.audioFolder, &s.setup.styleFolder,
                       &s.setup.mpadFolder, &s.setup.textFolder, &s.setup.playlistFolder})
        *e = home.path();
    EXPECT_FALSE(AnyFolderMissing(s));
    EXPECT_FALSE(anyConfigFolderAbsent(s));
    s.setup.textFolder = QStringLiteral("/no/such/drive/Text");
    EXPECT_TRUE(AnyFolderMissing(s));
    EXPECT_TRUE(anyConfigFolderAbsent(s));
}

TEST(DeviceConfig, DeleteOnlyADeviceFolderOfTheProgram)
{
    TempHome home;
    const QString P = home.path();
    QDir().mkpath(P + QStringLiteral("Usb3/DB"));
    QDir().mkpath(P + QStringLiteral("Hd2/DB"));
    QDir().mkpath(P + QStringLiteral("Songs/DB"));
    QDir().mkpath(P + QStringLiteral("Usb4/Deep/DB"));

    struct Case {
        QString db;
        QString folder;
        bool allowed;
    };
    const Case cases[] = {
        {P + QStringLiteral("Usb3/DB"), P + QStringLiteral("Usb3"), true},
        {P + QStringLiteral("Hd2/DB/"), P + QStringLiteral("Hd2/DB"), false}, // a trailing separator names DB itself
        {P + QStringLiteral("Hd2/DB"), P + QStringLiteral("Hd2"), true},
        {P + QStringLiteral("Songs/DB"), P + QStringLiteral("Songs"), false},
        {P + QStringLiteral("Usb4/Deep/DB"), P + QStringLiteral("Usb4/Deep"), false},
        {P + QStringLiteral("DB"), P.chopped(1), false}, // the program folder itself
        {QStringLiteral("/DB"), QStringLiteral("/"), false}, // a volume root
        {QStringLiteral("/"), QString(), false},
    };
    for (const Case& c : cases) {
        const DeviceFolderToDelete target = deviceFolderToDelete(c.db, P);
        EXPECT_EQ(target.allowed, c.allowed) << c.db.toStdString();
        if (!c.folder.isEmpty()) {
            EXPECT_EQ(target.folder, c.folder) << c.db.toStdString();
        }
    }

    home.write(QStringLiteral("Usb3/DB/regs.dbf"), "data");
    EXPECT_TRUE(DeleteDirectoryTree(P + QStringLiteral("Usb3")));
    EXPECT_FALSE(QFileInfo::exists(P + QStringLiteral("Usb3")));
    EXPECT_TRUE(isDir(P + QStringLiteral("Hd2/DB")));
}

TEST(DeviceConfig, DeleteRefusesALinkedDeviceFolder)
{
    TempHome home;
    const QString P = home.path();
    QDir().mkpath(P + QStringLiteral("Elsewhere/DB"));
    ASSERT_TRUE(QFile::link(P + QStringLiteral("Elsewhere"), P + QStringLiteral("Usb5")));
    EXPECT_FALSE(deviceFolderToDelete(P + QStringLiteral("Usb5/DB"), P).allowed);
}

TEST(DeviceConfig, PlaylistFolderOfADevice)
{
    EXPECT_EQ(derivedPlaylistFolder(QStringLiteral("/p/"), QStringLiteral("03_DirectoryV13.ini"),
                                    QStringLiteral("/p/Usb3/DB"), QStringLiteral("PlayList")),
              QStringLiteral("/p/Usb3/PlayList"));
    EXPECT_EQ(derivedPlaylistFolder(QStringLiteral("/p/"), QStringLiteral("12_DirectoryV13.ini"),
                                    QStringLiteral("/p/hd1/DB"), QStringLiteral("Lists")),
              QStringLiteral("/p/Hd12/Lists"));
    EXPECT_EQ(NormalizeFolderPath(QStringLiteral("  /a/b/ ")), QStringLiteral("/a/b"));
    EXPECT_EQ(NormalizeFolderPath(QStringLiteral("/")), QStringLiteral("/"));
}

TEST(DeviceConfig, FoldersChosenHereTakeTheKeyboardsFormOfTheirDevice)
{
    TempHome home;
    for (const char* folder : {"Usb0/MIDI/Pop", "Usb1/Bank", "hd2/Audio", "Usbx/MIDI", "Elsewhere"})
        QDir().mkpath(home.file(QLatin1String(folder)));
    Settings settings;
    settings.setup.bankFolder = QStringLiteral("/data/keyboard/Bank"); // a configuration outside the program folder
    settings.WorkstationMidiDir = QStringLiteral("/media/stick/MIDI");  // the stick, chosen in the Sync window
    settings.WorkstationStyleDir = QStringLiteral("/opt/styles");       // on the system's own disk
    const brenkolt::platform::MountTable mounts({{"/", "/", "/dev/sda1", "ext4", false},
                                                 {"/media/stick", "/", "/dev/sdb1", "vfat", true}});
    const QString program = QDir::cleanPath(home.path());
    const QStringList drives = keyboardDriveFolders(settings, home.path(), mounts);
    QStringList sorted = drives;
    sorted.sort();
    QStringList expected{program + "/Usb0", program + "/Usb1", program + "/hd2", "/data/keyboard", "/media/stick"};
    expected.sort();
    EXPECT_EQ(sorted, expected);

    const std::pair<QString, const char*> cases[] = {
        {home.file("Usb0/MIDI"), "I:/MIDI"},
        {home.file("Usb0/MIDI/Pop/"), "I:/MIDI/Pop"},
        {home.file("Usb0"), "I:/"},
        {home.file("hd2/Audio"), "I:/Audio"},
        {"/data/keyboard/Songs/Über & Co", "I:/Songs/Über & Co"},
        {"/media/stick/MIDI/Rock", "I:/MIDI/Rock"},
        {home.file("Usbx/MIDI"), ""}, // not a device folder's name
        {home.file("Elsewhere"), ""},
        {"/opt/styles", ""},
    };
    for (const auto& [folder, form] : cases)
        EXPECT_EQ(keyboardFormOfFolder(folder, drives, QLatin1Char('i')), QString::fromUtf8(form)) << qPrintable(folder);

    // A folder typed or chosen for a link: the same form, a drive form kept
    // with "/" separators, and a refusal naming any other folder.
    settings.WorkstationDriveLetter = QLatin1Char('I');
    const std::pair<QString, const char*> chosen[] = {
        {home.file("Usb0/MIDI/Pop"), "I:/MIDI/Pop"},
        {"  /media/stick/MIDI  ", "I:/MIDI"},
        {"J:\\Songs\\Neu", "J:/Songs/Neu"},
        {"USB1:/Pop", "USB1:/Pop"},
        {"", ""},
    };
    for (const auto& [folder, form] : chosen) {
        const KeyboardFolderChoice choice = keyboardFolderChoice(folder, settings, home.path(), mounts);
        EXPECT_TRUE(choice.ok()) << qPrintable(folder);
        EXPECT_EQ(choice.folder, QString::fromUtf8(form)) << qPrintable(folder);
    }
    // The choice names the folder of this machine taken for the drive.
    EXPECT_EQ(keyboardFolderChoice("/media/stick/MIDI", settings, home.path(), mounts).driveFolder, "/media/stick");
    EXPECT_EQ(keyboardFolderChoice(home.file("Usb0/MIDI"), settings, home.path(), mounts).driveFolder,
              QFileInfo(home.file("Usb0")).canonicalFilePath());
    EXPECT_TRUE(keyboardFolderChoice("J:\\Songs", settings, home.path(), mounts).driveFolder.isEmpty());
    for (const QString& outside : {home.file("Elsewhere"), QStringLiteral("Songs/Neu"), QStringLiteral("/opt/styles")}) {
        const KeyboardFolderChoice choice = keyboardFolderChoice(outside, settings, home.path(), mounts);
        EXPECT_TRUE(choice.folder.isEmpty()) << qPrintable(outside);
        EXPECT_EQ(choice.refusal.key, QStringLiteral("7915"));
        EXPECT_EQ(choice.refusal.p1, QDir::toNativeSeparators(outside));
    }

    // A drive form never climbs above its drive's root.
    const std::pair<QString, const char*> driveForms[] = {
        {"I:/Songs/../MIDI/./Pop", "I:/MIDI/Pop"},
        {"I:\\Songs\\..\\MIDI\\", "I:/MIDI/"},
    };
    for (const auto& [folder, form] : driveForms)
        EXPECT_EQ(keyboardFolderChoice(folder, settings, home.path(), mounts).folder, QString::fromUtf8(form))
            << qPrintable(folder);
    for (const QString& climbing : {QStringLiteral("I:/../../etc"), QStringLiteral("I:\\..\\Songs"),
                                    QStringLiteral("I:/Songs/../../etc")}) {
        const KeyboardFolderChoice choice = keyboardFolderChoice(climbing, settings, home.path(), mounts);
        EXPECT_TRUE(choice.folder.isEmpty()) << qPrintable(climbing);
        EXPECT_EQ(choice.refusal.key, QStringLiteral("7915"));
        EXPECT_EQ(choice.refusal.p1, QDir::toNativeSeparators(climbing));
    }

    // The stick's volume is no device when it also holds the program.
    const brenkolt::platform::MountTable oneDisk({{"/", "/", "/dev/sda1", "ext4", false}});
    settings.WorkstationMidiDir = home.file("Stick/MIDI");
    EXPECT_FALSE(keyboardDriveFolders(settings, home.path(), oneDisk).contains(QStringLiteral("/")));
}

// A Bank folder set to a stick's mount root, with no Sync folder: the stick is
// the keyboard's drive, as the same root set as the Sync bank folder makes
// it, never the computer's folder above it. The links chosen on that stick
// take the same drive.
TEST(DeviceConfig, ABankFolderAtTheSticksMountRootIsTheDrive)
{
    TempHome program;
    QTemporaryDir media;
    const QString stick = QFileInfo(media.path()).canonicalFilePath() + QStringLiteral("/My Stick");
    ASSERT_TRUE(QDir().mkpath(stick + QStringLiteral("/Pop")));
    const brenkolt::platform::MountTable mounts({{"/", "/", "/dev/sda1", "ext4", false},
                                                 {stick, "/", "/dev/sdb1", "vfat", true}});
    Settings settings;
    settings.WorkstationDriveLetter = QLatin1Char('I');
    settings.setup.bankFolder = stick;
    settings.WorkstationBankDir = QStringLiteral("unselected");
    const PlaylistWorkFolder fromBank = playlistBankFolder(settings, QLatin1Char('I'), program.path(), mounts);
    ASSERT_TRUE(fromBank.ok());
    EXPECT_EQ(fromBank.folder, QStringLiteral("I:"));

    settings.WorkstationBankDir = stick;
    EXPECT_EQ(playlistBankFolder(settings, QLatin1Char('I'), program.path(), mounts).folder, fromBank.folder);

    settings.WorkstationBankDir = QStringLiteral("unselected");
    EXPECT_EQ(keyboardFolderChoice(stick + QStringLiteral("/MIDI/Pop"), settings, program.path(), mounts).folder,
              QStringLiteral("I:/MIDI/Pop"));
    // A Bank folder on the computer's own disk keeps its device root.
    settings.setup.bankFolder = QStringLiteral("/data/keyboard/Bank");
    EXPECT_EQ(playlistBankFolder(settings, QLatin1Char('I'), program.path(), mounts).folder, QStringLiteral("I:/Bank"));
}

// The program's folders for journals are its own and the configuration's;
// a configured folder that is the file system's root, the home folder or a
// folder holding it never counts, as an entry could act anywhere there.
TEST(DeviceConfig, TheRootAndTheHomeFolderAreNoneOfTheProgramsFolders)
{
    TempHome program;
    QTemporaryDir homeDir;
    const QString home = homeDir.filePath(QStringLiteral("users/anna"));
    QDir().mkpath(home + QStringLiteral("/Musik & Noten/Bank"));
    const HomeFolderFor homeFor(home);
    ASSERT_EQ(QDir::homePath(), home);
    Settings settings;
    settings.setup.bankFolder = home + QStringLiteral("/Musik & Noten/Bank");
    const struct {
        QString folder;
        bool counts;
    } cases[] = {
        {QStringLiteral("/"), false},
        {home, false},
        {home + QStringLiteral("/"), false},
        {homeDir.filePath(QStringLiteral("users")), false},
        {home + QStringLiteral("/Musik & Noten"), true},
    };
    for (const auto& c : cases) {
        settings.setup.midiFolder = c.folder;
        const QStringList folders = programAndConfigurationFolders(settings, program.path());
        EXPECT_EQ(folders.contains(QDir::cleanPath(c.folder)), c.counts) << c.folder.toStdString();
        EXPECT_TRUE(folders.contains(QDir::cleanPath(program.path())));
        EXPECT_TRUE(folders.contains(settings.setup.bankFolder));
    }
    // Nor through a link that leads there.
    ASSERT_TRUE(QFile::link(QStringLiteral("/"), program.file(QStringLiteral("Root"))));
    settings.setup.midiFolder = program.file(QStringLiteral("Root"));
    EXPECT_FALSE(programAndConfigurationFolders(settings, program.path()).contains(settings.setup.midiFolder));
}

// The stick's volume is a drive of its own: the system's run-time, temporary
// and pseudo file systems (/dev/shm, /proc, /sys, /tmp) are none, nor is the root
// volume's file system seen a second time through a bind mount, nor the
// program's. A bind mount of the stick itself is still the stick.
TEST(DeviceConfig, TheSticksVolumeIsADriveOfItsOwn)
{
    const QByteArray mountInfo = "21 27 0:20 / /proc rw,relatime - proc proc rw\n"
                                 "22 27 0:21 / /sys rw,relatime - sysfs sysfs rw\n"
                                 "23 27 0:6 / /dev rw,relatime - devtmpfs devtmpfs rw\n"
                                 "25 23 0:23 / /dev/shm rw,relatime - tmpfs tmpfs rw\n"
                                 "27 1 8:1 / / rw,relatime - ext4 /dev/sda1 rw\n"
                                 "28 27 8:2 / /home rw,relatime - ext4 /dev/sda2 rw\n"
                                 "29 27 0:30 / /run rw - tmpfs tmpfs rw\n"
                                 "30 27 8:17 / /media/anna/MY\\040STICK rw - vfat /dev/sdb1 rw\n"
                                 "31 27 8:1 /srv/keyboard /mnt/fake\\040stick rw - ext4 /dev/sda1 rw\n"
                                 "32 27 8:17 /Songs /mnt/songs rw - vfat /dev/sdb1 rw\n"
                                 "33 27 8:2 /anna/Music /mnt/music rw - ext4 /dev/sda2 rw\n"
                                 "34 27 0:41 / /mnt/ram rw - tmpfs tmpfs rw\n"
                                 "35 27 0:42 / /tmp rw - tmpfs tmpfs rw\n";
    const brenkolt::platform::MountTable mounts = brenkolt::platform::MountTable::fromMountInfo(
        mountInfo, [](const QString& source, const QString&) { return source == QLatin1String("/dev/sdb1"); });
    const struct {
        const char* folder;
        const char* programDir;
        const char* volume;
    } cases[] = {
        {"/media/anna/MY STICK/Bank", "/opt/brenkolt/", "/media/anna/MY STICK/"},
        {"/mnt/songs/Bank", "/opt/brenkolt/", "/mnt/songs/"},
        {"/home/anna/Stick/Bank", "/opt/brenkolt/", "/home/"},
        {"/home/anna/Stick/Bank", "/home/anna/Brenkolt/", ""},
        {"/mnt/music/Bank", "/home/anna/Brenkolt/", ""},
        {"/mnt/fake stick/Bank", "/opt/brenkolt/", ""},
        {"/dev/shm/Bank", "/opt/brenkolt/", ""},
        {"/proc/Bank", "/opt/brenkolt/", ""},
        {"/sys/Bank", "/opt/brenkolt/", ""},
        {"/run/Bank", "/opt/brenkolt/", ""},
        {"/mnt/ram/Bank", "/opt/brenkolt/", "/mnt/ram/"},
        {"/tmp/Bank", "/opt/brenkolt/", ""},
        {"/srv/keyboard/Bank", "/opt/brenkolt/", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(stickVolumeOf(QString::fromUtf8(c.folder), QString::fromUtf8(c.programDir), mounts),
                  QString::fromUtf8(c.volume))
            << c.folder << " with the program in " << c.programDir;
}

// The same on this computer's own mounts: a folder in /dev/shm, and one in a
// bind mount of a folder of the computer's own disk (when mounting is
// permitted), is no stick.
TEST(DeviceConfig, NoStickOnThisComputersSharedMemoryOrABindMountOfItsDisk)
{
    TempHome program;
    QTemporaryDir shm(QStringLiteral("/dev/shm/brk-stick-XXXXXX"));
    ASSERT_TRUE(shm.isValid());
    const brenkolt::platform::MountTable system = brenkolt::platform::MountTable::system();
    EXPECT_EQ(stickVolumeOf(shm.filePath(QStringLiteral("Bank")), program.path(), system), QString());

    QTemporaryDir disk;
    ASSERT_TRUE(QDir().mkpath(disk.filePath(QStringLiteral("folder/Bank"))));
    ASSERT_TRUE(QDir().mkpath(disk.filePath(QStringLiteral("view"))));
    brenkolt::test::BindMount view(disk.filePath(QStringLiteral("folder")), disk.filePath(QStringLiteral("view")));
    if (!view.mounted())
        GTEST_SKIP() << "mounting is not permitted here";
    const brenkolt::platform::MountTable withView = brenkolt::platform::MountTable::system();
    ASSERT_EQ(withView.mountRootOf(disk.filePath(QStringLiteral("view/Bank"))), disk.filePath(QStringLiteral("view/")));
    EXPECT_EQ(stickVolumeOf(disk.filePath(QStringLiteral("view/Bank")), program.path(), withView), QString());
}

// A bind mount of a folder of /dev/shm, and an overlay of folders of the
// computer's disk, are the computer's too: each has a mount of its own (the
// overlay even a device number of its own), but what it holds lies on the
// computer.
TEST(DeviceConfig, NoStickOnABindMountOfSharedMemoryOrAnOverlayOfTheDisk)
{
    TempHome program;
    QTemporaryDir shm(QStringLiteral("/dev/shm/brk-stick-XXXXXX"));
    ASSERT_TRUE(shm.isValid());
    QTemporaryDir disk;
    for (const char* folder : {"shm view", "lower/Bank", "upper", "work", "merged"})
        ASSERT_TRUE(QDir().mkpath(disk.filePath(QLatin1String(folder))));
    ASSERT_TRUE(QDir().mkpath(shm.filePath(QStringLiteral("Bank"))));
    brenkolt::test::BindMount shmView(shm.path(), disk.filePath(QStringLiteral("shm view")));
    if (!shmView.mounted())
        GTEST_SKIP() << "mounting is not permitted here";
    brenkolt::test::OverlayMount merged(disk.filePath(QStringLiteral("lower")), disk.filePath(QStringLiteral("upper")),
                                        disk.filePath(QStringLiteral("work")), disk.filePath(QStringLiteral("merged")));
    const brenkolt::platform::MountTable system = brenkolt::platform::MountTable::system();
    EXPECT_EQ(stickVolumeOf(disk.filePath(QStringLiteral("shm view/Bank")), program.path(), system), QString());
    if (!merged.mounted())
        GTEST_SKIP() << "no overlay file system here";
    EXPECT_EQ(stickVolumeOf(disk.filePath(QStringLiteral("merged/Bank")), program.path(), system), QString());
}

// The chosen folder and the device folders are compared as the file system
// reaches them: a device folder that is a link to the stick takes the stick's
// real path too, and a link inside the device that leads out of it is no
// folder of the keyboard.
TEST(DeviceConfig, AFolderAndTheDeviceFoldersAreResolvedAlikeBeforeTheyAreCompared)
{
    TempHome home;
    const QString stick = home.file("mnt/Stick & Co");
    for (const char* folder : {"mnt/Stick & Co/MIDI/Über", "Outside/Secret"})
        QDir().mkpath(home.file(QLatin1String(folder)));
    ASSERT_TRUE(QFile::link(stick, home.file("Usb1")));
    ASSERT_TRUE(QFile::link(home.file("Outside"), stick + "/MIDI/Away"));
    Settings settings;
    settings.WorkstationDriveLetter = QLatin1Char('I');
    const brenkolt::platform::MountTable mounts({{"/", "/", "/dev/sda1", "ext4", false}});
    const std::pair<QString, const char*> accepted[] = {
        {home.file("Usb1/MIDI/Über"), "I:/MIDI/Über"},
        {stick + "/MIDI/Über", "I:/MIDI/Über"},           // its real path
        {stick + "/MIDI/Neu", "I:/MIDI/Neu"},             // to be made
        {home.file("Usb1/MIDI/Über/../Pop"), "I:/MIDI/Pop"},
    };
    for (const auto& [folder, form] : accepted) {
        const KeyboardFolderChoice choice = keyboardFolderChoice(folder, settings, home.path(), mounts);
        EXPECT_TRUE(choice.ok()) << qPrintable(folder);
        EXPECT_EQ(choice.folder, QString::fromUtf8(form)) << qPrintable(folder);
    }
    for (const QString& outside : {home.file("Usb1/MIDI/Away/Secret"), stick + "/MIDI/Away", home.file("Usb1/../Outside"),
                                   // ".." after a link leads to the parent of its target, outside the stick
                                   stick + "/MIDI/Away/..", home.file("Usb1/MIDI/Away/../Secret")}) {
        const KeyboardFolderChoice choice = keyboardFolderChoice(outside, settings, home.path(), mounts);
        EXPECT_TRUE(choice.folder.isEmpty()) << qPrintable(outside);
        EXPECT_EQ(choice.refusal.key, QStringLiteral("7915")) << qPrintable(outside);
    }

    // A loop of links, or a link whose target is gone, is no folder.
    ASSERT_TRUE(QFile::link(stick + "/MIDI/Loop B", stick + "/MIDI/Loop A"));
    ASSERT_TRUE(QFile::link(stick + "/MIDI/Loop A", stick + "/MIDI/Loop B"));
    ASSERT_TRUE(QFile::link(home.file("Gone"), stick + "/MIDI/Broken"));
    for (const QString& nowhere : {stick + "/MIDI/Loop A", home.file("Usb1/MIDI/Loop B/Neu"), stick + "/MIDI/Broken"}) {
        const KeyboardFolderChoice choice = keyboardFolderChoice(nowhere, settings, home.path(), mounts);
        EXPECT_TRUE(choice.folder.isEmpty()) << qPrintable(nowhere);
        EXPECT_EQ(choice.refusal.key, QStringLiteral("7918")) << qPrintable(nowhere);
        EXPECT_EQ(choice.refusal.p1, QDir::toNativeSeparators(nowhere));
    }
}

} // namespace
