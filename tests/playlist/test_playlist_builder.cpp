// Building playlists from bank trees made in code: create from a folder or
// one bank, the memory and view tests, the excluded folders, the cap, append
// twice, the merge and its question, the sorting, and the settings checks.

#include "playlist/playlist_builder.h"
#include "tests/playlist/playlist_fixture.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace brenkolt::playlist {
namespace {

using test::bankNameItem;
using test::bankTextItem;
using Field = PlaylistJobField;

// The fixture drives PlaylistBuilder over real folders and files, while messages go to f.sink and
// song type questions to a fake. GoogleTest builds a new Builder for each test, so files and
// recorded messages don't leak between tests, but cases looped inside one test share them and have
// to reset them.
class Builder : public ::testing::Test {
protected:
    // The entry makes the fake answer that Plain.S917.RGT has no TXT in memory 3. Banks not listed
    // here, such as Song.S917.RGT, pass the view test.
    Builder() { songTypes.missing.insert(QStringLiteral("Plain.S917.RGT|3|TXT")); }

    // A Create job that passes the settings check. Memory 3 is counted from one, while the REGIST
    // column counts from zero, so it is written as 2 with "(3)" added to the title. With
    // settingTests off, memory and view are written as asked without looking into the bank. Tests
    // copy the job and change just the fields they are about.
    PlaylistJob createJob(const QString& name = QStringLiteral("Live.tsv"))
    {
        PlaylistJob job;
        job.function = PlaylistFunction::Create;
        job.playlist = f.path(QStringLiteral("Playlist/") + name);
        job.source = f.path(QStringLiteral("Bank"));
        job.MemoryNew = QStringLiteral("3");
        job.OpenViewNew = QStringLiteral("OFF");
        job.newBase = QStringLiteral("I:/Bank");
        job.directoryFilter.clear();
        job.settingTests = false;
        return job;
    }
    QByteArray playlist(const QString& name = QStringLiteral("Live.tsv")) const
    {
        return f.read(QStringLiteral("Playlist/") + name);
    }

