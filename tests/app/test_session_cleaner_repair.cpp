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
#include "tests/support/home_folder.h"
#include "tests/support/qt_print.h"
#include "tests/support/temp_home.h"
#include "tests/support/unwritable_file.h"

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

// The cleaner's Rename List over the configuration's banks, as its window
// runs it (scan first), stopped where `stopAt` says; what its completion said.
QList<foundation::UserMessage> renameList(Session& session, const foundation::Settings& settings,
                                          foundation::EventPump& pump, const QStringList& proposals,
                                          const sync::CleanerStopAt& stopAt = {})
{
    platform::VirtualClock clock;
    sync::NameCleaner cleaner(clock, &pump);
    sync::ScanRequest scan;
    scan.scanText = settings.setup.bankFolder + QStringLiteral("/*.*");
    scan.bankFolder = settings.setup.bankFolder;
    scan.dbFolder = settings.setup.dbFolder;
    NullScanView scanView;
    EXPECT_EQ(cleaner.scan(scan, scanView).end, sync::ScanEnd::Done);
    cleaner.endJob();
    sync::RenameRequest request;
    request.proposals = proposals;
    request.scanText = scan.scanText;
    request.bankFolder = settings.setup.bankFolder;
    request.playlists = &session.playlistContext();
    request.stopAt = stopAt;
    NullRenameView view;
    return cleaner.renameList(request, view).completionMessages;
}

// A start over the configuration: the main window opens the song database;
// what the start said.
QList<foundation::UserMessage> startSays(foundation::Settings& settings, const QString& programDir,
                                         foundation::EventPump& pump)
{
    Session session(settings, programDir, pump);
    QList<foundation::UserMessage> shown;
    session.setPlaylistMessages([&shown](const foundation::UserMessage& m) {
        shown << m;
        return true;
    });
    session.songDatabase().OpenSongDatabase();
    return shown;
}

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
        // The kill comes right after the first bank took its new name.
        renameList(session, settings, pump,
                   {QStringLiteral("0: /Pop/Tom & Jerry.rgt >> TomAndJerry.rgt"),
                    QStringLiteral("1: /Pop/Über uns.rgt >> UeberUns.rgt")},
                   [](sync::CleanerRenameStep step) { return step == sync::CleanerRenameStep::BankRenamed; });
        ASSERT_TRUE(QFile::exists(home.file(QStringLiteral("Bank/Pop/TomAndJerry.rgt"))));
        ASSERT_EQ(test::readFileBytes(home.file(QStringLiteral("PList/Gig.tsv"))), kList);
        // A change of a note's case killed between its two steps.
        test::writeFileBytes(home.file(QStringLiteral("InfoFile/Pop/über uns.rtf")), "{\\rtf1 u}");
        platform::renameNoReplace(home.file(QStringLiteral("InfoFile/Pop/über uns.rtf")),
                                  home.file(QStringLiteral("InfoFile/Pop/Über uns.rtf")), [] { return true; });
        ASSERT_FALSE(QFile::exists(home.file(QStringLiteral("InfoFile/Pop/über uns.rtf"))));
    }

    // The next start: the main window opens the song database.
    const QList<foundation::UserMessage> shown = startSays(settings, home.path() + QLatin1Char('/'), pump);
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

// A configuration whose cleaner runs renumber real banks in Bank/Pop, with
// their notes, and the playlists that name them.
class CleanerStart : public testing::Test {
protected:
    CleanerStart()
    {
        for (const char* folder : {"Bank/Pop", "Db", "PList", "InfoFile/Pop"})
            QDir().mkpath(home.file(QLatin1String(folder)));
        settings.setup.bankFolder = home.file(QStringLiteral("Bank"));
        settings.setup.dbFolder = home.file(QStringLiteral("Db"));
        settings.setup.playlistFolder = home.file(QStringLiteral("PList"));
        settings.setup.infoFolder = home.file(QStringLiteral("InfoFile"));
        settings.WorkstationBankDir = QStringLiteral("I:\\Bank");
        for (const char* title : {"Song01", "Song02", "Song03"}) {
            test::BankBuilder bank;
            bank.memory(test::bankNameItem("Reg"));
            write(QStringLiteral("Bank/Pop/") + QLatin1String(title) + QStringLiteral(".rgt"), bank.build() + title);
            write(QStringLiteral("InfoFile/Pop/") + QLatin1String(title) + QStringLiteral(".rtf"),
                  QByteArray("{\\rtf1 ") + title + "}");
        }
    }
    void write(const QString& relative, const QByteArray& bytes) { test::writeFileBytes(home.file(relative), bytes); }
    QByteArray read(const QString& relative) { return test::readFileBytes(home.file(relative)); }
    static QByteArray line(const char* title, const char* bank)
    {
        return QByteArray(title) + "\tI:/Bank/Pop/" + bank + ".rgt\t1\tOFF\r\n";
    }
    QList<foundation::UserMessage> renameList(Session& session, const QStringList& proposals)
    {
        return app::renameList(session, settings, pump, proposals);
    }
    // The next start: the main window opens the song database; what it said.
    QList<foundation::UserMessage> start() { return startSays(settings, home.path() + QLatin1Char('/'), pump); }

    test::TempHome home;
    foundation::Settings settings;
    test::FakeEventPump pump;
};

