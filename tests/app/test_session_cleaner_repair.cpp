// The start completes a file-name cleaner run that a kill stopped: the
// session's song database open finishes the renames the journal names, so
// that the playlists name the banks as they are on disk; a change of a file
// name's case stopped half-way is finished first.

#include "app/session.h"
#include "foundation/settings.h"
#include "platform/clock/virtual_clock.h"
#include "platform/paths/file_names.h"
#include "songdb/song_database.h"
#include "sync/name_cleaner.h"
#include "tests/support/bank_builder.h"
#include "tests/support/fake_event_pump.h"
#include "tests/support/qt_print.h"
#include "tests/support/temp_home.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace brenkolt::app {
namespace {

class NullRenameView : public sync::RenameJobView {
public:
    void lockMainWindow() override {}
    void unlockMainWindow() override {}
    void proposalDone(int) override {}
};

class NullScanView : public sync::CleanerJobView {
public:
    void scanStarted() override {}
    void entriesShown(const QStringList&) override {}
    void bankSetAside(const QString&) override {}
};

const QByteArray kList = "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\n"
                         "Tom & Jerry\tI:/Bank/Pop/Tom & Jerry.rgt\t1\tOFF\n"
                         "Über uns\tI:/Bank/Pop/Über uns.rgt\t1\tOFF\n";

TEST(SessionCleanerRepair, TheNextStartCarriesAKilledRunsRenamesIntoThePlaylists)
{
    test::TempHome home;
    for (const char* folder : {"Bank/Pop", "Db", "PList", "InfoFile/Pop"})
        QDir().mkpath(home.file(QLatin1String(folder)));
    foundation::Settings settings;
    settings.setup.bankFolder = home.file(QStringLiteral("Bank"));
    settings.setup.dbFolder = home.file(QStringLiteral("Db"));
    settings.setup.playlistFolder = home.file(QStringLiteral("PList"));
    settings.setup.infoFolder = home.file(QStringLiteral("InfoFile"));
    settings.WorkstationBankDir = QStringLiteral("I:\\Bank");
    for (const char* name : {"Tom & Jerry.rgt", "Über uns.rgt"}) {
        test::BankBuilder bank;
        bank.memory(test::bankNameItem("Reg"));
        test::writeFileBytes(home.file(QStringLiteral("Bank/Pop/") + QString::fromUtf8(name)), bank.build());
    }
    test::writeFileBytes(home.file(QStringLiteral("InfoFile/Pop/Tom & Jerry.rtf")), "{\\rtf1 x}");
    test::writeFileBytes(home.file(QStringLiteral("PList/Gig.tsv")), kList);
    test::FakeEventPump pump;
    {
        Session session(settings, home.path() + QLatin1Char('/'), pump);
        platform::VirtualClock clock;
        sync::NameCleaner cleaner(clock, &pump);
        sync::ScanRequest scan;
        scan.scanText = settings.setup.bankFolder + QStringLiteral("/*.*");
        scan.bankFolder = settings.setup.bankFolder;
        scan.dbFolder = settings.setup.dbFolder;
        NullScanView scanView;
        ASSERT_EQ(cleaner.scan(scan, scanView).end, sync::ScanEnd::Done);
        cleaner.endJob();
        sync::RenameRequest request;
        request.proposals = {QStringLiteral("0: /Pop/Tom & Jerry.rgt >> TomAndJerry.rgt"),
                             QStringLiteral("1: /Pop/Über uns.rgt >> UeberUns.rgt")};
        request.scanText = scan.scanText;
        request.bankFolder = settings.setup.bankFolder;
        request.playlists = &session.playlistContext();
        // The kill comes right after the first bank took its new name.
        request.stopAt = [](sync::CleanerRenameStep step) { return step == sync::CleanerRenameStep::BankRenamed; };
        NullRenameView view;
        cleaner.renameList(request, view);
        ASSERT_TRUE(QFile::exists(home.file(QStringLiteral("Bank/Pop/TomAndJerry.rgt"))));
        ASSERT_EQ(test::readFileBytes(home.file(QStringLiteral("PList/Gig.tsv"))), kList);
        // A change of a note's case killed between its two steps.
        test::writeFileBytes(home.file(QStringLiteral("InfoFile/Pop/über uns.rtf")), "{\\rtf1 u}");
        platform::renameNoReplace(home.file(QStringLiteral("InfoFile/Pop/über uns.rtf")),
                                  home.file(QStringLiteral("InfoFile/Pop/Über uns.rtf")), [] { return true; });
        ASSERT_FALSE(QFile::exists(home.file(QStringLiteral("InfoFile/Pop/über uns.rtf"))));
    }

    // The next start: the main window opens the song database.
    Session next(settings, home.path() + QLatin1Char('/'), pump);
    QStringList shown;
    next.setPlaylistMessages([&shown](const foundation::UserMessage& m) {
        shown << m.key;
        return true;
    });
    next.songDatabase().OpenSongDatabase();
    EXPECT_EQ(test::readFileBytes(home.file(QStringLiteral("PList/Gig.tsv"))),
              "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\n"
              "TomAndJerry\tI:/Bank/Pop/TomAndJerry.rgt\t1\tOFF\n"
              "Über uns\tI:/Bank/Pop/Über uns.rgt\t1\tOFF\n");
    EXPECT_TRUE(QFile::exists(home.file(QStringLiteral("InfoFile/Pop/TomAndJerry.rtf"))));
    EXPECT_EQ(test::readFileBytes(home.file(QStringLiteral("InfoFile/Pop/Über uns.rtf"))), "{\\rtf1 u}");
    EXPECT_TRUE(QFile::exists(home.file(QStringLiteral("Bank/Pop/Über uns.rgt"))));
    EXPECT_FALSE(QFile::exists(home.file(QStringLiteral("Db/CleanerRename.journal"))));
    EXPECT_TRUE(shown.isEmpty());
}

// A rename journal entry that points out of the program's and the
// configuration's folders moves nothing at the start: it is kept and named.
TEST(SessionCleanerRepair, ARenameEntryPointingOutsideIsKeptAndNamedAtTheStart)
{
    test::TempHome home;
    QTemporaryDir outsideDir;
    const auto outsideFile = [&outsideDir](const QString& name) { return outsideDir.filePath(name); };
    for (const char* folder : {"Bank/Pop", "Db", "PList"})
        QDir().mkpath(home.file(QLatin1String(folder)));
    foundation::Settings settings;
    settings.setup.bankFolder = home.file(QStringLiteral("Bank"));
    settings.setup.dbFolder = home.file(QStringLiteral("Db"));
    settings.setup.playlistFolder = home.file(QStringLiteral("PList"));
    const QString hidden = QStringLiteral(".brk-rename-0123456789abcdef0123456789abcdef");
    test::writeFileBytes(outsideFile(hidden), "someone else's");
    const QString entry = home.file(QStringLiteral("RenameJournal/0123456789abcdef0123456789abcdef.rename"));
    QDir().mkpath(home.file(QStringLiteral("RenameJournal")));
    test::writeFileBytes(entry, (outsideDir.path() + "\r\nTom & Jerry.txt\r\n" + hidden + "\r\nÜber uns.txt\r\n").toUtf8());
    test::FakeEventPump pump;
    Session session(settings, home.path() + QLatin1Char('/'), pump);
    QList<foundation::UserMessage> shown;
    session.setPlaylistMessages([&shown](const foundation::UserMessage& m) {
        shown << m;
        return true;
    });
    session.songDatabase().OpenSongDatabase();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.front().key, QStringLiteral("2461"));
    EXPECT_EQ(shown.front().p1, QDir::toNativeSeparators(entry));
    EXPECT_EQ(test::readFileBytes(outsideFile(hidden)), "someone else's");
    EXPECT_FALSE(QFile::exists(outsideFile(QString::fromUtf8("Über uns.txt"))));
    EXPECT_TRUE(QFile::exists(entry));
}

