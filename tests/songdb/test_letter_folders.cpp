// Letter folder rows and sorting files into them, on temporary trees.

#include "songdb/letter_folders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace brenkolt::songdb {
namespace {

// Creates missing parent folders and replaces the content of an existing file, which the overwrite
// test relies on. The file is closed when the function returns, so the bytes are on disk before
// sorting starts. A failed ASSERT leaves just this helper, not the calling test.
void touch(const QString& path, const QByteArray& bytes = "x")
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

using Kind = foundation::UserMessage::Kind;

// Checks key, kind and first parameter together. Without p1 the message must carry an empty
// parameter, so an unexpected one fails too.
void expectMessage(const foundation::UserMessage& m, const char* key, Kind kind, const QString& p1 = {})
{
    EXPECT_EQ(m.key, QLatin1String(key));
    EXPECT_EQ(m.kind, kind) << key;
    EXPECT_EQ(m.p1, p1) << key;
}

// Lists files and folders by name, which gives a fixed order to compare with. A missing folder
// gives an empty list, just like an empty one.
QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
}

// The third argument is the mode, the fourth asks for a capital first letter. The suggested last
// letter is the first character of the back part, and the list of choices starts there: Az gives A
// and all 36 characters, B gives B and the remaining 35.
TEST(LetterFolders, NamePartsNormaliseAndSwap)
{
    LetterRange r = UpdateLetterRange(QStringLiteral("aa"), QStringLiteral("az"), 1, true);
    EXPECT_EQ(r.front, QStringLiteral("Aa"));
    EXPECT_EQ(r.back, QStringLiteral("Az"));
    EXPECT_EQ(r.mergedName, QStringLiteral("Aa-Az"));
    EXPECT_EQ(r.lastLetters.size(), 36);
    EXPECT_EQ(r.lastLetter, QStringLiteral("A"));

    // Leaving the back part puts the letters in order; the list starts there.
    r = UpdateLetterRange(QStringLiteral("B"), QStringLiteral("A"), 2, true);
    EXPECT_EQ(r.front, QStringLiteral("A"));
    EXPECT_EQ(r.back, QStringLiteral("B"));
    EXPECT_EQ(r.lastLetter, QStringLiteral("B"));
    EXPECT_EQ(r.lastLetters.first(), QStringLiteral("B"));
    EXPECT_EQ(r.lastLetters.size(), 35);
    // Mode 1 leaves them.
    r = UpdateLetterRange(QStringLiteral("B"), QStringLiteral("A"), 1, true);
    EXPECT_EQ(r.front, QStringLiteral("B"));

    // With an empty back part the merged name is the front alone, without a hyphen. No last letter
    // can be derived, so the full list is offered.
    r = UpdateLetterRange(QStringLiteral("Aa"), QString(), 1, false);
    EXPECT_EQ(r.front, QStringLiteral("aa"));
    EXPECT_EQ(r.mergedName, QStringLiteral("aa"));
    EXPECT_TRUE(r.lastLetter.isEmpty());
    EXPECT_EQ(r.lastLetters.size(), 36);
}

// Each row starts as the range from front to back and is repeated along the alphabet until the
// last letter is reached. Two-character parts such as Aa and Az keep their second characters and
// move on by one first letter; single characters move on by the width of the range.
TEST(LetterFolders, FolderRows)
{
    struct Case {
        const char* front;
        const char* back;
        const char* last;
        bool capitals;
        QStringList expected;
    };
    QStringList defaults;
    QStringList lower;
    for (char c = 'A'; c <= 'Z'; ++c) {
        // One arg call fills both %1 places, so A gives Aa-Az.
        defaults << QStringLiteral("%1a-%1z").arg(QLatin1Char(c));
        lower << QStringLiteral("%1a-%1z").arg(QChar(QLatin1Char(c)).toLower());
    }
    QStringList all36;
    for (const char c : QByteArray(kLetterAlphabet))
        all36 << QStringLiteral("%1-%1").arg(QLatin1Char(c));
    // In the A to C case the width is three: eight ranges reach X, and the ninth is cut off at the
    // last letter as Y-Z. With A and A the width is one, so the row up to 9 has 36 folders. An
    // empty back part gives no row.
    const Case cases[] = {
        {"Aa", "Az", "Z", true, defaults},
        {"Aa", "Az", "Z", false, lower},
        {"A", "C", "Z", true,
         {"A-C", "D-F", "G-I", "J-L", "M-O", "P-R", "S-U", "V-X", "Y-Z"}},
        {"A", "A", "9", true, all36},
        // A back letter before the front letter is taken swapped.
        {"C", "A", "F", true, {"A-C", "D-F"}},
        {"Aa", "", "Z", true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.front) + " " + c.back);
        EXPECT_EQ(letterFolderNames(QLatin1String(c.front), QLatin1String(c.back), QLatin1String(c.last), c.capitals),
                  c.expected);
    }
}

