// Playing a playlist: entries found in the song tables and performed through
// the main grid, "Next" with its search for a playable entry, and the main
// filter put back.

#include "tests/playlist/playlist_controller_fixture.h"
#include "tests/support/fake_event_pump.h"
#include "tests/support/wait_for.h"

using namespace brenkolt;
using namespace brenkolt::playlist;

namespace {

using Fixture = test::PlaylistControllerFixture;

TEST_F(Fixture, DoubleClickPerformsTheSongRecordOfTheEntry)
{
    struct Case {
        const char* line;
        QList<QByteArray> performed;
        bool toggles; // both main toggles after the search
    };
    const Case cases[] = {
        {"Memory\tI:/Bank/Pop/Alpha.RGT\t1\tOFF", {"3"}, true},
        {"Whole bank\tI:/Bank/Pop/Alpha.RGT\tOFF\tOFF", {"1"}, false},
        {"Bank name in other case\tI:/Bank/POP/alpha.rgt\t2\tOFF", {}, true}, // the folder filter is exact
        {"Any case bank\tI:/Bank/Pop/alpha.rgt\t2\tOFF", {"4"}, true},
        {"Eleven rows below\tI:/Bank/Pop/Beta.RGT\t10\tOFF", {}, true},
        {"Ten rows below\tI:/Bank/Pop/Beta.RGT\t9\tOFF", {"15"}, true},
        {"Wrong folder\tI:/Bank/Rock/Alpha.RGT\t1\tOFF", {}, false},
        {"Unknown bank\tI:/Bank/Pop/Nowhere.RGT\t1\tOFF", {}, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.line);
        build(QByteArray(k.line) + '\n');
        main->performed.clear();
        c->takeMainFilterSnapshot();
        c->playCurrentEntry();
        EXPECT_EQ(main->performed, k.performed);
        if (!k.performed.isEmpty()) {
            EXPECT_EQ(main->newRegistOn(), k.toggles);
            EXPECT_EQ(main->memoryOn(), k.toggles);
        }
        EXPECT_TRUE(f.sink.messages.empty()) << "a mismatch stays silent";
        EXPECT_FALSE(main->gridFrozen);
        EXPECT_TRUE(main->PlaylistWasVisible);
    }
}

TEST_F(Fixture, WholeBankEntryPerformsOnlyWhenTheBankRowsMemoryMatches)
{
    // The bank row carries memory 1; a whole bank whose lowest memory is 2 is not it.
    f.writeBank(QStringLiteral("Bank/Pop/Alpha.RGT"), {false, true});
    build("Whole\tI:/Bank/Pop/Alpha.RGT\tOFF\tOFF\n");
    c->playCurrentEntry();
    EXPECT_TRUE(main->performed.isEmpty());
    EXPECT_EQ(regs->value("REG"), "BF");
}

TEST_F(Fixture, RefusalsWhileEditingTheBarOrPerforming)
{
    build("Memory\tI:/Bank/Pop/Alpha.RGT\t1\tOFF\nNext\tI:/Bank/Pop/Alpha.RGT\t2\tOFF\n");
    main->shortcutEditMode = true;
    EXPECT_FALSE(c->playCurrentEntry());
    EXPECT_FALSE(c->playNextEntry());
    EXPECT_EQ(f.sink.keys(), QStringList({"4221", "4221"}));
    EXPECT_TRUE(main->performed.isEmpty());

    main->shortcutEditMode = false;
    bool nestedAccepted = true;
    main->duringPerformance = [&] { nestedAccepted = c->playCurrentEntry() || c->playNextEntry(); };
    c->playCurrentEntry();
    EXPECT_FALSE(nestedAccepted);
    EXPECT_EQ(main->performed.size(), 1);
}

class NextTest : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        f.settings.setup.showPdfFile = true;  // Show PDF file
        f.settings.setup.noFileDisplay = false; // No file display
        main->newRegistPressed = true;
        main->memoryPressed = true;
        main->filter = {"BankExt=\"Al*\"", "SubDir=\"*\"", "REG=\"*\""};
        main->filterDisplayText = QStringLiteral("saved search");
        regs->setFilterText("BankExt=\"Al*\"");
        regs->setFiltered(true);
        c->takeMainFilterSnapshot();
    }
    // The player's list comes back where it holds the song the song list
    // stands on; a song of another name ("Gamma" under "Al*") leaves every
    // bank listed. Either way the line names the list, which holds the row.
    enum class Back { PlayersList, EveryBank };
    void expectMainFilterRestored(Back back)
    {
        const bool players = back == Back::PlayersList;
        EXPECT_EQ(main->filter.BankCondition, players ? "BankExt=\"Al*\"" : "BankExt=\"*\"");
        EXPECT_TRUE(main->newRegistOn());
        EXPECT_TRUE(main->memoryOn());
        EXPECT_EQ(main->filterEntry(), QStringLiteral("*"));
        EXPECT_EQ(main->filterDisplay(),
                  players ? QStringLiteral("saved search") : QStringLiteral("Bank=\"*\" and SubDir=\"*\""));
        EXPECT_TRUE(regs->isFiltered());
        EXPECT_GE(regs->rowOf(regs->RecNo()), 0) << "the list lacks the row it stands on, " << regs->RecNo();
    }
};

