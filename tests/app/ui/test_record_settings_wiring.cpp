// The record settings in the wired program: recording from the loopback
// keyboard with Record On/Off, which settings let which messages through,
// the boxes' cascades in the window, "Apply", "Crash", the housekeeping
// tick's part lines and the keypad typing into the part spin edits.

#include "app/session.h"
#include "app/ui/window_set.h"
#include "app/ui/window_wiring.h"
#include "capture/part_settings.h"
#include "perform/main_timers.h"
#include "script/script_editor.h"
#include "script/ui/tform16.h"
#include "tests/app/ui/wired_keyboard_fixture.h"
#include "tests/support/qt_print.h"
#include "tests/support/part_channels.h"
#include "tests/support/wait_for.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabBar>

#include <gtest/gtest.h>

namespace brenkolt::app::ui {
namespace {

class RecordSettingsWiring : public test::WiredKeyboardTest {
protected:
    script::ScriptEditor& script() { return fixture.session->script(); }
    script::ui::TForm16& form() { return *fixture.windows->Form16; }
    script::ScriptControls& c() { return script().controls; }
    int count(const QStringList& lines, const QString& text) { return int(lines.filter(text).size()); }

    void SetUp() override
    {
        giveEveryPartAChannel();
        auto& setup = fixture.context.settings.setup;
        setup.fnrChannel = 1;
        setup.chordChannel = 6;
        test::WiredKeyboardTest::SetUp();
        selection.checkOutputDevice(output, true);
        backend.clearSent();
    }
    void press(QWidget* widget)
    {
        QMouseEvent event(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &event);
    }
};

// A musician who opens the window and presses Record On gets what they play
// without looking for a box first.
TEST_F(RecordSettingsWiring, AllOnIsTickedAsTheWindowOpensSoRecordingKeepsWhatIsPlayed)
{
    EXPECT_TRUE(form().CheckBox9->isChecked());
    EXPECT_TRUE(c().allOn.checked);
    form().ToggleBox2->setChecked(true);
    play("b10740");
    form().ToggleBox2->setChecked(false);
    EXPECT_EQ(count(script().scriptTable.lines(), QStringLiteral("B1 07 40")), 1) << qPrintable(script().scriptTable.lines().join('\n'));
}

TEST_F(RecordSettingsWiring, RecordingContinuesTheNumberingAndKeepsOneResetPair)
{
    script().scriptTable.setLines({QStringLiteral("00041: 90 3E 64")});
    form().CheckBox9->setChecked(true); // All on
    form().ToggleBox2->setChecked(true);
    EXPECT_EQ(form().ToggleBox2->text(), QStringLiteral("Record Off"));
    play("903c64");
    EXPECT_EQ(script().scriptTable.line(1), QStringLiteral("00042: 90 3C 64\t\t\t\t;Note C3 ON"));
    form().ToggleBox2->setChecked(false);
    EXPECT_EQ(form().ToggleBox2->text(), QStringLiteral("Record On"));

    // With "Part change" the reset lines go to the top once, however often recording starts.
    c().partChange.checked = true;
    for (int i = 0; i < 2; ++i) {
        form().ToggleBox2->setChecked(true);
        play("903c64");
        form().ToggleBox2->setChecked(false);
    }
    const QStringList lines = script().scriptTable.lines();
    ASSERT_GE(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("00000: F0 7E 7F 09 01 F7 00"))) << qPrintable(lines[0]);
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("00001: F0 43 10 4C 00 00 7E 00 F7 00"))) << qPrintable(lines[1]);
    EXPECT_EQ(count(lines, QStringLiteral("7E 7F 09 01")), 1);
    EXPECT_EQ(count(lines, QStringLiteral("4C 00 00 7E")), 1);
    EXPECT_EQ(form().Memo1->toPlainText(), lines.join(QLatin1Char('\n')));
}

