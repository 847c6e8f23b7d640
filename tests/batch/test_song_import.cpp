// "Import FNR / MIDI / MP3": the slot rules of the three keyboard families row
// by row, the name parts and link texts, and the song-file search on disk.

#include "batch/song_import.h"

#include "tests/support/bank_builder.h"
#include "tests/support/qt_print.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace brenkolt::batch {
namespace {

using Ids = std::vector<int>;
// Short names so that each row of the table fits on a line. The first two are the song slots of
// Genos and PSR-SX, the other two the MIDI and audio links of the remaining models.
constexpr int A = song_slot::SongA;
constexpr int B = song_slot::SongB;
constexpr int M = song_slot::MidiLink;
constexpr int U = song_slot::AudioLink;

// One row of the rule table: the state of a memory, the options, and the slots that may take the
// link.
struct SlotCase {
    const char* what;
    SongSlotFamily family;
    SongImportMode mode;
    const char* link;
    // What each slot holds now: empty for a free slot, "mid" for a MIDI link, "mid+" for an FNR
    // link and "aud" for an audio link.
    const char* a;
    const char* b;
    bool overwrite;
    bool playerA;
    bool playerB;
    // True when the record has no FNR number yet. The rule that lets a plain MIDI link replace an
    // FNR link on PSR-SX depends on it.
    bool fnrEmpty;
    // The order is part of the result, because the first entry is the preferred slot and the next
    // one the fallback. An empty list means that the link goes nowhere.
    Ids expected;
};

TEST(SongSlotRules, EveryRuleFiresOnlyUnderItsOwnMarkersAndOptions)
{
    using F = SongSlotFamily;
    using Mo = SongImportMode;
    const char* mid = "I:/Midi/Pop/Song.mid";
    // An FNR link is a bare file name with no directory, unlike the two song links.
    const char* fnr = "Song@1.S835.mid";
    const char* mp3 = "I:/Audio/Pop/Song.mp3";
    // The rows are grouped by family, and most rules have a counterpart in which one condition is
    // missing and the list changes. With both slots free and both players ticked, Genos gives B
    // then A for a MIDI link but A then B for an MP3. More than one rule can fire in a row: on
    // PSR-SX an MP3 link with "mid+" and "aud" and overwrite on gives B for the audio link and
    // then A for the FNR link.
    const SlotCase cases[] = {
        // Genos, MIDI or FNR link
        {"G1 both free, B ticked: B first, A as fallback", F::Genos, Mo::SongMidi, mid, "", "", false, true, true, true, {B, A}},
        {"G1 only B ticked: A blocked", F::Genos, Mo::SongMidi, mid, "", "", false, false, true, true, {B}},
        {"G2 only A ticked: B blocked, rule 4", F::Genos, Mo::SongMidi, mid, "", "", false, true, false, true, {A}},
        {"G3 A aud, B free", F::Genos, Mo::FnrMidi, fnr, "aud", "", false, true, true, true, {B}},
        {"G3 A aud, B not ticked: no rule", F::Genos, Mo::FnrMidi, fnr, "aud", "", false, true, false, true, {}},
        {"G4 B aud, A free", F::Genos, Mo::SongMidi, mid, "", "aud", false, true, true, true, {A}},
        {"G5 both aud, overwrite", F::Genos, Mo::SongMidi, mid, "aud", "aud", true, true, true, true, {B}},
        {"G5 both aud, no overwrite", F::Genos, Mo::SongMidi, mid, "aud", "aud", false, true, true, true, {}},
        {"G5 audio link, A not ticked, overwrite", F::Genos, Mo::SongMidi, mid, "", "aud", true, false, true, true, {B}},
        {"G6 A mid, FNR mode, overwrite", F::Genos, Mo::FnrMidi, fnr, "mid", "", true, true, true, true, {A}},
        {"G6 A mid, Song.MIDI mode", F::Genos, Mo::SongMidi, mid, "mid", "", true, true, true, true, {}},
        {"G6 A mid, no overwrite", F::Genos, Mo::FnrMidi, fnr, "mid", "", false, true, true, true, {}},
        {"FNR link stays even with overwrite", F::Genos, Mo::FnrMidi, fnr, "mid+", "", true, true, true, true, {}},
        {"MIDI and audio links: nothing", F::Genos, Mo::SongMidi, mid, "mid", "aud", true, true, true, true, {}},
        // Genos, MP3 link
        {"GM1 A taken, B free", F::Genos, Mo::SongMp3, mp3, "mid", "", false, true, true, true, {B}},
        {"GM1 B not ticked", F::Genos, Mo::SongMp3, mp3, "mid", "", false, true, false, true, {}},
        {"GM2 A free, B taken", F::Genos, Mo::SongMp3, mp3, "", "aud", false, true, true, true, {A}},
        {"GM3/GM4 both free: A, then B", F::Genos, Mo::SongMp3, mp3, "", "", false, true, true, true, {A, B}},
        {"GM4 only B ticked: A blocked, rule 1", F::Genos, Mo::SongMp3, mp3, "", "", false, false, true, true, {B}},
        {"GM5 both aud, overwrite", F::Genos, Mo::SongMp3, mp3, "aud", "aud", true, true, true, true, {A}},
        {"GM5 both aud, A not ticked", F::Genos, Mo::SongMp3, mp3, "aud", "aud", true, false, true, true, {}},
        {"MIDI link in MP3 mode: no table", F::Genos, Mo::SongMp3, mid, "", "", false, true, true, true, {}},
        // PSR-SX
        {"SX1 A free", F::PsrSx, Mo::SongMidi, mid, "", "aud", false, true, true, true, {A}},
        {"SX2 A mid, overwrite", F::PsrSx, Mo::SongMidi, mid, "mid", "", true, true, true, true, {A}},
        {"SX2 A mid, no overwrite", F::PsrSx, Mo::FnrMidi, fnr, "mid", "", false, true, true, true, {}},
        {"SX3 B free", F::PsrSx, Mo::SongMp3, mp3, "mid", "", false, true, true, true, {B}},
        {"SX4 B aud, overwrite", F::PsrSx, Mo::SongMp3, mp3, "", "aud", true, true, true, true, {B}},
        {"SX4 B aud, no overwrite", F::PsrSx, Mo::SongMp3, mp3, "", "aud", false, true, true, true, {}},
        {"SX5 FNR link, record without FNR, overwrite", F::PsrSx, Mo::SongMidi, mid, "mid+", "", true, true, true, true, {A}},
        {"SX5 record with an FNR number", F::PsrSx, Mo::SongMidi, mid, "mid+", "", true, true, true, false, {}},
        {"SX5 with an MP3 link", F::PsrSx, Mo::SongMp3, mp3, "mid+", "aud", true, true, true, true, {B, A}},
        {"SX players are Genos-only", F::PsrSx, Mo::SongMidi, mid, "", "", false, false, false, true, {A}},
        // other models
        {"O1 MIDI, A free", F::Other, Mo::SongMidi, mid, "", "", false, true, true, true, {M}},
        {"O1 MIDI, A taken", F::Other, Mo::SongMidi, mid, "mid", "", false, true, true, true, {}},
        {"O2 MIDI, overwrite replaces an FNR link", F::Other, Mo::FnrMidi, fnr, "mid+", "", true, true, true, true, {M}},
        {"O1 KAR counts as MIDI", F::Other, Mo::SongMidi, "I:/Midi/Pop/Song.kar", "", "", false, true, true, true, {M}},
        {"O3 MP3, B free", F::Other, Mo::SongMp3, mp3, "mid", "", false, true, true, true, {U}},
        {"O3 MP3, B taken", F::Other, Mo::SongMp3, mp3, "", "aud", false, true, true, true, {}},
        {"O4 MP3, overwrite", F::Other, Mo::SongMp3, mp3, "", "aud", true, true, true, true, {U}},
        {"no song file: nothing", F::Other, Mo::SongMidi, "I:/Midi/Pop/", "", "", true, true, true, true, {}},
    };
    for (const SlotCase& c : cases) {
        SongSlotOptions options;
        options.overwrite = c.overwrite;
        options.playerA = c.playerA;
        options.playerB = c.playerB;
        options.recordFnrEmpty = c.fnrEmpty;
        // Comparing the vectors checks order as well as content, so A before B fails where B
        // before A is expected.
        EXPECT_EQ(songSlotCandidates(c.family, c.mode, QString::fromLatin1(c.link),
                                     {QString::fromLatin1(c.a), QString::fromLatin1(c.b)}, options),
                  c.expected)
            << c.what;
    }
}

TEST(SongSlotRules, PlayersOnlyBlockWhileTheirGroupIsEnabled)
{
    SongSlotOptions options;
    options.playerA = false;
    options.playerB = false;
    // Switches the group off while both ticks are clear. The ticks are still read: with neither
    // set no slot is offered, and with B set B is offered alone. The empty markers passed below
    // mean that both slots are free.
    options.playersEnabled = false;
    EXPECT_EQ(songSlotCandidates(SongSlotFamily::Genos, SongImportMode::SongMidi, "I:/M/P/S.mid", {}, options), Ids{});
    options.playerB = true;
    // The braces make a list with the one value B, not a vector of B elements.
    EXPECT_EQ(songSlotCandidates(SongSlotFamily::Genos, SongImportMode::SongMidi, "I:/M/P/S.mid", {}, options),
              Ids{B});
}

TEST(SongSlotRules, MarkersComeFromTheMemorysOwnLinksLaterOnesWinning)
{
    // Each entry starts with the memory number padded to two characters, then a space and the file
    // name. Memory 2 has an FNR link, an audio file and a KAR file in this order, and the links of
    // memories 1 and 10 must not leak into it.
    const QStringList links = {" 1 Other.mid", " 2 Song.S835.mid", " 2 Take.wav", "10 Far.mid", " 2 Tune.kar"};
    SlotMarkers two;
    markSlotsFromLinks(two, links, 2, true);
    // The FNR link first sets "mid+", then the KAR file further down the list replaces it with
    // "mid". The audio file goes to the other marker and is not touched by either.
    EXPECT_EQ(two.A, "mid");
    EXPECT_EQ(two.B, "aud");
    SlotMarkers twoNoKar;
    // With the last argument false the KAR file does not count, so the marker of the earlier FNR
    // link remains.
    markSlotsFromLinks(twoNoKar, links, 2, false);
    EXPECT_EQ(twoNoKar.A, "mid+");
    SlotMarkers ten;
    markSlotsFromLinks(ten, links, 10, true);
    EXPECT_EQ(ten.A, "mid");
    EXPECT_EQ(ten.B, "");
    SlotMarkers three;
    markSlotsFromLinks(three, links, 3, true);
    EXPECT_TRUE(three.A.isEmpty() && three.B.isEmpty());

    EXPECT_EQ(songSlotFamily("Genos 2"), SongSlotFamily::Genos);
    // This name and the next share the start "PSR-S", so only the "X" tells the two families
    // apart.
    EXPECT_EQ(songSlotFamily("PSR-SX900"), SongSlotFamily::PsrSx);
    EXPECT_EQ(songSlotFamily("PSR-S975"), SongSlotFamily::Other);
}

TEST(SongImportNames, NamePartsAndFnrLinkTexts)
{
    struct Case {
        const char* bank;
        const char* base;
        const char* icon;
    };
    // The extension goes first, in any case, and then one icon part of a dot, S or T and three
    // digits, if there is one. "Mr. Bo.S917.RGT" loses ".RGT" and then ".S917", which leaves "Mr.
    // Bo"; cutting at the first dot would leave "Mr".
    const Case cases[] = {
        {"Song.S917.rgt", "Song", ".S917"},
        {"Song.T100.RGT", "Song", ".T100"},
        {"Ballad.rgt", "Ballad", ""},
        {"a.rgt", "a", ""},
        {"Song+4.S917.rgt", "Song+4", ".S917"},
        // Dots inside the name belong to it.
        {"Tanz..Abend.RGT", "Tanz..Abend", ""},
        {"Mr. Bo.S917.RGT", "Mr. Bo", ".S917"},
    };
    for (const Case& c : cases) {
        const ImportNameParts parts = importNameParts(c.bank);
        EXPECT_EQ(parts.Base, c.base) << c.bank;
        EXPECT_EQ(parts.Icon, c.icon) << c.bank;
    }
    // Everything from the first plus sign on is dropped, so "Song+4" gives "Song" and "A+B+C"
    // gives "A". The number after the @ is the one passed in, but with the last argument true 1
    // becomes 0.
    EXPECT_EQ(fnrLinkText("Song+4", 3, false), "Song@3.S835.mid");
    EXPECT_EQ(fnrLinkText("Song", 1, true), "Song@0.S835.mid");
    EXPECT_EQ(fnrLinkText("A+B+C", 2, false), "A@2.S835.mid");

    // Outer blanks are removed, backslashes become slashes, and the parts are joined with a single
    // slash each.
    EXPECT_EQ(keyboardLinkText(" I:/Midi ", "Pop\\Old", "Song.mid"), "I:/Midi/Pop/Old/Song.mid");
    // Without a song name the link ends in a slash and yields an empty file name. That is how the
    // link writers further down can tell that no song was found.
    EXPECT_EQ(songLinkFileName(keyboardLinkText("I:/Midi", "Pop", "")), "");
    // The name starts after the last separator of either kind, even when a path mixes both.
    EXPECT_EQ(songLinkFileName("I:\\Audio/Pop\\x.mp3"), "x.mp3");
    EXPECT_TRUE(isDifferentSongFile("/home/u/x.Kar"));
    EXPECT_FALSE(isDifferentSongFile("/home/u/x.wav"));
}

// Creates a small file for the search, which goes by names. It returns void because ASSERT_TRUE
// needs that; a failure here ends this helper but not the test that called it.
void touchSongFile(const QString& path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write("MThd");
}

TEST(SongImportSearch, EachModeTakesTheFirstFileOfItsOrderInAnyCase)
{
    struct Case {
        const char* what;
        SongImportMode mode;
        const char* bank;
        std::vector<const char*> files;
        const char* expected;
    };
    // For MIDI the name with the icon comes first, then the plain name, then an S-icon file that
    // contains the base, then a T-icon file. For MP3 the plain name is taken even if one with the
    // icon exists, so "SONG.mp3" beats "Song.S917.mp3". The result is the name as spelled on disk,
    // not as searched for.
    const Case cases[] = {
        {"icon name before plain name", SongImportMode::SongMidi, "Song.S917.rgt", {"Song.mid", "Song.S917.mid"},
         "Song.S917.mid"},
        {"plain name, any case", SongImportMode::SongMidi, "Song.S917.rgt", {"song.mid", "Song.S900.mid"}, "song.mid"},
        {"S-icon file holding the base", SongImportMode::SongMidi, "Song.rgt", {"My Song.S900.MID", "Song.T1.mid"},
         "My Song.S900.MID"},
        {"T-icon file when no S-icon file", SongImportMode::SongMidi, "Song.rgt", {"Big Song.T123.mid"},
         "Big Song.T123.mid"},
        {"nothing that fits", SongImportMode::SongMidi, "Song.rgt", {"Other.mid", "Song.mp3"}, ""},
        {"MP3 plain name", SongImportMode::SongMp3, "Song.S917.rgt", {"Song.S917.mp3", "SONG.mp3"}, "SONG.mp3"},
        {"MP3 by name part", SongImportMode::SongMp3, "Song.rgt", {"x Song.S917.mp3", "Song.mid"}, "x Song.S917.mp3"},
        {"FNR mode searches nothing", SongImportMode::FnrMidi, "Song.rgt", {"Song.mid"}, ""},
        {"dots inside the name", SongImportMode::SongMidi, "Tanz..Abend.RGT", {"Tanz.mid", "Tanz..Abend.mid"},
         "Tanz..Abend.mid"},
    };
    for (const Case& c : cases) {
        // Every case gets a new folder and a new index, so nothing found for one can answer
        // another.
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        for (const char* name : c.files)
            touchSongFile(dir.filePath(QString::fromUtf8(name)));
        SongFolderIndex songs;
        EXPECT_EQ(findSongFile(c.mode, songs, dir.path(), importNameParts(c.bank)), c.expected) << c.what;
    }
}

TEST(SongImportSearch, FindFileByNamePartSaysStarWhenNothingMatches)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    touchSongFile(dir.filePath("b Tune.S910.mid"));
    // Created after the "b" file but expected as the result, which shows that the first name in
    // order wins and not the first one made.
    touchSongFile(dir.filePath("a Tune.S910.mid"));
    // The name contains the pattern but goes on after ".mid", so a match on part of the name would
    // wrongly accept it.
    QDir(dir.path()).mkdir("Tune.S910.mid.d");
    SongFolderIndex songs;
    EXPECT_EQ(songs.FindFileByNamePart(dir.path(), "*.S???.mid", "tune"), "a Tune.S910.mid");
    // A star means no match, and a folder that does not exist gives the same answer instead of an
    // error.
    EXPECT_EQ(songs.FindFileByNamePart(dir.path(), "*.S???.mid", "other"), "*");
    EXPECT_EQ(songs.FindFileByNamePart(dir.path() + "/missing", "*.S???.mid", "tune"), "*");
}

