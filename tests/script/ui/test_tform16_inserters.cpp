// The script window's time-mark and "Script control" buttons offscreen: each
// reaches its writer, the wait asks through the window's input box, "Move"
// shows its caption and font, and "#X,Y Beat" takes its gestures from the
// mouse.

#include "script/ui/tform16.h"

#include "script/ui/script_dialogs.h"
#include "tests/script/fake_script_view.h"
#include "tests/support/qt_print.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_home.h"

#include "script/beat_display_control.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>

#include <QCoreApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTextBlock>

#include <gtest/gtest.h>

namespace brenkolt::script::ui {
namespace {

// Answers the input box with a text of the test's choosing.
class TypedDialogs final : public ScriptDialogs {
public:
    // Logs caption and prompt joined by a bar, so a test can compare the whole question as one
    // string. An empty answer counts as a cancelled box.
    QString getText(QWidget*, const QString& caption, const QString& prompt, const QString&) override
    {
        asked << caption + QLatin1Char('|') + prompt;
        return answer;
    }
    QString answer;
    QStringList asked;
};

// Tests load the table, set the caret or the current line, press a button and compare the lines.
// The window is not shown in SetUp, so visibility is asked with isVisibleTo, which tells whether a
// control would show along with its window.
class ScriptControlButtons : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Filled by position, so the order must follow the fields of ScriptWindowServices; the
        // null entries are services these tests do without.
        form.setServices({&settings, &messages, nullptr, &host, nullptr, &dialogs, nullptr});
        // The beat numbers expected below rest on this: in 4/4, note 1 of bar b is beat (b - 1) *
        // 4 + 1.
        form.editor().controls.timeSignature.selectText(QStringLiteral("4/4"));
    }

    void putCaret(int line)
    {
        // Blocks count from 0, so putCaret(1) goes to the second line of the table.
        form.Memo1->setTextCursor(QTextCursor(form.Memo1->document()->findBlockByNumber(line)));
    }

    // Returns a copy, so a call shows the table as it stands at that moment. The cast lets this
    // const helper reach editor(); nothing is changed through it.
    QStringList table() const { return const_cast<TForm16&>(form).editor().scriptTable.lines(); }

    foundation::Settings settings;
    brenkolt::test::ScriptedMessages messages;
    script::test::FakeScriptHost host;
    TypedDialogs dialogs;
    TForm16 form;
};

TEST_F(ScriptControlButtons, TimeMarkButtonsAndTheDeleteCycle)
{
    form.editor().scriptTable.setLines({"00001: 90 3C 64", "00002: 80 3C 00"});
    form.editor().state.CurrentTableLine = 0;
    form.SpinEdit14->setValue(5);
    form.Button27->click(); // "Ins * X"
    ASSERT_EQ(table().size(), 3);
    EXPECT_TRUE(table().at(1).contains(": * 17\t"));

    form.editor().state.CurrentTableLine = 0;
    form.Button26->click(); // "Rep * X"
    // The replacing button overwrites the current line itself and puts two spaces after the star,
    // where the inserting one puts a single space.
    EXPECT_TRUE(table().at(0).contains(": *  17\t"));

    // Index 2 is the original second line, pushed down by the insert. The first click deletes it
    // and offers "Undo"; the second brings the same text back to the same index.
    form.editor().state.CurrentTableLine = 2;
    form.Button28->click();
    EXPECT_EQ(form.Button28->text(), "Undo");
    EXPECT_EQ(table().size(), 2);
    form.Button28->click();
    EXPECT_EQ(form.Button28->text(), "Insert");
    EXPECT_EQ(table().at(2), "00002: 80 3C 00");

    // The hidden "Kill empty time marks" of "Convert".
    form.editor().scriptTable.setLines({"00001: 90 3C 64", "00002: * 5", "00003: * 9"});
    EXPECT_FALSE(form.Button45->isVisibleTo(&form));
    // A hidden button still takes click(), which needs it enabled, not visible.
    form.Button45->click();
    // Both marks count as empty: "* 5" is followed at once by another mark, "* 9" by the end of
    // the table.
    EXPECT_EQ(table(), QStringList({"00001: 90 3C 64"}));
}

