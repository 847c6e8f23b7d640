// The grid's colour rules and what its clicks do to tables, files and panels.

#include "foundation/colour_scheme.h"
#include "bank/bank_analyzer.h"
#include "bank/catalogues.h"
#include "songdb/grid_colour_policy.h"
#include "songdb/info_panel.h"
#include "songdb/song_grid_actions.h"
#include "songdb/song_grid_services.h"
#include "songdb_fixture.h"
#include "tests/support/bank_builder.h"

#include <QFile>
#include <QRect>

namespace brenkolt::songdb::test {
namespace {

// The bank and memory a click analysed, as "file#memory".
QStringList analyzed(const CellClickOutcome& out)
{
    // A click that reached no bank carries no analysis. The empty list then differs from "file#0",
    // which stands for a click on a bank row.
    if (!out.analysis)
        return {};
    return {out.analysis->bankFile + QLatin1Char('#') + QString::number(out.analysis->memory)};
}

// Takes the place of the services behind the grid: each request is counted or written down as
// text, and no playlist or bank is touched. Tests steer the answers through setTag, mayStart and
// nameResult before the click and read the records after it.
class FakeServices : public SongGridServices {
public:
    void ShowVoiceData(int, int) override { ++voiceData; }
    bool SetTagChoiceSelected() const override { return setTag; }
    void ReadBankTags(const QString& TagBankName) override { tagsRead.append(TagBankName); }
    void ChangeEntriesFileSelect() override { ++fileSelects; }
    bool PlaylistRenameMayStart(const QString& BankFile) override
    {
        // The question is recorded before it is answered, so a refused rename can be told from one
        // that was not asked about.
        askedToStart.append(BankFile);
        return mayStart;
    }
    void RenameInPlaylists(const QString& Kind, const QString& OldBank, const QString& OldTitle, const QString&,
                           const QString&, const QString& NewBank, const QString& NewTitle) override
    {
        // The two unnamed parameters are left out of the record. The rest reads kind, old bank,
        // old title, new bank, new title, as in "BT|bank|Song|bank|Song+4".
        playlists.append(QStringList{Kind, OldBank, OldTitle, NewBank, NewTitle}.join(QLatin1Char('|')));
    }
    bank::BankEdit SetRegistrationName(const QString& BankFile, const QString& Memory,
                                       const QByteArray& NewName) override
    {
        // Only the request is recorded; the bank file keeps its bytes. Tests of registration names
        // therefore check this list and the table, not the file.
        renamed.append(BankFile + QLatin1Char('#') + Memory + QLatin1Char('#') + QString::fromUtf8(NewName));
        return nameResult;
    }

    // These lists grow through the whole test. A test that runs several cases has to clear them or
    // compare sizes before and after.
    QStringList tagsRead, playlists, renamed, askedToStart;
    bool mayStart = true;
    int voiceData = 0;
    int fileSelects = 0;
    bool setTag = false;
    bank::BankEdit nameResult = bank::BankEdit::Written;
};

// Counts what InfoPanel asks of the editor window, so a test can see that the panel was shown,
// saved or closed without opening a window.
class FakeEditor : public InfoEditorWindow {
public:
    void restoreWindowState(const QString& setting) override { restoredStates << setting; }
    void showAndRaise() override { ++shows; }
    void setBounds(int l, int t, int w, int h) override { bounds << QRect(l, t, w, h); }
    bool saveText() override
    {
        ++saves;
        // Reports success, so closing the panel goes on as after a completed save.
        return true;
    }
    void clearText() override { ++clears; }
    void closeAsPanel() override { ++closes; }
    void resetInfoButtonColour() override { ++buttonResets; }
    // Assigning a fresh object resets every counter but leaves this object in place, so the panel
    // built on it in SetUp goes on reporting here.
    void forget() { *this = FakeEditor(); }

    QStringList restoredStates;
    int shows = 0;
    QList<QRect> bounds;
    int saves = 0;
    int clears = 0;
    int closes = 0;
    int buttonResets = 0;
};

// Joins the song tables of the base fixture with real SongGridActions and InfoPanel objects and
// fake services and editor. A test opens the tables, moves to a row, clicks, and then checks
// files, tables and records.
class GridActionsTest : public SongDbTest {
protected:
    void SetUp() override
    {
        // The base has to run first, because path() and db are used right below. The panel in turn
        // has to exist before the actions, which are given a reference to it.
        SongDbTest::SetUp();
        // The trailing slash is part of the value: the tests append "YMS/Bank" and the like
        // directly.
        programDir = path("Program") + QLatin1Char('/');
        QDir().mkpath(programDir + "YMS/Bank");
        QDir().mkpath(programDir + "NPS/Bank");
        // The question callback notes its text and returns answer as it stands at that moment, so
        // a test may change answer between two closings.
        panel = std::make_unique<InfoPanel>(editor, panelState, [this](const QString& q) {
            questions.append(q);
            return answer;
        }, [] { return QStringLiteral("Save? "); });
        actions = std::make_unique<SongGridActions>(*db, settings, analyzer, services, *panel, programDir);
    }

    // Admits bank and memory rows alike. Many tests need it before goTo, since a new filter shows
    // bank rows only. The ASSERT leaves just this helper, not the calling test.
    void showAll()
    {
        db->filter().setRowView(true, true);
        ASSERT_TRUE(db->reapplyFilter(db->filter().threeParts()));
    }
    // The click methods take no row; they work on the current record of regs. Every click
    // therefore needs the cursor placed first.
    void goTo(const char* snr) { ASSERT_TRUE(regs().Locate("SNR", snr)) << snr; }
    // Creates an empty file, or empties one that exists, which is why the test that checks kept
    // contents writes its file itself. The folder has to exist already.
    static void touch(const QString& file) { QFile f(file); ASSERT_TRUE(f.open(QIODevice::WriteOnly)); }