// ------------------------------------------------------------ the link writers

struct ValueCall {
    // The first two fields take the file name and the folder as the link writer passes them; the
    // test expects the bare file name here, without the directory of the link.
    QString file;
    QString folder;
    int memory = 0;
    int item = 0;
    bool operator==(const ValueCall&) const = default;
};

// Stands in for the services of the link writer and records what it asks for. No file is copied
// and no value is written, so every change found in a bank comes from the writer itself.
struct RecordingLinkServices {
    // The answer given for the pool file; false plays the case in which the file could not be put
    // in place.
    bool poolResult = true;
    QStringList poolTargets;
    std::vector<ValueCall> values;
    // The callbacks hold a pointer to this object, so it must outlive the services it returns. The
    // tests keep it as a local variable for the whole call.
    SongLinkServices services()
    {
        SongLinkServices s;
        s.importMidiPagePool = [this](const QString&, const QString& target, int) {
            poolTargets << target;
            return poolResult;
        };
        s.setBankItemValue = [this](const QString&, const QString& file, const QString& folder, int memory,
                                    quint8 item) { values.push_back({file, folder, memory, item}); };
        return s;
    }
};

// Lists the ids of a memory's items in their order in the bank, so a comparison finds missing,
// extra and misplaced items alike.
std::vector<int> itemIdsOf(const QByteArray& bank, int memory)
{
    std::vector<int> ids;
    for (const QByteArray& item : brenkolt::test::memoryItems(bank, memory))
        ids.push_back(static_cast<quint8>(item.at(3)));
    return ids;
}