// A cleaner journal's rename through a link out of the Bank folder is no
// rename of a bank: the start completes nothing outside, keeps the journal
// and names it.
TEST(SessionCleanerRepair, ACleanerRenameThroughALinkOutOfTheBankFolderMovesNothingAtTheStart)
{
    test::TempHome home;
    QTemporaryDir outsideDir;
    for (const char* folder : {"Bank/Pop", "Db", "PList"})
        QDir().mkpath(home.file(QLatin1String(folder)));
    ASSERT_TRUE(QFile::link(outsideDir.path(), home.file(QStringLiteral("Bank/Lnk"))));
    test::writeFileBytes(outsideDir.filePath(QStringLiteral("VICTIM.txt-")), "someone else's");
    foundation::Settings settings;
    settings.setup.bankFolder = home.file(QStringLiteral("Bank"));
    settings.setup.dbFolder = home.file(QStringLiteral("Db"));
    settings.setup.playlistFolder = home.file(QStringLiteral("PList"));
    const QString journal = home.file(QStringLiteral("Db/CleanerRename.journal"));
    const QByteArray entry = "brenkolt cleaner journal 2\nbank\tLnk/victim.txt\tLnk/VICTIM.txt\tstarted\nend\n";
    test::writeFileBytes(journal, entry);
    test::FakeEventPump pump;
    Session session(settings, home.path() + QLatin1Char('/'), pump);
    QList<foundation::UserMessage> shown;
    session.setPlaylistMessages([&shown](const foundation::UserMessage& m) {
        shown << m;
        return true;
    });
    session.songDatabase().OpenSongDatabase();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.front().p1, QDir::toNativeSeparators(journal));
    EXPECT_EQ(QDir(outsideDir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("VICTIM.txt-")});
    EXPECT_EQ(test::readFileBytes(outsideDir.filePath(QStringLiteral("VICTIM.txt-"))), "someone else's");
    EXPECT_EQ(test::readFileBytes(journal), entry);
}

