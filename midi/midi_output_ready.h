#pragma once
// Whether MIDI may be sent at all: the check every sender of registrations and
// scripts makes first, and the one place that warns about a missing output.

#include "foundation/user_message.h"

#include <QList>

namespace brenkolt::midi {

// What the check looks at, as values: Setup's "Output" box, whether the Setup
// window is visible, and whether a timed note is on screen.
struct MidiReadinessInputs {
    bool outputOn = false;
    bool setupVisible = false;
    bool TimedNoteShowing = false;
};

struct MidiOutputReadiness {
    bool ready = false;
    foundation::UserMessage message; // empty, or the alert to show over the owner
};

// Ready when "Output" is on and some output port is ticked. With "Output" on
// and nothing ticked it warns (2314), unless Setup is visible (the user is
// choosing ports there) or a timed note is up.
MidiOutputReadiness MidiOutputReady(const MidiReadinessInputs& inputs,
                                    const QList<bool>& outputTicked);

} // namespace brenkolt::midi