// The bar field offers what its hint says, 1 to 999, so "Ins * X" never
// writes a mark the beat counter does not reach before it wraps at 64000.
TEST_F(ScriptControlButtons, TheBarStopsAt999)
{
    form.editor().controls.timeSignature.selectText(QStringLiteral("12/8"));
    form.editor().scriptTable.setLines({"00001: 90 3C 64"});
    form.editor().state.CurrentTableLine = 0;
    form.SpinEdit14->setValue(6000);
    EXPECT_EQ(form.SpinEdit14->value(), 999);
    // The two fields say which is the bar and which the beat.
    EXPECT_EQ(form.SpinEdit14->text(), "Bar 999");
    EXPECT_EQ(form.SpinEdit15->text(), "Note 1");
    form.Button27->click(); // "Ins * X"
    ASSERT_EQ(table().size(), 2);
    // In 12/8, bar 999 starts at (999 - 1) * 12 + 1 = 11977. Bar 6000 would give 5999 * 12 + 1 =
    // 71989, past the wrap at 64000.
    EXPECT_TRUE(table().at(1).contains(": * 11977\t")) << qPrintable(table().at(1));
    EXPECT_TRUE(table().at(1).contains(";999,1 12/8")) << qPrintable(table().at(1));

    // A bar read from a longer script's mark is written as the field shows it.
    form.editor().controls.bar = 6000;
    form.Button27->click();
    ASSERT_EQ(table().size(), 3);
    EXPECT_TRUE(table().at(2).contains(": * 11977\t")) << qPrintable(table().at(2));
}

TEST_F(ScriptControlButtons, WaitAsksThroughTheInputBox)
{
    form.editor().scriptTable.setLines({"00011: * 17", "00012: 90 3C 64", "00013: 80 3C 00"});
    // The wait is written below the caret's line, so a caret at index 1 puts it at index 2.
    putCaret(1);
    dialogs.answer = QStringLiteral("0");
    form.Button30->click();
    EXPECT_EQ(dialogs.asked, QStringList({"Waiting of tact|17286"}));
    ASSERT_EQ(table().size(), 4);
    EXPECT_TRUE(table().at(2).contains("# %\t"));

    dialogs.answer.clear(); // cancelled
    form.Button30->click();
    EXPECT_EQ(table().size(), 4);
}

TEST_F(ScriptControlButtons, PageButtonsWriteWithTheirPageCount)
{
    form.SpinEdit18->setValue(3);
    form.Button32->click();
    // The table began empty, yet there are two lines: one is put ahead of the command, which
    // therefore stands at index 1.
    ASSERT_EQ(table().size(), 2);
    EXPECT_TRUE(table().at(1).contains(": # <3\t"));
    form.SpinEdit18->setValue(0);
    form.Button33->click(); // no pages forward: the alert, nothing written
    EXPECT_EQ(table().size(), 2);
    EXPECT_TRUE(messages.anyTextContains("17227"));
}

TEST_F(ScriptControlButtons, MoveCaptionFollowsTheOffset)
{
    // Both ends go in before the spin box changes, because that change is what redraws the caption
    // and font. Offset 2 equals jumpFrom and is struck out; offset 8 equals jumpTo and is not.
    form.editor().controls.jumpFrom = QStringLiteral("2");
    form.editor().controls.jumpTo = QStringLiteral("8");
    form.SpinEdit17->setValue(2);
    EXPECT_EQ(form.Button34->text(), "Move 2");
    EXPECT_TRUE(form.Button34->font().bold());
    EXPECT_TRUE(form.Button34->font().strikeOut());
    form.SpinEdit17->setValue(8);
    EXPECT_EQ(form.Button34->text(), "Move 8");
    EXPECT_FALSE(form.Button34->font().strikeOut());
    EXPECT_TRUE(form.Button34->isEnabled());
}

