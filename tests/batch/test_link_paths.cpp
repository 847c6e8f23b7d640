// "Change directory entries": the edits' rules and path routines as tables,
// the per-link decision, and runs over a song table and banks on disk with the
// real link writer, bank bytes compared.

#include "batch/link_paths.h"

#include "bank/bank_analyzer.h"
#include "bank/catalogues.h"
#include "bank/file_links.h"
#include "foundation/settings.h"
#include "platform/dbf/table.h"

#include "tests/support/bank_builder.h"
#include "tests/support/qt_print.h"
#include "tests/support/song_table_builder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace brenkolt::batch {
namespace {

// ------------------------------------------------------------ the edits

TEST(LinkPathEdits, DirectoryEditsAreNormalisedWhenEditingIsDone)
{
    struct Case {
        const char* typed;
        const char* oldForm;
        const char* newForm;
    };
    // The edits are repaired step by step: "e/Style" gets its colon, "e:Style" its slash, and the
    // letter becomes a capital. An empty edit becomes "*:/". The new form differs by a closing
    // slash, which "K:/" doesn't get twice.
    const Case cases[] = {
        {"e/Style", "E:/Style", "E:/Style/"},
        {"e:Style", "E:/Style", "E:/Style/"},
        {"", "*:/", "*:/"},
        {"J:/Sounds", "J:/Sounds", "J:/Sounds/"},
        {"i:\\Songs\\Pop", "I:/Songs/Pop", "I:/Songs/Pop/"},
        {"K:/", "K:/", "K:/"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NormaliseOldDirectory(QString::fromLatin1(c.typed)), QString::fromLatin1(c.oldForm)) << c.typed;
        EXPECT_EQ(NormaliseNewDirectory(QString::fromLatin1(c.typed)), QString::fromLatin1(c.newForm)) << c.typed;
    }
    // Besides turning the slashes, the routine trims the blanks at both ends.
    EXPECT_EQ(ForwardSlashes(QStringLiteral(" I:\\Audio\\ ")), QStringLiteral("I:/Audio/"));
}

TEST(LinkPathEdits, PathRoutines)
{
    // Closing slashes, even doubled, don't count as an empty folder. A text without a slash has no
    // folder, so "Piano" gives an empty string.
    EXPECT_EQ(LastPathFolder(QStringLiteral("I:/Voice/Piano//")), QStringLiteral("Piano"));
    EXPECT_EQ(LastPathFolder(QStringLiteral("I:/Voice/Piano")), QStringLiteral("Piano"));
    EXPECT_EQ(LastPathFolder(QStringLiteral("Piano")), QString());
    EXPECT_EQ(StripTrailingSlash(QStringLiteral("I:/Voice/")), QStringLiteral("I:/Voice"));
    EXPECT_EQ(StripTrailingSlash(QStringLiteral("I:/Voice")), QStringLiteral("I:/Voice"));
    // A backslash at the end stays, so paths have to go through ForwardSlashes first.
    EXPECT_EQ(StripTrailingSlash(QStringLiteral("Voice\\")), QStringLiteral("Voice\\"));

    EXPECT_EQ(MoveUpOneFolder(QStringLiteral("I:/Voice/Piano/")), QStringLiteral("I:/Voice/"));
    // A doubled closing slash counts as one, so this goes up to "I:/Voice/" and not merely to
    // "I:/Voice/Piano/".
    EXPECT_EQ(MoveUpOneFolder(QStringLiteral("I:/Voice/Piano//")), QStringLiteral("I:/Voice/"));
    EXPECT_EQ(MoveUpOneFolder(QStringLiteral("I:/Voice/")), std::nullopt); // only the drive would be left
    EXPECT_EQ(MoveUpOneFolder(QStringLiteral("*:/*")), std::nullopt);
    // Without a drive there is no move up, although a parent folder could be read from the text.
    EXPECT_EQ(MoveUpOneFolder(QStringLiteral("Voice/Piano")), std::nullopt);

    QStringList items = {"A", "A", "B", "B", "B"};
    RemoveDuplicateItems(items);
    EXPECT_EQ(items, (QStringList{"A", "B"}));
    // Only neighbours are compared, and blank items after the first place are dropped. The two "C"
    // had a blank between them, so both stay, although they end up side by side; the blank in
    // first place stays as well.
    items = {" ", "C", "  ", "C", "", "D"};
    RemoveDuplicateItems(items);
    EXPECT_EQ(items, (QStringList{" ", "C", "C", "D"}));
}

TEST(LinkPathEdits, DeviceLetters)
{
    // The letter may be small or capital, and a letter the list lacks gives kNoDevice. The old and
    // the new list differ, so an index from one must not be used with the other.
    EXPECT_EQ(OldDeviceIndex(QLatin1Char('j')), 8);
    EXPECT_EQ(OldDeviceIndex(QLatin1Char('L')), 10);
    EXPECT_EQ(OldDeviceIndex(QLatin1Char('B')), kNoDevice);
    EXPECT_EQ(NewDeviceIndex(QLatin1Char('I')), 4);
    EXPECT_EQ(NewDeviceIndex(QLatin1Char('F')), kNoDevice);

    // The number here is one higher than OldDeviceIndex returns for the same letter: J is 8 there
    // and 9 here, L is 10 there and 11 here. Number 0 leaves the text alone.
    EXPECT_EQ(ApplyOldDeviceLetter(QStringLiteral("I:/Audio/"), 9), QStringLiteral("J:/Audio/"));  // "J: Second Usb"
    EXPECT_EQ(ApplyOldDeviceLetter(QStringLiteral("I:/Audio/"), 11), QStringLiteral("L:/Audio/")); // "L: PC Drive"
    EXPECT_EQ(ApplyOldDeviceLetter(QStringLiteral("I:/Audio/"), 0), QStringLiteral("I:/Audio/"));
    // There is no drive letter to exchange in "*", nor in the lone ":" below, so both come back
    // unchanged.
    EXPECT_EQ(ApplyOldDeviceLetter(QStringLiteral("*"), 9), QStringLiteral("*"));
    EXPECT_EQ(ApplyNewDeviceLetter(QStringLiteral("I:/Audio/"), 3), QStringLiteral("D:/Audio/"));
    EXPECT_EQ(ApplyNewDeviceLetter(QStringLiteral("I:/Audio/"), 8), QStringLiteral("I:/Audio/")); // beyond the list
    EXPECT_EQ(ApplyNewDeviceLetter(QStringLiteral(":"), 3), QStringLiteral(":"));
}

TEST(LinkPathEdits, OneLinkTypeAtATimeUnlessOnlyTheDriveChanges)
{
    // Kind 0 ticks nothing, as types count from 1. Above kind 9 the sub-folder choice is both
    // disabled and cleared, so a tick set earlier can't stay behind a disabled box; the voice root
    // belongs to kinds 6 to 9.
    for (int kind = 0; kind <= 12; ++kind) {
        const auto state = SelectLinkType(kind, false);
        ASSERT_TRUE(state);
        for (int type = 1; type <= kLinkTypeCount; ++type)
            EXPECT_EQ(state->checked[size_t(type)], type == kind) << kind << " " << type;
        EXPECT_EQ(state->subfoldersEnabled, kind <= 9) << kind;
        EXPECT_EQ(state->subfoldersCleared, kind > 9) << kind;
        EXPECT_EQ(state->voiceRootEnabled, kind >= 6 && kind <= 9) << kind;
    }
    // With the second argument set there is no state to apply, so callers must test the result
    // before using it.
    EXPECT_FALSE(SelectLinkType(3, true));
}

TEST(LinkPathEdits, SongFileKindsAndTheFolderWarning)
{
    // The texts start with the memory number, as in the analysis lists. The ending is compared
    // without regard to case, and the S835 name is turned down although it ends in ".MID".
    EXPECT_TRUE(IsSongFileOfKind(QStringLiteral("1 I:/Songs/a.mid"), QLatin1Char('M')));
    EXPECT_TRUE(IsSongFileOfKind(QStringLiteral("1 I:/Songs/a.KAR"), QLatin1Char('M')));
    EXPECT_FALSE(IsSongFileOfKind(QStringLiteral("1 I:/Songs/a@.S835.MID"), QLatin1Char('M')));
    EXPECT_FALSE(IsSongFileOfKind(QStringLiteral("1 I:/Songs/a.mp3"), QLatin1Char('M')));
    EXPECT_TRUE(IsSongFileOfKind(QStringLiteral("1 I:/Songs/a.wav"), QLatin1Char('A')));
    EXPECT_TRUE(IsSongFileOfKind(QStringLiteral("1 I:/a.mp3.bak"), QLatin1Char('A'))); // anywhere in the text
    EXPECT_FALSE(IsSongFileOfKind(QStringLiteral("1 I:/a.mid"), QLatin1Char('X')));

    const WorkstationFolders folders = {"I:/MIDI", "I:/Audio", "I:/Style", "I:/Pad", "I:/Text"};
    using Ticks = std::array<bool, 5>;
    // The ticks stand in the order of the folders above: MIDI, Audio, Style, Pad, Text.
    EXPECT_EQ(CheckOldDirAgainstFolders(QStringLiteral("J:/MIDI/"), folders, Ticks{true, false, false, false, false}),
              std::nullopt); // the drive does not count
    const auto mismatch =
        CheckOldDirAgainstFolders(QStringLiteral("J:/Pop/"), folders, Ticks{true, false, true, false, false});
    // "J:/Pop/" lies in neither the MIDI nor the Style folder, the two that are ticked. One
    // warning comes back, and it names the later of them, with the drive letter cut off but the
    // colon kept.
    ASSERT_TRUE(mismatch);
    EXPECT_EQ(mismatch->typeName, QStringLiteral("Style")); // the last failing type is named
    EXPECT_EQ(mismatch->folder, QStringLiteral(":/Style"));
    EXPECT_EQ(CheckOldDirAgainstFolders(QStringLiteral("J:/Pop/"), folders, Ticks{}), std::nullopt);
    // A bare drive names no folder, so there is nothing to compare, even with five ticks set.
    EXPECT_EQ(CheckOldDirAgainstFolders(QStringLiteral("J:/"), folders, Ticks{true, true, true, true, true}),
              std::nullopt);
}

// ------------------------------------------------------------ one link

LinkRewriteOptions midiOnly(const char* oldDir, const char* newDir)
{
    LinkRewriteOptions o;
    o.oldLinkDir = QString::fromLatin1(oldDir);
    o.newLinkDir = QString::fromLatin1(newDir);
    // This tick matters to LinkPassRuns, not to DecideLinkHandOver: the table below uses these
    // options for passes 5, 6 and 8 as well and still gets links handed over.
    o.linkTypes[1] = true;
    return o;
}

// The decision works on plain values, so the rules can be tried without a bank on disk. An
// expected value lists new directory, old directory, file name, memory and kind; an empty optional
// means that the link is left alone.
TEST(LinkPathDecision, EachPassHandsOverWhatItsRulesAllow)
{
    using H = LinkHandOver;
    struct Case {
        const char* what;
        int pass;
        const char* text;
        LinkRewriteOptions options;
        std::optional<H> expected;
    };
    LinkRewriteOptions subfolders = midiOnly("I:/SONGS", "J:/MUSIC");
    // With this set, the part of the link's folder below the old directory is carried over:
    // "I:/SONGS/Rock" goes to "J:/MUSIC/Rock". Without it the same link goes to "J:/MUSIC", and
    // the old directory is handed over as "I:/SONGS".
    subfolders.includingSubfolders = true;
    subfolders.workstation = {"I:/SONGS", "", "", "", ""};
    LinkRewriteOptions subfoldersNamed = subfolders;
    // The new directory already ends in the link's own folder, which must not be added again: the
    // result is "J:/MUSIC/Rock", not "J:/MUSIC/Rock/Rock".
    subfoldersNamed.newLinkDir = QStringLiteral("J:/MUSIC/Rock/");
    LinkRewriteOptions driveOnly = midiOnly("*:/*", "J:/*");
    // The folder comes from the link and only the drive from the options: "E:/SONGS/" becomes
    // "J:/SONGS/". The closing slash comes from the link's path, unlike the rows that name a
    // directory.
    driveOnly.onlyNewDrive = true;
    // As the window leaves it: "Only new drive" ticked with the pack.
    LinkRewriteOptions expansion = midiOnly("E:/*", "E:/*");
    expansion.onlyNewDrive = true;
    expansion.expansionPack = true;
    expansion.expansionDrive = QStringLiteral("C");
    LinkRewriteOptions pads = midiOnly("E:/PADS", "F:/PADS");
    LinkRewriteOptions voices = midiOnly("*", "J:/VOICE");

    // Both deletes hand over an empty new directory, so the kind has to tell them apart: 'M'
    // removes the entry, 'B' cuts the directory. Passes 5, 6 and 8 use 'D', 'E' and 'V'.
    const std::vector<Case> cases = {
        {"the worked example", 1, "3 I:/SONGS/Rock/Angel.mid", midiOnly("I:/SONGS", "J:/MUSIC"),
         H{"J:/MUSIC", "I:/SONGS", "Angel.mid", 3, QLatin1Char('B')}},
        {"the worked example with sub-folders", 1, "3 I:/SONGS/Rock/Angel.mid", subfolders,
         H{"J:/MUSIC/Rock", "I:/SONGS/Rock", "Angel.mid", 3, QLatin1Char('B')}},
        {"a new directory already ending in the folder", 1, "3 I:/SONGS/Rock/Angel.mid", subfoldersNamed,
         H{"J:/MUSIC/Rock", "I:/SONGS/Rock", "Angel.mid", 3, QLatin1Char('B')}},
        {"old directory in another case", 1, "2 i:/songs/Angel.mid", midiOnly("I:/SONGS", "J:/MUSIC"),
         H{"J:/MUSIC", "I:/SONGS", "Angel.mid", 2, QLatin1Char('B')}},
        {"not in the old directory", 1, "2 K:/Other/Angel.mid", midiOnly("I:/SONGS", "J:/MUSIC"), std::nullopt},
        {"any directory", 1, "2 K:/Other/Angel.mid", midiOnly("*", "J:/MUSIC"),
         H{"J:/MUSIC", "K:/Other/", "Angel.mid", 2, QLatin1Char('B')}},
        {"an FNR song is never handed over", 1, "2 I:/SONGS/Song@1.S835.MID", midiOnly("*", "J:/MUSIC"),
         std::nullopt},
        {"an audio file in a MIDI pass", 1, "2 I:/SONGS/a.mp3", midiOnly("*", "J:/MUSIC"), std::nullopt},
        {"delete entry", 1, "4 I:/SONGS/Angel.mid", midiOnly("I:/SONGS", "***"),
         H{"", "I:/SONGS", "Angel.mid", 4, QLatin1Char('M')}},
        {"delete directory", 1, "4 I:/SONGS/Angel.mid", midiOnly("I:/SONGS", ""),
         H{"", "I:/SONGS", "Angel.mid", 4, QLatin1Char('B')}},
        {"same directory", 1, "4 I:/SONGS/Angel.mid", midiOnly("*", "I:/SONGS/"), std::nullopt},
        {"links without a folder for an empty old directory", 1, "5 Angel.mid", midiOnly("", "J:/MUSIC"),
         H{"J:/MUSIC", "", "Angel.mid", 5, QLatin1Char('B')}},
        {"a link with a folder for an empty old directory", 1, "5 I:/Angel.mid", midiOnly("", "J:/MUSIC"),
         std::nullopt},
        {"only the drive", 1, "6 E:/SONGS/Angel.mid", driveOnly,
         H{"J:/SONGS/", "E:/SONGS/", "Angel.mid", 6, QLatin1Char('B')}},
        {"already on the new drive", 1, "6 J:/SONGS/Angel.mid", driveOnly, std::nullopt},
        {"an expansion link to the pack's drive", 1, "7 I:/Expansion/Angel.mid", expansion,
         H{"C:/Expansion/", "I:/Expansion/", "Angel.mid", 7, QLatin1Char('B')}},
        {"with the pack, even an unchanged link goes over", 1, "7 C:/Expansion/Angel.mid", expansion,
         H{"C:/Expansion/", "C:/Expansion/", "Angel.mid", 7, QLatin1Char('B')}},
        {"with the pack, a voice link must change", 8, "7 C:/Expansion/Piano.VRM", expansion, std::nullopt},
        {"a multipad pass tests the name", 6, "1 E:/PADS/Drums.pad", pads,
         H{"F:/PADS", "E:/PADS", "Drums.pad", 1, QLatin1Char('E')}},
        {"a multipad pass leaves other names blank", 6, "1 E:/PADS/Drums.sty", pads, std::nullopt},
        {"memory 10", 5, "10 E:/PADS/Pop.sty", pads, H{"F:/PADS", "E:/PADS", "Pop.sty", 10, QLatin1Char('D')}},
        {"a voice link with a drive", 8, "2 I:/Voice/Piano.VRM", voices,
         H{"J:/VOICE", "I:/Voice/", "Piano.VRM", 2, QLatin1Char('V')}},
        {"a voice link without a drive", 8, "2 Piano.VRM", voices, std::nullopt},
        {"an unreadable memory", 1, "x I:/SONGS/Angel.mid", midiOnly("*", "J:/MUSIC"), std::nullopt},
    };
    for (const Case& c : cases) {
        const auto got = DecideLinkHandOver(c.pass, QString::fromLatin1(c.text), c.options);
        EXPECT_EQ(got.has_value(), c.expected.has_value()) << c.what;
        // Dereferenced only when both sides hold a link; a mismatch has been reported above, and
        // the remaining rows still run.
        if (got && c.expected) {
            EXPECT_EQ(*got, *c.expected) << c.what << ": " << got->newDir.toStdString() << " | "
                                         << got->oldDir.toStdString() << " | " << got->fileName.toStdString()
                                         << " | " << got->memory << " | " << QString(got->kind).toStdString();
        }
    }
}

TEST(LinkPathDecision, PassesTakeTheirListsAndModels)
{
    bank::AnalysisLists lists;
    lists.midiLinks = {"1 I:/S/a.mid"};
    // An entry in square brackets carries no file path, and the style pass leaves it out.
    // "Cool8Beat" has no path either but stays in the list; dropping it is left to the later
    // decision.
    lists.styleLinks = {"1 E:/St/a.sty ", "2 [Pop]", "3 Cool8Beat "};
    lists.voicesLeft = {"1*Piano  (I:/Voice/Piano.VRM)", "2*Strings", "3 User:(I:/V/Pad.VRM)"};
    EXPECT_EQ(LinkPassTexts(1, lists), QStringList{"1 I:/S/a.mid"});
    EXPECT_EQ(LinkPassTexts(3, lists), QStringList{"1 I:/S/a.mid"});
    EXPECT_EQ(LinkPassTexts(5, lists), (QStringList{"1 E:/St/a.sty ", "3 Cool8Beat "}));
    // The voice pass turns "1*Piano  (I:/Voice/Piano.VRM)" into memory and path. A voice without a
    // path becomes an empty text and keeps its place in the list.
    EXPECT_EQ(LinkPassTexts(8, lists), (QStringList{"1 I:/Voice/Piano.VRM", "", "3 I:/V/Pad.VRM"}));

    LinkRewriteOptions o;
    // A pass needs its type ticked and a fitting model. Passes 1 to 4 run here for types 1 and 2,
    // but 2 is held back for a Tyros 4 and runs for a Genos 2, and 3 runs for a PSR-SX900. Pass 5
    // stays out because its type isn't ticked.
    o.linkTypes[1] = o.linkTypes[2] = true;
    EXPECT_TRUE(LinkPassRuns(1, o, QStringLiteral("Tyros 4")));
    EXPECT_FALSE(LinkPassRuns(2, o, QStringLiteral("Tyros 4")));
    EXPECT_TRUE(LinkPassRuns(2, o, QStringLiteral("Genos 2")));
    EXPECT_FALSE(LinkPassRuns(3, o, QStringLiteral("Tyros 4")));
    EXPECT_TRUE(LinkPassRuns(3, o, QStringLiteral("PSR-SX900")));
    EXPECT_TRUE(LinkPassRuns(4, o, QStringLiteral("Tyros 4")));
    EXPECT_FALSE(LinkPassRuns(5, o, QStringLiteral("Tyros 4")));
}

TEST(LinkPathDecision, EveryVoicePartMovesAVoiceFileWithBracketsInItsName)
{
    // The four parts' lists as the analysis writes them: a voice it knows
    // with the file's path behind it, and one it does not know.
    const QStringList lines = {"3*Strings (Slow)  (I:/Voice/Piano (Bright).VRM)", "4 User:(I:/Voice/Pad (2).VRM)"};
    bank::AnalysisLists lists;
    // The same lines go into the four lists, so a part whose pass reads its list differently shows
    // up at once.
    lists.voicesLeft = lists.voicesRight1 = lists.voicesRight2 = lists.voicesRight3 = lines;
    LinkRewriteOptions options;
    options.oldLinkDir = QStringLiteral("I:/VOICE");
    options.newLinkDir = QStringLiteral("J:/VOICE");
    for (int pass = 8; pass <= 11; ++pass) {
        options.linkTypes = {};
        // Voice passes 8 to 11 belong to types 6 to 9, hence the two taken off. Starting from an
        // empty set proves that the pass runs on its own tick and not on one left from the round
        // before.
        options.linkTypes.at(size_t(pass - 2)) = true;
        ASSERT_TRUE(LinkPassRuns(pass, options, QStringLiteral("Genos 2"))) << pass;
        const QStringList texts = LinkPassTexts(pass, lists);
        EXPECT_EQ(texts, (QStringList{"3 I:/Voice/Piano (Bright).VRM", "4 I:/Voice/Pad (2).VRM"})) << pass;
        QList<LinkHandOver> handed;
        for (const QString& text : texts)
            if (const auto link = DecideLinkHandOver(pass, text, options))
                handed << *link;
        // The path starts at the bracket before "I:/", which is neither the first nor the last
        // opening one in "Strings (Slow)  (I:/Voice/Piano (Bright).VRM)". The old directory comes
        // back as the options spell it, "I:/VOICE", not as the link does.
        EXPECT_EQ(handed, (QList<LinkHandOver>{{"J:/VOICE", "I:/VOICE", "Piano (Bright).VRM", 3, QLatin1Char('V')},
                                               {"J:/VOICE", "I:/VOICE", "Pad (2).VRM", 4, QLatin1Char('V')}}))
            << pass;
    }
}

// ------------------------------------------------------------ the run

class RecordingMainWindow : public LinkRewriteMainWindow {
public:
    // The recorded calls let a test check the order of locking, layout change and unlocking, while
    // the flag shows the state the run leaves behind.
    void lockForRun() override { calls << "lock"; locked = true; }
    void unlockAfterRun() override { calls << "unlock"; locked = false; }
    bool detailPanelsOpen() const override { return panelsOpen; }
    void switchToCompactLayout() override { calls << "compact"; panelsOpen = false; }
    bool compactLayout() const override { return compact; }
    void setCompactLayout(bool on) override { compact = on; }
    void showStatusHelp() override {}
    QString filterText() const override { return filter; }
    void startProgress(int maximum) override { progressMax = maximum; }
    void setProgress(int position) override { progress = position; }
    void showCurrentBank(const QString& text) override { shown = text; }
    // Called after a bank's analysis and before its links are written, which makes the hook the
    // place to act as a user who presses Exit in mid-run.
    void showAnalysis(const bank::AnalysisRun&) override
    {
        ++analyses;
        if (afterAnalysis)
            afterAnalysis();
    }
    void setLongJobRunning(bool on) override { longJob = on; }
    void runPending() override {}
    bool exitRequested() const override { return exit; }