// Returns the text of the first item with this id. Items other than the name have two more bytes
// in front of the text, so it starts at byte 8 instead of 6.
QByteArray itemTextOf(const QByteArray& bank, int memory, int id)
{
    for (const QByteArray& item : brenkolt::test::memoryItems(bank, memory)) {
        if (static_cast<quint8>(item.at(3)) == id)
            return item.mid(id == 1 ? 6 : 8); // the name item has no leading bytes
    }
    // Tells a missing item from one that is there with an empty text, a difference the insert test
    // relies on.
    return "<none>";
}

QString writeBank(const QTemporaryDir& dir, const QByteArray& bytes)
{
    const QString path = dir.filePath("Song.S917.rgt");
    brenkolt::test::writeFileBytes(path, bytes);
    return path;
}

// The memory starts with just its name, item 1. Any other id found after a call was therefore
// added by it.
QByteArray namedMemory(const char* name) { return brenkolt::test::bankNameItem(name); }

TEST(SongLinkWriter, EachFamilyAndModeGetsItsItemsLinkAndValues)
{
    struct Case {
        const char* what;
        bool genos;
        const char* model;
        SongImportMode mode;
        const char* link;
        // The id of the item that is to take the link. The callers name the slot this way, for
        // instance 101 for song B and 100 for song A.
        int kind;
        std::vector<int> ids;
        int textItem;
        // The items whose values are set through the services, in the order of the calls.
        std::vector<int> valueItems;
    };
    // Each row begins with item 1 alone. For a MIDI link on the other models items 3, 4, 5 and 41
    // are added, the link goes into 5, and values are set for 41 and then 4. An MP3 on those
    // models adds only 58 and 71.
    const Case cases[] = {
        {"other model, Song.MIDI", false, "PSR-S975", SongImportMode::SongMidi, "I:/Midi/Pop/Song.mid", 5,
         {1, 3, 4, 5, 41}, 5, {41, 4}},
        {"other model, Song.MP3", false, "PSR-S975", SongImportMode::SongMp3, "I:/Audio/Pop/Song.mp3", 58,
         {1, 58, 71}, 58, {71}},
        {"Genos, Song.MIDI as song B", true, "Genos 1", SongImportMode::SongMidi, "I:/Midi/Pop/Song.mid", 101,
         {1, 3, 4, 5, 41, 101, 102}, 101, {41, 4}},
        {"Genos, Song.MP3 as song A", true, "Genos 1", SongImportMode::SongMp3, "I:/Audio/Pop/Song.mp3", 100,
         {1, 3, 4, 5, 41, 100, 102}, 100, {100}},
        {"PSR-SX, Song.MIDI: no item 5", true, "PSR-SX900", SongImportMode::SongMidi, "I:/Midi/Pop/Song.mid", 100,
         {1, 3, 4, 41, 100, 102}, 100, {41, 4}},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        auto builder = c.genos ? brenkolt::test::BankBuilder::genos() : brenkolt::test::BankBuilder();
        const QString path = writeBank(dir, builder.memory(namedMemory("Piano")).build());
        RecordingLinkServices rec;
        // Memory 0 is passed here, and the items and the recorded calls are expected for memory 1,
        // the only one in the bank.
        EXPECT_TRUE(LinkSongIntoMemory(rec.services(), {c.mode, c.model}, path, c.link, "/songs/Pop/", 0, c.kind,
                                       false))
            << c.what;
        const QByteArray after = brenkolt::test::readFileBytes(path);
        // Adding items changes the lengths stored around them; an empty text means that they all
        // still agree.
        EXPECT_EQ(brenkolt::test::bankLengthErrors(after), "") << c.what;
        EXPECT_EQ(itemIdsOf(after, 1), c.ids) << c.what;
        EXPECT_EQ(itemTextOf(after, 1, c.textItem), QByteArray(c.link)) << c.what;
        std::vector<int> valueItems;
        for (const ValueCall& v : rec.values) {
            // The link is a path on the keyboard, but the value service gets only its last part,
            // such as "Song.mid".
            EXPECT_EQ(v.file, songLinkFileName(c.link)) << c.what;
            EXPECT_EQ(v.memory, 1) << c.what;
            valueItems.push_back(v.item);
        }
        EXPECT_EQ(valueItems, c.valueItems) << c.what;
        // The pool file belongs to FNR links, so a plain song link must not ask for one.
        EXPECT_TRUE(rec.poolTargets.isEmpty()) << c.what;
    }
}

