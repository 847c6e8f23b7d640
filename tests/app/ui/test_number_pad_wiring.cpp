// The number pad, the number keys and the effect row as the program wires
// them: scripts reach the loopback keyboard, the pad reaches the real
// shortcut bar, and the script window's "Clear Eff." is the Music Finder's.

#include "app/ui/window_wiring.h"

#include "app/ui/performance_parts.h"
#include "midi/loopback_backend.h"
#include "midi/midi_port_selection.h"
#include "midi/midi_ports.h"
#include "musicfinder/ui/tform6.h"
#include "perform/display_mode.h"
#include "perform/display_mode_state.h"
#include "perform/external_viewers.h"
#include "perform/fake_desktop_windows.h"
#include "perform/shortcut_bar_texts.h"
#include "script/ui/tform16.h"
#include "script/ui/tform17.h"
#include "tests/app/ui/test_main_window_fixture.h"
#include "tests/app/ui/test_setup_fixture.h"
#include "tests/support/control_of.h"
#include "tests/support/qt_print.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

namespace brenkolt::app::ui {
namespace {

namespace vk = platform::vk;
using test::controlOf;

class NumberPadWiring : public ::testing::Test {
protected:
    // Dialogs and the output setting go in before the windows start, and the wiring is built on
    // the started windows. A failed assertion here keeps the test body from running, so the tests
    // use the parts and the output port without checking them again.
    void SetUp() override
    {
        fixture.services.dialogs = &dialogs;
        fixture.context.settings.setup.midiOutput = true; // "Output"
        fixture.start();
        viewer = desktopWindows.addWindow(QStringLiteral("SONG.PDF - VIEWER"));
        wiring = std::make_unique<WindowWiring>(fixture.context, *fixture.windows, fixture.settingsFile, &selection,
                                                &ports, &desktopWindows);
        parts = wiring->performance();
        ASSERT_NE(parts, nullptr);
        selection.checkOutputDevice(output, true);
        ASSERT_EQ(selection.MidiOutPort(), output);
        // A single program change, so a test knows the script was played when C005 is the last
        // message sent.
        fixture.home.write(QStringLiteral("YMS/Scripts/Intro.yms"), "00001: C0 05\t\t;Program\r\n");
    }

    // What the keyboard received, as compact hex, and forgets it.
    QStringList takeSent()
    {
        QStringList out;
        for (const QByteArray& bytes : backend.sent(output))
            out << QString::fromLatin1(bytes.toHex().toUpper());
        // Emptying the backend lets the next call return just what was sent in between. Tests also
        // call this and drop the result, to discard the messages of their own preparation.
        backend.clearSent();
        return out;
    }

    musicfinder::ui::TForm6& finder() { return *fixture.windows->Form6; }
    // The bar hides itself while it has nothing to show.
    void showBar()
    {
        // Section 10 gives the bar its content without touching sections 0, 2 and 3, whose texts
        // the tests check or set.
        bar().setSectionText(10, QStringLiteral("Reg. Sequ: 1"));
        bar().show();
        ASSERT_TRUE(bar().isVisible());
    }
    script::ui::TForm17& bar() { return *fixture.windows->Form17; }