    QStringList calls;
    // The run takes its sub-folder from this text, so by default it works on "Pop" alone. "*"
    // stands for every sub-folder.
    QString filter = QStringLiteral("Bank=\"*\" and SubDir=\"Pop\"");
    QString shown;
    bool locked = false, panelsOpen = true, compact = true, longJob = false, exit = false;
    // The value -1 shows that the progress display has not been touched yet.
    int progressMax = -1, progress = -1, analyses = 0;
    std::function<void()> afterAnalysis;
};

const bank::Catalogues& runCatalogues()
{
    // A static local, so the catalogues are built once and stay valid for the analyzers of the
    // later tests.
    static const bank::Catalogues c = bank::Catalogues::builtIn();
    return c;
}

// Two memories: the first with the link given, the second with one on K: that lies outside
// "I:/SONGS" and must survive a normal run. The tests also build their expected banks with it, so
// the comparison covers the whole file and not just the link.
QByteArray songBank(const QByteArray& link)
{
    return test::BankBuilder::tyros()
        .memory({test::bankNameItem("One"), test::bankTextItem(5, link)})
        .memory({test::bankNameItem("Two"), test::bankTextItem(5, "K:/Elsewhere/Two.mid")})
        .build();
}

class LinkRewriteRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        bankFolder = dir.filePath(QStringLiteral("Bank"));
        settings.setup.bankFolder = bankFolder;
        bank::FileLinkServices s;
        // The writer analyses through the same analyzer as the run, so both work on the same
        // analysis state, as they are given one object.
        s.analyzeBankFile = [this](const QString& file, int memory) {
            analyzer.AnalyzeBankFile(file, memory, bank::AnalyzerSettings{});
        };
        links = std::make_unique<bank::FileLinks>(analyzer, settings, dir.filePath(QStringLiteral("Program/")), s);
    }

    // Banks in the order of the table; each gets two memory rows unless it
    // is named "Last.RGT", whose bank row then ends the table.
    void writeTable(const QList<std::pair<QByteArray, QByteArray>>& banks)
    {
        test::SongTableBuilder builder;
        for (const auto& [sub, file] : banks) {
            builder.bank(sub, file, file == "Last.RGT" ? QList<QByteArray>{} : QList<QByteArray>{"One", "Two"});
            QDir().mkpath(QFileInfo(bankPath(sub, file)).path());
            // The link is named after the bank, "A.RGT" getting "I:/SONGS/A.mid", so a link
            // written into the wrong bank would show in the bytes.
            test::writeFileBytes(bankPath(sub, file), songBank("I:/SONGS/" + file.left(file.indexOf('.')) + ".mid"));
        }
        // A failed assert returns from this helper only; the calling test goes on and fails later
        // on the table it expected.
        ASSERT_TRUE(builder.write(dir.path()));
        table.setFilePath(dir.filePath(QStringLiteral("regs.dbf")));
        ASSERT_TRUE(table.open());
        // The table already has a filter when the run starts, so that a test can check that the
        // run puts back both the text and the filtered state.
        ASSERT_TRUE(table.setFilterText("REG=\"BF\""));
        ASSERT_TRUE(table.setFiltered(true));
    }

    QString bankPath(const QByteArray& sub, const QByteArray& file) const
    {
        return bankFolder + QLatin1Char('/') + QString::fromUtf8(sub) + QLatin1Char('/') + QString::fromUtf8(file);
    }

    QByteArray bankBytes(const QByteArray& sub, const QByteArray& file) const
    {
        return test::readFileBytes(bankPath(sub, file));
    }

    LinkRewriteOptions options(const char* oldDir = "I:/SONGS", const char* newDir = "J:/MUSIC") const
    {
        LinkRewriteOptions o = midiOnly(oldDir, newDir);
        o.bankFolder = bankFolder;
        return o;
    }

    void run(const LinkRewriteOptions& o, LinkPathRewriter* rewriter = nullptr)
    {
        // Built on each call, but used only when the test passes no rewriter of its own.
        LinkPathRewriter own(table, analyzer, main,
                             [this](const QString& path, const LinkHandOver& link) {
                                 // Noted before the writing is tried, so the list holds what was
                                 // handed over, while the count that the run returns holds what
                                 // was really written. The two differ when a link needs no change.
                                 handed << QFileInfo(path).fileName() + QLatin1Char(':') + QString::number(link.memory);
                                 return links->SetMemoryFileLink(path, link.newDir, link.oldDir, link.fileName,
                                                                 link.memory, link.kind) == bank::BankEdit::Written;
                             });
        written = (rewriter ? *rewriter : own).RewriteLinkPaths(o, bank::AnalyzerSettings{});
    }

    // Declared first and so destroyed last: the table and the writer are gone before the folder
    // with their files is removed. The analyzer and the settings likewise stand ahead of the
    // writer that is made from them.
    QTemporaryDir dir;
    QString bankFolder;
    foundation::Settings settings;
    bank::BankAnalyzer analyzer{runCatalogues()};
    std::unique_ptr<bank::FileLinks> links;
    platform::dbf::Table table;
    RecordingMainWindow main;
    QStringList handed;
    int written = -1; // the links the last run wrote
};