    QString programDir;
    // Members are built in declaration order, so the catalogues have to stand before the analyzer
    // that is constructed from them. The panel and the actions come last and are destroyed first,
    // while the objects they were given still exist.
    bank::Catalogues catalogues = bank::Catalogues::builtIn();
    bank::BankAnalyzer analyzer{catalogues};
    FakeServices services;
    FakeEditor editor;
    InfoPanelState panelState;
    QStringList questions;
    bool answer = false;
    std::unique_ptr<InfoPanel> panel;
    std::unique_ptr<SongGridActions> actions;
};

TEST(GridColourPolicy, ColoursByViewRowKindColumnAndState)
{
    // Each colour gets a number of its own, so a wrong choice shows up in the failure as the
    // colour taken instead.
    foundation::ColourScheme c;
    c.ColorTableDefault = 0x01;
    c.ColorTableGridLines = 0x02;
    c.ColorTableFont = 0x03;
    c.ColorTablesLineBF = 0x04;
    c.ColorTablesCellBF = 0x05;
    c.ColorTablesLineMT = 0x06;
    c.ColorTablesCellMT = 0x07;
    c.ColorTablesLineMNN = 0x08;
    c.ColorTablesCellMNN = 0x09;
    c.ColorTableMemLine = 0x0A;
    c.ColorTableSelFrame = 0x0B;
    c.ColorTableSelBackg = 0x0C;
    c.ColorTableSelFont = 0x0D;
    c.ColorTableFrame = 0x0E;

    struct Case {
        GridView view;
        RowKind kind;
        // True for a cell in the REG column, which turns the line colour into the cell colour in
        // the memory view, for example 0x06 into 0x07.
        bool reg;
        CellState state;
        // The values stand in the order fill, fill colour, font colour, frame, memory line,
        // selection bars; 0 means that part is not drawn.
        CellPaint paint;
    };
    // The first flag is the cell's own selection, the second that of its row. A selected row only
    // adds bars to the normal colours, while a selected cell also takes the selection's background
    // and font, whatever the row kind.
    const CellState plain{false, false};
    const CellState rowOnly{false, true};
    const CellState selected{true, true};
    const Case cases[] = {
        // Bank view: every row on the default colour, whatever its kind.
        {GridView::Banks, RowKind::Bank, true, plain, {true, 0x01, 0x03, 0x02, 0, 0}},
        {GridView::Banks, RowKind::Memory, false, plain, {true, 0x01, 0x03, 0x02, 0, 0}},
        {GridView::Banks, RowKind::Bank, false, rowOnly, {true, 0x01, 0x03, 0x02, 0, 0x0B}},
        {GridView::Banks, RowKind::Bank, false, selected, {true, 0x0C, 0x0D, 0x02, 0, 0x0B}},
        // Memory view: own colours per kind, stronger in the REG column.
        {GridView::Memories, RowKind::Memory, false, plain, {true, 0x06, 0x03, 0x02, 0, 0}},
        {GridView::Memories, RowKind::Memory, true, plain, {true, 0x07, 0x03, 0x02, 0, 0}},
        {GridView::Memories, RowKind::NewRegist, false, plain, {true, 0x08, 0x03, 0x02, 0, 0}},
        {GridView::Memories, RowKind::NewRegist, true, plain, {true, 0x09, 0x03, 0x02, 0, 0}},
        {GridView::Memories, RowKind::Bank, false, plain, {true, 0x04, 0x000000, 0, 0x0A, 0}},
        {GridView::Memories, RowKind::Bank, true, rowOnly, {true, 0x05, 0x000000, 0, 0x0A, 0x0B}},
        {GridView::Memories, RowKind::Memory, false, selected, {true, 0x0C, 0x0D, 0, 0, 0x0B}},
    };
    // The index is put into the trace, because the rows of the table have no names.
    int i = 0;
    for (const Case& k : cases) {
        SCOPED_TRACE(i++);
        const CellPaint p = cellPaint(k.view, k.kind, k.reg, k.state, c);
        EXPECT_EQ(p.fill, k.paint.fill);
        EXPECT_EQ(p.fillColour, k.paint.fillColour);
        EXPECT_EQ(p.fontColour, k.paint.fontColour);
        EXPECT_EQ(p.frame, k.paint.frame);
        EXPECT_EQ(p.memLine, k.paint.memLine);
        EXPECT_EQ(p.selBars, k.paint.selBars);
    }

    // Colour 0 switches frames, separator lines and selection bars off.
    c.ColorTableGridLines = 0;
    c.ColorTableMemLine = 0;
    c.ColorTableSelFrame = 0;
    // The same view, kind and state gave a memory line and bars in the table above, so the zeros
    // here can come only from the colours switched off.
    const CellPaint off = cellPaint(GridView::Memories, RowKind::Bank, false, rowOnly, c);
    EXPECT_EQ(off.memLine, 0u);
    EXPECT_EQ(off.selBars, 0u);
    EXPECT_EQ(cellPaint(GridView::Banks, RowKind::Bank, false, plain, c).frame, 0u);
    // The empty area of the memory view takes the bank line colour, that of the bank view the
    // frame colour.
    EXPECT_EQ(gridBackground(GridView::Memories, c), 0x04u);
    EXPECT_EQ(gridBackground(GridView::Banks, c), 0x0Eu);
}

TEST(NavigatorButtons, ChosenByTheClickedColumn)
{
    // The three lists differ only in Insert and Edit. BANK, PDF, TXT and FNR offer Edit, SUBDIR
    // offers Insert, and the remaining columns tested offer neither.
    const QList<int> noInsert{nbFirst, nbPrior, nbNext, nbLast, nbDelete, nbEdit, nbPost, nbCancel, nbRefresh};
    const QList<int> noEdit{nbFirst, nbPrior, nbNext, nbLast, nbInsert, nbDelete, nbPost, nbCancel, nbRefresh};
    const QList<int> neither{nbFirst, nbPrior, nbNext, nbLast, nbDelete, nbPost, nbCancel, nbRefresh};
    for (const char* f : {"BANK", "PDF", "TXT", "FNR"})
        EXPECT_EQ(navigatorButtonsForColumn(f), noInsert) << f;
    EXPECT_EQ(navigatorButtonsForColumn("SUBDIR"), noEdit);
    for (const char* f : {"REG", "MEM", "SNR", "NR"})
        EXPECT_EQ(navigatorButtonsForColumn(f), neither) << f;
}

// An existing marker is taken off whatever number was chosen, so "My Song+6" with 4 gives "My
// Song" and not "My Song+4". A marker is added only where none stands before the first dot and the
// number is not 0.
TEST(TimeSignatureMarker, AddedBeforeTheFirstDotAndRemovedWhole)
{
    struct Case {
        const char* name;
        // 0 can only remove: a name without a marker comes back unchanged, which the click reports
        // as nothing to do.
        int m;
        const char* result;
    };
    const Case cases[] = {
        {"Song.S917.RGT", 3, "Song+3.S917.RGT"},
        {"Song+3.S917.RGT", 3, "Song.S917.RGT"},
        {"Song.RGT", 12, "Song+12.RGT"},
        {"Song+12.RGT", 0, "Song.RGT"},
        {"My Song", 6, "My Song+6"},
        {"My Song+6", 4, "My Song"},
        {"My Song+12", 0, "My Song"},
        // A "+" that is not a marker at the end of the name belongs to the name.
        {"Rock+Roll.S917.RGT", 3, "Rock+Roll+3.S917.RGT"},
        {"Rock+Roll+3.S917.RGT", 0, "Rock+Roll.S917.RGT"},
        {"Rock+Roll.S917.RGT", 0, "Rock+Roll.S917.RGT"},
        {"Top+100.RGT", 4, "Top+100+4.RGT"},
        {"Top+100.RGT", 0, "Top+100.RGT"},
        {"Song+0.RGT", 0, "Song+0.RGT"},
        {"Song+22", 3, "Song+22+3"},
        {"Rock+Roll", 0, "Rock+Roll"},
    };
    // Not every number after a "+" is a marker: "+12" is removed, while "+0", "+22" and "+100"
    // belong to the name. "Song+22" with 3 thus becomes "Song+22+3".
    for (const Case& c : cases)
        EXPECT_EQ(toggleTimeSignatureMarker(c.name, c.m), QByteArray(c.result)) << c.name << " " << c.m;
    // "Auto" gives 0 and so only removes, "Off" gives 1, and a time signature gives the number
    // above the line, so "12/8" adds "+12".
    EXPECT_EQ(timeSignatureMarker(QStringLiteral("Auto")), 0);
    EXPECT_EQ(timeSignatureMarker(QStringLiteral("Off")), 1);
    EXPECT_EQ(timeSignatureMarker(QStringLiteral("3/4")), 3);
    EXPECT_EQ(timeSignatureMarker(QStringLiteral("12/8")), 12);
}

TEST_F(GridActionsTest, BankRowClickLoadsItsBankInfoTextAndTags)
{
    open();
    settings.setup.showInfo = true;
    settings.InfoWindowSetting = QStringLiteral("1;1;2;3;4;");
    services.setTag = true;
    QDir().mkpath(path("InfoFile/Pop"));
    // The info file mirrors the bank's folder, and its name ends at the bank's first dot:
    // "Abba.S917.RGT" leads to "Abba.rtf", not to "Abba.S917.rtf".
    touch(path("InfoFile/Pop/Abba.rtf"));
    goTo("1");
    const CellClickOutcome out = actions->songCellClicked(colBank, {});
    ASSERT_TRUE(out.done);
    const QString bank = QDir::toNativeSeparators(path("Bank/Pop/Abba.S917.RGT"));
    // Memory 0 stands for the whole bank, and CurrentMemoryText stays empty to match. A memory row
    // gives its own number in both places.
    EXPECT_EQ(analyzed(out), QStringList{bank + "#0"});
    EXPECT_EQ(services.tagsRead, QStringList{bank});
    EXPECT_EQ(actions->state().TagBankName, bank);
    EXPECT_EQ(actions->state().CurrentBankName, QStringLiteral("Abba.S917.RGT"));
    EXPECT_TRUE(actions->state().CurrentMemoryText.isEmpty());
    EXPECT_EQ(panelState.InfoFileName, QDir::toNativeSeparators(path("InfoFile/Pop/Abba.rtf")));
    EXPECT_EQ(editor.shows, 1);
    EXPECT_TRUE(editor.restoredStates.contains(QStringLiteral("1;1;2;3;4;")));
    EXPECT_EQ(services.voiceData, 1);
    EXPECT_EQ(out.navigatorButtons, navigatorButtonsForColumn("BANK"));
    EXPECT_EQ(actions->state().SongSource, 2);

    // No info file: the name carries "*" and the panel stays closed.
    editor.forget();
    goTo("5");
    // The counters were reset before this click, so zero shows is the result of this row alone.
    // The voice data count lives in the services and keeps the 1 from the first click.
    actions->songCellClicked(colSubDir, {true, false, false});
    EXPECT_TRUE(panelState.InfoFileName.endsWith(QLatin1Char('*')));
    EXPECT_EQ(editor.shows, 0);
    EXPECT_EQ(actions->state().SelectedRecordSubDir, QStringLiteral("Pop"));
    EXPECT_EQ(services.voiceData, 1); // compact layout: no voice data
}

// A bank row whose names the table had to cut still leads to its bank: the
// click analyses the real file and finds its info file by the real names.
TEST_F(GridActionsTest, ABankRowWithCutNamesLeadsToItsRealBank)
{
    // The name takes 22 bytes, and the table keeps 19 of them, ending before the two-byte sharp s
    // instead of splitting it. The literal is broken before "e" because that letter is a hex digit
    // and would otherwise join the escape.
    const QByteArray folder = "Oldies J\xC3\xBCrgen Gr\xC3\xB6\xC3\x9F" "e";
    const QByteArray file = "Rote Rosen, rote Lippen, roter Wein & Medley Zugaben\xE2\x80\xA6.S917.RGT";
    brenkolt::test::SongTableBuilder songs;
    songs.bank(folder, file, {"Medley"});
    open(songs);
    settings.setup.showInfo = true;
    // File and folder are created under their whole names. A path put together from the cut table
    // fields would lead to neither.
    const QString real = path(QStringLiteral("Bank/") + QString::fromUtf8(folder) + QLatin1Char('/') + QString::fromUtf8(file));
    QDir().mkpath(QFileInfo(real).path());
    brenkolt::test::writeFileBytes(real, brenkolt::test::BankBuilder::tyros().memory({brenkolt::test::bankNameItem("Medley")}).build());
    const QString info = path(QStringLiteral("InfoFile/") + QString::fromUtf8(folder) + QStringLiteral("/")
                              + QString::fromUtf8("Rote Rosen, rote Lippen, roter Wein & Medley Zugaben\xE2\x80\xA6.rtf"));
    QDir().mkpath(QFileInfo(info).path());
    touch(info);
    // Makes sure the folder really was cut; with a name that fits, the clicks below would pass
    // without testing anything.
    ASSERT_EQ(regs().value("SUBDIR"), QByteArray("Oldies J\xC3\xBCrgen Gr\xC3\xB6"));
    goTo("1");
    const CellClickOutcome out = actions->songCellClicked(colBank, {});
    EXPECT_EQ(analyzed(out), QStringList{QDir::toNativeSeparators(real) + "#0"});
    EXPECT_EQ(panelState.InfoFileName, QDir::toNativeSeparators(info));
    // The memory row has to arrive at the same real file, with its own number 1 instead of 0.
    goTo("2");
    EXPECT_EQ(analyzed(actions->songCellClicked(colMem, {})), QStringList{QDir::toNativeSeparators(real) + "#1"});
}

TEST_F(GridActionsTest, MemoryRowClickUsesItsOwnBankUnderANameFilter)
{
    open();
    services.setTag = true;
    // The row view has to be set first, because setNamePattern returns the joined expression with
    // the REG condition of that moment.
    db->filter().setRowView(true, true);
    ASSERT_TRUE(db->reapplyFilter(db->filter().setNamePattern(QStringLiteral("*Bohemian*"))));
    // Only the memory row passes the filter; its bank row is hidden. The bank therefore has to be
    // found without moving to a neighbouring row of the grid.
    ASSERT_EQ(visibleSnrs(), (QByteArrayList{"9"}));
    const CellClickOutcome out = actions->songCellClicked(colMem, {});
    const QString bank = QDir::toNativeSeparators(path("Bank/Rock/Queen+3.S917.RGT"));
    EXPECT_EQ(analyzed(out), QStringList{bank + "#1"});
    EXPECT_EQ(actions->state().TagBankName, bank);
    EXPECT_EQ(services.tagsRead, QStringList{bank});
    EXPECT_EQ(actions->state().CurrentMemoryText, QStringLiteral("1"));
}

TEST_F(GridActionsTest, ClickAnalysesTheBankWithSetupFoldersAndTheWindowsView)
{
    using brenkolt::test::bankNameItem;
    using brenkolt::test::bankTextItem;
    open();
    showAll();
    // Abba's memories 1 and 3 link MIDI files; only the first is in Setup's MIDI folder.
    brenkolt::test::BankBuilder abba = brenkolt::test::BankBuilder::tyros();
    // The middle memory has no link, so the numbers in front of the list lines, 1 and 3, show the
    // memory and not the position in the list.
    abba.memory({bankNameItem("Dancing Queen"), bankTextItem(5, "D:/MIDI/Rock/abc.mid")})
        .memory({bankNameItem("NewRegist")})
        .memory({bankNameItem("Waterloo"), bankTextItem(5, "D:/MIDI/x.mid")});
    const QString bank = QDir::toNativeSeparators(path("Bank/Pop/Abba.S917.RGT"));
    // Replaces the bank's file before the first click, so the analysis reads these three memories.
    brenkolt::test::writeFileBytes(bank, abba.build());
    settings.setup.midiFolder = path("Midi");
    QDir().mkpath(path("Midi/rock"));
    // The link names "Rock/abc.mid" on another drive, the file is "rock/ABC.MID" under Setup's
    // folder. It is found only if the drive's part is exchanged and case is ignored.
    touch(path("Midi/rock/ABC.MID"));

    goTo("1");
    CellClickOutcome out = actions->songCellClicked(colBank, {});
    ASSERT_TRUE(out.analysis);
    EXPECT_EQ(out.analysis->bankFile, bank);
    EXPECT_TRUE(out.analysis->run.ran);
    EXPECT_TRUE(out.analysis->run.message.isEmpty());
    EXPECT_EQ(actions->analysis().BankModelName, QStringLiteral("Tyros 1"));
    EXPECT_EQ(actions->analysis().lists.midiLinks, (QStringList{"1 D:/MIDI/Rock/abc.mid", "3 D:/MIDI/x.mid"}));
    EXPECT_TRUE(actions->analysis().LinkFileFound(1, 1));
    EXPECT_FALSE(actions->analysis().LinkFileFound(1, 2));

    // A memory row analyses the same bank with only its own memory's lines.
    goTo("4");
    out = actions->songCellClicked(colBank, {});
    ASSERT_TRUE(out.analysis);
    // SNR 4 is the bank's third memory, so the number comes from the memory and not from the row.
    EXPECT_EQ(analyzed(out), QStringList{bank + "#3"});
    EXPECT_EQ(actions->analysis().lists.midiLinks, QStringList{"3 D:/MIDI/x.mid"});

    // The window's view state, never a caption, decides what the lists stand for.
    struct Case {
        bool showsVoices;
        const char* leftCaption;
        const char* rightCaption;
    };
    for (const Case& c : {Case{false, "External MIDI file", "External audio file"},
                          Case{true, "Voice Left", "Voice right 1"}}) {
        SCOPED_TRACE(c.showsVoices);
        // A new context for each turn leaves the other view flags at their defaults, so the
        // captions can change only through showsVoices.
        CellClickContext context;
        context.showsVoices = c.showsVoices;
        goTo("1");
        out = actions->songCellClicked(colBank, context);
        ASSERT_TRUE(out.analysis);
        EXPECT_EQ(out.analysis->run.midiListCaption, QString::fromLatin1(c.leftCaption));
        EXPECT_EQ(out.analysis->run.audioListCaption, QString::fromLatin1(c.rightCaption));
    }

    // The compact layout keeps the analyser from running: the last lists stay.
    CellClickContext compact;
    compact.CompactLayout = true;
    goTo("4");
    out = actions->songCellClicked(colBank, compact);
    ASSERT_TRUE(out.analysis);
    // The outcome still names the bank and memory of the click; ran alone tells that the lists
    // were not filled anew.
    EXPECT_FALSE(out.analysis->run.ran);
    // Two lines are left from the last click on the bank row. A run for SNR 4 would have left one.
    EXPECT_EQ(actions->analysis().lists.midiLinks.size(), 2);
}

TEST_F(GridActionsTest, ClickOnABankThatIsGoneBringsTheMissingFileNote)
{
    open();
    const QString bank = QDir::toNativeSeparators(path("Bank/Pop/Abba.S917.RGT"));
    // Removed after the tables were opened, so the row still names a file the disk no longer has.
    ASSERT_TRUE(QFile::remove(bank));
    goTo("1");
    const CellClickOutcome out = actions->songCellClicked(colBank, {});
    ASSERT_TRUE(out.analysis);
    // The analysis counts as run although the file could not be found; the message with the path
    // in p1 carries the failure, and the click itself still completes.
    EXPECT_TRUE(out.analysis->run.ran);
    EXPECT_EQ(out.analysis->run.message.key, QStringLiteral("2382"));
    EXPECT_EQ(out.analysis->run.message.p1, bank);
    EXPECT_TRUE(out.done);
}

TEST_F(GridActionsTest, MiddleClickRenamesTheBankFileAndBack)
{
    open();
    showAll();
    touch(programDir + "YMS/Bank/Queen+3.S917.YMS");
    touch(programDir + "NPS/Bank/Queen+3.S917.NPS");
    goTo("8");

    // The bank already ends in "+3", so this first click removes the marker. An empty message list
    // means success.
    EXPECT_TRUE(actions->TimeSignatureClick(3, {}, false).isEmpty());
    EXPECT_TRUE(QFile::exists(path("Bank/Rock/Queen.S917.RGT")));
    EXPECT_FALSE(QFile::exists(path("Bank/Rock/Queen+3.S917.RGT")));
    EXPECT_TRUE(QFile::exists(programDir + "YMS/Bank/Queen.S917.YMS"));
    EXPECT_TRUE(QFile::exists(programDir + "NPS/Bank/Queen.S917.NPS"));
    // BANK and BANKEXT both have to follow the file: BANK is what the grid shows, BANKEXT is what
    // the name filter compares.
    EXPECT_EQ(current("BANK"), QByteArray("Queen.S917.RGT"));
    EXPECT_EQ(current("BANKEXT"), QByteArray("Queen.S917.RGT"));
    // A bank row is reported as kind "BF", with whole file names for the bank and the part before
    // the first dot as title.
    EXPECT_EQ(services.playlists,
              QStringList{"BF|Queen+3.S917.RGT|Queen+3|Queen.S917.RGT|Queen"});
    // Its memory row now finds the renamed file through regsi.dbf.
    goTo("9");
    EXPECT_EQ(db->GetBankFilePath(false), QDir::toNativeSeparators(path("Bank/Rock/Queen.S917.RGT")));

    // The check through the memory row moved the cursor, so the bank row is chosen again before
    // the second click.
    goTo("8");
    EXPECT_TRUE(actions->TimeSignatureClick(3, {}, false).isEmpty());
    EXPECT_TRUE(QFile::exists(path("Bank/Rock/Queen+3.S917.RGT")));
    EXPECT_TRUE(QFile::exists(programDir + "YMS/Bank/Queen+3.S917.YMS"));
    EXPECT_EQ(current("BANK"), QByteArray("Queen+3.S917.RGT"));
}

// The script loader looks in the letter folders first, so a script sorted
// there must follow its bank, and so must the original a screen conversion
// kept of it, or the next conversion takes it for one it cut short; an
// existing file of the new name is kept.
TEST_F(GridActionsTest, RenamingABankRenamesItsSortedScript)
{
    open();
    showAll();
    // One letter folder is written in lower case and the other in upper case; both have to be
    // found for a bank whose name starts with "Q".
    QDir().mkpath(programDir + "YMS/Bank/q");
    touch(programDir + "YMS/Bank/q/Queen+3.S917.YMS");
    QDir().mkpath(programDir + "YMS/BankBackup/Q");
    touch(programDir + "YMS/BankBackup/Q/Queen+3.S917.YMS");
    goTo("8");
    EXPECT_TRUE(actions->TimeSignatureClick(3, {}, false).isEmpty());
    EXPECT_TRUE(QFile::exists(programDir + "YMS/Bank/q/Queen.S917.YMS"));
    EXPECT_FALSE(QFile::exists(programDir + "YMS/Bank/q/Queen+3.S917.YMS"));
    // Comparing the whole listing proves both halves of a rename: the new name is there and no
    // copy of the old one stayed behind.
    EXPECT_EQ(QDir(programDir + "YMS/BankBackup/Q").entryList(QDir::Files), QStringList{"Queen.S917.YMS"});

    // Back again, with a script of the old name already in the way.
    QFile blocker(programDir + "YMS/Bank/q/Queen+3.S917.YMS");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.write("keep");
    blocker.close();
    goTo("8");
    // The click now wants the name taken by the blocker. Bank and script are separate steps here:
    // the bank is renamed, the script keeps its name, and one message reports it.
    const auto messages = actions->TimeSignatureClick(3, {}, false);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.at(0).key, QStringLiteral("2311"));
    EXPECT_TRUE(QFile::exists(path("Bank/Rock/Queen+3.S917.RGT"))) << "the bank itself is renamed";
    EXPECT_TRUE(QFile::exists(programDir + "YMS/Bank/q/Queen.S917.YMS"));
    QFile kept(programDir + "YMS/Bank/q/Queen+3.S917.YMS");
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    // The contents have to be compared, since the name alone would also exist if the script had
    // been moved over the blocker.
    EXPECT_EQ(kept.readAll(), QByteArray("keep"));
}

TEST_F(GridActionsTest, MiddleClickOnAMemoryRowRenamesTheRegistrationInItsOwnBank)
{
    open();
    db->filter().setRowView(true, true);
    ASSERT_TRUE(db->reapplyFilter(db->filter().setNamePattern(QStringLiteral("*Yesterday*"))));
    // A registration's script is named after its title, without the bank's name or extension.
    touch(programDir + "YMS/Bank/Yesterday.YMS");
    goTo("6");
    EXPECT_TRUE(actions->TimeSignatureClick(4, {}, false).isEmpty());
    const QString bank = QDir::toNativeSeparators(path("Bank/Pop/Beatles.S917.RGT"));
    // The request names the bank, the memory number and the complete new title; the marker is
    // already worked in.
    EXPECT_EQ(services.renamed, QStringList{bank + "#1#Yesterday+4"});
    EXPECT_TRUE(QFile::exists(programDir + "YMS/Bank/Yesterday+4.YMS"));
    // For a memory the kind is "BT". Old and new bank are the same, since only the title changes.
    EXPECT_EQ(services.playlists, QStringList{"BT|Beatles.S917.RGT|Yesterday|Beatles.S917.RGT|Yesterday+4"});
    ASSERT_TRUE(db->reapplyFilter(db->filter().setNamePattern(QStringLiteral("*Yesterday*"))));
    goTo("6");
    EXPECT_EQ(current("BANK"), QByteArray("Yesterday+4"));

    // A bank that refuses the new name leaves the row as it is.
    services.nameResult = bank::BankEdit::NotRead;
    const auto messages = actions->TimeSignatureClick(4, {}, false);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.at(0).key, QStringLiteral("2289"));
    // The toggle would have given "Yesterday". The old text shows that the table is written only
    // after the bank has accepted the name.
    EXPECT_EQ(current("BANK"), QByteArray("Yesterday+4"));
}