TEST(SongLinkWriter, FnrLinkTakesThePoolFileAndRenamesANewMemory)
{
    QTemporaryDir dir;
    // The second memory still has the name of a new one, the first has a name of its own. Only the
    // second is linked, which lets the test see the renaming and its limit.
    const QString path =
        writeBank(dir, brenkolt::test::BankBuilder().memory(namedMemory("Piano")).memory(namedMemory("NewRegist")).build());
    RecordingLinkServices rec;
    EXPECT_TRUE(LinkSongIntoMemory(rec.services(), {SongImportMode::FnrMidi, "PSR-S975"}, path, "Song@2.S835.mid",
                                   "/banks/Pop/", 2, 5, true));
    // The target is the folder joined with the link text, while the bank stores the link text
    // without the folder.
    EXPECT_EQ(rec.poolTargets, QStringList{"/banks/Pop/Song@2.S835.mid"});
    const QByteArray after = brenkolt::test::readFileBytes(path);
    EXPECT_EQ(itemTextOf(after, 2, 5), QByteArray("Song@2.S835.mid"));
    // A memory that is still named as new gets a name for its link. The named memory beside it
    // keeps "Piano".
    EXPECT_TRUE(itemTextOf(after, 2, 1).contains("CallPages"));
    EXPECT_TRUE(itemTextOf(after, 1, 1).contains("Piano"));
    // An FNR link sets no item values, unlike a song link.
    EXPECT_TRUE(rec.values.empty());
}

