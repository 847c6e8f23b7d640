// With "Record On" down, what the keyboard plays on the loopback reaches the
// session's recorder and becomes lines of the script table, numbered from the
// editor's counter that the clock's chord-list time marks share.

#include "app/session.h"
#include "app/ui/window_wiring.h"
#include "app/ui/window_set.h"
#include "capture/midi_recorder.h"
#include "script/script_editor.h"
#include "script/ui/tform16.h"
#include "tests/app/ui/wired_keyboard_fixture.h"
#include "tests/support/qt_print.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace brenkolt::app::ui {
namespace {

class MidiRecorderWiring : public test::WiredKeyboardTest {
protected:
    script::ScriptEditor& script() { return fixture.session->script(); }
    script::ui::TForm16& form() { return *fixture.windows->Form16; }

    // The script window opens only with a channel for every part.
    void SetUp() override
    {
        giveEveryPartAChannel();
        test::WiredKeyboardTest::SetUp();
    }
};

TEST_F(MidiRecorderWiring, ANotePlayedWhileRecordingBecomesATableLineFromTheEditorsCounter)
{
    // Record On continues the table's numbering.
    script().scriptTable.setLines({QStringLiteral("00039: 90 3E 64")});
    form().CheckBox9->setChecked(true); // All on
    form().ToggleBox2->setChecked(true); // Record On

    play("903c64");
    EXPECT_EQ(script().scriptTable.lines(), QStringList({QStringLiteral("00039: 90 3E 64"),
                                                         QStringLiteral("00040: 90 3C 64\t\t\t\t;Note C3 ON")}));
    EXPECT_EQ(script().ScriptLineCounter, 41);
    EXPECT_EQ(&fixture.session->recorder().ScriptLineCounter(), &script().ScriptLineCounter);
    // The window shows the lines of a turn of the event loop at its end.
    QCoreApplication::processEvents();
    EXPECT_TRUE(form().Memo1->toPlainText().contains(QStringLiteral("90 3C 64")));

    // A SysEx message from the keyboard takes the next number, while the window shows.
    form().show();
    play("f07e7f0901f7");
    EXPECT_EQ(script().scriptTable.line(2), QStringLiteral("00041: F0 7E 7F 09 01 F7\t\t;SysEx Gm Reset"));

    form().ToggleBox2->setChecked(false);
    play("903e64");
    EXPECT_EQ(script().scriptTable.lineCount(), 3);
}

// The part-switch lines of "Part change" are numbered 10011 to 10015, far past
// the recorder's limit; a short table that ends with one must still take what
// is played next, and Record On keeps going.
TEST_F(MidiRecorderWiring, TheLimitCountsTheTablesLinesNotTheLastLinesNumber)
{
    QStringList lines;
    for (int k = 0; k < 19; ++k)
        lines << QStringLiteral("%1: 90 3C 64\t\t\t\t;Note C3 ON").arg(k, 5, 10, QLatin1Char('0'));
    lines << QStringLiteral("10015: F0 43 73 01 50 10 01 01 00 F7");
    script().scriptTable.setLines(lines);
    form().CheckBox9->setChecked(true); // All on
    form().ToggleBox2->setChecked(true); // Record On
    fixture.messages.clear();

    play("903e64");
    EXPECT_EQ(script().scriptTable.lineCount(), 21) << script().scriptTable.lines().join('\n').toStdString();
    EXPECT_TRUE(script().scriptTable.text().contains(QStringLiteral("90 3E 64")));
    EXPECT_TRUE(form().ToggleBox2->isChecked());
    EXPECT_TRUE(fixture.messages.texts().isEmpty()) << fixture.messages.texts().join('|').toStdString();
}

TEST_F(MidiRecorderWiring, AChordListTimeMarkTakesTheNextNumberBeforeTheChordNote)
{
    fixture.context.settings.setup.chordChannel = 1;
    form().CheckBox8->setChecked(true); // Record chords
    form().ToggleBox2->setChecked(true);
    // The clock's lines may have moved the counter on since Record On.
    script().ScriptLineCounter = 7;

    play("903c64");
    const QStringList chords = script().chordList.lines();
    ASSERT_EQ(chords.size(), 2);
    EXPECT_TRUE(chords[0].startsWith(QStringLiteral("00008: * "))) << chords[0].toStdString();
    EXPECT_EQ(chords[1], QStringLiteral("00009: 90 3C 64\t\t\t\t;Note C3 ON"));
    EXPECT_TRUE(script().scriptTable.isEmpty());
    EXPECT_EQ(script().ScriptLineCounter, 9);
    EXPECT_EQ(form().Memo2->toPlainText(), chords.join(QLatin1Char('\n')));
}

// What the keyboard plays reaches the table in the order played, whether the
// messages come within one turn of the event loop, while the window still
// waits to show the lines before them, or each in a turn of its own. Each
// line goes after the current line, which the input moves on after each
// message: the table's count, not what the window has shown so far, says
// whether there is a line to move on to.
TEST_F(MidiRecorderWiring, MessagesPlayedInOneTurnOrSeveralKeepTheirOrder)
{
    const char* const played[] = {"903c64", "b00750", "c005", "f043104c0201000111f7", "803c40"};
    const QStringList hex = {"90 3C 64", "B0 07 50", "C0 05", "F0 43 10 4C 02 01 00 01 11 F7", "80 3C 40"};
    struct Case {
        const char* what;
        QList<int> turns; // messages handed over before each turn of the event loop
    };
    const Case cases[] = {
        {"all in one turn", {5}},
        {"one turn each", {1, 1, 1, 1, 1}},
        {"note and controller, then the rest", {2, 3}},
        {"note alone, then program change and SysEx, then the note off", {1, 3, 1}},
    };
    form().show();
    form().CheckBox9->setChecked(true); // All on
    for (const Case& c : cases) {
        script().scriptTable.setLines({QStringLiteral("00006: F0 7E 7F 09 01 F7\t\t;SysEx Gm Reset")});
        QCoreApplication::processEvents();
        form().ToggleBox2->setChecked(true); // Record On
        int next = 0;
        for (int count : c.turns) {
            for (const int last = next + count; next < last; ++next)
                backend.inject(keyboard, QByteArray::fromHex(played[next]));
            QCoreApplication::processEvents();
        }
        form().ToggleBox2->setChecked(false); // Record Off
        // The hex fields of each line, between its number and its comment.
        QStringList recorded;
        for (const QString& line : script().scriptTable.lines().mid(1))
            recorded << line.section(QLatin1Char('\t'), 0, 0).mid(7).trimmed();
        EXPECT_EQ(recorded, hex) << c.what;
        EXPECT_EQ(form().Memo1->toPlainText(), script().scriptTable.text()) << c.what;
    }
}

// A recording that reaches the most lines a script takes is switched off
// with the window's "Record On" released and says so once, rather than going
// on with the button down while what is played is lost.
TEST_F(MidiRecorderWiring, TheChannelLineLimitSwitchesRecordingOffAndSaysSo)
{
    QStringList recorded;
    for (int k = 0; k < capture::kChannelLineLimit; ++k)
        recorded << QStringLiteral("%1: B0 07 64").arg(k, 5, 10, QLatin1Char('0'));
    script().scriptTable.setLines(recorded);
    form().CheckBox9->setChecked(true); // All on
    form().ToggleBox2->setChecked(true); // Record On
    fixture.context.texts.load(QStringLiteral("EN"));
    fixture.messages.setTexts(&fixture.context.texts);
    fixture.messages.clear();

    play("903c64"); // the last line that fits
    ASSERT_EQ(script().scriptTable.lineCount(), capture::kChannelLineLimit + 1);
    EXPECT_EQ(script().scriptTable.line(capture::kChannelLineLimit),
              QStringLiteral("01550: 90 3C 64\t\t\t\t;Note C3 ON"));
    EXPECT_TRUE(form().ToggleBox2->isChecked());
    EXPECT_TRUE(fixture.messages.texts().isEmpty());

    play("803c40");
    play("903e64", 3);
    EXPECT_EQ(script().scriptTable.lineCount(), capture::kChannelLineLimit + 1);
    EXPECT_FALSE(form().ToggleBox2->isChecked());
    EXPECT_FALSE(script().controls.recordOn.checked);
    EXPECT_EQ(fixture.messages.routines(), QStringList({QStringLiteral("ShowAlert")}));
    EXPECT_EQ(fixture.messages.texts().value(0).trimmed(),
              QStringLiteral("Import Maximum: the recording reached 1550 lines, the most it takes. "
                             "Recording was switched off; what is played from now on is not recorded."));
}

} // namespace
} // namespace brenkolt::app::ui