// While earlier renames still wait for playlists that name the bank, the
// marker click changes neither the bank's file nor a registration's name.
TEST_F(GridActionsTest, MiddleClickChangesNothingWhileEarlierRenamesOfTheBankWait)
{
    open();
    showAll();
    services.mayStart = false;
    goTo("8");
    // The refusal comes back without a message, so the empty list proves nothing here; the checks
    // of file, row and records below tell it from a successful click.
    EXPECT_TRUE(actions->TimeSignatureClick(3, {}, false).isEmpty());
    EXPECT_TRUE(QFile::exists(path("Bank/Rock/Queen+3.S917.RGT")));
    EXPECT_FALSE(QFile::exists(path("Bank/Rock/Queen.S917.RGT")));
    EXPECT_EQ(current("BANK"), QByteArray("Queen+3.S917.RGT"));

    db->filter().setRowView(true, true);
    ASSERT_TRUE(db->reapplyFilter(db->filter().setNamePattern(QStringLiteral("*Yesterday*"))));
    goTo("6");
    EXPECT_TRUE(actions->TimeSignatureClick(4, {}, false).isEmpty());
    EXPECT_EQ(current("BANK"), QByteArray("Yesterday"));
    EXPECT_TRUE(services.renamed.isEmpty());
    EXPECT_TRUE(services.playlists.isEmpty());
    // Both clicks ask by bank file. The memory row passes the name of the bank that holds it, not
    // its title, because playlists refer to the bank.
    EXPECT_EQ(services.askedToStart, QStringList({"Queen+3.S917.RGT", "Beatles.S917.RGT"}));
}