// "Record On" with "Part change" hides the table while it puts the resets on
// top; the window stays under the player's hand as it does without it: the
// focus where Record On leaves it, the panel not scrolled, "Record Off"
// where "Record On" was.
TEST_F(RecordSettingsWiring, RecordOnWithPartChangeKeepsTheFocusAndTheViewOfTheWindow)
{
    script::ui::TForm16& window = form();
    auto* panel = window.findChild<QScrollArea*>(QStringLiteral("ScrollBox"));
    ASSERT_NE(panel, nullptr);
    window.show();
    window.resize(window.width(), 420); // lower than its controls: the panel scrolls
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(test::waitFor([&] { return window.isActiveWindow(); }, 5000));
    struct View {
        QWidget* focus;
        int scrolled;
        bool operator==(const View&) const = default;
    };
    const auto recordOn = [&](bool partChange) {
        c().partChange.checked = partChange;
        script().scriptTable.setLines({QStringLiteral("00041: 90 3E 64")});
        QCoreApplication::processEvents();
        panel->ensureWidgetVisible(window.ToggleBox2);
        const int scrolled = panel->verticalScrollBar()->value();
        const QPoint hand = window.ToggleBox2->mapTo(&window, QPoint());
        window.ToggleBox2->setFocus(Qt::MouseFocusReason);
        window.ToggleBox2->click(); // "Record On"
        QCoreApplication::processEvents();
        const View view{QApplication::focusWidget(), panel->verticalScrollBar()->value()};
        EXPECT_EQ(view.scrolled, scrolled) << (partChange ? "with" : "without") << " Part change";
        EXPECT_EQ(window.ToggleBox2->mapTo(&window, QPoint()), hand)
            << "\"Record Off\" is not where \"Record On\" was, " << (partChange ? "with" : "without") << " Part change";
        window.ToggleBox2->click(); // "Record Off"
        QCoreApplication::processEvents();
        return view;
    };
    const View fresh = recordOn(false);
    ASSERT_GT(fresh.scrolled, 0) << "the panel must scroll for the test to tell";
    const View withPartChange = recordOn(true);
    EXPECT_EQ(withPartChange.focus, fresh.focus)
        << qPrintable(withPartChange.focus ? withPartChange.focus->objectName() : QStringLiteral("none")) << " has the focus";
    EXPECT_EQ(withPartChange.scrolled, fresh.scrolled);
    EXPECT_TRUE(window.Memo1->isVisible());
}

TEST_F(RecordSettingsWiring, TheSettingsDecideWhichNotesReachTheRecorder)
{
    struct Case {
        const char* what;
        bool allOn, recordChords, partChange, noPartNotes, noChord;
        const char* note; // note-on C3 on the part channel 2 or the chord channel 6
        int tableLines;
        int chordLines; // note lines in the chord list
    };
    const Case cases[] = {
        {"All on, part note", true, false, false, false, false, "913c64", 1, 0},
        {"All on, chord note", true, false, false, false, false, "953c64", 1, 0},
        {"nothing ticked", false, false, false, false, false, "913c64", 0, 0},
        {"Record chords, part note", false, true, false, false, false, "913c64", 0, 1},
        {"Record chords without parts", false, true, false, true, false, "913c64", 0, 0},
        {"Record chords, chord note", false, true, false, false, false, "953c64", 0, 1},
        {"Record chords without chords", false, true, false, false, true, "953c64", 0, 0},
        {"Record chords and Part change, part note", false, true, true, false, false, "913c64", 0, 2},
        {"Record chords and Part change, chord note", false, true, true, false, false, "953c64", 0, 2},
        {"All on and Record chords", true, true, false, false, false, "913c64", 0, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        form().ToggleBox2->setChecked(false);
        script().scriptTable.clear();
        script().chordList.clear();
        c().allOn.checked = k.allOn;
        c().recordChords.checked = k.recordChords;
        c().partChange.checked = k.partChange;
        c().noPartNotes.checked = k.noPartNotes;
        c().noChord.checked = k.noChord;
        form().ToggleBox2->setChecked(true);
        play(k.note);
        EXPECT_EQ(count(script().scriptTable.lines(), QStringLiteral("3C 64")), k.tableLines);
        EXPECT_EQ(count(script().chordList.lines(), QStringLiteral("3C 64")), k.chordLines);
    }
}

TEST_F(RecordSettingsWiring, TheBoxesPullEachOtherAlongInTheWindow)
{
    form().CheckBox9->setChecked(true); // All on
    form().CheckBox8->setChecked(true); // Record chords
    EXPECT_FALSE(form().CheckBox9->isChecked());
    EXPECT_TRUE(form().CheckBox1->isChecked()); // No R1,R2,R3,L
    EXPECT_FALSE(form().Button4->isHidden());   // Check/Sort chords
    EXPECT_FALSE(form().Memo2->isHidden());     // the chord list
    form().CheckBox9->setChecked(true);
    EXPECT_FALSE(form().CheckBox8->isChecked());
    EXPECT_TRUE(form().Button4->isHidden());
    EXPECT_FALSE(form().CheckBox1->isChecked());

    form().ToggleBox2->setChecked(true);
    form().CheckBox16->setChecked(true); // Time marker stops the recording
    EXPECT_FALSE(form().ToggleBox2->isChecked());
    EXPECT_EQ(form().ToggleBox2->text(), QStringLiteral("Record On"));
    EXPECT_FALSE(form().CheckBox9->isChecked());
    EXPECT_TRUE(form().CheckBox10->isChecked());

    form().ToggleBox3->setChecked(false);
    EXPECT_EQ(form().ToggleBox3->text(), QStringLiteral("R1 Ch 2 Off"));

    // "Part change" in a script made from a MIDI file is refused.
    script().state.ScriptSourceMode = QLatin1Char('M');
    form().CheckBox2->setChecked(true);
    EXPECT_FALSE(form().CheckBox2->isChecked());
    EXPECT_TRUE(fixture.messages.anyTextContains(fixture.context.text(QStringLiteral("17220"))));
}

TEST_F(RecordSettingsWiring, ApplyWritesThePartLinesAndCrashSilencesTheKeyboard)
{
    form().Button11->click(); // without Part change nothing happens
    EXPECT_TRUE(script().scriptTable.isEmpty());

    c().partChange.checked = true;
    form().Button11->click();
    const QStringList lines = script().scriptTable.lines();
    ASSERT_EQ(lines.size(), 2 + 3 * 4 + 1);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("00001:  F0 7E 7F 09 01 F7 00")));
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("10507: B1 07 64")));
    EXPECT_TRUE(lines.last().startsWith(QStringLiteral("10515: F0 43 73 01 50 04 00 00 00 F7")));
    EXPECT_TRUE(backend.sent(output).isEmpty());

    form().Button25->click();
    const QList<QByteArray> sent = backend.sent(output);
    ASSERT_EQ(sent.size(), 928);
    EXPECT_EQ(sent.first(), QByteArray::fromHex("810000"));
    EXPECT_EQ(sent.last(), QByteArray::fromHex("BF7900"));
    EXPECT_EQ(script().scriptTable.lines(), lines);
}