TEST(SongLinkWriter, NothingIsWrittenWhenThereIsNoFileToLink)
{
    struct Case {
        const char* what;
        SongImportMode mode;
        const char* link;
        bool fnr;
        bool poolResult;
    };
    // A link ending in a slash has no file name. KAR files do count as MIDI in the slot rules, yet
    // the writer turns them down. In the last row the pool answers false, and the bank must not
    // point to a file that was not placed.
    const Case cases[] = {
        {"no song file found", SongImportMode::SongMidi, "I:/Midi/Pop/", false, true},
        {"a KAR file is never written", SongImportMode::SongMidi, "I:/Midi/Pop/Song.kar", false, true},
        {"the FNR file could not be placed", SongImportMode::FnrMidi, "Song@1.S835.mid", true, false},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        // The name is that of a new memory, so a renaming done before the refusal would also show
        // in the comparison.
        const QByteArray before = brenkolt::test::BankBuilder().memory(namedMemory("NewRegist")).build();
        const QString path = writeBank(dir, before);
        RecordingLinkServices rec;
        rec.poolResult = c.poolResult;
        EXPECT_FALSE(
            LinkSongIntoMemory(rec.services(), {c.mode, "PSR-S975"}, path, c.link, "/x/", 1, 5, c.fnr))
            << c.what;
        EXPECT_EQ(brenkolt::test::readFileBytes(path), before) << c.what;
        // Only the row without a file name goes on to the insert function. Memory 2 is missing
        // there, and it must not be inserted when there is nothing to link to it.
        if (QByteArray(c.link).endsWith("/")) {
            // Indexed by memory number, so 13 entries reach up to memory 12 and entry 0 is not
            // used here. The braces set all of them to false.
            std::array<bool, 13> memories{};
            memories[1] = true;
            bool rebuild = false;
            EXPECT_FALSE(InsertMemoryAndLinkSong(rec.services(), {c.mode, "PSR-S975"}, path, c.link, "/x/", 2,
                                                 memories, rebuild));
            EXPECT_EQ(brenkolt::test::readFileBytes(path), before) << c.what;
        }
    }
}

