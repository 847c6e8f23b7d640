// The script playlist on bank trees and song tables made in code: one entry
// per bank that owns a script, banks already in the playlist left out, the
// walk stopped by Cancel and by the limit; and the steps every run shares:
// the working note over an existing playlist, the playlist table built for
// the editor, and the work file removed.

#include "platform/dbf/table.h"
#include "foundation/event_pump.h"
#include "playlist/listen_table.h"
#include "playlist/playlist_builder.h"
#include "playlist/script_playlist.h"
#include "tests/playlist/playlist_fixture.h"
#include "tests/support/song_table_builder.h"

#include <functional>
#include <memory>

namespace brenkolt::playlist {
namespace {

// Records what the run shows; a pending-events hook plays the user's clicks.
class RecordingRunView : public PlaylistRunView, public foundation::EventPump {
public:
    QStringList notes; // "open <key>" / "close"
    QList<int> counts;
    int eventRuns = 0;
    std::function<void()> onEvents;

    void showWorkingNote(const foundation::UserMessage& message) override
    {
        notes << QStringLiteral("open ") + message.key;
        open = true;
    }
    void closeWorkingNote() override
    {
        if (open)
            notes << QStringLiteral("close");
        open = false;
    }
    void runPending() override
    {
        ++eventRuns;
        if (onEvents)
            onEvents();
    }
    void showScriptPlaylistCount(int count) override { counts << count; }
    bool open = false;
};

const QByteArray kScriptListHeader = "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\n";
const QByteArray kSchlager = "Schlager & Volksmusik!";
const QByteArray kTanze = "T\xC3\xA4nze f\xC3\xBCr Gro\xC3\x9Fm\xC3\xBCtter";
const QByteArray kWolkenTitle = "\xC3\x9C" "ber den Wolken \xE2\x80\x93 Reinhard Mey Version extended live 2024";
const QByteArray kWolken = kWolkenTitle + ".S917.RGT";

class ScriptPlaylist : public ::testing::Test {
protected:
    ScriptPlaylist()
    {
        test::SongTableBuilder songs;
        songs.bank("Pop", "Song.S917.RGT", {"One"});
        songs.bank("Pop", "Abba2.S917.RGT", {"Two"});
        songs.bank("Rock", "Queen.S917.RGT", {"Three"});
        songs.bank("Rock", "Beatles.S917.RGT", {"Four"});
        // Names the song tables keep cut, with the keys of the whole names.
        songs.bank(kSchlager, kWolken);
        songs.bank(kTanze, "Walzer.S917.RGT");
        QString error;
        EXPECT_TRUE(songs.write(f.path(QStringLiteral("DB")), &error)) << qPrintable(error);
        EXPECT_TRUE(songs.createBankFiles(f.path(QStringLiteral("Bank"))));
        regsi = std::make_unique<platform::dbf::Table>(f.path(QStringLiteral("DB/regsi.dbf")));
        EXPECT_TRUE(regsi->open());
        regsi->setFilterText("SubDir=\"Rock\"");
        regsi->setFiltered(true);
        builder.setRunLinks({&listen, [this] { return regsi.get(); }, &view, &view});
    }

    PlaylistJob scriptJob(const QString& name = QStringLiteral("Live.tsv"))
    {
        PlaylistJob job;
        job.function = PlaylistFunction::ScriptPlaylist;
        job.playlist = f.path(QStringLiteral("Playlist/") + name);
        job.source = f.path(QStringLiteral("Program/YMS/Bank"));
        job.MemoryNew = QStringLiteral("OFF");
        job.OpenViewNew = QStringLiteral("OFF");
        job.newBase = QStringLiteral("I:/Bank");
        job.directoryFilter.clear();
        job.settingTests = false;
        return job;
    }
    void writeScripts(const QStringList& names)
    {
        for (const QString& name : names)
            f.write(QStringLiteral("Program/YMS/Bank/%1/%2").arg(name.left(1), name), "1: F0 F7\n");
    }

