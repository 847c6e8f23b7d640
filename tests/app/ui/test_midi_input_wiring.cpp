// The keyboard's clock, arriving on the keyboard input, reaches the beat
// display through the handlers the program wires to its ports.

#include "app/ui/window_wiring.h"

#include "midi/loopback_backend.h"
#include "midi/midi_in_handlers.h"
#include "midi/midi_ports.h"
#include "midi/midi_port_selection.h"
#include "midi/ui/beat_display_form.h"
#include "tests/app/ui/wired_keyboard_fixture.h"

#include <QCoreApplication>
#include <QProgressBar>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace brenkolt::app::ui {
namespace {

class MidiInputWiring : public test::WiredKeyboardTest {
protected:
    QList<int> checkedMarks(midi::ui::BeatDisplayForm& beat) const
    {
        QList<int> marks;
        for (int m = 1; m <= 12; ++m) {
            if (beat.BeatMark(m) && beat.BeatMark(m)->isChecked())
                marks << m;
        }
        return marks;
    }
};

TEST_F(MidiInputWiring, ClockStartAndTicksLightTheBeatMarksAndCountBeats)
{
    midi::ui::BeatDisplayForm* beat = wiring->beatDisplay();
    ASSERT_NE(beat, nullptr);
    wiring->inputHandlers().clock.BeatSignatureCode = 4;
    beat->ShowBeatDisplay(0, 0, 4, 0);
    ASSERT_TRUE(beat->BeatDisplayExists());
    midi::BeatClock& clock = wiring->inputHandlers().clock;

    play("fa");
    EXPECT_EQ(checkedMarks(*beat), QList<int>{1});
    EXPECT_EQ(clock.CurrentBeat, 1);

    play("f8", 12); // one eighth: a quarter signature shows no mark for it
    EXPECT_EQ(checkedMarks(*beat), QList<int>{1});

    play("f8", 12);
    EXPECT_EQ(checkedMarks(*beat), QList<int>{3});
    EXPECT_EQ(clock.CurrentBeat, 2);
    EXPECT_TRUE(clock.MidiStartReceived);
}

TEST_F(MidiInputWiring, WithoutABeatDisplayTheClockStillCountsAndSensingShowsOnTheMainWindow)
{
    play("fa");
    play("f8", 24);
    EXPECT_EQ(wiring->inputHandlers().clock.ClockTickInBeat, 2);

    // Active sensing lights the main window's indicator from the sixth message on.
    play("fe", 6);
    EXPECT_EQ(fixture.main().findChild<QProgressBar*>(QStringLiteral("ProgressBar2"))->value(), 10);
}

TEST_F(MidiInputWiring, NothingReachesTheHandlersOnceTheWiringIsGone)
{
    wiring.reset();
    play("fa");
    play("f8", 24); // must not touch the freed handlers
    SUCCEED();
}

} // namespace
} // namespace brenkolt::app::ui