    test::MainWindowFixture fixture;
    test::ScriptedDialogs dialogs;
    midi::MidiLoopbackBackend backend;
    // The ports list their devices when first made, so the device is there first.
    int output = backend.addDevice(midi::MidiDirection::Output, QStringLiteral("Keyboard"));
    // Members are built in declaration order, so the backend and its device must stay above the
    // ports, and the ports above the selection.
    midi::MidiPorts ports{backend};
    midi::MidiPortSelection selection{ports};
    perform::FakeDesktopWindows desktopWindows;
    perform::FakeDesktopWindows::WindowId viewer = 0;
    // Declared after the objects whose addresses it is given, so it is destroyed before them.
    std::unique_ptr<WindowWiring> wiring;
    // Borrowed from the wiring in SetUp; not to be deleted here.
    PerformanceParts* parts = nullptr;
};

TEST_F(NumberPadWiring, NumberKeyInDisplayModeSendsItsScript)
{
    wiring->viewers().state().ViewerWindowHandle = viewer;
    fixture.main().hide();
    parts->displayMode->StartDisplayHooks();
    ASSERT_TRUE(desktopWindows.mouseHookActive());
    // The section text carries the key number and the script's name without folder or suffix, and
    // Intro.yms is found from that.
    bar().setSectionText(3, QStringLiteral("3:Intro"));
    takeSent();

    desktopWindows.pressKey({vk::kDigit0 + 3, false, false});
    // Lets work that the key press left in the event queue run before the sent bytes are read.
    QCoreApplication::processEvents();

    const QStringList sent = takeSent();
    EXPECT_TRUE(fixture.messages.texts().isEmpty()) << qPrintable(fixture.messages.texts().join(QLatin1Char('|')));
    // The script holds one message, so 28 others go out ahead of it: 28 + 1 = 29.
    ASSERT_EQ(sent.size(), 29);
    EXPECT_EQ(sent.first(), QStringLiteral("F043104C031B0C7FF7"));
    EXPECT_EQ(sent.last(), QStringLiteral("C005"));
}

TEST_F(NumberPadWiring, PadKeyGoesOnTheBarAndItsNumberKeyPlaysIt)
{
    showBar();
    auto* setNps = controlOf<QPushButton>(finder(), "Button13");
    setNps->click();
    auto* list = controlOf<QListWidget>(finder(), "ListBox4");
    // Intro.yms from SetUp is the one script in the folder.
    ASSERT_EQ(list->count(), 1);
    controlOf<QPushButton>(finder(), "Button17")->click(); // key 3 selected
    list->setCurrentRow(0);
    // Selecting a row from code does not emit itemClicked, so the test emits it; this is what puts
    // the script on the selected key.
    emit list->itemClicked(list->item(0));
    EXPECT_EQ(controlOf<QPushButton>(finder(), "Button17")->text(), QStringLiteral("3: Intro.yms"));
    // The pad key keeps the suffix and a space after the colon; the bar's section drops both.
    EXPECT_EQ(bar().sectionText(3), QStringLiteral("3:Intro"));

    // The second click on the selected key plays it.
    takeSent();
    controlOf<QPushButton>(finder(), "Button17")->click();
    EXPECT_EQ(takeSent().last(), QStringLiteral("C005"));

    // The number key of display mode reads the bar.
    parts->displayMode->RunNumberKeyScript(vk::kDigit0 + 3);
    EXPECT_EQ(takeSent().last(), QStringLiteral("C005"));
}

TEST_F(NumberPadWiring, SavedPadBecomesTheBarsPadFileAndReloads)
{
    showBar();
    controlOf<QPushButton>(finder(), "Button13")->click();
    controlOf<QPushButton>(finder(), "Button14")->click();
    auto* list = controlOf<QListWidget>(finder(), "ListBox4");
    list->setCurrentRow(0);
    emit list->itemClicked(list->item(0));
    const QString path = fixture.home.file(QStringLiteral("NPS/Set.nps"));
    // The answer must be queued before the click, because the save dialog is asked for while the
    // click is handled.
    dialogs.answers.push_back(path);
    controlOf<QPushButton>(finder(), "Button26")->click();
    EXPECT_FALSE(parts->display.NumberPadDialogOpen);
    // Key 0's line is 12 characters plus CR LF, 14 bytes; the next two show that key 1 has a line
    // although no script was put on it.
    EXPECT_EQ(fixture.home.read(QStringLiteral("NPS/Set.nps")).left(16), QByteArray("0: Intro.yms\r\n1:"));
    EXPECT_EQ(parts->legends->state().NumberPadFileName, path);
    // After saving, the section has the space of the file's line, unlike the "3:Intro" that
    // appears when a script is merely put on a key.
    EXPECT_EQ(bar().sectionText(0), QStringLiteral("0: Intro"));
    EXPECT_EQ(controlOf<QLineEdit>(finder(), "Edit14")->text(), QStringLiteral("Set.nps"));

    // "Clear (all)" with no key selected empties the pad and the bar's file.
    controlOf<QPushButton>(finder(), "Button13")->click(); // reloads Set.nps, nothing selected
    EXPECT_EQ(controlOf<QPushButton>(finder(), "Button14")->text(), QStringLiteral("0: Intro.yms"));
    controlOf<QPushButton>(finder(), "Button24")->click();
    EXPECT_EQ(controlOf<QPushButton>(finder(), "Button14")->text(), QStringLiteral("0:"));
    EXPECT_TRUE(parts->legends->state().NumberPadFileName.isEmpty());
    EXPECT_EQ(bar().sectionText(0), QString());
}

TEST_F(NumberPadWiring, ScriptWindowClearEffSendsTheClearingFileWithoutResets)
{
    fixture.home.write(QStringLiteral("WorkSt/EffectSet/ClearEffectChorusAll.yms"),
                       "00001: F0 43 10 4C 02 01 40 00 00 F7\r\n");
    takeSent();
    controlOf<QPushButton>(*fixture.windows->Form16, "Button51")->click();
    // The whole list is compared, so a single extra message, such as those sent ahead of a pad
    // script, would fail the test.
    EXPECT_EQ(takeSent(), QStringList{QStringLiteral("F043104C0201400000F7")});
}

TEST_F(NumberPadWiring, EffectChoiceIsWrittenAtOnceAndSentOnSendEff)
{
    fixture.home.write(QStringLiteral("YMS/EffectSet/Hall.yms"), "00001: F0 43 10 4C 02 01 00 00 00 F7\r\n");
    // The effect list is refilled by this click, so the file has to be written first.
    controlOf<QPushButton>(finder(), "Button33")->click(); // "Reload Eff."
    auto* list = controlOf<QComboBox>(finder(), "ComboBox1");
    ASSERT_EQ(list->count(), 1);
    // Cleared so that the single entry expected below can come from the effect choice alone.
    fixture.settingsFile.modes.clear();
    emit list->activated(0);
    EXPECT_EQ(fixture.context.settings.MusicFinderEffect, QStringLiteral("Hall.yms"));
    EXPECT_EQ(fixture.settingsFile.modes, QStringList{QStringLiteral("W")});
    // Drops whatever the choice itself sent, so the message below belongs to Button31.
    takeSent();
    controlOf<QPushButton>(finder(), "Button31")->click();
    EXPECT_EQ(takeSent(), QStringList{QStringLiteral("F043104C0201000000F7")});
}

// The pad's script list and the effect list name the files of the whole
// tree, sub-folders included; a name taken from a sub-folder plays that file.
TEST_F(NumberPadWiring, ScriptsAndEffectSetsInSubFoldersPlayByTheirListedName)
{
    // Program 07 instead of Intro's 05 tells which of the two scripts was played.
    fixture.home.write(QStringLiteral("YMS/Scripts/Band Ä/Verse.yms"), "00001: C0 07\t\t;Program\r\n");
    controlOf<QPushButton>(finder(), "Button13")->click();
    auto* list = controlOf<QListWidget>(finder(), "ListBox4");
    ASSERT_EQ(list->count(), 2);
    ASSERT_EQ(list->item(1)->text(), QStringLiteral("Verse.yms"));
    auto* key = controlOf<QPushButton>(finder(), "Button16");
    key->click(); // key 2 selected
    list->setCurrentRow(1);
    emit list->itemClicked(list->item(1));
    ASSERT_EQ(key->text(), QStringLiteral("2: Verse.yms"));

    takeSent();
    // Key 2 is already selected, so this click plays its script instead of selecting it.
    key->click();
    QStringList sent = takeSent();
    EXPECT_TRUE(fixture.messages.texts().isEmpty()) << qPrintable(fixture.messages.texts().join(QLatin1Char('|')));
    ASSERT_EQ(sent.size(), 29);
    EXPECT_EQ(sent.last(), QStringLiteral("C007"));

    // A double click in the list plays the script without going through a pad key.
    emit list->itemDoubleClicked(list->item(1));
    sent = takeSent();
    ASSERT_EQ(sent.size(), 29);
    EXPECT_EQ(sent.last(), QStringLiteral("C007"));

    // The number key of display mode plays the bar's section the same way.
    showBar();
    // The text names no folder, so the script must be found in the sub-folder by its name.
    bar().setSectionText(2, QStringLiteral("2:Verse"));
    parts->displayMode->RunNumberKeyScript(vk::kDigit0 + 2);
    sent = takeSent();
    ASSERT_FALSE(sent.isEmpty());
    EXPECT_EQ(sent.last(), QStringLiteral("C007"));

    fixture.home.write(QStringLiteral("YMS/EffectSet/Rooms/Hall.yms"), "00001: F0 43 10 4C 02 01 00 00 00 F7\r\n");
    controlOf<QPushButton>(finder(), "Button33")->click(); // "Reload Eff."
    auto* effects = controlOf<QComboBox>(finder(), "ComboBox1");
    ASSERT_EQ(effects->count(), 1);
    emit effects->activated(0);
    takeSent();
    controlOf<QPushButton>(finder(), "Button31")->click(); // "Send-Eff."
    EXPECT_EQ(takeSent(), QStringList{QStringLiteral("F043104C0201000000F7")});
    EXPECT_TRUE(fixture.messages.texts().isEmpty()) << qPrintable(fixture.messages.texts().join(QLatin1Char('|')));

    // The chosen effect is shown again when the window is next activated.
    effects->setEditText(QStringLiteral("Select an effect"));
    finder().show();
    finder().FormActivate();
    EXPECT_EQ(effects->currentText(), QStringLiteral("Hall.yms"));
}

} // namespace
} // namespace brenkolt::app::ui
