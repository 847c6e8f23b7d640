// What the voice and linked-file lists read from an entry, which link kind,
// question or refusal a Delete or Path double-click gives, what a click hands
// to "Change directory entries", and which bank and FNR a rewrite checks.

#include "songdb/link_lists.h"
#include "tests/songdb/songdb_fixture.h"

#include <gtest/gtest.h>

namespace brenkolt::songdb::test {
namespace {

using foundation::UserMessage;

// An entry is a memory number, a separator and the link text. The file name is what follows the
// last slash, the folder name just the innermost folder, and the old folder the whole path with
// its closing slash. For I:/STYLES/ROCK/Beat.sty that is Beat.sty, ROCK and I:/STYLES/ROCK/.
TEST(LinkEntries, ReadMemoryLinkFileAndFolder)
{
    struct Case {
        const char* entry;
        int memory;
        const char* link;
        const char* file;
        const char* folder;
        const char* oldFolder;
    };
    // Without a slash the whole link text counts as the file name and both folders stay empty. A
    // suffix such as (alink) stays part of the file name. An entry without a leading number gives
    // memory 0.
    const Case cases[] = {
        {"4 I:/SONGS/A.MID", 4, "I:/SONGS/A.MID", "A.MID", "SONGS", "I:/SONGS/"},
        {"10 I:/STYLES/ROCK/Beat.sty", 10, "I:/STYLES/ROCK/Beat.sty", "Beat.sty", "ROCK", "I:/STYLES/ROCK/"},
        {"3 Cool Beat [Preset]", 3, "Cool Beat [Preset]", "Cool Beat [Preset]", "", ""},
        {"7 Blank", 7, "Blank", "Blank", "", ""},
        {"2 I:/PAD/Drums.pd2 (alink)", 2, "I:/PAD/Drums.pd2 (alink)", "Drums.pd2 (alink)", "PAD", "I:/PAD/"},
        {"10*Grand Piano", 10, "Piano", "Piano", "", ""},
        {"x", 0, "", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        const QString entry = QString::fromUtf8(c.entry);
        // The memory number is read the same way whether a blank or a star follows it, so it is
        // checked before the voice entries are skipped.
        EXPECT_EQ(entryMemory(entry), c.memory);
        if (entry.contains(QLatin1Char('*')))
            continue; // voice entries have their own reading
        EXPECT_EQ(entryLinkText(entry), QString::fromUtf8(c.link));
        EXPECT_EQ(entryFileName(entry), QString::fromUtf8(c.file));
        EXPECT_EQ(entryFolderName(entry), QString::fromUtf8(c.folder));
        EXPECT_EQ(entryOldFolder(entry), QString::fromUtf8(c.oldFolder));
    }
    // The pool link has its own folder and an @ before the number; the ordinary link has neither.
    EXPECT_TRUE(isFnrPageLink(QStringLiteral("1 I:/MidiPagePool/Pg@0012.S835.mid")));
    EXPECT_FALSE(isFnrPageLink(QStringLiteral("1 I:/Songs/Pg0012.S835.mid")));
}

// A voice entry may carry its file in brackets at the end. voiceText is all before the opening
// bracket, with memory number and trailing blanks, so it can be put in front of a new path
// unchanged. Without brackets the whole entry is voiceText, and folder and file are empty.
TEST(LinkEntries, ReadVoiceEntries)
{
    struct Case {
        const char* entry;
        int memory;
        const char* voiceText;
        const char* folder;
        const char* file;
        bool voiceFile;
        bool expansion;
    };
    // In the last case one closing bracket ends the entry and the other belongs to the name, so
    // only the last is taken off and the file is called ")". The expansion flag depends on the
    // folder.
    const Case cases[] = {
        {"3*Grand Piano  (I:/VOICES/PIANO/Mine.VRM)", 3, "3*Grand Piano  ", "I:/VOICES/PIANO/", "Mine.VRM", true, false},
        {"10 Strings", 10, "10 Strings", "", "", false, false},
        {"10*Strings", 10, "10*Strings", "", "", false, false},
        {"1 User:(I:/VOICES/NotThere.VRM)", 1, "1 User:", "I:/VOICES/", "NotThere.VRM", true, false},
        {"2 Sax  (I:/Expansion/Pack/Sax.VRM)", 2, "2 Sax  ", "I:/Expansion/Pack/", "Sax.VRM", true, true},
        {"4 Pad  (I:/V/))", 4, "4 Pad  ", "I:/V/", ")", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        const QString entry = QString::fromUtf8(c.entry);
        const VoiceEntry v = voiceEntry(entry);
        EXPECT_EQ(entryMemory(entry), c.memory);
        EXPECT_EQ(v.voiceText, QString::fromUtf8(c.voiceText));
        EXPECT_EQ(v.folder, QString::fromUtf8(c.folder));
        EXPECT_EQ(v.fileName, QString::fromUtf8(c.file));
        EXPECT_EQ(v.voiceFile, c.voiceFile);
        EXPECT_EQ(v.expansion, c.expansion);
    }
}

TEST(LinkEntries, TextColourFollowsTheBackgroundsBrightness)
{
    struct Case {
        // Colours are 0xBBGGRR with red in the lowest byte, so 0x0000FF is red and 0xFF0000 blue.
        quint32 background;
        quint32 plain;
        quint32 marked;
    };
    // Brightness is 0.25 red + 0.625 green + 0.125 blue, and a background is bright only above
    // 128. Equal parts of 128 therefore give exactly 128 and still get light text.
    const Case cases[] = {
        {0xFFFFFF, 0x000000, 0xFF0000}, // white: black, blue when found
        {0x000000, 0xFFFFFF, 0x00FFFF}, // black: white, yellow when found
        {0x00CC00, 0xFFFFFF, 0x00FFFF}, // green weighs most, yet 0.625 x 204 = 127.5 is dark
        {0x00D000, 0x000000, 0xFF0000}, // 0.625 x 208 = 130 is bright
        {0x0000FF, 0xFFFFFF, 0x00FFFF}, // pure red: 0.25 x 255 = 63.75
        {0x808080, 0xFFFFFF, 0x00FFFF}, // 128 exactly is not above 128
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.background);
        EXPECT_EQ(ListTextColour(c.background, false), c.plain);
        EXPECT_EQ(ListTextColour(c.background, true), c.marked);
    }
}

// One row of the decision table: the first five fields go into the request, the rest is what must
// come out. An empty key means that no message may appear; messageKind and p1 are then not
// compared and just fill the row.
struct DecisionCase {
    LinkList list;
    bool deleteMode;
    PathAction action;
    const char* entry;
    bool newFolderSet;
    char kind; // 0: none
    const char* key;
    UserMessage::Kind messageKind;
    const char* p1;
};

// Three keys ask before acting: 2237 for Delete, 2236 for Rename and 2235 for Remove. Other keys
// refuse, and an empty key means that the double-click does nothing. The letter tells which link
// kind is rewritten, and it differs between Delete and Path: a MIDI song is M for Delete but B for
// Path, a style S and D.
TEST(LinkDecisions, KindsQuestionsAndRefusalsOfEveryList)
{
    using K = UserMessage::Kind;
    const PathAction none = PathAction::None, ren = PathAction::Rename, del = PathAction::Remove;
    // The quoted p1 is compared to the blank: Delete puts one blank before the quotation mark,
    // Path two, and removing a style neither blank nor mark. Trailing blanks of the entry are cut.
    // Path also drops a part in brackets, so "6 I:/PAD/X.pd2 (alink)" is shown without its suffix,
    // while Delete shows it whole. For voices Remove asks with 2236 like Rename, and the expansion
    // guard holds for VoiceRight1 but not for VoiceLeft.
    const DecisionCase cases[] = {
        // Song list.
        {LinkList::Song, true, none, "4 I:/SONGS/A.MID", false, 'M', "2237", K::Question, " \"4 I:/SONGS/A.MID"},
        {LinkList::Song, true, none, "4 I:/SONGS/a.kar", false, 'M', "2237", K::Question, " \"4 I:/SONGS/a.kar"},
        {LinkList::Song, true, none, "4 I:/SONGS/A.wav", false, 'A', "2237", K::Question, " \"4 I:/SONGS/A.wav"},
        {LinkList::Song, true, none, "4 Internal Song", false, 0, "", K::Alert, ""},
        {LinkList::Song, false, ren, "4 I:/SONGS/A.MID ", true, 'B', "2236", K::Question, "  \"4 I:/SONGS/A.MID"},
        {LinkList::Song, false, del, "4 I:/SONGS/A.MP3", false, 'C', "2235", K::Question, "  \"4 I:/SONGS/A.MP3"},
        {LinkList::Song, false, none, "4 I:/SONGS/A.MID", false, 0, "", K::Alert, ""},
        {LinkList::Song, false, del, "4 Midi", false, 0, "", K::Alert, ""},
        // Audio list: a .KAR is no song here; an entry without a folder is refused with any caption.
        {LinkList::Audio, true, none, "2 I:/AUDIO/B.KAR", false, 0, "", K::Alert, ""},
        {LinkList::Audio, true, none, "2 I:/AUDIO/B.mp3", false, 'A', "2237", K::Question, " \"2 I:/AUDIO/B.mp3"},
        {LinkList::Audio, false, ren, "2 I:/AUDIO/B.MID", true, 'B', "2236", K::Question, "  \"2 I:/AUDIO/B.MID"},
        {LinkList::Audio, false, none, "2 Internal", false, 0, "2238", K::Alert, "2 Internal"},
        // Style list.
        {LinkList::Style, true, none, "5 Cool [Preset]", false, 'S', "2237", K::Question, " \"5 Cool [Preset]"},
        {LinkList::Style, false, ren, "5 Cool [Preset]", true, 0, "2374", K::Alert, "5 Cool"},
        {LinkList::Style, false, del, "5 I:/STY/Rock.sty", false, 'D', "2235", K::Question, "5 I:/STY/Rock.sty"},
        {LinkList::Style, false, ren, "5 I:/STY/Rock.sty", true, 'D', "2236", K::Question, "  \"5 I:/STY/Rock.sty"},
        // Multipad list.
        {LinkList::Multipad, true, none, "6 I:/PAD/X.pd2 (alink)", false, 'P', "2237", K::Question,
         " \"6 I:/PAD/X.pd2 (alink)"},
        {LinkList::Multipad, false, ren, "6 I:/PAD/X.pd2 (alink)", true, 'E', "2236", K::Question, "  \"6 I:/PAD/X.pd2"},
        {LinkList::Multipad, false, del, "6 Drums [1] (alink)", false, 0, "2243", K::Alert, "6 Drums"},
        // Text list.
        {LinkList::Text, true, none, "7 I:/TXT/Words.txt ", false, 'T', "2237", K::Question, " \"7 I:/TXT/Words.txt"},
        {LinkList::Text, false, del, "7 I:/TXT/Words.txt", false, 'F', "2235", K::Question, "  \"7 I:/TXT/Words.txt"},
        {LinkList::Text, false, ren, "7 Words (x)", true, 0, "2238", K::Alert, "7 Words"},
        // Voice lists: Delete does nothing but the expansion guard; Path needs a voice file.
        {LinkList::VoiceRight1, true, none, "1 Sax  (I:/EXPANSION/Sax.VRM)", false, 0, "2445", K::Alert, ""},
        {LinkList::VoiceRight1, true, none, "1 Sax  (I:/VOICE/Sax.VRM)", false, 0, "", K::Alert, ""},
        {LinkList::VoiceLeft, true, none, "1 Sax  (I:/EXPANSION/Sax.VRM)", false, 0, "", K::Alert, ""},
        {LinkList::VoiceRight2, false, del, "3*Piano  (I:/VOICES/PIANO/Mine.VRM)", false, 'V', "2236", K::Question,
         "  \"3*Piano"},
        {LinkList::VoiceRight3, false, ren, "3 Strings [GM]", true, 0, "2243", K::Alert, "3 Strings"},
        {LinkList::VoiceLeft, false, none, "3*Piano  (I:/VOICES/Mine.VRM)", true, 0, "", K::Alert, ""},
    };
    for (const DecisionCase& c : cases) {
        SCOPED_TRACE(c.entry);
        // A fresh request for each row, so no value is carried over from the row before.
        LinkRequest r;
        r.list = c.list;
        r.deleteMode = c.deleteMode;
        r.action = c.action;
        r.entry = QString::fromUtf8(c.entry);
        r.newFolderSet = c.newFolderSet;
        const LinkDecision d = decideLinkAction(r);
        // A zero in the table stands for the null QChar, which is how the decision says that there
        // is nothing to rewrite.
        EXPECT_EQ(d.kind, c.kind ? QChar(QLatin1Char(c.kind)) : QChar());
        EXPECT_EQ(d.message.key, QLatin1String(c.key));
        if (!d.message.isEmpty()) {
            EXPECT_EQ(d.message.kind, c.messageKind);
            EXPECT_EQ(d.message.p1, QString::fromUtf8(c.p1));
        }
    }
}

// For the extension lists the question names the bank instead of the link: p1 is the memory number
// of the entry, here 10, followed by the trimmed bank path. This is why the request needs bankFile
// here.
TEST(LinkDecisions, ExtensionListsNameTheBankAndFnrLinksAreGuarded)
{
    LinkRequest r;
    r.list = LinkList::ChordLooper;
    r.deleteMode = true;
    r.entry = QStringLiteral("10 I:/LOOP/Riff.lpd");
    r.bankFile = QStringLiteral(" /banks/Pop/Abba.RGT ");
    LinkDecision d = decideLinkAction(r);
    EXPECT_EQ(d.kind, QLatin1Char('G'));
    EXPECT_EQ(d.message.key, QStringLiteral("2237"));
    EXPECT_EQ(d.message.p1, QStringLiteral("10  \"/banks/Pop/Abba.RGT"));

    r.list = LinkList::MidiSetting;
    r.deleteMode = false;
    r.action = PathAction::None;
    EXPECT_TRUE(decideLinkAction(r).kind.isNull()) << "no Path action chosen yet";
    r.action = PathAction::Rename;
    r.newFolderSet = true;
    d = decideLinkAction(r);
    EXPECT_EQ(d.kind, QLatin1Char('J'));
    EXPECT_EQ(d.message.key, QStringLiteral("2236"));

    // Resets the whole request, so that no bank file or Path action is left from the lists above.
    r = {};
    r.list = LinkList::Song;
    r.deleteMode = true;
    r.entry = QStringLiteral("1 I:/MidiPagePool/Pg@0012.S835.MID");
    // The guard is raised for a link into the FNR pool, also with .MID in capitals, and stays off
    // for an ordinary song.
    EXPECT_TRUE(decideLinkAction(r).fnrGuard);
    r.entry = QStringLiteral("1 I:/Songs/Plain.MID");
    EXPECT_FALSE(decideLinkAction(r).fnrGuard);
}

// With only a new drive, the drive comes from the new directory and the folders from the old one.
// The folders typed after the new drive are ignored: I:/SONGS/POP/ and J:/Any/Where give
// J:/SONGS/POP, without the closing slash.
TEST(LinkDecisions, NewFoldersForOnlyANewDriveAndForVoices)
{
    EXPECT_EQ(newDriveFolder(QStringLiteral("I:/SONGS/POP/"), QStringLiteral("J:/Any/Where")),
              QStringLiteral("J:/SONGS/POP"));
    EXPECT_EQ(newDriveFolder(QStringLiteral("I:/STYLES/ROCK/"), QStringLiteral("K:\\")), QStringLiteral("K:/STYLES/ROCK"));
    // The keyboard-side form of a stick gives its whole prefix.
    EXPECT_EQ(newDriveFolder(QStringLiteral("I:/SONGS/"), QStringLiteral("USB1:/Songs")), QStringLiteral("USB1:/SONGS"));

    const VoiceEntry voice = voiceEntry(QStringLiteral("3*Piano  (I:/VOICES/PIANO/Mine.VRM)"));
    // Removing a voice link leads to the root of its old drive; the new directories are not used.
    EXPECT_EQ(voiceNewFolder(voice, PathAction::Remove, true, QStringLiteral("J:/x"), QStringLiteral("J:/x")),
              QStringLiteral("I:/"));
    EXPECT_EQ(voiceNewFolder(voice, PathAction::Rename, true, QStringLiteral("J:/x"), QStringLiteral("J:/x")),
              QStringLiteral("J:/VOICES/PIANO"));
    // Without the drive-only choice the last argument is taken as it stands, not the one before
    // it.
    EXPECT_EQ(voiceNewFolder(voice, PathAction::Rename, false, QStringLiteral("J:/x"), QStringLiteral("J:/New")),
              QStringLiteral("J:/New"));
}

// Each Pass function returns what the window should change and leaves the state it is given as it
// is. The calls share one window object whose flags are switched between the steps, so the order
// of the steps matters.
TEST(LinkHandOver, ClickedEntriesFillTheChangeDirectoryEntriesWindow)
{
    PathWindowState window;
    EXPECT_FALSE(PassSongEntryToPathWindow(QStringLiteral("4 I:/SONGS/A.MID"), window).act) << "window closed";

    window.shown = true;
    window.fileTypeEnabled = true;
    // The prompt text marks the new directory as untouched; the suggestion at the end depends on
    // it.
    window.newDirectoryText = kChooseNewDirectory;
    PathWindowFill fill = PassSongEntryToPathWindow(QStringLiteral("4 I:/SONGS/A.MID"), window);
    EXPECT_TRUE(fill.untickSubdirectories);
    EXPECT_EQ(fill.oldDirectory, QStringLiteral("I:/SONGS/"));
    // For songs the type box follows the extension: 1 for .MID, 2 for .wav. The other lists pass
    // in a number of their own.
    EXPECT_EQ(fill.typeBox, 1);
    EXPECT_TRUE(fill.enableOldDevices);
    EXPECT_TRUE(fill.suggestedNewDirectory.isEmpty()) << "only in Path mode";
    EXPECT_EQ(PassSongEntryToPathWindow(QStringLiteral("4 I:/AUDIO/B.wav"), window).typeBox, 2);

    // With only a new drive, the old directory shrinks to the drive and a star, so that it stands
    // for every folder there.
    window.onlyNewDrive = true;
    EXPECT_EQ(PassFileEntryToPathWindow(QStringLiteral("5 I:/STYLES/ROCK/Beat.sty"), 3, window).oldDirectory,
              QStringLiteral("I:/*"));
    EXPECT_EQ(PassFileEntryToPathWindow(QStringLiteral("5 I:/STYLES/ROCK/Beat.sty"), 3, window).typeBox, 3);
    window.onlyNewDrive = false;

    // Without a drive nothing but the subfolder box changes.
    fill = PassFileEntryToPathWindow(QStringLiteral("5 Cool [Preset]"), 3, window);
    EXPECT_TRUE(fill.untickSubdirectories);
    // setOldDirectory tells the caller whether oldDirectory may be used, so an entry without a
    // path does not wipe what the window shows.
    EXPECT_FALSE(fill.setOldDirectory);

    window.audioLinkMultiPad = true;
    EXPECT_EQ(PassExtensionEntryToPathWindow(QStringLiteral("1 I:/LOOP/R.lpd"), 16, window).typeBox, 0);
    EXPECT_EQ(PassExtensionEntryToPathWindow(QStringLiteral("1 I:/SET/M.mst"), 17, window).typeBox, 13);
    // A drive letter and colon are not enough; without a slash there is no folder to hand over.
    EXPECT_FALSE(PassExtensionEntryToPathWindow(QStringLiteral("1 I:SET"), 17, window).setOldDirectory);

    // For voices the folder comes from inside the brackets, and list number 12 leads to type box
    // 11.
    fill = PassVoiceEntryToPathWindow(QStringLiteral("3*Piano  (I:/VOICES/PIANO/Mine.VRM)"), 12, window);
    EXPECT_EQ(fill.oldDirectory, QStringLiteral("I:/VOICES/PIANO/"));
    EXPECT_EQ(fill.typeBox, 11);
    window.onlyNewDrive = true;
    EXPECT_EQ(PassVoiceEntryToPathWindow(QStringLiteral("3*Piano  (I:/VOICES/PIANO/Mine.VRM)"), 10, window).oldDirectory,
              QStringLiteral("I:/*"));

    // "Path" chosen: the untouched new directory takes the entry's folder, nothing else changes.
    window.pathSelected = true;
    fill = PassSongEntryToPathWindow(QStringLiteral("4 I:/SONGS/A.MID"), window);
    EXPECT_EQ(fill.suggestedNewDirectory, QStringLiteral("I:/SONGS/"));
    EXPECT_FALSE(fill.untickSubdirectories);
    EXPECT_FALSE(fill.setOldDirectory);
    // Voice entries are not handed over at all while Path is chosen.
    EXPECT_FALSE(PassVoiceEntryToPathWindow(QStringLiteral("3*Piano  (I:/V/M.VRM)"), 10, window).act);
    // A directory the user has typed is no longer the prompt, so a click must not replace it.
    window.newDirectoryText = QStringLiteral("J:/Mine");
    EXPECT_TRUE(PassSongEntryToPathWindow(QStringLiteral("4 I:/SONGS/A.MID"), window).suggestedNewDirectory.isEmpty());
}

TEST(LinkHandOver, PathHelpNotesLineByLine)
{
    const QStringList english = pathHelpNote(false).split(QStringLiteral("\r\n"));
    ASSERT_EQ(english.size(), 11);
    EXPECT_EQ(english[0], QStringLiteral("In the following window, please select the function to be applied."));
    EXPECT_TRUE(english[1].isEmpty());
    EXPECT_EQ(english[3], QStringLiteral("    lower windows."));
    // The trailing blank belongs to the text and is compared as well.
    EXPECT_TRUE(english[4].endsWith(QStringLiteral("USB stick or ")));
    EXPECT_EQ(english[5], QStringLiteral("    manually enter a directory in the form Drive:\\Directory. Then in \"New external device\""));

    const QStringList german = pathHelpNote(true).split(QStringLiteral("\r\n"));
    ASSERT_EQ(german.size(), 11);
    EXPECT_TRUE(german[2].endsWith(QStringLiteral("dann ")));
    EXPECT_TRUE(german[4].endsWith(QStringLiteral("oder ")));
    EXPECT_EQ(german[8], QString::fromUtf8("    Drücken Sie dann die Schaltfläche  \"Rename directory\"."));
    EXPECT_EQ(german[10], QString::fromUtf8("Doppelklicken Sie nun in den jeweiligen unteren Fenstern auf die zu ändernden Einträge."));
}

class LinkRows : public SongDbTest {};

// A linked row stores its bank in BSNR, so the bank must be found from there and not by stepping
// back to the nearest bank row, which a filter may hide. t is the table that db works on: moving
// its record also changes the row that currentRelinkBank and memoryHasFnr start from.
TEST_F(LinkRows, TheBankAndItsFnrComeFromBsnrEvenUnderAFilter)
{
    open();
    // Abba's memory 3 has an FNR number; Beatles' memory rows have none.
    platform::dbf::Table& t = regs();
    // The value must be posted before the filter is set, as the checks below read it from the
    // table again.
    ASSERT_TRUE(t.setRecNo(4));
    ASSERT_TRUE(t.edit());
    ASSERT_TRUE(t.setValue("FNR", "00012"));
    ASSERT_TRUE(t.post());

    // A name filter hides the bank rows: Waterloo's row still leads to Abba.
    ASSERT_TRUE(db->setFilter(QByteArrayLiteral("BANK = \"Waterloo*\"")));
    ASSERT_TRUE(t.first());
    // Makes sure that the current row really is Abba's memory 4 before its bank is looked up.
    ASSERT_EQ(t.value("SNR").trimmed(), QByteArray("4"));
    const RelinkBank bank = currentRelinkBank(*db);
    // Both paths are cleaned first, so that a different way of writing the same path does not fail
    // the test.
    EXPECT_EQ(QDir::cleanPath(bank.bankFile), QDir::cleanPath(path("Bank/Pop/Abba.S917.RGT")));
    EXPECT_FALSE(bank.bankRow);
    // The row for memory 3 does not match the filter, yet its FNR number must be found.
    EXPECT_TRUE(memoryHasFnr(*db, 3));
    EXPECT_FALSE(memoryHasFnr(*db, 1));
    EXPECT_FALSE(memoryHasFnr(*db, 9)) << "a memory without a row";

    // An empty filter shows all rows again; record 5 is the Beatles bank row itself, so bankRow is
    // now true.
    ASSERT_TRUE(db->setFilter(QByteArray()));
    ASSERT_TRUE(t.setRecNo(5));
    EXPECT_TRUE(currentRelinkBank(*db).bankRow);
    EXPECT_TRUE(currentRelinkBank(*db).bankFile.endsWith(QStringLiteral("Beatles.S917.RGT")));
    EXPECT_FALSE(memoryHasFnr(*db, 3)) << "another bank's memory 3";
}

} // namespace
} // namespace brenkolt::songdb::test