    // The builder is constructed from f.context and songTypes, and members are constructed in the
    // order of declaration, so both have to stay above it.
    test::PlaylistFolders f;
    test::FakeSongTypes songTypes;
    PlaylistBuilder builder{f.context, songTypes};
};

TEST_F(Builder, CreateWritesOneLinePerBankWithTheChosenMemoryAndView)
{
    // The flags say which memories hold something, counted from 1: memories 1 and 2 are held, 3 is
    // empty. The two tested cases below rest on that difference.
    f.writeBank(QStringLiteral("Bank/Pop/Song.S917.RGT"), {true, true, false});
    struct Case {
        const char* name;
        const char* memory;
        const char* view;
        bool tests;
        // The expected entry without its line end; the header and the final LF are added in the
        // comparison.
        QByteArray line;
    };
    // With testing on, memory 3 is found empty: the entry falls back to OFF, the title loses its
    // "(3)", and the view turns OFF too although TEXT was asked, because a view needs a memory.
    // Memory 2 is held, so it becomes REGIST 1 and keeps TEXT. Without testing, the same empty
    // memory 3 is written as 2.
    const QList<Case> cases = {
        {"memory 3", "3", "OFF", false, "Song (3)\tI:/Bank/Pop/Song.S917.RGT\t2\tOFF"},
        {"memory OFF", "OFF", "OFF", false, "Song\tI:/Bank/Pop/Song.S917.RGT\tOFF\tOFF"},
        {"memory 3 empty, tested", "3", "TEXT", true, "Song\tI:/Bank/Pop/Song.S917.RGT\tOFF\tOFF"},
        {"memory 2 held, tested", "2", "TEXT", true, "Song (2)\tI:/Bank/Pop/Song.S917.RGT\t1\tTEXT"},
        {"view not tested", "3", "SCORE", false, "Song (3)\tI:/Bank/Pop/Song.S917.RGT\t2\tSCORE"},
    };
    for (const Case& c : cases) {
        // Create refuses a playlist that exists already, so the file of the previous case has to
        // go first.
        QFile::remove(f.path(QStringLiteral("Playlist/Live.tsv")));
        // The key check below compares the whole list of messages, so those of the previous case
        // would make it fail.
        f.sink.messages.clear();
        PlaylistJob job = createJob();
        job.MemoryNew = QLatin1String(c.memory);
        job.OpenViewNew = QLatin1String(c.view);
        job.settingTests = c.tests;
        EXPECT_EQ(builder.RunPlaylistFunction(job).count, 1) << c.name;
        EXPECT_EQ(playlist(), "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\n" + c.line + '\n') << c.name;
        // ASSERT rather than EXPECT, since the next line indexes the first message and would read
        // past the end of an empty list.
        ASSERT_EQ(f.sink.keys(), QStringList{QStringLiteral("16204")}) << c.name;
        EXPECT_EQ(f.sink.messages[0].p2, QStringLiteral("1"));
    }
}

TEST_F(Builder, TheViewTestAsksTheBankSilently)
{
    // Memory 3 is held here, so the memory test passes and the view alone decides. The fake
    // reports TXT as missing, hence the entry keeps "(3)" and REGIST 2 but gets OFF as its viewer.
    f.writeBank(QStringLiteral("Bank/Pop/Plain.S917.RGT"), {true, true, true});
    PlaylistJob job = createJob();
    job.settingTests = true;
    job.OpenViewNew = QStringLiteral("TEXT");
    builder.RunPlaylistFunction(job);
    // Comparing the whole list also proves that the bank is asked once. The view TEXT of the job
    // reaches the song types as TXT, and the last field of the recorded query has to be 0.
    EXPECT_EQ(songTypes.queries, QStringList{QStringLiteral("Plain.S917.RGT|3|TXT|0")});
    EXPECT_TRUE(playlist().endsWith("Plain (3)\tI:/Bank/Pop/Plain.S917.RGT\t2\tOFF\n"));
}

TEST_F(Builder, CreateLeavesOutForeignAndDeletedBanksAndStopsAt2500)
{
    // Four banks of which two count: those under _foreign_ and DELETED are left out, and D.rgt
    // shows that the extension is matched whatever its case.
    f.writeBank(QStringLiteral("Bank/Pop/A.RGT"), {true});
    f.writeBank(QStringLiteral("Bank/_foreign_/B.RGT"), {true});
    f.writeBank(QStringLiteral("Bank/DELETED/C.RGT"), {true});
    f.writeBank(QStringLiteral("Bank/Pop/D.rgt"), {true});
    PlaylistJob job = createJob();
    job.MemoryNew = QStringLiteral("OFF");
    builder.RunPlaylistFunction(job);
    // D is expected ahead of A: without a sort option the lines are not in title order, and the
    // exact comparison fixes the order in which Create writes them.
    EXPECT_EQ(playlist(), "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\n"
                          "D\tI:/Bank/Pop/D.rgt\tOFF\tOFF\n"
                          "A\tI:/Bank/Pop/A.RGT\tOFF\tOFF\n");

    // One bank file as the source.
    job = createJob(QStringLiteral("One.tsv"));
    job.MemoryNew = QStringLiteral("OFF");
    // The path still comes out as I:/Bank/Pop/A.RGT, because the new base stands in for the bank
    // folder and not for the source; the Pop part survives even when the source is a single file.
    job.source = f.path(QStringLiteral("Bank/Pop/A.RGT"));
    builder.RunPlaylistFunction(job);
    EXPECT_EQ(playlist(QStringLiteral("One.tsv")), "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\nA\tI:/Bank/Pop/A.RGT\tOFF\tOFF\n");

    // An existing playlist is not touched.
    f.sink.messages.clear();
    // The same job runs a second time, now that One.tsv exists. It has to end with the one refusal
    // message and leave the bytes alone.
    builder.RunPlaylistFunction(job);
    EXPECT_EQ(f.sink.keys(), QStringList{QStringLiteral("16201")});
    EXPECT_EQ(playlist(QStringLiteral("One.tsv")), "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\nA\tI:/Bank/Pop/A.RGT\tOFF\tOFF\n");

    // The bank is built once and its bytes are written under many names, since the cap depends on
    // the number of files and not on what they hold.
    const QByteArray bank = test::BankBuilder().memory(bankNameItem("Reg")).build();
    // Names run from 0000.RGT to 2502.RGT. Together with A.RGT and D.rgt that makes 2505 banks
    // that qualify, five more than the cap.
    for (int i = 0; i < 2503; ++i)
        test::writeFileBytes(f.path(QStringLiteral("Bank/Pop/%1.RGT").arg(i, 4, 10, QLatin1Char('0'))), bank);
    job = createJob(QStringLiteral("Big.tsv"));
    job.MemoryNew = QStringLiteral("OFF");
    f.sink.messages.clear();
    EXPECT_EQ(builder.RunPlaylistFunction(job).count, 2500);
    // Reaching the cap replaces the usual closing message 16204; it doesn't come in addition to
    // it.
    EXPECT_EQ(f.sink.keys(), QStringList{QStringLiteral("16203")});
    // 2500 entries and the header line give 2501 line ends.
    EXPECT_EQ(playlist(QStringLiteral("Big.tsv")).count('\n'), 2501);
}

TEST_F(Builder, AppendAddsOnlyTheBanksThePlaylistLacks)
{
    f.writeBank(QStringLiteral("Bank/Pop/A.RGT"), {true});
    f.writeBank(QStringLiteral("Bank/Rock/B.RGT"), {true});
    PlaylistJob job = createJob();
    job.MemoryNew = QStringLiteral("OFF");
    // Creating from Pop alone lists A and leaves B for the Append, whose source is the whole bank
    // folder.
    job.source = f.path(QStringLiteral("Bank/Pop"));
    builder.RunPlaylistFunction(job);

    job.function = PlaylistFunction::Append;
    job.source = f.path(QStringLiteral("Bank"));
    f.sink.messages.clear();
    // The count returned is the number of entries in the playlist afterwards, here 2, and not the
    // number added. The added number travels in p1 of the first message.
    EXPECT_EQ(builder.RunPlaylistFunction(job).count, 2);
    EXPECT_EQ(playlist(), "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\n"
                          "A\tI:/Bank/Pop/A.RGT\tOFF\tOFF\n"
                          "B\tI:/Bank/Rock/B.RGT\tOFF\tOFF\n");
    // One bank of the two is added, and the note says one.
    EXPECT_EQ(f.sink.keys(), (QStringList{QStringLiteral("16221"), QStringLiteral("16204")}));
    EXPECT_EQ(f.sink.messages[0].p1, QStringLiteral("1"));

    f.sink.messages.clear();
    const QByteArray before = playlist();
    // The same Append again finds both banks listed, so the file stays byte for byte as it was and
    // a single different message replaces the pair above.
    EXPECT_EQ(builder.RunPlaylistFunction(job).count, 2);
    EXPECT_EQ(playlist(), before);
    EXPECT_EQ(f.sink.keys(), QStringList{QStringLiteral("16205")});

    // Another memory is another entry.
    job.MemoryNew = QStringLiteral("1");
    f.sink.messages.clear();
    EXPECT_EQ(builder.RunPlaylistFunction(job).count, 4);
    EXPECT_TRUE(playlist().endsWith("B (1)\tI:/Bank/Rock/B.RGT\t0\tOFF\nA (1)\tI:/Bank/Pop/A.RGT\t0\tOFF\n"));
}

// The note before an Append names the number of banks it appends: three new
// banks of a folder whose fourth is listed already are three, not two (the
// bank list holds no header line to take off).
TEST_F(Builder, AppendSaysHowManyBanksItAppends)
{
    f.writeBank(QStringLiteral("Bank/Pop & Rock/Alt.RGT"), {true});
    PlaylistJob job = createJob();
    job.MemoryNew = QStringLiteral("OFF");
    job.source = f.path(QStringLiteral("Bank/Pop & Rock"));
    builder.RunPlaylistFunction(job);
    // The new banks are written after the playlist was created, so Alt.RGT is the one listed
    // already. The names go through UTF-8 to bring the umlaut and the punctuation safely into both
    // file name and title.
    for (const char* name : {"Über.RGT", "Zwei.RGT", "Drei!.RGT"})
        f.writeBank(QStringLiteral("Bank/Pop & Rock/") + QString::fromUtf8(name), {true});
    const QByteArray before = playlist();

    job.function = PlaylistFunction::Append;
    f.sink.messages.clear();
    // Four entries in total, while the message below has to say 3: one was there and three are
    // new.
    EXPECT_EQ(builder.RunPlaylistFunction(job).count, 4);
    ASSERT_EQ(f.sink.keys(), (QStringList{QStringLiteral("16221"), QStringLiteral("16204")}));
    EXPECT_EQ(f.sink.messages[0].p1, QStringLiteral("3"));
    const QByteArray after = playlist();
    EXPECT_EQ(after.count('\n'), before.count('\n') + 3);
    // Each new title is looked for on its own, so this test doesn't depend on the order in which
    // the banks are appended.
    for (const char* name : {"Über", "Zwei", "Drei!"})
        EXPECT_TRUE(after.contains(QByteArray(name) + "\tI:/Bank/Pop & Rock/")) << name;
}

TEST_F(Builder, MergeAppendsTheSecondPlaylistAndOffersToDeleteIt)
{
    f.write(QStringLiteral("Playlist/Target.tsv"), "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\nb\tI:/B/x.RGT\tOFF\tOFF\n");
    // The source ends its lines with CR LF and the target with LF. The merged file has to take the
    // line end of the target and must not repeat the header of the source.
    f.write(QStringLiteral("Playlist/Source.tsv"), "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\r\nA\tI:/A/y.RGT\t1\tTEXT\r\n");
    PlaylistJob job;
    job.function = PlaylistFunction::Append;
    // With this flag, Append joins mergeSource to mergeTarget instead of collecting banks;
    // playlist and source of the job are not set here.
    job.mergeOffered = true;
    job.mergeTarget = f.path(QStringLiteral("Playlist/Target.tsv"));
    job.mergeSource = f.path(QStringLiteral("Playlist/Source.tsv"));
    job.sortByTitle = true;
    // The prepared answer is for the question whether to delete the merged source. True makes
    // Source.tsv disappear, as checked at the end of this part.
    f.sink.answers = {true};
    const PlaylistRunOutcome out = builder.RunPlaylistFunction(job);
    EXPECT_TRUE(out.mergeDone);
    EXPECT_EQ(out.count, 2);
    EXPECT_EQ(playlist(QStringLiteral("Target.tsv")),
              "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\nA\tI:/A/y.RGT\t1\tTEXT\nb\tI:/B/x.RGT\tOFF\tOFF\n");
    EXPECT_EQ(f.sink.keys(), (QStringList{QStringLiteral("16204"), QStringLiteral("16223")}));
    EXPECT_FALSE(f.exists(QStringLiteral("Playlist/Source.tsv")));

    // A target without a header line: each of its lines is an entry, and the
    // count says so.
    f.write(QStringLiteral("Playlist/Plain.tsv"), "b\tI:/B/x.RGT\tOFF\tOFF\nc\tI:/C/z.RGT\tOFF\tOFF\n");
    // The first merge deleted Source.tsv, so it has to be written again before the next one.
    f.write(QStringLiteral("Playlist/Source.tsv"), "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\nA\tI:/A/y.RGT\t1\tTEXT\n");
    job.mergeTarget = f.path(QStringLiteral("Playlist/Plain.tsv"));
    f.sink.messages.clear();
    f.sink.answers = {false};
    // Two lines of the target and one of the source make 3. Taking off one line for a header
    // without looking would give 2.
    EXPECT_EQ(builder.RunPlaylistFunction(job).count, 3);
    ASSERT_FALSE(f.sink.messages.empty());
    EXPECT_EQ(f.sink.messages[0].p2, QStringLiteral("3"));

    // A target that cannot be read is reported, and nothing is offered.
    f.write(QStringLiteral("Playlist/Source.tsv"), "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\nA\tI:/A/y.RGT\t1\tTEXT\n");
    job.mergeTarget = f.path(QStringLiteral("Playlist/Gone.tsv"));
    f.sink.messages.clear();
    // mergeDone is true even though the merge failed, so it can't be read as success; the message
    // tells the difference. The source must survive, as its entry went nowhere.
    EXPECT_TRUE(builder.RunPlaylistFunction(job).mergeDone);
    EXPECT_EQ(f.sink.keys(), QStringList{QStringLiteral("16226")});
    EXPECT_TRUE(f.exists(QStringLiteral("Playlist/Source.tsv")));
}

TEST_F(Builder, APlaylistThatCannotBeWrittenIsReported)
{
    f.writeBank(QStringLiteral("Bank/Pop/A.RGT"), {true});
    PlaylistJob job = createJob();
    // The folder Missing is not there, so opening the new file fails although the bank was found.
    // The count must then be 0, and the message carries the full path.
    job.playlist = f.path(QStringLiteral("Missing/Live.tsv"));
    EXPECT_EQ(builder.RunPlaylistFunction(job).count, 0);
    ASSERT_EQ(f.sink.keys(), QStringList{QStringLiteral("16226")});
    EXPECT_EQ(f.sink.messages[0].p1, job.playlist);
}

TEST_F(Builder, SortingKeepsTheHeaderFirstAndDropsBlankLines)
{
    f.write(QStringLiteral("Playlist/S.tsv"), "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\n\n"
                                              "beta\tI:/A/b.RGT\tOFF\tOFF\n"
                                              "Alpha\tI:/C/a.RGT\tOFF\tOFF\n\r\n"
                                              "gamma\tI:/B/c.RGT\t1\tTEXT\n");
    // T sorts by title. The file holds an empty line and one with just CR LF, and both have to go.
    ASSERT_TRUE(SortPlaylistFile(f.path(QStringLiteral("Playlist/S.tsv")), QLatin1Char('T')));
    EXPECT_EQ(playlist(QStringLiteral("S.tsv")), "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\n"
                                                 "Alpha\tI:/C/a.RGT\tOFF\tOFF\n"
                                                 "beta\tI:/A/b.RGT\tOFF\tOFF\n"
                                                 "gamma\tI:/B/c.RGT\t1\tTEXT\n");
    // D sorts by folder. The folders A, B and C give beta, gamma, Alpha, an order that neither the
    // titles nor the file names a, b and c would give.
    ASSERT_TRUE(SortPlaylistFile(f.path(QStringLiteral("Playlist/S.tsv")), QLatin1Char('D')));
    EXPECT_EQ(playlist(QStringLiteral("S.tsv")), "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\n"
                                                 "beta\tI:/A/b.RGT\tOFF\tOFF\n"
                                                 "gamma\tI:/B/c.RGT\t1\tTEXT\n"
                                                 "Alpha\tI:/C/a.RGT\tOFF\tOFF\n");
    // A file that can't be read is reported to the caller by false.
    EXPECT_FALSE(SortPlaylistFile(f.path(QStringLiteral("Playlist/None.tsv")), QLatin1Char('T')));
}

TEST_F(Builder, SettingsChecksPerFunction)
{
    struct Case {
        const char* name;
        PlaylistJob job;
        // The fields to mark, compared as a list, so their order counts as well as their presence.
        QList<Field> red;
        // An empty key means that no message is expected; fields can still be marked without one,
        // as in the case "stars".
        const char* key;
    };
    PlaylistJob good = createJob();
    PlaylistJob noPlaylist = good;
    noPlaylist.playlist = QStringLiteral("?");
    PlaylistJob relative = good;
    relative.playlist = QStringLiteral("Live.tsv");
    // A star means "keep what is there", which a new playlist can't do, so Create marks each of
    // them. The relative source is marked as well.
    PlaylistJob allStars = good;
    allStars.MemoryNew = QStringLiteral("*");
    allStars.OpenViewNew = QStringLiteral("*");
    allStars.newBase = QStringLiteral("*:/*");
    allStars.source = QStringLiteral("relative/Bank");
    // A viewer without a memory has nothing to open, so memory OFF together with TEXT marks the
    // viewer.
    PlaylistJob offRule = good;
    offRule.MemoryNew = QStringLiteral("OFF");
    offRule.OpenViewNew = QStringLiteral("TEXT");
    PlaylistJob nothing = good;
    nothing.function = PlaylistFunction::Change;
    nothing.MemoryNew = QStringLiteral("*");
    nothing.OpenViewNew = QStringLiteral("*");
    nothing.directoryFilter = QStringLiteral("*:/*");
    // The blanks around the star are deliberate: the value has to be trimmed before it counts as
    // unchanged.
    nothing.newBase = QStringLiteral(" *:/* ");
    // Differs from the job above in one field, which shows that sorting alone is enough to make a
    // Change worth running.
    PlaylistJob sorted = nothing;
    sorted.sortByTitle = true;
    PlaylistJob appendNoTsv = good;
    appendNoTsv.function = PlaylistFunction::Append;
    appendNoTsv.playlist = f.path(QStringLiteral("Playlist/Live.txt"));
    // The copy keeps Append from appendNoTsv. The target is a full path and the source is not, so
    // the pair fails, and the mark lands on the Playlist field that shows both names.
    PlaylistJob mergeBad = appendNoTsv;
    mergeBad.mergeOffered = true;
    mergeBad.mergeTarget = f.path(QStringLiteral("Playlist/A.tsv"));
    mergeBad.mergeSource = QStringLiteral("B.tsv");
    mergeBad.playlist = QStringLiteral("Live.tsv append to A.tsv");
    const QList<Case> cases = {
        {"good", good, {}, ""},
        {"no playlist", noPlaylist, {Field::Playlist}, "16213"},
        {"not a path", relative, {Field::Playlist}, "16213"},
        {"stars", allStars, {Field::OpenViewNew, Field::MemoryNew, Field::Source, Field::NewBase}, ""},
        {"memory off, view on", offRule, {Field::OpenViewNew}, "16215"},
        {"nothing to change",
         nothing,
         {Field::MemoryNew, Field::NewDrive, Field::OpenViewNew, Field::MemoryFilter, Field::FilterDrive,
          Field::OpenViewFilter, Field::SortByTitle, Field::SortByDirectory, Field::NewBase, Field::DirectoryFilter,
          Field::NewSubDir},
         "16214"},
        {"sorting is a change", sorted, {}, ""},
        {"append needs a .tsv", appendNoTsv, {Field::Playlist}, ""},
        {"merge pair needs paths", mergeBad, {Field::Playlist}, ""},
    };
    // checkExecute is called on its own, without the builder, so these cases run no playlist
    // function.
    for (const Case& c : cases) {
        const ExecuteCheck check = checkExecute(c.job);
        EXPECT_EQ(check.red, c.red) << c.name;
        EXPECT_EQ(check.message.key, QLatin1String(c.key)) << c.name;
    }
}

} // namespace
} // namespace brenkolt::playlist
