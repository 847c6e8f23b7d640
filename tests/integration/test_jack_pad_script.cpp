// A number-pad script over a real JACK server: the test peer plays the
// keyboard and receives the insertion resets and the script's lines.

#include "capture/number_pad.h"
#include "capture/script_file_player.h"
#include "capture/xg_reset_table.h"
#include "foundation/settings.h"
#include "tests/integration/jack_peer_process.h"
#include "tests/support/temp_home.h"


#include <gtest/gtest.h>

#include <memory>

namespace brenkolt::capture {
namespace {

// Puts a script file into a temporary home, assigns it to key 3 of a number pad and plays it
// through the JACK keyboard selection. Once the script is assigned, a further click on the key
// returns true, and the key's caption is what the player gets as the file name. The peer hands
// over one message per read, so the checks run in sending order: insertion resets first, then the
// two script lines without numbers or remarks.
class JackPadScript : public midi::JackKeyboardTest {
protected:
    JackPadScript() : JackKeyboardTest("BrkPadKeyboard", midi::JackKeyboard::PeerHearsProgram) {}

    brenkolt::test::TempHome home;
    foundation::Settings settings;
};

TEST_F(JackPadScript, SelectedKeyPlaysItsScriptToTheKeyboard)
{
    home.write(QStringLiteral("YMS/Scripts/Intro.yms"),
               "-0000: ~ Intro\r\n00001: F0 43 10 4C 02 01 40 00 00 F7\t\t;Chorus\r\n00002: C0 05\r\n");
    NumberPad pad;
    pad.clickKey(3);
    ASSERT_TRUE(pad.assignScript(QStringLiteral("Intro.yms")));
    ASSERT_TRUE(pad.clickKey(3));

    ScriptFilePlayer player(settings, home.path(), &jack.selection());
    EXPECT_TRUE(player.SendYmsScriptFile(pad.caption(3), QStringLiteral("Scripts")).isEmpty());

    // The loop variable is a copy because remove() strips the spaces in place before the hex is
    // decoded.
    for (QString reset : xgResetGroupTexts(kResetAllInsertions))
        ASSERT_EQ(jack.peer.received(), QByteArray::fromHex(reset.remove(QLatin1Char(' ')).toLatin1()));
    EXPECT_EQ(jack.peer.received(), QByteArray::fromHex("F043104C0201400000F7"));
    EXPECT_EQ(jack.peer.received(), QByteArray::fromHex("C005"));
    EXPECT_TRUE(jack.peer.received(200).isEmpty());
    EXPECT_TRUE(jack.messages.isEmpty());
}

} // namespace
} // namespace brenkolt::capture