TEST_F(LinkRewriteRun, RewritesTheSubFoldersBanksFromTheEndAndLeavesTheRestAlone)
{
    writeTable({{"Pop", "A.RGT"}, {"_FOREIGN_", "F.RGT"}, {"Rock", "R.RGT"}, {"Pop", "B.RGT"}});
    const QByteArray foreign = bankBytes("_FOREIGN_", "F.RGT");
    const QByteArray rock = bankBytes("Rock", "R.RGT");

    run(options());

    // Banks come from the end of the table, B before A. Memory 2 is missing because its link on K:
    // isn't in the old directory, and the other two banks because their sub-folder isn't "Pop".
    EXPECT_EQ(handed, (QStringList{"B.RGT:1", "A.RGT:1"}));
    EXPECT_EQ(written, 2);
    EXPECT_EQ(bankBytes("Pop", "A.RGT"), songBank("J:/MUSIC/A.mid"));
    EXPECT_EQ(bankBytes("Pop", "B.RGT"), songBank("J:/MUSIC/B.mid"));
    EXPECT_EQ(test::bankLengthErrors(bankBytes("Pop", "A.RGT")), QString());
    EXPECT_EQ(bankBytes("_FOREIGN_", "F.RGT"), foreign);
    EXPECT_EQ(bankBytes("Rock", "R.RGT"), rock);

    // The main window comes back as it was.
    EXPECT_EQ(main.calls, (QStringList{"lock", "compact", "unlock"}));
    EXPECT_FALSE(main.locked);
    EXPECT_TRUE(main.compact);
    EXPECT_FALSE(main.longJob);
    EXPECT_EQ(main.progress, 0);
    // Four banks with one bank row and two memory rows make 4 x 3 = 12, so the progress counts
    // rows and not banks.
    EXPECT_EQ(main.progressMax, 12);
    EXPECT_TRUE(main.shown.isEmpty());
    EXPECT_EQ(table.filterText(), QByteArray("REG=\"BF\""));
    EXPECT_TRUE(table.isFiltered());
}