TEST_F(GridActionsTest, MiddleClickRefusals)
{
    open();
    showAll();
    goTo("3");
    EXPECT_EQ(actions->TimeSignatureClick(3, {}, false).value(0).key, QStringLiteral("2261"));
    goTo("1");
    // 0 asks for removal, and this name has no marker.
    EXPECT_EQ(actions->TimeSignatureClick(0, {}, false).value(0).key, QStringLiteral("2262"));
    // The name with false stops the click and comes back in p1. Further down the same name with
    // true gets past this check and on to the one for an existing file.
    const auto busy = actions->TimeSignatureClick(3, QStringLiteral("Playlist"), false);
    EXPECT_EQ(busy.value(0).key, QStringLiteral("2244"));
    EXPECT_EQ(busy.value(0).p1, QStringLiteral("Playlist"));

    // The new name exists: alert 2311, nothing renamed, companions untouched.
    touch(path("Bank/Pop/Abba+3.S917.RGT"));
    touch(programDir + "YMS/Bank/Abba.S917.YMS");
    const auto exists = actions->TimeSignatureClick(3, QStringLiteral("Playlist"), true);
    ASSERT_EQ(exists.size(), 1);
    EXPECT_EQ(exists.at(0).key, QStringLiteral("2311"));
    EXPECT_EQ(current("BANK"), QByteArray("Abba.S917.RGT"));
    // The script could have been renamed, as its new name is free. It stays because companions
    // move only after the bank itself.
    EXPECT_TRUE(QFile::exists(programDir + "YMS/Bank/Abba.S917.YMS"));
    EXPECT_TRUE(services.playlists.isEmpty());
}