TEST(SongLinkWriter, MissingMemoryIsInsertedFromTheHighestOneAndPrepared)
{
    struct Case {
        const char* what;
        bool genos;
        const char* model;
        SongImportMode mode;
        const char* link;
        int textItem; // 0: no link text is written
    };
    const Case cases[] = {
        {"other model, Song.MIDI", false, "PSR-S975", SongImportMode::SongMidi, "I:/Midi/Pop/Song.mid", 5},
        {"other model, Song.MP3", false, "PSR-S975", SongImportMode::SongMp3, "I:/Audio/Pop/Song.mp3", 58},
        {"Genos prepares the slots only", true, "Genos 1", SongImportMode::SongMidi, "I:/Midi/Pop/Song.mid", 0},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        auto builder = c.genos ? brenkolt::test::BankBuilder::genos() : brenkolt::test::BankBuilder();
        // Two named memories are followed by an empty third one, which is the one to be filled.
        const QString path =
            writeBank(dir, builder.memory(namedMemory("One")).memory(namedMemory("Two")).memory().build());
        std::array<bool, 13> memories{};
        // Marks memories 1 and 2 as present. The highest of them, 2, is the source for the new
        // memory 3.
        memories[1] = memories[2] = true;
        bool rebuild = false;
        RecordingLinkServices rec;
        EXPECT_TRUE(
            InsertMemoryAndLinkSong(rec.services(), {c.mode, c.model}, path, c.link, "/s/", 3, memories, rebuild))
            << c.what;
        // The caller's table is updated by the call, so later links to memory 3 can treat it as
        // present.
        EXPECT_TRUE(memories[3]) << c.what;
        const QByteArray after = brenkolt::test::readFileBytes(path);
        EXPECT_EQ(brenkolt::test::bankLengthErrors(after), "") << c.what;
        // The new memory may not keep the name "Two" of the one it came from.
        EXPECT_TRUE(itemTextOf(after, 3, 1).contains("NewRegist")) << c.what;
        if (c.textItem)
            EXPECT_EQ(itemTextOf(after, 3, c.textItem), QByteArray(c.link)) << c.what;
        else
            EXPECT_EQ(itemTextOf(after, 3, 100), QByteArray()) << c.what;
    }
}

TEST(SongLinkWriter, BankWithoutMemoriesGetsNoneInserted)
{
    QTemporaryDir dir;
    const QByteArray before = brenkolt::test::BankBuilder().memory().build();
    const QString path = writeBank(dir, before);
    std::array<bool, 13> memories{};
    bool rebuild = false;
    // With no memory present there is nothing to copy from, so the call returns false and the bank
    // stays as it was. The services are left empty because no callback is expected on this path.
    EXPECT_FALSE(InsertMemoryAndLinkSong({}, {SongImportMode::SongMidi, "PSR-S975"}, path, "I:/M/P/S.mid", "/s/", 1,
                                         memories, rebuild));
    // The entry is set even though nothing was inserted, so callers have to go by the return value
    // to learn whether the memory is really in the bank.
    EXPECT_TRUE(memories[1]);
    EXPECT_EQ(brenkolt::test::readFileBytes(path), before);
}

} // namespace
} // namespace brenkolt::batch