// The table keeps "Alte Tänze & Grüß" of the folder: the run reads the links
// of the banks in the real folder, also of one of two folders that agree on
// their first 20 bytes.
TEST_F(LinkRewriteRun, BanksOfAFolderTheTableKeepsCutAreRead)
{
    // The cut falls after 20 bytes, not characters: the two-byte letters count double, and
    // "Gr\xC3\xBC\xC3\x9F" ends exactly there. The literal is split because the "e" behind \x9F
    // would otherwise be read as another hex digit.
    const QByteArray tanze = "Alte T\xC3\xA4nze & Gr\xC3\xBC\xC3\x9F" "e! Nr 2";
    writeTable({{tanze, "Cafe.RGT"}, {"Volksmusik und Schlager A", "NurA.RGT"}, {"Volksmusik und Schlager B", "NurB.RGT"}});
    ASSERT_TRUE(table.first());
    ASSERT_EQ(table.value("SUBDIR"), "Alte T\xC3\xA4nze & Gr\xC3\xBC\xC3\x9F") << "the table keeps the cut";
    main.filter = QStringLiteral("Bank=\"*\" and SubDir=\"*\"");

    run(options());

    // NurA and NurB lie in folders whose names are both cut to "Volksmusik und Schla", so each
    // bank must be found by more than the name in the table.
    EXPECT_EQ(handed, (QStringList{"NurB.RGT:1", "NurA.RGT:1", "Cafe.RGT:1"}));
    EXPECT_EQ(written, 3);
    EXPECT_EQ(bankBytes(tanze, "Cafe.RGT"), songBank("J:/MUSIC/Cafe.mid"));
}

