// *.yms files: saved bytes, loading into empty and kept tables, and the bank
// script that performing a song loads.

#include "fake_script_view.h"

#include "script/script_editor.h"
#include "tests/support/qt_print.h"
#include "tests/support/temp_home.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace brenkolt::script {
namespace {

// The tests save and load real files below a temporary home folder, with the fake view supplying
// the paths a file dialog would return. Some go through loadScript and saveScript as a user does,
// others call LoadScriptText with a bank path as performing a song does. Expected paths are built
// with yms(), which puts the YMS folder in front of a relative name.
class ScriptFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        editor.setView(&view);
        editor.setHost(&host);
        QDir().mkpath(home.file("YMS"));
    }
    QString yms(const QString& relative) const { return home.file("YMS/" + relative); }

    brenkolt::test::TempHome home;
    test::FakeScriptView view;
    test::FakeScriptHost host;
    ScriptEditor editor;
};

TEST(ScriptFileBytes, CrLfLinesAndTheChordMarker)
{
    // Every line ends in CR LF, the last one included. The chord marker is written only when there
    // are chord lines to follow it.
    EXPECT_EQ(scriptFileBytes({"00000: a", "00001: b"}, {}), QByteArray("00000: a\r\n00001: b\r\n"));
    EXPECT_EQ(scriptFileBytes({"00000: a", "00001: b"}, {"00002: * 5"}),
              QByteArray("00000: a\r\n00001: b\r\n* * * CHORD\r\n00002: * 5\r\n"));
    // The text is written as UTF-8, two bytes for each umlaut or sharp s. The literal is split
    // before the "e" because the compiler would otherwise read it as a third digit of \x9F.
    EXPECT_EQ(scriptFileBytes({QString::fromUtf8("00000: ;Grüße")}, {}), QByteArray("00000: ;Gr\xC3\xBC\xC3\x9F" "e\r\n"));
}

TEST_F(ScriptFiles, SaveWritesTableAndChordsAndKeepsTheMarkerOutOfTheChordList)
{
    editor.scriptTable.setLines({"00000: ~ 0 4/4", "00001: F0 43"});
    editor.chordList.setLines({"00002: * 5"});
    view.saveChoice = yms("Songs/My.yms");
    // The folder has to exist first: a save into a missing folder fails with 2909.
    QDir().mkpath(yms("Songs"));
    editor.saveScript();
    EXPECT_EQ(home.read("YMS/Songs/My.yms"), QByteArray("00000: ~ 0 4/4\r\n00001: F0 43\r\n* * * CHORD\r\n00002: * 5\r\n"));
    // The marker belongs to the file alone and must not turn up as a chord line after saving.
    EXPECT_EQ(editor.chordList.lines(), QStringList{"00002: * 5"});
    EXPECT_EQ(editor.state.ScriptDirectory, "Songs/");
    EXPECT_EQ(editor.state.ScriptFileName, "My.yms");
    EXPECT_TRUE(view.messages.isEmpty());
}

TEST_F(ScriptFiles, SaveProposesTheBankLetterFolderForJumpScripts)
{
    editor.scriptTable.setLines({"00000: ~ 0 4/4", "00001: $ 1, 8, 2 ;jump"});
    // The name's first letter, in upper case, picks the folder: "sunrise.yms" goes to Bank/S/. The
    // folder is taken over into the state although no save path is chosen here.
    editor.controls.commandLine = "sunrise.yms";
    editor.saveScript();
    EXPECT_EQ(editor.state.ScriptDirectory, "Bank/S/");
    // home.path() is joined without a slash, so it has to end in a separator itself.
    EXPECT_EQ(view.saveFolder, QDir::fromNativeSeparators(home.path()) + "YMS/Bank/S/");
    EXPECT_EQ(view.saveProposed, view.saveFolder + "sunrise.yms");

    // A table of one line never takes the bank-folder rule.
    editor.state.ScriptDirectory.clear();
    editor.scriptTable.setLines({"00001: $ 1, 8, 2 ;jump"});
    editor.saveScript();
    EXPECT_EQ(editor.state.ScriptDirectory, "");
}

