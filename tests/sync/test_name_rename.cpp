// The cleaner's "Rename List" and ".* to RGT" on temporary trees and
// playlists: what is renamed, logged, carried into the playlists and
// rewritten in a list file, and how a run ends.

#include "sync/name_cleaner.h"
#include "sync/cleaner_rename_journal.h"

#include "platform/paths/file_names.h"

#include "platform/clock/virtual_clock.h"
#include "tests/playlist/playlist_fixture.h"
#include "tests/support/bind_mount.h"
#include "tests/support/fake_event_pump.h"
#include "tests/support/unwritable_file.h"
#include "tests/support/qt_print.h"

#include <QDir>
#include <QDirIterator>
#include <QMap>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <optional>
#include <tuple>

namespace brenkolt::sync {
namespace {

// What the note a stopped run owes names: the renames carried out and those
// not, each count only where it is not zero ("0 renames" is never said).
int owedCarried(const foundation::UserMessage& note)
{
    EXPECT_TRUE(isOwedRenameNote(note)) << note.key.toStdString();
    // Key 15257 has no count of renames carried out: its p1 holds the number left, which is what
    // owedLeft reads there. The count is therefore set to 0 for that key instead of being taken
    // from p1. Under any other key p1 must be a positive number; text that is no number becomes 0
    // in toInt and fails the check below.
    const QString count = note.key == QLatin1String("15257") ? QStringLiteral("0") : note.p1;
    EXPECT_TRUE(note.key == QLatin1String("15257") || count.toInt() > 0) << count.toStdString();
    return count.toInt();
}

// The number left sits in p3 under key 15249 and in p1 under 15257. For any other key it counts as
// 0, and 15256 is the one key for which 0 is accepted, so an unexpected key fails here. A run of
// two renames killed after the first gives 15249 with p1 "1" and p3 "1": one carried, one left.
// The callers run owedCarried on the same note first, which checks that it is such a note at all.
int owedLeft(const foundation::UserMessage& note)
{
    const QString count = note.key == QLatin1String("15249")   ? note.p3
                          : note.key == QLatin1String("15257") ? note.p1
                                                               : QStringLiteral("0");
    EXPECT_TRUE(note.key == QLatin1String("15256") || count.toInt() > 0) << count.toStdString();
    return count.toInt();
}

// Locking, finished lines and unlocking go into one list, so a single comparison checks their
// order as well as their number. The fixture's view is not emptied between runs: a test that
// compares calls has to do so after its first and only renameList.
class RecordingRenameView : public RenameJobView {
public:
    void lockMainWindow() override { calls << QStringLiteral("lock"); }
    void unlockMainWindow() override { calls << QStringLiteral("unlock"); }
    // The number is the position of the proposal in the request, not the number written in its
    // text: in the column test the proposal "11: Song (x)" stands fourth and is reported as 3. A
    // proposal that is refused or skipped leaves a gap in the sequence.
    void proposalDone(int line) override { calls << QString::number(line); }

    QStringList calls;
};

// A scan needs a view to report to, but these tests look at the scan's result and at the files, so
// the reports are dropped.
class NullScanView : public CleanerJobView {
public:
    void scanStarted() override {}
    void entriesShown(const QStringList&) override {}
    void bankSetAside(const QString&) override {}
};

// The header ends with its line feed, so rows can be appended to it directly. The path is the
// second column, which is why expectOneNameEverywhere takes field 1 after splitting a row at the
// tabs.
const QByteArray kListHeader = "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\n";

// Each test gets its own folders, cleaner, pump and view. The usual order is: write the files,
// scan, call renameList with a request from bankRequest, then compare the outcome, the folders,
// the playlists and, last, the log. Derived fixtures may scan in their own constructors, because
// this constructor has already handed the pump to the cleaner.
class CleanerRename : public testing::Test {
protected:
    CleanerRename() { cleaner.setPump(&pump); }

    QString bank() const { return f.path(QStringLiteral("Bank")); }
    bool exists(const QString& relative) const { return f.exists(relative); }
    // The names in a folder as the file system spells them.
    QStringList filesIn(const QString& relative) const
    {
        // Sorting by QDir::Name compares with case, so capitals come before small letters:
        // "SongLive.S917.RGT" stands before "my Song.rgt", and "A_b.rgt" before "Ab.rgt". Expected
        // lists have to be written in that order. Hidden files are not listed.
        return QDir(f.path(relative)).entryList(QDir::Files, QDir::Name);
    }

    // A scan of the path field opens the rename log, as before any renaming.
    void scan(const QString& scanText, bool bankMode = true, const QString& extension = QStringLiteral("*.*"))
    {
        // Bank mode and extension mode exclude each other, so one parameter sets both. The bank
        // folder and the DB folder are filled in for either mode, also when the scanned files lie
        // outside the Bank folder.
        ScanRequest request;
        request.scanText = scanText;
        request.bankMode = bankMode;
        request.extensionMode = !bankMode;
        request.extension = extension;
        request.bankFolder = bank();
        request.dbFolder = f.path(QStringLiteral("DB"));
        NullScanView view;
        // A fatal assertion returns from this helper and not from the test that called it, so a
        // test goes on after a failed scan and may report further failures that follow from it. As
        // the helper returns void, fixture constructors can call it too, where a fatal assertion
        // could not stand directly.
        ASSERT_NE(cleaner.scan(request, view).end, ScanEnd::NoEntry);
        cleaner.endJob();
    }
    // A bank proposal reads "number: /path below the Bank folder >> new name"; the new part is a
    // name without a folder, so a bank stays in the folder it is in. The request points to the
    // fixture's playlist context. Tests that work on other files take this request and switch
    // bankMode off and extensionMode on themselves.
    RenameRequest bankRequest(const QStringList& proposals) const
    {
        RenameRequest request;
        request.proposals = proposals;
        request.scanText = bank() + QStringLiteral("/*.*");
        request.bankFolder = bank();
        request.playlists = &f.context;
        return request;
    }
    QByteArray log()
    {
        // Closing the job ends the log, and a close that fails is a failure of the test. Call this
        // after the run whose lines are wanted, as a later rename in the same test would need a
        // new scan to open the log.
        EXPECT_TRUE(cleaner.closeJob());
        return f.read(QStringLiteral("DB/RenameLog.txt"));
    }