// The sub-folder chosen in the main window is named whole on the filter
// line, while the table keeps its first 20 bytes: every bank of that folder
// moves its links, the banks of a folder that agrees up to the cut stay.
TEST_F(LinkRewriteRun, AChosenSubFolderWhoseNameTheTableKeepsCutMovesItsLinks)
{
    // This name and the next share their first 20 bytes, "Schlager & Volksmusi", and differ only
    // in the last one, which the table drops.
    const QByteArray schlager = "Schlager & Volksmusik!";
    const QByteArray schlagerToo = "Schlager & Volksmusik?";
    const QByteArray tanze = "T\xC3\xA4nze f\xC3\xBCr Gro\xC3\x9Fm\xC3\xBCtter";
    for (const QByteArray& folder : {schlager, tanze}) {
        SCOPED_TRACE(folder.toStdString());
        // Guards the test itself: a shorter name would not be cut, and the run would pass without
        // showing anything.
        ASSERT_GT(folder.size(), 20);
        // The second round starts afresh: old banks removed, the table closed before its file is
        // written again, and the list emptied, since a run adds to it.
        QDir(bankFolder).removeRecursively();
        table.close();
        handed.clear();
        writeTable({{"Pop", "A.RGT"}, {folder, "Erste.RGT"}, {schlagerToo, "Fremd.RGT"}, {folder, "Zweite.RGT"}});
        const QByteArray other = bankBytes(schlagerToo, "Fremd.RGT");
        const QByteArray pop = bankBytes("Pop", "A.RGT");
        main.filter = QStringLiteral("Bank=\"*\" and SubDir=\"") + QString::fromUtf8(folder) + QLatin1Char('"');

        run(options());

        EXPECT_EQ(handed, (QStringList{"Zweite.RGT:1", "Erste.RGT:1"}));
        EXPECT_EQ(written, 2);
        EXPECT_EQ(bankBytes(folder, "Erste.RGT"), songBank("J:/MUSIC/Erste.mid"));
        EXPECT_EQ(bankBytes(folder, "Zweite.RGT"), songBank("J:/MUSIC/Zweite.mid"));
        EXPECT_EQ(bankBytes(schlagerToo, "Fremd.RGT"), other);
        EXPECT_EQ(bankBytes("Pop", "A.RGT"), pop);
    }
}

