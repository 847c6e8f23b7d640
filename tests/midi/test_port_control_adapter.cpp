// The settings reader's port calls reach the real port layer: saved ports open
// by name, everything closes, and input can be shut off for the end.

#include "midi/midi_port_control_adapter.h"
#include "tests/midi/midi_fixture.h"

namespace brenkolt::midi::test {
namespace {

// Runs the adapter against the fixture's ports and port selection, with the loopback backend
// showing what was really opened. The adapter is built at the first adapter() call and kept for
// the rest of the test. It asks for the keyboard type through a callback and reports list changes
// through another, which the fixture counts in listChanges. The tests then compare open ports,
// ticks and gates with the calls they made.
class PortControlAdapterTest : public MidiFixture {
protected:
    MidiPortControlAdapter& adapter()
    {
        if (!m_adapter) {
            // The type is passed as a function, not a number, so a test can change keyboardType
            // even after the adapter exists.
            m_adapter = std::make_unique<MidiPortControlAdapter>(ports, selection(), [this] { return keyboardType; });
            m_adapter->setListsChanged([this] { ++listChanges; });
        }
        return *m_adapter;
    }

    // With 15 the saved output is opened; type 0 below leaves it closed.
    int keyboardType = 15;
    int listChanges = 0;

private:
    std::unique_ptr<MidiPortControlAdapter> m_adapter;
};

TEST_F(PortControlAdapterTest, OpensSavedPortsByNameAndClosesThemAll)
{
    adapter().CloseAllMidiPorts();
    adapter().ReinitMidiInput2();
    adapter().OpenSavedMidiPorts(QStringLiteral("Out B"), QStringLiteral("Keyboard"), QStringLiteral("Pedal"));
    EXPECT_TRUE(outputOpen(1));
    EXPECT_FALSE(outputOpen(0));
    EXPECT_TRUE(inputOpen(0));
    EXPECT_TRUE(inputOpen(1));
    EXPECT_EQ(selection().portLists().lbxOutputDevices.ticked, (QList<bool>{false, true, false}));
    // Closing, reinitialising and opening above add up to three notifications, so a repeated or
    // lost one fails here.
    EXPECT_EQ(listChanges, 3);

    adapter().CloseAllMidiPorts();
    EXPECT_FALSE(outputOpen(1));
    EXPECT_FALSE(inputOpen(0));
    EXPECT_FALSE(selection().portLists().lbxOutputDevices.ticked.contains(true));
}

TEST_F(PortControlAdapterTest, KeyboardTypeComesFromTheSettingsAtOpening)
{
    keyboardType = 0; // PSR-S700 opens no output at start
    adapter().OpenSavedMidiPorts(QStringLiteral("Out A"), QStringLiteral("Keyboard"), QStringLiteral(" "));
    EXPECT_FALSE(outputOpen(0));
    EXPECT_TRUE(inputOpen(0));
    EXPECT_FALSE(inputOpen(1)) << "a blank name is no port";
}

TEST_F(PortControlAdapterTest, IgnoringInputSetsTheGate)
{
    EXPECT_FALSE(ports.gates().IgnoreMidiInput());
    adapter().SetIgnoreMidiInput();
    EXPECT_TRUE(ports.gates().IgnoreMidiInput());
}

} // namespace
} // namespace brenkolt::midi::test