TEST_F(NextTest, PassesEntriesWithoutDocumentsAndNotesTheEnd)
{
    build("First\tI:/Bank/Pop/Alpha.RGT\tOFF\tOFF\n"
          "No score\tI:/Bank/Pop/Alpha.RGT\tOFF\tOFF\n"
          "Not found\tI:/Bank/Pop/Nowhere.RGT\tOFF\tOFF\n"
          "Score\tI:/Bank/Rock/Gamma.RGT\tOFF\tOFF\n"
          "No score again\tI:/Bank/Pop/Alpha.RGT\tOFF\tOFF\n");
    int shown = 0;
    QObject::connect(c.get(), &PlaylistController::showWindowsRequested, [&] { ++shown; });
    EXPECT_TRUE(c->playNextEntry());
    EXPECT_EQ(main->performed, QList<QByteArray>({"18"}));
    EXPECT_EQ(t().value("TITLE"), "Score");
    EXPECT_EQ(listen.PlaylistRecNo(), t().RecNo());
    EXPECT_EQ(main->SongSource, kSongSourcePlaylist);
    expectMainFilterRestored(Back::EveryBank);

    EXPECT_FALSE(c->playNextEntry());
    EXPECT_EQ(main->performed.size(), 1);
    EXPECT_EQ(f.sink.keys(), QStringList({"4223"}));
    EXPECT_EQ(f.sink.messages.back().kind, foundation::UserMessage::Kind::TimedNote);
    EXPECT_EQ(shown, 1);
    expectMainFilterRestored(Back::EveryBank);
    EXPECT_TRUE(main->songNavigation) << "\"Next song\" and the keyboard's input stay shut after the list's end";
}

// "n" in display mode reaches the list while the entry it leaves is still
// starting (display mode holds it until the start is over): it is carried out
// once the start has returned, also where it passes the list's end.
TEST_F(NextTest, ANextAskedForWhileAnEntryStartsIsCarriedOutAfterIt)
{
    build("First\tI:/Bank/Rock/Gamma.RGT\tOFF\tOFF\n"
          "Score\tI:/Bank/Rock/Gamma.RGT\tOFF\tOFF\n");
    int asked = 0;
    main->duringPerformance = [&] {
        if (asked++ == 0) {
            EXPECT_FALSE(c->playNextEntry()) << "a Next nested in the start ran inside it";
        }
    };
    EXPECT_TRUE(c->playChosenEntry());
    EXPECT_EQ(main->performed.size(), 1);
    ASSERT_TRUE(test::waitFor([&] { return main->performed.size() == 2; }, 5000)) << "the Next was lost";
    EXPECT_EQ(t().value("TITLE"), "Score");
    expectMainFilterRestored(Back::EveryBank);

    // The last entry starting, and "n" once more: the end of the list.
    main->duringPerformance = [&] { c->playNextEntry(); };
    main->songNavigation = false;
    c->playChosenEntry();
    main->duringPerformance = nullptr;
    ASSERT_TRUE(test::waitFor([&] { return f.sink.keys().contains(QStringLiteral("4223")); }, 5000))
        << "no end note: " << f.sink.keys().join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(main->performed.size(), 3);
    expectMainFilterRestored(Back::EveryBank);
    EXPECT_TRUE(main->songNavigation);
}

// A memory without a score of its own is performed with its bank's score, so
// "Next" takes it; a memory whose bank has none either is passed over.
TEST_F(NextTest, AMemoryIsJudgedByItsBanksScoreWhereItHasNone)
{
    build("First\tI:/Bank/Rock/Gamma.RGT\t0\tOFF\n"
          "Alpha memory\tI:/Bank/Pop/Alpha.RGT\t1\tOFF\n"
          "Gamma memory\tI:/Bank/Rock/Gamma.RGT\t0\tOFF\n");
    EXPECT_TRUE(c->playNextEntry());
    EXPECT_EQ(main->performed, QList<QByteArray>({"19"}));
    EXPECT_EQ(t().value("TITLE"), "Gamma memory");
    EXPECT_TRUE(f.sink.messages.empty()) << f.sink.keys().join(QLatin1Char(' ')).toStdString();
}