TEST_F(GridActionsTest, APlusInsideANameIsNoMarkerToRemove)
{
    brenkolt::test::SongTableBuilder b;
    b.bank("Pop", "Rock+Roll.S917.RGT", {"Twist+Shout"});
    open(b);
    showAll();
    goTo("1");
    // "Auto" has nothing to add, and there is no marker to take away.
    EXPECT_EQ(actions->TimeSignatureClick(0, {}, false).value(0).key, QStringLiteral("2262"));
    EXPECT_TRUE(QFile::exists(path("Bank/Pop/Rock+Roll.S917.RGT")));
    EXPECT_TRUE(actions->TimeSignatureClick(3, {}, false).isEmpty());
    EXPECT_TRUE(QFile::exists(path("Bank/Pop/Rock+Roll+3.S917.RGT")));
    // The second click takes off just the "+3" added before; the "+Roll" has to survive both
    // directions.
    EXPECT_TRUE(actions->TimeSignatureClick(3, {}, false).isEmpty());
    EXPECT_TRUE(QFile::exists(path("Bank/Pop/Rock+Roll.S917.RGT")));
    goTo("2");
    EXPECT_EQ(actions->TimeSignatureClick(0, {}, false).value(0).key, QStringLiteral("2262"));
    // The name would come out unchanged, so the click stops before the bank is asked for a rename.
    EXPECT_TRUE(services.renamed.isEmpty());
}