TEST_F(ScriptFiles, AFailedSaveNamesTheFile)
{
    editor.scriptTable.setLines({"00000: a"});
    view.saveChoice = yms("missing/folder/x.yms");
    editor.saveScript();
    ASSERT_EQ(view.messages.size(), 1);
    EXPECT_EQ(view.messages.first(), "2909");
    EXPECT_TRUE(view.messageArguments.first().contains("missing/folder/x.yms"));
    EXPECT_FALSE(QFileInfo::exists(view.saveChoice));
}

TEST_F(ScriptFiles, SaveOfAModifiedVoiceScriptAsksTheSortQuestion)
{
    editor.scriptTable.setLines({"00000: ~ 0 4/4", "00001: F0"});
    editor.state.ScriptModified = true;
    editor.state.ScriptSourceMode = 'V';
    view.saveChoice = yms("a.yms");
    // No declines the sorting, not the save: the file is written and the modified mark is cleared.
    view.answers = {false};
    editor.saveScript();
    EXPECT_EQ(view.questions, QStringList{"17266"});
    EXPECT_FALSE(editor.state.ScriptModified);
    EXPECT_TRUE(QFileInfo::exists(yms("a.yms")));
}

TEST_F(ScriptFiles, LoadNumbersLinesFromZeroOrFromHundredThousand)
{
    // The file mixes LF and CR LF and lacks a final line end. Lines without a number get one,
    // counted from 0. The first marker switches to the chord list, and the second is dropped
    // without switching back.
    home.write("YMS/plain.yms", "F0 43 10\r\n* 5 ;mark\n* * * CHORD\r\n00003: 92 3C 7F\r\n* * * CHORD\r\n00004: 82 3C 00");
    view.openChoice = yms("plain.yms");
    editor.loadScript();
    EXPECT_EQ(editor.scriptTable.lines(), (QStringList{"00000: F0 43 10", "00001: * 5 ;mark"}));
    EXPECT_EQ(editor.chordList.lines(), (QStringList{"00003: 92 3C 7F", "00004: 82 3C 00"}));
    // A script without a kind tag counts as 'V'.
    EXPECT_EQ(editor.state.ScriptSourceMode, 'V');
    EXPECT_EQ(editor.state.CurrentTableLine, 1);
    EXPECT_EQ(editor.controls.commandLine, "plain.yms");
    EXPECT_FALSE(editor.state.ScriptModified);
    EXPECT_FALSE(editor.state.ApplyPartSettingsOnLoad);
    EXPECT_TRUE(view.questions.isEmpty());

    // Kept table: the question is answered No, the file's lines follow.
    home.write("YMS/more.yms", "90 3C 7F\r\n");
    view.openChoice = yms("more.yms");
    // No keeps the two lines already there. The new line is numbered from 100000, above the
    // five-digit numbers of the kept lines.
    view.answers = {false};
    editor.loadScript();
    EXPECT_EQ(view.questions, QStringList{"17280"});
    EXPECT_EQ(editor.scriptTable.lines().last(), "100000: 90 3C 7F");
    EXPECT_EQ(editor.scriptTable.lineCount(), 3);

    // Yes clears the table and the chord list first.
    view.answers = {true};
    editor.loadScript();
    EXPECT_EQ(editor.scriptTable.lines(), QStringList{"00000: 90 3C 7F"});
    EXPECT_TRUE(editor.chordList.isEmpty());
}

// A file far above any script is not read into the table line by line.
TEST_F(ScriptFiles, OversizedScriptsAreReportedAndNotLoaded)
{
    // The first line is a good script line, so an empty table afterwards shows that nothing was
    // taken from the file, not even its readable start.
    const QByteArray huge = "00000: 90 3C 7F\r\n" + QByteArray(8 * 1024 * 1024, 'x');
    home.write("YMS/huge.yms", huge);
    view.openChoice = yms("huge.yms");
    editor.loadScript();
    EXPECT_EQ(view.messages, QStringList{"17293"});
    EXPECT_TRUE(editor.scriptTable.isEmpty());

    home.write("YMS/Bank/H/Huge.yms", huge);
    QString full;
    editor.LoadScriptText(yms("Bank/Huge.yms"), full);
    // The list still holds the message of the first load, so two entries mean one per load.
    EXPECT_EQ(view.messages, QStringList({"17293", "17293"}));
    EXPECT_TRUE(editor.scriptTable.isEmpty());
}