TEST_F(NextTest, OnTheLastEntryNotesTheEndAndRestoresTheFilter)
{
    build("Only\tI:/Bank/Rock/Gamma.RGT\tOFF\tOFF\n");
    main->filter = {"x", "y", "z"};
    EXPECT_FALSE(c->playNextEntry());
    EXPECT_TRUE(main->performed.isEmpty());
    EXPECT_EQ(f.sink.keys(), QStringList({"4223"}));
    expectMainFilterRestored(Back::PlayersList);
    EXPECT_FALSE(c->playNextEntry()); // already past the end
    EXPECT_EQ(f.sink.keys(), QStringList({"4223", "4223"}));
}

// The player chose the folder "Pop" before opening the list. An entry of
// that folder, performed by a double-click or by "Next", gives the folder's
// list back, standing on the song; an entry of another folder leaves every
// folder listed, on the song, and the line says so: the line never names a
// list that lacks the song the jump box holds.
TEST_F(Fixture, APlaylistSongLeavesTheListTheLineNamesStandingOnTheSong)
{
    const QString popLine = QStringLiteral("Bank=\"*\" and SubDir=\"Pop\"");
    const QString everyLine = QStringLiteral("Bank=\"*\" and SubDir=\"*\"");
    struct Case {
        const char* line;
        bool byNext;
        QByteArray performed;
        QString filterLine;
    };
    const Case cases[] = {
        {"Same folder\tI:/Bank/Pop/Alpha.RGT\t1\tOFF", false, "3", popLine},
        {"Other folder\tI:/Bank/Rock/Gamma.RGT\t0\tOFF", false, "19", everyLine},
        {"Other folder by Next\tI:/Bank/Rock/Gamma.RGT\t0\tOFF", true, "19", everyLine},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.line);
        main->newRegistPressed = true;
        main->memoryPressed = true;
        main->filter = {"BankExt=\"*\"", "SubDirExt=\"Pop\"", "REG=\"*\""};
        main->filterDisplayText = popLine;
        regs->setFilterText("BankExt=\"*\" and SubDirExt=\"Pop\" and REG=\"*\"");
        regs->setFiltered(true);
        regs->first();
        c->takeMainFilterSnapshot();
        // "Next" performs the entry after the one the list stands on.
        build(k.byNext ? QByteArray("Opener\tI:/Bank/Pop/Alpha.RGT\t0\tOFF\n") + k.line + '\n'
                       : QByteArray(k.line) + '\n');
        main->performed.clear();
        EXPECT_TRUE(k.byNext ? c->playNextEntry() : c->playChosenEntry());
        EXPECT_EQ(main->performed, QList<QByteArray>{k.performed});
        EXPECT_EQ(main->filterDisplay(), k.filterLine);
        EXPECT_EQ(main->filter.SubDirCondition, k.filterLine == popLine ? "SubDirExt=\"Pop\"" : "SubDirExt=\"*\"");
        EXPECT_EQ(regs->value("SNR").trimmed(), k.performed) << "the song list is not on the song performed";
        EXPECT_GE(regs->rowOf(regs->RecNo()), 0) << "the list lacks the song it stands on";
    }
}

// A list whose lines end in CR alone, as old Mac editors write them: the
// window shows its entries, and Exit writes them back with the list's own
// line end; a list whose entries are glued to its header by a line end the
// reader does not split at is reported and kept as "<name>.bak" before Exit
// rewrites it.
TEST_F(Fixture, ExitKeepsTheEntriesOfAListWhoseLinesEndInCrAlone)
{
    const QByteArray crOnly = "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\r"
                              "Tom & Jerry’s\tI:/Bank/Pop/Alpha.RGT\t0\tOFF\r"
                              "Grüße\tI:/Bank/Rock/Gamma.RGT\tOFF\tOFF\r";
    f.write(QStringLiteral("Playlist/Mac.tsv"), crOnly);
    ASSERT_TRUE(listen.BuildListenTable(QStringLiteral("Mac")));
    c->PlaylistName = QStringLiteral("Mac");
    EXPECT_EQ(c->liveEntryCount(), 2);
    c->exitPlaylist();
    EXPECT_EQ(f.read(QStringLiteral("Playlist/Mac.tsv")), crOnly);
    EXPECT_TRUE(f.sink.messages.empty()) << f.sink.keys().join(QLatin1Char(' ')).toStdString();

    const QByteArray glued = "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\x85Tom & Jerry’s\tI:/Bank/Pop/Alpha.RGT\t0\tOFF";
    f.write(QStringLiteral("Playlist/Glued.tsv"), glued);
    ASSERT_TRUE(listen.BuildListenTable(QStringLiteral("Glued")));
    c->PlaylistName = QStringLiteral("Glued");
    EXPECT_EQ(f.sink.keys(), QStringList{QStringLiteral("4231")});
    c->exitPlaylist();
    EXPECT_EQ(f.read(QStringLiteral("Playlist/Glued.tsv.bak")), glued);
}

