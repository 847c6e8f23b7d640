// The start completes a file-name cleaner run that a kill stopped: the
// session's song database open finishes the renames the journal names, so
// that the playlists name the banks as they are on disk; a change of a file
// name's case stopped half-way is finished first.

#include "app/session.h"
#include "foundation/settings.h"
#include "platform/clock/virtual_clock.h"
#include "platform/paths/file_names.h"
#include "songdb/song_database.h"
#include "songdb/song_tables.h"
#include "platform/dbf/table.h"
#include "playlist/add_to_playlist.h"
#include "sync/name_cleaner.h"
#include "tests/support/bank_builder.h"
#include "tests/support/fake_event_pump.h"
#include "tests/support/home_folder.h"
#include "tests/support/null_rename_view.h"
#include "tests/support/qt_print.h"
#include "tests/support/song_table_builder.h"
#include "tests/support/temp_home.h"
#include "tests/support/unwritable_file.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QThread>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace brenkolt::app {
namespace {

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
    test::NullRenameView view;
    return cleaner.renameList(request, view).completionMessages;
}

// A start over the configuration: the main window opens the song database;
// what the start said, and whether it found the song tables to be built anew.
QList<foundation::UserMessage> startSays(foundation::Settings& settings, const QString& programDir,
                                         foundation::EventPump& pump, bool* tablesStale = nullptr)
{
    Session session(settings, programDir, pump);
    QList<foundation::UserMessage> shown;
    session.setPlaylistMessages([&shown](const foundation::UserMessage& m) {
        shown << m;
        return true;
    });
    session.songDatabase().OpenSongDatabase();
    const bool stale = session.takeSongTablesStale();
    if (tablesStale)
        *tablesStale = stale;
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

    // The next start: the main window opens the song database. The rename
    // the kill kept the run from is named, and the song tables, which still
    // list "Tom & Jerry.rgt", are to be built anew.
    bool stale = false;
    const QList<foundation::UserMessage> shown = startSays(settings, home.path() + QLatin1Char('/'), pump, &stale);
    EXPECT_TRUE(stale);
    EXPECT_EQ(test::readFileBytes(home.file(QStringLiteral("PList/Gig.tsv"))),
              "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\n"
              "TomAndJerry\tI:/Bank/Pop/TomAndJerry.rgt\t1\tOFF\n"
              "Über uns\tI:/Bank/Pop/Über uns.rgt\t1\tOFF\n");
    EXPECT_TRUE(QFile::exists(home.file(QStringLiteral("InfoFile/Pop/TomAndJerry.rtf"))));
    EXPECT_EQ(test::readFileBytes(home.file(QStringLiteral("InfoFile/Pop/Über uns.rtf"))), "{\\rtf1 u}");
    EXPECT_TRUE(QFile::exists(home.file(QStringLiteral("Bank/Pop/Über uns.rgt"))));
    EXPECT_FALSE(QFile::exists(home.file(QStringLiteral("Db/CleanerRename.journal"))));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.front().key, QStringLiteral("15249"));
    EXPECT_EQ(shown.front().p1, QStringLiteral("1"));
    EXPECT_EQ(shown.front().p2, QDir::toNativeSeparators(home.file(QStringLiteral("Bank/Pop/Über uns.rgt")))
                                    + QStringLiteral(" >> UeberUns.rgt"));
    EXPECT_EQ(shown.front().p3, QStringLiteral("1"));
    // Said once; until the tables are built anew, every start finds them
    // marked and has them built; the start after the build has nothing to
    // say or build.
    EXPECT_TRUE(QFile::exists(home.file(QStringLiteral("Db/SongTables.stale"))));
    const QList<foundation::UserMessage> again = startSays(settings, home.path() + QLatin1Char('/'), pump, &stale);
    ASSERT_EQ(again.size(), 1);
    EXPECT_EQ(again.front().key, QStringLiteral("15255"));
    EXPECT_TRUE(stale);
    songdb::clearSongTablesStale(settings.setup.dbFolder); // as Create Database does once its tables are in place
    EXPECT_TRUE(startSays(settings, home.path() + QLatin1Char('/'), pump, &stale).isEmpty());
    EXPECT_FALSE(stale);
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
    // A whole run; the window's Exit then builds the song tables anew, which
    // takes their stale mark away.
    QList<foundation::UserMessage> renameList(Session& session, const QStringList& proposals)
    {
        const QList<foundation::UserMessage> said = app::renameList(session, settings, pump, proposals);
        songdb::clearSongTablesStale(settings.setup.dbFolder);
        return said;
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

// The user makes a waiting playlist writable, as 15238 asks, and adds to it
// before the next start: the journal is completed for it first, so the line
// added names the bank the user chose and no later start renames it. A
// waiting playlist deleted and made anew, or renamed, is named, not renamed.
TEST_F(CleanerStart, AWriterOfAWaitingPlaylistCompletesTheRenamingForItFirst)
{
    for (const char* title : {"Finale", "Hello!"}) {
        test::BankBuilder bank;
        bank.memory(test::bankNameItem("Reg"));
        write(QStringLiteral("Bank/Pop/") + QLatin1String(title) + QStringLiteral(".rgt"), bank.build() + title);
    }
    const QByteArray list = "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\r\n" + line("Finale", "Finale") + line("Hello!", "Hello!");
    write(QStringLiteral("PList/Gig.tsv"), list);
    write(QStringLiteral("PList/Gig2.tsv"), list);
    const QByteArray renamed = "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\r\n" + line("Zugabe", "Zugabe") + line("Finale", "Finale");
    test::SongTableBuilder songs;
    songs.bank("Pop", "Finale.rgt", {"Reg"});
    ASSERT_TRUE(songs.write(home.file(QStringLiteral("Songs"))));
    platform::dbf::Table table(home.file(QStringLiteral("Songs/regs.dbf")));
    ASSERT_TRUE(table.open());
    ASSERT_TRUE(table.setRecNo(1)); // the bank row of Finale.rgt, now bank Hello!
    {
        test::UnwritableFile gig2(home.file(QStringLiteral("PList/Gig2.tsv")));
        if (gig2.writable())
            GTEST_SKIP() << "no way to make a file unwritable here";
        Session session(settings, home.path() + QLatin1Char('/'), pump);
        const QList<foundation::UserMessage> said = renameList(
            session, {QStringLiteral("0: /Pop/Finale.rgt >> Zugabe.rgt"), QStringLiteral("1: /Pop/Hello!.rgt >> Finale.rgt")});
        ASSERT_EQ(said.size(), 1);
        EXPECT_EQ(said.front().key, QStringLiteral("15238"));
        gig2.makeWritable();
        QList<foundation::UserMessage> shown;
        session.setPlaylistMessages([&shown](const foundation::UserMessage& m) {
            shown << m;
            return true;
        });
        const playlist::AddSongOutcome added =
            playlist::AddSongToPlaylist(table, home.file(QStringLiteral("PList/Gig2.tsv")),
                                        {QStringLiteral("OFF"), QLatin1Char('I')}, session.playlistContext());
        EXPECT_EQ(added.result, playlist::AddSongOutcome::Result::Added);
        EXPECT_TRUE(shown.isEmpty()) << shown.value(0).key.toStdString();
    }
    const QByteArray withAdded = renamed + "Finale\tI:/Bank/Pop/Finale.rgt\tOFF\tOFF\r\n";
    EXPECT_EQ(read(QStringLiteral("PList/Gig2.tsv")), withAdded);
    EXPECT_FALSE(QFile::exists(home.file(QStringLiteral("Db/CleanerRename.journal"))));
    EXPECT_TRUE(start().isEmpty());
    EXPECT_EQ(read(QStringLiteral("PList/Gig2.tsv")), withAdded);
}

// A waiting playlist that is gone (deleted and made anew by hand, or renamed)
// when the journal comes back to it is named with the renames, never renamed
// blind, and the journal does not stay.
TEST_F(CleanerStart, AWaitingPlaylistGoneOrReplacedIsNamedNotRenamed)
{
    const QByteArray list = "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\r\n" + line("Song01", "Song01") + line("Song02", "Song02");
    const QByteArray madeAnew = "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\n" + QByteArray("Süß & Co’s\tI:/Bank/Pop/Song02.rgt\t1\tOFF\n");
    const struct {
        const char* what;
        std::function<void()> change;
        const char* left; // the playlist to look at afterwards
        QByteArray content;
    } cases[] = {
        {"deleted and made anew naming the banks by their new names",
         [this, &madeAnew] {
             QFile::remove(home.file(QStringLiteral("PList/Gig2.tsv")));
             write(QStringLiteral("PList/Gig2.tsv"), madeAnew);
         },
         "PList/Gig2.tsv", madeAnew},
        {"renamed",
         [this] { QFile::rename(home.file(QStringLiteral("PList/Gig2.tsv")), home.file(QStringLiteral("PList/Gig2b.tsv"))); },
         "PList/Gig2b.tsv", list},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* title : {"Song01", "Song02", "Song03"}) {
            QFile::remove(home.file(QStringLiteral("Bank/Pop/") + QLatin1String(title) + QStringLiteral(".rgt")));
            test::BankBuilder bank;
            bank.memory(test::bankNameItem("Reg"));
            write(QStringLiteral("Bank/Pop/") + QLatin1String(title) + QStringLiteral(".rgt"), bank.build() + title);
        }
        QFile::remove(home.file(QStringLiteral("Bank/Pop/Song99.rgt")));
        QDir(home.file(QStringLiteral("PList"))).removeRecursively();
        QDir().mkpath(home.file(QStringLiteral("PList")));
        write(QStringLiteral("PList/Gig2.tsv"), list);
        {
            test::UnwritableFile gig2(home.file(QStringLiteral("PList/Gig2.tsv")));
            if (gig2.writable())
                GTEST_SKIP() << "no way to make a file unwritable here";
            Session session(settings, home.path() + QLatin1Char('/'), pump);
            ASSERT_EQ(renameList(session, {QStringLiteral("0: /Pop/Song02.rgt >> Song99.rgt"),
                                           QStringLiteral("1: /Pop/Song01.rgt >> Song02.rgt")})
                          .size(),
                      1);
            gig2.makeWritable();
        }
        c.change();
        const QList<foundation::UserMessage> shown = start();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown.front().key, QStringLiteral("15248"));
        EXPECT_EQ(shown.front().p2, QStringLiteral("Gig2"));
        EXPECT_TRUE(shown.front().p3.contains(QStringLiteral("Song02.rgt >> Song99.rgt"))) << shown.front().p3.toStdString();
        EXPECT_EQ(read(QLatin1String(c.left)), c.content);
        EXPECT_FALSE(QFile::exists(home.file(QStringLiteral("Db/CleanerRename.journal"))));
        EXPECT_TRUE(start().isEmpty());
        EXPECT_EQ(read(QLatin1String(c.left)), c.content);
    }
}