// The engine refuses to post a row whose required field is blank; FNR is blank
// in every row the builder writes, and PDF in a bank given none.
TEST_F(GridActionsTest, TableWriteFailingAfterTheRenameLeavesEverythingAsItWas)
{
    // Each case makes one of the two tables refuse its write. The bank's file has been renamed by
    // then, so everything done up to that point has to be taken back.
    struct Case {
        const char* what;
        bool regsFails;
        bool regsiFails;
    };
    const Case cases[] = {{"regs.dbf refuses", true, false}, {"regsi.dbf refuses", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        brenkolt::test::SongBank bank;
        bank.subDir = "Rock";
        bank.file = "Queen.S917.RGT";
        bank.memories = {"Bohemian"};
        // Left blank so that making PDF required blocks the write to regsi.dbf in the second case.
        bank.pdf = "";
        brenkolt::test::SongTableBuilder b;
        b.bank(bank);
        // Each case on tables of its own: the open ones cannot be replaced.
        settings.setup.dbFolder = path(QStringLiteral("Db-") + QLatin1String(c.what));
        ASSERT_TRUE(b.write(settings.setup.dbFolder));
        ASSERT_TRUE(db->OpenSongDatabase().isEmpty());
        // The bank file is created only once. The second case finds it under its old name because
        // the first one ended with the rename undone.
        ASSERT_TRUE(QFile::exists(path("Bank/Rock/Queen.S917.RGT")) || b.createBankFiles(path("Bank")));
        showAll();
        touch(programDir + "YMS/Bank/Queen.S917.YMS");
        services.playlists.clear();
        if (c.regsFails)
            regs().setFieldRequired("FNR", true);
        // Here the write to regs.dbf can go through before regsi.dbf refuses, so the row in regs
        // has to show the old name again as well.
        if (c.regsiFails)
            db->Dbf2()->setFieldRequired("PDF", true);
        goTo("1");
        const auto messages = actions->TimeSignatureClick(3, {}, false);
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages.at(0).key, QStringLiteral("2311"));
        // The message names the new file that could not be had, not the old one.
        EXPECT_EQ(messages.at(0).p1, QStringLiteral("Queen+3.S917.RGT"));
        EXPECT_TRUE(QFile::exists(path("Bank/Rock/Queen.S917.RGT")));
        EXPECT_FALSE(QFile::exists(path("Bank/Rock/Queen+3.S917.RGT")));
        EXPECT_TRUE(QFile::exists(programDir + "YMS/Bank/Queen.S917.YMS"));
        EXPECT_TRUE(services.playlists.isEmpty());
        regs().setFieldRequired("FNR", false);
        goTo("1");
        EXPECT_EQ(current("BANK"), QByteArray("Queen.S917.RGT"));
        // The memory row reaches its bank through regsi.dbf, so this also checks that the entry
        // there still holds the old name.
        goTo("2");
        EXPECT_EQ(db->GetBankFilePath(false), QDir::toNativeSeparators(path("Bank/Rock/Queen.S917.RGT")));
        QFile::remove(programDir + "YMS/Bank/Queen.S917.YMS");
    }
}

