// "Script sort" and "Check/Sort chords" of the program's script window: the
// buttons reach the sort and the check, and the check's question is answered
// by a click on a mark of the program's beat display.

#include "app/ui/window_wiring.h"

#include "midi/midi_in_handlers.h"
#include "midi/ui/beat_display_form.h"
#include "script/ui/tform16.h"
#include "tests/app/ui/wired_keyboard_fixture.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace brenkolt::app::ui {
namespace {

// Drives the script window's sort and chord check through button clicks and compares the resulting
// tables as text. The fixture gives each test a script window with a chord channel and a 4/4 beat
// size; the tests fill the editor's tables directly, click, and read the same tables back.
// Comparisons go through this helper, which turns tabs into blanks and collapses runs of blanks,
// so column padding is ignored while line numbers, bytes and order still count. The chord check
// waits for an answer while its own click is being handled, so that test answers from a timer.
QStringList plain(const QStringList& lines)
{
    QStringList out;
    for (const QString& line : lines)
        out << QString(line).replace(QLatin1Char('\t'), QLatin1Char(' ')).simplified();
    return out;
}

class ScriptSortWiring : public test::WiredKeyboardTest {
protected:
    void SetUp() override
    {
        WiredKeyboardTest::SetUp();
        fixture.context.settings.ChordChannelHex = QStringLiteral("0");
        scriptWindow = fixture.windows->Form16;
        // A fatal failure here ends SetUp(), and GoogleTest then skips the test body, so the tests
        // use scriptWindow without checking it again.
        ASSERT_NE(scriptWindow, nullptr);
        // With four beats to a bar, time mark n is bar (n-1)/4+1, beat (n-1)%4+1: mark 5 is "2,1"
        // and mark 3 is "1,3".
        scriptWindow->editor().controls.timeSignature.selectText(QStringLiteral("4/4"));
    }
    script::ui::TForm16* scriptWindow = nullptr;
};

TEST_F(ScriptSortWiring, TheButtonSortsTheTableAndBuildsTheRepetitionList)
{
    script::ScriptEditor& editor = scriptWindow->editor();
    // The second bar was recorded first.
    editor.scriptTable.setLines({"00000: ~ 0 4/4\t;Beat size display", "00001: * 5 ;2,1", "00002: 80 40 00",
                                 "00003: 90 40 64", "00004: * 1 ;1,1", "00005: 80 3C 00", "00006: 90 3C 64"});
    scriptWindow->showControls();
    ASSERT_TRUE(scriptWindow->Button29->isEnabled());
    scriptWindow->Button29->click();
    // The sort moves the blocks under the time marks and also orders the lines inside them: under
    // mark 1 the note-on 90 3C 64 passes the note-off 80 3C 00 that stood before it. All lines are
    // numbered afresh.
    EXPECT_EQ(plain(editor.scriptTable.lines()),
              (QStringList{"00000: ~ 0 4/4 ;Beat size display", "00001: * 1 ;1,1", "00002: 90 3C 64 ;Note On C3",
                           "00003: 80 3C 00 ;Note Off C3", "00004: * 5 ;2,1", "00005: 90 40 64 ;Note On E3",
                           "00006: 80 40 00 ;Note Off E3"}));
    EXPECT_EQ(plain(scriptWindow->Memo1->toPlainText().split(QLatin1Char('\n'))), plain(editor.scriptTable.lines()));
    EXPECT_TRUE(editor.state.RepetitionListBuilt);
    EXPECT_EQ(editor.state.TimeMarkTable.mid(1), (QStringList{"*1", "*5"}));
    EXPECT_TRUE(scriptWindow->Button29->isEnabled());
    EXPECT_EQ(scriptWindow->Edit2->text(), QStringLiteral("Search"));
}

TEST_F(ScriptSortWiring, TheChordListIsTakenOverWhenThePlayerSaysYes)
{
    script::ScriptEditor& editor = scriptWindow->editor();
    editor.scriptTable.setLines({"00000: ~ 0 4/4\t;Beat size display", "00001: * 1 ;1,1", "00002: B0 07 64"});
    editor.chordList.setLines({"00001: * 5 ;2,1", "00002: 90 3C 64 ;Key On", "00003: 90 3C 00 ;Key Off"});
    editor.controls.chordListVisible = true;
    scriptWindow->showControls();
    // The answer must be queued before the click, because the question is asked while the click is
    // handled. That no answer is left afterwards proves that it was asked.
    fixture.messages.answerNext(true);
    scriptWindow->Button29->click();
    EXPECT_EQ(fixture.messages.pendingAnswers(), 0);
    EXPECT_TRUE(editor.chordList.isEmpty());
    // mid(3) skips the lines the script had before. The chord lines follow them with new numbers,
    // 00001 becoming 00003, and a 90 with velocity 00 is labelled as a note-off.
    EXPECT_EQ(plain(editor.scriptTable.lines()).mid(3),
              (QStringList{"00003: * 5 ;2,1", "00004: 90 3C 64 ;Note On C3", "00005: 90 3C 00 ;Note Off C3"}));
}

TEST_F(ScriptSortWiring, CheckSortChordsAsksOnTheBeatDisplayAndTakesTheClickedMark)
{
    midi::ui::BeatDisplayForm* beat = wiring->beatDisplay();
    ASSERT_NE(beat, nullptr);
    wiring->inputHandlers().clock.BeatSignatureCode = 4;
    beat->ShowBeatDisplay(0, 0, 4, 0);
    script::ScriptEditor& editor = scriptWindow->editor();
    scriptWindow->show();
    scriptWindow->CheckBox8->click(); // "Record chords"
    ASSERT_TRUE(scriptWindow->GroupBox4->isVisible());
    scriptWindow->CheckBox21->click(); // "3"
    // The index is the beat less one: the click on "3" sets element 2, while element 0 is already
    // allowed.
    ASSERT_EQ(editor.controls.chordBeatAllowed, (std::array<bool, 6>{true, false, true, false, false, false}));
    editor.chordList.setLines({"00001: * 2 ;1,2", "00002: 90 3C 64 ;Key On"});

    // The player clicks the mark of beat 3 once the display waits for it.
    QTimer click;
    int clicks = 0;
    // The timer polls because the wait begins somewhere inside the button's click. The counter
    // limits it to one answer, and BeatMark's argument is not the beat number: 5 is beat 3 here.
    QObject::connect(&click, &QTimer::timeout, [&] {
        if (!editor.state.BeatButtonWaiting || clicks > 0)
            return;
        ++clicks;
        beat->BeatMark(5)->click();
    });
    click.start(0);
    ASSERT_TRUE(scriptWindow->Button4->isVisible());
    // This call returns only when the check is over. The timer has to be running already, as it
    // can fire only from the events handled during the wait.
    scriptWindow->Button4->click();
    click.stop();

    EXPECT_EQ(clicks, 1);
    // Beat 2 is not allowed, so the chord moves from mark 2 to the clicked mark 3. The note left
    // sounding also gets a closing 90 3C 00.
    EXPECT_EQ(plain(editor.chordList.lines()),
              (QStringList{"00001: * 3 ;1,3 4/4 TimeLine", "00002: 90 3C 64 ;Key On", "00003: 90 3C 00 ;Key Off"}));
    EXPECT_EQ(scriptWindow->Button4->text(), QStringLiteral("Check/Sort chords"));
    EXPECT_TRUE(beat->window() && beat->window()->isVisible());
}

} // namespace
} // namespace brenkolt::app::ui