// "Apply" on a table of seven lines: nothing without "Part change" (and
// nothing is sent either way); with it, the reset lines go after the first
// line and the part lines at the end, and the window's table shows them.
TEST_F(RecordSettingsWiring, ApplyOnASevenLineScriptWritesIntoTheShownTableOnlyWithPartChange)
{
    QStringList seven{QStringLiteral("; Grüße & Co: Intro")};
    for (int n = 1; n <= 6; ++n)
        seven << QStringLiteral("%1: 90 3C 64").arg(n * 10, 5, 10, QLatin1Char('0'));
    script().scriptTable.setLines(seven);
    ASSERT_EQ(form().Memo1->toPlainText().split('\n').size(), 7);
    fixture.messages.clear();
    form().Button11->click();
    EXPECT_EQ(script().scriptTable.lines(), seven);
    EXPECT_TRUE(fixture.messages.records().empty());

    c().partChange.checked = true;
    form().Button11->click();
    const QStringList shown = form().Memo1->toPlainText().split('\n');
    ASSERT_EQ(shown.size(), 7 + 2 + 3 * 4 + 1) << qPrintable(shown.join('\n'));
    EXPECT_EQ(shown.first(), seven.first());
    EXPECT_TRUE(shown.at(1).startsWith(QStringLiteral("00001: F0 7E 7F 09 01 F7"))) << qPrintable(shown.at(1));
    EXPECT_TRUE(shown.at(2).startsWith(QStringLiteral("00002: F0 43 10 4C 00 00 7E 00 F7"))) << qPrintable(shown.at(2));
    EXPECT_EQ(shown.filter(QStringLiteral("10521: ")).size(), 1);
    EXPECT_TRUE(shown.last().startsWith(QStringLiteral("10515: ")));
    EXPECT_EQ(script().scriptTable.lines(), shown);
    EXPECT_TRUE(backend.sent(output).isEmpty());
}

// Crash covers R1, R2, R3, Left, Key/FNR and Chord, in that order, and a
// channel of 0 is left out.
TEST_F(RecordSettingsWiring, CrashSwitchesOffEveryNoteOnEachSetupChannelThenResetsAllSixteen)
{
    auto& setup = fixture.context.settings.setup;
    struct Case {
        int keyChannel, chordChannel;
        QList<QByteArray> firstNote; // note 0 in sending order
        int total;
    };
    const Case cases[] = {
        {1, 6, {"810000", "820000", "830000", "840000", "800000", "850000", "950000"}, 7 * 128 + 2 * 16},
        // The parts on 1 to 4, Key/FNR on 16 and no chord channel.
        {16, 0, {"810000", "820000", "830000", "840000", "8F0000"}, 5 * 128 + 2 * 16},
    };
    brenkolt::test::givePartsTheirChannels(setup);
    for (const Case& t : cases) {
        setup.fnrChannel = t.keyChannel;
        setup.chordChannel = t.chordChannel;
        backend.clearSent();
        form().Button25->click();
        QList<QByteArray> sent;
        for (const QByteArray& bytes : backend.sent(output))
            sent << bytes.toHex().toUpper();
        ASSERT_EQ(sent.size(), t.total) << t.keyChannel;
        const qsizetype perNote = t.firstNote.size();
        EXPECT_EQ(sent.mid(0, perNote), t.firstNote);
        const QByteArray keyDigit = QByteArray::number(t.keyChannel - 1, 16).toUpper();
        EXPECT_EQ(sent[127 * perNote + 4], "8" + keyDigit + "7F00") << "note 127 on Key/FNR";
        QList<QByteArray> resets;
        for (const char digit : QByteArray("0123456789ABCDEF"))
            resets << "B" + QByteArray(1, digit) + "7B00" << "B" + QByteArray(1, digit) + "7900";
        EXPECT_EQ(sent.mid(128 * perNote), resets);
    }
}