// Each test gets its own fixture object and so its own temporary tree, removed again afterwards.
// No test sees the folders of another.
class LetterFolderTree : public ::testing::Test {
protected:
    QString path(const char* relative) const { return dir.filePath(QLatin1String(relative)); }
    // Gives a request that passes the checks, for a test to spoil in one place. It also creates
    // the Bank folder. The other setup folders are just named, and creating the row succeeds
    // without them on disk.
    LetterFolderRequest request()
    {
        LetterFolderRequest r;
        r.front = QStringLiteral("Aa");
        r.back = QStringLiteral("Az");
        r.lastLetter = QStringLiteral("C");
        r.additionalFolder = QStringLiteral("Digits");
        r.baseFolder = path("Bank");
        r.mergedName = QStringLiteral("Aa-Az");
        for (const char* f : {"Bank", "Midi", "Audio", "Style", "Mpad", "Text"})
            r.setupFolders << path(f);
        QDir().mkpath(r.baseFolder);
        return r;
    }
    QTemporaryDir dir;
};

TEST_F(LetterFolderTree, CreatingTheRowAndItsChecks)
{
    LetterFolderRequest r = request();
    expectMessage(createLetterFolders(r), "26208", Kind::Note);
    EXPECT_EQ(entries(path("Bank")), (QStringList{"Aa-Az", "Ba-Bz", "Ca-Cz", "Digits"}));
    // Again: nothing to add, still done.
    expectMessage(createLetterFolders(r), "26208", Kind::Note);

    // Parts of two and three characters cannot form a row. The message quotes mergedName from the
    // request, which still says Aa-Az.
    r.back = QStringLiteral("Azz");
    expectMessage(createLetterFolders(r), "26206", Kind::Alert, QStringLiteral("Aa-Az"));

    r = request();
    // One setup folder left at >> is enough to refuse, even though the base folder itself is set.
    r.setupFolders[3] = QStringLiteral(">>");
    expectMessage(createLetterFolders(r), "26203", Kind::Alert);

    // With no range and a blank additional folder there is nothing to create, yet this is reported
    // as done, not as an error.
    r = request();
    r.front.clear();
    r.back.clear();
    r.additionalFolder = QStringLiteral("  ");
    expectMessage(createLetterFolders(r), "26208", Kind::Note);

    // A missing base folder is refused and not created on the way, not even its upper part.
    r = request();
    r.baseFolder = path("Missing/Deeper");
    expectMessage(createLetterFolders(r), "26201", Kind::Alert);
    EXPECT_FALSE(QFileInfo::exists(path("Missing")));
}

// The third argument says whether the destination counts: while it is false, >> is accepted there.
// Either the row name or the additional folder is enough, but blanks count as empty. None of these
// folders exist on disk, so just the texts are judged.
TEST_F(LetterFolderTree, SortingAllowedOnlyWithSourceDestinationAndARow)
{
    EXPECT_TRUE(sortingAllowed(path("src"), QStringLiteral(">>"), false, QStringLiteral("Aa"), QString()));
    EXPECT_FALSE(sortingAllowed(path("src"), QStringLiteral(">>"), true, QStringLiteral("Aa"), QString()));
    EXPECT_TRUE(sortingAllowed(path("src"), path("dst"), true, QString(), QStringLiteral("Digits")));
    EXPECT_FALSE(sortingAllowed(QStringLiteral(">>"), path("dst"), true, QStringLiteral("Aa"), QString()));
    EXPECT_FALSE(sortingAllowed(path("src"), path("dst"), true, QStringLiteral(" "), QString()));
}

// Six of the seven source files match *.rgt; banana.RGT matches despite its capitals and is found
// in a subfolder, but is copied without that subfolder. One file may go to several folders: 0ne
// lands in Digits, Pop and Y-0.
TEST_F(LetterFolderTree, SortingIntoLetterRangeAndDigitFolders)
{
    for (const char* f : {"src/Apple.rgt", "src/sub/banana.RGT", "src/7Days.rgt", "src/Yes.rgt", "src/0ne.rgt",
                          "src/zebra.rgt", "src/notes.txt"})
        touch(path(f));
    for (const char* d : {"dst/Aa-Az", "dst/Ba-Bz", "dst/Digits", "dst/Pop", "dst/more/Y-0", "dst/Abc-D"})
        QDir().mkpath(path(d));
    SortRequest r{path("src"), path("dst"), QStringLiteral("*.rgt"), false, path("FileSorting.Log")};
    std::vector<int> seen;
    SortOutcome out = sortFilesIntoFolders(r, [&seen](int index, int) { seen.push_back(index); });

    EXPECT_FALSE(out.logFailed);
    // A folder name that cannot be read as a range is reported and left empty, while the other
    // folders are still filled.
    EXPECT_EQ(out.resultKey, QStringLiteral("26206")) << "Abc-D has parts of unequal length";
    // The progress index counts down, from the number of folders less one to 0.
    EXPECT_EQ(seen.front(), int(out.foldersFound.size()) - 1);
    EXPECT_EQ(seen.back(), 0);
    EXPECT_EQ(entries(path("dst/Aa-Az")), QStringList{"Apple.rgt"});
    EXPECT_EQ(entries(path("dst/Ba-Bz")), QStringList{"banana.RGT"});
    EXPECT_EQ(entries(path("dst/Digits")), (QStringList{"0ne.rgt", "7Days.rgt"}));
    EXPECT_EQ(entries(path("dst/more/Y-0")), QStringList{"0ne.rgt"}) << "Y and Z lie above 0";
    EXPECT_EQ(entries(path("dst/Pop")).size(), 6) << "a folder without a range takes every file";
    EXPECT_TRUE(entries(path("dst/Abc-D")).isEmpty());
    EXPECT_TRUE(out.logLines.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(path("src/Apple.rgt"))) << "files are only copied";

    // Again without Overwrite: every existing file is logged, not replaced.
    touch(path("src/Apple.rgt"), "new");
    out = sortFilesIntoFolders(r);
    EXPECT_TRUE(out.logLines.contains(QDir::toNativeSeparators(path("dst/Aa-Az/Apple.rgt")) +
                                      QStringLiteral(" already exists")));
    EXPECT_EQ(out.copied, 0);
    QFile log(path("FileSorting.Log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // The log file must hold as many notices as the outcome lists.
    EXPECT_EQ(log.readAll().count("already exists"), out.logLines.size());
    QFile old(path("dst/Aa-Az/Apple.rgt"));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("x"));
    // The same QFile object is opened again below, which fails while it is still open.
    old.close();

    // With Overwrite the letter folders' files are replaced and nothing is logged
    // but the Digits folder, which never overwrites.
    r.overwrite = true;
    out = sortFilesIntoFolders(r);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("new"));
    EXPECT_TRUE(out.logLines.isEmpty());
}

