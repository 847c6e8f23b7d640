// The audio paths of multipad files: the file layout read and built, paths
// listed and moved over a folder of files built in code, umlauts, and files
// that must be left as they are.

#include "batch/pad_audio_links.h"

#include "tests/support/bank_builder.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/pad_file_builder.h"
#include "tests/support/qt_print.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace brenkolt::batch {
namespace {

using test::padFileBytes;
using test::PadFilePad;
using Pads = std::array<PadFilePad, 4>;

// Gives each pad a distinct name and code from its index, "Pad name 1" with "A001" up to "Pad name
// 4" with "A004", so that a value read from the wrong pad shows at once. Tests that care about
// paths alone use it for both the input and the expected bytes.
Pads namedPads(const std::array<QByteArray, 4>& paths)
{
    Pads pads;
    for (size_t i = 0; i < pads.size(); ++i)
        pads[i] = {"Pad name " + QByteArray::number(int(i) + 1), "A00" + QByteArray::number(int(i) + 1), paths[i]};
    return pads;
}

TEST(PadFileLayout, BuildAndParseFollowTheKeyboardsLayout)
{
    const Pads pads = namedPads({"I:/Audio/Intro.wav", "", "I:/Audio/Break.wav", "J:/Outro.wav"});
    // The bytes come from the test builder and not from BuildPadFile, so the parser is checked
    // against a second account of the layout. Two mistakes that cancel out in parser and writer
    // would still show.
    const QByteArray bytes = padFileBytes(pads);
    const std::optional<PadFileContent> content = ParsePadFile(bytes);
    ASSERT_TRUE(content);
    EXPECT_EQ(content->names[0], QByteArray("Pad name 1"));
    EXPECT_EQ(content->codes[2], QByteArray("A003"));
    EXPECT_EQ(content->paths[3], QByteArray("J:/Outro.wav"));
    EXPECT_TRUE(content->paths[1].isEmpty());
    EXPECT_EQ(content->codes[1], QByteArray("A002")) << "a pad without a path keeps its code";
    // Writing back what was read must give the same bytes; the rewrite tests below rest on this
    // round trip.
    EXPECT_EQ(BuildPadFile(*content), bytes);

    // What follows a zero inside a path field is no part of the path, but it is kept.
    Pads tailed = pads;
    // The size has to be given, because a QByteArray made from a plain literal ends at the first
    // zero. The path takes 18 bytes, the two zeros 2 and "old" 3, which makes 23.
    tailed[0].path = QByteArray("I:/Audio/Intro.wav\0\0old", 23);
    const std::optional<PadFileContent> withTail = ParsePadFile(padFileBytes(tailed));
    ASSERT_TRUE(withTail);
    EXPECT_EQ(withTail->paths[0], QByteArray("I:/Audio/Intro.wav"));
    // The tail starts with the first zero itself, so path and tail joined give the whole field
    // back: 18 and 5 bytes make 23 again.
    EXPECT_EQ(withTail->pathTails[0], QByteArray("\0\0old", 5));
    EXPECT_EQ(BuildPadFile(*withTail), padFileBytes(tailed));

    // Four paths of the longest length fill 974 bytes; one byte more does not fit.
    PadFileContent longest;
    // The names stay empty while all four paths take 122 bytes, so the paths account for 488 of
    // the 974 bytes.
    longest.paths.fill(QByteArray(kPadPathMaxBytes, 'x'));
    longest.codes.fill("S809");
    ASSERT_TRUE(BuildPadFile(longest));
    EXPECT_EQ(BuildPadFile(longest)->size(), 974);
    // An empty name must come back as an empty name and not be filled with some default; otherwise
    // reading and rewriting would alter the pad.
    EXPECT_EQ(ParsePadFile(*BuildPadFile(longest)), longest) << "empty names stay empty";
}

TEST(PadFileLayout, WhatDoesNotFitOrIsNotTheLayoutIsRefused)
{
    PadFileContent tooLong;
    tooLong.codes.fill("S809");
    tooLong.names[2] = QByteArray(kPadNameMaxBytes + 1, 'n');
    EXPECT_FALSE(BuildPadFile(tooLong)) << "a name over 50 bytes";
    // Cuts the name from 51 back to the allowed 50 bytes. Without this the next refusal could
    // still come from the name and would prove nothing about the path.
    tooLong.names[2].chop(1);
    tooLong.paths[0] = QByteArray(kPadPathMaxBytes + 1, 'p');
    EXPECT_FALSE(BuildPadFile(tooLong)) << "a path over 122 bytes";

    const QByteArray good = padFileBytes(namedPads({"I:/A.wav", "", "", ""}));
    QByteArray longerTrack = good;
    // A MIDI header takes 14 bytes and a track begins with a 4-byte tag and a 4-byte big-endian
    // length, so byte 21 is the low byte of the first track's length. Only the claim changes here,
    // not the data.
    longerTrack[21] = char(0x21); // track 1 claims a byte more
    QByteArray extraEvent = good;
    // The first track's data starts at byte 22 and ends at byte 310, and its last 4 bytes are the
    // end-of-track event. Inserting there adds a valid event of 4 bytes, and the length byte grows
    // by 4 with it. The track is therefore consistent as MIDI and can be refused only for
    // departing from the layout.
    extraEvent.insert(310 - 4, QByteArray::fromHex("00FF0100")); // an empty text event before track 1's end
    extraEvent[21] = char(0x24);
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    // Each entry breaks one thing. The 12 bytes cut off are an entire last track: tag, length and
    // end event. The renamed marker keeps the size, so lengths still agree and only the order of
    // the fields is wrong. It is changed in a copy, since replace works in place.
    const Case cases[] = {
        {"empty", QByteArray()},
        {"cut inside a path", good.left(330)},
        {"cut before the last track", good.left(good.size() - 12)},
        {"a wave file", "RIFF" + QByteArray(40, '\0') + "WAVE"},
        {"another MIDI file", "MThd" + QByteArray::fromHex("000000060001000201E0")},
        {"track length that does not match", longerTrack},
        {"an event beyond the layout", extraEvent},
        {"bytes after the last track", good + "MTrk"},
        {"names out of order", QByteArray(good).replace("N1Pad", "N2Pad")},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(ParsePadFile(c.bytes)) << c.what;
    // The unchanged bytes must still parse, or the refusals above could have a common cause that
    // has nothing to do with the single changes.
    EXPECT_TRUE(ParsePadFile(good));
}

TEST(PadFolderPaths, ChooserStartAndLinkDirectory)
{
    struct Case {
        const char* multipadFolder;
        const char* start;
    };
    // The chooser opens one level above the multipad folder, with or without a trailing slash. A
    // folder directly below the root is returned as it is instead of "/", and an empty setting
    // stays empty.
    const Case starts[] = {
        {"/media/usb/MultiPad/", "/media/usb"},
        {"/media/usb/MultiPad", "/media/usb"},
        {"/MultiPad", "/MultiPad"},
        {"", ""},
    };
    for (const Case& c : starts)
        EXPECT_EQ(PadFolderChooserStart(QLatin1String(c.multipadFolder)), QLatin1String(c.start)) << c.multipadFolder;
    // The directory keeps its last separator, and in the kind the path uses, so it can serve
    // directly as a prefix to replace. A bare file name has no directory and gives an empty
    // string.
    EXPECT_EQ(PadLinkDirectory(QStringLiteral("I:/Audio/Live/Intro.wav")), QStringLiteral("I:/Audio/Live/"));
    EXPECT_EQ(PadLinkDirectory(QStringLiteral("I:\\Audio\\Intro.wav")), QStringLiteral("I:\\Audio\\"));
    EXPECT_EQ(PadLinkDirectory(QStringLiteral("Intro.wav")), QString());
}

// Gives each test its own temporary folder, removed with the fixture. The helpers take names
// relative to that folder, while results carry full paths, which is why expectations wrap names in
// file().
class PadFolder : public ::testing::Test {
protected:
    QString file(const QString& name) const { return dir.filePath(name); }
    void put(const QString& name, const QByteArray& bytes)
    {
        // Creates the subfolders first, because opening a file for writing does not create its
        // directory. Nothing happens if they exist already.
        QDir().mkpath(QFileInfo(file(name)).path());
        test::writeFileBytes(file(name), bytes);
    }
    QByteArray bytesOf(const QString& name) const { return test::readFileBytes(file(name)); }
    // Runs the code under test on the whole temporary folder. Mode 'R' only lists, 'W' replaces
    // the directory and keeps what follows it, and 'D' keeps just the file name and puts it in the
    // new drive's root.
    PadAudioRewriteResult run(QChar mode, const QString& oldDir, const QString& newDir, bool onlyNewDrive = false)
    {
        return RewritePadAudioLinks(mode, {dir.path(), oldDir, newDir, onlyNewDrive});
    }

    QTemporaryDir dir;
};

TEST_F(PadFolder, ReadModeListsEveryPathOfEveryFile)
{
    put(QStringLiteral("Live/Show.PD2"), padFileBytes(namedPads({"I:/Audio/Intro.wav", "", "I:/Audio/B\xE4r.wav", ""})));
    put(QStringLiteral("Set.pd2"), padFileBytes(namedPads({"", "I:/Audio/Intro.wav", "", ""})));
    put(QStringLiteral("Notes.txt"), "not a pad file");
    const QByteArray before = bytesOf(QStringLiteral("Set.pd2"));

    const PadAudioRewriteResult result = run(QLatin1Char('R'), QStringLiteral("I:/Audio/"), QStringLiteral("J:/"));
    // Files of the folder itself come before those of its subfolders, the extension counts in
    // either case, and the text file is left out.
    EXPECT_EQ(result.files, QStringList({file(QStringLiteral("Set.pd2")), file(QStringLiteral("Live/Show.PD2"))}));
    // Pad order within a file; the same path once per file that holds it.
    EXPECT_EQ(result.paths, QStringList({QStringLiteral("I:/Audio/Intro.wav"), QStringLiteral("I:/Audio/Intro.wav"),
                                         QString::fromUtf8("I:/Audio/B\xC3\xA4r.wav")}));
    EXPECT_EQ(result.rewritten, 0);
    EXPECT_EQ(bytesOf(QStringLiteral("Set.pd2")), before);
}

TEST_F(PadFolder, ReadModeShowsLettersInUtf8AndInTheCodePageAlike)
{
    // A single E9 byte is not valid UTF-8 and is read by the code page, while C3 A9 is read as
    // UTF-8; both show the same letter. The literal is split before the "d" because a hex escape
    // takes in every hex digit that follows it.
    put(QStringLiteral("Show.PD2"), padFileBytes(namedPads({"I:/Caf\xC3\xA9/a.wav", "I:/Caf\xE9/b.wav",
                                                            "I:/\xC5\x81\xC3\xB3" "d\xC5\xBA/c.wav", ""})));
    EXPECT_EQ(run(QLatin1Char('R'), QStringLiteral("*"), QStringLiteral("J:/")).paths,
              QStringList({QString::fromUtf8("I:/Caf\xC3\xA9/a.wav"), QString::fromUtf8("I:/Caf\xC3\xA9/b.wav"),
                           QString::fromUtf8("I:/\xC5\x81\xC3\xB3" "d\xC5\xBA/c.wav")}));
}

TEST_F(PadFolder, PathsMoveByModeAndDrive)
{
    struct Case {
        const char* what;
        char mode;
        const char* oldDir;
        const char* newDir;
        // With this set only the drive of the new directory counts, and paths outside the old
        // directory move too. I:/Other/x.wav becomes J:/Other/x.wav in mode 'W' and J:/x.wav in
        // mode 'D', while a path on K: stays.
        bool onlyNewDrive;
        std::array<QByteArray, 4> before;
        std::array<QByteArray, 4> after;
    };
    const Case cases[] = {
        {"a directory moves", 'W', "I:/Audio", "J:/Sounds", false,
         {"I:/Audio/Intro.wav", "I:/Other/x.wav", "", "I:/Audio/Sub/Break.wav"},
         {"J:/Sounds/Intro.wav", "I:/Other/x.wav", "", "J:/Sounds/Sub/Break.wav"}},
        {"only the drive", 'W', "I:/Audio/", "J:/Sounds/", true,
         {"I:/Audio/Intro.wav", "I:/Other/x.wav", "K:/Audio/y.wav", ""},
         {"J:/Audio/Intro.wav", "J:/Other/x.wav", "K:/Audio/y.wav", ""}},
        {"a wildcard directory takes its drive", 'W', "I:/*", "K:/*", false,
         {"I:/Audio/Intro.wav", "J:/x.wav", "", ""},
         {"K:/Audio/Intro.wav", "J:/x.wav", "", ""}},
        {"to the new drive's root", 'D', "I:/Audio/", "J:/Sounds/", false,
         {"I:/Audio/Sub/Intro.wav", "I:/Other/x.wav", "", "I:/Audio/y.wav"},
         {"J:/Intro.wav", "I:/Other/x.wav", "", "J:/y.wav"}},
        {"every path of the old drive to the new drive's root", 'D', "I:/Audio/", "J:/Sounds/", true,
         {"I:/Audio/Sub/Intro.wav", "I:/Other/x.wav", "K:/Audio/y.wav", ""},
         {"J:/Intro.wav", "J:/x.wav", "K:/Audio/y.wav", ""}},
        {"no old directory chosen", 'W', "*", "J:/Sounds/", false,
         {"I:/Audio/Intro.wav", "", "", ""},
         {"I:/Audio/Intro.wav", "", "", ""}},
        {"umlauts match their letter pairs and are written as single bytes", 'W', "I:/M\xC3\xA4" "dchen/",
         "J:/Gr\xC3\xBC\xC3\x9F" "e/", false,
         {"I:/Maedchen/a.wav", "I:/M\xC3\xA4" "dchen/b.wav", "I:/M\xC3\x83\xC2\xA4" "dchen/c.wav", "I:/M\xE4" "dchen/d.wav"},
         {"J:/Gr\xFC\xDF" "e/a.wav", "J:/Gr\xFC\xDF" "e/b.wav", "J:/Gr\xFC\xDF" "e/c.wav", "J:/Gr\xFC\xDF" "e/d.wav"}},
        {"letter pairs that never were umlauts stay", 'W', "I:/Israel/", "J:/Israel/", false,
         {"I:/Israel/Blues.wav", "I:/Israel/B\xC3\xA4r.wav", "I:/Other/Duett.wav", ""},
         {"J:/Israel/Blues.wav", "J:/Israel/B\xE4r.wav", "I:/Other/Duett.wav", ""}},
        {"accents in UTF-8 or in the code page are found as typed and written as single bytes", 'W',
         "I:/Caf\xC3\xA9/", "J:/\xC3\x87" "a va/", false,
         {"I:/Caf\xC3\xA9/Intro.wav", "I:/Caf\xE9/x.wav", "I:/Cafe/y.wav", ""},
         {"J:/\xC7" "a va/Intro.wav", "J:/\xC7" "a va/x.wav", "I:/Cafe/y.wav", ""}},
        // "\u0141\u00F3d\u017A" and "Krak\u00F3w": the code page has no byte for two of
        // the letters, so the path stays UTF-8, letters and directory alike.
        {"a path with letters beyond the code page keeps them", 'W', "I:/\xC5\x81\xC3\xB3" "d\xC5\xBA/",
         "J:/Krak\xC3\xB3w/", false,
         {"I:/\xC5\x81\xC3\xB3" "d\xC5\xBA/Intro.wav", "I:/Audio/\xC5\x81\xC3\xB3" "d\xC5\xBA.wav", "", ""},
         {"J:/Krak\xC3\xB3w/Intro.wav", "I:/Audio/\xC5\x81\xC3\xB3" "d\xC5\xBA.wav", "", ""}},
        {"to the new drive's root, keeping letters beyond the code page", 'D', "I:/Audio/", "J:/Sounds/", false,
         {"I:/Audio/Sub/\xC5\x81\xC3\xB3" "d\xC5\xBA.wav", "", "", ""},
         {"J:/\xC5\x81\xC3\xB3" "d\xC5\xBA.wav", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case writes its own start bytes under the same name, so no case depends on the
        // result of the one before.
        Pads pads = namedPads(c.before);
        put(QStringLiteral("Pads/One.PD2"), padFileBytes(pads));
        // The count is of files, not of paths: the first case moves two paths in one file and
        // expects 1.
        const PadAudioRewriteResult result =
            run(QLatin1Char(c.mode), QString::fromUtf8(c.oldDir), QString::fromUtf8(c.newDir), c.onlyNewDrive);
        // A file whose paths all stay is not written at all.
        EXPECT_EQ(result.rewritten, c.before == c.after ? 0 : 1);
        EXPECT_TRUE(result.skipped.isEmpty());
        // Compares the entire file. Names and codes are the same before and after, so a change to
        // any byte outside the moved paths fails here as well.
        EXPECT_EQ(bytesOf(QStringLiteral("Pads/One.PD2")), padFileBytes(namedPads(c.after)));
    }
}

// A rewrite writes the paths that move and nothing else: names in the
// keyboard's own code page or in UTF-8, empty names, bytes after a zero in a
// name or path field, paths that stay (even in UTF-8) and other values in the
// layout's own events all keep their bytes. Only pads 1 and 4 move.
TEST_F(PadFolder, ARewriteChangesTheMovedPathsAndNoOtherByte)
{
    Pads pads;
    pads[0] = {"Ki\xFF\xFF\xFF\xFF\xFF\xFF\xFF", "X001", "I:/Audio/a.wav"};
    // The sizes given with these literals keep the bytes after the zero: 4 for "Kick", 1 for the
    // zero and 3 for "old" make 8.
    pads[1] = {QByteArray("Kick\0old", 8), "X002", ""};
    pads[2] = {"", "X003", QByteArray("I:/Other/B\xC3\xA4r & Co.wav\0old tail", 31)};
    pads[3] = {"B\xC3\xA4r & S\xC3\xB6hne", "X004", QByteArray("I:/Audio/c d.wav\0\0x", 19)};
    // These values differ from what the builder puts by default, so a rewrite that filled in fixed
    // layout values instead of the ones read would be noticed.
    test::PadFileExtras extras;
    extras.firstText = "RP0042";
    extras.padSysExHead = QByteArray::fromHex("43104C11");
    const QByteArray before = padFileBytes(pads, extras);
    const std::optional<PadFileContent> read = ParsePadFile(before);
    ASSERT_TRUE(read);
    ASSERT_TRUE(BuildPadFile(*read));
    // The content read has to hold all of these oddities, since the rewritten file is made from
    // it. The second parse below shows that nothing is lost on a further pass.
    EXPECT_EQ(*BuildPadFile(*read), before);
    EXPECT_EQ(ParsePadFile(*BuildPadFile(*read)), read);

    put(QStringLiteral("Old.PD2"), before);
    EXPECT_EQ(run(QLatin1Char('W'), QStringLiteral("I:/Audio/"), QStringLiteral("J:/")).rewritten, 1);
    Pads expected = pads;
    expected[0].path = "J:/a.wav";
    // The tail moves along behind the shorter path: 10 bytes of path and 3 of tail make 13, where
    // the field had 19 before.
    expected[3].path = QByteArray("J:/c d.wav\0\0x", 13);
    EXPECT_EQ(bytesOf(QStringLiteral("Old.PD2")), padFileBytes(expected, extras));
}

TEST_F(PadFolder, FilesWhosePathsAllStayAreLeftByteForByte)
{
    // Values the layout would put otherwise, a UTF-8 name, a code on an empty
    // pad: none of it is touched when no path moves.
    Pads pads = namedPads({"I:/Audio/a.wav", "", "K:/b.wav", ""});
    pads[0].name = "M\xC3\xA4" "dchen";
    pads[1].code = "X002";
    test::PadFileExtras extras;
    extras.firstText = "RP0042";
    extras.padSysExHead = QByteArray::fromHex("43104C11");
    const QByteArray bytes = padFileBytes(pads, extras);
    put(QStringLiteral("Show.PD2"), bytes);
    struct Case {
        char mode;
        const char* oldDir;
        const char* newDir;
    };
    // The last case names the same directory as old and new. The path matches, but its result
    // equals what is there, so this too counts as nothing to write.
    const Case cases[] = {{'W', "I:/Nowhere/", "J:/"}, {'D', "I:/Nowhere/", "J:/Sounds/"}, {'W', "*", "J:/"},
                          {'W', "I:/Audio/", "I:/Audio/"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.oldDir);
        const PadAudioRewriteResult result =
            run(QLatin1Char(c.mode), QLatin1String(c.oldDir), QLatin1String(c.newDir));
        EXPECT_EQ(result.rewritten, 0);
        EXPECT_TRUE(result.skipped.isEmpty());
        EXPECT_EQ(bytesOf(QStringLiteral("Show.PD2")), bytes);
    }
}

TEST_F(PadFolder, TemporaryFilesOfAKilledRewriteAreRemovedByTheNextAndNeverListed)
{
    // A rewrite killed before its rename leaves the program's own temporary
    // beside the file; the user's copies stay, whatever their names look like.
    const QByteArray bytes = padFileBytes(namedPads({"I:/Audio/a.wav", "", "", ""}));
    put(QStringLiteral("Live/Show.PD2"), bytes);
    // Stands for a half-written temporary: it has the program's own name pattern and holds only
    // the first 200 bytes. The two names with six letters at the end merely resemble temporary
    // files and must survive.
    put(QStringLiteral("Live/.brk-save-0123456789abcdef0123456789abcdef.tmp"), bytes.left(200));
    put(QStringLiteral("Live/Show.PD2.kQzWmA"), bytes);
    put(QStringLiteral("Live/Show.PD2.backup"), bytes);
    put(QStringLiteral("Live/Notes.txt.aBcDeF"), "notes");

    const PadAudioRewriteResult listed = run(QLatin1Char('R'), QStringLiteral("I:/Audio/"), QStringLiteral("J:/"));
    EXPECT_EQ(listed.files, QStringList{file(QStringLiteral("Live/Show.PD2"))});
    EXPECT_TRUE(listed.skipped.isEmpty());

    // No path matches, so nothing is rewritten, yet the leftover must go: the cleanup may not
    // depend on a file being changed.
    EXPECT_EQ(run(QLatin1Char('W'), QStringLiteral("I:/Nowhere/"), QStringLiteral("J:/")).rewritten, 0);
    // The temporary's name starts with a dot, so without QDir::Hidden the listing would leave it
    // out and the check below would pass even if it were still there.
    QStringList left = QDir(file(QStringLiteral("Live"))).entryList(QDir::Files | QDir::Hidden);
    left.sort();
    EXPECT_EQ(left, QStringList({QStringLiteral("Notes.txt.aBcDeF"), QStringLiteral("Show.PD2"),
                                 QStringLiteral("Show.PD2.backup"), QStringLiteral("Show.PD2.kQzWmA")}));
    EXPECT_EQ(bytesOf(QStringLiteral("Live/Show.PD2")), bytes);
}

TEST_F(PadFolder, FilesThatCannotBeRewrittenAreReportedAndKeptByteForByte)
{
    const QByteArray good = padFileBytes(namedPads({"I:/Audio/a.wav", "", "", ""}));
    // This path has 9 + 110 = 119 bytes and fits the limit of 122. The new directory used below
    // has 22 bytes, which would make 132.
    const QByteArray nearlyFull = padFileBytes(namedPads({"I:/Audio/" + QByteArray(110, 'x'), "", "", ""}));
    struct Case {
        const char* name;
        QByteArray bytes;
        PadFileFault fault;
    };
    // The padding brings the first file to 1002 bytes whatever the size of the good one. Its extra
    // bytes also follow the last track, so the row shows that the length is the fault reported.
    const Case cases[] = {
        {"Big.PD2", good + QByteArray(1001 - good.size() + 1, '\0'), PadFileFault::TooLong},
        {"Cut.PD2", good.left(good.size() - 3), PadFileFault::NotInLayout},
        {"Wave.PD2", "RIFF" + QByteArray(60, 'w'), PadFileFault::NotInLayout},
        // I:/Audio/ becomes a longer directory: the path would not fit.
        {"Full.PD2", nearlyFull, PadFileFault::PathTooLong},
    };
    for (const Case& c : cases)
        put(QString::fromLatin1(c.name), c.bytes);
    put(QStringLiteral("Good.PD2"), good);

    const PadAudioRewriteResult result =
        run(QLatin1Char('W'), QStringLiteral("I:/Audio/"), QStringLiteral("J:/Much/Longer/Folder/"));
    // One file that cannot be handled must not end the run. The good file is still moved, and the
    // count of skipped files shows that it is not among them.
    EXPECT_EQ(result.rewritten, 1);
    ASSERT_EQ(result.skipped.size(), qsizetype(std::size(cases)));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(bytesOf(QString::fromLatin1(c.name)), c.bytes);
        // Looks the entry up by file, so the test does not depend on the order in which files are
        // visited.
        const auto skip = std::find_if(result.skipped.begin(), result.skipped.end(), [&](const PadFileSkip& s) {
            return s.file == file(QString::fromLatin1(c.name));
        });
        // Has to be an ASSERT, because the next line reads through the iterator and must not do so
        // at the end of the list.
        ASSERT_NE(skip, result.skipped.end());
        EXPECT_EQ(skip->fault, c.fault);
    }
    EXPECT_TRUE(bytesOf(QStringLiteral("Good.PD2")).contains("J:/Much/Longer/Folder/a.wav"));
}

TEST_F(PadFolder, AFailedWriteKeepsTheOldFileAndSaysWhy)
{
    const QByteArray bytes = padFileBytes(namedPads({"I:/Audio/a.wav", "", "", ""}));
    put(QStringLiteral("One.PD2"), bytes);
    // Declared outside the block, since the limit is meant to hold for the rewrite alone while the
    // result is examined afterwards.
    PadAudioRewriteResult result;
    {
        // The pad file is longer than 310 bytes, far above this limit, so its new content cannot
        // be written in full.
        test::FileSizeLimit limit(100);
        result = run(QLatin1Char('W'), QStringLiteral("I:/Audio/"), QStringLiteral("J:/"));
    }
    ASSERT_EQ(result.skipped.size(), 1);
    EXPECT_EQ(result.skipped[0].fault, PadFileFault::WriteFailed);
    EXPECT_FALSE(result.skipped[0].reason.isEmpty());
    EXPECT_EQ(bytesOf(QStringLiteral("One.PD2")), bytes);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("One.PD2")}) << "no temporary file left";
}

TEST_F(PadFolder, DropModeWithoutANewDriveWritesNothing)
{
    const QByteArray bytes = padFileBytes(namedPads({"I:/Audio/a.wav", "", "", ""}));
    put(QStringLiteral("One.PD2"), bytes);
    const PadAudioRewriteResult result =
        run(QLatin1Char('D'), QStringLiteral("I:/Audio/"), QStringLiteral("Choose new directory"));
    EXPECT_TRUE(result.noNewDrive);
    EXPECT_EQ(bytesOf(QStringLiteral("One.PD2")), bytes);
}

} // namespace
} // namespace brenkolt::batch
