// The reset lines that "Part change" and "Apply" write into the script window's
// table reach a keyboard over a real JACK server: "Send the table", a run from
// the first line and "Step" each deliver the GM and XG resets byte for byte,
// and the lines' trailing data byte never leaves on its own.

#include "capture/part_settings.h"
#include "script/ui/tform16.h"
#include "tests/integration/jack_peer_process.h"
#include "tests/script/fake_script_view.h"
#include "tests/support/qt_print.h"
#include "tests/support/scripted_messages.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace brenkolt::script::ui {
namespace {

const QByteArray kGmReset = QByteArray::fromHex("F07E7F0901F7");
const QByteArray kXgReset = QByteArray::fromHex("F043104C00007E00F7");

class JackScriptWindow : public midi::JackKeyboardTest {
protected:
    JackScriptWindow() : JackKeyboardTest("BrkScriptWindowKeyboard", midi::JackKeyboard::PeerHearsProgram) {}

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(JackKeyboardTest::SetUp());

        settings.setup.script = true;
        settings.setup.r1Channel = 1;
        settings.setup.r2Channel = 2;
        settings.setup.r3Channel = 3;
        settings.setup.leftChannel = 4;
        settings.setup.fnrChannel = 16;
        form = std::make_unique<TForm16>();
        parts = std::make_unique<capture::PartSettings>(form->editor());
        form->setServices({.settings = &settings,
                           .messages = &messages,
                           .ports = &jack.selection(),
                           .host = &host,
                           .record = parts.get(),
                           .text = [](const QString& key) { return key; }});
        form->show();
    }

    void TearDown() override
    {
        form.reset();
        parts.reset();
    }

    // Every message the keyboard receives until the line has been quiet a while.
    QList<QByteArray> receivedUntilQuiet()
    {
        QList<QByteArray> messages;
        for (QByteArray bytes = jack.peer.received(1500); !bytes.isEmpty(); bytes = jack.peer.received(500))
            messages << bytes;
        return messages;
    }

    foundation::Settings settings;
    brenkolt::test::ScriptedMessages messages;
    script::test::FakeScriptHost host;
    std::unique_ptr<TForm16> form;
    std::unique_ptr<capture::PartSettings> parts;
};

TEST_F(JackScriptWindow, TheResetLinesOfApplyReachTheKeyboardWhole)
{
    ScriptEditor& editor = form->editor();
    // What a recording with "All on" left in the table.
    editor.scriptTable.setLines({QStringLiteral("00002: 90 3C 64\t\t\t;Note C3 ON")});
    form->findChild<QCheckBox*>(QStringLiteral("CheckBox2"))->click(); // "Part change"
    form->findChild<QPushButton*>(QStringLiteral("Button11"))->click(); // "Apply"
    const QStringList lines = editor.scriptTable.lines();
    ASSERT_EQ(lines.filter(QStringLiteral("F0 43 10 4C 00 00 7E 00 F7 00")).size(), 1) << qPrintable(lines.join('|'));
    ASSERT_EQ(lines.filter(QStringLiteral("F0 7E 7F 09 01 F7 00")).size(), 1) << qPrintable(lines.join('|'));

    const auto expectBothResets = [&](const char* how) {
        const QList<QByteArray> received = receivedUntilQuiet();
        EXPECT_EQ(received.count(kGmReset), 1) << how;
        EXPECT_EQ(received.count(kXgReset), 1) << how;
        EXPECT_LT(received.indexOf(kGmReset), received.indexOf(kXgReset)) << how;
        EXPECT_TRUE(received.contains(QByteArray::fromHex("903C64"))) << how;
        for (const QByteArray& message : received)
            EXPECT_GE(quint8(message.front()), 0x80) << how << ": a stray data byte went out alone";
        EXPECT_TRUE(jack.messages.isEmpty()) << how << ": " << qPrintable(jack.messages.join('|'));
        jack.messages.clear();
    };

    form->Button3->click(); // " Send the table"
    expectBothResets("Send the table");

    // The player runs a script as the performed bank's.
    editor.state.BankScriptActive = true;
    form->Button6->click(); // "First line"
    form->CheckBox15->click(); // "Run script"
    form->Button8->click(); // "Send command": the player runs on from the first line
    QCoreApplication::processEvents();
    expectBothResets("Run script");

    form->Button6->click();
    for (int line = 0; line < editor.scriptTable.lineCount(); ++line)
        form->Button16->click(); // "Step"
    expectBothResets("Step");
}

// A recording made before "Part change" was ticked begins at 00000 (its
// volume on a channel no part plays, which "Apply" leaves as recorded): ticking
// the box (which sorts the table) and "Apply" put the resets first, so the
// keyboard gets them before the recorded volume and program, which they would
// otherwise undo.
TEST_F(JackScriptWindow, TheResetsOfApplyReachTheKeyboardBeforeARecording)
{
    ScriptEditor& editor = form->editor();
    editor.scriptTable.setLines({QStringLiteral("00000: 90 3C 64\t\t\t\t;Note C3 ON"),
                                 QStringLiteral("00001: 80 3C 00\t\t\t\t;Note C3 OFF"),
                                 QStringLiteral("00002: B5 07 50\t\t\t\t;CC Volume 80"),
                                 QStringLiteral("00003: C0 05\t\t\t\t;Program Change:6"),
                                 QStringLiteral("00004: 90 3E 64\t\t\t\t;Note D3 ON")});
    form->findChild<QCheckBox*>(QStringLiteral("CheckBox2"))->click(); // "Part change"
    form->findChild<QPushButton*>(QStringLiteral("Button11"))->click(); // "Apply"
    const QStringList lines = editor.scriptTable.lines();
    ASSERT_GE(lines.size(), 7);
    EXPECT_TRUE(lines[0].contains(QLatin1String(";SysEx Gm Reset"))) << qPrintable(lines.join('|'));
    EXPECT_TRUE(lines[1].contains(QLatin1String(";SysEx XG Reset"))) << qPrintable(lines.join('|'));
    EXPECT_TRUE(lines[4].endsWith(QLatin1String("B5 07 50\t\t\t\t;CC Volume 80"))) << qPrintable(lines.join('|'));

    form->Button3->click(); // " Send the table"
    const QList<QByteArray> received = receivedUntilQuiet();
    const qsizetype xg = received.indexOf(kXgReset);
    ASSERT_GE(received.indexOf(kGmReset), 0);
    ASSERT_GT(xg, received.indexOf(kGmReset));
    for (const char* recorded : {"903C64", "B50750", "C005"})
        EXPECT_GT(received.indexOf(QByteArray::fromHex(recorded)), xg) << recorded << " went out before the XG reset";
}

} // namespace
} // namespace brenkolt::script::ui