// DELETED and _FOREIGN_ are the program's own folders of a Bank folder: no
// letter range, and no sorted bank goes into them or below them; a plain
// folder beside them still takes every bank.
TEST_F(LetterFolderTree, TheProgramsOwnFoldersTakeNoSortedFile)
{
    // Apple fits Aa-Az and Pop, Udo fits Pop alone, which makes the three copies expected below.
    for (const char* f : {"src/Apple.rgt", "src/Udo & Co.RGT"})
        touch(path(f));
    // Deleted in mixed case is left out like DELETED, and _FOREIGN_/Aa-Az is left out although its
    // own name is a valid range.
    for (const char* d : {"dst/Aa-Az", "dst/Pop", "dst/DELETED", "dst/_FOREIGN_/Aa-Az", "dst/Deleted/Old"})
        QDir().mkpath(path(d));
    SortRequest r{path("src"), path("dst"), QStringLiteral("*.rgt"), false, path("FileSorting.Log")};
    const SortOutcome out = sortFilesIntoFolders(r);
    EXPECT_EQ(out.foldersFound, (QStringList{path("dst/Aa-Az"), path("dst/Pop")}));
    EXPECT_EQ(out.copied, 3);
    EXPECT_EQ(entries(path("dst/Aa-Az")), QStringList{"Apple.rgt"});
    EXPECT_EQ(entries(path("dst/Pop")), (QStringList{"Apple.rgt", "Udo & Co.RGT"}));
    // Only files are counted, because the subfolders made above are still there.
    for (const char* own : {"dst/DELETED", "dst/_FOREIGN_", "dst/_FOREIGN_/Aa-Az", "dst/Deleted/Old"})
        EXPECT_EQ(QDir(path(own)).entryList(QDir::Files).size(), 0) << own;

    // Only the program's own folders: there is nowhere to sort to.
    QDir(path("dst/Aa-Az")).removeRecursively();
    QDir(path("dst/Pop")).removeRecursively();
    EXPECT_EQ(sortFilesIntoFolders(r).resultKey, QStringLiteral("26204"));
    EXPECT_EQ(QDir(path("dst/DELETED")).entryList(QDir::Files).size(), 0);
}

TEST_F(LetterFolderTree, EmptyPatternNothingFoundAndALogThatCannotBeWritten)
{
    touch(path("src/apple.any"));
    QDir().mkpath(path("dst/Aa-Az"));
    // A pattern of blanks counts as empty and becomes *.*, which is reported back in patternsUsed.
    SortRequest r{path("src"), path("dst"), QStringLiteral("  "), false, path("FileSorting.Log")};
    SortOutcome out = sortFilesIntoFolders(r);
    EXPECT_EQ(out.patternsUsed, QStringLiteral("*.*"));
    EXPECT_EQ(entries(path("dst/Aa-Az")), QStringList{"apple.any"});

    r.patterns = QStringLiteral("*.rgt");
    // No matching file and a missing destination give the same key.
    out = sortFilesIntoFolders(r);
    EXPECT_EQ(out.resultKey, QStringLiteral("26204"));
    r.patterns.clear();
    r.destination = path("nowhere");
    EXPECT_EQ(sortFilesIntoFolders(r).resultKey, QStringLiteral("26204"));

    // The destination is still the missing one, so the failed log is reported even when there is
    // nowhere to sort to.
    r.logPath = path("no/such/folder/FileSorting.Log");
    out = sortFilesIntoFolders(r);
    EXPECT_TRUE(out.logFailed);
    EXPECT_TRUE(out.filesFound.isEmpty()) << "nothing is sorted";
}

} // namespace
} // namespace brenkolt::songdb