TEST_F(ScriptControlButtons, BeatButtonsOtherMouseButtonsAreGesturesNotClicks)
{
    // Without a beat display the click says so; a right press does nothing,
    // and neither writes a line.
    const QPointF centre(5, 5);
    // click() cannot stand for the right button, so the press is built by hand. sendEvent delivers
    // it before returning, so the records can be checked straight away.
    QMouseEvent press(QEvent::MouseButtonPress, centre, form.Button31->mapToGlobal(centre), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QCoreApplication::sendEvent(form.Button31, &press);
    EXPECT_TRUE(messages.records().empty());
    form.Button31->click();
    EXPECT_EQ(messages.routines(), QStringList({"ShowTimedNote"}));
    EXPECT_TRUE(table().isEmpty());
}

TEST_F(ScriptControlButtons, DeleteAllButtonsReachTheirKinds)
{
    // Settings count MIDI channels from 1, status bytes from 0: channel 3 gives 92 and channel 16
    // gives 9F, the last two lines of the list.
    settings.setup.chordChannel = 3;
    settings.setup.mfc10Channel = 16;
    const QStringList lines = {"00001: # 100,200\t;Beat position", "00002: $ 1,5,2\t;Jump", "00003: # %\t;Pausing",
                               "00004: 92 3C 64\t;(+) chord", "00005: 9F 3C 64\t;MFC10"};
    struct Case {
        QPushButton* button;
        // Index in lines of the one line the button must remove. Comparing the whole list also
        // catches a button that takes more than its own kind.
        int gone;
    };
    for (const Case& c : {Case{form.Button37, 0}, Case{form.Button39, 1}, Case{form.Button46, 2},
                          Case{form.Button38, 3}, Case{form.Button44, 4}}) {
        form.editor().scriptTable.setLines(lines);
        c.button->click();
        QStringList expected = lines;
        expected.removeAt(c.gone);
        EXPECT_EQ(table(), expected) << c.button->text().toStdString();
    }
    form.editor().scriptTable.setLines(lines);
    form.Button48->click();
    // Button48 keeps the line and takes only the "(+)" out of its remark.
    EXPECT_EQ(table().at(3), "00004: 92 3C 64\t; chord");
}

TEST_F(ScriptControlButtons, SetLoopLocksTheToolsAndToLoopStaysUsable)
{
    brenkolt::test::TempHome home;
    // The first slot holds beats 5 and 9, which the table carries as marks at index 1 and 3.
    home.write(QStringLiteral("Loop.yml"), "*5;*9\n");
    RecordingBeatDisplayLink display;
    display.code = 4;
    form.editor().beat().setBeatDisplay(&display);
    form.editor().scriptTable.setLines({"00000: ~ 165 4/4\t;Beat size display", "00001: * 5\t;2,1",
                                        "00002: 90 3C 64", "00003: * 9\t;3,1"});
    form.editor().state.ScriptModified = false;
    ASSERT_FALSE(form.CheckBox19->isEnabled());
    form.CheckBox18->setChecked(true);
    // Setting the loop adds one line to the four; clearing it at the end takes that line out
    // again.
    EXPECT_EQ(table().size(), 5);
    EXPECT_TRUE(form.Memo1->isReadOnly());
    EXPECT_FALSE(form.Button28->isEnabled());
    EXPECT_FALSE(form.Button32->isEnabled());
    EXPECT_FALSE(form.SpinEdit5->isEnabled());
    EXPECT_TRUE(form.CheckBox19->isEnabled());
    form.CheckBox19->setChecked(true);
    EXPECT_FALSE(form.CheckBox18->isEnabled());
    // The two boxes lock each other: CheckBox19 opens up once CheckBox18 is ticked, and CheckBox18
    // is locked while CheckBox19 is ticked. They are therefore released in reverse order.
    form.CheckBox19->setChecked(false);
    form.CheckBox18->setChecked(false);
    EXPECT_EQ(table().size(), 4);
    EXPECT_FALSE(form.Memo1->isReadOnly());
    EXPECT_TRUE(form.Button32->isEnabled());
    EXPECT_TRUE(form.SpinEdit5->isEnabled());
}

TEST_F(ScriptControlButtons, JumpButtonFollowsFromAndTo)
{
    EXPECT_FALSE(form.Button35->isEnabled());
    EXPECT_EQ(form.Button35->text(), "$Jump 1");
    form.SpinEdit16->setValue(4);
    EXPECT_EQ(form.Button35->text(), "$Jump 4");
    // The spin box must reach the editor's state as well as the caption.
    EXPECT_EQ(form.editor().state.NextJumpNumber, 4);
    // Jump numbers end at 20.
    form.SpinEdit16->setValue(25);
    EXPECT_EQ(form.Button35->text(), "$Jump 20");
    form.SpinEdit16->setValue(4);
    form.editor().scriptTable.setLines({"00001: * 1", "00002: * 5", "00003: 90 3C 64"});
    // Edit6Click and Edit7Click work from the caret's line, so the caret is placed before each.
    // The button becomes usable once both fields are filled, here with a jump back from 1 to 0.
    putCaret(1);
    form.Edit6Click();
    putCaret(0);
    form.Edit7Click();
    EXPECT_EQ(form.Edit6->text(), "1");
    EXPECT_EQ(form.Edit7->text(), "0");
    EXPECT_TRUE(form.Button35->isEnabled());
}

TEST_F(ScriptControlButtons, MfcChooserWritesTheChosenCommand)
{
    brenkolt::test::TempHome home;
    form.Button41->click();
    EXPECT_TRUE(form.ComboBox2->isVisibleTo(&form));
    EXPECT_FALSE(form.Button41->isVisibleTo(&form));
    EXPECT_FALSE(form.Button30->isVisibleTo(&form));
    EXPECT_EQ(form.ComboBox2->count(), 31);
    EXPECT_EQ(form.ComboBox2->currentText(), "Exit");
    EXPECT_TRUE(form.Button49->isEnabled());

    form.ComboBox2->setCurrentIndex(3); // MAIN A
    // Called by hand because setCurrentIndex does not emit activated, the signal Qt keeps for a
    // user's own pick.
    form.ComboBox2Change();
    // Again the command is at index 1, this time with a further line after it.
    ASSERT_EQ(table().size(), 3);
    EXPECT_TRUE(table().at(1).contains("F0 43 7E 00 08 7F F7"));
    EXPECT_FALSE(form.ComboBox2->isVisibleTo(&form));
    EXPECT_TRUE(form.Button41->isVisibleTo(&form));
    EXPECT_EQ(form.Button49->toolTip(), "***      MAIN A     ***");

    form.Button49Click();
    EXPECT_FALSE(form.Button49->isEnabled());

    // The chosen pass, within the passes a sort found, shows on the button.
    form.editor().controls.passMaximum = 3;
    // Brings the new maximum of 3 to the window, so that SpinEdit19 can take the 2 that follows.
    form.showControls();
    form.SpinEdit19->setValue(2);
    EXPECT_EQ(form.Button41->text(), "MFC 2");
}

TEST_F(ScriptControlButtons, ToolButtonsGrowUnderThePointerAndGiveTheMarkedLineBack)
{
    struct Hover {
        QPushButton* button;
        int height;
    };
    for (const Hover& h : {Hover{form.Button30, 33}, Hover{form.Button31, 40}, Hover{form.Button32, 30},
                           Hover{form.Button33, 30}, Hover{form.Button34, 33}, Hover{form.Button35, 33}}) {
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(h.button, &enter);
        // The height limit is compared, not the actual height, because a window that is not shown
        // has no settled layout.
        EXPECT_EQ(h.button->maximumHeight(), h.height) << h.button->objectName().toStdString();
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(h.button, &leave);
        EXPECT_EQ(h.button->maximumHeight(), 23) << h.button->objectName().toStdString();
    }

    // A click on the jump button leaves the chosen table line selected.
    form.editor().scriptTable.setLines({"00001: * 1", "00002: 90 3C 64", "00003: * 5", "00004: 80 3C 00"});
    putCaret(2);
    form.Edit6Click();
    putCaret(0);
    form.Edit7Click();
    // A disabled button ignores mouse events, so the release below would prove nothing without
    // this.
    ASSERT_TRUE(form.Button35->isEnabled());
    form.editor().state.MarkedLineIndex = 2;
    // The caret is moved off the marked line, so that its return to index 2 can be seen.
    putCaret(3);
    const QPointF at(3, 3);
    // A release without a press does not count as a click for a Qt button, so this exercises the
    // mouse handling alone.
    QMouseEvent release(QEvent::MouseButtonRelease, at, form.Button35->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(form.Button35, &release);
    // Lets queued work run before the caret is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(form.Memo1->textCursor().blockNumber(), 2);
}

TEST_F(ScriptControlButtons, CheckSortChordsRefusesWhileTheNoteRowsAreOpen)
{
    const QStringList chords = {"00001: * 5; 2,1   4/4  TimeLine", "00002: 90 3C 64"};
    form.editor().chordList.setLines(chords);
    form.editor().scriptTable.setLines({"00001: * 1\t;1,1 4/4  TimeLine"});
    form.CheckBox8->setChecked(true);
    // The first click only makes the time-mark tables of a script not run yet.
    form.Panel1Click();
    form.Panel1Click();
    ASSERT_TRUE(form.TabControl2->isVisibleTo(&form));
    // Drops whatever the preparation reported, so the single text counted below comes from
    // Button4.
    messages.clear();

    form.Button4->click();
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_EQ(messages.texts().front().trimmed(), "17213");
    EXPECT_FALSE(form.CheckBox8->isChecked());
    // The refusal has to come before any sorting: the chord list is unchanged, while CheckBox8 is
    // cleared.
    EXPECT_EQ(form.editor().chordList.lines(), chords);
}

TEST_F(ScriptControlButtons, DeletingOneLoopKeepsTheOtherStoredLoops)
{
    // The window opens with its slots unread; the pop-up menu is the first
    // thing the musician uses.
    brenkolt::test::TempHome home;
    home.write(QStringLiteral("Loop.yml"), "*1;*5\r\n*17;*33\r\n*33;*37\r\n");
    form.SpinEdit5->setValue(2);
    form.MenuItem1->trigger();
    // A loop's slot is its line number in the file, so deleting slot 2 leaves an empty line and
    // *33;*37 stays in slot 3. Three lines and six empty ones make nine slots; closing the gap
    // would renumber the later loops.
    EXPECT_EQ(home.read("Loop.yml"), QByteArray("*1;*5\r\n\r\n*33;*37\r\n") + QByteArray("\r\n").repeated(6));
    EXPECT_EQ(form.SpinEdit5->value(), 1);
}

} // namespace
} // namespace brenkolt::script::ui