    test::PlaylistFolders f;
    platform::VirtualClock clock;
    test::FakeEventPump pump;
    // Declared after the clock and the pump, so both exist when the cleaner is built and outlive
    // it when the fixture is destroyed, members being destroyed in reverse order. Moving this line
    // above the clock would hand the constructor a clock that is not built yet.
    NameCleaner cleaner{clock};
    RecordingRenameView view;
};

TEST_F(CleanerRename, BanksAreRenamedInTheirFoldersAndFollowIntoThePlaylists)
{
    // The contents are single letters that tell the files apart afterwards. "A b" and "A_b" are
    // both to become "Ab", so the letter found in Ab.rgt shows which of the two got the name.
    f.write(QStringLiteral("Bank/Rock/Song (live).rgt"), "a");
    f.write(QStringLiteral("Bank/Rock/Deep/Tom & Jerry.rgt"), "b");
    f.write(QStringLiteral("Bank/Pop/my song.rgt"), "c");
    f.write(QStringLiteral("Bank/Pop/A b.rgt"), "d");
    f.write(QStringLiteral("Bank/Pop/A_b.rgt"), "e");
    f.write(QStringLiteral("Playlist/Gig.tsv"), kListHeader + "Song (live)\tI:/Bank/Rock/Song (live).rgt\t1\tOFF\n"
                                                              "my song\tI:/Bank/Pop/my song.rgt\t2\tOFF\n"
                                                              "Other\tI:/Bank/Pop/Other.rgt\t3\tOFF\n");
    scan(bank() + QStringLiteral("/*.*"));

    // Proposal 1 ends in a space, which must not reach the file name, while the space inside "Song
    // .rgt" is part of the name and stays. Proposal 2 changes letter case only. Proposal 3 takes
    // the name Ab.rgt, so proposal 4 finds it in use and has to fail without touching either file.
    const RenameOutcome outcome = cleaner.renameList(
        bankRequest({QStringLiteral("0: /Rock/Song (live).rgt >> Song .rgt"),
                     QStringLiteral("1: /Rock/Deep/Tom & Jerry.rgt >> TomAndJerry.rgt "),
                     QStringLiteral("2: /Pop/my song.rgt >> my Song.rgt"),
                     QStringLiteral("3: /Pop/A b.rgt >> Ab.rgt"),
                     QStringLiteral("4: /Pop/A_b.rgt >> Ab.rgt")}),
        view);

    EXPECT_EQ(outcome.end, RenameEnd::Done);
    EXPECT_EQ(outcome.renamed, 4);
    EXPECT_EQ(outcome.failed, 1);
    EXPECT_EQ(outcome.message.key, QStringLiteral("15223"));
    EXPECT_EQ(outcome.renamedFiles, RenamedFiles::Pending);
    EXPECT_TRUE(outcome.closeForRebuild);
    EXPECT_FALSE(cleaner.specialCharJobRunning());
    // The fifth proposal fails and is not reported to the view, so no "4" appears. The window is
    // unlocked after the failure all the same.
    EXPECT_EQ(view.calls, QStringList({"lock", "0", "1", "2", "3", "unlock"}));

    EXPECT_EQ(filesIn(QStringLiteral("Bank/Rock")), QStringList({"Song .rgt"}));
    EXPECT_EQ(filesIn(QStringLiteral("Bank/Rock/Deep")), QStringList({"TomAndJerry.rgt"}));
    EXPECT_EQ(filesIn(QStringLiteral("Bank/Pop")), QStringList({"A_b.rgt", "Ab.rgt", "my Song.rgt"}));
    EXPECT_EQ(f.read(QStringLiteral("Bank/Pop/Ab.rgt")), QByteArray("d"));

    // The first row takes the new name in both its title and its path, including the space before
    // the extension. The row of "my song" stays as it was although the bank is now "my Song.rgt":
    // a change of case alone is not carried into the playlists.
    EXPECT_EQ(f.read(QStringLiteral("Playlist/Gig.tsv")), kListHeader + "Song \tI:/Bank/Rock/Song .rgt\t1\tOFF\n"
                                                                         "my song\tI:/Bank/Pop/my song.rgt\t2\tOFF\n"
                                                                         "Other\tI:/Bank/Pop/Other.rgt\t3\tOFF\n");
    EXPECT_TRUE(f.sink.messages.empty());
    EXPECT_EQ(log(), "File: " + (bank() + QStringLiteral("/Pop/A_b.rgt >> ") + bank()
                                 + QStringLiteral("/Pop/Ab.rgt could not be renamed\n")).toUtf8());
}

// A bank renamed in one sub-folder leaves the lines of a same-named bank in
// another, and a twin spelled in other case only keeps its lines, also when
// both twins are renamed in one run.
TEST_F(CleanerRename, ABankRenameReachesTheLinesOfItsOwnSubFolderAndSpellingOnly)
{
    // The fourth title, "Jörg", is not the name of its bank, "Jörg & Co", so after the rename only
    // the path changes and the title stays. The second title, "Song01", differs from its bank
    // SONG01.rgt in case alone and still counts as that bank's name: in the second case it becomes
    // "Song51".
    const QByteArray list = kListHeader + "Song01\tI:/Bank/Pop/Song01.rgt\t1\tOFF\n"
                                          "Song01\tI:/Bank/Pop/SONG01.rgt\t2\tOFF\n"
                                          "Rock\tI:/Bank/Rock/Song01.rgt\t3\tOFF\n"
                                          "Jörg\tI:/Bank/Rock & Roll/Jörg & Co.rgt\t4\tOFF\n";
    const struct {
        const char* name;
        QStringList proposals;
        QByteArray expected;
    } cases[] = {
        {"one twin",
         {QStringLiteral("0: /Pop/Song01.rgt >> Song50.rgt"),
          QStringLiteral("1: /Rock & Roll/Jörg & Co.rgt >> Joerg und Co.rgt")},
         kListHeader + "Song50\tI:/Bank/Pop/Song50.rgt\t1\tOFF\n"
                       "Song01\tI:/Bank/Pop/SONG01.rgt\t2\tOFF\n"
                       "Rock\tI:/Bank/Rock/Song01.rgt\t3\tOFF\n"
                       "Jörg\tI:/Bank/Rock & Roll/Joerg und Co.rgt\t4\tOFF\n"},
        {"both twins",
         {QStringLiteral("0: /Pop/Song01.rgt >> Song50.rgt"), QStringLiteral("1: /Pop/SONG01.rgt >> Song51.rgt")},
         kListHeader + "Song50\tI:/Bank/Pop/Song50.rgt\t1\tOFF\n"
                       "Song51\tI:/Bank/Pop/Song51.rgt\t2\tOFF\n"
                       "Rock\tI:/Bank/Rock/Song01.rgt\t3\tOFF\n"
                       "Jörg\tI:/Bank/Rock & Roll/Jörg & Co.rgt\t4\tOFF\n"},
    };
    // Each pass starts from a new Bank folder, as the banks of the pass before lie there under
    // their new names, and from the original playlist. The twins Song01.rgt and SONG01.rgt lie
    // side by side in one folder, which takes a file system that tells letter case apart.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(bank()).removeRecursively();
        for (const char* name : {"Pop/Song01.rgt", "Pop/SONG01.rgt", "Rock/Song01.rgt", "Rock & Roll/Jörg & Co.rgt"})
            f.writeBank(QStringLiteral("Bank/") + QString::fromUtf8(name), {true});
        f.write(QStringLiteral("Playlist/Gig.tsv"), list);
        scan(bank() + QStringLiteral("/*.*"));
        const RenameOutcome outcome = cleaner.renameList(bankRequest(c.proposals), view);
        EXPECT_EQ(outcome.renamed, c.proposals.size());
        EXPECT_EQ(f.read(QStringLiteral("Playlist/Gig.tsv")), c.expected);
    }
}

// A change of case goes in two steps, over the new name with "-" at its end: two.rgt becomes
// Two.rgt- and then Two.rgt. The first bank fails at step one, as One.rgt- already exists, and
// keeps its old name. The second fails at step two and is left as Two.rgt-.
TEST_F(CleanerRename, FailedStepsOfACaseOnlyRenameAreLogged)
{
    f.write(QStringLiteral("Bank/Pop/one.rgt"), "1");
    f.write(QStringLiteral("Bank/Pop/One.rgt-"), "in the way");
    f.write(QStringLiteral("Bank/Pop/two.rgt"), "2");
    scan(bank() + QStringLiteral("/*.*"));
    // The second step finds its target taken while the first runs; the log
    // names where the file was left.
    pump.onRun = [this] {
        // TWO.RGT differs from the target Two.rgt in case alone and still counts as taking the
        // name. The check for the file keeps the hook from writing it again each time the pump
        // runs.
        if (!exists(QStringLiteral("Bank/Pop/TWO.RGT")))
            f.write(QStringLiteral("Bank/Pop/TWO.RGT"), "late");
    };
    const RenameOutcome outcome = cleaner.renameList(
        bankRequest({QStringLiteral("0: /Pop/one.rgt >> One.rgt"), QStringLiteral("1: /Pop/two.rgt >> Two.rgt")}), view);
    EXPECT_EQ(outcome.renamed, 0);
    EXPECT_EQ(outcome.failed, 2);
    EXPECT_EQ(outcome.renamedFiles, RenamedFiles::Unchanged);
    EXPECT_TRUE(outcome.message.key.isEmpty());
    EXPECT_EQ(f.read(QStringLiteral("Bank/Pop/one.rgt")), QByteArray("1"));
    EXPECT_EQ(f.read(QStringLiteral("Bank/Pop/Two.rgt-")), QByteArray("2"));
    const QString pop = bank() + QStringLiteral("/Pop/");
    // Each line names the step that failed, not the whole rename: one.rgt to One.rgt- for the
    // first bank, Two.rgt- to Two.rgt for the second. The left side is thus the name under which
    // the file can be found.
    EXPECT_EQ(log(), ("File: " + pop + "one.rgt >> " + pop + "One.rgt- could not be renamed\n" + "File: " + pop
                      + "Two.rgt- >> " + pop + "Two.rgt could not be renamed\n")
                         .toUtf8());
}

TEST_F(CleanerRename, FilesOutsideTheBankFolderLeaveThePlaylistsAndTheDatabaseAlone)
{
    f.write(QStringLiteral("Midi/Rock/Song (live).mid"), "m");
    f.write(QStringLiteral("Midi/Song A.mid"), "n");
    // The row names a file with the same sub-folder and name as one of the renamed files, but
    // below the Bank folder. It must stay unchanged, so a match by name alone would be caught
    // here.
    const QByteArray playlist = kListHeader + "Song (live)\tI:/Bank/Rock/Song (live).mid\t1\tOFF\n";
    f.write(QStringLiteral("Playlist/Gig.tsv"), playlist);
    const QString scanText = f.path(QStringLiteral("Midi/*.*"));
    scan(scanText, false, QStringLiteral(".MID"));
    cleaner.setScanMask(QStringLiteral(".MID"));

    // In extension mode the old part is a path below the scanned folder without a slash in front:
    // "Rock/Song (live).mid" for a sub-folder, "Song A.mid" for the folder itself. bankRequest
    // still supplies the Bank folder and the playlists, so leaving the playlists alone is a
    // decision of the run and not the result of missing them.
    RenameRequest request = bankRequest({QStringLiteral("0: Rock/Song (live).mid >> Song.mid"),
                                         QStringLiteral("1: Song A.mid >> SongA.mid")});
    request.bankMode = false;
    request.extensionMode = true;
    request.extension = QStringLiteral(".MID");
    request.scanText = scanText;
    const RenameOutcome outcome = cleaner.renameList(request, view);
    EXPECT_EQ(outcome.renamed, 2);
    EXPECT_EQ(outcome.message.key, QStringLiteral("15223"));
    EXPECT_EQ(outcome.renamedFiles, RenamedFiles::NotPending);
    EXPECT_FALSE(outcome.closeForRebuild);
    EXPECT_EQ(outcome.bankRenamesCarried, 0);
    EXPECT_TRUE(exists(QStringLiteral("Midi/Rock/Song.mid")));
    EXPECT_TRUE(exists(QStringLiteral("Midi/SongA.mid")));
    EXPECT_EQ(f.read(QStringLiteral("Playlist/Gig.tsv")), playlist);
}

TEST_F(CleanerRename, BreakStopsAfterTheLineInHandAndTheDoneRenamesStillReachThePlaylists)
{
    for (const char* name : {"a x.rgt", "b x.rgt", "c x.rgt"})
        f.write(QStringLiteral("Bank/Pop/") + QLatin1String(name), "x");
    f.write(QStringLiteral("Playlist/Gig.tsv"), kListHeader + "a x\tI:/Bank/Pop/a x.rgt\t1\tOFF\n"
                                                              "b x\tI:/Bank/Pop/b x.rgt\t1\tOFF\n");
    scan(bank() + QStringLiteral("/*.*"));
    // The pump is shared with the scan above, so its count starts anew before the rename. The hook
    // asks for the break at count 2, when the first proposal is done and the second has not been
    // renamed yet.
    pump.calls = 0;
    pump.onRun = [this] {
        if (pump.calls == 2)
            cleaner.requestBreak();
    };
    const RenameOutcome outcome = cleaner.renameList(bankRequest({QStringLiteral("0: /Pop/a x.rgt >> ax.rgt"),
                                                                  QStringLiteral("1: /Pop/b x.rgt >> bx.rgt"),
                                                                  QStringLiteral("2: /Pop/c x.rgt >> cx.rgt")}),
                                                     view);
    // A break still ends the job in order: the window is unlocked, the one finished rename is
    // carried into the playlist, and no job is left running. The rows of banks not reached keep
    // their old names and paths, in step with the disk.
    EXPECT_EQ(outcome.end, RenameEnd::Broken);
    EXPECT_EQ(outcome.renamed, 1);
    EXPECT_EQ(view.calls, QStringList({"lock", "0", "unlock"}));
    EXPECT_EQ(filesIn(QStringLiteral("Bank/Pop")), QStringList({"ax.rgt", "b x.rgt", "c x.rgt"}));
    EXPECT_EQ(f.read(QStringLiteral("Playlist/Gig.tsv")), kListHeader + "ax\tI:/Bank/Pop/ax.rgt\t1\tOFF\n"
                                                                         "b x\tI:/Bank/Pop/b x.rgt\t1\tOFF\n");
    EXPECT_FALSE(cleaner.specialCharJobRunning());
}

TEST_F(CleanerRename, AnEmptyListTouchesNothing)
{
    f.write(QStringLiteral("Lists/Songs.csv"), "H\nx;y\n");
    RenameRequest request = bankRequest({});
    request.bankMode = false;
    request.extensionMode = true;
    request.extension = QStringLiteral(".CSV");
    request.scanText = f.path(QStringLiteral("Lists/Songs.csv"));
    bool written = false;
    // writeList returns the text of an error, and an empty string means the write succeeded. Here
    // it only notes that it was called, which an empty list must not cause.
    request.writeList = [&written](const QString&, const QByteArray&) {
        written = true;
        return QString();
    };
    const RenameOutcome outcome = cleaner.renameList(request, view);
    EXPECT_EQ(outcome.end, RenameEnd::NothingListed);
    EXPECT_EQ(outcome.message.key, QStringLiteral("15215"));
    EXPECT_FALSE(written);
    // The run ends before the window is locked, so there is no unlock to expect either.
    EXPECT_TRUE(view.calls.isEmpty());
    EXPECT_FALSE(cleaner.specialCharJobRunning());
}

class CleanerContents : public CleanerRename {
protected:
    // scanText names one list file here instead of a folder with a pattern, and the proposals
    // refer to its rows. The number in a proposal counts the rows below the header from 0, while
    // column counts from 1: in "Nr;Title;Style" the title is column 2, and "3: Song 3" means the
    // fourth row below the header.
    RenameRequest listRequest(const QStringList& proposals, ContentsSeparator separator, int column)
    {
        RenameRequest request = bankRequest(proposals);
        request.bankMode = false;
        request.extensionMode = true;
        request.extension = QStringLiteral(".CSV");
        request.scanText = f.path(QStringLiteral("Lists/Songs.csv"));
        request.separator = separator;
        request.column = column;
        return request;
    }
};

TEST_F(CleanerContents, OnlyTheChosenColumnOfTheListedRowsChanges)
{
    // The rows end in CR LF apart from the last, which has no line end. The loop gives rows 0 to
    // 9, so the row "short" is number 10 and the row "last" number 11, as the proposals count
    // them.
    QByteArray rows = "Nr;Title;Style\r\n";
    for (int i = 0; i < 10; ++i)
        rows += QByteArray::number(i) + ";Song " + QByteArray::number(i) + ";Pop\r\n";
    rows += "short\r\nlast;Song (x);Rock"; // a row without the column, and no line end
    f.write(QStringLiteral("Lists/Songs.csv"), rows);

    // One space after ">>" belongs to the separator and any further one to the new text: proposal
    // 7 has two, so its cell becomes " Song 7+" with a space in front. Proposal 10 points at the
    // row that has no second column; it is passed over, and the run goes on with row 11.
    const RenameOutcome outcome = cleaner.renameList(listRequest({QStringLiteral("3: Song 3 >> Song3"),
                                                                  QStringLiteral("7: Song 7 >>  Song 7+"),
                                                                  QStringLiteral("10: ? >> never"),
                                                                  QStringLiteral("11: Song (x) >> Song x")},
                                                                 ContentsSeparator::Semicolon, 2),
                                                     view);
    EXPECT_EQ(outcome.end, RenameEnd::Done);
    EXPECT_TRUE(outcome.message.key.isEmpty());
    EXPECT_EQ(outcome.renamedFiles, RenamedFiles::Unchanged);
    EXPECT_EQ(view.calls, QStringList({"lock", "0", "1", "3", "unlock"}));
    // The expected bytes are the original with three cells replaced, so the comparison also covers
    // the line ends, the short row, the missing end of the last line and each cell outside the
    // chosen column.
    QByteArray expected = rows;
    expected.replace("3;Song 3;Pop", "3;Song3;Pop");
    expected.replace("7;Song 7;Pop", "7; Song 7+;Pop");
    expected.replace("last;Song (x);Rock", "last;Song x;Rock");
    EXPECT_EQ(f.read(QStringLiteral("Lists/Songs.csv")), expected);
}

// Three runs on one file: a write that fails leaves the old bytes, a break writes the complete
// list with the rows done so far, and a list that does not exist is reported and not created. The
// second run relies on the first having left the file as it was.
TEST_F(CleanerContents, AFailedWriteOrABreakNeverLeavesAHalfList)
{
    const QByteArray rows = "TITLE\tFILE\nA b\tx\nC d\ty\nE f\tz\n";
    f.write(QStringLiteral("Lists/Songs.csv"), rows);
    const QStringList proposals{QStringLiteral("0: A b >> Ab"), QStringLiteral("1: C d >> Cd"),
                                QStringLiteral("2: E f >> Ef")};

    RenameRequest request = listRequest(proposals, ContentsSeparator::Tab, 1);
    request.writeList = [](const QString&, const QByteArray&) { return QStringLiteral("disk full"); };
    RenameOutcome outcome = cleaner.renameList(request, view);
    EXPECT_EQ(outcome.end, RenameEnd::ContentsFailed);
    EXPECT_EQ(outcome.message.key, QStringLiteral("2929"));
    EXPECT_EQ(outcome.message.p1, request.scanText);
    EXPECT_EQ(f.read(QStringLiteral("Lists/Songs.csv")), rows);
    EXPECT_FALSE(cleaner.specialCharJobRunning());

    pump.calls = 0;
    pump.onRun = [this] {
        if (pump.calls == 2)
            cleaner.requestBreak();
    };
    outcome = cleaner.renameList(listRequest(proposals, ContentsSeparator::Tab, 1), view);
    EXPECT_EQ(outcome.end, RenameEnd::Broken);
    // One row carries its new text and the others their old one, and no row is missing. The break
    // came at pump count 2, after the first proposal, as in the test with banks.
    EXPECT_EQ(f.read(QStringLiteral("Lists/Songs.csv")), QByteArray("TITLE\tFILE\nAb\tx\nC d\ty\nE f\tz\n"));

    request = listRequest(proposals, ContentsSeparator::Tab, 1);
    request.scanText = f.path(QStringLiteral("Lists/Missing.csv"));
    outcome = cleaner.renameList(request, view);
    EXPECT_EQ(outcome.end, RenameEnd::ContentsFailed);
    EXPECT_FALSE(exists(QStringLiteral("Lists/Missing.csv")));
}

TEST_F(CleanerRename, OtherExtensionsBecomeRgtUnlessTheNameIsTaken)
{
    f.write(QStringLiteral("Banks/a.mid"), "a");
    f.write(QStringLiteral("Banks/Sub/b.MID"), "b");
    f.write(QStringLiteral("Banks/Sub/b.RGT"), "taken");
    f.write(QStringLiteral("Banks/c.txt"), "c");
    cleaner.setScanMask(QStringLiteral(".MID"));
    // A pattern without a folder gives no files. With a folder the search goes into sub-folders
    // and takes files that fit the mask ".MID" in any case, so a.mid and b.MID are found and c.txt
    // is not.
    EXPECT_TRUE(cleaner.filesForRgt(QStringLiteral("*.*")).isEmpty());
    const QStringList files = cleaner.filesForRgt(f.path(QStringLiteral("Banks/*.*")));
    EXPECT_EQ(files, QStringList({f.path(QStringLiteral("Banks/a.mid")), f.path(QStringLiteral("Banks/Sub/b.MID"))}));
    // renameToRgt returns a line for each file it left alone; an empty list would mean that all
    // were renamed. b.MID stays because b.RGT exists, and the bytes checked below show that the
    // file in the way was not replaced.
    EXPECT_EQ(NameCleaner::renameToRgt(files),
              QStringList({QStringLiteral("No rename >> ") + f.path(QStringLiteral("Banks/Sub/b.MID"))}));
    EXPECT_TRUE(exists(QStringLiteral("Banks/a.RGT")));
    EXPECT_EQ(f.read(QStringLiteral("Banks/Sub/b.RGT")), QByteArray("taken"));
    // A path without a wildcard comes back as it is, without a look at the disk: c.mid was not
    // written here, only c.txt.
    EXPECT_EQ(cleaner.filesForRgt(f.path(QStringLiteral("Banks/c.mid"))),
              QStringList({f.path(QStringLiteral("Banks/c.mid"))}));
}

// Real banks with their note files, scores and texts; one playlist names
// every bank.
class CleanerBankRun : public CleanerRename {
protected:
    // The folder settings come first, as the run looks for note files, scores and texts there.
    // Notes lie in sub-folders like the banks, scores and texts directly in their folders. The
    // note of "Song Live.S917.RGT" is "Song Live.rtf", so the style part of the bank name is not
    // in the note's name. kList is declared further down but ready here: default member
    // initialisers run before the constructor's body.
    CleanerBankRun()
    {
        f.settings.setup.infoFolder = f.path(QStringLiteral("InfoFile"));
        f.settings.setup.pdfFolder = f.path(QStringLiteral("PDF"));
        f.settings.setup.docFolder = f.path(QStringLiteral("Doc"));
        for (const char* name : {"Song Live.S917.RGT", "my song.rgt", "A & b.rgt", "C d.rgt"})
            f.writeBank(QStringLiteral("Bank/Pop/") + QString::fromUtf8(name), {true});
        f.write(QStringLiteral("InfoFile/Pop/Song Live.rtf"), "{\\rtf1 note}");
        f.write(QStringLiteral("InfoFile/Pop/my song.rtf"), "{\\rtf1 my}");
        f.write(QStringLiteral("PDF/Song Live.pdf"), "%PDF");
        f.write(QStringLiteral("PDF/my song.pdf"), "%PDF");
        f.write(QStringLiteral("Doc/A & b.doc"), "text");
        f.write(QStringLiteral("PDF/C d.pdf"), "%PDF");
        f.write(QStringLiteral("PDF/Cd.pdf"), "%PDF"); // already cleaned by the user
        f.write(QStringLiteral("Playlist/Gig.tsv"), kList);
        scan(bank() + QStringLiteral("/*.*"));
    }
    // The four renames cover a name with a middle part that must survive, a change of case only,
    // which takes two steps on disk, an "&" written out, and a name whose score cannot follow
    // because Cd.pdf is already there. Their order matters to the tests that stop the run after a
    // given number of renames.
    RenameRequest runRequest() const
    {
        return bankRequest({QStringLiteral("0: /Pop/Song Live.S917.RGT >> SongLive.S917.RGT"),
                            QStringLiteral("1: /Pop/my song.rgt >> my Song.rgt"),
                            QStringLiteral("2: /Pop/A & b.rgt >> AAndb.rgt"),
                            QStringLiteral("3: /Pop/C d.rgt >> Cd.rgt")});
    }
    // Every bank a playlist names is in the bank folder under that name (in
    // any case, as the keyboard reads it), and no bank waits under a name no
    // scan reads.
    void expectOneNameEverywhere()
    {
        // The header is dropped by mid(1), and the empty piece behind the last line feed is
        // skipped before its fields are read, as it has no field 1.
        for (const QByteArray& line : f.read(QStringLiteral("Playlist/Gig.tsv")).split('\n').mid(1)) {
            if (line.isEmpty())
                continue;
            const QByteArray path = line.split('\t').at(1);
            // sizeof counts the closing NUL of the literal, so 1 is taken off: 9 - 1 = 8
            // characters. "I:/Bank/Pop/Cd.rgt" leaves "Pop/Cd.rgt", which is then looked up below
            // the test's Bank folder.
            EXPECT_TRUE(platform::existsAnyCase(bank() + QLatin1Char('/') + QString::fromUtf8(path.mid(sizeof("I:/Bank/") - 1))))
                << path.constData();
        }
        // A change of case stopped between its two steps leaves a file such as "my Song.rgt-"; it
        // fails this test of the ending. The journal must be gone as well, since one that is still
        // there means work left for a later start.
        for (const QString& name : filesIn(QStringLiteral("Bank/Pop")))
            EXPECT_TRUE(name.endsWith(QLatin1String(".rgt"), Qt::CaseInsensitive)) << name.toStdString();
        EXPECT_FALSE(exists(QStringLiteral("DB/CleanerRename.journal")));
    }