// A renumbering whose journal waits for Gig2, which cannot be replaced: the
// playlists the run wrote, and one made after it, are changed by the user
// (a line added, a new list naming the banks by their new names) and no
// start renames them again; every start names Gig2 alone, and the one after
// Gig2 can be written renames it and ends the journal.
TEST_F(CleanerStart, AWaitingRenamingRenamesOnlyThePlaylistItCouldNotWrite)
{
    write(QStringLiteral("PList/Gig1.tsv"), "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\r\n" + line("Song01", "Song01")
                                               + line("Song02", "Song02") + line("Song03", "Song03"));
    write(QStringLiteral("PList/Gig2.tsv"), read(QStringLiteral("PList/Gig1.tsv")));
    test::UnwritableFile gig2(home.file(QStringLiteral("PList/Gig2.tsv")));
    if (gig2.writable())
        GTEST_SKIP() << "no way to make a file unwritable here";
    const QByteArray renamed = "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\r\n" + line("Song02", "Song02")
                               + line("Song03", "Song03") + line("Song99", "Song99");
    {
        Session session(settings, home.path() + QLatin1Char('/'), pump);
        const QList<foundation::UserMessage> said = renameList(
            session, {QStringLiteral("0: /Pop/Song03.rgt >> Song99.rgt"), QStringLiteral("1: /Pop/Song02.rgt >> Song03.rgt"),
                      QStringLiteral("2: /Pop/Song01.rgt >> Song02.rgt")});
        ASSERT_EQ(said.size(), 1);
        EXPECT_EQ(said.front().key, QStringLiteral("15238"));
        EXPECT_EQ(said.front().p2, QStringLiteral("Gig2"));
    }
    EXPECT_EQ(read(QStringLiteral("PList/Gig1.tsv")), renamed);
    write(QStringLiteral("PList/Gig1.tsv"), renamed + line("Süß & Co’s", "Song02"));
    write(QStringLiteral("PList/Gig3.tsv"),
          "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\r\n" + line("Song03", "Song03") + line("Song02", "Song02"));
    const QByteArray gig1 = read(QStringLiteral("PList/Gig1.tsv"));
    const QByteArray gig3 = read(QStringLiteral("PList/Gig3.tsv"));

    for (int i = 0; i < 2; ++i) {
        const QList<foundation::UserMessage> shown = start();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown.front().key, QStringLiteral("15238"));
        EXPECT_EQ(shown.front().p2, QStringLiteral("Gig2"));
        EXPECT_EQ(read(QStringLiteral("PList/Gig1.tsv")), gig1);
        EXPECT_EQ(read(QStringLiteral("PList/Gig3.tsv")), gig3);
    }
    gig2.makeWritable();
    EXPECT_TRUE(start().isEmpty());
    EXPECT_EQ(read(QStringLiteral("PList/Gig2.tsv")), renamed);
    EXPECT_EQ(read(QStringLiteral("PList/Gig1.tsv")), gig1);
    EXPECT_EQ(read(QStringLiteral("PList/Gig3.tsv")), gig3);
    EXPECT_FALSE(QFile::exists(home.file(QStringLiteral("Db/CleanerRename.journal"))));
}

// A journal entry noted as done that names a new name with a NUL, while the
// bank is still under its old name: the start moves no note, writes no
// playlist, keeps the journal and names the entry.
TEST_F(CleanerStart, ADamagedEntryIsKeptNamedAndNotActedOn)
{
    const QByteArray list = "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\r\n" + line("Song01", "Song01");
    write(QStringLiteral("PList/Gig1.tsv"), list);
    const QByteArray journal = "brenkolt cleaner journal 2\nbank\tPop/Song01.rgt\tPop/So" + QByteArray(1, '\0')
                               + "ng09.rgt\tdone\nend\n";
    write(QStringLiteral("Db/CleanerRename.journal"), journal);
    const QList<foundation::UserMessage> shown = start();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.front().key, QStringLiteral("15246"));
    EXPECT_TRUE(shown.front().p2.startsWith(QDir::toNativeSeparators(QStringLiteral("Pop/Song01.rgt >> Pop/So"))))
        << shown.front().p2.toStdString();
    EXPECT_FALSE(shown.front().p2.contains(QChar(0)));
    EXPECT_EQ(read(QStringLiteral("Db/CleanerRename.journal")), journal);
    EXPECT_EQ(read(QStringLiteral("PList/Gig1.tsv")), list);
    EXPECT_EQ(QDir(home.file(QStringLiteral("InfoFile/Pop"))).entryList(QDir::Files, QDir::Name),
              QStringList({"Song01.rtf", "Song02.rtf", "Song03.rtf"}));
    EXPECT_EQ(QDir(home.file(QStringLiteral("Bank/Pop"))).entryList(QDir::Files, QDir::Name),
              QStringList({"Song01.rgt", "Song02.rgt", "Song03.rgt"}));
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
    const QList<foundation::UserMessage> shown = startSays(settings, home.path() + QLatin1Char('/'), pump);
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
    const QList<foundation::UserMessage> shown = startSays(settings, home.path() + QLatin1Char('/'), pump);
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
    const test::HomeFolderFor homeFor(home);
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
    const QList<foundation::UserMessage> shown = startSays(settings, program.path(), pump);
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
