#pragma once
// Counting the keyboard's MIDI clock into steps, beats and bars, which light
// the beat display and let the script player go on.

#include "midi/midi_input_host.h"

#include <QString>
#include <QtGlobal>

namespace brenkolt::midi {

inline constexpr quint8 kClockTick = 0xF8;
inline constexpr quint8 kClockStart = 0xFA;
inline constexpr quint8 kClockStop = 0xFC;
inline constexpr quint8 kActiveSensing = 0xFE;

// The clock state and its routines; one step is 12 clock ticks (an eighth).
// Runs on the user-interface thread only.
class BeatClock {
public:
    explicit BeatClock(MidiInputLinks& links) : m_links(links) {}

    // Bar and beat counting starts again (also called by the player and by
    // performing a song).
    void ResetBeatCounter();
    // One beat: counters, caption or bar label, script step request.
    void BeatTick();
    // Appends a time-mark line for the current beat to the recorder.
    void WriteTimeLine();

    // A message that reached the clock part of the keyboard handler: counts
    // ticks, restarts on start and stop, releases a pending script wait.
    void countMessage(quint8 status);
    // Shows a step not yet shown. True when the message reached the display
    // part (the numbered program-change capture then skips it).
    bool showStep();

    // 0 "Auto", 1 "Off", 2 to 5 for 2/4 to 5/4, 6 to 9 for 6/8 to 9/8, 12 for
    // 12/8; a script may set 10 or 11.
    quint8 BeatSignatureCode = 0;

    qint32 ClockSubTick = -1;
    qint32 ClockTickInBeat = -1;
    bool StepHandled = true;
    quint8 CurrentBeat = 0;
    bool BarStarted = true;
    qint32 BeatCounter = 0;
    quint16 BarCounter = 0;
    bool ClockHalfSkip = false;
    quint8 ClockTickCount = 0;
    bool MidiStartReceived = false;
    bool BeatCountRestarted = false;

private:
    // The reset runs the script from its first line (the monitor allows it).
    bool resetStartsScriptPass() const;
    void lightStep();
    QString captionForBeat() const;

    MidiInputLinks& m_links;
};

} // namespace brenkolt::midi
