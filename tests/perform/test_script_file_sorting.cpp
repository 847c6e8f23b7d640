// Bank scripts sorted into their letter folders at start, and the script
// loader finding them there.

#include "perform/script_file_sorting.h"

#include "script/script_editor.h"
#include "tests/support/qt_print.h"
#include "tests/support/temp_home.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace brenkolt::perform {
namespace {

// Puts script files into a temporary home, runs SortScriptFiles on it and checks where each file
// ended up and how many were moved. The constructor creates the bank script folder, because
// sorting does nothing without it. The last test carries on into the script editor: it asks for a
// script by its old, unsorted path and expects the text from the sorted place.
class ScriptFileSorting : public ::testing::Test {
protected:
    ScriptFileSorting() { QDir().mkpath(home.file("YMS/Bank")); }
    void script(const QString& relative, const QByteArray& text = "00000: ~ 0 4/4\r\n")
    {
        // The parent folder is made as well, so a name such as "B/beatles.yms" sets up a letter
        // folder that exists before the sorting.
        QDir().mkpath(QFileInfo(home.file("YMS/Bank/" + relative)).path());
        home.write("YMS/Bank/" + relative, text);
    }
    bool exists(const QString& relative) const { return QFileInfo::exists(home.file("YMS/Bank/" + relative)); }

    test::TempHome home;
};

TEST_F(ScriptFileSorting, ScriptsMoveIntoTheFolderOfTheirInitial)
{
    script("abba.yms");
    script("Queen.YMS");
    script("7up.yms");
    script("_intro.yms");
    script("Ärzte.yms");
    script("notes.txt");
    script("B/beatles.yms"); // sorted already
    // Only abba, Queen and 7up move. "_intro" and "Ärzte" begin with neither A to Z nor a digit,
    // notes.txt is no script, and beatles already lies in its folder.
    EXPECT_EQ(SortScriptFiles(home.path()), 3);

    struct Where {
        const char* file;
        bool there;
    } const expected[] = {
        {"A/abba.yms", true},  {"abba.yms", false},     {"Q/Queen.YMS", true}, {"0-9/7up.yms", true},
        {"7up.yms", false},    {"_intro.yms", true},    {"Ärzte.yms", true},   {"notes.txt", true},
        {"B/beatles.yms", true},
    };
    for (const Where& w : expected)
        EXPECT_EQ(exists(QString::fromUtf8(w.file)), w.there) << w.file;
    // The folders of all 26 letters are made, even those that received no script.
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        EXPECT_TRUE(QFileInfo(home.file(QStringLiteral("YMS/Bank/") + QLatin1Char(letter))).isDir()) << letter;
    EXPECT_TRUE(QFileInfo(home.file("YMS/Bank/0-9")).isDir());
    // A second run finds nothing left to move, so sorting at each start is harmless.
    EXPECT_EQ(SortScriptFiles(home.path()), 0);
}

TEST_F(ScriptFileSorting, LetterFoldersAreFoundInAnyCaseAndNothingIsReplaced)
{
    script("q/queen.yms", "sorted");
    script("queen.yms", "unsorted");
    script("rush.yms");
    QDir().mkpath(home.file("YMS/Bank/r"));
    // Only rush moves. A queen.yms already lies in "q", so the unsorted one stays where it was and
    // both keep their text.
    EXPECT_EQ(SortScriptFiles(home.path()), 1);
    EXPECT_EQ(home.read("YMS/Bank/q/queen.yms"), QByteArray("sorted"));
    EXPECT_EQ(home.read("YMS/Bank/queen.yms"), QByteArray("unsorted"));
    EXPECT_TRUE(exists("r/rush.yms"));
    // The existing "q" and "r" serve; no second folder of the same letter is made.
    EXPECT_FALSE(QFileInfo::exists(home.file("YMS/Bank/Q")));
    EXPECT_FALSE(QFileInfo::exists(home.file("YMS/Bank/R")));
}

TEST_F(ScriptFileSorting, NoBankScriptFolderIsLeftAlone)
{
    // The constructor made this folder, so it has to go first; the sorting must not create it
    // again.
    QDir(home.file("YMS/Bank")).removeRecursively();
    EXPECT_EQ(SortScriptFiles(home.path()), 0);
    EXPECT_FALSE(QFileInfo::exists(home.file("YMS/Bank")));
}

// The loader looks in "0-9" first, so a sorted script whose name begins with
// a digit is found, as one beginning with a letter is.
TEST_F(ScriptFileSorting, TheLoaderFindsSortedScripts)
{
    script("7up.yms", "00000: ~ 0 4/4\r\n00001: F0 43 F7\r\n");
    script("sunrise.yms", "00000: ~ 0 4/4\r\n00001: F0 44 F7\r\n");
    SortScriptFiles(home.path());

    script::ScriptEditor editor;
    QString loaded;
    // The path passed in no longer exists after the sorting; the second argument returns the path
    // really read. The differing bytes 43 and 44 show that each call loaded its own script.
    editor.LoadScriptText(home.file("YMS/Bank/7up.yms"), loaded);
    EXPECT_EQ(loaded, home.file("YMS/Bank/0-9/7up.yms"));
    EXPECT_EQ(editor.scriptTable.lines().value(1), QStringLiteral("00001: F0 43 F7"));
    editor.LoadScriptText(home.file("YMS/Bank/sunrise.yms"), loaded);
    EXPECT_EQ(loaded, home.file("YMS/Bank/S/sunrise.yms"));
    EXPECT_EQ(editor.scriptTable.lines().value(1), QStringLiteral("00001: F0 44 F7"));
}

} // namespace
} // namespace brenkolt::perform
