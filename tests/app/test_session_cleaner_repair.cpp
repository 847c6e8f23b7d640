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

} // namespace
} // namespace brenkolt::app
