// Without a MIDI system (no JACK server, no ALSA sequencer) the windows say so
// and how to start one, instead of "Connected" over empty port lists; with a
// system that answers but lists no devices they stay as they are.

#include "tests/app/ui/layout_faults.h"
#include "tests/app/ui/test_setup_fixture.h"

#include "app/ui/tform1.h"
#include "app/ui/tform2.h"
#include "foundation/last_config.h"
#include "tests/support/qt_print.h"

#include <QCheckBox>
#include <QLabel>
#include <QApplication>
#include <QListWidget>

#include <gtest/gtest.h>

namespace brenkolt::test {
namespace {

const QString kNoServer = QStringLiteral("MidiInJack::initialize: JACK server not running?");

// A backend without devices; when it fails, its listing fails as RtMidi's
// does without a JACK server, in both directions, before the port layer
// lists it.
struct FailingSystem {
    explicit FailingSystem(bool fails)
    {
        if (fails) {
            backend.setListingFailure(midi::MidiDirection::Input, kNoServer);
            backend.setListingFailure(midi::MidiDirection::Output, kNoServer);
        }
    }
    midi::MidiLoopbackBackend backend;
};

class MidiSystemStatusTest : public ::testing::TestWithParam<bool>, public SetupFixture {
protected:
    MidiSystemStatusTest() : system(GetParam()), systemPorts(system.backend), systemSelection(systemPorts)
    {
        services.portSelection = &systemSelection;
        context.texts.load(QStringLiteral("EN"));
        writeConfiguration(1);
        createConfigurationFolders(1);
        foundation::writeLastConfig(home.path(), 1);
    }
    bool noSystem() const { return GetParam(); }

    FailingSystem system;
    midi::MidiPorts systemPorts;
    midi::MidiPortSelection systemSelection;
};

TEST_P(MidiSystemStatusTest, TheWindowsSayWhetherAMidiSystemAnswered)
{
    // The smallest screen the windows are made for, where the note must fit too.
    desktop.setScreens({{QRect(0, 0, kSmallScreenWidth, kSmallScreenHeight),
                         QRect(0, 0, kSmallScreenWidth, kSmallScreenHeight - 40)}});
    start();
    QLabel& connection = *main().labelConnected();
    auto* setupNote = setup().findChild<QLabel*>(QStringLiteral("LabelNoMidiSystem"));
    ASSERT_NE(setupNote, nullptr) << "Setup has no place to say that no MIDI system answered";
    setup().show();
    setup().FormActivate();

    // At start, after the housekeeping's "Connected" and with "I/O" ticked.
    for (const char* moment : {"at start", "after I/O"}) {
        if (QLatin1String(moment) == QLatin1String("after I/O")) {
            main().checkBox11()->setChecked(false);
            main().checkBox11()->setChecked(true);
        }
        if (noSystem()) {
            EXPECT_EQ(connection.text(), QStringLiteral("No MIDI")) << moment;
            EXPECT_TRUE(connection.toolTip().contains(QLatin1String("jackd -d dummy"))) << moment;
            EXPECT_TRUE(connection.toolTip().contains(kNoServer)) << moment;
        } else {
            EXPECT_EQ(connection.text(), QStringLiteral("Connected")) << moment;
            EXPECT_TRUE(connection.toolTip().isEmpty()) << moment;
        }
    }
    main().checkBox11()->setChecked(false);
    EXPECT_EQ(connection.text(), QStringLiteral("Input Stop")) << "stopping input says so with or without MIDI";

    // Setup shows the note in the output list's place.
    QApplication::processEvents();
    EXPECT_EQ(setupNote->isVisible(), noSystem());
    EXPECT_EQ(setup().lbxOutputDevices->isVisible(), !noSystem());
    if (noSystem()) {
        EXPECT_TRUE(setupNote->text().startsWith(QStringLiteral("No MIDI system was found"))) << qPrintable(setupNote->text());
        EXPECT_TRUE(setupNote->text().contains(kNoServer));
        EXPECT_TRUE(setupNote->text().contains(QLatin1String("jackd -d dummy")));
        EXPECT_TRUE(setupNote->text().contains(QLatin1String("modprobe snd-seq")));
        EXPECT_EQ(setup().lbxInputDevices1->count(), 0);
        const QStringList faults = layoutFaults(&setup());
        EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults.join(QLatin1Char('\n')));
    }
    EXPECT_EQ(setup().lbxOutputDevices->count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Systems, MidiSystemStatusTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("NoSystem") : std::string("SystemWithoutDevices");
                         });

} // namespace
} // namespace brenkolt::test