constexpr const char* kKilledRunHome = "BRK_TEST_KILLED_CLEANER_HOME";
constexpr int kKilledRunBanks = 150;

QString killLied(int i, bool renamed)
{
    return QStringLiteral("Kill Lied %1%2.rgt").arg(i, 3, 10, QLatin1Char('0')).arg(renamed ? QString() : QStringLiteral("!"));
}

foundation::Settings killedRunSettings(const QString& home)
{
    foundation::Settings settings;
    settings.setup.bankFolder = home + QStringLiteral("Bank");
    settings.setup.dbFolder = home + QStringLiteral("Db");
    settings.setup.playlistFolder = home + QStringLiteral("PList");
    settings.setup.infoFolder = home + QStringLiteral("InfoFile");
    settings.WorkstationBankDir = QStringLiteral("I:\\Bank");
    return settings;
}

// The program the test below kills: a Rename List of many banks, each
// rename taking a moment, as on a slow stick.
TEST(CleanerKilledProgram, RenamesManyBanks)
{
    const QString home = qEnvironmentVariable(kKilledRunHome);
    if (home.isEmpty())
        GTEST_SKIP() << "run by TheStartAfterAKilledRenameListMatchesTheDiskAndNamesWhatWasLeft";
    foundation::Settings settings = killedRunSettings(home);
    test::FakeEventPump pump;
    Session session(settings, home, pump);
    QStringList proposals;
    for (int i = 0; i < kKilledRunBanks; ++i)
        proposals << QStringLiteral("%1: /Pop/%2 >> %3").arg(i).arg(killLied(i, false), killLied(i, true));
    renameList(session, settings, pump, proposals, [](sync::CleanerRenameStep step) {
        if (step == sync::CleanerRenameStep::BankRenamed)
            QThread::msleep(20);
        return false;
    });
}