// At the start, a rename journal entry acts only inside the program's and the
// configuration's folders: a configured folder that is the file system's root
// or the home folder lets no entry act anywhere, and a damaged entry is kept
// and named with them, never dropped without a word.
TEST(SessionCleanerRepair, ARenameEntryUnderTheRootOrTheHomeFolderOrDamagedIsKeptAndNamed)
{
    test::TempHome program;
    QTemporaryDir homeDir;
    QTemporaryDir outsideDir;
    const QString home = homeDir.filePath(QStringLiteral("anna"));
    for (const QString& folder : {program.file(QStringLiteral("Bank/Pop")), program.file(QStringLiteral("Db")),
                                  program.file(QStringLiteral("Notes")), home + QStringLiteral("/Briefe")})
        QDir().mkpath(folder);
    struct HomeFor {
        explicit HomeFor(const QString& folder) : previous(qgetenv("HOME")) { qputenv("HOME", QFile::encodeName(folder)); }
        ~HomeFor()
        {
            if (previous.isNull())
                qunsetenv("HOME");
            else
                qputenv("HOME", previous);
        }
        const QByteArray previous;
    } homeFor(home);
    foundation::Settings settings;
    settings.setup.bankFolder = program.file(QStringLiteral("Bank"));
    settings.setup.dbFolder = program.file(QStringLiteral("Db"));
    settings.setup.midiFolder = QStringLiteral("/");
    settings.setup.audioFolder = home;
    const QString hidden = QStringLiteral(".brk-rename-0123456789abcdef0123456789abcdef");
    const QStringList folders{outsideDir.path(), home + QStringLiteral("/Briefe"), program.file(QStringLiteral("Notes"))};
    for (const QString& folder : folders)
        test::writeFileBytes(folder + QLatin1Char('/') + hidden, "kept where it is");
    QDir().mkpath(program.file(QStringLiteral("RenameJournal")));
    const QString journal = program.file(QStringLiteral("RenameJournal/"));
    const auto lines = [&hidden](const QString& folder, const QString& more = {}) {
        return (folder + "\ntom & jerry.txt\n" + hidden + "\nTom & Jerry.txt\n" + more).toUtf8();
    };
    test::writeFileBytes(journal + "a.rename", lines(outsideDir.path()));
    test::writeFileBytes(journal + "b.rename", lines(home + QStringLiteral("/Briefe")));
    test::writeFileBytes(journal + "c.rename", lines(program.file(QStringLiteral("Notes")), QStringLiteral("more\n")));
    test::FakeEventPump pump;
    Session session(settings, program.path(), pump);
    QList<foundation::UserMessage> shown;
    session.setPlaylistMessages([&shown](const foundation::UserMessage& m) {
        shown << m;
        return true;
    });
    session.songDatabase().OpenSongDatabase();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.front().key, QStringLiteral("2461"));
    EXPECT_EQ(shown.front().p1, QDir::toNativeSeparators(journal + "a.rename") + QLatin1Char('\n')
                                    + QDir::toNativeSeparators(journal + "b.rename") + QLatin1Char('\n')
                                    + QDir::toNativeSeparators(journal + "c.rename"));
    for (const QString& folder : folders) {
        EXPECT_EQ(test::readFileBytes(folder + QLatin1Char('/') + hidden), "kept where it is") << folder.toStdString();
        EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/Tom & Jerry.txt"))) << folder.toStdString();
    }
    EXPECT_EQ(QDir(journal).entryList(QDir::Files).size(), 3);
}

} // namespace
} // namespace brenkolt::app