    const QByteArray kList = kListHeader + "Song Live\tI:/Bank/Pop/Song Live.S917.RGT\t1\tOFF\n"
                                           "my song\tI:/Bank/Pop/my song.rgt\t1\tOFF\n"
                                           "A & b\tI:/Bank/Pop/A & b.rgt\t1\tOFF\n"
                                           "C d\tI:/Bank/Pop/C d.rgt\t1\tOFF\n";
    // The second row is the same as in kList: the bank's name changes in case alone, and the
    // playlists keep the old spelling.
    const QByteArray kRenamedList = kListHeader + "SongLive\tI:/Bank/Pop/SongLive.S917.RGT\t1\tOFF\n"
                                                  "my song\tI:/Bank/Pop/my song.rgt\t1\tOFF\n"
                                                  "AAndb\tI:/Bank/Pop/AAndb.rgt\t1\tOFF\n"
                                                  "Cd\tI:/Bank/Pop/Cd.rgt\t1\tOFF\n";
};

TEST_F(CleanerBankRun, NoteScoreAndTextFilesFollowTheBanksAndThoseThatCannotAreCountedAndLogged)
{
    const RenameOutcome outcome = cleaner.renameList(runRequest(), view);
    EXPECT_EQ(outcome.end, RenameEnd::Done);
    EXPECT_EQ(outcome.renamed, 4);
    EXPECT_EQ(outcome.bankRenamesCarried, 4);
    EXPECT_EQ(filesIn(QStringLiteral("Bank/Pop")),
              QStringList({"AAndb.rgt", "Cd.rgt", "SongLive.S917.RGT", "my Song.rgt"}));
    EXPECT_EQ(f.read(QStringLiteral("Playlist/Gig.tsv")), kRenamedList);
    // Note files follow a change of case too, so "my song.rtf" becomes "my Song.rtf", unlike the
    // score of the same bank, which keeps its spelling.
    EXPECT_EQ(filesIn(QStringLiteral("InfoFile/Pop")), QStringList({"SongLive.rtf", "my Song.rtf"}));
    EXPECT_EQ(f.read(QStringLiteral("InfoFile/Pop/SongLive.rtf")), QByteArray("{\\rtf1 note}"));
    // Scores and texts are linked by name ignoring case: a change of case
    // leaves them; "Cd.pdf" was there before and stays another file.
    EXPECT_EQ(filesIn(QStringLiteral("PDF")), QStringList({"C d.pdf", "Cd.pdf", "SongLive.pdf", "my song.pdf"}));
    EXPECT_EQ(filesIn(QStringLiteral("Doc")), QStringList({"AAndb.doc"}));
    // The bank now called Cd has lost its score: "C d.pdf" cannot become "Cd.pdf", as that file
    // exists. The rename itself still counts as carried out, so this number stands beside the four
    // carried renames and takes nothing off them.
    EXPECT_EQ(outcome.unmatchedBanks, 1);
    EXPECT_EQ(log(), ("Score or text file no longer matches: " + bank() + "/Pop/Cd.rgt >> "
                      + f.path(QStringLiteral("PDF/C d.pdf")) + "\n")
                         .toUtf8());
    // The counts of log lines can still be read after log() has closed the job. A file that no
    // longer matches its bank is counted apart from a rename that failed.
    EXPECT_EQ(cleaner.renameLogLines().unmatched, 1);
    EXPECT_EQ(cleaner.renameLogLines().failed, 0);
    expectOneNameEverywhere();
}

// When a kill stops the run before a change on disk, judged by what is on
// disk then; none: the run ends.
enum class ScriptKill { None, AfterFirstBankRename, BetweenScriptAndBackup };

class CleanerRunScripts : public CleanerBankRun, public testing::WithParamInterface<ScriptKill> {
protected:
    // The files below YMS/, by their paths there.
    QMap<QString, QByteArray> scripts() const
    {
        // The whole tree goes into one map from path to bytes, so one comparison shows a script
        // that is missing, left over, in the wrong folder or overwritten. The root ends in a
        // slash, so cutting its length off a found path leaves "Bank/S/Song Live.yms" without a
        // slash in front.
        QMap<QString, QByteArray> files;
        const QString root = f.path(QStringLiteral("YMS/"));
        QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next().mid(root.size());
            files[path] = f.read(QStringLiteral("YMS/") + path);
        }
        return files;
    }
    // The stop is chosen by what is on disk, not by counting steps, so it does not depend on how
    // many writes come before it. The test asks at BeforeWrite: the first such moment after the
    // awaited file has appeared, but before the next change, ends the run.
    bool killNow() const
    {
        switch (GetParam()) {
        case ScriptKill::None: return false;
        case ScriptKill::AfterFirstBankRename: return exists(QStringLiteral("Bank/Pop/SongLive.S917.RGT"));
        case ScriptKill::BetweenScriptAndBackup:
            return exists(QStringLiteral("YMS/Bank/S/SongLive.yms"))
                   && exists(QStringLiteral("YMS/BankBackup/S/Song Live.yms"));
        }
        return false;
    }
};