TEST_F(LinkRewriteRun, AllSubFoldersDeleteEntriesAndTheLastRowIsNotVisited)
{
    // "Last.RGT" gets no memory rows, so its bank row is the last row of the table, which the run
    // doesn't visit. Its bank therefore keeps its link even though the sub-folder and the old
    // directory would fit.
    writeTable({{"Pop", "A.RGT"}, {"Rock", "R.RGT"}, {"Pop", "Last.RGT"}});
    const QByteArray last = bankBytes("Pop", "Last.RGT");
    main.filter = QStringLiteral("Bank=\"*\" and SubDir=\"*\"");

    run(options("I:/SONGS", "***"));

    EXPECT_EQ(handed, (QStringList{"R.RGT:1", "A.RGT:1"}));
    // The three stars take the whole link item out of the memory, not just its path: memory "One"
    // keeps nothing but its name.
    const QByteArray withoutSong = test::BankBuilder::tyros()
                                       .memory({test::bankNameItem("One")})
                                       .memory({test::bankNameItem("Two"), test::bankTextItem(5, "K:/Elsewhere/Two.mid")})
                                       .build();
    EXPECT_EQ(bankBytes("Pop", "A.RGT"), withoutSong);
    EXPECT_EQ(bankBytes("Rock", "R.RGT"), withoutSong);
    EXPECT_EQ(bankBytes("Pop", "Last.RGT"), last);
}