// A Rename List of 150 banks in a program killed (SIGKILL) part-way: the next
// start carries the renames done into the playlist, says how many were done
// and names each one not carried out, and has the song tables built anew.
TEST(SessionCleanerRepair, TheStartAfterAKilledRenameListMatchesTheDiskAndNamesWhatWasLeft)
{
    test::TempHome home;
    for (const char* folder : {"Bank/Pop", "Db", "PList", "InfoFile/Pop"})
        QDir().mkpath(home.file(QLatin1String(folder)));
    QByteArray gig = "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\r\n";
    test::BankBuilder bank;
    bank.memory(test::bankNameItem("Reg"));
    for (int i = 0; i < kKilledRunBanks; ++i) {
        test::writeFileBytes(home.file(QStringLiteral("Bank/Pop/") + killLied(i, false)), bank.build());
        gig += killLied(i, false).chopped(4).toUtf8() + "\tI:/Bank/Pop/" + killLied(i, false).toUtf8() + "\t1\tOFF\r\n";
    }
    test::writeFileBytes(home.file(QStringLiteral("PList/Gig & Süß.tsv")), gig);

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(kKilledRunHome), home.path());
    program.setProcessEnvironment(environment);
    program.start(QFile::symLinkTarget(QStringLiteral("/proc/self/exe")),
                  {QStringLiteral("--gtest_filter=CleanerKilledProgram.RenamesManyBanks")});
    ASSERT_TRUE(program.waitForStarted(60000));
    // Killed once a good part of the banks is renamed, as the journal shows.
    const QString journal = home.file(QStringLiteral("Db/CleanerRename.journal"));
    QDeadlineTimer limit(120000);
    int done = 0;
    while (done < 40 && !limit.hasExpired() && program.state() == QProcess::Running) {
        program.waitForFinished(10);
        done = int(test::readFileBytes(journal).count("\ndone\t"));
    }
    ASSERT_EQ(program.state(), QProcess::Running) << "the run ended before it could be killed";
    program.kill();
    ASSERT_TRUE(program.waitForFinished(60000));

    bool stale = false;
    foundation::Settings settings = killedRunSettings(home.path());
    test::FakeEventPump pump;
    const QList<foundation::UserMessage> shown = startSays(settings, home.path(), pump, &stale);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.front().key, QStringLiteral("15249"));
    const int carried = shown.front().p1.toInt();
    RecordProperty("renamesCarriedBeforeTheKill", carried);
    EXPECT_GE(carried, 40);
    EXPECT_LT(carried, kKilledRunBanks);
    EXPECT_EQ(shown.front().p3.toInt(), kKilledRunBanks - carried);
    EXPECT_TRUE(stale);
    // The banks are renamed up to the kill and not after; the playlist names
    // them as they are; every rename left is named.
    QByteArray expected = "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\r\n";
    for (int i = 0; i < kKilledRunBanks; ++i) {
        const QString name = killLied(i, i < carried);
        EXPECT_TRUE(QFile::exists(home.file(QStringLiteral("Bank/Pop/") + name))) << name.toStdString();
        expected += name.chopped(4).toUtf8() + "\tI:/Bank/Pop/" + name.toUtf8() + "\t1\tOFF\r\n";
    }
    EXPECT_TRUE(shown.front().p2.contains(killLied(carried, false) + QStringLiteral(" >> ") + killLied(carried, true)))
        << shown.front().p2.toStdString();
    EXPECT_EQ(QDir(home.file(QStringLiteral("Bank/Pop"))).entryList(QDir::Files).size(), kKilledRunBanks);
    EXPECT_EQ(test::readFileBytes(home.file(QStringLiteral("PList/Gig & Süß.tsv"))), expected);
    EXPECT_FALSE(QFile::exists(journal));
    songdb::clearSongTablesStale(settings.setup.dbFolder); // as the build the start asked for does
    EXPECT_TRUE(startSays(settings, home.path(), pump, &stale).isEmpty());
    EXPECT_FALSE(stale);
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