// Exit asks the playlist channel's gate before it looks at the file: a gate
// that refuses (earlier renames still wait for the list) leaves the file as
// it is, and one that first gives the file renames keeps the rows read before
// them from being written over it.
TEST_F(Fixture, ExitAsksTheGateBeforeItWritesTheList)
{
    build("Tom & Jerry’s\tI:/Bank/Pop/Alpha.RGT\t0\tOFF\n");
    const QByteArray before = f.read(QStringLiteral("Playlist/Live.tsv"));
    QStringList asked;
    f.file.setWriteGate([&asked](const QString& path) {
        asked << QFileInfo(path).fileName();
        return false;
    });
    c->exitPlaylist();
    EXPECT_EQ(asked, QStringList{QStringLiteral("Live.tsv")});
    EXPECT_EQ(f.read(QStringLiteral("Playlist/Live.tsv")), before);

    build("Tom & Jerry’s\tI:/Bank/Pop/Alpha.RGT\t0\tOFF\n");
    const QByteArray renamed = "TITLE\tFILEPATH\tREGIST\tOPENVIEWER\nGrüße\tI:/Bank/Pop/Grüße.RGT\t0\tOFF\n";
    f.file.setWriteGate([&renamed](const QString& path) {
        test::writeFileBytes(path, renamed);
        return true;
    });
    c->exitPlaylist();
    EXPECT_EQ(f.read(QStringLiteral("Playlist/Live.tsv")), renamed);
    EXPECT_TRUE(f.sink.keys().contains(QStringLiteral("4224")));
    f.file.setWriteGate({});
}

TEST_F(NextTest, ExitDuringTheSearchStopsItAndWritesTheList)
{
    build("First\tI:/Bank/Rock/Gamma.RGT\tOFF\tOFF\n"
          "No score\tI:/Bank/Pop/Alpha.RGT\tOFF\tOFF\n"
          "No score\tI:/Bank/Pop/Alpha.RGT\tOFF\tOFF\n"
          "Score\tI:/Bank/Rock/Gamma.RGT\tOFF\tOFF\n");
    t().first();
    t().edit();
    t().setValue("TITLE", "Opener");
    ASSERT_TRUE(t().post());
    test::FakeEventPump pump;
    pump.onRun = [&] {
        if (pump.calls == 1)
            c->exitPlaylist();
    };
    c->eventPump = &pump;
    EXPECT_FALSE(c->playNextEntry());
    EXPECT_TRUE(main->performed.isEmpty());
    EXPECT_FALSE(c->tableActive());
    EXPECT_FALSE(c->PlaylistExitRequested); // cleared at the end of the double-click
    EXPECT_TRUE(f.read(QStringLiteral("Playlist/Live.tsv")).contains("Opener\tI:/Bank/Rock/Gamma.RGT"));
    EXPECT_FALSE(f.sink.keys().contains(QStringLiteral("4223")));
}

TEST_F(NextTest, WithoutDocumentOptionsTheNextEntryIsPerformedAsItIs)
{
    f.settings.setup.showPdfFile = false;
    build("First\tI:/Bank/Pop/Alpha.RGT\t0\tOFF\nSecond\tI:/Bank/Pop/Alpha.RGT\t1\tOFF\n");
    EXPECT_TRUE(c->playNextEntry());
    EXPECT_EQ(main->performed, QList<QByteArray>({"3"}));
}

TEST_F(Fixture, TypedSearchAndLetterTabs)
{
    build("Zulu\tI:/Bank/Pop/Alpha.RGT\t0\tOFF\nBeat it\tI:/Bank/Pop/Alpha.RGT\t0\tOFF\n"
          "bear\tI:/Bank/Pop/Alpha.RGT\t0\tOFF\n");
    QString text;
    for (QChar k : QStringLiteral("bea"))
        text = c->AddSearchChar(k);
    EXPECT_EQ(text, QStringLiteral("bea"));
    EXPECT_EQ(c->AddSearchChar(QLatin1Char('!')), QStringLiteral("bea"));
    c->searchTextChanged(text);
    EXPECT_EQ(t().value("TITLE"), "Beat it");
    EXPECT_EQ(c->AddSearchChar(QChar(kEscKey)), QString());
    for (int i = 0; i < 25; ++i)
        text = c->AddSearchChar(QLatin1Char('x'));
    EXPECT_EQ(text.size(), kSearchTextMax);

    c->searchByInitial(QLatin1Char('Z'));
    EXPECT_EQ(t().value("TITLE"), "Zulu");
    EXPECT_EQ(t().indexName(), QStringLiteral("TITLE"));
    c->searchByInitial(QLatin1Char('K'));
    EXPECT_EQ(t().value("TITLE"), "Beat it") << "no K: the first row in title order";
}

} // namespace