// The player's scripts follow their banks: the script where it lies
// unsorted, its copy in its letter folder (the new name's, where the first
// letter changes) and the original a screen conversion kept. A script of the
// new name already there is never replaced, nor one another bank still loads
// by the old name; both are counted and logged. A change of case leaves the
// script, which the loader finds ignoring case. Killed right after the first
// bank's rename, before the journal notes it, or between a script and its
// backup, the next start ends as the whole run of the renames carried out.
TEST_P(CleanerRunScripts, ScriptsFollowTheBanksAndATakenNameIsNeverOverwritten)
{
    const QMap<QString, QByteArray> before = {
        {QStringLiteral("Bank/Song Live.yms"), "unsorted Song Live"},
        {QStringLiteral("Bank/S/Song Live.yms"), "script Song Live"},
        {QStringLiteral("BankBackup/S/Song Live.yms"), "backup Song Live"},
        {QStringLiteral("Bank/M/my song.yms"), "script my song"},
        {QStringLiteral("Bank/A/A & b.YMS"), "script A & b"},
        {QStringLiteral("BankBackup/A/A & b.YMS"), "backup A & b"},
        {QStringLiteral("Bank/C/C d.yms"), "script C d"},
        {QStringLiteral("Bank/C/Cd.yms"), "script of another Cd"},
        {QStringLiteral("Bank/E/E f.yms"), "script E f"},
    };
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        f.write(QStringLiteral("YMS/") + it.key(), it.value());
    f.writeBank(QStringLiteral("Bank/Pop/E f.rgt"), {true});
    f.writeBank(QStringLiteral("Bank/Rock/E f.rgt"), {true}); // loads "E f.yms" too
    QMap<QString, QByteArray> afterFirst = before;
    // A script can lie in three places, and all three follow the bank. take removes the old key
    // and hands its bytes to the new one, so the map describes a move: the content stays and the
    // old path is gone.
    for (const char* place : {"Bank/", "Bank/S/", "BankBackup/S/"})
        afterFirst[QLatin1String(place) + QStringLiteral("SongLive.yms")] =
            afterFirst.take(QLatin1String(place) + QStringLiteral("Song Live.yms"));
    QMap<QString, QByteArray> afterAll = afterFirst;
    // The new name begins with B, so both copies move from letter folder A to B, and the extension
    // is written as ".yms" although it was ".YMS" before.
    afterAll[QStringLiteral("Bank/B/Band.yms")] = afterAll.take(QStringLiteral("Bank/A/A & b.YMS"));
    afterAll[QStringLiteral("BankBackup/B/Band.yms")] = afterAll.take(QStringLiteral("BankBackup/A/A & b.YMS"));

    RenameRequest request = bankRequest({QStringLiteral("0: /Pop/Song Live.S917.RGT >> SongLive.S917.RGT"),
                                         QStringLiteral("1: /Pop/my song.rgt >> my Song.rgt"),
                                         QStringLiteral("2: /Pop/A & b.rgt >> Band.rgt"),
                                         QStringLiteral("3: /Pop/C d.rgt >> Cd.rgt"),
                                         QStringLiteral("4: /Pop/E f.rgt >> Ef.rgt")});
    // Without a kill killNow returns false, so the same hook serves the run that ends.
    request.stopAt = [this](CleanerRenameStep step) { return step == CleanerRenameStep::BeforeWrite && killNow(); };
    const RenameOutcome outcome = cleaner.renameList(request, view);
    if (GetParam() == ScriptKill::None) {
        EXPECT_EQ(outcome.renamed, 5);
        // "Cd" has a score and a script left, "Ef" a script: each bank counts
        // once, each file is logged.
        EXPECT_EQ(outcome.unmatchedBanks, 2);
        // Three lines for two banks: the score and the script of Cd, and the script of Ef. That
        // last script stays because "Bank/Rock/E f.rgt" still loads it by the old name.
        EXPECT_EQ(cleaner.renameLogLines().unmatched, 3);
        const QByteArray logged = log();
        for (const auto& [renamed, script] : {std::pair{"Cd.rgt", "C/C d.yms"}, std::pair{"Ef.rgt", "E/E f.yms"}})
            EXPECT_TRUE(logged.contains(QStringLiteral("Script no longer matches: %1/Pop/%2 >> %3\n")
                                            .arg(bank(), QLatin1String(renamed),
                                                 f.path(QStringLiteral("YMS/Bank/") + QLatin1String(script)))
                                            .toUtf8()))
                << logged.constData();
    } else {
        // The next start.
        EXPECT_FALSE(RepairCleanerRename(f.context).isEmpty());
    }
    // The next start finishes the renames already carried out but begins no new ones. Killed after
    // the first bank, only the scripts of Song Live move. Killed between a script and its backup,
    // all banks have their new names by then, so the result equals that of the whole run.
    EXPECT_EQ(scripts(), GetParam() == ScriptKill::AfterFirstBankRename ? afterFirst : afterAll);
    EXPECT_FALSE(exists(QStringLiteral("DB/CleanerRename.journal")));
}

INSTANTIATE_TEST_SUITE_P(Kills, CleanerRunScripts,
                         testing::Values(ScriptKill::None, ScriptKill::AfterFirstBankRename,
                                         ScriptKill::BetweenScriptAndBackup),
                         [](const testing::TestParamInfo<ScriptKill>& info) {
                             // GoogleTest joins the returned text to the test's name, so each
                             // value needs its own text made of letters and digits.
                             switch (info.param) {
                             case ScriptKill::None: return "RunEnds";
                             case ScriptKill::AfterFirstBankRename: return "KilledAfterFirstBankRename";
                             case ScriptKill::BetweenScriptAndBackup: return "KilledBetweenScriptAndBackup";
                             }
                             return "";
                         });

TEST_F(CleanerBankRun, AJournalThatCannotBeWrittenRenamesNothing)
{
    RenameRequest request = runRequest();
    // The journal is written before the first bank is touched. If that write fails, the run ends
    // there, because a kill in the middle of renames without a journal would leave the next start
    // nothing to go by.
    request.writeJournal = [](const QString&, const QByteArray&) { return QStringLiteral("disk full"); };
    const RenameOutcome outcome = cleaner.renameList(request, view);
    EXPECT_EQ(outcome.end, RenameEnd::ContentsFailed);
    EXPECT_EQ(outcome.message.key, QStringLiteral("15232"));
    EXPECT_EQ(outcome.renamed, 0);
    EXPECT_EQ(filesIn(QStringLiteral("Bank/Pop")),
              QStringList({"A & b.rgt", "C d.rgt", "Song Live.S917.RGT", "my song.rgt"}));
    EXPECT_EQ(f.read(QStringLiteral("Playlist/Gig.tsv")), kList);
}

// One moment at which the run is stopped, and how many renames count as carried out once the next
// start is through.
struct StopCase {
    const char* name;
    CleanerRenameStep step;
    int renamesBeforeStop; // banks renamed when the kill comes
};

class CleanerRunKilled : public CleanerBankRun, public testing::WithParamInterface<StopCase> {};

// A kill at any step of the run: the next start finds each bank under one
// name, and the playlists and note files name it so.
TEST_P(CleanerRunKilled, TheNextStartPutsPlaylistsAndNotesInStepWithTheBanks)
{
    const StopCase& c = GetParam();
    int renames = 0;
    RenameRequest request = runRequest();
    // BankRenamed comes once for each bank, so for that step the hook stops at the wanted count;
    // at any other step it stops the first time. The count goes up before it is compared: a value
    // of 1 stops right after the first bank.
    request.stopAt = [&](CleanerRenameStep step) {
        if (step == CleanerRenameStep::BankRenamed)
            ++renames;
        return step == c.step && (step != CleanerRenameStep::BankRenamed || renames == c.renamesBeforeStop);
    };
    cleaner.renameList(request, view);
    ASSERT_TRUE(exists(QStringLiteral("DB/CleanerRename.journal")));
    // The kill left the playlists as they were.
    EXPECT_EQ(f.read(QStringLiteral("Playlist/Gig.tsv")), kList);

    // It says how many renames were carried out and names the others; the
    // song tables are to be built anew when banks were renamed.
    const CleanerRepair repair = RepairCleanerRename(f.context);
    // value(1) gives an empty message when there is no second one, so the failure text can be
    // built for a list of any length. Index 1 is shown because a second note is the likely
    // surplus.
    ASSERT_EQ(repair.said.size(), 1) << repair.said.value(1).key.toStdString();
    EXPECT_EQ(owedCarried(repair.first()), c.renamesBeforeStop);
    EXPECT_EQ(repair.songTablesStale, c.renamesBeforeStop > 0);
    expectOneNameEverywhere();
    const QStringList banks = filesIn(QStringLiteral("Bank/Pop"));
    EXPECT_EQ(banks.contains(QStringLiteral("SongLive.S917.RGT")), c.renamesBeforeStop >= 1);
    EXPECT_EQ(exists(QStringLiteral("InfoFile/Pop/SongLive.rtf")), c.renamesBeforeStop >= 1);
    EXPECT_EQ(banks.contains(QStringLiteral("my Song.rgt")), c.renamesBeforeStop >= 2);
    // Four banks before, four after: wherever the run stopped, none was lost or doubled.
    EXPECT_EQ(banks.size(), 4);
    // A start stopped while the note is up says it again; once it was
    // shown, the next start finds nothing left to do.
    const QByteArray list = f.read(QStringLiteral("Playlist/Gig.tsv"));
    // The repair itself does not settle the note. It is given again, with the same key and the
    // same list of names, until owedRenameNoteShown says that the user has seen it; only then does
    // a start report nothing. The playlist is compared across these starts, so repeating the note
    // must not repeat the work.
    const CleanerRepair again = RepairCleanerRename(f.context);
    ASSERT_EQ(again.said.size(), 1);
    EXPECT_EQ(again.first().key, repair.first().key);
    EXPECT_EQ(again.first().p2, repair.first().p2);
    EXPECT_EQ(again.songTablesStale, repair.songTablesStale);
    owedRenameNoteShown(f.context.dbFolder());
    EXPECT_TRUE(RepairCleanerRename(f.context).isEmpty());
    EXPECT_EQ(f.read(QStringLiteral("Playlist/Gig.tsv")), list);
}

// In CaseRenameHalfDone one bank is finished and the second stands between its two steps. The next
// start completes that second change, so the expected number is 2. LastBankRenamed stops after the
// fourth bank, when no playlist has been written yet.
INSTANTIATE_TEST_SUITE_P(Steps, CleanerRunKilled,
                         testing::Values(StopCase{"JournalWritten", CleanerRenameStep::JournalWritten, 0},
                                         StopCase{"FirstBankRenamed", CleanerRenameStep::BankRenamed, 1},
                                         StopCase{"CaseRenameHalfDone", CleanerRenameStep::CaseHalfDone, 2},
                                         StopCase{"LastBankRenamed", CleanerRenameStep::BankRenamed, 4}),
                         [](const testing::TestParamInfo<StopCase>& info) { return std::string(info.param.name); });

