// The performed bank's script runs on the keyboard's clock through the
// program's wiring: the clock's beat reaches the script window's player, whose
// lines leave through the one sender to the output port.

#include "app/ui/window_wiring.h"

#include "app/ui/tform2.h"
#include "midi/loopback_backend.h"
#include "midi/midi_in_handlers.h"
#include "midi/midi_port_selection.h"
#include "midi/midi_ports.h"
#include "midi/ui/beat_display_form.h"
#include "script/script_runner.h"
#include "script/ui/tform16.h"
#include "tests/app/ui/wired_keyboard_fixture.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QPushButton>

#include <gtest/gtest.h>

namespace brenkolt::app::ui {
namespace {

class ScriptPlayerWiring : public test::WiredKeyboardTest {
protected:
    void SetUp() override
    {
        WiredKeyboardTest::SetUp();
        selection.checkOutputDevice(output, true);
        backend.clearSent();
    }
};

TEST_F(ScriptPlayerWiring, BeatsOfTheClockSendTheScriptsSectionsInTurn)
{
    midi::ui::BeatDisplayForm* beat = wiring->beatDisplay();
    ASSERT_NE(beat, nullptr);
    wiring->inputHandlers().clock.BeatSignatureCode = 4;
    beat->ShowBeatDisplay(0, 0, 4, 0);
    TForm2* main = fixture.windows->Form2;
    script::ui::TForm16* scriptWindow = fixture.windows->Form16;
    ASSERT_NE(scriptWindow, nullptr);
    main->findChild<QCheckBox*>(QStringLiteral("CheckBox12"))->setChecked(true); // "RSC"
    script::ScriptEditor& editor = scriptWindow->editor();
    editor.scriptTable.setLines({"00000: ~ 0 4/4\t;Beat size display", "00001: * 1", "00002: 90 3C 64", "00003: * 2",
                           "00004: 90 3E 64"});
    editor.state.BankScriptActive = true;

    // Start runs to the first time mark and its own beat stops there again.
    play("fa");
    EXPECT_TRUE(backend.sent(output).isEmpty());
    play("f8", 24);
    EXPECT_EQ(backend.sent(output), QList<QByteArray>{QByteArray::fromHex("903C64")});
    EXPECT_EQ(editor.state.ScriptResumeLine, 4);
    play("f8", 24);
    EXPECT_EQ(backend.sent(output).size(), 2);

    // With "RSC" off no beat resumes the script.
    main->findChild<QCheckBox*>(QStringLiteral("CheckBox12"))->setChecked(false);
    editor.state.ScriptResumeLine = 2;
    editor.state.ScriptWaitBeat = 0;
    play("f8", 24);
    EXPECT_EQ(backend.sent(output).size(), 2);
}

// "Step" walks the table one line per click from "First line": control lines
// (a time mark, a page turn) send nothing, a MIDI line leaves whole on its own
// click, and a text that is no whole MIDI message never reaches the port.
TEST_F(ScriptPlayerWiring, StepSendsOnlyWholeMessagesOneLinePerClick)
{
    script::ui::TForm16* scriptWindow = fixture.windows->Form16;
    ASSERT_NE(scriptWindow, nullptr);
    foundation::SetupValues& setup = fixture.context.settings.setup;
    setup.r1Channel = 1;
    setup.r2Channel = 2;
    setup.r3Channel = 3;
    setup.leftChannel = 4;
    setup.fnrChannel = 5;
    script::ScriptEditor& editor = scriptWindow->editor();
    editor.scriptTable.setLines({"00000: ~ 0 4/4\t;Beat size display", "00001: * 1", "00002: # >1", "00003: B0 07 64",
                                 "00004: * 5", "00005: # <1\t;Page back", "00006: 02", "00007: B0 07", "00008: C0 05"});
    scriptWindow->show();
    QPushButton* step = scriptWindow->findChild<QPushButton*>(QStringLiteral("Button16"));
    ASSERT_NE(step, nullptr);
    QStringList reported;
    selection.setMessageHandler([&reported](const foundation::UserMessage& m) { reported << m.key + QLatin1Char(' ') + m.p1; });
    scriptWindow->findChild<QPushButton*>(QStringLiteral("Button6"))->click(); // "First line"
    QList<QList<QByteArray>> sentPerClick;
    for (int click = 0; click < 9; ++click) {
        backend.clearSent();
        step->click();
        QCoreApplication::processEvents();
        sentPerClick << backend.sent(output);
    }
    const QList<QList<QByteArray>> expected = {{}, {}, {}, {QByteArray::fromHex("B00764")}, {}, {}, {}, {},
                                               {QByteArray::fromHex("C005")}};
    EXPECT_EQ(sentPerClick, expected);
    EXPECT_TRUE(scriptWindow->isVisible());
    EXPECT_EQ(reported, QStringList({QStringLiteral("22901 02"), QStringLiteral("22901 B007")}));
}

} // namespace
} // namespace brenkolt::app::ui