TEST_F(ScriptFiles, LoadReadsKindTagsAndTheOtsCaption)
{
    // The (O) tag sets the kind, and the OTS1 in the comment line goes into the button caption.
    home.write("YMS/ots.yms", "00000: ~ 0 4/4 (O)\r\n00001: ;*** OTS1 Pop.STY  (O) ***\r\n");
    view.openChoice = yms("ots.yms");
    editor.loadScript();
    EXPECT_EQ(editor.state.ScriptSourceMode, 'O');
    EXPECT_EQ(editor.controls.createOtsCaption, "Create OTS1 ");

    home.write("YMS/voice.yms", "-0000: ;(V) voice set\r\n");
    view.openChoice = yms("voice.yms");
    // The first script still fills the table, so the load asks, and Yes replaces it.
    view.answers = {true};
    editor.loadScript();
    EXPECT_EQ(editor.state.ScriptSourceMode, 'V');
    EXPECT_FALSE(editor.controls.createOtsEnabled);
    EXPECT_TRUE(editor.controls.partChange.enabled);
}

TEST_F(ScriptFiles, BankScriptsAreFoundInTheirLetterFolders)
{
    // The first line reads as width 156, "+" for eighths and 3/4 for a beat size of 3. Of the two
    // "$" lines only "$ 2, 9, 1" adds to the jump count; the loop form "$ 1 $" does not. The line
    // after the marker goes to the chord list, which leaves three in the table.
    home.write("YMS/Bank/A/Alpha.yms", "00000: ~ 156 + 3/4\t;Beat size\r\n00001: $ 1 $, 8, 2 ;loop\r\n"
                                        "00002: $ 2, 9, 1 ;jump\r\n* * * CHORD\r\n00003: 90\r\n");
    home.write("YMS/Bank/0-9/1999.yms", "00000: F0\r\n");
    home.write("YMS/Bank/7/7up.yms", "00000: F1\r\n");
    home.write("YMS/Bank/b/beta.yms", "00000: F2\r\n");

    QString full;
    editor.LoadScriptText(yms("Bank/Alpha.yms"), full);
    EXPECT_EQ(full, yms("Bank/A/Alpha.yms"));
    EXPECT_EQ(editor.scriptTable.lineCount(), 3);
    EXPECT_EQ(editor.chordList.lines(), QStringList{"00003: 90"});
    EXPECT_TRUE(editor.state.BeatDisplayEighths);
    EXPECT_EQ(editor.state.BeatDisplayWidth, 156);
    EXPECT_EQ(editor.state.ScriptBeatSize, 3);
    EXPECT_EQ(editor.controls.timeSignature.text(), "3/4");
    EXPECT_EQ(editor.state.JumpLineCount, 1);
    EXPECT_EQ(editor.state.ScriptResumeLine, 0);
    // Here the folder has no trailing slash, unlike the "Songs/" that a save leaves.
    EXPECT_EQ(editor.state.ScriptDirectory, "Bank");

    editor.LoadScriptText(yms("Bank/1999.yms"), full);
    EXPECT_EQ(editor.scriptTable.lines(), QStringList{"00000: F0"});
    EXPECT_TRUE(editor.chordList.isEmpty());
    editor.LoadScriptText(yms("Bank/7up.yms"), full);
    EXPECT_EQ(editor.scriptTable.lines(), QStringList{"00000: F1"});
    editor.LoadScriptText(yms("Bank/beta.yms"), full);
    EXPECT_EQ(editor.scriptTable.lines(), QStringList{"00000: F2"});
    // The path keeps the folder's lower case letter as it is on disk.
    EXPECT_EQ(full, yms("Bank/b/beta.yms"));
}