TEST_F(RecordSettingsWiring, HiddenResetWorkstPutsALoadBankPatternIntoTheCommandLineAndSendsNothing)
{
    script().scriptTable.setLines({QStringLiteral("00001: 90 3C 64"), QStringLiteral("00002: 80 3C 00")});
    script().state.MarkedLineIndex = 1;
    EXPECT_TRUE(form().Button12->isHidden());
    form().Button12->click();
    // "USB1:/Regist/Sample.RGT" between the header and the closing 00 F7.
    EXPECT_EQ(form().Edit1->text(), QStringLiteral("F0 43 73 01 52 26 03 00 00 00 55 53 42 31 3A 2F 52 65 67 69 "
                                                   "73 74 2F 53 61 6D 70 6C 65 2E 52 47 54 00 F7"));
    EXPECT_EQ(script().state.MarkedLineIndex, script::kNoLine);
    EXPECT_TRUE(form().Button12->isHidden());
    EXPECT_TRUE(backend.sent(output).isEmpty());
    EXPECT_EQ(script().scriptTable.lineCount(), 2);
}

TEST_F(RecordSettingsWiring, ThePartLinesFollowAtTheFirstQuietHousekeepingTick)
{
    ASSERT_NE(wiring->performance(), nullptr);
    c().partChange.checked = true;
    form().ToggleBox2->setChecked(true);
    play("b10750"); // R1's volume, recorded as a line
    form().ToggleBox2->setChecked(false);
    EXPECT_TRUE(fixture.session->partSettings().ApplyPartSettingsPending());
    const auto partLines = [this] { return count(script().scriptTable.lines(), QStringLiteral("10511:")); };

    // The first tick sees the counter moved; only the next quiet one writes.
    fixture.clock.advance(perform::kHousekeepingMs);
    EXPECT_EQ(partLines(), 0);
    fixture.clock.advance(perform::kHousekeepingMs);
    EXPECT_EQ(partLines(), 1);
    EXPECT_FALSE(fixture.session->partSettings().ApplyPartSettingsPending());
    fixture.clock.advance(perform::kHousekeepingMs * 4);
    EXPECT_EQ(partLines(), 1);
}

TEST_F(RecordSettingsWiring, TheKeypadTypesIntoEachPartSpinEditWithinItsLimits)
{
    c().partChange.checked = true;
    script().record().EnableRecordOptions(true);
    form().showControls();
    struct Case {
        QSpinBox* spin;
        int field;
        int value; // after typing "9" twice
    };
    const Case cases[] = {
        {form().SpinEdit1, 1, 127},  {form().SpinEdit2, 2, 127},  {form().SpinEdit3, 3, 127},
        {form().SpinEdit4, 4, 127},  {form().SpinEdit7, 7, 2},    {form().SpinEdit8, 8, 2},
        {form().SpinEdit9, 9, 2},    {form().SpinEdit10, 10, 2},  {form().SpinEdit11, 11, 9},
        {form().SpinEdit12, 12, 9},  {form().SpinEdit13, 13, 9},  {form().SpinEdit6, 14, 9},
    };
    const int nineTab = 11;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.field);
        if (k.spin->isEnabled())
            press(k.spin);
        else
            form().partSpinClicked(k.field); // the voice volumes only show values
        EXPECT_EQ(script().state.ActiveEditField, k.field);
        EXPECT_EQ(script().state.KeypadInput, QString::number(k.spin->value()));
        EXPECT_FALSE(form().TabControl1->isHidden());
        form().TabControl1->setCurrentIndex(nineTab);
        form().TabControl1->setCurrentIndex(nineTab);
        EXPECT_EQ(k.spin->value(), k.value);
    }
    EXPECT_EQ(c().masterVolumeR1.value, 127);
    EXPECT_EQ(c().octaveLeft, 2);
}

} // namespace
} // namespace brenkolt::app::ui