// A run with a rename the bank folder refuses (the new name is a bank's in
// other letter case) and a bank its scan set aside for its FNR links, stopped
// at each moment, up to the run's end with its notes not yet shown: the next
// start names both, and the rename log on disk lists both. A run that is not
// stopped counts and names them in its end note.
TEST_F(CleanerBankRun, ARefusedRenameAndABankSetAsideAreNamedWheneverTheStopComes)
{
    struct Case {
        const char* name;
        std::optional<CleanerRenameStep> step; // none: the run ends
        int renamesBeforeStop;
        bool refusedYet; // the stop came after the refusal
    };
    const Case cases[] = {
        {"journal written", CleanerRenameStep::JournalWritten, 0, false},
        {"first bank renamed", CleanerRenameStep::BankRenamed, 1, true},
        {"the run ended, its notes up", std::nullopt, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case works in folders and with a cleaner of its own, as the fixture's folders
        // already hold other banks and a finished scan. The clock, the pump and the view are
        // shared.
        test::PlaylistFolders folders;
        NameCleaner run{clock};
        run.setPump(&pump);
        // "C d.rgt" is to become "cd.rgt", which differs from the existing "CD.rgt" in case alone,
        // so the rename is refused. The bank written next links a MIDI file by its FNR name, and
        // the scan sets it aside.
        for (const char* name : {"Song Live.rgt", "my song.rgt", "C d.rgt", "CD.rgt"})
            folders.write(QStringLiteral("Bank/Pop/") + QString::fromUtf8(name), test::BankBuilder().memory(test::bankNameItem("Reg")).build());
        folders.write(QStringLiteral("Bank/Pop/Fnr Hit.rgt"),
                      test::BankBuilder().memory(test::bankTextItem(100, "I:/MIDI/0172.S835.MID")).build());
        const QString banks = folders.path(QStringLiteral("Bank"));
        ScanRequest scan;
        scan.scanText = banks + QStringLiteral("/*.*");
        scan.bankMode = true;
        scan.bankFolder = banks;
        scan.dbFolder = folders.path(QStringLiteral("DB"));
        NullScanView scanView;
        ASSERT_EQ(run.scan(scan, scanView).end, ScanEnd::Done);
        run.endJob();

        RenameRequest request;
        // The rename to be refused stands first. When the run stops at the first BankRenamed,
        // which belongs to Song Live, the refusal has already happened and must be in the journal.
        request.proposals = {QStringLiteral("0: /Pop/C d.rgt >> cd.rgt"),
                             QStringLiteral("1: /Pop/Song Live.rgt >> SongLive.rgt"),
                             QStringLiteral("2: /Pop/my song.rgt >> MySong.rgt")};
        request.scanText = banks + QStringLiteral("/*.*");
        request.bankFolder = banks;
        request.playlists = &folders.context;
        // Without a step the left side of && is false, so the run is not stopped, and the empty
        // optional is not read.
        request.stopAt = [&c](CleanerRenameStep step) { return c.step && step == *c.step; };
        const RenameOutcome outcome = run.renameList(request, view);

        // Before the refusal the rename is listed as one not carried out, without the addition;
        // afterwards "(refused)" follows. The bank set aside is listed with its reason in each
        // case, because the scan knew of it before the run began.
        const QString refused = QDir::toNativeSeparators(banks + QStringLiteral("/Pop/C d.rgt"))
                                + QStringLiteral(" >> cd.rgt") + (c.refusedYet ? QStringLiteral(" (refused)") : QString());
        const QString setAside = QDir::toNativeSeparators(banks + QStringLiteral("/Pop/Fnr Hit.rgt"))
                                 + QStringLiteral(" (set aside: it links FNR MIDI files)");
        if (!c.step) {
            EXPECT_EQ(outcome.end, RenameEnd::Done);
            EXPECT_EQ(outcome.renamed, 2);
            EXPECT_EQ(outcome.endNote.key, QStringLiteral("15259"));
            EXPECT_EQ(outcome.endNote.p1, QStringLiteral("4")); // three renames and a bank set aside
            EXPECT_EQ(outcome.endNote.p3, QStringLiteral("2"));
            EXPECT_EQ(outcome.endNote.p2, refused + QLatin1Char('\n') + setAside);
            const QByteArray log = folders.read(QStringLiteral("DB/RenameLog.txt"));
            EXPECT_TRUE(log.contains(("File: " + banks + "/Pop/C d.rgt >> " + banks + "/Pop/cd.rgt could not be renamed\n").toUtf8()))
                << log.constData();
            EXPECT_TRUE(log.contains(("Skipped (FNR link included) *" + banks + "/Pop/Fnr Hit.rgt Mem:1\n").toUtf8()))
                << log.constData();
        }
        // The next start, before any note was shown.
        const CleanerRepair repair = RepairCleanerRename(folders.context);
        ASSERT_FALSE(repair.isEmpty());
        const foundation::UserMessage note = repair.first();
        EXPECT_TRUE(isOwedRenameNote(note)) << note.key.toStdString();
        EXPECT_TRUE(note.p2.split(QLatin1Char('\n')).contains(refused)) << note.p2.toStdString();
        EXPECT_TRUE(note.p2.split(QLatin1Char('\n')).contains(setAside)) << note.p2.toStdString();
        // A stopped run has key 15258, one that reached its end 15259. In both p1 is the total of
        // 4, three renames and one bank set aside, and p3 the number carried out: 0, 1 or 2 here.
        // The note is still owed after a run that ended, as it has not been shown.
        EXPECT_EQ(note.key, c.step ? QStringLiteral("15258") : QStringLiteral("15259"));
        EXPECT_EQ(note.p1, QStringLiteral("4"));
        EXPECT_EQ(note.p3, QString::number(c.renamesBeforeStop));
        owedRenameNoteShown(folders.context.dbFolder());
        EXPECT_TRUE(RepairCleanerRename(folders.context).isEmpty());
        EXPECT_TRUE(run.closeJob());
    }
}

TEST_F(CleanerBankRun, ABankGoneUnderBothNamesIsNamedAtTheStart)
{
    RenameRequest request = runRequest();
    // The stop falls between the two steps of the change of case, so the bank lies on disk as "my
    // Song.rgt-", and the rename of Song Live before it is complete.
    request.stopAt = [](CleanerRenameStep step) { return step == CleanerRenameStep::CaseHalfDone; };
    cleaner.renameList(request, view);
    // Another spelling of the name came in before the start: the bank can
    // take neither its new name nor its old one.
    f.write(QStringLiteral("Bank/Pop/MY SONG.RGT"), "other");
    const foundation::UserMessage message = RepairCleanerRename(f.context).first();
    EXPECT_EQ(message.key, QStringLiteral("15231"));
    // The message names the file under the name it has on disk now, with the "-" at its end, so it
    // can be found by hand. The playlist keeps the old path for this bank, while the finished
    // rename of Song Live is carried through.
    EXPECT_EQ(message.p1, bank() + QStringLiteral("/Pop/my Song.rgt-"));
    EXPECT_EQ(f.read(QStringLiteral("Playlist/Gig.tsv")),
              kListHeader + "SongLive\tI:/Bank/Pop/SongLive.S917.RGT\t1\tOFF\n"
                            "my song\tI:/Bank/Pop/my song.rgt\t1\tOFF\n"
                            "A & b\tI:/Bank/Pop/A & b.rgt\t1\tOFF\n"
                            "C d\tI:/Bank/Pop/C d.rgt\t1\tOFF\n");
}

// Renaming chains: a renumbering from the top (Song02 to Song99, then Song01
// to Song02) and a rename through a new name. Each bank, its note file and
// its playlist line end under the name the renames in their order give it,
// whether the run ends or a kill stops it at any step and the next start
// completes it.
struct ChainCase {
    const char* name;
    QStringList banks; // titles in Bank/Pop, each "<title>.rgt"
    QStringList renames; // "<old title>><new title>", in list order
};

struct ChainStop {
    const char* name;
    std::optional<CleanerRenameStep> step;
    int renamesBeforeStop;
};

// In a chain one name belongs to different banks at different times, so names cannot show whether
// a bank went the right way. writeBanks therefore marks each bank and note with its first title,
// and expectRenamed looks for that mark under the name worked out by nameAfter.
class CleanerChain : public CleanerRename, public testing::WithParamInterface<std::tuple<ChainCase, ChainStop>> {
protected:
    CleanerChain() { f.settings.setup.infoFolder = f.path(QStringLiteral("InfoFile")); }

    // Real banks told apart by the bytes after their end.
    void writeBanks(const QStringList& titles)
    {
        // One real bank, written outside the Bank folder, serves as the pattern for all. Adding
        // the title behind it gives files that begin with the same bank and still differ in their
        // last bytes.
        f.writeBank(QStringLiteral("real.rgt"), {true});
        const QByteArray real = f.read(QStringLiteral("real.rgt"));
        QByteArray list = kListHeader;
        for (const QString& title : titles) {
            f.write(QStringLiteral("Bank/Pop/") + title + QStringLiteral(".rgt"), real + title.toUtf8());
            f.write(QStringLiteral("InfoFile/Pop/") + title + QStringLiteral(".rtf"), "{\\rtf1 " + title.toUtf8() + "}");
            list += title.toUtf8() + "\tI:/Bank/Pop/" + title.toUtf8() + ".rgt\t1\tOFF\n";
        }
        f.write(QStringLiteral("Playlist/Gig.tsv"), list);
        m_real = real;
    }
    static QStringList proposals(const QStringList& renames)
    {
        QStringList lines;
        // The number is the count of lines made so far, so it starts at 0: "Song02>Song99" as
        // first entry gives "0: /Pop/Song02.rgt >> Song99.rgt".
        for (const QString& r : renames) {
            const QStringList names = r.split(QLatin1Char('>'));
            lines << QString::number(lines.size()) + QStringLiteral(": /Pop/") + names.at(0)
                         + QStringLiteral(".rgt >> ") + names.at(1) + QStringLiteral(".rgt");
        }
        return lines;
    }
    // Where each first bank's title is after the first n renames.
    static QString nameAfter(QString title, const QStringList& renames, int n)
    {
        // Each rename applies to the name the bank has by then, so the order matters. With
        // Song02>Song99 and Song01>Song02, the first bank passes the first rename and becomes
        // Song02, and the second ends as Song99. With the two in reverse order, both would come
        // out as Song99.
        for (int i = 0; i < n; ++i) {
            const QStringList names = renames.at(i).split(QLatin1Char('>'));
            if (title == names.at(0))
                title = names.at(1);
        }
        return title;
    }
    // done is the number of renames that took effect, counted from the front of the list. Each
    // playlist named must hold the same rows, in the order of the original titles and not of the
    // new names. journalGone is false where a playlist is still waiting, and then the journal must
    // exist.
    void expectRenamed(const ChainCase& c, int done, const QStringList& playlists = {QStringLiteral("Gig.tsv")},
                       bool journalGone = true)
    {
        QByteArray list = kListHeader;
        QStringList banks;
        QStringList notes;
        for (const QString& title : c.banks) {
            const QString now = nameAfter(title, c.renames, done);
            EXPECT_EQ(f.read(QStringLiteral("Bank/Pop/") + now + QStringLiteral(".rgt")), m_real + title.toUtf8())
                << now.toStdString();
            EXPECT_EQ(f.read(QStringLiteral("InfoFile/Pop/") + now + QStringLiteral(".rtf")),
                      "{\\rtf1 " + title.toUtf8() + "}")
                << now.toStdString();
            list += now.toUtf8() + "\tI:/Bank/Pop/" + now.toUtf8() + ".rgt\t1\tOFF\n";
            banks << now + QStringLiteral(".rgt");
            notes << now + QStringLiteral(".rtf");
        }
        // filesIn returns its names sorted, while these were gathered in the order of the original
        // titles. Comparing the full lists also finds files that should no longer be there.
        banks.sort();
        notes.sort();
        EXPECT_EQ(filesIn(QStringLiteral("Bank/Pop")), banks);
        EXPECT_EQ(filesIn(QStringLiteral("InfoFile/Pop")), notes);
        for (const QString& playlist : playlists)
            EXPECT_EQ(f.read(QStringLiteral("Playlist/") + playlist), list) << playlist.toStdString();
        EXPECT_EQ(exists(QStringLiteral("DB/CleanerRename.journal")), !journalGone);
    }
    // Every file below these folders with its bytes.
    QMap<QString, QByteArray> snapshot() const
    {
        QMap<QString, QByteArray> files;
        for (const char* folder : {"Bank", "InfoFile", "Playlist"}) {
            QDirIterator it(f.path(QLatin1String(folder)), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString path = it.next();
                files[path] = f.read(path.mid(f.dir.path().size() + 1));
            }
        }
        return files;
    }

    QByteArray m_real;
};

TEST_P(CleanerChain, EveryBankNoteAndPlaylistLineFollowsTheRenamesInTheirOrder)
{
    const auto& [c, stop] = GetParam();
    writeBanks(c.banks);
    scan(bank() + QStringLiteral("/*.*"));
    RenameRequest request = bankRequest(proposals(c.renames));
    int renames = 0;
    request.stopAt = [&](CleanerRenameStep step) {
        if (step == CleanerRenameStep::BankRenamed)
            ++renames;
        // Comparing a step with an empty optional gives false, so in the case RunEnds the hook
        // lets the run go through.
        return step == stop.step && (step != CleanerRenameStep::BankRenamed || renames == stop.renamesBeforeStop);
    };
    const RenameOutcome outcome = cleaner.renameList(request, view);
    if (!stop.step) {
        EXPECT_EQ(outcome.renamed, c.renames.size());
        EXPECT_EQ(outcome.bankRenamesCarried, c.renames.size());
        EXPECT_TRUE(outcome.completionMessages.isEmpty());
    } else {
        ASSERT_TRUE(exists(QStringLiteral("DB/CleanerRename.journal")));
        const CleanerRepair repair = RepairCleanerRename(f.context);
        ASSERT_EQ(repair.said.size(), 1) << repair.said.value(1).key.toStdString();
        EXPECT_EQ(owedCarried(repair.first()), stop.renamesBeforeStop);
        EXPECT_EQ(owedLeft(repair.first()), c.renames.size() - stop.renamesBeforeStop);
        owedRenameNoteShown(f.context.dbFolder());
        EXPECT_TRUE(RepairCleanerRename(f.context).isEmpty());
    }
    // After a kill only the renames done before it count; the next start does not begin the others
    // but names them. For the renumbering killed after one rename, the banks are therefore Song01
    // and Song99.
    expectRenamed(c, stop.step ? stop.renamesBeforeStop : int(c.renames.size()));
    EXPECT_TRUE(f.sink.messages.empty());
}

// Combine pairs each chain with each stop, two times four, and the two names are joined into one,
// as in RenumberingRunEnds.
INSTANTIATE_TEST_SUITE_P(
    Chains, CleanerChain,
    testing::Combine(testing::Values(ChainCase{"Renumbering", {"Song01", "Song02"}, {"Song02>Song99", "Song01>Song02"}},
                                     ChainCase{"ThroughANewName", {"Song01"}, {"Song01>Fresh", "Fresh>Final"}}),
                     testing::Values(ChainStop{"RunEnds", std::nullopt, 0},
                                     ChainStop{"KilledAfterTheJournal", CleanerRenameStep::JournalWritten, 0},
                                     ChainStop{"KilledAfterTheFirstRename", CleanerRenameStep::BankRenamed, 1},
                                     ChainStop{"KilledAfterTheSecondRename", CleanerRenameStep::BankRenamed, 2})),
    [](const testing::TestParamInfo<std::tuple<ChainCase, ChainStop>>& info) {
        return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
    });

// The journal cannot be written on the way: after the first rename (its
// place taken, as by a full disk), the run ends before the second and says so,
// and as the run cannot be settled either nothing is carried; the journal as
// it was, back in place, completes the run at the next start. A journal that
// cannot be settled at the end of a whole run is said the same way.
TEST_F(CleanerChain, AJournalThatCannotBeWrittenOnTheWayEndsTheRunAndIsSaid)
{
    const struct {
        const char* name;
        // The first case puts something in the way of the journal on disk, the second makes one
        // call of the writer fail. That call is number 2, and as both renames are done by then, it
        // is the write that settles the run.
        bool blockedAfterTheFirstRename;
        int failingWrite; // 0: none
        QStringList keys;
        int renamed;
    } cases[] = {
        {"after the first rename", true, 0, {"15232", "15237"}, 1},
        {"when the run is settled", false, 2, {"15237"}, 2},
    };
    const QString path = f.path(QStringLiteral("DB/CleanerRename.journal"));
    const QStringList renames = {QStringLiteral("Song02>Song99"), QStringLiteral("Song01>Song02")};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(f.path(QStringLiteral("Bank"))).removeRecursively();
        QDir(f.path(QStringLiteral("InfoFile"))).removeRecursively();
        writeBanks({QStringLiteral("Song01"), QStringLiteral("Song02")});
        scan(bank() + QStringLiteral("/*.*"));
        const QByteArray before = f.read(QStringLiteral("Playlist/Gig.tsv"));
        RenameRequest request = bankRequest(proposals(renames));
        int writes = 0;
        // The count goes up with each call, starting at 1, so a failingWrite of 0 matches none.
        // The other calls go to the real writer, whose empty result means success.
        request.writeJournal = [&](const QString& to, const QByteArray& bytes) {
            return ++writes == c.failingWrite ? QStringLiteral("disk full") : platform::writeWholeFile(to, bytes);
        };
        QByteArray kept;
        request.stopAt = [&](CleanerRenameStep step) {
            // The journal's bytes are kept, then a folder takes the place of the file, so it can
            // no longer be written. kept being filled makes this happen once. The hook returns
            // false and so does not stop the run: it has to notice the failure by itself.
            if (c.blockedAfterTheFirstRename && step == CleanerRenameStep::BankRenamed && kept.isEmpty()) {
                kept = f.read(QStringLiteral("DB/CleanerRename.journal"));
                QFile::remove(path);
                QDir().mkpath(path);
            }
            return false;
        };
        const RenameOutcome outcome = cleaner.renameList(request, view);
        EXPECT_EQ(outcome.renamed, c.renamed);
        // The renames on disk are real, but none is carried into the playlists: without a settled
        // journal a later start could not tell that this was done, and would carry a chain a
        // second time. The playlist is compared below for that reason.
        EXPECT_EQ(outcome.bankRenamesCarried, 0);
        EXPECT_EQ(outcome.message.key, QStringLiteral("15223"));
        QStringList keys;
        for (const foundation::UserMessage& message : outcome.completionMessages)
            keys << message.key;
        EXPECT_EQ(keys, c.keys);
        EXPECT_EQ(f.read(QStringLiteral("Playlist/Gig.tsv")), before);
        // The folder must go before the file can be put back. The kept copy dates from right after
        // the first rename on disk, so the next start has to work out from the banks how far the
        // run came.
        if (!kept.isEmpty()) {
            QDir(path).removeRecursively();
            f.write(QStringLiteral("DB/CleanerRename.journal"), kept);
        }
        // The start names what the stopped run left, and the song tables
        // are built anew.
        const CleanerRepair repair = RepairCleanerRename(f.context);
        ASSERT_EQ(repair.said.size(), 1);
        EXPECT_EQ(owedCarried(repair.first()), c.renamed);
        EXPECT_EQ(owedLeft(repair.first()), 2 - c.renamed);
        EXPECT_TRUE(repair.songTablesStale);
        owedRenameNoteShown(f.context.dbFolder());
        expectRenamed({"", {"Song01", "Song02"}, renames}, c.renamed);
    }
}