// Every folder a script can lie in is searched, in order, not only the first
// candidate; a script found nowhere is named in its first letter folder.
TEST_F(ScriptFiles, BankScriptPathSearchesEveryFolderInOrder)
{
    // Only the place of these files matters, not their content. 1a lies in two folders and 0-9
    // wins over 1; Echo lies in two and the letter folder wins over Bank itself. 2b and 3c are
    // found in later candidates, delta matches Delta.yms despite its case, and 9z and Zulu exist
    // nowhere.
    home.write("YMS/Bank/0-9/1a.yms", "x");
    home.write("YMS/Bank/1/1a.yms", "x");
    home.write("YMS/Bank/2/2b.yms", "x");
    home.write("YMS/Bank/3c.yms", "x");
    home.write("YMS/Bank/Delta.yms", "x");
    home.write("YMS/Bank/E/Echo.yms", "x");
    home.write("YMS/Bank/Echo.yms", "x");
    struct Case {
        const char* name;
        const char* found;
    } cases[] = {
        {"1a.yms", "Bank/0-9/1a.yms"}, {"2b.yms", "Bank/2/2b.yms"},    {"3c.yms", "Bank/3c.yms"},
        {"delta.yms", "Bank/Delta.yms"}, {"Echo.yms", "Bank/E/Echo.yms"}, {"9z.yms", "Bank/0-9/9z.yms"},
        {"Zulu.yms", "Bank/Z/Zulu.yms"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(brenkolt::script::bankScriptPath(yms(QStringLiteral("Bank/") + QLatin1String(c.name))),
                  yms(QLatin1String(c.found)))
            << c.name;
}

TEST_F(ScriptFiles, BeatSizeLineReadings)
{
    struct Case {
        QByteArray line;
        int width;
        int beatSize;
        bool head;
        bool half;
    };
    // The row with "=" and "|" is the one that sets both the head and the half size. 7/7 is not
    // accepted as a signature and gives 9999, while its width of 90 is still read.
    const Case cases[] = {
        {"00000: ~ 156 12/8\t;x", 156, 12, false, false},
        {"00000: ~ 200 = 4/4 | ;x", 200, 4, true, true},
        {"00000: ~ 0 4/4\t\t\t\t\t;Beat size display. Please do not remove or edit. Screen:0,0,0,0", 0, 4, false, false},
        {"00000: ~ 90 7/7", 90, 9999, false, false},
    };
    for (const Case& c : cases) {
        home.write("YMS/Bank/S/Song.yms", c.line + "\r\n");
        // The check box outlives a load, so it is cleared to make each row's result its own.
        editor.controls.beatHalfSize.checked = false;
        QString full;
        editor.LoadScriptText(yms("Bank/Song.yms"), full);
        EXPECT_EQ(editor.state.BeatDisplayWidth, c.width) << c.line.constData();
        EXPECT_EQ(editor.state.ScriptBeatSize, c.beatSize) << c.line.constData();
        EXPECT_EQ(editor.state.BeatDisplayHead, c.head) << c.line.constData();
        EXPECT_EQ(editor.controls.beatHalfSize.checked, c.half) << c.line.constData();
    }
    EXPECT_EQ(host.mainAuto, 1);
}

TEST_F(ScriptFiles, AMissingBankScriptAsksOnlyWhileTheWindowShowsATable)
{
    QString full;
    editor.scriptTable.setLines({"00000: F0"});
    editor.chordList.setLines({"00001: 90"});
    // With the window hidden there is no question: table and chord list are emptied, and a resume
    // line of -1 marks that there is nothing to play.
    view.visible = false;
    editor.LoadScriptText(yms("Bank/Nothing.yms"), full);
    EXPECT_EQ(full, yms("Bank/N/Nothing.yms"));
    EXPECT_TRUE(view.questions.isEmpty());
    EXPECT_TRUE(editor.scriptTable.isEmpty());
    EXPECT_TRUE(editor.chordList.isEmpty());
    EXPECT_EQ(editor.state.ScriptResumeLine, -1);

    view.visible = true;
    // The window is visible now, but the table is already empty, so there is nothing to ask about.
    editor.LoadScriptText(yms("Bank/Nothing.yms"), full);
    EXPECT_TRUE(view.questions.isEmpty());

    editor.scriptTable.setLines({"00000: F0"});
    // No keeps the old table although the script is missing; Yes, further down, empties it.
    view.answers = {false};
    editor.LoadScriptText(yms("Bank/Nothing.yms"), full);
    EXPECT_EQ(view.questions, QStringList{"2429 " + full});
    EXPECT_EQ(editor.scriptTable.lineCount(), 1);
    view.answers = {true};
    editor.LoadScriptText(yms("Bank/Nothing.yms"), full);
    EXPECT_TRUE(editor.scriptTable.isEmpty());
    EXPECT_EQ(editor.state.ScriptResumeLine, -1);
}

} // namespace
} // namespace brenkolt::script