    test::PlaylistFolders f;
    test::FakeSongTypes songTypes;
    ListenTable listen{f.context, songTypes};
    std::unique_ptr<platform::dbf::Table> regsi;
    RecordingRunView view;
    PlaylistBuilder builder{f.context, songTypes};
};

TEST(ScriptKey, KeepsTheDotSoThatOnlyTheBankOfThatNameMatches)
{
    EXPECT_EQ(scriptKey(QStringLiteral("/x/YMS/Bank/S/Song.S917.yms")), QStringLiteral("Song.S917."));
    EXPECT_EQ(scriptKey(QStringLiteral("/x/Abba.yms")), QStringLiteral("Abba."));
    EXPECT_EQ(scriptKey(QStringLiteral("/x/Pad.YMS ")), QStringLiteral("Pad."));
}

TEST_F(ScriptPlaylist, ANewPlaylistGetsOneEntryPerBankThatOwnsAScript)
{
    // Other and Abba have no bank row of their own (Abba2 is another bank).
    writeScripts({QStringLiteral("Song.S917.yms"), QStringLiteral("Other.yms"), QStringLiteral("Abba.yms"),
                  QStringLiteral("Queen.S917.yms")});
    const PlaylistRunOutcome outcome = builder.RunPlaylistFunction(scriptJob());
    EXPECT_EQ(outcome.count, 2);
    const QByteArray content = f.read(QStringLiteral("Playlist/Live.tsv"));
    EXPECT_TRUE(content.startsWith(kScriptListHeader));
    EXPECT_EQ(content.count('\n'), 3);
    EXPECT_TRUE(content.contains("\nSong\tI:/Bank/Pop/Song.S917.RGT\tOFF\tOFF\n"));
    EXPECT_TRUE(content.contains("\nQueen\tI:/Bank/Rock/Queen.S917.RGT\tOFF\tOFF\n"));
    ASSERT_EQ(f.sink.keys(), QStringList{QStringLiteral("16204")});
    EXPECT_EQ(f.sink.messages[0].p2, QStringLiteral("2"));
    EXPECT_EQ(view.counts, (QList<int>{1, 2}));
    // regsi.dbf is left showing every bank of every folder.
    EXPECT_EQ(regsi->filterText(), QByteArray("Bank=\"*\" and SubDir=\"*\""));
    EXPECT_TRUE(regsi->isFiltered());
    // A new playlist needs no working note.
    EXPECT_TRUE(view.notes.isEmpty());
}

// The index keeps the folder and the bank cut: the entries name them whole.
TEST_F(ScriptPlaylist, BanksWithNamesLongerThanTheIndexKeepsGetTheirWholeNames)
{
    writeScripts({QString::fromUtf8(kWolkenTitle + ".S917.yms"), QStringLiteral("Walzer.S917.yms")});
    EXPECT_EQ(builder.RunPlaylistFunction(scriptJob()).count, 2);
    const QByteArray content = f.read(QStringLiteral("Playlist/Live.tsv"));
    EXPECT_TRUE(content.contains("\n" + kWolkenTitle + "\tI:/Bank/" + kSchlager + "/" + kWolken + "\tOFF\tOFF\n"))
        << content.constData();
    EXPECT_TRUE(content.contains("\nWalzer\tI:/Bank/" + kTanze + "/Walzer.S917.RGT\tOFF\tOFF\n")) << content.constData();
}

TEST_F(ScriptPlaylist, AnExistingPlaylistGetsOnlyTheBanksItLacks)
{
    f.write(QStringLiteral("Playlist/Live.tsv"), kScriptListHeader + "Song (1)\tI:/Bank/Pop/Song.S917.RGT\t0\tOFF\n");
    writeScripts({QStringLiteral("Song.S917.yms"), QStringLiteral("Beatles.S917.yms")});
    PlaylistJob job = scriptJob();
    job.sortByTitle = true;
    builder.RunPlaylistFunction(job);
    EXPECT_EQ(f.read(QStringLiteral("Playlist/Live.tsv")),
              kScriptListHeader + "Beatles\tI:/Bank/Rock/Beatles.S917.RGT\tOFF\tOFF\n"
                        "Song (1)\tI:/Bank/Pop/Song.S917.RGT\t0\tOFF\n");
    ASSERT_EQ(f.sink.keys(), QStringList{QStringLiteral("16204")});
    EXPECT_EQ(f.sink.messages[0].p2, QStringLiteral("2"));
    // The playlist was read into the playlist table under the working note;
    // the table is given up afterwards and the editor's flag cleared.
    EXPECT_EQ(view.notes, (QStringList{QStringLiteral("open 16222"), QStringLiteral("close")}));
    EXPECT_FALSE(listen.PlaylistEditorLoading());
    EXPECT_FALSE(listen.built());
    EXPECT_FALSE(listen.Dbf3().isOpen());

    // Nothing new the second time; the report still counts the entries.
    f.sink.messages.clear();
    builder.RunPlaylistFunction(job);
    EXPECT_EQ(f.read(QStringLiteral("Playlist/Live.tsv")).count('\n'), 3);
    ASSERT_EQ(f.sink.keys(), QStringList{QStringLiteral("16204")});
    EXPECT_EQ(f.sink.messages[0].p2, QStringLiteral("2"));
}

// A playlist with CR LF keeps it for the entries added.
TEST_F(ScriptPlaylist, TheEntriesTakeThePlaylistsLineEnd)
{
    f.write(QStringLiteral("Playlist/Live.tsv"),
            "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\r\nSong (1)\tI:/Bank/Pop/Song.S917.RGT\t0\tOFF\r\n");
    writeScripts({QStringLiteral("Song.S917.yms"), QStringLiteral("Beatles.S917.yms")});
    PlaylistJob job = scriptJob();
    job.sortByTitle = true;
    builder.RunPlaylistFunction(job);
    EXPECT_EQ(f.read(QStringLiteral("Playlist/Live.tsv")),
              "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\r\nBeatles\tI:/Bank/Rock/Beatles.S917.RGT\tOFF\tOFF\r\n"
              "Song (1)\tI:/Bank/Pop/Song.S917.RGT\t0\tOFF\r\n");
}

TEST_F(ScriptPlaylist, CancelStopsTheWalkAfterTheScriptInWork)
{
    writeScripts({QStringLiteral("Song.S917.yms"), QStringLiteral("Queen.S917.yms"),
                  QStringLiteral("Beatles.S917.yms")});
    view.onEvents = [this] { builder.requestCancel(); };
    EXPECT_EQ(builder.RunPlaylistFunction(scriptJob()).count, 1);
    EXPECT_EQ(view.eventRuns, 1);
    EXPECT_EQ(f.read(QStringLiteral("Playlist/Live.tsv")).count('\n'), 2);
    ASSERT_EQ(f.sink.keys(), QStringList{QStringLiteral("16204")});

    // The next run starts afresh.
    view.onEvents = nullptr;
    builder.RunPlaylistFunction(scriptJob(QStringLiteral("Second.tsv")));
    EXPECT_EQ(f.read(QStringLiteral("Playlist/Second.tsv")).count('\n'), 4);
}

TEST_F(ScriptPlaylist, TheLimitHoldsForAnAlmostFullPlaylist)
{
    QByteArray content = kScriptListHeader;
    for (int i = 0; i < 2499; ++i)
        content += "Song\tI:/Bank/Pop/Song.S917.RGT\tOFF\tOFF\n";
    f.write(QStringLiteral("Playlist/Full.tsv"), content);
    writeScripts({QStringLiteral("Queen.S917.yms"), QStringLiteral("Beatles.S917.yms")});
    EXPECT_EQ(builder.RunPlaylistFunction(scriptJob(QStringLiteral("Full.tsv"))).count, 2500);
    EXPECT_EQ(f.read(QStringLiteral("Playlist/Full.tsv")).count('\n'), 2501);
    EXPECT_EQ(f.sink.keys(), QStringList{QStringLiteral("16203")});

    // Full: nothing more goes in.
    f.sink.messages.clear();
    writeScripts({QStringLiteral("Song.S917.yms")});
    builder.RunPlaylistFunction(scriptJob(QStringLiteral("Full.tsv")));
    EXPECT_EQ(f.read(QStringLiteral("Playlist/Full.tsv")).count('\n'), 2501);
    EXPECT_EQ(f.sink.keys(), QStringList{QStringLiteral("16203")});
}

TEST_F(ScriptPlaylist, FailuresAreReported)
{
    writeScripts({QStringLiteral("Queen.S917.yms")});
    // A folder that does not exist cannot take the playlist.
    builder.RunPlaylistFunction(scriptJob(QStringLiteral("Gone/Live.tsv")));
    ASSERT_EQ(f.sink.keys(), QStringList{QStringLiteral("16226")});
    EXPECT_FALSE(f.exists(QStringLiteral("Playlist/Gone/Live.tsv")));

    // Without the song tables no bank is found; the playlist stays empty.
    f.sink.messages.clear();
    builder.setRunLinks({&listen, [] { return nullptr; }, &view, &view});
    EXPECT_EQ(builder.RunPlaylistFunction(scriptJob()).count, 0);
    EXPECT_EQ(f.read(QStringLiteral("Playlist/Live.tsv")), kScriptListHeader);
    EXPECT_EQ(f.sink.keys(), QStringList{QStringLiteral("16204")});
}

TEST_F(ScriptPlaylist, EveryRunRemovesTheWorkFileAndReportsPastTheWorkingNote)
{
    f.write(QStringLiteral("Playlist/Temp.txt"), "left over");
    f.write(QStringLiteral("Playlist/Live.tsv"), kScriptListHeader + "Song\tI:/Bank/Pop/Song.S917.RGT\tOFF\tOFF\n");
    PlaylistJob job = scriptJob();
    job.function = PlaylistFunction::Create;
    job.source = f.path(QStringLiteral("Bank"));
    builder.RunPlaylistFunction(job);
    // The note on the existing file closes before the report, which would
    // not show beside it.
    EXPECT_EQ(view.notes, (QStringList{QStringLiteral("open 16222"), QStringLiteral("close")}));
    EXPECT_EQ(f.sink.keys(), QStringList{QStringLiteral("16201")});
    // The playlist was read for the run alone: afterwards the table holds no
    // list, which the Playlist window would take for one the player opened.
    EXPECT_EQ(listen.PlaylistEntryCount(), 1);
    EXPECT_FALSE(listen.PlaylistEditorLoading());
    EXPECT_FALSE(listen.built());
    EXPECT_FALSE(listen.Dbf3().isOpen());

    job.function = PlaylistFunction::Append;
    builder.RunPlaylistFunction(job);
    EXPECT_FALSE(f.exists(QStringLiteral("Playlist/Temp.txt")));
    EXPECT_GE(view.eventRuns, 1);
}

} // namespace
} // namespace brenkolt::playlist