// A playlist that cannot be replaced at the end of a run: the others follow
// the renames once, the one left is named at the run's end and at every
// start, which change nothing else (the notes stay beside their banks); a new
// Rename List meanwhile is refused and renames nothing; once the playlist can
// be written, the next Rename List completes it first and then runs.
TEST_F(CleanerChain, APlaylistThatCannotBeReplacedAloneWaitsAndNothingIsCarriedTwice)
{
    const struct {
        const char* name;
        ChainCase chain;
        QString next; // the later Rename List's rename
    } cases[] = {
        {"renumbering",
         {"", {"Song01", "Song02", "Song03", "Song04"}, {"Song03>Song99", "Song02>Song03", "Song01>Song02"}},
         QStringLiteral("Song04>Song05")},
        {"swap", {"", {"Song01", "Süß & Co"}, {"Song01>Tmp", "Süß & Co>Song01", "Tmp>Süß & Co"}},
         QStringLiteral("Song01>Song07")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The DB folder is cleared as well, so no journal of the pass before can hold back this
        // run. It is then made again, as the scan opens its log there.
        for (const char* folder : {"Bank", "InfoFile", "Playlist", "DB"})
            QDir(f.path(QLatin1String(folder))).removeRecursively();
        QDir().mkpath(f.path(QStringLiteral("DB")));
        writeBanks(c.chain.banks);
        f.write(QStringLiteral("Playlist/Gig2.tsv"), f.read(QStringLiteral("Playlist/Gig.tsv")));
        test::UnwritableFile gig2(f.path(QStringLiteral("Playlist/Gig2.tsv")));
        // Some accounts and file systems do not let a file be made unwritable. The test is then
        // skipped, since the run would find no obstacle and the rest would prove nothing.
        if (gig2.writable())
            GTEST_SKIP() << "no way to make a file unwritable here";
        scan(bank() + QStringLiteral("/*.*"));
        const QByteArray untouched = f.read(QStringLiteral("Playlist/Gig2.tsv"));

        const RenameOutcome outcome = cleaner.renameList(bankRequest(proposals(c.chain.renames)), view);
        EXPECT_EQ(outcome.renamed, c.chain.renames.size());
        ASSERT_EQ(outcome.completionMessages.size(), 1);
        EXPECT_EQ(outcome.completionMessages.at(0).key, QStringLiteral("15238"));
        EXPECT_EQ(outcome.completionMessages.at(0).p2, QStringLiteral("Gig2"));
        // Gig.tsv, the banks and the notes are all in their final state, and the journal stays
        // because Gig2 still needs it.
        expectRenamed(c.chain, int(c.chain.renames.size()), {QStringLiteral("Gig.tsv")}, false);
        EXPECT_EQ(f.read(QStringLiteral("Playlist/Gig2.tsv")), untouched);

        const QMap<QString, QByteArray> afterRun = snapshot();
        // Two starts, as the first must not change what the second finds. Carrying the renumbering
        // again would do harm: the row that now reads Song02 was Song01, and a second
        // Song02>Song03 would move it to a different bank.
        for (int start = 0; start < 2; ++start) {
            const foundation::UserMessage message = RepairCleanerRename(f.context).first();
            EXPECT_EQ(message.key, QStringLiteral("15238"));
            EXPECT_EQ(message.p2, QStringLiteral("Gig2"));
            EXPECT_EQ(snapshot(), afterRun);
        }

        // The new rename is refused while the journal waits, although its bank has nothing to do
        // with Gig2, and the message about Gig2 comes along as the reason. The snapshot shows that
        // no bank, note or playlist was touched.
        const RenameOutcome refused = cleaner.renameList(bankRequest(proposals({c.next})), view);
        EXPECT_EQ(refused.end, RenameEnd::ContentsFailed);
        EXPECT_EQ(refused.message.key, QStringLiteral("15239"));
        ASSERT_EQ(refused.completionMessages.size(), 1);
        EXPECT_EQ(refused.completionMessages.at(0).key, QStringLiteral("15238"));
        EXPECT_EQ(refused.renamed, 0);
        EXPECT_EQ(snapshot(), afterRun);

        gig2.makeWritable();
        const RenameOutcome later = cleaner.renameList(bankRequest(proposals({c.next})), view);
        EXPECT_EQ(later.renamed, 1);
        EXPECT_TRUE(later.completionMessages.isEmpty());
        // The later rename is added to the chain and all are checked as one sequence. Gig2 has to
        // match as well, so it must have received the waiting renames before the new one.
        QStringList all = c.chain.renames;
        all << c.next;
        expectRenamed({"", c.chain.banks, all}, int(all.size()),
                      {QStringLiteral("Gig.tsv"), QStringLiteral("Gig2.tsv")});
        EXPECT_TRUE(f.sink.messages.empty());
    }
}

// A journal waits for a playlist that cannot be replaced while the user
// works on: a line added to a playlist the run wrote, a new playlist naming
// the renumbered banks by their new names, a bank renamed in the main window.
// No start renames those again; only the playlist that waits takes the renames,
// once it can be written, also when that start is killed before any of its
// writes and the next one completes it.
TEST_F(CleanerChain, AWaitingJournalRenamesOnlyThePlaylistsItCouldNotWrite)
{
    const ChainCase chain{"", {"Song01", "Song02", "Song03", "Song04"}, {"Song03>Song99", "Song02>Song03", "Song01>Song02"}};
    // One row from a title and a bank name without extension. The two are separate, so a row can
    // carry a title of the user's own, like "Neu & Süß" on Song02.
    const auto line = [](const char* title, const char* bank) {
        return QByteArray(title) + "\tI:/Bank/Pop/" + bank + ".rgt\t1\tOFF\n";
    };
    // The kill moves on by one write with each pass until the start needs fewer writes than that.
    // Pass 0 kills nothing, because the count of writes begins at 1. If a start makes n writes,
    // passes 1 to n stop before each of them in turn, and pass n + 1 runs through and ends the
    // loop.
    for (int kill = 0;; ++kill) {
        SCOPED_TRACE("the completing start killed before write " + std::to_string(kill));
        for (const char* folder : {"Bank", "InfoFile", "Playlist", "DB"})
            QDir(f.path(QLatin1String(folder))).removeRecursively();
        QDir().mkpath(f.path(QStringLiteral("DB")));
        writeBanks(chain.banks);
        f.write(QStringLiteral("Playlist/Gig2.tsv"), kListHeader + line("Song01", "Song01") + line("Song02", "Song02"));
        test::UnwritableFile gig2(f.path(QStringLiteral("Playlist/Gig2.tsv")));
        if (gig2.writable())
            GTEST_SKIP() << "no way to make a file unwritable here";
        scan(bank() + QStringLiteral("/*.*"));
        const RenameOutcome outcome = cleaner.renameList(bankRequest(proposals(chain.renames)), view);
        ASSERT_EQ(outcome.completionMessages.size(), 1);
        EXPECT_EQ(outcome.completionMessages.at(0).key, QStringLiteral("15238"));
        expectRenamed(chain, int(chain.renames.size()), {QStringLiteral("Gig.tsv")}, false);

        // The user's work while the journal waits.
        f.write(QStringLiteral("Playlist/Gig.tsv"), f.read(QStringLiteral("Playlist/Gig.tsv")) + line("Neu & Süß", "Song02"));
        // This playlist is made after the run and already uses the new names. Its Song03 is the
        // bank once called Song02; a start that applied the renames to it would turn that row into
        // Song99.
        f.write(QStringLiteral("Playlist/Gig3.tsv"), kListHeader + line("Song03", "Song03") + line("Song02", "Song02"));
        ASSERT_TRUE(QFile::rename(f.path(QStringLiteral("Bank/Pop/Song04.rgt")), f.path(QStringLiteral("Bank/Pop/Song44.rgt"))));
        QStringList names;
        ASSERT_TRUE(playlist::RenameInPlaylists(f.context, names, QStringLiteral("BF"), QStringLiteral("Song04.rgt"),
                                                QStringLiteral("Song04"), QStringLiteral("1"), QStringLiteral("Pop"),
                                                QStringLiteral("Song44.rgt"), QStringLiteral("Song44")));
        // The state after the user's work is the mark for the rest of the pass: whatever the
        // starts do, these two playlists must keep exactly these bytes.
        const QByteArray gig = f.read(QStringLiteral("Playlist/Gig.tsv"));
        const QByteArray gig3 = f.read(QStringLiteral("Playlist/Gig3.tsv"));
        EXPECT_EQ(gig, kListHeader + line("Song02", "Song02") + line("Song03", "Song03") + line("Song99", "Song99")
                           + line("Song44", "Song44") + line("Neu & Süß", "Song02"));

        for (int start = 0; start < 2; ++start) {
            const foundation::UserMessage message = RepairCleanerRename(f.context).first();
            EXPECT_EQ(message.key, QStringLiteral("15238"));
            EXPECT_EQ(message.p2, QStringLiteral("Gig2"));
            EXPECT_EQ(f.read(QStringLiteral("Playlist/Gig.tsv")), gig);
            EXPECT_EQ(f.read(QStringLiteral("Playlist/Gig3.tsv")), gig3);
        }

        gig2.makeWritable();
        int writes = 0;
        // The first start may be stopped before one of its writes and its result is not looked at.
        // The second runs without a stop and must find a state it can finish, or one already
        // finished, and so has no message in either case.
        RepairCleanerRename(f.context, {}, [&](CleanerRenameStep step) {
            return step == CleanerRenameStep::BeforeWrite && ++writes == kill;
        });
        const foundation::UserMessage message = RepairCleanerRename(f.context).first();
        EXPECT_TRUE(message.isEmpty()) << message.key.toStdString();
        // Each row has moved one step: Song01 to Song02 and Song02 to Song03. Had the killed start
        // and the next one both applied the renames, the first row would read Song03 and the
        // second Song99.
        EXPECT_EQ(f.read(QStringLiteral("Playlist/Gig2.tsv")), kListHeader + line("Song02", "Song02") + line("Song03", "Song03"));
        EXPECT_EQ(f.read(QStringLiteral("Playlist/Gig.tsv")), gig);
        EXPECT_EQ(f.read(QStringLiteral("Playlist/Gig3.tsv")), gig3);
        EXPECT_FALSE(exists(QStringLiteral("DB/CleanerRename.journal")));
        EXPECT_TRUE(f.sink.messages.empty());
        if (writes < kill)
            break;
    }
}

// Before any other rename rewrites playlists, a waiting journal is
// completed; while a playlist still cannot take it, every bank its renames
// name, by an old or a new name in any case, is one another rename must not
// reach first; any bank when the journal cannot be read whole.
TEST_F(CleanerChain, WhatAWaitingJournalStillHoldsBackBeforeAnotherRename)
{
    const ChainCase chain{"", {"Song01", "Song02", "Song03", "Song04"}, {"Song03>Song99", "Song02>Song03", "Song01>Song02"}};
    writeBanks(chain.banks);
    f.write(QStringLiteral("Playlist/Gig2.tsv"), kListHeader + "Song01\tI:/Bank/Pop/Song01.rgt\t1\tOFF\n");
    test::UnwritableFile gig2(f.path(QStringLiteral("Playlist/Gig2.tsv")));
    if (gig2.writable())
        GTEST_SKIP() << "no way to make a file unwritable here";
    scan(bank() + QStringLiteral("/*.*"));
    cleaner.renameList(bankRequest(proposals(chain.renames)), view);

    const WaitingCleanerRenames waiting = completeWaitingCleanerRenames(f.context);
    EXPECT_TRUE(waiting.waiting);
    EXPECT_EQ(waiting.said.value(0).key, QStringLiteral("15238"));
    EXPECT_EQ(waiting.said.value(0).p2, QStringLiteral("Gig2"));
    // These names are old or new ones in the renames, partly in other letter case. Song04 is a
    // bank of the same folder that no rename names, and Song9 shows that the whole name is
    // compared and not its beginning.
    for (const char* bank : {"Song01.rgt", "SONG02.RGT", "song03.rgt", "Song99.rgt"})
        EXPECT_TRUE(waiting.meets(QLatin1String(bank))) << bank;
    for (const char* bank : {"Song04.rgt", "Song9.rgt", "Süß & Co’s.rgt"})
        EXPECT_FALSE(waiting.meets(QString::fromUtf8(bank))) << bank;

    const QByteArray journal = f.read(QStringLiteral("DB/CleanerRename.journal"));
    // Half a journal cannot tell which banks its lost part named, so meets says yes even for
    // Song04, which the whole journal let pass a moment ago. The full journal is put back
    // afterwards so that the last part can complete it.
    f.write(QStringLiteral("DB/CleanerRename.journal"), journal.left(journal.size() / 2));
    const WaitingCleanerRenames damaged = completeWaitingCleanerRenames(f.context);
    EXPECT_EQ(damaged.said.value(0).key, QStringLiteral("15235"));
    EXPECT_TRUE(damaged.meets(QStringLiteral("Song04.rgt")));
    f.write(QStringLiteral("DB/CleanerRename.journal"), journal);

    gig2.makeWritable();
    const WaitingCleanerRenames done = completeWaitingCleanerRenames(f.context);
    EXPECT_FALSE(done.waiting);
    EXPECT_TRUE(done.said.isEmpty()) << done.said.value(0).key.toStdString();
    EXPECT_FALSE(done.meets(QStringLiteral("Song99.rgt")));
    EXPECT_EQ(f.read(QStringLiteral("Playlist/Gig2.tsv")), kListHeader + "Song02\tI:/Bank/Pop/Song02.rgt\t1\tOFF\n");
}

// A journal a kill left, as the next start finds it: killed after the first
// rename of the renumbering.
class CleanerJournalAtStart : public CleanerChain {
protected:
    // The state left for the tests is: Song99.rgt and Song01.rgt on disk, while the notes and the
    // playlist still use Song01 and Song02. The journal and the playlist are kept as bytes, so a
    // test can put back an altered journal and check that the playlist did not change.
    CleanerJournalAtStart()
    {
        writeBanks({QStringLiteral("Song01"), QStringLiteral("Song02")});
        scan(bank() + QStringLiteral("/*.*"));
        RenameRequest request = bankRequest(proposals(kRenames));
        request.stopAt = [](CleanerRenameStep step) { return step == CleanerRenameStep::BankRenamed; };
        cleaner.renameList(request, view);
        journal = f.read(QStringLiteral("DB/CleanerRename.journal"));
        list = f.read(QStringLiteral("Playlist/Gig.tsv"));
    }
    const QStringList kRenames = {QStringLiteral("Song02>Song99"), QStringLiteral("Song01>Song02")};
    QByteArray journal;
    QByteArray list;

    // The start completes the first rename, names the second, which the
    // kill kept the run from, and has the song tables built anew.
    void expectSecondRenameLeft(const CleanerRepair& repair) const
    {
        // The counts in the note are one rename carried out and one left, and p2 names the one
        // left with its old path and new name. As this helper returns void, a failed assertion
        // ends the helper and the test goes on.
        ASSERT_EQ(repair.said.size(), 1) << repair.said.value(1).key.toStdString();
        EXPECT_EQ(repair.first().key, QStringLiteral("15249"));
        EXPECT_EQ(repair.first().p1, QStringLiteral("1"));
        EXPECT_TRUE(repair.first().p2.endsWith(QDir::toNativeSeparators(QStringLiteral("/Pop/Song01.rgt >> Song02.rgt"))))
            << repair.first().p2.toStdString();
        EXPECT_EQ(repair.first().p3, QStringLiteral("1"));
        EXPECT_TRUE(repair.songTablesStale);
    }
};

TEST_F(CleanerJournalAtStart, ADamagedJournalIsKeptNamedAndChangesNothing)
{
    const QString path = f.path(QStringLiteral("DB/CleanerRename.journal"));
    // replace changes its array in place, so each entry edits a copy of the journal. An entry
    // whose search text was not found would equal the intact journal, and the start would complete
    // it instead of giving the expected key. The keys tell the kinds of damage apart: 15235 a
    // journal cut short, 15245 a path that leads elsewhere, 15246 an entry that cannot be true.
    const struct {
        const char* name;
        QByteArray bytes; // empty with directory: a journal that cannot be read
        bool directory;
        const char* key;
    } cases[] = {
        {"empty", "", false, "15233"},
        {"garbage", "\x89PNG\r\n\x1a\n\x00\x01 not a journal", false, "15234"},
        {"a line that is no rename", QByteArray(journal).replace("\nbank\t", "\nbank\x01"), false, "15234"},
        {"cut in half", journal.left(journal.size() / 2), false, "15235"},
        {"its end line lost", journal.left(journal.lastIndexOf("end\n")), false, "15235"},
        {"unreadable", "", true, "15236"},
        // Entries that lead out of the Bank folder or into another folder.
        {"a new name up and out", QByteArray(journal).replace("\tPop/Song99.rgt", "\t../Elsewhere/Song99.rgt"), false,
         "15245"},
        {"an old name up and out", QByteArray(journal).replace("\tPop/Song01.rgt", "\tPop/../../DB/regs.dbf"), false,
         "15245"},
        {"an absolute path elsewhere", QByteArray(journal).replace("\tPop/Song99.rgt", "\t/tmp/Song99.rgt"), false,
         "15245"},
        {"into another folder", QByteArray(journal).replace("\tPop/Song99.rgt", "\tRock/Song99.rgt"), false, "15245"},
        // Entries that name what no file can be called, or a rename done
        // that the banks on disk do not show (Song01.rgt is still there).
        {"a NUL in a done rename's new name",
         QByteArray(journal).replace("\tPop/Song02.rgt\tplanned", QByteArray("\tPop/So") + '\0' + "ng09.rgt\tdone"), false,
         "15246"},
        {"a new name of a megabyte",
         QByteArray(journal).replace("\tPop/Song02.rgt\tplanned", "\tPop/" + QByteArray(1 << 20, 'x') + ".rgt\tdone"),
         false, "15246"},
        {"a new name with a separator", QByteArray(journal).replace("\tPop/Song02.rgt\tplanned", "\tPop/So\\ng09.rgt\tdone"),
         false, "15246"},
        {"an old name that is no UTF-8", QByteArray(journal).replace("\tPop/Song01.rgt", "\tPop/S\xf6ng01.rgt"), false,
         "15246"},
        {"an empty new name", QByteArray(journal).replace("\tPop/Song02.rgt\tplanned", "\tPop/\tdone"), false, "15246"},
        {"a done rename the disk does not show",
         QByteArray(journal).replace("\tPop/Song02.rgt\tplanned", "\tPop/Song09.rgt\tdone"), false, "15246"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The place may hold a file or, after the case "unreadable", a folder. Each call removes
        // one of the two, so the next case starts with neither.
        QFile::remove(path);
        QDir(path).removeRecursively();
        if (c.directory)
            QDir().mkpath(path);
        else
            f.write(QStringLiteral("DB/CleanerRename.journal"), c.bytes);
        const foundation::UserMessage message = RepairCleanerRename(f.context).first();
        EXPECT_EQ(message.key, QLatin1String(c.key));
        EXPECT_EQ(message.p1, QDir::toNativeSeparators(path));
        // With these two keys the journal could be read and one entry is at fault, so p2 names it.
        // With the others there is no single entry to name, and p2 must be empty.
        const bool namesTheEntry = QLatin1String(c.key) == QLatin1String("15245") || QLatin1String(c.key) == QLatin1String("15246");
        EXPECT_EQ(message.p2.isEmpty(), !namesTheEntry) << message.p2.toStdString();
        // The limit matters for the name of a megabyte, which has to be shortened before it is
        // shown. The check after it does the same for the entry holding a NUL character.
        EXPECT_LT(message.p2.size(), 400);
        EXPECT_FALSE(message.p2.contains(QChar(0)));
        if (!c.directory) {
            EXPECT_EQ(f.read(QStringLiteral("DB/CleanerRename.journal")), c.bytes);
        }
        // One bad entry holds back the whole journal: the rename of Song02, which really was done,
        // is not carried into the playlist or the notes either, and the banks stay as the kill
        // left them.
        EXPECT_EQ(f.read(QStringLiteral("Playlist/Gig.tsv")), list);
        EXPECT_EQ(filesIn(QStringLiteral("Bank/Pop")), QStringList({"Song01.rgt", "Song99.rgt"}));
        EXPECT_EQ(filesIn(QStringLiteral("InfoFile/Pop")), QStringList({"Song01.rtf", "Song02.rtf"}));
    }
}

// A folder inside the Bank folder that shows files lying elsewhere, through
// a link or a bind mount, is no folder of the Bank: a journal entry naming a
// bank there renames nothing and is named.
TEST_F(CleanerJournalAtStart, AnEntryThroughABindMountOrALinkOutOfTheBankFolderRenamesNothing)
{
    const QByteArray outsideBank = "Not a bank of the Bank folder";
    for (const char* name : {"Outside/Song01.rgt", "Outside/Song02.rgt"})
        f.write(QLatin1String(name), outsideBank);
    const QString inner = bank() + QStringLiteral("/Inner & Co");
    ASSERT_TRUE(QFile::link(f.path(QStringLiteral("Outside")), inner));
    // Each path in the journal now goes through "Inner & Co". As text these paths lie below the
    // Bank folder without any "..", so only a look at where the folder really leads can tell that
    // they do not.
    const QByteArray throughInner = QByteArray(journal).replace("\tPop/", "\tInner & Co/");
    for (const char* road : {"link", "bind mount"}) {
        SCOPED_TRACE(road);
        // Declared inside the loop, so the mount object ends with its pass. The link is replaced
        // by an empty folder of the same name first, since a bind mount needs a real folder to
        // cover. Where mounting is not permitted, the pass with the link has already been checked
        // before the test is skipped.
        std::optional<test::BindMount> bound;
        if (QLatin1String(road) == QLatin1String("bind mount")) {
            ASSERT_TRUE(QFile::remove(inner));
            ASSERT_TRUE(QDir().mkpath(inner));
            bound.emplace(f.path(QStringLiteral("Outside")), inner);
            if (!bound->mounted())
                GTEST_SKIP() << "mounting is not permitted here";
        }
        f.write(QStringLiteral("DB/CleanerRename.journal"), throughInner);
        const foundation::UserMessage message = RepairCleanerRename(f.context).first();
        EXPECT_EQ(message.key, QStringLiteral("15245"));
        EXPECT_TRUE(message.p2.contains(QStringLiteral("Inner & Co"))) << message.p2.toStdString();
        // The outside folder is read by its own path, so the check does not depend on the link or
        // the mount. Both files must keep their names, and the journal must stay as it was.
        EXPECT_EQ(filesIn(QStringLiteral("Outside")), QStringList({"Song01.rgt", "Song02.rgt"}));
        EXPECT_EQ(f.read(QStringLiteral("Outside/Song02.rgt")), outsideBank);
        EXPECT_EQ(f.read(QStringLiteral("DB/CleanerRename.journal")), throughInner);
        EXPECT_EQ(f.read(QStringLiteral("Playlist/Gig.tsv")), list);
    }
}

TEST_F(CleanerJournalAtStart, AJournalWrittenWithCrLfIsReadAsWritten)
{
    QByteArray crlf = journal;
    // Each line end gets a CR in front, as an editor or a copy on another system may do. The
    // result has to be the same as with the original bytes, down to the text of the note.
    f.write(QStringLiteral("DB/CleanerRename.journal"), crlf.replace("\n", "\r\n"));
    expectSecondRenameLeft(RepairCleanerRename(f.context));
    expectRenamed({"", {"Song01", "Song02"}, kRenames}, 1);
}

// The journal names the banks below the bank folder: at the next start the
// stick may be mounted at another path.
TEST_F(CleanerJournalAtStart, TheStickMountedElsewhereAtTheNextStartIsCompleted)
{
    // This is what makes the move possible: a journal holding the full path of the Bank folder
    // would point to a place that no longer exists after the rename below.
    EXPECT_FALSE(journal.contains(bank().toUtf8()));
    ASSERT_TRUE(QDir().rename(bank(), f.path(QStringLiteral("Stick2"))));
    f.settings.setup.bankFolder = f.path(QStringLiteral("Stick2"));
    expectSecondRenameLeft(RepairCleanerRename(f.context));
    EXPECT_EQ(QDir(f.path(QStringLiteral("Stick2/Pop"))).entryList(QDir::Files, QDir::Name),
              QStringList({"Song01.rgt", "Song99.rgt"}));
    // The playlist rows still begin with "I:/Bank/" although the folder is now called Stick2. That
    // part is the fixed form in which a playlist names its banks and does not follow the folder
    // set up on this computer.
    EXPECT_EQ(f.read(QStringLiteral("Playlist/Gig.tsv")),
              kListHeader + "Song01\tI:/Bank/Pop/Song01.rgt\t1\tOFF\nSong99\tI:/Bank/Pop/Song99.rgt\t1\tOFF\n");
    EXPECT_FALSE(exists(QStringLiteral("DB/CleanerRename.journal")));
}

// An older program's journal: full paths, no states; the banks on disk tell.
TEST_F(CleanerJournalAtStart, AnOlderJournalWithFullPathsIsStillCompleted)
{
    const QString pop = bank() + QStringLiteral("/Pop/");
    // Such a journal has no end line either, and must not be taken for one cut short. With no
    // state given, the disk decides: Song99.rgt is there, so the first rename was done; Song01.rgt
    // is still there and no Song02.rgt, so the second was not.
    f.write(QStringLiteral("DB/CleanerRename.journal"),
            ("bank\t" + pop + "Song02.rgt\t" + pop + "Song99.rgt\nbank\t" + pop + "Song01.rgt\t" + pop + "Song02.rgt\n")
                .toUtf8());
    expectSecondRenameLeft(RepairCleanerRename(f.context));
    expectRenamed({"", {"Song01", "Song02"}, kRenames}, 1);
}

// A Db folder that cannot be written at the next start: the renames are not
// carried (a later start would carry them twice), the start says so, and
// once the folder can be written the next start completes the run.
TEST_F(CleanerJournalAtStart, AReadOnlyDbFolderIsSaidAndNothingIsCarriedTwice)
{
    // Each write of the journal fails with a text, which stands in for a folder without write
    // permission. The banks and the playlist could be written, so leaving them alone is a decision
    // of the start. The second call passes no writer and completes the run.
    const JournalWriter refused = [](const QString&, const QByteArray&) { return QStringLiteral("read-only"); };
    const foundation::UserMessage message = RepairCleanerRename(f.context, refused).first();
    EXPECT_EQ(message.key, QStringLiteral("15237"));
    EXPECT_EQ(message.p1, QDir::toNativeSeparators(f.path(QStringLiteral("DB"))));
    EXPECT_EQ(f.read(QStringLiteral("DB/CleanerRename.journal")), journal);
    EXPECT_EQ(f.read(QStringLiteral("Playlist/Gig.tsv")), list);
    expectSecondRenameLeft(RepairCleanerRename(f.context));
    expectRenamed({"", {"Song01", "Song02"}, kRenames}, 1);
}

TEST(CleanerSubFolder, TheMainWindowsFilterNamesTheFolderToScan)
{
    // The value of SubDir decides the folder; the condition on Bank in front of it plays no part.
    // "*" alone or an empty filter means the whole Bank folder. A backslash becomes a slash and a
    // "*" at the end is dropped: "Pop\*" gives "Pop/" and then the pattern "*.*". The Bank folder
    // is passed with its closing slash, which is not doubled in the result.
    const struct {
        const char* filter;
        const char* scanText;
    } cases[] = {
        {"Bank=\"*\" and SubDir=\"Rock\"", "/m/Bank/Rock/*.*"},
        {"SubDir=\"*\"", "/m/Bank/*.*"},
        {"Bank=\"*\" and SubDir=\"*\"", "/m/Bank/*.*"},
        {"SubDir=\"Pop\\*\"", "/m/Bank/Pop/*.*"},
        {"SubDir=\"Pop\\Live\"", "/m/Bank/Pop/Live/*.*"},
        {"", "/m/Bank/*.*"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NameCleaner::subFolderScanText(QString::fromUtf8(c.filter), QStringLiteral("/m/Bank/")),
                  QString::fromUtf8(c.scanText))
            << c.filter;
}

} // namespace
} // namespace brenkolt::sync