TEST_F(GridActionsTest, RegistrationNameGoesBackWhenTheTableRefusesIt)
{
    open();
    showAll();
    touch(programDir + "YMS/Bank/Yesterday.YMS");
    regs().setFieldRequired("FNR", true);
    goTo("6");
    const auto messages = actions->TimeSignatureClick(4, {}, false);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.at(0).key, QStringLiteral("2311"));
    const QString bank = QDir::toNativeSeparators(path("Bank/Pop/Beatles.S917.RGT"));
    // The bank gets the new name first and the table second. When the table refuses, a second
    // request puts the old title back into the same memory.
    EXPECT_EQ(services.renamed, (QStringList{bank + "#1#Yesterday+4", bank + "#1#Yesterday"}));
    EXPECT_EQ(current("BANK"), QByteArray("Yesterday"));
    EXPECT_TRUE(QFile::exists(programDir + "YMS/Bank/Yesterday.YMS"));
    // Script and playlists come after the table, so neither had to be undone.
    EXPECT_TRUE(services.playlists.isEmpty());
}

TEST_F(GridActionsTest, ReadOnlyTableRefusesBeforeAnyRename)
{
    // The table is built but not opened by the fixture, because the permission has to be in place
    // when OpenSongDatabase opens it.
    build();
    QFile::setPermissions(path("Db/regs.dbf"), QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    ASSERT_TRUE(db->OpenSongDatabase().isEmpty());
    // Some users, such as root, may write in spite of the permission; the table then opens
    // writable and there is nothing to test.
    if (!regs().isReadOnly())
        GTEST_SKIP() << "file permissions do not bind this user";
    showAll();
    goTo("8");
    EXPECT_EQ(actions->TimeSignatureClick(3, {}, false).value(0).key, QStringLiteral("2311"));
    EXPECT_TRUE(QFile::exists(path("Bank/Rock/Queen+3.S917.RGT")));
    goTo("6");
    EXPECT_EQ(actions->TimeSignatureClick(3, {}, false).value(0).key, QStringLiteral("2311"));
    // A read-only table is noticed before the bank is asked, so there is one refusal and no pair
    // of rename and undo.
    EXPECT_TRUE(services.renamed.isEmpty());
}

// A registration's name lives in BANK alone: one that does not fit is refused.
TEST_F(GridActionsTest, ANewRegistrationNameLongerThanTheFieldIsRefused)
{
    // BANK and BANKEXT hold 54 bytes.
    const QByteArray bankFile = QByteArray(45, 'B') + ".RGT"; // 49
    const QByteArray memory = QByteArray(52, 'M');
    brenkolt::test::SongTableBuilder b;
    b.bank("Pop", bankFile, {memory});
    open(b);
    showAll();
    struct Case {
        const char* snr;
        int m;
        bool fits;
    };
    // The first two rows use the same bank and number on purpose: 49 bytes grow to 52, then the
    // toggle takes the marker off again.
    const Case cases[] = {{"1", 12, true}, {"1", 12, true}, {"2", 12, false}, {"2", 3, true}};
    // 49 + "+12" fits (and back again); 52 + "+12" does not, 52 + "+3" just does.
    for (const Case& c : cases) {
        SCOPED_TRACE((QByteArray(c.snr) + " +" + QByteArray::number(c.m)).toStdString());
        goTo(c.snr);
        const QByteArray before = current("BANK");
        // The expected name is worked out from the current one by the toggle itself, so a repeated
        // row expects the removal.
        const QByteArray after = toggleTimeSignatureMarker(before, c.m);
        const int renames = int(services.renamed.size());
        const auto messages = actions->TimeSignatureClick(c.m, {}, false);
        goTo(c.snr);
        if (c.fits) {
            EXPECT_TRUE(messages.isEmpty());
            EXPECT_EQ(current("BANK"), after);
        } else {
            ASSERT_EQ(messages.size(), 1);
            EXPECT_EQ(messages.at(0).key, QStringLiteral("2311"));
            EXPECT_EQ(current("BANK"), before);
            // An unchanged count shows that the length is checked before the bank is asked: 52 + 3
            // = 55 bytes exceed the 54 of the field.
            EXPECT_EQ(services.renamed.size(), renames);
        }
    }
    // After adding and removing, the file has its first name again.
    EXPECT_TRUE(QFile::exists(path("Bank/Pop/") + QString::fromLatin1(bankFile)));
}

// A bank file's name may outgrow the field: the table keeps its cut beside
// the key of the whole name, and the marker goes into the real file in its
// real folder, although a second bank and a second folder share both cuts.
TEST_F(GridActionsTest, AMarkerOnACutRowRenamesTheRealBankAndItsKeysFollow)
{
    const QByteArray folderA = "Volksmusik und Schlager A";
    // The literal is split before "ber" because "b" is a hex digit and would be read as part of
    // the escape.
    const QByteArray longName = "Ein sehr langer Liedtitel \xC3\xBC" "ber den Sommer am Meer, K\xC3\xA4lte Teil ";
    brenkolt::test::SongTableBuilder songs;
    // Row 1 has two neighbours it could be mistaken for: row 2 in the same folder differs only at
    // the end of the name, and row 3 has the same file name in a folder that differs in its last
    // letter.
    songs.bank(folderA, longName + "1.RGT");
    songs.bank(folderA, longName + "2.RGT");
    songs.bank("Volksmusik und Schlager B", longName + "1.RGT");
    open(songs);
    showAll();
    const QString a = path("Bank/") + QString::fromUtf8(folderA) + QLatin1Char('/');
    const QString inB = path("Bank/Volksmusik und Schlager B/") + QString::fromUtf8(longName + "1.RGT");
    // Walks the physical records, so neither the filter nor the grid's cursor affects the answer.
    // Fields are padded, hence the trim. An SNR that is not found gives an empty path, which
    // matches no expected bank.
    const auto bankOf = [&](platform::dbf::Table& t, const QByteArray& snr) {
        for (int rec = 1; rec <= t.physicalRecordCount(); ++rec) {
            if (t.recordValue(rec, t.fieldIndex("SNR")).trimmed() == snr)
                return bank::bankOfRow(path("Bank"), t, rec).path;
        }
        return QString();
    };
    // The bank's name after each click: the marker on, then off again.
    for (const char* file : {"1+3.RGT", "1.RGT"}) {
        SCOPED_TRACE(file);
        goTo("1");
        EXPECT_TRUE(actions->TimeSignatureClick(3, {}, false).isEmpty());
        const QString real = QDir::toNativeSeparators(a + QString::fromUtf8(longName + file));
        EXPECT_TRUE(QFile::exists(real));
        EXPECT_EQ(bankOf(regs(), "1"), real);
        // regsi.dbf writes the same number with leading zeros, "000001" for the "1" in regs.dbf.
        // Both tables have to lead to the renamed file.
        EXPECT_EQ(bankOf(*db->Dbf2(), "000001"), real);
        goTo("1");
        // The end of the name, where the marker goes, is lost in the cut field, so the key has to
        // be made from the whole new name. A key left from the old name would no longer lead to
        // the file.
        EXPECT_EQ(current("BANKKEY").trimmed(), bank::nameKey(QString::fromUtf8(longName + file), bank::kBankWidth));
        EXPECT_TRUE(QFile::exists(a + QString::fromUtf8(longName + "2.RGT")));
        EXPECT_TRUE(QFile::exists(inB));
        EXPECT_EQ(bankOf(regs(), "2"), QDir::toNativeSeparators(a + QString::fromUtf8(longName + "2.RGT")));
    }
    // Only the first two parts of the first click's record are compared: playlists need the bank's
    // whole name, not the cut one from the table.
    EXPECT_EQ(services.playlists.value(0).section(QLatin1Char('|'), 0, 1),
              QStringLiteral("BF|") + QString::fromUtf8(longName + "1.RGT"));
}

TEST_F(GridActionsTest, MemoryRowWithAStaleBsnrReachesNoOtherBank)
{
    open(afterADelete());
    showAll();
    goTo("7"); // Cool's memory; its old BSNR now names Dance's regsi row
    // A number that now belongs to another bank's row has to lead to no bank at all. Analysing
    // that other bank would show the wrong songs, and the marker click would rename a registration
    // in it.
    EXPECT_TRUE(analyzed(actions->songCellClicked(colBank, {})).isEmpty());
    EXPECT_TRUE(actions->state().TagBankName.isEmpty());
    const auto messages = actions->TimeSignatureClick(3, {}, false);
    EXPECT_EQ(messages.value(0).key, QStringLiteral("2289"));
    EXPECT_TRUE(services.renamed.isEmpty());
    EXPECT_EQ(current("BANK"), QByteArray("Cold"));
}

TEST_F(GridActionsTest, CompanionRenameNeverReplacesAFile)
{
    touch(path("old.YMS"));
    touch(path("new.YMS"));
    const foundation::UserMessage m = RenameCompanionFile(path("old.YMS"), path("new.YMS"));
    EXPECT_EQ(m.key, QStringLiteral("2311"));
    EXPECT_TRUE(QFile::exists(path("old.YMS")));
    // Most banks need not have a companion, so a source that does not exist is no error and gives
    // no message.
    EXPECT_TRUE(RenameCompanionFile(path("missing.YMS"), path("other.YMS")).isEmpty());
}

TEST_F(GridActionsTest, RightClickOnANameRemembersIt)
{
    open();
    showAll();
    goTo("4");
    TimedMessage note = actions->RightClickBankName();
    EXPECT_EQ(actions->state().ClickedBankName, QStringLiteral("Waterloo"));
    EXPECT_EQ(note.message.key, QStringLiteral("2388"));
    EXPECT_EQ(note.ms, 1000);
    goTo("7");
    note = actions->RightClickBankName();
    // A row without a usable name also clears the name remembered from the click before, so it
    // cannot be taken for the current one. The note about it stays up twice as long.
    EXPECT_TRUE(actions->state().ClickedBankName.isEmpty());
    EXPECT_EQ(note.message.key, QStringLiteral("2389"));
    EXPECT_EQ(note.ms, 2000);
}

TEST_F(GridActionsTest, ClosingThePanelOffersToSaveAndRecordsFirstBounds)
{
    panel->ShowInfoPanel(QStringLiteral("1;"));
    EXPECT_TRUE(panelState.InfoEditorAsPanel);
    // The question is asked only for unsaved text, so the test has to set this by hand before
    // closing.
    panelState.InfoTextSaved = false;
    panelState.InfoFileName = QStringLiteral("Song.rtf");
    answer = false;
    panel->CloseInfoPanel();
    EXPECT_EQ(questions, QStringList{"Save? Song.rtf"});
    // Declining drops the changes: the text counts as saved without a call to saveText, and the
    // same changes are not asked about again.
    EXPECT_TRUE(panelState.InfoTextSaved);
    EXPECT_EQ(editor.saves, 0);
    // The first closing records default bounds in the state but does not yet move the window.
    EXPECT_TRUE(editor.bounds.isEmpty());
    EXPECT_EQ(panelState.InfoPanelLeft, 653);
    EXPECT_EQ(panelState.InfoPanelHeight, 285);
    EXPECT_FALSE(panelState.InfoEditorAsPanel);
    EXPECT_GT(editor.closes, 0);

    editor.forget();
    panel->ShowInfoPanel(QStringLiteral("1;"));
    panelState.InfoTextSaved = false;
    answer = true;
    // This time the answer is yes, so the text is saved, and by now the bounds recorded at the
    // first closing have been applied to the window.
    panel->CloseInfoPanel();
    EXPECT_GT(editor.saves, 0);
    EXPECT_TRUE(editor.bounds.contains(QRect(653, 349, 819, 285)));
}

} // namespace
} // namespace brenkolt::songdb::test
