// Trigger messages from the keyboard and the foot switch, the gates taken at
// arrival, and Setup's trigger edits.

#include "midi/trigger_edits.h"
#include "tests/midi/test_triggers_fixture.h"

namespace brenkolt::midi::test {
namespace {

class Triggers : public HandlerFixture {
protected:
    void SetUp() override
    {
        HandlerFixture::SetUp();
        settings.TriggerPrevPage = QStringLiteral("B0417F");
        settings.TriggerNextPage = QStringLiteral("B0407F");
        settings.TriggerEndSong = QStringLiteral("B0427F");
        settings.TriggerNextSong = QStringLiteral("F07F7F0602F7");
    }

    static QString raised(const TriggerRequests& r)
    {
        QStringList names;
        for (const bool forward : r.PagePresses)
            names << (forward ? QStringLiteral("next") : QStringLiteral("prev"));
        if (r.EndSongTriggered)
            names << QStringLiteral("end");
        if (r.NextSongTriggered)
            names << QStringLiteral("song");
        return names.join(QLatin1Char(','));
    }
};

TEST_F(Triggers, KeyboardMessagesMatchExactlyWhileNoFootSwitchIsOpen)
{
    struct Case {
        const char* message;
        const char* expected;
    };
    const Case cases[] = {
        {"b0407f", "next"},   // sustain pressed, channel 1
        {"b04000", ""},       // released
        {"b1407f", ""},       // channel 2
        {"b0417f", "prev"},
        {"b0427f", "end"},
        {"90407f", ""},
    };
    for (const Case& c : cases) {
        handlers.triggers.clear();
        keyboard({c.message});
        EXPECT_EQ(raised(handlers.triggers), QString::fromLatin1(c.expected)) << c.message;
    }

    // One message can raise several requests; triggers need neither "Input"
    // nor "Beat On", but "Pdf/Word setup" stops them.
    handlers.triggers.clear();
    settings.TriggerEndSong = settings.TriggerNextPage;
    settings.setup.midiInput = false;
    settings.setup.beatOn = false;
    keyboard({"b0407f"});
    EXPECT_EQ(raised(handlers.triggers), QStringLiteral("next,end"));

    handlers.triggers.clear();
    settings.setup.pdfWordSetup = true;
    keyboard({"b0407f"});
    EXPECT_EQ(raised(handlers.triggers), QString());
}

TEST_F(Triggers, ClockAndActiveSensingNeverTriggerAndEmptyTriggersNeverMatch)
{
    settings.TriggerNextPage = QStringLiteral("F80000");
    settings.TriggerPrevPage = QStringLiteral("FE0000");
    settings.TriggerEndSong.clear();
    keyboard({"f8", "fe"});
    EXPECT_FALSE(handlers.triggers.any());
    MatchShortTrigger(QString(), settings, handlers.triggers);
    EXPECT_FALSE(handlers.triggers.any());
}

TEST_F(Triggers, TheFootSwitchTakesOverOnceItsPortIsOpen)
{
    openPedal();
    keyboard({"b0407f"});
    EXPECT_FALSE(handlers.triggers.any()) << "the keyboard no longer triggers";

    pedal({"f8", "fe", "b0417f"});
    EXPECT_EQ(raised(handlers.triggers), QStringLiteral("prev"));

    // Foot-switch short messages ignore "Pdf/Word setup", Input and the blocks.
    handlers.triggers.clear();
    settings.setup.pdfWordSetup = true;
    ports.gates().setMidiTriggersBlocked(true);
    pedal({"b0407f"});
    EXPECT_EQ(raised(handlers.triggers), QStringLiteral("next"));

    // Closed again: nothing from it counts.
    handlers.triggers.clear();
    host.midiIn2Port = kClosedPort;
    pedal({"b0407f"});
    EXPECT_FALSE(handlers.triggers.any());
}

TEST_F(Triggers, FootSwitchSysExTriggersOnlyWithAllFourSetPagePressesQueued)
{
    openPedal();
    backend.inject(kPedal, sysEx(QStringLiteral("F0 7F 7F 06 02 F7")));
    deliver();
    EXPECT_EQ(raised(handlers.triggers), QStringLiteral("song"));

    // A page press queues behind a pending request; a second next song, or
    // an end song, is not taken while one is pending.
    settings.TriggerPrevPage = QStringLiteral("F07F7F0601F7");
    backend.inject(kPedal, sysEx(QStringLiteral("F0 7F 7F 06 01 F7")));
    backend.inject(kPedal, sysEx(QStringLiteral("F0 7F 7F 06 02 F7")));
    deliver();
    EXPECT_EQ(raised(handlers.triggers), QStringLiteral("prev,song"));

    // Presses quicker than the timers' tick each count, in their order.
    handlers.triggers.clear();
    settings.TriggerNextPage = QStringLiteral("F07F7F0603F7");
    for (const char* press : {"F0 7F 7F 06 03 F7", "F0 7F 7F 06 03 F7", "F0 7F 7F 06 01 F7"})
        backend.inject(kPedal, sysEx(QLatin1String(press)));
    deliver();
    EXPECT_EQ(raised(handlers.triggers), QStringLiteral("next,next,prev"));

    handlers.triggers.clear();
    backend.inject(kPedal, sysEx(QStringLiteral("F0 7F 7F 06 01 F7")));
    deliver();
    EXPECT_EQ(raised(handlers.triggers), QStringLiteral("prev"));

    // First equal one only: previous page before next song.
    handlers.triggers.clear();
    settings.TriggerNextSong = settings.TriggerPrevPage;
    backend.inject(kPedal, sysEx(QStringLiteral("F0 7F 7F 06 01 F7")));
    deliver();
    EXPECT_EQ(raised(handlers.triggers), QStringLiteral("prev"));

    // One trigger text empty: SysEx never triggers.
    handlers.triggers.clear();
    settings.TriggerEndSong.clear();
    backend.inject(kPedal, sysEx(QStringLiteral("F0 7F 7F 06 01 F7")));
    deliver();
    EXPECT_FALSE(handlers.triggers.any());
}

TEST_F(Triggers, EachGateIsTakenAsItWasWhenTheEventArrived)
{
    openPedal();
    settings.TriggerPrevPage = QStringLiteral("F07F7F0601F7");
    MidiInputGates& gates = ports.gates();
    struct Case {
        const char* name;
        std::function<void(bool)> set;
    };
    const Case cases[] = {
        {"MidiTriggersBlocked", [&](bool on) { gates.setMidiTriggersBlocked(on); }},
        {"ShortcutEditMode", [&](bool on) { gates.setShortcutEditMode(on); }},
    };
    for (const Case& c : cases) {
        handlers.triggers.clear();
        // Blocked at arrival, free when handled: dropped.
        c.set(true);
        backend.inject(kPedal, sysEx(QStringLiteral("F0 7F 7F 06 01 F7")));
        c.set(false);
        deliver();
        EXPECT_FALSE(handlers.triggers.any()) << c.name;
        // Free at arrival, blocked when handled: taken.
        backend.inject(kPedal, sysEx(QStringLiteral("F0 7F 7F 06 01 F7")));
        c.set(true);
        deliver();
        c.set(false);
        EXPECT_EQ(raised(handlers.triggers), QStringLiteral("prev")) << c.name;
    }

    // The keyboard's short messages: the three input gates.
    host.midiIn2Port = kClosedPort;
    const std::function<void(bool)> keyboardGates[] = {
        [&](bool on) { gates.setIgnoreMidiInput(on); },
        [&](bool on) { gates.setLongJobRunning(on); },
    };
    for (const auto& set : keyboardGates) {
        handlers.triggers.clear();
        set(true);
        backend.inject(kKeyboard, bytes("b0407f"));
        set(false);
        deliver();
        EXPECT_FALSE(handlers.triggers.any());
        backend.inject(kKeyboard, bytes("b0407f"));
        set(true);
        deliver();
        set(false);
        EXPECT_EQ(raised(handlers.triggers), QStringLiteral("next"));
    }
    // The pause after a registration send keeps the keyboard's messages out,
    // the song triggers with them; a page press waits for the new score.
    handlers.triggers.clear();
    gates.setMidiInputBlocked(true);
    backend.inject(kKeyboard, bytes("b0427f"));
    backend.inject(kKeyboard, bytes("b0407f"));
    gates.setMidiInputBlocked(false);
    deliver();
    EXPECT_EQ(raised(handlers.triggers), QStringLiteral("next"));
}

TEST(TriggerEdits, LeavingAnEditStoresTheNormalisedTextAndShowsIt)
{
    struct Case {
        const char* entered;
        const char* stored;
    };
    const Case cases[] = {
        {"b0 40 7f", "B0407F"},
        {"B0407", ""},
        {"\tc0 05\t", "C005"},
        {"f0 7f 7f 06 02 f7", "F07F7F0602F7"},
        {"", ""},
        {"F0...", ""}, // Setup's initial text is of odd length
    };
    for (const Case& c : cases) {
        foundation::Settings s;
        s.setup.triggerPrevPage = s.setup.triggerEndSong = s.setup.triggerNextPage = s.setup.triggerNextSong = QString::fromLatin1(c.entered);
        storePrevPageTrigger(s);
        storeEndSongTrigger(s);
        storeNextPageTrigger(s);
        storeNextSongTrigger(s);
        const QString stored = QString::fromLatin1(c.stored);
        EXPECT_EQ(s.TriggerPrevPage, stored) << c.entered;
        EXPECT_EQ(s.TriggerEndSong, stored) << c.entered;
        EXPECT_EQ(s.TriggerNextPage, stored) << c.entered;
        EXPECT_EQ(s.TriggerNextSong, stored) << c.entered;
        EXPECT_EQ(s.setup.triggerPrevPage, stored);
        EXPECT_EQ(s.setup.triggerNextSong, stored);
    }
}

} // namespace
} // namespace brenkolt::midi::test