TEST_F(LinkRewriteRun, DeleteDirectoryCutsToTheDriveAndAnyOldDirectoryTakesEveryLink)
{
    writeTable({{"Pop", "A.RGT"}, {"Pop", "B.RGT"}});
    run(options("*", ""));
    // Banks run backwards but the memories inside a bank forwards. With "*" as the old directory
    // the link on K: is taken too, which makes two per bank.
    EXPECT_EQ(handed, (QStringList{"B.RGT:1", "B.RGT:2", "A.RGT:1", "A.RGT:2"}));
    EXPECT_EQ(written, 4);

    // Links already cut back: handed over again, none written.
    handed.clear();
    // With "*" the shortened links still match and are handed over once more, but the writer finds
    // nothing to change, so the count is 0.
    run(options("*", ""));
    EXPECT_EQ(handed.size(), 4);
    EXPECT_EQ(written, 0);
    const QByteArray cut = test::BankBuilder::tyros()
                               .memory({test::bankNameItem("One"), test::bankTextItem(5, "I:/A.mid")})
                               .memory({test::bankNameItem("Two"), test::bankTextItem(5, "K:/Two.mid")})
                               .build();
    EXPECT_EQ(bankBytes("Pop", "A.RGT"), cut);
}

TEST_F(LinkRewriteRun, ExitStopsAfterTheBankInHandAndUnlocks)
{
    writeTable({{"Pop", "A.RGT"}, {"Pop", "B.RGT"}, {"Pop", "C.RGT"}});
    const QByteArray a = bankBytes("Pop", "A.RGT");

    // The window's Exit while the second bank is analysed.
    LinkPathRewriter* active = nullptr;
    // Built here and not in run(), because the hook has to reach the rewriter to stop it while it
    // works.
    LinkPathRewriter rewriter(table, analyzer, main, [this](const QString& path, const LinkHandOver& link) {
        handed << QFileInfo(path).fileName();
        return links->SetMemoryFileLink(path, link.newDir, link.oldDir, link.fileName, link.memory, link.kind) ==
               bank::BankEdit::Written;
    });
    active = &rewriter;
    main.afterAnalysis = [&] {
        // Counting from the end, the second analysis is bank B. The stop takes effect after its
        // links are written, so C and B are changed and A keeps its bytes.
        if (main.analyses == 2)
            active->stop();
    };
    run(options(), &rewriter);
    EXPECT_EQ(handed, (QStringList{"C.RGT", "B.RGT"}));
    EXPECT_EQ(bankBytes("Pop", "A.RGT"), a);
    EXPECT_FALSE(main.locked);
    EXPECT_FALSE(main.longJob);
    EXPECT_TRUE(table.isFiltered());

    // The program's Exit likewise.
    handed.clear();
    main.analyses = 0;
    main.afterAnalysis = [&] { main.exit = true; };
    // Runs the other way round, since C and B now point to "J:/MUSIC". The program's Exit comes
    // with the first analysis, so C is finished and B is not begun.
    run(options("J:/MUSIC", "I:/SONGS"));
    EXPECT_EQ(handed, QStringList{"C.RGT:1"});
    EXPECT_FALSE(main.locked);
    EXPECT_FALSE(main.longJob);
}

TEST_F(LinkRewriteRun, AMissingBankIsPassedOver)
{
    // The missing bank comes after one with links: nothing of those may reach it.
    writeTable({{"Pop", "A.RGT"}, {"Pop", "B.RGT"}});
    // The row stays in the table while its file is gone. B is visited first, so the analysis still
    // holds B's links when the run comes to A.
    QFile::remove(bankPath("Pop", "A.RGT"));
    run(options());
    EXPECT_EQ(handed, QStringList{"B.RGT:1"});
    EXPECT_EQ(bankBytes("Pop", "B.RGT"), songBank("J:/MUSIC/B.mid"));
    // The run must not create the missing bank while trying to write to it.
    EXPECT_FALSE(QFile::exists(bankPath("Pop", "A.RGT")));
}

} // namespace
} // namespace brenkolt::batch
